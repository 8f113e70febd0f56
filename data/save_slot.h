// The layout of the saved-games file "A:SAVEDATA.Q7P": a 12-byte head and
// ten slots, each a 14-byte descriptor and then every game table in a fixed
// order, all in the records' stored forms.
//
// Declared here:
//   SaveSlotHeader (the record and its coding), the layout constants,
//   GetSaveSlotSize, SaveSlotOffset, EncodeSaveSlot, DecodeSaveSlot
//
//   file  0  2       0 in a created file, 1 in one converted from the base edition
//         2  10      reserved (copied from the base-edition file by the conversion)
//        12 + 44,334 n   slot n, n = 0..9
//   slot  0      14      SaveSlotHeader
//         14     577     GameStateBlock
//         591    410     CalendarBlock
//         1,001  1,410   CityState of cities 1..47
//         2,411  1,504   CityProfile of cities 1..47
//         3,915  1,617   RulerRec of rulers 1..21
//         5,532  1,302   RulerTargetRec of rulers 1..21
//         6,834  12,400  OfficerState of officers 1..400
//         19,234 15,200  OfficerProfile of officers 1..400
//         34,434 7,200   OfficerCareer of officers 1..400
//         41,634 1,100   ItemRec of items 0..99
//         42,734 1,600   ItemDefRec of items 0..99
#pragma once

#include <cstdint>

#include "data/world_image.h"

#pragma pack(push, 1)
struct SaveSlotHeader {
    uint16_t year;
    uint8_t month;
    uint8_t used;          // 1 a saved game, 0 an empty slot
    uint8_t scenario;
    uint8_t rulerName[9];  // the ruler officer of the ruler whose turn runs, NUL-terminated
};
#pragma pack(pop)

constexpr int kSaveSlotHeaderSize = 14;
static_assert(sizeof(SaveSlotHeader) == kSaveSlotHeaderSize);

constexpr int kSaveSlotCount = 10;
constexpr int kSavedGamesHeadSize = 12;

constexpr int kSlotStateOffset = kSaveSlotHeaderSize;
constexpr int kSlotCalendarOffset = kSlotStateOffset + kGameStateBlockSize;
constexpr int kSlotCityStateOffset = kSlotCalendarOffset + kCalendarBlockSize;
constexpr int kSlotCityProfileOffset = kSlotCityStateOffset + kCityCount * kCityStateSize;
constexpr int kSlotRulerOffset = kSlotCityProfileOffset + kCityCount * kCityProfileSize;
constexpr int kSlotRulerTargetOffset = kSlotRulerOffset + kRulerCount * kRulerRecSize;
constexpr int kSlotOfficerStateOffset = kSlotRulerTargetOffset + kRulerCount * kRulerTargetRecSize;
constexpr int kSlotOfficerProfileOffset = kSlotOfficerStateOffset + kOfficerCount * kOfficerStateSize;
constexpr int kSlotOfficerCareerOffset = kSlotOfficerProfileOffset + kOfficerCount * kOfficerProfileSize;
constexpr int kSlotItemOffset = kSlotOfficerCareerOffset + kOfficerCount * kOfficerCareerSize;
constexpr int kSlotItemDefOffset = kSlotItemOffset + kItemCount * kItemRecSize;
constexpr int kSaveSlotSize = kSlotItemDefOffset + kItemCount * kItemDefRecSize;
constexpr int kSavedGamesFileSize = kSavedGamesHeadSize + kSaveSlotCount * kSaveSlotSize;

static_assert(kSlotCalendarOffset == 591 && kSlotCityStateOffset == 1001 && kSlotRulerOffset == 3915);
static_assert(kSlotOfficerStateOffset == 6834 && kSlotOfficerCareerOffset == 34434);
static_assert(kSlotItemOffset == 41634 && kSlotItemDefOffset == 42734);
static_assert(kSaveSlotSize == 44334 && kSavedGamesFileSize == 443352);

constexpr WorldLayout kSaveSlotLayout{kSlotStateOffset,         kSlotCalendarOffset,       kSlotCityStateOffset,
                                      kSlotCityProfileOffset,   kSlotRulerOffset,          kSlotRulerTargetOffset,
                                      kSlotOfficerStateOffset,  kSlotOfficerProfileOffset, kSlotOfficerCareerOffset,
                                      kSlotItemOffset,          kSlotItemDefOffset,        kOfficerCount};

void EncodeSaveSlotHeader(const SaveSlotHeader& header, uint8_t* out);
void DecodeSaveSlotHeader(const uint8_t* in, SaveSlotHeader& header);

int GetSaveSlotSize();
// Where slot 0..9 starts in the file.
int SaveSlotOffset(int slot);

// The kSaveSlotSize bytes of a slot: the descriptor, then the tables.
void EncodeSaveSlot(const SaveSlotHeader& header, const WorldImage& world, uint8_t* out);
void DecodeSaveSlot(const uint8_t* in, SaveSlotHeader& header, WorldImage& world);
