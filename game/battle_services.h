// What the game flow needs of the field battle: its resident files and
// view, the pending battle's sides and winner, and the two ways of fighting
// it. The battle registers them at start (the shell wires them); without
// it a pending battle is decided at once for the defending camp and
// nothing is shown.
//
// Declared here:
//   BattleServices, GetBattleServices, kNoBattleWinner
#pragma once

#include <string>

constexpr int kNoBattleWinner = 0xFFFF;

struct BattleServices {
    // The battle's own resident files (its maps, tiles and animations):
    // true while there are none to look at.
    bool (*checkResidentFiles)(std::string& name, bool& missing) = nullptr;
    void (*openResidentFiles)() = nullptr;
    void (*closeResidentFiles)() = nullptr;
    // Prepares the battle map view and its resident windows.
    void (*setupView)() = nullptr;
    // 1 while the battle is computed unseen; its messages are silent then.
    int (*isUnseen)() = nullptr;
    void (*setUnseen)(int unseen) = nullptr;
    // 0 the defending camp, 1 the attacking camp, kNoBattleWinner none yet.
    int (*getWinner)() = nullptr;
    // The ruler of side 1..4, 255 when the side takes no part.
    int (*getSideRuler)(int side) = nullptr;
    // Fight the pending battle on the battle map, or without it, until it
    // has a winner.
    void (*runFieldBattle)() = nullptr;
    void (*autoBattle)() = nullptr;
    // Settles the decided battle.
    void (*aftermath)() = nullptr;
};

// The registered services, each filled in with the stand-in where the
// battle left it empty.
const BattleServices& GetBattleServices();
void SetBattleServices(const BattleServices& services);
