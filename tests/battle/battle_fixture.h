// A small field battle over the world fixture: an open map of plain ground,
// side 1 defending for ruler 1 and side 3 attacking for ruler 2, and units
// set down by officer on cells of the map.
#pragma once

#include "world_fixture.h"

class BattleTest : public WorldTest {
protected:
    void SetUp() override;
    // A serving officer of the side's ruler with a unit of that many soldiers on
    // (x, y), facing right, in no formation, with no wounded.
    // An officer already in the world leaves his city for a unit on (x, y).
    static void EnterBattle(int officer, int side, int x, int y);
    static void Deploy(int officer, int side, int x, int y, int soldiers, const OfficerTraits& traits = {});
};
