// The new game's rules on a small world: the ruler selection's limits, the
// new rulers' realms by level, the registered officers' years, the
// computer's cities on the advanced level and the fictional options.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/custom_files.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_image.h"
#include "game/fictional_options.h"
#include "game/new_game.h"
#include "game/new_rulers.h"
#include "game/random_skills.h"
#include "game/ruler_selection.h"
#include "game_fixture.h"
#include "tools/scenario_file_writer.h"

namespace {

// Replaces the game's message hooks with recorders, sets up a tiny world through setters, then
// calls the new-game functions directly and reads the tables back. The choice counters, the member
// slots and the message log are globals that outlive a test, so SetUp resets them before each one.
// A registered officer who is not in play has the status OfficerDead; choosing him changes that
// status, and undoing the choice brings it back. Tests that use the helpers first register
// officers, then build a ruler from them, then call the rule under test.
class NewGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Told().clear();
        // The message number itself becomes the text, and showMessage below parses it back, so
        // Told() lists numbers in the order shown. The string is static because the returned
        // pointer must outlive the call. A text that does not start with a number would make
        // std::stoi throw.
        GetWorldHooks().formatMessage = [](int n, int) {
            static std::string text;
            text = std::to_string(n);
            return text.c_str();
        };
        GetWorldHooks().showMessage = [](const char* text, int, int) { Told().push_back(std::stoi(text)); };
        // 0xFFFF marks an empty member place; helpers fill only the first places and rely on the
        // rest being empty.
        for (auto& slot : NewRulerMembers) std::fill(std::begin(slot), std::end(slot), 0xFFFF);
        ChosenRulerCount = 0;
        NewRulerCount = 0;
        SetRandomSeed(12345);
        // The year must stand before Register is called, since birth years are worked out from it.
        SetYear(190);
        // No registered record until a test makes one.
        for (int officer = kFirstCustomOfficer; officer <= kOfficerCount; ++officer) SetOfficerCharm(officer, 0);
    }
    // Static, so that the hook's lambda can reach it without a capture.
    static std::vector<int>& Told() {
        static std::vector<int> told;
        return told;
    }
    // A registered officer: charm, age and compatibility of his own.
    static void Register(int officer, int compatibility, int age = 30) {
        SetOfficerCharm(officer, 60);
        SetOfficerWar(officer, 70);
        SetOfficerIntelligence(officer, 60);
        SetOfficerCompatibility(officer, compatibility);
        // Birth years are stored less 100: in 190 an age of 30 gives 60, which stands for the year
        // 160. The game counts one year more than the age passed here.
        SetOfficerBirthYear(officer, GetYear() - age - 100);
        SetOfficerStatus(officer, OfficerDead);
        SetOfficerCity(officer, 255);
    }
    // Ruler n + 1 led by a registered officer at a vacant city, as the
    // selection leaves it, with members in its slot.
    static int ChooseNewRuler(int leader, int city, std::initializer_list<int> members) {
        // With one ruler in the world this gives 2. The counters ChosenRulerCount and
        // NewRulerCount are left alone, so a test that needs them sets them itself.
        const int ruler = GetRulerCount() + 1;
        SetRulerOfficer(ruler, leader);
        SetOfficerStatus(leader, OfficerRuler);
        SetOfficerCity(leader, city);
        ChangeCityRuler(city, ruler);
        int k = 0;
        for (int m : members) {
            // Members always go to slot 0, so the helper serves one new ruler per test.
            NewRulerMembers[0][k++] = static_cast<uint16_t>(m);
            SetOfficerStatus(m, OfficerGeneral);
        }
        SetPlayerControl(ruler);
        return ruler;
    }
};

