// The yearly goals on a small world: the judgement of each goal type, the
// notes that fulfil or void a goal, the council's seats, and a few of the
// officials' proposals.
#include <gtest/gtest.h>

#include "baselib/random.h"

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "events/yearly_goals.h"
#include "events_fixture.h"

namespace {

// The world is a line of four cities with ruler 1 at one end, ruler 2 at the other and two cities
// between them. Goals are plain values: a case fills one, then has it judged, noted or voided, and
// reads its flags. The proposal methods work the other way round, filling a goal through a
// reference and returning the number of the message that goes with it. The council's cases seat
// officers and then read who sits where and whom they back. Whenever cities change hands in a way
// that matters for reach or borders, the distance tables are rebuilt before the next call.
class YearlyGoals : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        LinkCityLine({1, 2, 3, 4});
        MakeRuler(1, 1, 1);
        MakeRuler(2, 2, 4);
        RebuildDistanceTablesAfterLoad();
    }
    // The defaults 0xFFFF and 255 mean that the goal doesn't use that field. Attribute and person
    // have no parameter here, so goals that need them set them afterwards.
    static YearlyGoal Goal(int type, int amount = 0xFFFF, int ruler = 255, int city = 255) {
        YearlyGoal g = EmptyYearlyGoal();
        g.type = static_cast<uint16_t>(type);
        g.amount = static_cast<uint16_t>(amount);
        g.ruler = static_cast<uint16_t>(ruler);
        g.city = static_cast<uint16_t>(city);
        return g;
    }
    // Officer o serving ruler 1 in city 1 with the post.
    static void Official(int o, int post, const OfficerTraits& traits = {}) {
        MakeServing(o, 1, 1, traits);
        // The post is a bit, not an index: the council's case passes 1 << k for duty k.
        AssignOfficerPosts(o, post);
    }
};

