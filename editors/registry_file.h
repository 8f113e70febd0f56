// The user-made officer file as the registry writes it, and the tournament
// records of the officers it deletes.
//
// Declared here:
//   SaveCustomOfficers, BuildCustomOfficerImage, FindFreeRegistrySlot,
//   CountRegisteredOfficers, IsRegistrySlotOccupied, RegisteredTournamentNumber,
//   CanOpenTournamentRecords, ClearDeletedTournamentRecords,
//   kTournamentRecordFileName, kTournamentRecordSize, kTournamentRecordFileSize
//
// "A:NBDATA.Q7" is replaced whole (host::ReplaceFileSafely): a crash or a
// full disk at any point leaves the old file or the whole new one. Every
// state record in it carries status 7 (each reader sets its own statuses);
// the officers in memory keep status 2.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr const char* kTournamentRecordFileName = "A:IMDATA.Q7";
constexpr int kTournamentRecordSize = 10;
constexpr int kTournamentRecordFileSize = 400 * kTournamentRecordSize;

// The 6,900 bytes of the file from officers 293..392, status 7 in each.
std::vector<uint8_t> BuildCustomOfficerImage();
// 1 when the file was written; 0 when it could not be, the tables and the
// file as they were. After a write, the tournament records of the officers
// deleted since the last save are cleared.
int SaveCustomOfficers();

bool IsRegistrySlotOccupied(int slot);
// The lowest free slot 293..392, or 393 when none is free.
int FindFreeRegistrySlot();
int CountRegisteredOfficers();

// The officer number under which the tournament mode keeps slot's record:
// after scenario 12's officers. 0 when scenario 12 cannot be read or the
// slot would lie past officer 400.
int RegisteredTournamentNumber(int slot);
// The record file is there to be changed.
bool CanOpenTournamentRecords();
// Zeroes the records of the slots marked deleted since the last save and
// unmarks them; false (marks kept) when the record file cannot be read or
// written.
bool ClearDeletedTournamentRecords();
