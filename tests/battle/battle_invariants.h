// The rules every battle keeps after each action: every unit in a side's
// chain has its slot and side and stands where the cell-unit grid says (or
// off the map), an officer is in one chain at most, every occupied cell
// names a unit standing there, no captive still leads a unit, wounded
// never above the soldiers, the winner and the end reason set once, and no
// unit without troops on the map.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The chains, slots and grid agree, as a gtest assertion.
::testing::AssertionResult BattleIsConsistent();

class BattleInvariants {
public:
    // Empty while every rule holds, else what broke first.
    std::string Check();
    // No unit of any side stands on the map without troops.
    static std::string NoEmptyUnitOnMap();

private:
    int winner_ = 0xFFFF;
    int reason_ = 0xFFFF;
};
