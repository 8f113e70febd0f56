// The user-made officer and item files, which the officer registry and the
// item editor write and new games read.
//
// Declared here:
//   kCustomOfficerFileName, kCustomItemFileName, the layout constants,
//   LoadCustomOfficers, LoadCustomItems, ReportMissingCustomFile
//
// "A:NBDATA.Q7", 6,900 bytes: the OfficerState records of officers
// 293..392, then their OfficerProfile records. "A:NIDATA.Q7", 1,836 bytes:
// the ItemRec records of items 32..99, then their ItemDefRec records.
#pragma once

#include "data/item_table.h"
#include "data/officer_table.h"

inline constexpr const char* kCustomOfficerFileName = "A:NBDATA.Q7";
inline constexpr const char* kCustomItemFileName = "A:NIDATA.Q7";

constexpr int kFirstCustomOfficer = 293;
constexpr int kCustomOfficerCount = 100;
constexpr int kCustomOfficerFileSize = kCustomOfficerCount * (kOfficerStateSize + kOfficerProfileSize);
constexpr int kCustomItemCount = kItemCount - kBuiltinItemCount;
constexpr int kCustomItemFileSize = kCustomItemCount * (kItemRecSize + kItemDefRecSize);
static_assert(kCustomOfficerFileSize == 6900 && kCustomItemFileSize == 1836);

// Reads "A:NBDATA.Q7" into officers 293..392 and gives them status 2. 1
// when read; 0, with the tables untouched, when the file is missing or
// short, after telling the player.
int LoadCustomOfficers();

// Reads "A:NIDATA.Q7" into items 32..99. 1 when read; 0, with the tables
// untouched, when the file is missing or short, after telling the player.
int LoadCustomItems();

// kind 0 the officer file (message 13000), 1 the item file (13078).
void ReportMissingCustomFile(int kind);
