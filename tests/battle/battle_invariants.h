// The rules every battle keeps after each action: one unit a cell, wounded
// never above the soldiers, an officer in one chain at most, the winner and
// the end reason set once, and no unit without troops on the map.
#pragma once

#include <string>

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
