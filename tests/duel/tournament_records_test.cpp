// The tournament records: the win rate and its printing, the ranks, the
// accessors' caps and the file read, replaced safely and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/officer_table.h"
#include "duel/tournament_records.h"
#include "host/host.h"
#include "host/headless.h"
#include "tests/screens/info_window_fixture.h"

namespace {

// Works on two things that outlive a call: the record table in memory and a copy of IMDATA.Q7 in
// the working directory. The rate, rank and list cases fill the table through its setters and read
// the results; the file cases save and load it and compare raw bytes. Calls that show a notice or
// ask a question take their answer from a script, so Say must load the keys before the call.
// TearDown resets the table and the officer count, which would otherwise reach the next test.
class TournamentRecordsTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(OSK_DATA_DIR) / "IMDATA.Q7", "IMDATA.Q7");
        ResetTournamentRecords();
        TournamentOfficerCount = 300;
    }
    void TearDown() override {
        // Removed first, or file replacements in later tests would fail as well.
        host::SetReplaceFaultHook(nullptr);
        ResetTournamentRecords();
        TournamentOfficerCount = 0;
        InfoWindowTest::TearDown();
    }
    static std::vector<uint8_t> FileBytes() {
        std::ifstream in("IMDATA.Q7", std::ios::binary);
        // Stream buffer iterators copy the bytes as they are, without skipping white space; the
        // empty braces make the end iterator.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Say(const std::string& script) {
        std::string error;
        // A failed ASSERT returns only from Say, so the calling test still goes on.
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
    }
};

TEST_F(TournamentRecordsTest, TheWinRateIsThousandthsPrintedWithAPoint) {
    struct Case {
        int wins, losses, rate;
        const char* text;
    };
    // The rate is wins * 1000 / bouts, cut and not rounded: 2-1 gives 2000 / 3 = 666. No bouts
    // gives 0xFFFF, which keeps it apart from the true 0 of 0-5. In the last case 65000 * 1000
    // needs more than 16 bits.
    for (const Case& c : {Case{3, 1, 750, " .750"}, Case{0, 0, 0xFFFF, "-----"}, Case{4, 0, 1000, "1.000"},
                          Case{7, 993, 7, " .007"}, Case{7, 93, 70, " .070"}, Case{1, 199, 5, " .005"},
                          Case{0, 5, 0, " .000"}, Case{2, 1, 666, " .666"}, Case{65000, 65000, 500, " .500"}}) {
        SetTournamentWins(10, c.wins);
        SetTournamentLosses(10, c.losses);
        EXPECT_EQ(TournamentWinRate(10), c.rate) << c.wins << "-" << c.losses;
        EXPECT_STREQ(WinRateText(TournamentWinRate(10)), c.text) << c.wins << "-" << c.losses;
    }
}

TEST_F(TournamentRecordsTest, EqualValuesShareARankAndNothingAtAllIsUnranked) {
    SetTournamentWins(1, 5);
    SetTournamentWins(2, 5);
    SetTournamentWins(3, 7);
    // A rank is one more than the number of officers with a higher value: only officer 3 is ahead
    // of 1 and 2, so both are second and no one is third.
    EXPECT_EQ(TournamentRank(1, CriterionWins), 2);
    EXPECT_EQ(TournamentRank(2, CriterionWins), 2);
    EXPECT_EQ(TournamentRank(3, CriterionWins), 1);
    EXPECT_EQ(TournamentRank(4, CriterionWins), 4) << "no wins, three ahead";
    // Nobody has a title: unranked; once somebody has one, the others are second.
    EXPECT_EQ(TournamentRank(1, CriterionTeamTitles), 0xFFFF);
    AddTeamTitle(9);
    EXPECT_EQ(TournamentRank(1, CriterionTeamTitles), 2);
    EXPECT_EQ(TournamentRank(9, CriterionTeamTitles), 1);
    // Rates: no bouts is unranked and does not push others down.
    SetTournamentLosses(1, 5);
    EXPECT_EQ(TournamentRank(5, CriterionWinRate), 0xFFFF);
    EXPECT_EQ(TournamentRank(3, CriterionWinRate), 1);
    EXPECT_EQ(TournamentRank(1, CriterionWinRate), 3);
    // Officers past the mode's count do not count.
    SetTournamentWins(301, 50);
    EXPECT_EQ(TournamentRank(3, CriterionWins), 1);
}

TEST_F(TournamentRecordsTest, TheTopTenSharesRanksAndStopsAtTheFirstZero) {
    Load(1);
    TournamentOfficerCount = 30;
    for (int o = 1; o <= 30; ++o) SetOfficerStatus(o, OfficerGeneral), SetOfficerVigour(o, 100);
    SetTournamentWins(4, 5);
    SetTournamentWins(2, 5);
    SetTournamentWins(9, 7);
    SetTournamentWins(3, 1);
    // Officer 3 has a win, so only his absence can keep him off the list.
    SetOfficerStatus(3, OfficerDead);
    const std::vector<TopTenLine> lines = TopTenLines(CriterionWins);
    ASSERT_EQ(lines.size(), 3u) << "the absent and those without wins are left out";
    EXPECT_EQ(lines[0].officer, 9);
    EXPECT_EQ(lines[0].rank, 1);
    EXPECT_EQ(lines[1].officer, 2) << "equal values keep their number order";
    EXPECT_EQ(lines[1].rank, 2);
    EXPECT_EQ(lines[2].officer, 4);
    EXPECT_EQ(lines[2].rank, 2);
    EXPECT_EQ(TournamentRank(4, CriterionWins), 2) << "as his card shows it";
    // Rates: no bouts counts as 0 and ends the list; eleven with wins give ten lines.
    for (int o = 10; o <= 20; ++o) SetTournamentWins(o, 1);
    EXPECT_EQ(TopTenLines(CriterionWinRate).size(), 10u);
    EXPECT_TRUE(TopTenLines(CriterionLosses).empty());
}

