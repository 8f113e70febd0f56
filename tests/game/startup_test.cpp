// Start-up: the screen geometry, the memory blocks taken and given back,
// the display size, and the resident files, each of which must be there at
// its size: the first that is missing or short is named in the error box
// and the game ends cleanly, with what it had taken given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "baselib/glyph.h"
#include "baselib/named_blocks.h"
#include "baselib/platform.h"
#include "baselib/screen.h"
#include "game/display_size.h"
#include "game/game_memory.h"
#include "game/resident_files.h"
#include "game/resident_panels.h"
#include "screens/command_panel.h"
#include "screens/map_panels.h"
#include "ui/face_cache.h"
#include "ui/message_box.h"
#include "ui/number_pad.h"
#include "game/screen_geometry.h"
#include "game/startup.h"
#include "host/headless.h"
#include "media/swap_memory.h"
#include "tests/baselib/screen_fixture.h"

namespace fs = std::filesystem;

namespace {

// Thrown by the exit hook in place of ending the process, so that the stack unwinds to
// RunUntilExit and the test can look at what the game left behind.
struct ExitCalled {
    int code;
};

// Each test runs in a temporary folder of its own as the working directory. The game opens its
// files by bare name, so a test decides which files exist by what it puts there.
class StartUp : public ScreenTest {
protected:
    // The old working directory is noted before mkdtemp is tried, because TearDown goes back to it
    // even when the assertion ends SetUp early.
    void SetUp() override {
        ScreenTest::SetUp();
        host::SetWindowProc(BaseWindowProc);
        host::headless::ClearRecords();
        previous_ = fs::current_path();
        // mkdtemp writes the chosen name over the X's in place, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/osk_startup_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        fs::current_path(folder_);
        // The hook must not return to its caller: the code after an exit call counts on never
        // running. Throwing keeps that promise within one process.
        host::headless::SetExitHook([](int code) { throw ExitCalled{code}; });
    }
    // The hook goes first, so nothing below can throw ExitCalled outside RunUntilExit. The memory
    // is freed while the test's folder is still current, since the swap file lies there, and the
    // folder is left before it is deleted.
    void TearDown() override {
        host::headless::SetExitHook(nullptr);
        FreeGameMemory();
        fs::current_path(previous_);
        fs::remove_all(folder_);
        ScreenTest::TearDown();
    }

