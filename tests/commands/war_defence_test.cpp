/*
 * Launches invasions on a small hand-built world and checks who fights, who gives way and what a
 * refusal costs. SetUp links the cities and clears the scene hooks; PersonScenes then points the
 * hooks at scripted functions that read Answers, so it has to run after SetUp. LaunchInvasion
 * takes the order from Attack and fills the sides, and Settle ends the battle so that ownership
 * and list consistency can be checked. Sides 1 and 2 are the defender and its ally, sides 3 and 4
 * the attacker and its partner. World tests with a case table build the world anew for each row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>

#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "commands/war_command.h"
#include "commands/war_invasion.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// The person's answers, in turn; no when they run out.
std::deque<int> Answers;
// Counts questions past the end of the script too, so a test can tell an extra question from a
// used-up answer list.
int Asked = 0;
int AnswerNext(const char*) {
    ++Asked;
    if (Answers.empty()) return 0;
    const int a = Answers.front();
    Answers.pop_front();
    return a;
}
// The three choosers read the first entry without looking at a count, so the list handed to them
// must not be empty.
int FirstCity(uint32_t* list, const char*) { return static_cast<int>(list[0]); }
int FirstRuler(uint32_t* list, const char*) { return static_cast<int>(list[0]); }
int FirstOfficer(uint32_t* list, const char*) { return static_cast<int>(list[0]); }
// Takes every listed officer, up to the maximum.
int TakeAll(ArmyOrder& order, uint32_t* officers, int listed, int maximum) {
    // The end mark goes in after the last officer taken, so the array needs room for one entry
    // more than maximum. With five listed and a maximum of three, entries 0 to 2 are filled and
    // entry 3 gets 0xFFFF.
    order.count = 0;
    for (int i = 0; i < listed && order.count < maximum; ++i) order.officers[order.count++] = static_cast<uint16_t>(officers[i]);
    order.officers[order.count] = 0xFFFF;
    return 1;
}
// SetUp does not clear this queue; a test that installs NumberNext has to load it for each case.
std::deque<uint32_t> Numbers;
uint32_t NumberNext(uint32_t most, const char*) {
    const uint32_t n = Numbers.empty() ? 0 : Numbers.front();
    if (!Numbers.empty()) Numbers.pop_front();
    // A scripted 2000 against a limit of 1500 gives 1500, so a reply stays within what the scene
    // allows.
    return std::min(n, most);
}
int Shown = 0;
void Show(const char*) { ++Shown; }

// Cities 1 - 2 - 3 - 4 in a line, with city 5 beside city 1: ruler 2
// (city 1) attacks ruler 1's city 2; ruler 1 holds city 3 behind it;
// ruler 3 holds cities 4 and 5.
class DefenceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetRandomSeed(5);
        LinkCityLine({1, 2, 3, 4});
        LinkCities(1, 5);
        MakeRuler(1, 1, 3);
        // City 2 changes hands without getting an officer: ruler 1 sits in city 3, so each test
        // puts its own defenders in place with MakeServing.
        ChangeCityRuler(2, 1);
        MakeRuler(2, 2, 1);
        MakeRuler(3, 3, 4);
        ChangeCityRuler(5, 3);
        for (int r : {1, 2, 3}) SetRulerFood(r, 9000), SetRulerActions(r, 3);
        // With nobody in a unit slot at the start, a slot found after LaunchInvasion shows that
        // the invasion placed that officer.
        for (int o = 0; o < kOfficerCount; ++o) SetOfficerUnit(o, kNoUnitSlot);
        // Three times 5000 gives the attack 15000 soldiers, the figure the defences below are
        // weighed against.
        for (int o : {20, 21, 22}) MakeServing(o, 2, 1, {.soldiers = 5000});
        GetInvasionScenes() = InvasionScenes{};
        Answers.clear();
        Asked = Shown = 0;
    }
    void TearDown() override {
        // The hooks are global and would otherwise still point at the functions above when another
        // test runs.
        GetInvasionScenes() = InvasionScenes{};
        WorldTest::TearDown();
    }
    // Leaves the number hook unset; the test of the conqueror's help adds it after this call.
    static void PersonScenes() {
        InvasionScenes& s = GetInvasionScenes();
        s.ask = AnswerNext;
        s.chooseCity = FirstCity;
        s.chooseArmy = TakeAll;
        s.show = Show;
        s.chooseAlly = FirstRuler;
        s.chooseEnvoy = FirstOfficer;
    }
    // Builds ruler 2's march on city 2 with the officers SetUp placed in city 1. The count indexes
    // each entry and then the end mark, so it relies on a new ArmyOrder starting at zero.
    static ArmyOrder Attack() {
        ArmyOrder order;
        order.ruler = 2;
        order.city = 2;
        for (int o : {20, 21, 22}) order.officers[order.count++] = static_cast<uint16_t>(o);
        order.officers[order.count] = 0xFFFF;
        order.provisions = 3000;
        return order;
    }
    // Ends a battle still open as a win for the defence, but keeps a winner that LaunchInvasion
    // already set, as when the city was given up. The beaten camp withdraws before the aftermath
    // runs.
    static void Settle() {
        if (GetBattleWinner() == kBattleNone) SetBattleWinner(CampDefence);
        WithdrawBeatenCamp();
        BattleAftermath();
    }
};

// The figure is cut, not rounded: 56789 / 10000 gives 5. Below 1000 the word has no digit, and at
// 1000000 the 100 ten-thousands keep their last two digits, 00.
TEST(InvasionWords, TheAttackersStrengthInWords) {
    struct Case {
        int troops;
        const char* word;
    } cases[] = {
        {0, "\x90\xe7"},                   // 千
        {999, "\x90\xe7"},                 // 千
        {1000, "\x82P\x90\xe7"},           // １千
        {9999, "\x82X\x90\xe7"},           // ９千
        {56789, "\x82T\x96\x9c"},          // ５万
        {123456, "\x82P\x82Q\x96\x9c"},    // １２万
        {1000000, "\x82O\x82O\x96\x9c"},   // past a million the digits wrap, never out of the table
    };
    for (const Case& c : cases) {
        char word[16];
        EXPECT_STREQ(InvasionStrengthWord(c.troops, word), c.word) << c.troops;
    }
}

TEST_F(DefenceTest, APersonsDefenderHearsOfTheInvasionAndFights) {
    SetPlayerControl(1);
    PersonScenes();
    MakeServing(10, 1, 2, {.soldiers = 3000});
    MakeServing(11, 1, 3, {.soldiers = 2000});
    Answers = {0};  // not given up
    LaunchInvasion(Attack());
    EXPECT_EQ(Shown, 1);  // the news of the invasion
    EXPECT_EQ(GetBattleWinner(), kBattleNone);
    EXPECT_EQ(GetSideRuler(1), 1);
    // Officers 10 and 11 only; ruler 1's own officer is in city 3 and takes no part.
    EXPECT_EQ(CollectBattleUnits(1, QueryOwnSide, nullptr, nullptr), 2);
    Settle();
    EXPECT_EQ(GetCityRuler(2), 1);
    EXPECT_TRUE(WorldIsConsistent());
}

// The first answer gives the city up, the second decides on the fire. The retreat is already done
// when LaunchInvasion returns, so officer 10 is looked up in city 3 both before and after Settle.
TEST_F(DefenceTest, APersonsDefenderGivesTheCityUpAndMayBurnIt) {
    struct Case {
        std::deque<int> answers;
        bool burns;
    } cases[] = {
        {{1, 0}, false},  // given up, not burned
        {{1, 1}, true},   // given up and set on fire
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once, and it calls TearDown once more after the
        // loop, so both must bear being run twice in a row.
        SetUp();
        SetPlayerControl(1);
        PersonScenes();
        MakeServing(10, 1, 2, {.war = 95, .soldiers = 3000});
        SetCityDevelopment(2, 500);
        SetCityPopulation(2, 1000);
        const int gold = GetRulerGold(1);
        Answers = c.answers;
        LaunchInvasion(Attack());
        EXPECT_EQ(GetBattleWinner(), CampAttack);
        EXPECT_EQ(GetSideUnitHead(1), 0xFFFF);
        // War 95: never taken in a plain retreat, and 90 - 95 gives 0 in a fire.
        EXPECT_EQ(GetOfficerCity(10), 3);
        // Fire leaves a fifth of the development, 500 to 100, and takes a tenth of the population,
        // 1000 to 900.
        EXPECT_EQ(GetCityDevelopment(2), c.burns ? 100 : 500);
        EXPECT_EQ(GetCityPopulation(2), c.burns ? 900 : 1000);
        EXPECT_EQ(GetRulerGold(1) >= gold, true);
        Settle();
        EXPECT_EQ(GetCityRuler(2), 2);
        EXPECT_EQ(GetOfficerCity(10), 3);
        EXPECT_TRUE(WorldIsConsistent());
        TearDown();
    }
}

TEST_F(DefenceTest, ThePartnerJoinsAsTheFourthSideOrRefuses) {
    struct Case {
        bool alliedWithDefender, soldiers, joins;
    } cases[] = {
        {false, true, true},
        {true, true, false},    // allied with the defender
        {false, false, false},  // nobody able to march
    };
    for (const Case& c : cases) {
        SetUp();
        SetAllianceMonths(2, 3, 12);
        if (c.alliedWithDefender) SetAllianceMonths(1, 3, 12);
        // Six officers serve in city 5 and five units are expected on side 4, as one stays home.
        // With no soldiers nobody can march, which counts as a refusal.
        for (int o : {30, 31, 32, 33, 34, 35}) MakeServing(o, 3, 5, {.soldiers = c.soldiers ? 2000 : 0});
        SetJointOpPartner(2, 3);
        SetJointOpTargetCity(2, 2);
        SetJointOpTargetRuler(2, 1);
        SetRulerFamePoints(3, 100);
        MakeServing(10, 1, 2, {.soldiers = 30000});
        LaunchInvasion(Attack());
        EXPECT_EQ(GetSideRuler(4), c.joins ? 3 : 255) << c.alliedWithDefender << c.soldiers;
        EXPECT_EQ(CollectBattleUnits(4, QueryOwnSide, nullptr, nullptr), c.joins ? 5 : 0);
        // A partner that refuses loses 30 fame points, whether it would not come or could not.
        EXPECT_EQ(GetRulerFamePoints(3), c.joins ? 100 : 70);
        Settle();
        EXPECT_TRUE(WorldIsConsistent());
        TearDown();
    }
}

TEST_F(DefenceTest, AComputerDefenderCallsAnAllyNotAlliedWithTheAttacker) {
    struct Case {
        bool alliedWithAttacker, soldiers;
        int units, fame;
    } cases[] = {
        {false, true, 2, 100},
        {true, true, 0, 100},   // never asked
        {false, false, 0, 85},  // asked, nobody to send: refuses
    };
    for (const Case& c : cases) {
        SetUp();
        SetAllianceMonths(1, 3, 12);
        if (c.alliedWithAttacker) SetAllianceMonths(2, 3, 12);
        // The soldiers come to 29990 and 29989, so the two are never tied; officer 11, the weaker,
        // is the one checked as envoy below.
        for (int o : {10, 11}) MakeServing(o, 1, 2, {.soldiers = 30000 - o});
        for (int o : {30, 31}) MakeServing(o, 3, 4, {.soldiers = c.soldiers ? 2000 : 0});
        SetRulerFamePoints(3, 100);
        LaunchInvasion(Attack());
        EXPECT_EQ(CollectBattleUnits(2, QueryOwnSide, nullptr, nullptr), c.units) << c.alliedWithAttacker;
        // Refusing an ally's call costs 15 points, half of what a joint operation's partner loses.
        // An ally that was never asked keeps its 100.
        EXPECT_EQ(GetRulerFamePoints(3), c.fame) << c.alliedWithAttacker;
        EXPECT_NE(GetOfficerUnit(11), kNoUnitSlot);  // the envoy stands with the defence
        // Without the ally's army officer 30 has no arrival to compare with.
        if (c.units > 0) {
            EXPECT_EQ(GetUnitArrivalDelay(11), GetUnitArrivalDelay(30));
        }
        Settle();
        EXPECT_TRUE(WorldIsConsistent());
        TearDown();
    }
}

// Unlike the computer, a person may ask an ally that is also allied with the attacker; that ally
// refuses and pays the 15 points. A delay of -1 in a row means that the envoy shares officer 30's
// arrival.
TEST_F(DefenceTest, APersonsDefenderSendsAnEnvoyToItsAlly) {
    struct Case {
        bool alliedWithAttacker;
        int units, fame, delay;
    } cases[] = {
        {false, 2, 100, -1},  // the envoy comes back with the ally's army
        {true, 0, 85, 5},     // the ally refuses and the envoy comes back alone after five days
    };
    for (const Case& c : cases) {
        SetUp();
        SetPlayerControl(1);
        PersonScenes();
        SetAllianceMonths(1, 3, 12);
        if (c.alliedWithAttacker) SetAllianceMonths(2, 3, 12);
        for (int o : {10, 11}) MakeServing(o, 1, 2, {.soldiers = 30000 - o});
        for (int o : {30, 31}) MakeServing(o, 3, 4, {.soldiers = 2000});
        SetRulerFamePoints(3, 100);
        Answers = {0, 1};  // not given up; help asked
        LaunchInvasion(Attack());
        EXPECT_EQ(CollectBattleUnits(2, QueryOwnSide, nullptr, nullptr), c.units) << c.alliedWithAttacker;
        EXPECT_EQ(GetRulerFamePoints(3), c.fame) << c.alliedWithAttacker;
        // The first marchable officer of the city went, and stands with the defence.
        const int envoy = 10;
        // Stops here on failure, because the slot is used as an index for the side in the next
        // check.
        ASSERT_NE(GetOfficerUnit(envoy), kNoUnitSlot);
        EXPECT_EQ(GetSlotSide(GetOfficerUnit(envoy)), 1);
        // Every delay counts from the first battle day.
        EXPECT_EQ(GetUnitArrivalDelay(envoy), c.delay >= 0 ? std::max(c.delay - GetBattleDay(), 0) : GetUnitArrivalDelay(30));
        Settle();
        EXPECT_TRUE(WorldIsConsistent());
        TearDown();
    }
}

// Calls BurnCity directly instead of launching an invasion. The zeros in the computer's row are
// placeholders that no check reads, as its figures are worked out from the fame.
TEST_F(DefenceTest, ABurnedCityAndTheConquerorsHelp) {
    struct Case {
        bool person;
        std::deque<int> answers;
        std::deque<uint32_t> numbers;
        int famePoints, gold, development, attackerGold, attackerFood, attackerFame;
    } cases[] = {
        // Help of 2000 gold and 3000 food: the four values rise by 2 x 20 %.
        {true, {1}, {2000, 3000}, 0, 20000, 140, 18000, 9000 + 3000 - 3000, 500 + 3},
        // No help: the ruin's infamy, a fifth of the fame points and 20.
        {true, {0}, {}, 0, 20000, 100, 20000, 9000, 500 - 500 / 5 - 20},
        // A computer helps a famous defender with five times its fame (the
        // figures follow from that fame below).
        {false, {}, {}, 800, 20000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.person) SetPlayerControl(2);
        PersonScenes();
        GetInvasionScenes().number = NumberNext;
        Answers = c.answers;
        // Gold is asked for first and food second, so the order of the numbers matters.
        Numbers = c.numbers;
        SetRulerFamePoints(1, c.famePoints);
        SetRulerFamePoints(2, 500);
        SetRulerGold(2, c.gold);
        SetCityDevelopment(2, 500);
        SetCityPopulation(2, 10000);
        // LaunchInvasion has not run, so the city, both rulers and the army's provisions have to
        // be filled in by hand before BurnCity.
        BattleContext& ctx = GetBattleContext();
        ctx.targetCity = 2;
        ctx.defendingRuler = 1;
        ctx.attackingRuler = 2;
        SetSideProvisions(3, 3000);
        const int fame = GetRulerFame(1);
        if (!c.person) {
            ASSERT_GE(fame, 300);
        }
        BurnCity();
        EXPECT_EQ(GetCityPopulation(2), 9000) << c.person;
        // A fame of 300 gives 100 + 200 * 30 / 100 = 160. Gold and food then each fall by 1500 and
        // the attacker gains 3000 / 1000 = 3 fame points.
        EXPECT_EQ(GetCityDevelopment(2), c.person ? c.development : 100 + 100 * 2 * (10 * fame / 100) / 100)
            << c.person;
        EXPECT_EQ(GetRulerGold(2), c.person ? c.attackerGold : c.gold - 5 * fame) << c.person;
        EXPECT_EQ(GetRulerFood(2), c.person ? c.attackerFood : 9000 + 3000 - 5 * fame) << c.person;
        EXPECT_EQ(GetRulerFamePoints(2), c.person ? c.attackerFame : 500 + 10 * fame / 1000) << c.person;
        // Giving help first returns the army's 3000 provisions to the ruler's food; without help
        // they stay with side 3. The person test comes first because the computer's answer list is
        // empty and has no front.
        EXPECT_EQ(GetSideProvisions(3), c.person && c.answers.front() == 0 ? 3000 : 0) << c.person;
        TearDown();
    }
}

TEST_F(DefenceTest, APersonsPartnerIsAskedUntilItsAnswerStands) {
    struct Case {
        bool alliedWithDefender;
        std::deque<int> answers;
        bool joins;
        int asked;
    } cases[] = {
        {false, {1}, true, 1},
        // Allied with the defender: told so, asked again; no, and yes to
        // the warning, refuses.
        {true, {1, 0, 1}, false, 3},
        // No, then no to the warning: asked again, and joins.
        {false, {0, 0, 1}, true, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        SetPlayerControl(3);
        PersonScenes();
        SetAllianceMonths(2, 3, 12);
        if (c.alliedWithDefender) SetAllianceMonths(1, 3, 12);
        for (int o : {30, 31}) MakeServing(o, 3, 5, {.soldiers = 2000});
        SetJointOpPartner(2, 3);
        SetJointOpTargetCity(2, 2);
        SetJointOpTargetRuler(2, 1);
        SetRulerFamePoints(3, 100);
        MakeServing(10, 1, 2, {.soldiers = 30000});
        // Two no answers in a row bring the question back, and an empty script also answers no, so
        // each script has to end with an answer that settles the matter.
        Answers = c.answers;
        LaunchInvasion(Attack());
        // The count equals the length of the script in each row, which shows that all answers were
        // used and nothing more was asked.
        EXPECT_EQ(Asked, c.asked) << c.alliedWithDefender;
        EXPECT_EQ(GetSideRuler(4), c.joins ? 3 : 255) << c.alliedWithDefender;
        // The city's governor stays home; the other marches.
        EXPECT_EQ(CollectBattleUnits(4, QueryOwnSide, nullptr, nullptr), c.joins ? 1 : 0);
        EXPECT_EQ(GetRulerFamePoints(3), c.joins ? 100 : 70);
        Settle();
        EXPECT_TRUE(WorldIsConsistent());
        TearDown();
    }
}

}  // namespace
