// The tournament mode reached from the title's start menu as a player
// reaches it, with the mouse and the keyboard of the headless backend: a
// team tournament of the fixed teams to its champion, the records written
// and read back; the frames are committed beside this test
// (OSK_REGENERATE=1 writes them anew).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/scenario_file.h"
#include "duel/tournament_brackets.h"
#include "duel/tournament_entrants.h"
#include "duel/tournament_records.h"
#include "media/indexed_format.h"
#include "tournament_mode_fixture.h"

namespace {

// The places a player clicks, on the 640 x 400 game screen 40 pixels down.
const std::string kRegistryEntry = "click 320 226\n", kTournamentEntry = "click 320 266\n";
const std::string kNoWait = "click 484 74\n";

std::string Wait(int ms) { return "wait " + std::to_string(ms) + "\n"; }
std::string Key(const std::string& name) { return "wait 50\nkey " + name + "\n"; }

// The records file's totals of one field (0 wins .. 4 best streak) over
// its 400 records, and the number of records where it is not 0.
struct FieldTotals {
    int sum = 0, holders = 0;
};
FieldTotals Totals(const std::vector<uint8_t>& file, int field) {
    FieldTotals t;
    for (size_t n = 0; n + 10 <= file.size(); n += 10) {
        const int v = GetLittleEndian16(file.data() + n + 2 * static_cast<size_t>(field));
        t.sum += v;
        t.holders += v != 0;
    }
    return t;
}

TEST_F(TournamentModeTest, ATeamTournamentOfTheFixedTeamsRunsToItsChampionAndItsTitlesAreKept) {
    std::string s = Wait(1500) + kTournamentEntry + Wait(2000) + "shot menu.png\n";
    // The tournament, of teams, with the fixed teams' key pressed first.
    s += Key("Down") + Key("Down") + Key("Enter") + Wait(1000) + "shot kind.png\n" + Key("Down") + Key("Enter") + "key F5\n" + Wait(1500);
    s += "shot setup.png\n" + Key("Enter") + Wait(2000) + "shot bracket.png\n";
    // Run on without stopping to the champion, then back to the title.
    s += kNoWait + Wait(4000) + "shot card.png\n" + Wait(1800000) + "shot after.png\n";
    s += Key("Escape") + Wait(2000) + "shot title-again.png\n" + kRegistryEntry;
    Script(s);
    SetRandomSeed(54);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    for (const char* name : {"menu.png", "kind.png", "setup.png", "bracket.png", "card.png", "after.png", "title-again.png"})
        ExpectShot(name);

    // The champion team's five each hold a team title, written to the file
    // and read back from it; a team tournament counts no single bouts.
    const std::vector<uint8_t> file = ReadAll("IMDATA.Q7");
    ASSERT_EQ(file.size(), 4000u);
    EXPECT_EQ(Totals(file, 3).sum, 5);
    EXPECT_EQ(Totals(file, 0).sum + Totals(file, 1).sum, 0);
    ResetTournamentRecords();
    ASSERT_EQ(LoadTournamentRecords(), 1);
    int champions = 0;
    for (int o = 1; o <= 400; ++o) champions += GetTeamTitles(o);
    EXPECT_EQ(champions, 5);
    EXPECT_EQ(TournamentOfficerCount, 392) << "scenario 12's 292 and the 100 registered";
}

}  // namespace