TEST_F(NewGameTest, AScenarioThatCannotBeReadIsSaidAndTheTablesStayAsTheyWere) {
    MakeThreeRulers();
    const auto before = std::make_unique<WorldImage>();
    CaptureWorld(*before);
    // The recorders must go, because this test needs a box that really waits for a key.
    GetWorldHooks() = WorldHooks{};  // the real message box
    // A scenario file that is not there, then one whose first scenario is
    // cut short: the player picks the first scenario and closes the box.
    for (const bool present : {false, true}) {
        if (present) {
            // Two bytes of count, six bytes for each scenario's entry, then 100 zero bytes as
            // data. Entry 0 fills bytes 2 to 7: its offset comes first and stays 0, its length
            // starts at byte 6.
            std::vector<uint8_t> index(2 + 6 * kScenarioCount + 100, 0);
            index[0] = kScenarioCount;
            index[6] = 100;  // entry 0: 100 bytes at offset 0
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before RunNewGame opens it.
            std::ofstream("SNDATA.Q7", std::ios::binary)
                .write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
        }
        // The keys are queued first because RunNewGame does not return until the player has
        // answered.
        Play("wait 300\nkey Down\nkey Enter\nwait 300\nkey Enter\n");
        EXPECT_EQ(RunNewGame(), 0) << present;
        EXPECT_TRUE(host::headless::ScriptFinished()) << "the box waited for the player " << present;
        const auto after = std::make_unique<WorldImage>();
        CaptureWorld(*after);
        EXPECT_EQ(std::memcmp(before.get(), after.get(), sizeof(WorldImage)), 0) << present;
    }
}

TEST_F(NewGameTest, TheNinthChoiceIsRefusedAndAChoiceCanBeGivenBack) {
    for (int r = 1; r <= 9; ++r) MakeRuler(r, r, r);
    for (int r = 1; r <= 8; ++r) ToggleRulerChoice(r);
    EXPECT_EQ(ChosenRulerCount, 8);
    // A refusal must leave both the count and ruler 9's control untouched.
    ToggleRulerChoice(9);
    EXPECT_FALSE(TestPlayerControl(9)) << "no ninth ruler for persons";
    EXPECT_EQ(ChosenRulerCount, 8);
    EXPECT_TRUE(Told().empty()) << "refused silently";
    // Giving back ruler 3 brings the count from 8 to 7, which makes room for ruler 9.
    ToggleRulerChoice(3);
    EXPECT_FALSE(TestPlayerControl(3));
    ToggleRulerChoice(9);
    EXPECT_TRUE(TestPlayerControl(9));
    EXPECT_EQ(ChosenRulerCount, 8);
}

TEST_F(NewGameTest, AFourthNewRulerOrOneWithoutCandidatesIsRefusedWithItsMessage) {
    MakeRuler(1, 1, 1);
    // There are no registered officers here either, yet the first message is 13128 and not 13129:
    // the limit of three is tested before the candidates.
    NewRulerCount = 3;
    EXPECT_EQ(MakeNewRuler(), 255);
    NewRulerCount = 0;
    EXPECT_EQ(MakeNewRuler(), 255) << "no registered officer at all";
    Register(300, 0, 13);  // 14 years old as ages are counted
    EXPECT_EQ(MakeNewRuler(), 255) << "too young to lead";
    EXPECT_EQ(Told(), (std::vector<int>{13128, 13129, 13129}));
}

TEST_F(NewGameTest, ANewRulerWithoutAVacantCityIsToldAndTheChoiceGoesOn) {
    MakeRuler(1, 1, 1);
    // Officer 300 is a valid leader, so with every city owned only the missing city can stop the
    // choice.
    for (int c = 2; c <= kCityCount; ++c) ChangeCityRuler(c, 1);
    Register(300, 0);
    RulerSelectWindow window;
    // Ruler buttons count from 0, so this is ruler 2, the first place without a ruler.
    window.Choose(RulerSelectWindow::kFirstRulerButton + 1);
    EXPECT_EQ(Told(), (std::vector<int>{13132}));
    EXPECT_EQ(GetRulerOfficer(2), 0xFFFF) << "no ruler made";
    EXPECT_EQ(GetOfficerStatus(300), OfficerDead);
    EXPECT_EQ(ChosenRulerCount, 0);
    window.Close();
}

