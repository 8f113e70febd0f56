// The duel's entries and its sequence of phases: the approach with the
// opening shot, the exchange of blows (duel_exchange.h), the draw, the
// result, the finishing blow after an outright win and the flight, and the
// relief officer of a battle duel.
//
// Declared here:
//   RunBattleDuel, RunEventDuel, RunTournamentDuel, RunDuel,
//   RunDuelPhases, DuelPhaseTable, DuelApproachPhase, DuelDrawWordsPhase,
//   DuelResultWordsPhase, DuelFinishingBlowPhase, DuelFlightPhase,
//   OpeningShotChance, ChasePasses, kDuelMusicScene
#pragma once

constexpr int kDuelMusicScene = 11;

// A challenge accepted on the battle map: the challenger against his
// opponent. The winner's starting officer, or 0xFFFF; DuelReliefOfficer
// names an officer who came in for the opponent.
int RunBattleDuel(int challenger, int opponent);
int RunEventDuel(int a, int b);
// Context 2, 3 or 4; the automatic duel when automatic is not 0.
int RunTournamentDuel(int a, int b, int automatic, int context);
int RunDuel(int a, int b);
// What every duel does around its phases: the starting officers kept, the
// duel's music, the set-up, the screen opened and closed, the relief
// officer reported and the winner returned.
using DuelPhaseHandler = int (*)();
int RunDuelFrame(int a, int b, void (*open)(), const DuelPhaseHandler* phases, void (*close)());

extern const DuelPhaseHandler DuelPhaseTable[6];
void RunDuelPhases(const DuelPhaseHandler* table);

int DuelApproachPhase();
int DuelDrawWordsPhase();
int DuelResultWordsPhase();
int DuelFinishingBlowPhase();
int DuelFlightPhase();

// Whether fighter 0 shoots, leaving out the distance.
bool OpeningShotChance();
// The pursuer's chase passes before the chance of a shot or a counter.
int ChasePasses(int fleeing);
// Fighter 0's opening shot at fighter 1: his fury grows, the chance of an
// injury; the stamina pixels the shot takes (none on a miss).
int ResolveOpeningShot();