TEST_F(TournamentRecordsTest, OutOfRangeOfficersShareTheLastRecordAndCountsStopAtTheCap) {
    // Officer 0 is written and 400 read: numbers outside 1 to 400 lead to record 400, as 401 and
    // 999 do below.
    SetBestStreak(0, 12);
    EXPECT_EQ(GetBestStreak(400), 12);
    EXPECT_EQ(GetBestStreak(401), 12);
    AddIndividualTitle(999);
    EXPECT_EQ(GetIndividualTitles(400), 1);
    SetTournamentWins(20, 64999);
    AddTournamentWin(20);
    // The first win reaches 65000 and this one must leave it there.
    AddTournamentWin(20);
    EXPECT_EQ(GetTournamentWins(20), 65000);
    // The setter caps too; 70000 merely cut to 16 bits would become 4464.
    SetTournamentLosses(20, 70000);
    EXPECT_EQ(GetTournamentLosses(20), 65000);
}

TEST_F(TournamentRecordsTest, TheFileIsWrittenWholeReadBackAndKeptWhenAWriteFails) {
    ASSERT_EQ(LoadTournamentRecords(), 1);
    SetTournamentWins(1, 0x0102);
    SetTournamentLosses(1, 3);
    SetIndividualTitles(2, 4);
    SetTeamTitles(400, 5);
    SetBestStreak(400, 0x0607);
    ASSERT_EQ(SaveTournamentRecords(), 1);
    std::vector<uint8_t> bytes = FileBytes();
    // 400 officers with ten bytes each; officer n starts at (n - 1) * 10, so officer 2 is at 10
    // and officer 400 at 3990.
    ASSERT_EQ(bytes.size(), 4000u);
    // Wins and then losses, low byte first: 0x0102 is stored as 2, 1.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<uint8_t>{2, 1, 3, 0}));
    EXPECT_EQ(bytes[10 + 4], 4);
    EXPECT_EQ(bytes[3990 + 6], 5);
    EXPECT_EQ(bytes[3990 + 8], 7);
    EXPECT_EQ(bytes[3990 + 9], 6);
    // Emptied so that the values checked next can come only from the file.
    ResetTournamentRecords();
    ASSERT_EQ(LoadTournamentRecords(), 1);
    EXPECT_EQ(GetTournamentWins(1), 0x0102);
    EXPECT_EQ(GetBestStreak(400), 0x0607);
    // A failed replacement is told, and the old file stays whole.
    SetTournamentWins(1, 9);
    // Answering true at every step makes the replacement fail; the hook stays set until TearDown.
    host::SetReplaceFaultHook([](host::ReplaceStep) { return true; });
    Say("wait 20\nkey Enter\n");
    EXPECT_EQ(SaveTournamentRecords(), 0);
    EXPECT_TRUE(host::headless::ScriptFinished()) << "the failure is shown";
    EXPECT_EQ(FileBytes(), bytes);
    EXPECT_EQ(GetTournamentWins(1), 9) << "the table in memory is kept";
}

TEST_F(TournamentRecordsTest, AMissingOrShortFileIsToldAndNotRead) {
    SetTournamentWins(1, 3);
    // One byte less than the full 4000. The 3 wins set above must survive, so nothing of the short
    // file may reach the table.
    std::filesystem::resize_file("IMDATA.Q7", 3999);
    Say("wait 20\nkey Enter\n");
    EXPECT_EQ(LoadTournamentRecords(), 0);
    EXPECT_TRUE(host::headless::ScriptFinished());
    EXPECT_EQ(GetTournamentWins(1), 3);
    std::filesystem::remove("IMDATA.Q7");
    Say("wait 20\nkey Enter\n");
    EXPECT_EQ(LoadTournamentRecords(), 0);
    // Each call shows its own notice, so each needs a fresh script.
    Say("wait 20\nkey Enter\n");
    EXPECT_EQ(SaveTournamentRecords(), 0);
    EXPECT_FALSE(std::filesystem::exists("IMDATA.Q7")) << "a missing file is not made";
}

TEST_F(TournamentRecordsTest, ErasingAsksFirst) {
    SetTournamentWins(7, 3);
    // Escape declines: the call returns 0 and the wins stay. Enter below agrees and gets 1.
    Say("wait 50\nkey Escape\n");
    EXPECT_EQ(ClearTournamentRecords(), 0);
    EXPECT_EQ(GetTournamentWins(7), 3);
    Say("wait 50\nkey Enter\n");
    EXPECT_EQ(ClearTournamentRecords(), 1);
    EXPECT_EQ(GetTournamentWins(7), 0);
}

}  // namespace