TEST_F(NewGameTest, UndoingANewRulerFreesItsCityAndItsMembers) {
    MakeRuler(1, 1, 1);
    Register(300, 0);
    Register(301, 50);
    const int ruler = ChooseNewRuler(300, 5, {301});
    // Set by hand to match what a real selection would have counted; the undo has to bring both
    // back to 0.
    ChosenRulerCount = 1;
    NewRulerCount = 1;
    // For a new ruler the toggle removes the whole realm, not just the person's control.
    ToggleRulerChoice(ruler);
    EXPECT_TRUE(IsCityVacant(5));
    EXPECT_EQ(GetRulerOfficer(ruler), 0xFFFF);
    EXPECT_EQ(GetOfficerStatus(300), OfficerDead);
    EXPECT_EQ(GetOfficerStatus(301), OfficerDead);
    EXPECT_EQ(NewRulerMembers[0][0], 0xFFFF);
    EXPECT_EQ(NewRulerCount, 0);
    EXPECT_EQ(ChosenRulerCount, 0);
    uint32_t candidates[kOfficerCount + 1];
    EXPECT_EQ(ListNewRulerCandidates(candidates), 2) << "both can be chosen again";
}

// Expected bounds for one difficulty. The seat's upper bound is not stored, as it is the lower one
// plus 9.
struct LevelCase {
    int difficulty;
    int lowestMemberLoyalty, highestMemberLoyalty;
    int lowestSeatLoyalty;
};

class NewRulerLevels : public NewGameTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(NewRulerLevels, TheRulerIsLoyalAndFarMembersAreLessSoAboveTheBeginnerLevel) {
    const LevelCase c = GetParam();
    SetDifficulty(c.difficulty);
    MakeRuler(1, 1, 1);
    Register(300, 0);
    // Compatibility is measured against the leader's 0: 75 is far from him, while 5 for the next
    // officer is close.
    Register(301, 75);
    Register(302, 5);
    const int ruler = ChooseNewRuler(300, 5, {301, 302});
    PlaceNewRulers();
    EXPECT_EQ(GetRulerOfficer(ruler), 300);
    EXPECT_EQ(GetCityRuler(5), ruler);
    EXPECT_EQ(GetOfficerLoyalty(300), 100);
    EXPECT_GE(GetOfficerLoyalty(301), c.lowestMemberLoyalty);
    EXPECT_LE(GetOfficerLoyalty(301), c.highestMemberLoyalty);
    EXPECT_EQ(GetOfficerLoyalty(302), 99) << "a member close to his ruler keeps his place";
    EXPECT_EQ(GetOfficerRuler(301), ruler);
    EXPECT_EQ(GetOfficerCity(301), 5);
    // Gives 2, 1 and 0 for difficulties 0, 1 and 2, so fame lies in 500 to 600, 400 to 500 and 300
    // to 400.
    const int k = std::max(0, 2 - c.difficulty);
    EXPECT_GE(GetCityLoyalty(5), c.lowestSeatLoyalty);
    EXPECT_LE(GetCityLoyalty(5), c.lowestSeatLoyalty + 9);
    EXPECT_GE(GetRulerFamePoints(ruler), 100 * k + 300);
    EXPECT_LE(GetRulerFamePoints(ruler), 100 * k + 400);
    EXPECT_EQ(GetOfficerSoldiers(300), 200 * GetOfficerAmbition(300) + 10000);
    EXPECT_EQ(GetOfficerSoldiers(301), 200 * GetOfficerAmbition(301) + 2000);
    // Both members have intelligence 60 from Register, so the order in the slot decides.
    EXPECT_EQ(GetRulerAdviser(ruler), 301) << "the wiser member, on equal wisdom the first";
}

// The seat's lower bound is 60 plus 7 for each step below the advanced level: 74, 67, 60. Above
// level 0 the far member's loyalty is exactly 75.
INSTANTIATE_TEST_SUITE_P(ByLevel, NewRulerLevels,
                         ::testing::Values(LevelCase{0, 97, 100, 74}, LevelCase{1, 75, 75, 67},
                                           LevelCase{2, 75, 75, 60}));

