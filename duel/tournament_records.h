// Every officer's tournament record, kept across runs in "A:IMDATA.Q7":
// bouts won and lost, individual and team titles and the best run of wins
// in an elimination, with the win rate, the ranks by six measures and the
// file's reading, safe replacement and erasing.
//
// Declared here:
//   TournamentRecord, RecordCriterion, TournamentOfficerCount,
//   kTournamentRecordsFile, kTournamentRecordsSize, kRecordCap,
//   LoadTournamentRecords, SaveTournamentRecords, ShowTournamentFileError,
//   GetTournamentRecord, the getters, setters and adders,
//   TournamentWinRate, WinRateText, FormatWinRate, RecordCriterionValue,
//   TournamentRank, RecordCriterionName, RecordCriterionUnit,
//   ClearTournamentRecords, ResetTournamentRecords, SortOfficersByCriterion,
//   TopTenLine, TopTenLines
#pragma once

#include <cstdint>
#include <vector>

#include "ui/canvas.h"

struct TournamentRecord {
    uint16_t wins = 0;
    uint16_t losses = 0;
    uint16_t individualTitles = 0;
    uint16_t teamTitles = 0;
    uint16_t bestStreak = 0;
};

enum RecordCriterion {
    CriterionWins = 0,
    CriterionLosses = 1,
    CriterionIndividualTitles = 2,
    CriterionTeamTitles = 3,
    CriterionBestStreak = 4,
    CriterionWinRate = 5,
};

inline constexpr const char* kTournamentRecordsFile = "A:IMDATA.Q7";
constexpr int kTournamentRecordCount = 400;
constexpr int kTournamentRecordsSize = kTournamentRecordCount * 10;
constexpr int kRecordCap = 65000;
constexpr int kNoRate = 0xFFFF;

// The officers of the tournament mode: scenario 12's and the registered.
extern int TournamentOfficerCount;

int LoadTournamentRecords();
int SaveTournamentRecords();
void ShowTournamentFileError();
// Zeros in memory only (for a fresh table).
void ResetTournamentRecords();

// Officers 0 and above 400 share the record of officer 400.
TournamentRecord& GetTournamentRecord(int officer);

int GetTournamentWins(int officer);
void SetTournamentWins(int officer, int value);
int GetTournamentLosses(int officer);
void SetTournamentLosses(int officer, int value);
int GetIndividualTitles(int officer);
void SetIndividualTitles(int officer, int value);
int GetTeamTitles(int officer);
void SetTeamTitles(int officer, int value);
int GetBestStreak(int officer);
void SetBestStreak(int officer, int value);
void AddTournamentWin(int officer);
void AddTournamentLoss(int officer);
void AddIndividualTitle(int officer);
void AddTeamTitle(int officer);

// Thousandths of bouts won, 0xFFFF without a bout.
int TournamentWinRate(int officer);
// "-----", "1.000" or " .nnn".
const char* WinRateText(int rate);
void FormatWinRate(Canvas& canvas, int x, int y, int rate);

int RecordCriterionValue(int officer, int criterion);
const char* RecordCriterionName(int criterion);
const char* RecordCriterionUnit(int criterion);
// 1 + the officers ahead; 0xFFFF unranked.
int TournamentRank(int officer, int criterion);

// Asks first; 1 when the table was emptied (the caller saves).
int ClearTournamentRecords();

// The present officers (see ListPresentOfficers), greatest value first; a
// value of 0xFFFF counts as 0; equal values keep their number order.
std::vector<int> SortOfficersByCriterion(int criterion);

// A line of the top ten: equal values share the rank of the first of them.
struct TopTenLine {
    int officer, rank, value;
};
// At most ten lines, ending before the first value of 0 or 0xFFFF.
std::vector<TopTenLine> TopTenLines(int criterion);
