// Start-up opens its resident files by their drive-prefixed names in the
// folder it runs in: every one built so far is found there, at the size the
// start-up reads, in the mode start-up opens it with.
#include <gtest/gtest.h>

#include <filesystem>

#include "baselib/file.h"

namespace {

struct Resident {
    const char* name;
    int mode;
    int size;  // -1: an archive, of any size
};
// In the order start-up opens them (both map pictures, for either display),
// then the ruler panel's picture, the swap file and the logo read at the end.
constexpr Resident ResidentFiles[] = {
    {"A:BTNGRP.Q7", FileOpenRead, 45632},          {"A:GRAPH.Q7", FileOpenRead, 19312},
    {"A:FONT.Q7", FileOpenRead, 2944},             {"A:MAINMAP.Q7", FileOpenRead, 236800},
    {"A:MAP256.Q7", FileOpenRead, 473600},         {"A:PAL256.Q7", FileOpenRead, 2556},
    {"A:KAODATA.Q7", FileOpenReadWrite, 1503360},  {"A:KAODATAP.Q7", FileOpenReadWrite, 1503360},
    {"A:MESSAGE.Q7", FileOpenRead, -1},            {"A:CALC.Q7", FileOpenRead, 28096},
    {"A:MAPANM.Q7", FileOpenRead, 22336},          {"A:MAINWIN.Q7", FileOpenRead, 41344},
    {"A:SWAPFILE.Q7", FileOpenReadWrite, 1300000}, {"A:LOGO.Q7", FileOpenRead, 8090},
};

TEST(ResidentFiles, StartUpFindsEveryFileItOpens) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(OSK_DATA_DIR);
    for (const Resident& r : ResidentFiles) {
        FileObject file;
        ASSERT_EQ(OpenDataFile(file, r.name, r.mode), 1) << r.name;
        if (r.size >= 0) {
            EXPECT_EQ(file.GetSize(), r.size) << r.name;
        } else {
            EXPECT_GT(file.GetSize(), 0) << r.name;
        }
        CloseFile(file.handle);
    }
    std::filesystem::current_path(previous);
}

}  // namespace
