// The tournament mode of the title menu: scenario 12's officers with the
// registered ones added, practice bouts, team and individual tournaments,
// the elimination, the records and their erasing, and the item hand-over
// once enough titles were won; with the bout's own screens (the card of
// each duel, the line-up of a team bout and the champion's panel).
//
// Declared here:
//   RunTournamentMode, AppendRegisteredOfficers, PickEntrants,
//   RunPracticeMatch, RunTournament, RunElimination, TransferItem,
//   FillFixedTeams, ShowBoutCard, ShowTeamBout, ShowTournamentResult,
//   ShowTournamentRecords, ShowTopTen, ShowOfficerRecord,
//   kTournamentScenario, kFixedTeamsKey, kTournamentMenuEntries
#pragma once

#include <cstdint>

constexpr int kTournamentScenario = 12;
// Waiting in the key queue as a team tournament starts, it brings the
// eight fixed teams.
constexpr uint16_t kFixedTeamsKey = 0x3B04;  // F5
extern const char* const kTournamentMenuEntries[6];

void RunTournamentMode();
// Officers count + 1 .. count + 100 from the registry's file; 0 when the
// file cannot be read or the table has no room for them.
int AppendRegisteredOfficers();
// Up to 16 (individual) or 2 picked officers, the rest drawn; 0 on cancel.
int PickEntrants(bool individual);
int RunPracticeMatch();
int RunTournament();
int RunElimination();
void TransferItem();
// The eight fixed teams in slots 0..7, in a shuffled order.
void FillFixedTeams();

// winner kNoEntrant before the duel; stage as the bout's.
void ShowBoutCard(int a, int b, int e, int f, int winner, int stage);
void ShowTeamBout(int a, int b, int p, int q);
void ShowTournamentResult(int slot, int streak);

void ShowTournamentRecords();
void ShowTopTen(int criterion);
void ShowOfficerRecord(int officer);
