// The scenario file and the user-made officer and item files, read from
// files made by the tools/ writers.
#include <cstring>
#include <filesystem>

#include "data/current_ruler.h"
#include "data/custom_files.h"
#include "data/scenario_file.h"
#include "saved_world_fixture.h"
#include "tools/scenario_file_writer.h"

namespace {

// Makes scenario, officer and item files from built worlds, loads them over a different live world
// and compares the tables. Each load is checked on both sides: the part the file covers must match
// the source world, and the part it does not cover must be as before, which is why the live world
// is captured ahead of the load. A file that is missing, too short or too large for the tables
// must change nothing. Tests that need a scenario's record call WriteScenarios first, since it
// builds the source worlds.
class ScenarioFilesTest : public SavedFilesTest {
protected:
    // Three scenarios; the second has 148 officers.
    void WriteScenarios(std::vector<std::vector<uint8_t>> records = {}) {
        // With records passed in, the file is made of those as they stand and scenarios_ keeps the
        // worlds of an earlier call.
        if (records.empty()) {
            for (int s = 1; s <= 3; ++s) {
                scenarios_[s] = CaptureDistinctWorld(static_cast<uint32_t>(40 + s));
                // The counts differ so that the length of a record depends on its scenario: 148
                // officers in the second, 60 in the others.
                scenarios_[s]->calendar.scenarioOfficerCount = static_cast<uint16_t>(s == 2 ? 148 : 60);
                std::vector<uint8_t> record;
                std::string error;
                // A failed assertion leaves this helper alone; the calling test is marked failed
                // but runs on.
                ASSERT_TRUE(BuildScenarioRecord(*scenarios_[s], record, error)) << error;
                records.push_back(record);
            }
        }
        std::vector<uint8_t> file;
        std::string error;
        ASSERT_TRUE(BuildScenarioFile(records, file, error)) << error;
        WriteWholeFile("SNDATA.Q7", file);
    }

    std::vector<uint8_t> Record(int s) {
        std::vector<uint8_t> record;
        std::string error;
        EXPECT_TRUE(BuildScenarioRecord(*scenarios_[s], record, error));
        return record;
    }

