/*
 * Checks how drive numbers are sorted into kinds under a process-wide removable setting, and how
 * free space is squeezed into 32 bits. Drive 0 stands for the current drive, 3.
 */
#include "baselib/drive.h"

#include <gtest/gtest.h>

namespace {

TEST(Drive, KindsFromTheModel) {
    const struct {
        int removable, drive, kind;
    } cases[] = {
        {0, 0, DriveFixed},  {0, 3, DriveFixed},      {0, 1, DriveUnknown}, {0, 2, DriveUnknown},
        {0, 26, DriveUnknown}, {0, 27, DriveUnknown}, {0, -1, DriveUnknown},
        {1, 1, DriveRemovable}, {1, 2, DriveUnknown}, {1, 0, DriveFixed},
        {3, 3, DriveFixed},  // the current drive stays fixed whatever the setting says
    };
    for (const auto& c : cases) {
        SetRemovableDrive(c.removable);
        EXPECT_EQ(GetDriveKind(c.drive), c.kind) << "removable " << c.removable << ", drive " << c.drive;
    }
    // The setting outlasts the test, so it goes back to 0 here.
    SetRemovableDrive(0);
    EXPECT_EQ(GetCurrentDriveNumber(), 3);
}

TEST(Drive, FreeBytes) {
    SetRemovableDrive(0);
    EXPECT_EQ(GetDiskFreeBytes(5), 0u);
    EXPECT_EQ(GetDiskFreeBytes(0), GetDiskFreeBytes(3));
    const struct {
        uint64_t blocks, size;
        uint32_t bytes;
    } cases[] = {
        {0, 4096, 0},
        {1000, 4096, 4096000u},
        {1048575, 4096, 0xFFFFF000u},
        {1048576, 4096, 0xFFFFFFFFu},  // 4 GiB free: held at the top
        {1ull << 40, 1ull << 30, 0xFFFFFFFFu},
        {5, 0, 0},
    };
    // 1048575 x 4096 is 0xFFFFF000 and still fits; 2^40 x 2^30 is 2^70, which would wrap to 0 even
    // in 64 bits if simply multiplied.
    for (const auto& c : cases) EXPECT_EQ(HeldFreeBytes(c.blocks, c.size), c.bytes) << c.blocks << " x " << c.size;
}

}  // namespace
