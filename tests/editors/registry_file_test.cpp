// The user-made officer file as the registry writes it: its layout and
// statuses, a save cut short at each of its steps, and the tournament
// records of deleted officers, which change only with a save and at the
// record the tournament mode keeps for the slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/custom_files.h"
#include "data/scenario_file.h"
#include "editors/registry_file.h"
#include "editors/registry_state.h"
#include "game_fixture.h"
#include "host/host.h"
#include "media/indexed_archive.h"
#include "media/indexed_format.h"
#include "tools/scenario_file_writer.h"
#include "tests/support/data_copy.h"

namespace {

namespace fs = std::filesystem;

// These tests drive the registry through its tables and its save, then compare the raw bytes left
// on disk. Slots 293 to 392 map to indexes 0 to 99, both in the officer file and in the marks of
// deleted officers. The fixture resets the shared registry state and loads a fresh copy of the
// officer file before each test, so tables and file start out in step. A global fault hook makes
// chosen steps of a file replacement fail.
std::vector<uint8_t> ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class RegistryFileTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Registry() = RegistryState{};
        // copy_file without an overwrite option fails if the target exists, so the working folder
        // must not hold the file yet.
        fs::copy_file(fs::path(OSK_DATA_DIR) / "NBDATA.Q7", "NBDATA.Q7");
        ASSERT_EQ(LoadCustomOfficers(), 1);
    }
    void TearDown() override {
        // The hook is global and some tests end with it set; left in place, it would make later
        // saves fail.
        host::SetReplaceFaultHook(nullptr);
        GameTest::TearDown();
    }
    // A charm above zero is what makes a slot count as taken; setting it back to 0 frees the slot.
    static void Register(int slot, int charm) {
        SetOfficerCharm(slot, charm);
        SetOfficerWar(slot, 70);
        SetOfficerStatus(slot, OfficerGeneral);
    }
    // The shipped scenario file with scenario 12's roster set to n officers.
    static void WriteScenariosWithTournamentRoster(int n) {
        CopyDataFile(fs::path(OSK_DATA_DIR) / "SNDATA.Q7", "SNDATA.Q7");
        IndexedArchive archive;
        ASSERT_TRUE(archive.Open(kScenarioFileName, 0));
        std::vector<std::vector<uint8_t>> records;
        for (uint32_t i = 0; i < archive.count; ++i) {
            // The buffer starts at 65535 bytes and is then cut to the length ReadEntry returns, so
            // each record is rebuilt at its own size.
            std::vector<uint8_t> record(0xFFFF);
            record.resize(static_cast<size_t>(archive.ReadEntry(i, record)));
            records.push_back(record);
        }
        // The archive is closed before the same file is written anew below.
        archive.Close();
        archive.Destroy();
        ASSERT_EQ(records.size(), 12u);
        // Records count from 0, so scenario 12 is record 11.
        PutLittleEndian16(records[11].data() + kScenarioOfficerCountOffset, static_cast<uint16_t>(n));
        std::vector<uint8_t> file;
        std::string error;
        ASSERT_TRUE(BuildScenarioFile(records, file, error)) << error;
        WriteAll("SNDATA.Q7", file);
    }
};

TEST_F(RegistryFileTest, TheFileHoldsTheHundredSlotsWithStatusSevenAndTheTablesKeepStatusTwo) {
    Register(293, 61);
    Register(330, 72);
    SetOfficerStatus(395, OfficerWaiting);
    ASSERT_EQ(SaveCustomOfficers(), 1);
    const std::vector<uint8_t> file = ReadAll("NBDATA.Q7");
    ASSERT_EQ(file.size(), 6900u);
    for (int k = 0; k < 100; ++k) {
        // State records are 31 bytes each and fill the first 3100 of the 6900 bytes; the status is
        // the low three bits of the word at offset 10.
        EXPECT_EQ(GetLittleEndian16(file.data() + 31 * k + 10) & 7, 7) << "state record " << k;
        EXPECT_EQ(GetOfficerStatus(293 + k), OfficerGeneral);
    }
    EXPECT_EQ(file[31 * 0 + 15], 61);
    // Slot 330 is index 330 - 293 = 37, so its charm lies at byte 31 * 37 + 15 = 1162.
    EXPECT_EQ(file[31 * 37 + 15], 72);
    EXPECT_EQ(file[31 * 37 + 12], 70);
    EXPECT_EQ(GetOfficerStatus(395), OfficerWaiting) << "the officers past the file keep their status";
    // What a new game reads back is what was registered.
    SetOfficerCharm(330, 0);
    // The charm was zeroed in the table first, so the 72 can only come from the file.
    ASSERT_EQ(LoadCustomOfficers(), 1);
    EXPECT_EQ(GetOfficerBaseCharm(330), 72);
}

