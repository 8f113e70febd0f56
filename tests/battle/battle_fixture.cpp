/*
 * Lays out a battle of two camps on the world fixture and puts officers into it. SetUp makes the
 * rulers and clears the battle state before it names the sides, because Deploy looks up the side's
 * ruler to choose the officer's master and city. Deploy creates an officer and hands over to
 * EnterBattle, which moves an officer already in the world from his city to the map.
 */
#include "battle_fixture.h"

#include <algorithm>

#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/battle_context.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"

void BattleTest::SetUp() {
    WorldTest::SetUp();
    SetRandomSeed(7);
    LinkCityLine({1, 2});
    MakeRuler(1, 1, 2);
    MakeRuler(2, 2, 1);
    BattleContext& c = GetBattleContext();
    c.targetCity = 2;
    c.defendingRuler = 1;
    c.attackingRuler = 2;
    for (int o = 0; o < kOfficerCount; ++o) SetOfficerUnit(o, kNoUnitSlot);
    ResetBattleState();
    ResetBattleRecords();
    ClearCellUnits();
    ClearAllOverlays();
    std::fill(std::begin(TerrainKindGrid), std::end(TerrainKindGrid), uint8_t{1});
    SetSideRuler(1, 1);
    SetSideCamp(1, CampDefence);
    // The attackers are side 3, which leaves 2 and 4 free for allies.
    SetSideRuler(3, 2);
    SetSideCamp(3, CampAttack);
    SetWeather(WeatherClear);
}

void BattleTest::Deploy(int officer, int side, int x, int y, int soldiers, const OfficerTraits& traits) {
    int ruler = GetSideRuler(side);
    OfficerTraits s = traits;
    s.soldiers = soldiers;
    MakeServing(officer, ruler, ruler == 1 ? 2 : 1, s);
    EnterBattle(officer, side, x, y);
}

void BattleTest::EnterBattle(int officer, int side, int x, int y) {
    DetachCityOfficer(GetOfficerCity(officer), officer);
    int slot = FindFreeUnitSlot();
    SetOfficerUnit(officer, slot);
    SetSlotOfficer(slot, officer);
    SetSlotSide(slot, side);
    AddSideUnit(side, officer);
    SetOfficerFormation(officer, 0);
    // The cell has to be set before the unit is placed on the grid below.
    SetUnitCell(officer, x, y);
    SetUnitFacing(officer, 1);
    SetUnitWounded(officer, 0);
    PlaceUnitOnGrid(officer, true);
}
