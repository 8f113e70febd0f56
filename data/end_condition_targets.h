// The end conditions' targets of each ruler: the officers to gather, the
// three cities to take and the items to hold, kept in the ruler target
// table; their choice at a game's start and for a ruler that rises later;
// and the queries and the five tests that the month-end check, the
// computer rulers and the information screens ask of them.
//
// Declared here:
//   EndConditionKind, kEndOutcomeShortage, kEndOutcomeTimeOut,
//   kCandidateOfficerFilter, SetTargetOfficer, GetTargetOfficer,
//   SetTargetCity, GetTargetCity, SetTargetItem, TestTargetItem,
//   ClearTargetItem, SetHintFlag, TestHintFlag, ClearHintFlag,
//   ResetRulerTargets, ResetAllRulerTargets, ListCandidateOfficers,
//   SortTargetOfficerPool, ChooseAllRulerTargets, ChooseRulerTargets,
//   SortItemsByScore, ShuffleItemList, IsTargetOfficerOf, IsTargetCity,
//   IsTargetItemOf, CountHeldTargetOfficers, CountOwnedTargetCities,
//   CountHeldTargetItems, HasTargetOfficers, HasTargetCities,
//   HasTargetItems, KnowsEnoughFormations, HasEnoughFame, TestEndConditionKind
//
// A ruler number of 0 or above 21 selects the spare record 21.
#pragma once

#include <cstdint>

// The bits of the end-condition byte of the game state; the kind index of
// bit 1 << k is k.
enum EndConditionKind : int {
    EndTargetOfficers = 0x01,
    EndTargetCities = 0x02,
    EndTargetItems = 0x04,
    EndFormations = 0x08,
    EndFame = 0x10,
    EndAllConditions = 0x1F,
};
constexpr int kEndConditionKinds = 5;
// The two outcomes that are not a condition met.
constexpr int kEndOutcomeShortage = 5;  // too few candidate officers remain
constexpr int kEndOutcomeTimeOut = 6;   // the time limit has run out

// Status 1 to 5, not a ruler officer.
constexpr uint32_t kCandidateOfficerFilter = 0x14DF;

void SetTargetOfficer(int ruler, int slot, int officer);
// The officer in play for the slot's person, or 0xFFFF.
int GetTargetOfficer(int ruler, int slot);
void SetTargetCity(int ruler, int index, int city);
int GetTargetCity(int ruler, int index);
void SetTargetItem(int ruler, int item);
bool TestTargetItem(int ruler, int item);
void ClearTargetItem(int ruler, int item);
void SetHintFlag(int ruler, int mask);
bool TestHintFlag(int ruler, int mask);
void ClearHintFlag(int ruler, int mask);
void ResetRulerTargets(int ruler);
void ResetAllRulerTargets();

// The pool of candidate officers (room for 401 entries); its length.
int ListCandidateOfficers(uint32_t* list);
// The pool's order for ruler: officers it would rather gather first.
void SortTargetOfficerPool(uint32_t* list, int ruler);

void ChooseAllRulerTargets();
void ChooseRulerTargets(int ruler);
// A list of item numbers ended by 255: sorted, highest key first, equal
// keys keeping their order; the first count entries shuffled by 100
// random exchanges of two of them.
void SortItemsByScore(uint32_t* list, uint32_t (*key)(int item));
void ShuffleItemList(uint32_t* list, int count);

bool IsTargetOfficerOf(int ruler, int officer);
bool IsTargetCity(int ruler, int city);
bool IsTargetItemOf(int ruler, int item);
int CountHeldTargetOfficers(int ruler);
int CountOwnedTargetCities(int ruler);
int CountHeldTargetItems(int ruler);
bool HasTargetOfficers(int ruler);
bool HasTargetCities(int ruler);
bool HasTargetItems(int ruler);
bool KnowsEnoughFormations(int ruler);
bool HasEnoughFame(int ruler);
// The test of kind index 0..4.
bool TestEndConditionKind(int ruler, int kind);
