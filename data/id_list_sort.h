// Sorting and shuffling of the game's id lists (officer, city and ruler
// numbers in 32-bit entries) by precomputed keys.
//
// Declared here:
//   IdList, IdScoreFn, OfficerScoreFn, CityScoreFn, RulerScoreFn, CountIdList,
//   SortIdListByKeys, SortIdListByScore, ShuffleIdList
//
// The officer, city and ruler sorts all come down to these: a bubble sort of
// the keys with the list and up to two companion arrays mirrored, so that
// equal keys keep their order.
#pragma once

#include <cstdint>

// An IdList: ids in 32-bit entries ended by the none value of their kind
// (0xFFFF for officers, 255 for cities, rulers, items and rank titles).
using IdList = uint32_t*;

// A score or key of an officer, city or ruler number.
using IdScoreFn = uint32_t (*)(int id);
using OfficerScoreFn = IdScoreFn;
using CityScoreFn = IdScoreFn;
using RulerScoreFn = IdScoreFn;

// Entries before the end mark, at most limit.
int CountIdList(const uint32_t* list, uint32_t endMark, int limit);

// order 0: highest key first; 1: lowest first. Companions may be null.
void SortIdListByKeys(uint32_t* list, int count, uint32_t* keys, int order,
                      uint32_t* companion, uint32_t* secondCompanion = nullptr);

// Scores the entries before the end mark (at most 401), then sorts by them.
void SortIdListByScore(uint32_t* list, uint32_t endMark, IdScoreFn score, int order,
                       uint32_t* companion);

// exchanges times: two random positions among the first count are swapped.
void ShuffleIdList(uint32_t* list, int count, int exchanges);