    // Indexed by scenario number, so entry 0 stays empty.
    std::unique_ptr<WorldImage> scenarios_[4];
};

TEST_F(ScenarioFilesTest, AScenarioFillsTheTablesAndKeepsThePlayersOptions) {
    WriteScenarios();
    EXPECT_EQ(Record(2).size(), 16830u);
    BuildDistinctWorld(7);
    // The title screen gives every officer a fresh career before a new game.
    for (int officer = 1; officer <= kOfficerCount; ++officer) ResetOfficerCareer(officer);
    auto before = CaptureLiveWorld();
    // Options a player could have set before starting; the scenario must not replace them with
    // values of its own.
    SetSystemFlags(SystemSoundOn | SystemMusicOn);
    SetDifficulty(2);
    SetStartOptionFlags(0x5A);
    SetDisplayTime(5);
    int progress = GetProgressFlags();
    CurrentRuler = 3;

    ASSERT_EQ(LoadScenario(2), 1);
    const WorldImage& s = *scenarios_[2];
    EXPECT_EQ(GetSystemFlags(), SystemSoundOn | SystemMusicOn);
    EXPECT_EQ(GetProgressFlags(), progress);
    EXPECT_EQ(GetStartOptionFlags(), 0x5A);
    EXPECT_EQ(GetDisplayTime(), 5);
    EXPECT_EQ(GetScenario(), 2);
    EXPECT_EQ(GetEndConditions(), 0);
    // 255 and 0xFFFF mean that no ruler has the turn yet.
    EXPECT_EQ(CurrentRuler, 255);
    EXPECT_EQ(CurrentRulerOfficer, 0xFFFF);
    EXPECT_EQ(GetYear(), +s.calendar.year);
    EXPECT_EQ(GetScenarioOfficerCount(), 148);
    EXPECT_EQ(std::memcmp(GameState.relations, s.state.relations, sizeof GameState.relations), 0);
    EXPECT_EQ(std::memcmp(CityStateTable, s.cityStates, sizeof CityStateTable), 0);
    EXPECT_EQ(std::memcmp(CityProfileTable, s.cityProfiles, sizeof CityProfileTable), 0);
    // Ruler 4 is entry 3 of the table, as rulers are numbered from 1.
    EXPECT_EQ(GetRulerGold(4), static_cast<int>(s.rulers[3].gold));
    EXPECT_EQ(+RulerTargetTable[3].hintFlags, 0);
    EXPECT_EQ(+RulerTargetTable[3].officers[0], 0xFFFF);
    EXPECT_EQ(GetRulerBattlesWon(1), 0);
    EXPECT_EQ(std::memcmp(OfficerStateTable, s.officerStates, 148 * sizeof(OfficerState)), 0);
    EXPECT_EQ(std::memcmp(OfficerProfileTable, s.officerProfiles, 148 * sizeof(OfficerProfile)), 0);
    // Officers 149 to 400, the remaining 252, are beyond the scenario's count and keep the state
    // they had.
    EXPECT_EQ(std::memcmp(&OfficerStateTable[148], &before->officerStates[148], 252 * sizeof(OfficerState)), 0);
    for (int item = 0; item < kItemCount; ++item) EXPECT_EQ(GetItemOwner(item), +s.items[item].owner);
    for (int item = 0; item < kBuiltinItemCount; ++item) EXPECT_EQ(GetItemPicture(item), item);
    // The missing item file is reported, yet the scenario still counts as loaded.
    EXPECT_EQ(ShownMessages, std::vector<std::string>{"msg13078"});  // no user-made items here
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(ScenarioFilesTest, ARecordBeyondTheTablesOrItsOwnLengthIsRefused) {
    WriteScenarios();
    std::vector<uint8_t> tooMany = Record(1);
    // Low byte first: 0x91 + 0x01 * 256 = 145 + 256 = 401, one more than the 400 officers the
    // tables hold.
    tooMany[kScenarioOfficerCountOffset] = 0x91;  // 401 officers
    tooMany[kScenarioOfficerCountOffset + 1] = 0x01;
    // Gives the record the length that fits its count, so the refusal must come from the count and
    // not from a short record.
    tooMany.resize(ScenarioRecSize(401));
    std::vector<uint8_t> shortEntry = Record(2);
    // One byte less than the 16830 that a count of 148 calls for.
    shortEntry.pop_back();
    WriteScenarios({tooMany, shortEntry, std::vector<uint8_t>(100, 0)});

    BuildDistinctWorld(7);
    auto before = CaptureLiveWorld();
    // 1 to 3 are the damaged records; 4 and 0 lie just outside the scenarios in the file.
    for (int s : {1, 2, 3, 4, 0}) {
        EXPECT_EQ(LoadScenario(s), 0) << s;
        EXPECT_TRUE(SameWorld(*CaptureLiveWorld(), *before)) << s;
    }
    std::filesystem::remove("SNDATA.Q7");
    EXPECT_EQ(LoadScenario(1), 0);
}

TEST_F(ScenarioFilesTest, UserMadeOfficersGetStatusTwoAndOnlyThey) {
    auto made = CaptureDistinctWorld(21);
    WriteWholeFile("NBDATA.Q7", BuildCustomOfficerFile(*made));
    // 6900 bytes come to 69 for each of the 100 officers from 293 to 392.
    ASSERT_EQ(ReadWholeFile("NBDATA.Q7").size(), 6900u);
    BuildDistinctWorld(22);
    // A status the load would replace with OfficerGeneral if it ran on past officer 392.
    for (int officer = 393; officer <= 400; ++officer) SetOfficerStatus(officer, OfficerDead);
    auto before = CaptureLiveWorld();

    ASSERT_EQ(LoadCustomOfficers(), 1);
    for (int officer = 293; officer <= 392; ++officer) {
        EXPECT_EQ(GetOfficerStatus(officer), OfficerGeneral);
        OfficerState expected = made->officerStates[officer - 1];
        // Only the bits under StatusKindMask are replaced; the rest of the status comes from the
        // file unchanged.
        expected.status = static_cast<uint16_t>((expected.status & ~StatusKindMask) | OfficerGeneral);
        EXPECT_EQ(std::memcmp(&GetOfficerStateRecord(officer), &expected, sizeof expected), 0);
        EXPECT_EQ(std::memcmp(&GetOfficerProfileRecord(officer), &made->officerProfiles[officer - 1],
                              sizeof(OfficerProfile)), 0);
    }
    for (int officer = 393; officer <= 400; ++officer) EXPECT_EQ(GetOfficerStatus(officer), OfficerDead);
    // The first 292 entries are officers 1 to 292, just below the user-made ones.
    EXPECT_EQ(std::memcmp(OfficerStateTable, before->officerStates, 292 * sizeof(OfficerState)), 0);
    EXPECT_EQ(std::memcmp(OfficerCareerTable, before->officerCareers, sizeof OfficerCareerTable), 0);
    EXPECT_TRUE(ShownMessages.empty());
}

TEST_F(ScenarioFilesTest, UserMadeItemsFillItemsThirtyTwoToNinetyNine) {
    auto made = CaptureDistinctWorld(31);
    WriteWholeFile("NIDATA.Q7", BuildCustomItemFile(*made));
    // 1836 bytes come to 27 for each of the 68 items.
    ASSERT_EQ(ReadWholeFile("NIDATA.Q7").size(), 1836u);
    BuildDistinctWorld(32);
    auto before = CaptureLiveWorld();
    ASSERT_EQ(LoadCustomItems(), 1);
    EXPECT_EQ(std::memcmp(ItemTable, before->items, 32 * sizeof(ItemRec)), 0);
    // Items are numbered from 0, so item 32 is entry 32, and 68 entries reach to item 99.
    EXPECT_EQ(std::memcmp(&ItemTable[32], &made->items[32], 68 * sizeof(ItemRec)), 0);
    EXPECT_EQ(std::memcmp(&ItemDefTable[32], &made->itemDefs[32], 68 * sizeof(ItemDefRec)), 0);
}

TEST_F(ScenarioFilesTest, MissingOrShortUserFilesAreReportedAndChangeNothing) {
    auto made = CaptureDistinctWorld(41);
    BuildDistinctWorld(42);
    auto before = CaptureLiveWorld();
    // Neither file has been written yet, so these two calls meet missing files and the two further
    // down short ones.
    EXPECT_EQ(LoadCustomOfficers(), 0);
    EXPECT_EQ(LoadCustomItems(), 0);
    std::vector<uint8_t> officers = BuildCustomOfficerFile(*made);
    // A single missing byte is enough: the load does not take the records that are still whole.
    officers.pop_back();
    WriteWholeFile("NBDATA.Q7", officers);
    std::vector<uint8_t> items = BuildCustomItemFile(*made);
    items.pop_back();
    WriteWholeFile("NIDATA.Q7", items);
    EXPECT_EQ(LoadCustomOfficers(), 0);
    EXPECT_EQ(LoadCustomItems(), 0);
    // In the order of the calls; a short file gets the same message as a missing one, unlike the
    // saved games.
    EXPECT_EQ(ShownMessages, (std::vector<std::string>{"msg13000", "msg13078", "msg13000", "msg13078"}));
    EXPECT_TRUE(SameWorld(*CaptureLiveWorld(), *before));
}

}  // namespace