// Most rows come in pairs on either side of a limit, such as 5,000 and 5,201 soldiers against
// 5,200, so a changed comparison fails one of the two.
TEST_F(YearlyGoals, EachTypeIsJudgedByItsOwnTest) {
    MakeServing(10, 1, 1, {.soldiers = 5200});
    SetCityAttribute(1, CityAttrCommerce, 300);
    SetHostility(2, 1, 30);
    YearlyGoal calm = Goal(GoalCalmRuler, 30, 2);
    YearlyGoal calmVoid = calm;
    calmVoid.flags = kGoalVoid;
    YearlyGoal allianceDone = Goal(GoalAlliance, 12, 2);
    allianceDone.flags = kGoalAchieved;
    YearlyGoal allianceVoid = allianceDone;
    // Both flags are set here, and void must win over achieved.
    allianceVoid.flags |= kGoalVoid;
    YearlyGoal commerce = Goal(GoalCityAttribute, 300, 255, 1);
    commerce.attribute = CityAttrCommerce;
    YearlyGoal commerceAbroad = commerce;
    // City 4 belongs to ruler 2; a goal on a city's value counts only while the city is the
    // ruler's own.
    commerceAbroad.city = 4;
    YearlyGoal unknownPerson = Goal(GoalRecruit);
    // 0xFFF0 is a person number that nobody in play has, unlike 0xFFFF, which means none was
    // named.
    unknownPerson.person = 0xFFF0;
    YearlyGoal beyond = Goal(11);
    // The achieved flag is set on purpose: an unknown type must fail even so.
    beyond.flags = kGoalAchieved;
    const struct {
        const char* what;
        YearlyGoal goal;
        bool achieved;
    } cases[] = {
        {"5,000 soldiers with 5,200", Goal(GoalTroops, 5000), true},
        {"5,201 soldiers with 5,200", Goal(GoalTroops, 5201), false},
        {"officers: the ruler and one more", Goal(GoalOfficers, 2), true},
        {"officers: three", Goal(GoalOfficers, 3), false},
        {"own city", Goal(GoalTakeCity, 0xFFFF, 255, 1), true},
        {"a foreign city", Goal(GoalTakeCity, 0xFFFF, 255, 4), false},
        {"commerce reached", commerce, true},
        {"commerce of a city lost", commerceAbroad, false},
        {"hostility at most 30", calm, true},
        {"hostility, its ruler gone", calmVoid, false},
        {"alliance noted", allianceDone, true},
        {"alliance noted, then void", allianceVoid, false},
        {"alliance not noted", Goal(GoalAlliance, 12, 2), false},
        {"a person not in play", unknownPerson, false},
        {"a type above 10", beyond, false},
        {"no goal", EmptyYearlyGoal(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsYearlyGoalAchieved(c.goal, 1), c.achieved) << c.what;
}

// A note returns whether it applied to the goal, which isn't the same as fulfilling it: the
// incitement below returns true and leaves the goal open.
TEST_F(YearlyGoals, TheNotesFulfilOnlyTheirOwnTarget) {
    YearlyGoal alliance = Goal(GoalAlliance, 18, 2);
    EXPECT_FALSE(NoteAllianceForGoal(alliance, 3, 24)) << "another ruler";
    EXPECT_FALSE(NoteAllianceForGoal(alliance, 2, 17)) << "too short";
    EXPECT_TRUE(NoteAllianceForGoal(alliance, 2, 24));
    // The goal takes over the length agreed: it asked for 18 months and now holds 24.
    EXPECT_EQ(alliance.amount, 24);
    EXPECT_TRUE(alliance.flags & kGoalAchieved);

    YearlyGoal split = Goal(GoalSplitRealm, 0xFFFF, 2);
    // Splitting a realm takes two notes in order. The independence counts only after an incitement
    // against the same ruler, so this early one changes nothing.
    EXPECT_FALSE(NoteIndependenceForGoal(split, 2)) << "an independence before any incitement";
    EXPECT_TRUE(NoteInciteForGoal(split, 2));
    EXPECT_FALSE(split.flags & kGoalAchieved);
    EXPECT_TRUE(NoteIndependenceForGoal(split, 2));
    EXPECT_TRUE(split.flags & kGoalAchieved);

    YearlyGoal weapon = Goal(GoalJointWeapon, 2, 2);
    EXPECT_FALSE(NoteJointDevelopmentForGoal(weapon, 2, 1));
    EXPECT_TRUE(NoteJointDevelopmentForGoal(weapon, 2, 2));

    YearlyGoal riot = Goal(GoalStirRiot, 0xFFFF, 2, 4);
    EXPECT_FALSE(NoteRiotForGoal(riot, 1));
    // The goal names both city 4 and ruler 2, so a riot there doesn't count while someone else
    // holds the city.
    ChangeCityRuler(4, 1);
    EXPECT_FALSE(NoteRiotForGoal(riot, 4)) << "the city has changed hands";
    ChangeCityRuler(4, 2);
    EXPECT_TRUE(NoteRiotForGoal(riot, 4));

    YearlyGoal calm = Goal(GoalCalmRuler, 30, 2);
    EXPECT_FALSE(VoidGoalOnRulerRemoved(calm, 3));
    EXPECT_TRUE(VoidGoalOnRulerRemoved(calm, 2));
    EXPECT_FALSE(NoteAllianceForGoal(calm, 2, 99));
    YearlyGoal none = EmptyYearlyGoal();
    // 255 equals the unused ruler field of an empty goal, so comparing rulers alone would void a
    // goal that was never set.
    EXPECT_FALSE(VoidGoalOnRulerRemoved(none, 255)) << "an empty goal names no ruler";
    YearlyGoal voided = Goal(GoalAlliance, 12, 2);
    voided.flags = kGoalVoid;
    // Ruler and length both match, so only the void flag can refuse the note.
    EXPECT_FALSE(NoteAllianceForGoal(voided, 2, 12));
}

TEST_F(YearlyGoals, AchievedGoalsEarnTheirTypesFamePoints) {
    // The index is the goal type, 0 to 10; a type outside that range must give 0 rather than read
    // past the table.
    const int points[] = {50, 35, 40, 25, 30, 30, 40, 25, 35, 40, 40};
    for (int type = 0; type <= 10; ++type) EXPECT_EQ(GoalFamePoints(type), points[type]) << type;
    EXPECT_EQ(GoalFamePoints(11), 0);
    EXPECT_EQ(GoalFamePoints(GoalNone), 0);
}

TEST_F(YearlyGoals, ACouncilNeedsAnAdviserWithinReachAndFourDuties) {
    GoalCouncil council;
    EXPECT_FALSE(ChooseOfficials(1, council)) << "no adviser";
    MakeServing(20, 1, 1, {.intelligence = 90});
    SetRulerAdviser(1, 20);
    // Officers 30 to 32 get the bits 1, 2 and 4, three different duties and one too few; officer
    // 33 brings the fourth with bit 8.
    for (int k = 0; k < 3; ++k) Official(30 + k, 1 << k);
    // The council is emptied before each new try, so a seat read afterwards was filled by that
    // call.
    EmptyGoalCouncil(council);
    EXPECT_FALSE(ChooseOfficials(1, council)) << "three duties";
    Official(33, 1 << 3);
    EmptyGoalCouncil(council);
    EXPECT_TRUE(ChooseOfficials(1, council));
    EXPECT_EQ(council.seats[kGoalRulerSeat].officer, 1);
    EXPECT_EQ(council.seats[kGoalAdviserSeat].officer, 20);
    // A duty's seat is the first duty seat plus the number of its bit: bit 3 puts officer 33 in
    // the fourth one. The fifth duty has no holder and its seat stays at 0xFFFF.
    EXPECT_EQ(council.seats[kGoalFirstDutySeat + 3].officer, 33);
    EXPECT_EQ(council.seats[kGoalFirstDutySeat + 4].officer, 0xFFFF);

    // An adviser in a city cut off from the ruler's by another's city.
    ChangeCityRuler(3, 1);
    // City 2 is the only link between cities 1 and 3 on the line, so giving it to ruler 2 cuts the
    // realm in two.
    ChangeCityRuler(2, 2);
    // The tables still describe the old owners until this call; without it the adviser could seem
    // within reach.
    RebuildDistanceTablesAfterLoad();
    MoveOfficer(20, 3);
    EmptyGoalCouncil(council);
    EXPECT_FALSE(ChooseOfficials(1, council));
}

TEST_F(YearlyGoals, TheBestOfficialIsNeverTheAdviser) {
    Official(30, PostMilitary, {.war = 99});
    Official(31, PostMilitary, {.war = 60});
    // The list ends at 0xFFFF, so it needs that closing entry.
    uint32_t list[] = {30, 31, 0xFFFF};
    EXPECT_EQ(BestOfficialForDuty(PostMilitary, 1, list), 30);
    // Officer 30 is still the stronger in war, so the choice of 31 comes from the adviser's post
    // alone.
    SetRulerAdviser(1, 30);
    EXPECT_EQ(BestOfficialForDuty(PostMilitary, 1, list), 31);
    EXPECT_EQ(BestOfficialForDuty(PostDiplomacy, 1, list), 0xFFFF) << "nobody holds the post";
}

TEST_F(YearlyGoals, ASeatWithoutAProposalBacksAnotherOrSpeaksForItself) {
    GoalCouncil council;
    EmptyGoalCouncil(council);
    council.seats[2].officer = 30;
    council.seats[3].officer = 31;
    // Neither seat has a goal, so there is nobody to back and both get the message of speaking for
    // themselves.
    SupportOtherSeats(council);
    EXPECT_EQ(council.seats[2].message, 44082);
    EXPECT_EQ(council.seats[3].message, 44082);

    EmptyGoalCouncil(council);
    council.seats[2].officer = 30;
    council.seats[2].goal = Goal(GoalTroops, 9000);
    council.seats[2].message = 44022;
    council.seats[3].officer = 31;
    SupportOtherSeats(council);
    EXPECT_EQ(council.seats[3].message, 44023);
    // The backed seat is recorded by its officer's number, 30, not by its index, 2.
    EXPECT_EQ(council.seats[3].supported, 30);
    EXPECT_EQ(council.seats[2].supported, 0xFFFF);
}

TEST_F(YearlyGoals, ComputerRulersHaveTheirGoalsEmptiedAndNeverJudged) {
    // The points are set to a known value so that a reward or a penalty would show; the goal must
    // vanish without either.
    SetRulerFamePoints(2, 100);
    SetRulerYearlyGoal(2, Goal(GoalTroops, 60000));
    RunYearlyGoals();
    EXPECT_FALSE(IsGoalSet(GetRulerYearlyGoal(2)));
    EXPECT_EQ(GetRulerFamePoints(2), 100);
}

TEST_F(YearlyGoals, TheMilitaryOfficialAsksForTroopsWhenThereIsNothingToAttack) {
    // Ruler 1 borders only its own cities once it holds 2 and 3.
    ChangeCityRuler(2, 1);
    ChangeCityRuler(3, 1);
    // Ruler 2's only city goes to nobody, so no rival's city is left on the line to attack.
    ChangeCityRuler(4, 255);
    RebuildDistanceTablesAfterLoad();
    MakeServing(10, 1, 1, {.soldiers = 3000});
    YearlyGoal goal = EmptyYearlyGoal();
    EXPECT_EQ(ProposeMilitaryGoal(1, 10, goal), 44022);
    EXPECT_EQ(goal.type, GoalTroops);
    EXPECT_EQ(goal.amount, 18000);
}

TEST_F(YearlyGoals, ThePersonnelOfficialAsksForThreeOfficersACityInASmallRealm) {
    ChangeCityRuler(2, 1);
    RebuildDistanceTablesAfterLoad();
    YearlyGoal goal = EmptyYearlyGoal();
    EXPECT_EQ(ProposePersonnelGoal(1, 1, goal), 44049);
    EXPECT_EQ(goal.type, GoalOfficers);
    // Two cities at three officers each make 6.
    EXPECT_EQ(goal.amount, 6);
}

TEST_F(YearlyGoals, TheDiplomatProposesAnAllianceOfAtLeastAYear) {
    Official(30, PostDiplomacy);
    SetOfficerCalm(30, 4);
    // 50 is the highest hostility at which an alliance is still proposed; the 51 below is the
    // first value too high.
    SetHostility(2, 1, 50);
    // The length is drawn at random, so forty seeds are tried to show that it stays within 12 to
    // 23 months.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SetRandomSeed(seed);
        YearlyGoal goal = EmptyYearlyGoal();
        ASSERT_EQ(ProposeDiplomacyGoal(1, 30, goal), 44000);
        EXPECT_EQ(goal.ruler, 2);
        EXPECT_GE(goal.amount, 12);
        EXPECT_LT(goal.amount, 12 + 12);
    }
    SetHostility(2, 1, 51);
    YearlyGoal goal = EmptyYearlyGoal();
    // Only the alliance is ruled out here; the diplomat may still propose something else.
    EXPECT_NE(ProposeDiplomacyGoal(1, 30, goal), 44000) << "too hostile for an alliance";
}

TEST_F(YearlyGoals, TheDomesticOfficialRaisesAValueBelowItsMarkWithinTheCitysCap) {
    // Development, commerce and defence at their marks; flood control below.
    SetCityAttribute(1, CityAttrDevelopment, 400);
    SetCityAttribute(1, CityAttrCommerce, 400);
    SetCityAttribute(1, CityAttrDefence, 500);
    SetCityAttribute(1, CityAttrFloodControl, 40);
    // Reading the value back shows that the city took the full 400. Were it held lower, commerce
    // could fall below its mark and compete with flood control.
    ASSERT_EQ(GetCityAttribute(1, CityAttrCommerce), 400);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        YearlyGoal goal = EmptyYearlyGoal();
        ASSERT_EQ(ProposeDomesticGoal(1, 1, goal), 44015);
        EXPECT_EQ(goal.type, GoalCityAttribute);
        EXPECT_EQ(goal.city, 1);
        EXPECT_EQ(goal.attribute, CityAttrFloodControl);
        // From 40 the goal asks for a rise of 30, 35 or 40, depending on the seed.
        EXPECT_TRUE(goal.amount == 70 || goal.amount == 75 || goal.amount == 80) << goal.amount;
    }
    // At 60 flood control has reached its mark as well, so the official has nothing left to raise.
    SetCityAttribute(1, CityAttrFloodControl, 60);
    YearlyGoal goal = EmptyYearlyGoal();
    EXPECT_EQ(ProposeDomesticGoal(1, 1, goal), kNoProposal) << "every value at its mark";
}

TEST_F(YearlyGoals, ARealmOfFortySixCitiesAimsAtTheLastOne) {
    for (int c = 1; c <= kCityCount; ++c) ChangeCityRuler(c, 1);
    // Every city was just given to ruler 1, so handing back city 47 leaves him 46 and a single
    // target.
    ChangeCityRuler(47, 2);
    YearlyGoal goal = EmptyYearlyGoal();
    EXPECT_EQ(ProposeStratagemGoal(1, 1, goal), 44028);
    EXPECT_EQ(goal.type, GoalTakeCity);
    EXPECT_EQ(goal.city, 47);
    SetAllianceMonths(1, 2, 12);
    // The first proposal filled this goal, so it is emptied before another official is asked.
    goal = EmptyYearlyGoal();
    EXPECT_NE(ProposeSpecialGoal(1, 1, goal), 44029) << "an ally's city is no final target";
}

}  // namespace
