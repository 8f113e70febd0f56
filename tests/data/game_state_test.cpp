/*
 * Checks the game state and calendar through their accessor functions, which work on the shared
 * GameState and Calendar records. A typical test sets a value, calls the function that reads or
 * changes it and compares the result, looking at neighbouring bits or bytes where a write could
 * spill over. One test writes both blocks to a scratch file and reads them back in the same order.
 * Another plays the season's music through a headless host from a temporary folder. Since handlers
 * and the current folder outlive a test, the tests that change them put them back.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include "baselib/random.h"
#include "host/headless.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "media/cd_audio.h"
#include "media/music.h"
#include "table_fixture.h"
#include "tools/data_file_output.h"
#include "tools/wave_writer.h"

namespace {

using GameStateTest = TablesTest;

TEST_F(GameStateTest, InitialValues) {
    EXPECT_EQ(GetStateVersion(), 200);
    EXPECT_EQ(GetSystemFlags(), 0x3043);
    EXPECT_EQ(GetDisplayTime(), 3);
    EXPECT_EQ(GetScenario(), 1);
    EXPECT_EQ(GetFoodBuyRate(), 4);
    EXPECT_EQ(GetFoodSellRate(), 11);
    EXPECT_EQ(GetTurnRuler(), 255);
    EXPECT_EQ(GetHostSetting(), 3);
    EXPECT_EQ(GameState.reserved497[6], 0);
    EXPECT_EQ(GameState.reserved497[7], 255);
    ResetGameStateBlocks();
    EXPECT_EQ(GetStartOptionFlags(), 0xFFFF);
}

TEST_F(GameStateTest, CalendarWrapsAndRatesStayInTheirRanges) {
    SetMonth(12);
    EXPECT_EQ(NextMonth(), 1);
    EXPECT_EQ(NextMonth(), 2);
    SetSeason(3);
    EXPECT_EQ(NextSeason(), 0);
    // Each row sets a starting rate, moves it by n and expects the result to stop at a limit: 1 to
    // 7 for buying, 8 to 14 for selling. So 4 - 5 gives 1 and 11 + 10 gives 14. The change
    // function returns the stored rate, which is why the getter must agree with it.
    struct Case {
        int (*change)(int);
        int (*get)();
        void (*set)(int);
        int start, n, expected;
    } cases[] = {
        {LowerFoodBuyRate, GetFoodBuyRate, SetFoodBuyRate, 4, 5, 1},
        {RaiseFoodBuyRate, GetFoodBuyRate, SetFoodBuyRate, 4, 9, 7},
        {RaiseFoodBuyRate, GetFoodBuyRate, SetFoodBuyRate, 4, 2, 6},
        {RaiseFoodSellRate, GetFoodSellRate, SetFoodSellRate, 11, 10, 14},
        {LowerFoodSellRate, GetFoodSellRate, SetFoodSellRate, 11, 10, 8},
        {LowerFoodSellRate, GetFoodSellRate, SetFoodSellRate, 11, 1, 10},
    };
    for (const auto& c : cases) {
        c.set(c.start);
        EXPECT_EQ(c.change(c.n), c.expected);
        EXPECT_EQ(c.get(), c.expected);
    }
}

TEST_F(GameStateTest, FlagWordsAndTheirFields) {
    SetDifficulty(2);
    ApplyHostSetting(5);
    EXPECT_EQ(GetDifficulty(), 2);
    EXPECT_EQ(GetHostSetting(), 5);
    EXPECT_TRUE(TestSystemFlag(SystemMusicOn));  // neighbours untouched
    SetProgressFlag(ProgressBattlePending);
    EXPECT_EQ(GetDifficulty(), 2);
    // The difficulty is a field inside the progress word, so clearing its mask makes it 0 while
    // the battle flag in the same word must survive.
    ClearProgressFlag(ProgressDifficultyMask);
    EXPECT_EQ(GetDifficulty(), 0);
    EXPECT_TRUE(TestProgressFlag(ProgressBattlePending));

    SetEndConditions(0x01 | 0x04 | 0x10 | 0x80);
    EXPECT_EQ(CountEndConditions(), 3);  // only bits 0..4 count
    ClearEndConditions(0x04);
    EXPECT_FALSE(TestEndCondition(0x04));

    SetPlayerControl(3);
    SetPlayerControl(21);
    EXPECT_TRUE(TestPlayerControl(3));
    EXPECT_TRUE(TestPlayerControl(40));  // ruler 21 by the index rule
    ClearAllPlayerControl();
    EXPECT_FALSE(TestPlayerControl(3));
}

TEST_F(GameStateTest, EventFlagsAndBoundedIndexes) {
    // Flag n is bit n % 8 of byte n / 8: 79 is bit 7 of byte 9, and 10 is bit 2 of byte 1.
    SetEventFlag(79);
    EXPECT_EQ(GameState.eventFlags[9], 0x80);
    EXPECT_TRUE(TestEventFlag(79));
    SetEventFlag(10);
    EXPECT_EQ(GameState.eventFlags[1], 0x04);
    ClearEventFlag(79);
    EXPECT_FALSE(TestEventFlag(79));
    // Numbers beyond the 80 flags mean the last one and touch nothing after
    // the flag bytes.
    int monthsPlayed = GetMonthCount();
    // Flag 79 was cleared just above, so finding it set again proves that 300 was taken as 79.
    SetEventFlag(300);
    EXPECT_TRUE(TestEventFlag(79));
    EXPECT_TRUE(TestEventFlag(1000));
    EXPECT_EQ(GetMonthCount(), monthsPlayed);

    Calendar.colours[4] = 30;
    Calendar.colours[5] = 7;
    // Ruler numbers start at 1, so ruler 5 reads colours[4]. The stored 30 is brought down to 23
    // on reading.
    EXPECT_EQ(GetRulerColour(5), 23);  // beyond the 24 patterns: the last one
    EXPECT_EQ(GetRulerColour(6), 7);
    Calendar.waitingYears[379] = 99;
    EXPECT_EQ(GetWaitingOfficerYear(379), 99);
    EXPECT_EQ(GetWaitingOfficerYear(500), 99);
    SetTurnIndex(60);
    GameState.turnOrder[21] = 255;
    EXPECT_EQ(GetTurnRuler(), 255);
}

TEST_F(GameStateTest, MonthSeededValueIsFixedWithinAMonth) {
    SetYear(190);
    SetMonth(3);
    SetMonthSeed(12345);
    // Swapping a and b gives the same value, and an n of 1, 0 or -3 gives 0.
    struct Case {
        int n, a, b, expected;
    } cases[] = {
        {100, 7, 5, 24}, {100, 5, 7, 24}, {100, 0, 0, 0}, {1, 7, 5, 0}, {0, 7, 5, 0}, {-3, 7, 5, 0},
    };
    for (const auto& c : cases) {
        uint32_t seed = GetRandomSeed();
        EXPECT_EQ(MonthSeededValue(c.n, c.a, c.b), c.expected) << c.n << " " << c.a << " " << c.b;
        EXPECT_EQ(GetRandomSeed(), seed);  // no draw from the generator
    }
    // The seed and the pair are unchanged here; the month alone turns 24 into 11.
    SetMonth(4);
    EXPECT_EQ(MonthSeededValue(100, 7, 5), 11);
    SetMonth(12);
    SetYear(250);
    SetMonthSeed(0xDEADBEEF);
    EXPECT_EQ(MonthSeededValue(37, 1000, 2000), 25);  // the product wraps
    EXPECT_FALSE(MonthSeededChance(0, 7, 5));
    SetYear(190);
    SetMonth(3);
    SetMonthSeed(12345);
    // The percentage goes into the pair as well as the comparison: 30 * 7 = 210 is the first
    // operand, and its value 98 is not below 30.
    EXPECT_FALSE(MonthSeededChance(30, 7, 5));  // value 98 of (210, 5)
    EXPECT_TRUE(MonthSeededChance(99, 7, 5));
    EXPECT_EQ(MonthSeededChance(50, 3, 4), MonthSeededChance(50, 3, 4));

    // Seeding the generator with 1 a second time lets the test repeat the draw that
    // ReseedMonthChance made, then work out the seed it must have left with one multiply-and-add
    // in wrapping 32-bit arithmetic.
    SetRandomSeed(1);
    ReseedMonthChance();
    SetRandomSeed(1);
    uint32_t expected = static_cast<uint32_t>(RandomBelow(0xFFFF)) * 1103515245u + 12345u;
    EXPECT_EQ(GetMonthSeed(), expected);
}

TEST_F(GameStateTest, ShuffledTurnOrderEndsWith255AndSumsTheTroops) {
    const int living[] = {2, 5, 9, 14, 21};
    for (int r : living) SetRulerOfficer(r, r + 100);
    SetCityRuler(4, 9);
    SetCityRuler(6, 9);
    // The other cities get no ruler here and an empty officer list further down, so cities 4 and 6
    // alone feed ruler 9's total.
    for (int c = 1; c <= kCityCount; ++c) {
        if (c != 4 && c != 6) SetCityRuler(c, 255);
    }
    *CityServingHeadPtr(4) = 20;
    LinkOfficers(20, 0xFFFF);
    SetOfficerSoldiers(20, 12345);
    *CityServingHeadPtr(6) = 21;
    LinkOfficers(21, 0xFFFF);
    SetOfficerSoldiers(21, 999);
    for (int c = 1; c <= kCityCount; ++c) {
        if (c != 4 && c != 6) *CityServingHeadPtr(c) = 0xFFFF;
    }
    // The order is random, so it is sorted before comparing; twenty rounds give a lost or doubled
    // ruler more chances to show.
    for (int round = 0; round < 20; ++round) {
        ShuffleTurnOrder();
        std::vector<int> order(GameState.turnOrder, GameState.turnOrder + 5);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{2, 5, 9, 14, 21}));
        EXPECT_EQ(GameState.turnOrder[5], 255);
    }
    // Soldiers are divided by 100 before they are added: 12345 gives 123 and 999 gives 9, together
    // 132. Dividing the sum 13344 would give 133.
    EXPECT_EQ(GetRulerTroopTotal(9), 123 + 9);
    EXPECT_EQ(GetRulerTroopTotal(2), 0);
}

TEST_F(GameStateTest, BlocksRoundTripThroughTheirFile) {
    SetSystemFlags(0x1234);
    SetMonthSeed(0xCAFEBABE);
    StoreRandomSeed(0x01020304);
    RulerRelationByte(3, 4) = 0x47;
    SetEventFlag(42);
    GameState.reserved531[45] = 0x5A;
    SetYear(201);
    SetMonth(7);
    Calendar.rulerCount = 6;
    Calendar.waitingYears[0] = 88;
    Calendar.waitingYears[379] = 77;
    uint8_t bytes[kGameStateBlockSize];
    EncodeGameStateBlock(GameState, bytes);
    EXPECT_EQ(bytes[2], 0x34);
    EXPECT_EQ(bytes[3], 0x12);
    // The relation table starts at byte 56 in rows of 21, with rulers counted from 1, so the pair
    // (3, 4) is row 2, column 3: 56 + 42 + 3 = 101.
    EXPECT_EQ(bytes[56 + 21 * 2 + 3], 0x47);
    EXPECT_EQ(bytes[511], 0xBE);
    EXPECT_EQ(bytes[514], 0xCA);
    EXPECT_EQ(bytes[576], 0x5A);

    FileObject out = OpenScratch(FileOpenCreate);
    ASSERT_TRUE(WriteStateBlock(out));
    ASSERT_TRUE(WriteCalendarBlock(out));
    EXPECT_EQ(out.GetSize(), 577 + 410);
    CloseFile(out.handle);
    // The fixture is set up again between writing and reading, so that the values checked below
    // have to come from the file.
    SetUp();
    FileObject in = OpenScratch(FileOpenRead);
    ASSERT_TRUE(ReadStateBlock(in));
    ASSERT_TRUE(ReadCalendarBlock(in));
    EXPECT_FALSE(ReadCalendarBlock(in));  // the file has ended
    CloseFile(in.handle);
    EXPECT_EQ(GetSystemFlags(), 0x1234);
    EXPECT_EQ(GetMonthSeed(), 0xCAFEBABE);
    EXPECT_EQ(GetStoredRandomSeed(), 0x01020304u);
    EXPECT_EQ(RulerRelationByte(3, 4), 0x47);
    EXPECT_TRUE(TestEventFlag(42));
    EXPECT_EQ(GetYear(), 201);
    EXPECT_EQ(GetMonth(), 7);
    EXPECT_EQ(GetRulerCount(), 6);
    EXPECT_EQ(GetWaitingOfficerYear(379), 77);

    SetUp();
    CopyStateBlock(bytes);
    EXPECT_EQ(GetMonthSeed(), 0xCAFEBABE);
}

// The season's music plays while the player's music switch is on, which the
// music player reads from the option word.
TEST_F(GameStateTest, SeasonMusicFollowsTheMusicSwitch) {
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    const fs::path folder = fs::path(testing::TempDir()) / "osk_season_music";
    fs::create_directories(folder / "music");
    ASSERT_TRUE(WriteDataFile(folder / "music" / "track09.wav", ToneWave(220, 1.0)));  // autumn's track
    // The track lies under this folder's music directory, so the folder is made current before the
    // audio is opened.
    fs::current_path(folder);
    host::headless::Reset();
    ASSERT_EQ(OpenCdAudio(), 1);

    ClearSystemFlag(SystemMusicOn);
    SetSeason(2);
    PlaySeasonMusic();
    EXPECT_EQ(TheMusicPlayer.currentScene, kNoMusicScene);
    SetSystemFlag(SystemMusicOn);
    PlaySeasonMusic();
    EXPECT_EQ(TheMusicPlayer.currentScene, 2);
    // One record after two calls shows that the call with the switch off started nothing. The size
    // is asserted because the next line indexes the list.
    ASSERT_EQ(host::headless::AudioRecords().size(), 1u);
    EXPECT_EQ(host::headless::AudioRecords()[0].track, 9);

    // Playback is stopped and the old folder restored before the temporary one is removed, since
    // some platforms refuse to delete an open file or the current folder.
    StopMusic();
    CloseCdAudio();
    fs::current_path(before);
    fs::remove_all(folder);
}

TEST_F(GameStateTest, EndingHook) {
    static int endings = 0;
    PlayEndingSequence();
    // The call above ran without a handler and must not count. The lambda captures nothing, so it
    // can serve as a plain function pointer, and for that the counter has to be static.
    SetEndingSequenceHandler([] { ++endings; });
    PlayEndingSequence();
    SetEndingSequenceHandler(nullptr);
    EXPECT_EQ(endings, 1);
}

}  // namespace