TEST_F(RegistryFileTest, ASaveCutShortAtAnyStepLeavesTheOldFileOrTheWholeNewOne) {
    const std::vector<uint8_t> old = ReadAll("NBDATA.Q7");
    Register(300, 55);
    const std::vector<uint8_t> fresh = BuildCustomOfficerImage();
    // Were the two images equal, the checks below could not tell an old file from a new one.
    ASSERT_NE(old, fresh);
    // Static, so that the hook's lambda can read it without a capture.
    static host::ReplaceStep failing;
    for (host::ReplaceStep step : {host::ReplaceStep::Create, host::ReplaceStep::Write, host::ReplaceStep::SyncFile,
                                   host::ReplaceStep::Close, host::ReplaceStep::Rename, host::ReplaceStep::SyncFolder}) {
        WriteAll("NBDATA.Q7", old);
        failing = step;
        host::SetReplaceFaultHook([](host::ReplaceStep s) { return s == failing; });
        if (step == host::ReplaceStep::SyncFolder) {
            // The new file is in place once renamed: the save is done.
            EXPECT_EQ(SaveCustomOfficers(), 1);
            EXPECT_EQ(ReadAll("NBDATA.Q7"), fresh) << "renamed in place, whole";
        } else {
            EXPECT_EQ(SaveCustomOfficers(), 0) << static_cast<int>(step);
            EXPECT_EQ(ReadAll("NBDATA.Q7"), old) << static_cast<int>(step);
        }
        int files = 0;
        // rfind from position 0 is a prefix test, so a leftover with a suffix after the file's
        // name is counted too.
        for (const auto& entry : fs::directory_iterator(".")) files += entry.path().filename().string().rfind("NBDATA.Q7", 0) == 0;
        EXPECT_EQ(files, 1) << "no temporary file is left";
    }
}

TEST_F(RegistryFileTest, ADeletedOfficersTournamentRecordIsClearedAtTheSaveAfterScenarioTwelvesRoster) {
    // Scenario 12 with 250 officers: slot 293 + k is tournament officer 251 + k.
    WriteScenariosWithTournamentRoster(250);
    std::vector<uint8_t> records(4000);
    // Values run from 1 to 250, never 0, so a cleared byte always shows.
    for (size_t i = 0; i < records.size(); ++i) records[i] = static_cast<uint8_t>(1 + i % 250);
    WriteAll("IMDATA.Q7", records);
    EXPECT_EQ(RegisteredTournamentNumber(293), 251);
    EXPECT_EQ(RegisteredTournamentNumber(392), 350);
    Registry().deletedSinceSave[5] = true;  // slot 298
    EXPECT_EQ(ReadAll("IMDATA.Q7"), records) << "nothing changes before the save";
    ASSERT_EQ(SaveCustomOfficers(), 1);
    std::vector<uint8_t> expected = records;
    // Slot 298 is tournament officer 250 + 1 + 5 = 256; records are 10 bytes and numbered from 1,
    // so bytes 2550 to 2559 are cleared.
    std::fill_n(expected.begin() + 10 * (256 - 1), 10, uint8_t{0});
    EXPECT_EQ(ReadAll("IMDATA.Q7"), expected);
    EXPECT_FALSE(Registry().deletedSinceSave[5]);
    // A failed save leaves the records and the mark for the next one.
    Registry().deletedSinceSave[6] = true;
    host::SetReplaceFaultHook([](host::ReplaceStep) { return true; });
    EXPECT_EQ(SaveCustomOfficers(), 0);
    EXPECT_EQ(ReadAll("IMDATA.Q7"), expected);
    EXPECT_TRUE(Registry().deletedSinceSave[6]);
    // Slots that would lie past officer 400 have no record.
    WriteScenariosWithTournamentRoster(350);
    // With 350 officers, slot 342 gets 351 + 49 = 400, the last record; slot 343 would be 401 and
    // gets 0.
    EXPECT_EQ(RegisteredTournamentNumber(342), 400);
    EXPECT_EQ(RegisteredTournamentNumber(343), 0);
}

TEST_F(RegistryFileTest, TheLowestFreeSlotIsTakenAndAFullRegistryHasNone) {
    for (int slot = 293; slot <= 392; ++slot) SetOfficerCharm(slot, 0);
    EXPECT_EQ(FindFreeRegistrySlot(), 293);
    Register(293, 50);
    Register(294, 50);
    EXPECT_EQ(FindFreeRegistrySlot(), 295);
    // Freeing a slot below the taken ones makes it the next choice again, ahead of 295.
    SetOfficerCharm(293, 0);
    EXPECT_EQ(FindFreeRegistrySlot(), 293);
    for (int slot = 293; slot <= 392; ++slot) Register(slot, 50);
    // A full registry is reported as 393, one past the last slot, so callers must check for it
    // before using the result as a slot.
    EXPECT_EQ(FindFreeRegistrySlot(), 393);
    EXPECT_EQ(CountRegisteredOfficers(), 100);
}

}  // namespace