namespace {

// A single tournament with nobody picked: sixteen drawn entrants, fifteen
// bouts (8, 4, 2, 1) each counted as a win and a loss, one title.
TEST_F(TournamentModeTest, ASingleTournamentOfDrawnEntrantsCountsFifteenBoutsAndOneTitle) {
    std::string s = Wait(1500) + kTournamentEntry + Wait(2000) + Key("Down") + Key("Down") + Key("Enter") + Wait(1000);
    s += Key("Down") + Key("Down") + Key("Enter") + Wait(1500) + Key("Enter") + Wait(2000) + "shot bracket-single.png\n";
    s += kNoWait + Wait(1800000) + Key("Escape") + Wait(2000) + kRegistryEntry;
    Script(s);
    SetRandomSeed(7);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    ExpectShot("bracket-single.png");
    const std::vector<uint8_t> file = ReadAll("IMDATA.Q7");
    ASSERT_EQ(file.size(), 4000u);
    EXPECT_EQ(Totals(file, 0).sum, 15);
    EXPECT_EQ(Totals(file, 1).sum, 15);
    EXPECT_EQ(Totals(file, 2).sum, 1);
    EXPECT_EQ(Totals(file, 3).sum, 0);
}

// An elimination of the third officer by name (of war 80), not watched: the run ends
// at his first loss or draw and its length is his best streak, the one
// record the elimination writes.
TEST_F(TournamentModeTest, AnEliminationKeepsItsRunAsTheBestStreak) {
    std::string s = Wait(1500) + kTournamentEntry + Wait(2000) + Key("Down") + Key("Down") + Key("Down") + Key("Enter");
    s += Wait(1500) + "shot elimination-pick.png\n" + Key("Down") + Key("Down") + Key("Down") + "wait 50\nchar 32\n" + Wait(1500) + Key("Escape");
    s += Wait(1800000) + Key("Escape") + Wait(2000) + kRegistryEntry;
    Script(s);
    SetRandomSeed(11);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    ExpectShot("elimination-pick.png");
    const std::vector<uint8_t> file = ReadAll("IMDATA.Q7");
    ASSERT_EQ(file.size(), 4000u);
    EXPECT_EQ(Totals(file, 4).holders, 1) << "he beat one at least";
    for (int field = 0; field < 4; ++field) EXPECT_EQ(Totals(file, field).sum, 0) << "an elimination counts nothing else";
}

// Ten single titles and a team title won: the menu offers the item
// hand-over, and the first item by number goes to the first officer by
// name, who thanks for it.
TEST_F(TournamentModeTest, EnoughTitlesOfferTheHandOverOfAnItem) {
    ResetTournamentRecords();
    SetIndividualTitles(1, 10);
    SetTeamTitles(2, 1);
    ASSERT_EQ(SaveTournamentRecords(), 1);
    std::string s = Wait(1500) + kTournamentEntry + Wait(2000) + "shot menu-six.png\n";
    for (int k = 0; k < 6; ++k) s += Key("Down");
    s += Key("Enter") + Wait(1500) + Key("Down") + "wait 50\nchar 32\n" + Wait(1500);
    s += Key("Down") + "wait 50\nchar 32\n" + Wait(1500) + "shot thanks.png\n" + Wait(20000);
    s += Key("Escape") + Wait(2000) + kRegistryEntry;
    Script(s);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    ExpectShot("menu-six.png");
    ExpectShot("thanks.png");
    int first = 0;
    while (first < kItemCount && !ItemExists(first)) ++first;
    ASSERT_LT(first, kItemCount);
    EXPECT_STREQ(GetOfficerName(GetItemOwner(first)), "\x88\xC9\x90\xD0");  // 伊籍
}

// A practice bout of the first two officers in the list, not watched,
// then the next pick cancelled: the bout's card is shown and nothing is
// counted in the records.
TEST_F(TournamentModeTest, APracticeBoutIsFoughtAndCountsNothing) {
    std::string s = Wait(1500) + kTournamentEntry + Wait(2000) + Key("Down") + Key("Enter") + Wait(1500);
    s += Key("Down") + "wait 50\nchar 32\n" + Key("Down") + "wait 50\nchar 32\n" + "wait 50\nchar 13\n" + Wait(1500);
    s += "wait 50\nchar 27\n" + Wait(2500) + "shot practice-card.png\n" + Wait(600000) + Key("Escape") + Wait(1500);
    s += Key("Escape") + Wait(2000) + kRegistryEntry;
    Script(s);
    SetRandomSeed(3);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    ExpectShot("practice-card.png");
    const std::vector<uint8_t> file = ReadAll("IMDATA.Q7");
    ASSERT_EQ(file.size(), 4000u);
    EXPECT_EQ(std::count(file.begin(), file.end(), uint8_t{0}), 4000) << "a practice counts nothing";
}

}  // namespace

