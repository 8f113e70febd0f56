// The rules between rulers: the relation byte of each ordered pair
// (alliance months, adjacency, favour owed), a ruler's colour pattern, name
// and seat, sums over its cities, the ruler sorts, and the gate that stops
// a command when no actions are left.
//
// Declared here:
//   RelationAllianceMask, RelationAdjacent, RelationFavourOwed,
//   SetRelationBits, GetRelationBits, GetAllianceMonths, AreAllied,
//   SetAllianceMonths, CountDownAlliance, SetRulersAdjacent,
//   AreRulersAdjacent, IsFavourOwed, SetFavourOwed, ClearFavourOwed,
//   RulerColourPatterns, GetRulerColourPattern, IsRulerGone, GetRulerName,
//   GetRulerSeat, IsCityNextToRuler, CanRulerAttackCity, GetRulerTroops,
//   CountRulerOfficers, FindRankHolder, SortRulersByScore,
//   SortRulersByScoreDefault, ShuffleRulers, NoPlayerRulerLeft,
//   CheckActionsLeft
//
// Relation tests are false when either ruler is 255; pairs outside rulers
// 1..21 read as 0 and are never written.
#pragma once

#include <cstdint>

#include "data/id_list_sort.h"

constexpr int RelationAllianceMask = 0x3F;
constexpr int RelationAdjacent = 0x40;
constexpr int RelationFavourOwed = 0x80;

// Both (a, b) and (b, a); the value goes to the mask's lowest bit.
void SetRelationBits(int a, int b, int value, int mask);
int GetRelationBits(int a, int b, int mask);

int GetAllianceMonths(int a, int b);
bool AreAllied(int a, int b);
// Rebuilds the route tables when the pair becomes or stops being allied.
void SetAllianceMonths(int a, int b, int months);
int CountDownAlliance(int a, int b);
void SetRulersAdjacent(int a, int b, bool adjacent);
bool AreRulersAdjacent(int a, int b);
// One way only: a helped b and b has not yet returned it.
bool IsFavourOwed(int a, int b);
void SetFavourOwed(int a, int b);
void ClearFavourOwed(int a, int b);

// Two rows of four plane bytes per colour index; entry 24 is no ruler.
extern const uint8_t RulerColourPatterns[25][8];
const uint8_t* GetRulerColourPattern(int ruler);

bool IsRulerGone(int ruler);
const char* GetRulerName(int ruler);
// The city of its ruler officer when the ruler owns that city, else 255
// (also for a gone ruler).
int GetRulerSeat(int ruler);
bool IsCityNextToRuler(int ruler, int city);
bool CanRulerAttackCity(int ruler, int city);
int GetRulerTroops(int ruler);
int CountRulerOfficers(int ruler);
int FindRankHolder(int ruler, int rank);

void SortRulersByScore(uint32_t* list, RulerScoreFn score, int order, uint32_t* companion);
void SortRulersByScoreDefault(uint32_t* list, RulerScoreFn score, uint32_t* companion);
void ShuffleRulers(uint32_t* list, int count);

bool NoPlayerRulerLeft();
// True when the ruler has actions left; else tells the player so.
bool CheckActionsLeft(int ruler);
