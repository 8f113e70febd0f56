// Drives: what the game asks about the drives it runs from.
//
// Declared here:
//   DriveKind (DriveRemovable, DriveFixed, DriveUnknown),
//   GetCurrentDriveNumber, GetDriveKind, GetDiskFreeBytes, SetRemovableDrive,
//   HeldFreeBytes
//
// There are no drive letters here, so the answers come from a fixed model:
// the folder the game runs in is the fixed drive C (number 3; A is 1), and
// there is no removable drive unless the setting Drives/Removable names one
// by its number. Drive 0 means the current drive.
#pragma once

#include <cstdint>

enum DriveKind : int {
    DriveRemovable = 0,
    DriveFixed = 1,     // also CD-ROM and RAM disks
    DriveUnknown = -1,  // remote, no root folder, or a kind that cannot be told
};

// The drive of the current folder: always C, 3.
int GetCurrentDriveNumber();
// The kind of drive 1..26; drive 0 asks about the current drive.
int GetDriveKind(int drive);
// The free bytes of the drive, held at the top of 32 bits on a large disk;
// 0 for a drive that is not there.
uint32_t GetDiskFreeBytes(int drive);

// free blocks x block size, held at the top of 32 bits: the sum that
// GetDiskFreeBytes answers with.
uint32_t HeldFreeBytes(uint64_t freeBlocks, uint64_t blockSize);

// Names the removable drive of the model (0: none). Until this is called the
// model takes it from the setting, on the first question.
void SetRemovableDrive(int drive);
