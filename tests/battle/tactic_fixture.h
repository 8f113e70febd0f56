// The battle fixture for the tactics: a caster of the attacking camp on
// (5, 5) next to an enemy on (6, 5), both in a formation, with the tactics'
// seams cleared.
#pragma once

#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "battle/tactic_choice.h"
#include "battle/tactics.h"
#include "battle_fixture.h"
#include "data/officer_table.h"

class TacticTest : public BattleTest {
protected:
    static constexpr int kCaster = 20;
    static constexpr int kEnemy = 10;
    void SetUp() override {
        BattleTest::SetUp();
        GetTacticServices() = {};
        GetTacticHooks() = {};
        GetTacticChoiceHooks() = {};
        GetDefeatServices() = {};
        Deploy(kCaster, 3, 5, 5, 5000, {.intelligence = 80, .training = 60, .morale = 60});
        Deploy(kEnemy, 1, 6, 5, 5000, {.intelligence = 40, .training = 40, .morale = 40});
        SetOfficerFormation(kCaster, 1);
        SetOfficerFormation(kEnemy, 1);
    }
    static void Move(int officer, int x, int y) {
        PlaceUnitOnGrid(officer, false);
        SetUnitCell(officer, x, y);
        PlaceUnitOnGrid(officer, true);
    }
    static void Kind(int x, int y, int kind) { TerrainKindGrid[x + 25 * y] = static_cast<uint8_t>(kind); }
    static bool Marked(int x, int y) { return TestCellOverlay(x, y, CellTacticMark); }
    static bool Burning(int x, int y) { return TestCellOverlay(x, y, CellBurning); }
};
