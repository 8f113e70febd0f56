// The invasion record of the war command: its target and sides and the
// soldiers on each side, which the march, the strength estimates and the
// messages about the coming battle read.
//
// Declared here:
//   BattleContext, GetBattleContext
#pragma once

#include <cstdint>

struct BattleContext {
    int targetCity = 255;      // 255 none
    int defendingRuler = 0;
    int attackingRuler = 0;
    uint32_t attackingSoldiers = 0;  // the sum over the invasion's officers
    uint32_t defendingSoldiers = 0;  // the estimate of the defence
};

// The one record; the war command fills it when an invasion is confirmed.
BattleContext& GetBattleContext();
