// The layout of the base edition's saved-games file "A:SAVEDATA.Q7": a
// 12-byte head and ten slots of 35,996 bytes, shared by the conversion and
// by the writer of such files in tools/.
//
// Declared here:
//   the layout constants, GetOldSaveSlotSize, OldSaveSlotOffset
//
//   file  0  12      head; converted only when its first two bytes are 0
//        12 + 35,996 n   old slot n, n = 0..9
//   slot  0      14      SaveSlotHeader (as in this edition)
//         14     410     CalendarBlock
//         424    577     GameStateBlock
//         1,001  1,410   CityState of cities 1..47
//         2,411  1,504   CityProfile of cities 1..47
//         3,915  1,617   RulerRec of rulers 1..21
//         5,532  12,400  OfficerState of officers 1..400
//         17,932 15,200  OfficerProfile of officers 1..400
//         33,132 2,800   career part of officers 1..400, 7 bytes each: bound
//                        ruler, shunned ruler, vigour, battle unit, formation,
//                        career flag word
//         35,932 64      owner officer of items 0..31
#pragma once

#include "data/save_slot.h"

constexpr int kOldCareerSize = 7;

constexpr int kOldSlotCalendarOffset = kSaveSlotHeaderSize;
constexpr int kOldSlotStateOffset = kOldSlotCalendarOffset + kCalendarBlockSize;
constexpr int kOldSlotCityStateOffset = kOldSlotStateOffset + kGameStateBlockSize;
constexpr int kOldSlotCityProfileOffset = kOldSlotCityStateOffset + kCityCount * kCityStateSize;
constexpr int kOldSlotRulerOffset = kOldSlotCityProfileOffset + kCityCount * kCityProfileSize;
constexpr int kOldSlotOfficerStateOffset = kOldSlotRulerOffset + kRulerCount * kRulerRecSize;
constexpr int kOldSlotOfficerProfileOffset = kOldSlotOfficerStateOffset + kOfficerCount * kOfficerStateSize;
constexpr int kOldSlotCareerOffset = kOldSlotOfficerProfileOffset + kOfficerCount * kOfficerProfileSize;
constexpr int kOldSlotItemOwnerOffset = kOldSlotCareerOffset + kOfficerCount * kOldCareerSize;
constexpr int kOldSaveSlotSize = kOldSlotItemOwnerOffset + kBuiltinItemCount * 2;
constexpr int kOldSavedGamesFileSize = kSavedGamesHeadSize + kSaveSlotCount * kOldSaveSlotSize;

static_assert(kOldSlotStateOffset == 424 && kOldSlotCityStateOffset == 1001);
static_assert(kOldSlotOfficerStateOffset == 5532 && kOldSlotCareerOffset == 33132);
static_assert(kOldSlotItemOwnerOffset == 35932 && kOldSaveSlotSize == 35996);

// The tables the old slot holds whole; the careers and item owners are
// coded apart.
constexpr WorldLayout kOldSlotLayout{kOldSlotStateOffset,        kOldSlotCalendarOffset,       kOldSlotCityStateOffset,
                                     kOldSlotCityProfileOffset,  kOldSlotRulerOffset,          -1,
                                     kOldSlotOfficerStateOffset, kOldSlotOfficerProfileOffset, -1,
                                     -1,                         -1,                           kOfficerCount};

inline int GetOldSaveSlotSize() { return kOldSaveSlotSize; }
inline int OldSaveSlotOffset(int slot) { return kSavedGamesHeadSize + kOldSaveSlotSize * slot; }
