// Sorting and shuffling of 0xFFFF-terminated officer lists: by a key, by an
// officer attribute, or by reading in kana order.
//
// Declared here:
//   ShuffleOfficers, SortOfficersByKey, SortOfficersByKeyDefault,
//   GetAttributeSortKey, SortOfficersByAttribute,
//   SortOfficersByAttributeDefault, GetKanaSortValue,
//   CompareReadingsAndSwap, SortOfficersByReading
#pragma once

#include <cstdint>

#include "data/id_list_sort.h"

// min(4 n, 600) exchanges of two random entries among the first n.
void ShuffleOfficers(uint32_t* list, int n);

// order 0 highest key first, 1 lowest first; equal keys keep their order.
void SortOfficersByKey(uint32_t* list, OfficerScoreFn key, int order, uint32_t* companion);
void SortOfficersByKeyDefault(uint32_t* list, OfficerScoreFn key, uint32_t* companion);
// The key of SortOfficersByAttribute: the attribute it sorts by.
uint32_t GetAttributeSortKey(int officer);
void SortOfficersByAttribute(uint32_t* list, int code, int order, uint32_t* companion);
void SortOfficersByAttributeDefault(uint32_t* list, int code, uint32_t* companion);

// The collation value of a reading byte: 0 stays 0, a half-width kana
// (with a voicing mark that follows it) becomes its full-width Shift-JIS
// code, any other byte b is 0xFF00 + b.
uint32_t GetKanaSortValue(uint8_t byte, const uint8_t* following);
// Compares the readings of list[i] and list[j] and exchanges the entries
// when they are out of order (order 1: when j's sorts first; order 0: when
// i's does). True when they were exchanged.
bool CompareReadingsAndSwap(int order, int i, int j, uint32_t* list);
// order 0 the kana order, 1 the reverse; the companions are mirrored.
void SortOfficersByReading(int count, uint32_t* list, int order, uint32_t* companion,
                           uint32_t* secondCompanion);