namespace {

class TournamentScreensTest : public TournamentModeTest {
protected:
    void SetUp() override {
        TournamentModeTest::SetUp();
        ASSERT_EQ(LoadScenario(kTournamentScenario), 1);
        ASSERT_EQ(AppendRegisteredOfficers(), 1);
        ASSERT_EQ(LoadTournamentRecords(), 1);
        ResetTournamentRecords();
        ClearEntrantTable();
        TournamentMenuChoice = 1;
    }
    // Shows the screen while the script takes its shot and clicks it away.
    void Shot(const std::string& name, void (*show)()) {
        Script("wait 1500\nshot " + name + "\nclick 320 240\n");
        show();
        EXPECT_TRUE(ScriptDone()) << name;
        ExpectShot(name);
    }
};

// The top ten by wins (two of 5 sharing rank 2 under one of 7, a line
// for each officer with a win) and the card of a 5-win officer with his
// ranks, "---位" for a measure nobody has, and his rate " .833".
TEST_F(TournamentScreensTest, TheTopTenAndAnOfficersCardShowTheRanksAndTheRate) {
    SetTournamentWins(1, 5);
    SetTournamentWins(2, 5);
    SetTournamentWins(3, 7);
    SetTournamentLosses(1, 1);
    SetIndividualTitles(3, 1);
    SetBestStreak(1, 12);
    Shot("topten.png", [] { ShowTopTen(CriterionWins); });
    Shot("card-record.png", [] { ShowOfficerRecord(1); });
    EXPECT_EQ(TournamentRank(1, CriterionWins), 2);
    EXPECT_EQ(TournamentRank(1, CriterionTeamTitles), 0xFFFF);
    EXPECT_STREQ(WinRateText(TournamentWinRate(1)), " .833");
}

// A single tournament's final card with its result; an elimination's
// panel with its count, short of the officer's best (so it waits rather
// than playing the fanfare).
TEST_F(TournamentScreensTest, TheBoutCardAndTheEliminationsPanel) {
    EntrantTable[0][0] = 1;
    EntrantTable[1][0] = 2;
    Shot("bout-card.png", [] { ShowBoutCard(0, 1, 1, 2, 1, 3); });
    TournamentMenuChoice = 2;
    SetBestStreak(1, 9);
    Shot("elimination.png", [] { ShowTournamentResult(0, 4); });
}

}  // namespace

namespace {

// The team set-up between stages (view mode, on a 640 x 480 screen where
// it opens at 104, 112): a team that is out cannot be marked, a mark holds
// the swap to its own team, and a cancel answered yes puts the teams back.
TEST_F(TournamentScreensTest, BetweenStagesATeamCanOnlyBeReordered) {
    FillFixedTeams();
    std::fill(std::begin(StageBits), std::end(StageBits), uint8_t{1});
    StageBits[0] = 0;
    uint16_t before[8][5];
    std::memcpy(before, EntrantTable, sizeof before);
    // Cell (team t, position p) at 212 + 72p, 180 + 24t on the screen.
    const auto cell = [](int t, int p) {
        return "click " + std::to_string(212 + 72 * p) + " " + std::to_string(180 + 24 * t) + "\n" + Wait(300);
    };
    Script(Wait(1000) + cell(0, 0) + cell(1, 0) + "shot setup-marked.png\n" + cell(2, 0) + cell(1, 4) + "click 476 130\n");
    EXPECT_EQ(RunTeamSetupDialog(false), 1);
    EXPECT_TRUE(ScriptDone());
    ExpectShot("setup-marked.png");
    EXPECT_EQ(EntrantTable[1][0], before[1][4]);
    EXPECT_EQ(EntrantTable[1][4], before[1][0]);
    for (int t : {0, 2})
        for (int p = 0; p < 5; ++p) EXPECT_EQ(EntrantTable[t][p], before[t][p]) << "team " << t << " position " << p;

    std::memcpy(before, EntrantTable, sizeof before);
    Script(Wait(1000) + cell(3, 1) + cell(3, 2) + "click 516 130\n" + Wait(1000) + "click 516 130\n");
    EXPECT_EQ(RunTeamSetupDialog(false), 0);
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(std::memcmp(before, EntrantTable, sizeof before), 0) << "the cancelled swap is put back";
}

}  // namespace

namespace {

// The registered officers fit behind a roster of at most 300; behind a
// longer one they are refused with a notice and the table is left alone.
TEST_F(TournamentScreensTest, TheRegisteredOfficersNeedTheRostersRoom) {
    struct Case {
        int roster, result, count;
    };
    for (const Case& c : {Case{300, 1, 400}, Case{301, 0, 301}}) {
        Calendar.scenarioOfficerCount = static_cast<uint16_t>(c.roster);
        const int status = GetOfficerStatus(c.roster + 1);
        Script(Wait(1000) + "char 13\n");
        EXPECT_EQ(AppendRegisteredOfficers(), c.result) << c.roster;
        EXPECT_EQ(TournamentOfficerCount, c.count) << c.roster;
        if (c.result == 0) {
            EXPECT_TRUE(ScriptDone()) << "the notice was confirmed";
            EXPECT_EQ(GetOfficerStatus(c.roster + 1), status) << "untouched";
        }
    }
}

}  // namespace

namespace {

// The champions' stills: 27 for a single tournament, 28 for a team one,
// framed in their pop-up.
TEST_F(TournamentScreensTest, TheChampionsStills) {
    for (int still : {27, 28}) {
        const std::string name = "still-" + std::to_string(still) + ".png";
        Script(Wait(1000) + "shot " + name + "\n");
        ShowTournamentStill(still);
        EXPECT_TRUE(ScriptDone()) << still;
        ExpectShot(name);
    }
}

}  // namespace
