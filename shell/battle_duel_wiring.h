// The battle and the duel know nothing of each other: a challenge taken up
// on the battle map is fought on the duel's screen, and the duel reads the
// battle's unit staminas and its relief officers and gives the battle its
// screen back. Kept in a header so that the tests wire the two as the game
// does.
//
// Declared here:
//   RunDuelOfBattle, WireBattleDuel
#pragma once

#include "battle/battle_duel.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/tactics.h"
#include "duel/duel.h"
#include "duel/duel_services.h"
#include "duel/duel_state.h"

// The duel's winner; the officer who came in for the opponent is left in
// the battle's own record.
inline int RunDuelOfBattle(int challenger, int opponent) {
    const int winner = RunBattleDuel(challenger, opponent);
    SetDuelReliefOfficer(DuelReliefOfficer);
    return winner;
}

inline void WireBattleDuel() {
    GetBattleDuelServices().runBattleDuel = RunDuelOfBattle;
    DuelServices& duel = GetDuelServices();
    duel.getUnitStamina = GetUnitStamina;
    duel.setUnitStamina = SetUnitStamina;
    duel.findDuelRelief = FindDuelRelief;
    duel.restoreBattleScreen = RestoreBattleAfterDuel;
}
