/*
 * Answers questions about drives from a fixed model, with the removable drive's number looked up
 * once and then kept, and the free space taken by statvfs from the current folder.
 */
#include "baselib/drive.h"

#include <sys/statvfs.h>

#include "host/host.h"

namespace {

constexpr int kCurrentDrive = 3;  // C
constexpr int kLastDrive = 26;    // Z

bool removableKnown = false;
int removableDrive = 0;

int RemovableDrive() {
    if (!removableKnown) {
        uint32_t value = 0;
        removableDrive = host::ReadSetting("Drives", "Removable", value) ? static_cast<int>(value) : 0;
        removableKnown = true;
    }
    return removableDrive;
}

}  // namespace

int GetCurrentDriveNumber() { return kCurrentDrive; }

void SetRemovableDrive(int drive) {
    removableDrive = drive;
    removableKnown = true;
}

int GetDriveKind(int drive) {
    if (drive == 0) drive = GetCurrentDriveNumber();
    if (drive < 1 || drive > kLastDrive) return DriveUnknown;
    // Tested before the removable drive, so a setting that names 3 still leaves C fixed.
    if (drive == kCurrentDrive) return DriveFixed;
    if (drive == RemovableDrive()) return DriveRemovable;
    return DriveUnknown;
}

uint32_t GetDiskFreeBytes(int drive) {
    // Every drive of the model lives in the current folder's file system.
    if (GetDriveKind(drive) == DriveUnknown) return 0;
    struct statvfs info;
    if (statvfs(".", &info) != 0) return 0;
    return HeldFreeBytes(info.f_bavail, info.f_frsize);
}

uint32_t HeldFreeBytes(uint64_t freeBlocks, uint64_t blockSize) {
    constexpr uint64_t kTop = 0xFFFFFFFFu;
    // Dividing first keeps the product from wrapping: with blocks of 4096 bytes the limit is
    // 1048575, so 1048576 blocks (4 GiB) are held at the top.
    if (blockSize != 0 && freeBlocks > kTop / blockSize) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(freeBlocks * blockSize);
}