    // Every resident file at its size: the message file as built, the others
    // zero bytes, which is all the check looks at.
    static void WriteResidentFiles() {
        // Needs a folder without MESSAGE.Q7: copy_file throws when its target exists, so tests
        // that call this in a loop delete the files after each round.
        for (int i = 0; i < kResidentFileCount; ++i) {
            const ResidentFile& file = kResidentFiles[i];
            if (std::string(file.name) == "A:MESSAGE.Q7") {
                fs::copy_file(fs::path(OSK_DATA_DIR) / "MESSAGE.Q7", "MESSAGE.Q7");
                continue;
            }
            std::vector<char> bytes(static_cast<size_t>(file.size), 0);
            // The table's names carry a two-character drive prefix; name + 2 turns "A:MESSAGE.Q7"
            // into "MESSAGE.Q7". The unnamed stream closes at the end of the statement, so the
            // full size is on disk before the next file.
            std::ofstream(file.name + 2, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
    // The code the game ended with, or -1 when it came back.
    static int RunUntilExit(void (*step)()) {
        // Zero is a real exit code in these tests, so a step that simply returns has to be told
        // apart by -1. Exceptions other than ExitCalled pass through and fail the test.
        try {
            step();
        } catch (const ExitCalled& exit) {
            return exit.code;
        }
        return -1;
    }
    // Without a box this gives an empty text, so a search for a file name fails as an ordinary
    // expectation instead of calling back() on an empty list.
    static std::string LastBoxText() {
        const auto& boxes = host::headless::Boxes();
        return boxes.empty() ? std::string() : boxes.back().text;
    }

private:
    fs::path previous_;
    fs::path folder_;
};

TEST_F(StartUp, PlayAreaAndSpeechPlacesFollowTheScreen) {
    struct Case {
        int width, height;
        Rect playArea;
        Point upper, lower;
        int chunk, capacity;
    };
    // The 640x400 play area is centred on the screen after rounding to 16: for 800x592, x is (800
    // - 640) / 2 = 80 and y is (592 - 400) / 2 = 96. The speech places lie 16 and 256 in from its
    // corner, here (96, 112) and (336, 352). The taller screens store 50 chunks, 50 * 9472 =
    // 473600; the 400-line screen has half the chunk and a capacity of its own.
    const Case cases[] = {
        {640, 480, Rect(0, 40, 640, 400), Point(16, 56), Point(256, 296), 9472, 473600},
        {800, 592, Rect(80, 96, 640, 400), Point(96, 112), Point(336, 352), 9472, 473600},
        {640, 464, Rect(0, 32, 640, 400), Point(16, 48), Point(256, 288), 9472, 473600},
        {640, 400, Rect(0, 0, 640, 400), Point(16, 16), Point(256, 256), 4736, 0x30000},
        {640, 470, Rect(0, 32, 640, 400), Point(16, 48), Point(256, 288), 9472, 473600},
    };
    for (const Case& c : cases) {
        // The geometry is worked out from the current screen size, so it comes last, after the old
        // screens are released and new ones made at the new size.
        ReleaseScreens();
        ResizeScreen(c.width, c.height);
        CreateScreens();
        SetupScreenGeometry();
        // Integer division drops the remainder: 470 / 16 * 16 is 464, which is why the last case
        // expects the same places as the 464-line one.
        EXPECT_EQ(ScreenRect.w, c.width / 16 * 16);
        EXPECT_EQ(ScreenRect.h, c.height / 16 * 16);
        EXPECT_EQ(PlayArea.x, c.playArea.x) << c.width << "x" << c.height;
        EXPECT_EQ(PlayArea.y, c.playArea.y) << c.width << "x" << c.height;
        EXPECT_EQ(PlayArea.h, c.playArea.h) << c.width << "x" << c.height;
        EXPECT_EQ(UpperSpeechPos.x, c.upper.x);
        EXPECT_EQ(UpperSpeechPos.y, c.upper.y);
        EXPECT_EQ(LowerSpeechPos.x, c.lower.x);
        EXPECT_EQ(LowerSpeechPos.y, c.lower.y);
        EXPECT_EQ(MapChunkSize, c.chunk);
        EXPECT_EQ(WindowStoreCapacity, c.capacity);
    }
}

TEST_F(StartUp, DisplayHeightIsRoundedAndCappedByWidth) {
    // The height comes first, then the width. 600 rounds down to 592 and 470 to 464; 1000 is cut
    // to the width's limit, 592 at 800 and 480 at 640.
    EXPECT_EQ(DisplayHeightFor(600, 800), 592);
    EXPECT_EQ(DisplayHeightFor(1000, 800), 592);
    EXPECT_EQ(DisplayHeightFor(470, 640), 464);
    EXPECT_EQ(DisplayHeightFor(1000, 640), 480);
}

TEST_F(StartUp, MemoryIsTakenInFullAndGivenBackWhole) {
    AllocateGameMemory();
    for (MemoryBlock* block : {&MessageMem, &PackMem, &PCMMem, &GraphMem, &WindowMem, &Pal256Mem, &MGMem, &MapBackMem,
                               &FaceCacheMem, &MainWinMem})
        EXPECT_TRUE(block->IsAllocated());
    EXPECT_EQ(MGMem.size, MGMemSize(false));
    EXPECT_EQ(WindowMem.size, 473600);
    for (SwapRegion* region : {&FontMem, &TempMem, &Temp2Mem, &WinExMem}) EXPECT_TRUE(region->IsAllocated());
    // Taking the memory also creates the swap file at its full size in the working directory.
    EXPECT_EQ(fs::file_size("SWAPFILE.Q7"), SwapFileSize);
    FreeGameMemory();
    for (MemoryBlock* block : {&MessageMem, &PackMem, &PCMMem, &GraphMem, &WindowMem, &Pal256Mem, &MGMem, &MapBackMem,
                               &FaceCacheMem, &MainWinMem})
        EXPECT_FALSE(block->IsAllocated());
    for (SwapRegion* region : {&FontMem, &TempMem, &Temp2Mem, &WinExMem}) EXPECT_FALSE(region->IsAllocated());
    // Freeing again, or before anything was taken, is harmless.
    FreeGameMemory();
    // A second round shows that freeing leaves the blocks and regions ready to be taken again;
    // TearDown gives this one back.
    AllocateGameMemory();
    EXPECT_TRUE(WinExMem.IsAllocated());
}

TEST_F(StartUp, ABlockThatCannotBeTakenEndsTheGameWithCode2AndFreesWhatWasTaken) {
    // A block already taken cannot be taken again: it stands for memory that
    // cannot be had. The face cache is the one block the game can do without.
    MemoryBlock* const blocks[] = {&MessageMem, &PackMem, &PCMMem, &GraphMem, &WindowMem, &Pal256Mem, &MGMem,
                                   &MapBackMem, &FaceCacheMem, &MainWinMem};
    // Each block in turn is the one that fails, so the cleanup is tried with few and with many of
    // the others already taken.
    for (MemoryBlock* taken : blocks) {
        ASSERT_TRUE(taken->Allocate(16, 1));
        const int code = RunUntilExit(AllocateGameMemory);
        if (taken == &FaceCacheMem) {
            EXPECT_EQ(code, -1);
            EXPECT_TRUE(WinExMem.IsAllocated());
        } else {
            EXPECT_EQ(code, kMemoryFailureExitCode);
            // The block taken beforehand by the test is freed as well, so the cleanup goes by what
            // is allocated and not by who took it.
            for (MemoryBlock* block : blocks) EXPECT_FALSE(block->IsAllocated());
            EXPECT_TRUE(host::headless::Boxes().empty()) << "no message is shown";
        }
        // After the face cache's round everything is still held; without this the next round's
        // Allocate would meet a taken block and stop the test.
        FreeGameMemory();
    }
}

TEST_F(StartUp, QuitGameWithCodeZeroKeepsTheMemoryAndReturns) {
    AllocateGameMemory();
    // Called without RunUntilExit on purpose: an exit here would throw ExitCalled out of the test
    // and fail it.
    QuitGame(0);
    EXPECT_TRUE(PackMem.IsAllocated());
    EXPECT_TRUE(WinExMem.IsAllocated());
}

TEST_F(StartUp, TheResidentPanelsAndTheEmptyFaceCacheStandUntilTheGameIsTakenDown) {
    AllocateGameMemory();
    ASSERT_TRUE(FaceCache::Exists());
    EXPECT_EQ(FaceCache::Find(FaceKey(0, false)), kNoFace) << "the face cache starts empty";
    CreateResidentPanels();
    EXPECT_TRUE(ResidentPanelsBuilt());
    EXPECT_NE(ResidentMessageBox().first, nullptr);
    EXPECT_NE(ResidentNumberPad().ok, nullptr);
    EXPECT_EQ(CommandMapPanel(), &ResidentCommandPanel) << "the person's commands come from the command panel";
    // Code 0 takes the panels down although it leaves the memory blocks in place, and the pointers
    // to their parts go back to null.
    QuitGame(0);
    EXPECT_FALSE(ResidentPanelsBuilt());
    EXPECT_EQ(ResidentMessageBox().first, nullptr);
    EXPECT_EQ(ResidentNumberPad().ok, nullptr);
    EXPECT_EQ(CommandMapPanel(), nullptr);
}

TEST_F(StartUp, AFatalExitBeforeTheMemoryStillShowsTheLogoUntilAClick) {
    // The working directory starts empty, so the logo has to be brought in before FatalExit looks
    // for it.
    fs::copy_file(fs::path(OSK_DATA_DIR) / "LOGO.Q7", "LOGO.Q7");
    ASSERT_FALSE(PackMem.IsAllocated());
    // The click comes once the logo is up, as a player's would.
    std::string error;
    // The script is loaded beforehand because FatalExit does not come back until the click has
    // been played.
    ASSERT_TRUE(host::headless::LoadScript("wait 1000\nclick 320 240\n", error)) << error;
    EXPECT_EQ(RunUntilExit(FatalExit), 0);
    EXPECT_FALSE(PackMem.IsAllocated()) << "the logo's own PackMem is freed with the rest";
}

TEST_F(StartUp, TheGamesGlyphsStandInForTheSystemsUntilTheEnd) {
    // The two fill patterns differ, so the bytes read back tell which glyph is in place.
    uint8_t system[kFullGlyphBytes], game[kFullGlyphBytes], shown[kFullGlyphBytes];
    std::fill_n(system, kFullGlyphBytes, uint8_t{0x81});
    std::fill_n(game, kFullGlyphBytes, uint8_t{0x3C});
    // The last glyph of the game's range is used because it also shows that the whole font is
    // installed, not just its start.
    const unsigned last = kUserGlyphFirst + kGameUserGlyphCount - 1;
    SetUserGlyph(last, system);
    std::vector<char> font(FontMemSize, 0);
    // Glyphs lie one after another in the font, kFullGlyphBytes each, so the last starts at that
    // size times the count less one. The rest stays zero.
    std::copy_n(game, kFullGlyphBytes, font.begin() + kFullGlyphBytes * (kGameUserGlyphCount - 1));
    std::ofstream("FONT.Q7", std::ios::binary).write(font.data(), static_cast<std::streamsize>(font.size()));
    AllocateGameMemory();
    // The system's glyph was set before this call, since what stands at installing is what
    // RestoreUserGlyphs has to bring back.
    InstallUserGlyphs();
    GetGlyph(last, shown);
    EXPECT_TRUE(std::equal(shown, shown + kFullGlyphBytes, game));
    RestoreUserGlyphs();
    GetGlyph(last, shown);
    EXPECT_TRUE(std::equal(shown, shown + kFullGlyphBytes, system));
}

TEST_F(StartUp, EveryResidentFileThereAtItsSizePassesTheCheck) {
    WriteResidentFiles();
    std::string name;
    bool missing = true;
    EXPECT_TRUE(CheckResidentFiles(name, missing)) << name;
}

TEST_F(StartUp, AMissingOrShortResidentFileIsNamedAndTheGameEndsCleanly) {
    for (int i = 0; i < kResidentFileCount; ++i) {
        const ResidentFile& file = kResidentFiles[i];
        // These files belong to the 400-line screen and are checked later, once the size is known;
        // AShortScreenWithoutItsMapFileNamesItAndEndsCleanly covers that path.
        if (file.display == ResidentFile::LowRes) continue;
        for (bool missing : {true, false}) {
            WriteResidentFiles();
            if (missing) {
                fs::remove(file.name + 2);
            } else {
                // One byte short is the smallest shortfall, so the check has to compare exact
                // sizes and not merely find the file.
                fs::resize_file(file.name + 2, static_cast<uintmax_t>(file.size - 1));
            }
            host::headless::ClearRecords();
            EXPECT_EQ(RunUntilExit(InitGame), 0) << file.name;
            const std::string text = LastBoxText();
            EXPECT_NE(text.find(std::string(file.name + 2)), std::string::npos) << text;
            // The two failures have different wording: a missing file is reported as not found, a
            // short one by its size.
            EXPECT_NE(text.find(missing ? "見つかりません" : "大きさ"), std::string::npos) << text;
            EXPECT_FALSE(MessageMem.IsAllocated()) << file.name;
            EXPECT_FALSE(WinExMem.IsAllocated()) << file.name;
            // Clears the folder for the next WriteResidentFiles; removing the file that is already
            // missing is no error.
            for (int j = 0; j < kResidentFileCount; ++j) fs::remove(kResidentFiles[j].name + 2);
        }
    }
}

// The scenarios and the officers of later years are read only by a new
// game, but without them none can start: they are checked with the rest.
TEST_F(StartUp, AMissingScenarioFileIsNamedAtStartUp) {
    // These names go straight to the file system, so they lack the drive prefix of the table's
    // entries.
    for (const char* name : {"SNDATA.Q7", "TAIKI.Q7"}) {
        WriteResidentFiles();
        fs::remove(name);
        host::headless::ClearRecords();
        EXPECT_EQ(RunUntilExit(InitGame), 0) << name;
        const std::string text = LastBoxText();
        EXPECT_NE(text.find(name), std::string::npos) << text;
        EXPECT_NE(text.find("見つかりません"), std::string::npos) << text;
        for (int j = 0; j < kResidentFileCount; ++j) fs::remove(kResidentFiles[j].name + 2);
    }
}

// The player's screen may only be 400 lines high, which draws the map from
// the 16-colour picture: that file is checked once the size is known.
TEST_F(StartUp, AShortScreenWithoutItsMapFileNamesItAndEndsCleanly) {
    WriteResidentFiles();
    fs::remove("MAINMAP.Q7");
    // Set before InitGame, which picks the display size from it. 440 lines are fewer than the 480
    // a 640-wide screen can otherwise have, so the game falls back to 400.
    host::headless::SetWorkArea(640, 440);
    host::headless::ClearRecords();
    EXPECT_EQ(RunUntilExit(InitGame), 0);
    const std::string text = LastBoxText();
    EXPECT_NE(text.find("MAINMAP.Q7"), std::string::npos) << text;
    EXPECT_NE(text.find("見つかりません"), std::string::npos) << text;
    // This check comes later in start-up than that of the other files, and what was taken by then
    // must still be given back.
    EXPECT_FALSE(MessageMem.IsAllocated());
}

}  // namespace