TEST_F(NewGameTest, RegisteredOfficersAreShiftedToTheYearOnceAndNeverBornAfterIt) {
    // Birth years as the registry keeps them, relative to its year 183.
    Register(300, 0);
    SetOfficerBirthYear(300, 58);  // 158
    Register(301, 0);
    SetOfficerBirthYear(301, 90);  // 190, after the registry's year
    SetOfficerBirthYear(395, 60);  // no registered record: never shifted
    auto world = std::make_unique<WorldImage>();
    // Captured after the birth years are set, so that the file carries 58 and 90.
    CaptureWorld(*world);
    const std::vector<uint8_t> file = BuildCustomOfficerFile(*world);
    std::ofstream("NBDATA.Q7", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    SetYear(200);
    PrepareRegisteredOfficers();
    PrepareRegisteredOfficers();
    // The shift is 200 - 183 = 17, so 58 becomes 75; a second shift would have made it 92.
    EXPECT_EQ(GetOfficerBirthYear(300), 75) << "shifted by 17 years once, whatever the calls";
    // 90 + 17 = 107 would mean the year 207, so it is held at 100, the current year.
    EXPECT_EQ(GetOfficerBirthYear(301), 100) << "not born after the current year";
    EXPECT_EQ(GetOfficerBirthYear(395), 60);
    EXPECT_EQ(GetOfficerStatus(300), OfficerDead);
    EXPECT_TRUE(TestProgressFlag(ProgressCustomOfficers));
    SetYear(120);
    PrepareRegisteredOfficers();
    // Here the shift is 120 - 183 = -63, and 58 - 63 = -5 is held at 0.
    EXPECT_EQ(GetOfficerBirthYear(300), 0) << "no wrap below the first year";
    EXPECT_GE(GetOfficerAge(300), 1);
    EXPECT_GE(GetOfficerAge(301), 1);
    std::remove("NBDATA.Q7");
    ClearProgressFlag(ProgressCustomOfficers);
    PrepareRegisteredOfficers();
    // The list holds exactly one message, so the earlier calls, which found the file, reported
    // nothing.
    EXPECT_EQ(Told(), (std::vector<int>{13000})) << "a missing file is reported";
    EXPECT_FALSE(TestProgressFlag(ProgressCustomOfficers));
}

TEST_F(NewGameTest, RegisteredOfficersTakingPartWaitInCitiesAndTheChosenKeepTheirPlaces) {
    Register(300, 0);
    Register(301, 0);
    // Stands for an officer already chosen as a member; placing must pass him over in both halves
    // of the test.
    SetOfficerStatus(301, OfficerGeneral);
    SetProgressFlag(ProgressCustomOfficers);
    PlaceRegisteredOfficers();
    EXPECT_EQ(GetOfficerStatus(300), OfficerWaiting);
    // The city is drawn, so only its range can be checked.
    EXPECT_GE(GetOfficerCity(300), 1);
    EXPECT_LE(GetOfficerCity(300), kCityCount);
    EXPECT_EQ(GetOfficerRuler(300), 255);
    EXPECT_EQ(GetOfficerStatus(301), OfficerGeneral);
    SetOfficerStatus(300, OfficerWaiting);
    ClearProgressFlag(ProgressCustomOfficers);
    PlaceRegisteredOfficers();
    EXPECT_EQ(GetOfficerStatus(300), OfficerDead) << "without them, the unchosen stay out of play";
    EXPECT_EQ(GetOfficerStatus(301), OfficerGeneral);
}

TEST_F(NewGameTest, OnlyTheAdvancedLevelWithAPersonStrengthensTheComputersCities) {
    MakeRuler(1, 1, 1);
    MakeRuler(2, 2, 2);
    for (int c : {3, 4, 5, 6}) ChangeCityRuler(c, 2);
    SetPlayerControl(1);
    for (int level : {0, 1, 2}) {
        SetDifficulty(level);
        // Cleared for each level so that an earlier boost cannot pass for this one. Food is not
        // cleared, which is why level 2 has to come last in the list.
        SetRulerGold(1, 0), SetRulerGold(2, 0), SetCityReserve(2, 0);
        BoostComputerCities();
        EXPECT_EQ(GetRulerGold(2), level == 2 ? 10000 : 0) << "level " << level;
        EXPECT_EQ(GetRulerFood(2) >= 10000, level == 2);
        EXPECT_EQ(GetCityReserve(2), level == 2 ? 10000 : 0);
        EXPECT_EQ(GetRulerGold(1), 0) << "a person's ruler gets nothing";
    }
    // The difficulty is still 2 from the loop, so only the absence of a person can hold the boost
    // back.
    ClearAllPlayerControl();
    SetRulerGold(2, 0);
    BoostComputerCities();
    EXPECT_EQ(GetRulerGold(2), 0) << "a demonstration game";
}

TEST_F(NewGameTest, AScenarioWithoutAMonthSeedGetsOneAndASeedStays) {
    // A seed of 0 counts as no seed.
    SetMonthSeed(0);
    SeedFirstMonth();
    EXPECT_NE(GetMonthSeed(), 0u) << "the first month's chances are chances";
    SetMonthSeed(39119);
    SeedFirstMonth();
    EXPECT_EQ(GetMonthSeed(), 39119u);
}

TEST_F(NewGameTest, TheHistoricalModeClearsTheOptionsAndTouchesNoOfficer) {
    MakeRuler(1, 1, 1);
    MakeFree(10, 3);
    SetOfficerKinGroup(10, 4);
    SetOfficerCompatibility(10, 33);
    // Options are set on purpose: with the fictional mode off they must be wiped without being
    // applied.
    SetStartOptionFlags(0xFF);
    ClearSystemFlag(SystemFictionalMode);
    ApplyFictionalOptions();
    EXPECT_EQ(GetStartOptionFlags(), 0);
    EXPECT_EQ(GetOfficerKinGroup(10), 4);
    EXPECT_EQ(GetOfficerCompatibility(10), 33);
    EXPECT_EQ(GetOfficerCity(10), 3);
}

TEST_F(NewGameTest, TheFictionalOptionsChangeTheLivingAndLeaveTheDead) {
    MakeRuler(1, 1, 1);
    MakeServing(2, 1, 1);
    MakeFree(10, 3);
    SetOfficerKinGroup(10, 4);
    SetOfficerKinGroup(11, 5);
    // Officer 11 has a kin group like officer 10 but is dead, so his must survive the kinship
    // option.
    SetOfficerStatus(11, OfficerDead);
    SetOfficerParent(10, 2);
    SetSystemFlag(SystemFictionalMode);
    SetStartOptionFlags(StartKinship | StartTournament);
    ApplyFictionalOptions();
    EXPECT_EQ(GetOfficerKinGroup(10), 0);
    EXPECT_EQ(GetOfficerParent(10), 0xFFFF);
    EXPECT_EQ(GetOfficerKinGroup(11), 5);
    EXPECT_TRUE(TestStartOptionFlag(StartTournament)) << "kept for the campaign's tournament";
    // The options may move a free officer, so his city is read back; the list must hold him once
    // and nobody else.
    EXPECT_EQ(FreeList(GetOfficerCity(10)), (std::vector<int>{10})) << "in the free list of his new city";
}

TEST_F(NewGameTest, ItemsWithoutAnyServingOfficerStayUnowned) {
    // The world has no rulers and nobody serving, so there is no one to receive any of these
    // items.
    for (int item = 0; item < kItemCount; ++item) GetItemRec(item).flags = 1, GetItemRec(item).owner = 0xFFFF;
    RedistributeItems();
    for (int item = 0; item < kItemCount; ++item) EXPECT_EQ(GetItemOwner(item), 0xFFFF) << item;
    EXPECT_EQ(GetOfficerFirstItem(kOfficerCount), 255);
}

TEST_F(NewGameTest, RandomSkillsAreSixDifferentAndNeverTheCampForAStrategist) {
    SetOfficerIntelligence(5, 95);
    SetOfficerPolitics(5, 85);
    SetOfficerExperience(5, 0);
    int rare = 0, others = 0;
    for (int round = 0; round < 300; ++round) {
        AssignRandomSkills(5);
        // A set drops duplicates, so a size of 6 after the loop proves that the planned skills
        // differ.
        std::set<int> skills;
        for (int step = 0; step < kPlannedTacticCount; ++step) skills.insert(GetOfficerPlannedTactic(5, step));
        EXPECT_EQ(skills.size(), 6u);
        EXPECT_EQ(skills.count(26), 0u);
        rare += static_cast<int>(skills.count(4) + skills.count(13));
        others += static_cast<int>(skills.count(0) + skills.count(1));
        EXPECT_EQ(GetOfficerTacticSteps(5), 0) << "nothing learned below the first threshold";
        EXPECT_EQ(GetOfficerTactics(5), 0u);
    }
    // Two skills are counted on each side, so the totals compare fairly. Over 300 rounds the
    // common pair can reach 600 at most, so the rare pair must stay below 150.
    EXPECT_LT(rare * 4, others) << "the rare arts come up far less often";
}

}  // namespace
