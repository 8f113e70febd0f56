// The tournament mode's entrants: the table of 16 slots of five positions,
// their hit points, which slots the computer plays, the stages each slot
// plays in, the pairs fought in a team bout, and the draws of present
// officers that fill the table.
//
// Declared here:
//   kNoEntrant, kEntrantSlots, kTeamPositions, EntrantTable,
//   EntrantHitPoints, ComputerPlayed, StageBits, PairingGrid,
//   TournamentMenuChoice, BracketNoWait, ClearEntrantTable,
//   IsTeamTournament, IsEntered, GetEntrantHitPoints, SetEntrantHitPoints,
//   AddEntrantHitPoints, ResetEntrantHitPoints, SetAllComputerPlayed,
//   RegisterTournamentServices, ListPresentOfficers, IsSimilarStrength,
//   DrawRandomOfficer, MarkBeatenOfficer, ForgetBeatenOfficers,
//   RandomFreeSlot, TeamLeader, CanTransferItems, TournamentDuelContext
#pragma once

#include <cstdint>
#include <vector>

constexpr int kNoEntrant = 0xFFFF;
constexpr int kEntrantSlots = 16;
constexpr int kTeamPositions = 5;

extern uint16_t EntrantTable[kEntrantSlots][kTeamPositions];
extern int EntrantHitPoints[kEntrantSlots][kTeamPositions];
extern bool ComputerPlayed[kEntrantSlots];
extern uint8_t StageBits[kEntrantSlots];
extern bool PairingGrid[kTeamPositions][kTeamPositions];
extern int TournamentMenuChoice;
extern bool BracketNoWait;

void ClearEntrantTable();
bool IsTeamTournament();
bool IsEntered(int officer);

// The first cell holding the officer, 100 when he is not entered.
int GetEntrantHitPoints(int officer);
// Every cell holding him.
void SetEntrantHitPoints(int officer, int value);
void AddEntrantHitPoints(int officer, int amount);
void ResetEntrantHitPoints();
void SetAllComputerPlayed();
// The duel reads and writes the entrants' hit points as their stamina.
void RegisterTournamentServices();

// Officers 1..TournamentOfficerCount not absent, not entered, with vigour;
// of similar strength to slot 0's officer when asked.
std::vector<int> ListPresentOfficers(bool similar);
bool IsSimilarStrength(int officer);
// A random present officer; when none is left, the vigour of all but the
// beaten is restored and the list made again; kNoEntrant when still none.
int DrawRandomOfficer(bool similar);
// An officer beaten in this menu pass stays out of the draws until
// ForgetBeatenOfficers.
void MarkBeatenOfficer(int officer);
void ForgetBeatenOfficers();
// Slot 0 for index 0, else a random slot of 0..slots-1 with position 0 free.
int RandomFreeSlot(int index, int slots);
// The member with the highest base war, the later position on a tie.
int TeamLeader(int slot);
bool CanTransferItems();
// The duel's context for the menu choice: practice 3, tournament 4, else 2.
int TournamentDuelContext();
