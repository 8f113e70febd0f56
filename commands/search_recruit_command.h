// The search and recruit group: an officer of the personnel post searches
// a city of the realm for hidden officers, or wins an officer over, free in
// one of the ruler's cities or serving another ruler anywhere, with a gift
// of gold. The month decides the outcome, so the same attempt in the same
// month ends the same way. The computer rulers use the search and the
// recruitment pieces directly.
//
// Declared here:
//   SearchRecruitItemTable, RunSearchRecruitCommand, SearchCommand,
//   RecruitCommand, FindHiddenOfficer, WillJoinAtOnce, SearchCity,
//   RecruitFreeSucceeds, RecruitFree, RecruitAwaySucceeds, RecruitAway,
//   RecruitOutcome
#pragma once

using SearchRecruitItemHandler = int (*)(int item);
extern const SearchRecruitItemHandler SearchRecruitItemTable[2];

// The group's handler: the item's command; 1 carried out, 0 not.
int RunSearchRecruitCommand(int item);
int SearchCommand(int item);
int RecruitCommand(int item);

// The officer the searcher would find in the city (0xFFFF none).
int FindHiddenOfficer(int city, int searcher);
bool WillJoinAtOnce(int searcher, int found);
// 0 nothing found, 1 found, 2 found and joined; the found officer in
// found (0xFFFF none).
int SearchCity(int city, int searcher, int* found = nullptr);

bool RecruitFreeSucceeds(int recruiter, int target);
bool RecruitFree(int recruiter, int target);

// What came of recruiting another ruler's officer.
enum RecruitOutcome : int {
    RecruitCityCameOver = 0,  // a lone governor, his city with him
    RecruitGovernor = 1,      // a governor, his city left behind
    RecruitJoined = 2,
    RecruitCounterRefused = 3,
    RecruitCounterWon = 4,    // the recruiter went over instead
    RecruitFailed = 0xFFFF,
};
bool RecruitAwaySucceeds(int recruiter, int target, int gold);
int RecruitAway(int recruiter, int target, int gold);
