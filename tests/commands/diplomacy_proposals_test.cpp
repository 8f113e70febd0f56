// The joint operation, the threat, the aid and the joint development on the
// tables: when a ruler takes each by reckoning, and what each changes when
// it is taken or refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/diplomacy.h"
#include "commands/diplomacy_proposals.h"
#include "commands/joint_development.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "diplomacy_fixture.h"

namespace {

// JointOperationTest puts ruler 3, his lord and his city into the world. The joint development
// cases use only the ruler's number, as a partner the target already has.
constexpr int kThird = 3, kThirdLord = 3, kThirdCity = 7;
// Both officers serve the target: 20 brings the soldiers that can march in a joint operation, 21
// governs a second city in the threat test.
constexpr int kTargetGeneral = 20, kTargetGovernor = 21;

// The tables and the current proposal are shared state that the setters write directly. Evaluate
// functions take no arguments and give the target's answer from that state, Check functions return
// a code where 0 means the command may start, and Apply functions are handed the answer and write
// its consequences. A test can therefore try a refusal or an agreement without first making the
// target willing.
class ProposalsTest : public DiplomacyWorldTest {
protected:
    // Zero months ends the alliance, which is how the command checks get back to a world without
    // an ally.
    void Ally(int months) { SetAllianceMonths(kProposer, kTarget, months); }
    // Kind 1 is bit 0x40 and kind 6 is 0x800, so the six together fill the mask 0x0FC0 that the
    // case loops clear. The kind has to be 1 to 6, since 0 would shift by a negative count. Bits
    // are only added here, never taken away.
    void Own(int ruler, int kind) { SetRulerFlags(ruler, 0x40 << (kind - 1)); }
};

// ---- The joint weapon development ----

TEST_F(ProposalsTest, AWeaponCostsFourThousandFiveHundredALevelAndTakesSixMonths) {
    for (int kind = 1; kind <= 6; ++kind) {
        EXPECT_EQ(GetWeaponDevelopmentCost(kind), 4500 * kind) << kind;
        EXPECT_EQ(GetWeaponDevelopmentMonths(kind), 6 * kind) << kind;
    }
    // The dearest kind in plain figures. Half as much again is 40500, the gold at which the
    // partner test turns.
    EXPECT_EQ(GetWeaponDevelopmentCost(6), 27000);
    int cost = 0, months = 0;
    Own(kProposer, 1);
    Own(kProposer, 3);
    // With 1 and 3 owned the lowest gap is kind 2, not the kind after the highest owned. Its price
    // of 4500 * 2 and its 6 * 2 months come back through the two pointers.
    EXPECT_EQ(FindNextWeaponKind(kProposer, &cost, &months), 2);
    EXPECT_EQ(cost, 9000);
    EXPECT_EQ(months, 12);
    for (int kind = 1; kind <= 6; ++kind) Own(kProposer, kind);
    // 0xFFFF is the answer when no kind is left, so a caller has to test for it before using the
    // result as a kind.
    EXPECT_EQ(FindNextWeaponKind(kProposer, &cost, &months), 0xFFFF);
}

// The price and the months are those of the next kind not yet owned. With 1 and 2 owned that is
// kind 3, at 13500 gold and 18 months: 13000 gold gives code 4, exactly 13500 passes, and an
// alliance of 17 months is one short and gives code 5.
TEST_F(ProposalsTest, TheJointDevelopmentCommandSaysWhyItCannotStart) {
    struct Case {
        const char* what;
        int vigour, allianceMonths, gold, underWay;
        std::initializer_list<int> owned;
        int code;
    } const cases[] = {
        {"ready", 100, 60, 20000, 0, {}, 0},
        {"no envoy with 50 vigour", 49, 60, 20000, 0, {}, 1},
        {"no ally", 100, 0, 20000, 0, {}, 2},
        {"a development under way", 100, 60, 20000, 3, {}, 6},
        {"all six owned", 100, 60, 20000, 0, {1, 2, 3, 4, 5, 6}, 3},
        {"kinds 1 and 2 owned with 13000 gold", 100, 60, 13000, 0, {1, 2}, 4},
        {"kinds 1 and 2 owned with 13500 gold", 100, 60, 13500, 0, {1, 2}, 0},
        {"an alliance too short for kind 3", 100, 17, 13500, 0, {1, 2}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOfficerVigour(kEnvoy, c.vigour);
        SetAllianceMonths(kProposer, kTarget, c.allianceMonths);
        SetRulerGold(kProposer, c.gold);
        SetWeaponDevKind(kProposer, c.underWay);
        // Own only sets bits, so without this the kinds owned in one row would still be owned in
        // the next.
        ClearRulerFlags(kProposer, 0x0FC0);
        for (int kind : c.owned) Own(kProposer, kind);
        uint32_t allies[32] = {};
        EXPECT_EQ(CheckJointDevelopmentCommand(kProposer, allies), c.code);
        // The ally has to be in the list even when the command then fails for another reason, as
        // in the rows with codes 3 to 6. Nothing is asked of the list when the envoy is missing.
        if (c.allianceMonths > 0 && c.code != 1) {
            EXPECT_EQ(allies[0], static_cast<uint32_t>(kTarget));
        }
    }
}

// Each kind is held against the whole purse, not against what the cheaper ones would leave. 20000
// gold lists kinds 1 to 4, the last at 18000, though the four together would cost 45000. The
// months count inclusively: an alliance of 12 still allows kind 2, which takes 12.
TEST_F(ProposalsTest, TheWeaponListStopsAtTheFirstKindTheRulerCannotPay) {
    struct Case {
        int gold, allianceMonths;
        std::initializer_list<int> owned;
        std::initializer_list<int> listed;
    } const cases[] = {
        // Kind 5 (22500) ends the scan.
        {20000, 60, {}, {1, 2, 3, 4}},
        // The alliance's months bound the kinds.
        {20000, 12, {}, {1, 2}},
        // The owned are skipped, the scan goes on past them.
        {20000, 60, {1, 3}, {2, 4}},
        {30000, 60, {1, 2, 3, 4, 5}, {6}},
        {4499, 60, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.allianceMonths << " months");
        SetRulerGold(kProposer, c.gold);
        Ally(c.allianceMonths);
        ClearRulerFlags(kProposer, 0x0FC0);
        for (int kind : c.owned) Own(kProposer, kind);
        // Index 0 stands for kind 1. The array starts out false in each pass, so a mark can only
        // come from this call.
        bool marked[6] = {};
        EXPECT_EQ(ListDevelopableWeapons(kProposer, kTarget, marked), static_cast<int>(c.listed.size()));
        bool expected[6] = {};
        for (int kind : c.listed) expected[kind - 1] = true;
        for (int kind = 1; kind <= 6; ++kind) EXPECT_EQ(marked[kind - 1], expected[kind - 1]) << "kind " << kind;
    }
}

// Kind 6 costs 27000 and 27000 * 3 / 2 is 40500, which is accepted while 40499 is not. The last
// four rows offer 100000 gold, so their refusals come from the hostility, the weapon owned, the
// partner or the enmity and not from the purse.
TEST_F(ProposalsTest, ThePartnerWantsHalfAsMuchGoldAgainAsTheCost) {
    Ally(36);
    SetHostility(kTarget, kProposer, 0);
    SetProposalWeapon(6);
    struct Case {
        const char* what;
        int gold, hostility;
        bool ownsIt, hasPartner, mainEnemy, accepted;
    } const cases[] = {
        {"40500 gold for kind 6", 40500, 0, false, false, false, true},
        {"just short of it", 40499, 0, false, false, false, false},
        {"exactly the cost", 27000, 0, false, false, false, false},
        {"too hostile", 100000, 80, false, false, false, false},
        {"owns the weapon", 100000, 0, true, false, false, false},
        {"has a partner", 100000, 0, false, true, false, false},
        {"the main enemy", 100000, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRulerGold(kTarget, c.gold);
        SetHostility(kTarget, kProposer, c.hostility);
        ClearRulerFlags(kTarget, 0x0FC0);
        if (c.ownsIt) Own(kTarget, 6);
        // 255 marks an empty place, both for the partner here and for the main enemy below.
        SetWeaponDevPartner(kTarget, c.hasPartner ? kThird : 255);
        SetMainEnemy(kTarget, c.mainEnemy ? kProposer : 255);
        EXPECT_EQ(EvaluateJointDevelopment(), c.accepted);
    }
}

TEST_F(ProposalsTest, AJointDevelopmentAgreedBindsBothAndTellsTheGoal) {
    Ally(36);
    SetRulerGold(kTarget, 30000);
    SetHostility(kProposer, kTarget, 20);
    SetHostility(kTarget, kProposer, 20);
    SetProposalWeapon(3);
    YearlyGoal goal = EmptyYearlyGoal();
    // The goal belongs to the target and names the proposer and kind 3. It matches the development
    // about to be agreed, so applying the agreement has to mark it achieved.
    goal.type = GoalJointWeapon;
    goal.ruler = kProposer;
    goal.amount = 3;
    SetRulerYearlyGoal(kTarget, goal);
    ApplyJointDevelopment(kProposer, true);
    // Each side is checked against the other, since the kind, the months, the partner and the fall
    // in hostility from 20 to 15 are written for both rulers.
    for (const auto& [side, other] : {std::pair{kProposer, kTarget}, std::pair{kTarget, kProposer}}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(GetWeaponDevKind(side), 3);
        EXPECT_EQ(GetWeaponDevMonths(side), 18);
        EXPECT_EQ(GetWeaponDevPartner(side), other);
        EXPECT_EQ(GetHostility(side, other), 15);
    }
    // The price is not shared out: each side pays the full 4500 * 3.
    EXPECT_EQ(GetRulerGold(kProposer), 20000 - 13500);
    EXPECT_EQ(GetRulerGold(kTarget), 30000 - 13500);
    EXPECT_NE(GetRulerYearlyGoal(kTarget).flags & kGoalAchieved, 0);
    EXPECT_EQ(GetOfficerVigour(kEnvoy), 50);
    EXPECT_EQ(GetRulerActions(kProposer), 2);
}

TEST_F(ProposalsTest, AJointDevelopmentRefusedCostsNothingButGoodWill) {
    Ally(36);
    SetHostility(kProposer, kTarget, 20);
    SetProposalWeapon(1);
    ApplyJointDevelopment(kProposer, false);
    // A refusal adds 5 to the proposer's hostility, as much as an agreement takes away.
    EXPECT_EQ(GetHostility(kProposer, kTarget), 25);
    // Kind 0 means that no development is under way.
    EXPECT_EQ(GetWeaponDevKind(kProposer), 0);
    EXPECT_EQ(GetRulerGold(kProposer), 20000);
}

TEST_F(ProposalsTest, TwoComputerRulersAgreeAJointDevelopmentWithoutAMeeting) {
    Ally(36);
    SetRulerGold(kTarget, 40500);
    SetProposalWeapon(6);
    SetRulerGold(kProposer, 27000);
    // The proposal is evaluated and applied in one call. The target holds exactly the 40500 he
    // wants to see, and the proposer exactly the 27000 he has to pay, which leaves him with 0.
    EXPECT_TRUE(ProposeJointDevelopment(kProposer));
    EXPECT_EQ(GetWeaponDevKind(kTarget), 6);
    EXPECT_EQ(GetRulerGold(kProposer), 0);
}

// ---- The joint operation ----

class JointOperationTest : public ProposalsTest {
protected:
    // The base set-up comes first because the third ruler and the links are added to its world.
    // What is left at the end is a proposal the target accepts without any offer: an ally of 24
    // months, the same main enemy, and a general with soldiers to march. The cases then spoil one
    // condition or another.
    void SetUp() override {
        ProposalsTest::SetUp();
        // The third ruler's city lies between the two allies.
        MakeRuler(kThird, kThirdLord, kThirdCity);
        LinkCityLine({kHome, kThirdCity, kTargetCity});
        // The distances follow from the links, so they are rebuilt once the line of cities is in
        // place.
        RebuildDistanceTables();
        MakeServing(kTargetGeneral, kTarget, kTargetCity, OfficerTraits{.war = 80, .soldiers = 5000});
        // The proposer's army outweighs the partner's twice over.
        for (int officer : {11, 12}) MakeServing(officer, kProposer, kHome, OfficerTraits{.war = 100, .soldiers = 20000});
        Ally(24);
        SetProposalCity(kThirdCity);
        SetMainEnemy(kProposer, kThird);
        SetMainEnemy(kTarget, kThird);
    }
};

// At hostility 20 the need is 45 * 30 + 1350 = 2700. 30 % of it is 810, so 809 gold is one short,
// while 5400 is twice the need and reckons to 120. Without an offer the rows want a common main
// enemy, little hostility and an envoy above 79 in politics. No gold helps past hostility 80,
// against the partner's own ally, or without soldiers.
TEST_F(JointOperationTest, AJointOperationIsReckonedByTheOfferTheEnemiesAndTheMarch) {
    // need = 45 (h 3 / 2) + 1350; with h = 20 it is 2700.
    struct Case {
        const char* what;
        int hostility, politics;
        uint32_t gold;
        int targetEnemy;
        bool partnerAlliedWithOwner, soldiers, accepted;
    } const cases[] = {
        {"one enemy and a friendly word", 0, 100, 0, kThird, false, true, true},
        {"the partner without the proposer's enemy", 0, 100, 0, 255, false, true, false},
        {"another enemy without an offer", 0, 100, 0, 4, false, true, false},
        {"too cold without an offer", 11, 100, 0, kThird, false, true, false},
        {"an envoy of 79", 0, 79, 0, kThird, false, true, false},
        {"below 30 % of the need", 20, 100, 809, kThird, false, true, false},
        // 50 + 200 / 2 - 30: past 99 it always succeeds.
        {"twice the need", 20, 100, 5400, kThird, false, true, true},
        {"the partner allied with the owner", 20, 100, 10000, kThird, true, true, false},
        {"nobody of the partner can march", 20, 100, 10000, kThird, false, false, false},
        {"too hostile", 81, 100, 10000, kThird, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHostility(kTarget, kProposer, c.hostility);
        SetOfficerPolitics(kEnvoy, c.politics);
        // The previous row's gold has to go first, because a row with 0 gold stands for no offer
        // at all.
        ClearProposalOffer();
        SetOfferGold(c.gold);
        SetMainEnemy(kTarget, c.targetEnemy);
        SetAllianceMonths(kTarget, kThird, c.partnerAlliedWithOwner ? 6 : 0);
        // Written in both directions, so the row without soldiers does not leave the general empty
        // for the row after it.
        SetOfficerSoldiers(kTargetGeneral, c.soldiers ? 5000 : 0);
        EXPECT_EQ(EvaluateJointOperation(), c.accepted);
    }
    // Two rulers without a main enemy share "none".
    SetMainEnemy(kProposer, 255);
    SetMainEnemy(kTarget, 255);
    // The last row left hostility 81 and 10000 gold behind. Both are put back so that the answer
    // rests on the shared enemy and the envoy alone.
    SetHostility(kTarget, kProposer, 0);
    SetOfficerPolitics(kEnvoy, 100);
    ClearProposalOffer();
    EXPECT_TRUE(EvaluateJointOperation());
}

TEST_F(JointOperationTest, AJointOperationAgreedKeepsTheOfferAsTheReward) {
    SetOfferFood(3000);
    SetHostility(kProposer, kTarget, 20);
    ApplyJointOperation(kProposer, true);
    EXPECT_EQ(GetJointOpPartner(kProposer), kTarget);
    EXPECT_EQ(GetJointOpTargetCity(kProposer), kThirdCity);
    EXPECT_EQ(GetJointOpTargetRuler(kProposer), kThird);
    EXPECT_EQ(GetJointOpMonths(kProposer), 3);
    // The reward is a bare amount with its kind beside it; for food the kind is 1. The two have to
    // be read together.
    EXPECT_EQ(GetJointOpReward(kProposer), 3000);
    EXPECT_EQ(GetJointOpRewardKind(kProposer), 1);
    EXPECT_EQ(GetHostility(kProposer, kTarget), 15);
    EXPECT_EQ(GetOfficerVigour(kEnvoy), 60);
    // Nothing is handed over before the battle.
    EXPECT_EQ(GetRulerGold(kTarget), 1000);
}

TEST_F(JointOperationTest, ARefusedProposalEndsTheRunningJointOperation) {
    ApplyJointOperation(kProposer, true);
    // The partner has to be there first, or the 255 after the refusal would show nothing.
    ASSERT_EQ(GetJointOpPartner(kProposer), kTarget);
    // Set after the agreement, which itself lowers the hostility, so that the refusal's 5 is
    // counted from a known 20.
    SetHostility(kProposer, kTarget, 20);
    ApplyJointOperation(kProposer, false);
    EXPECT_EQ(GetJointOpPartner(kProposer), 255);
    EXPECT_EQ(GetHostility(kProposer, kTarget), 25);
}

TEST_F(JointOperationTest, TheJointOperationCommandNeedsAnAllyAndACity) {
    EXPECT_EQ(CheckJointOperationCommand(kProposer), 0);
    SetOfficerVigour(kEnvoy, 39);
    EXPECT_EQ(CheckJointOperationCommand(kProposer), 1);
    // 40 is the least vigour that passes, so the next code can only come from the missing ally.
    SetOfficerVigour(kEnvoy, 40);
    Ally(0);
    EXPECT_EQ(CheckJointOperationCommand(kProposer), 2);
}

// ---- The threat ----

class ThreatTest : public ProposalsTest {
protected:
    // The target begins as a neighbour who would submit: weak, of low ambition and without
    // hostility. The links come before the rebuilding of the distances, as these are derived from
    // them.
    void SetUp() override {
        ProposalsTest::SetUp();
        LinkCities(kHome, kTargetCity);
        RebuildDistanceTables();
        // The proposer's two officers weigh 25 each; the target's lord 2.
        SetOfficerWar(kLord, 100);
        SetOfficerWar(kEnvoy, 100);
        SetOfficerWar(kTargetLord, 8);
        SetOfficerAmbition(kTargetLord, 5);
        SetHostility(kTarget, kProposer, 0);
    }
};

// Ambition decides which rule applies. Up to 10 the ruler gives in while his hostility is below
// 70. At 11 it has to be below 60, and the proposer's strength divided by 30 must also reach his
// own: 50 / 30 is 1 in whole numbers, enough against war 4 but not against war 8.
TEST_F(ThreatTest, AThreatIsTakenOnlyByAWeakNeighbourOfOneCity) {
    struct Case {
        const char* what;
        int hostility, ambition, targetWar;
        bool adjacent, accepted;
    } const cases[] = {
        {"a weak neighbour of one city", 69, 10, 8, true, true},
        {"hostility at the limit", 70, 10, 8, true, false},
        // The target's lord weighs 1: 50 / 30 reaches him.
        {"an ambitious ruler below 60", 59, 11, 4, true, true},
        {"an ambitious ruler resists from 60", 60, 11, 4, true, false},
        // 50 / 30 falls below the target's 2.
        {"an ambitious ruler wants thirty times the strength", 0, 11, 8, true, false},
        {"not a neighbour", 0, 5, 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOfficerWar(kTargetLord, c.targetWar);
        SetHostility(kTarget, kProposer, c.hostility);
        SetOfficerAmbition(kTargetLord, c.ambition);
        SetRulersAdjacent(kProposer, kTarget, c.adjacent);
        EXPECT_EQ(EvaluateThreat(), c.accepted);
    }
    SetHostility(kTarget, kProposer, 0);
    SetOfficerAmbition(kTargetLord, 5);
    // The last row left the two rulers apart, so they are made neighbours again.
    SetRulersAdjacent(kProposer, kTarget, true);
    // The two refusals that follow mean something only if the target would have submitted before
    // his surroundings changed.
    ASSERT_TRUE(EvaluateThreat());
    // Whatever the strengths: a vacant city beside his own, or a second city.
    LinkCities(kTargetCity, 8);
    EXPECT_FALSE(EvaluateThreat());
    ChangeCityRuler(8, kTarget);
    EXPECT_FALSE(EvaluateThreat());
}

TEST_F(ThreatTest, ARulerWhoSubmitsIsMergedWithHisOfficersAndGovernors) {
    // A second city of the loser, with a governor of its own.
    ChangeCityRuler(8, kTarget);
    MakeServing(kTargetGovernor, kTarget, 8, OfficerTraits{.loyalty = 90});
    // The governor's post has to exist before the merger, because the test then asks that he still
    // holds it under the new ruler.
    ASSERT_EQ(GetCityGovernor(8), kTargetGovernor);
    SetRulerGold(kTarget, 700);
    SetRulerFamePoints(kProposer, 100);
    SetHostility(kTarget, kProposer, 50);
    // Both distances are read before the merger, so the expected loyalties do not depend on
    // anything it changes.
    const int lordDistance = CompatibilityDistance(kTargetLord, kLord);
    const int governorDistance = CompatibilityDistance(kTargetGovernor, kLord);
    ApplyThreat(kProposer, true);
    EXPECT_TRUE(IsRulerGone(kTarget));
    EXPECT_EQ(GetCityRuler(kTargetCity), kProposer);
    EXPECT_EQ(GetCityRuler(8), kProposer);
    EXPECT_EQ(GetCityGovernor(8), kTargetGovernor);
    EXPECT_TRUE(IsOfficerGovernor(kTargetGovernor));
    EXPECT_EQ(GetOfficerRuler(kTargetLord), kProposer);
    // The lord by agreement and grudge, the others by their old loyalty too.
    EXPECT_EQ(GetOfficerLoyalty(kTargetLord), 100 - lordDistance / 3 - 50 / 5);
    // The grudge of 50 takes 10 from the lord's 100, which leaves 90 less a third of the distance.
    EXPECT_GE(GetOfficerLoyalty(kTargetLord), 55);
    // A high old loyalty counts against the new one. Here 90 / 10 and 50 / 10 take 14 from 110, so
    // he comes to 96 less a third of his distance.
    EXPECT_EQ(GetOfficerLoyalty(kTargetGovernor), std::min(100, 110 - (governorDistance / 3 + 90 / 10 + 50 / 10)));
    EXPECT_EQ(GetOfficerRuler(kTargetGovernor), kProposer);
    // The loser's 700 gold joins the winner's 20000, while the winner pays for the merger with 10
    // fame points.
    EXPECT_EQ(GetRulerGold(kProposer), 20700);
    EXPECT_EQ(GetRulerFamePoints(kProposer), 90);
    EXPECT_EQ(GetOfficerVigour(kEnvoy), 50);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(ThreatTest, AThreatDefiedAngersBothSides) {
    SetHostility(kProposer, kTarget, 10);
    SetHostility(kTarget, kProposer, 10);
    ApplyThreat(kProposer, false);
    // The threatened ruler takes it far worse than the one who threatened: 35 more hostility
    // against 15.
    EXPECT_EQ(GetHostility(kProposer, kTarget), 25);
    EXPECT_EQ(GetHostility(kTarget, kProposer), 45);
    EXPECT_FALSE(IsRulerGone(kTarget));
}

// ---- The aid ----

TEST_F(ProposalsTest, AidIsAskedOfARicherAllyWhoOwesNothingBack) {
    Ally(12);
    // The requester's 1000 of each is the floor for the ally. 5000 gold or 20000 food makes him
    // rich enough, but he may not hold less than the requester of either: 1000 against 1000
    // passes, 900 does not.
    SetRulerGold(kProposer, 1000);
    SetRulerFood(kProposer, 1000);
    struct Case {
        const char* what;
        int gold, food, hostility;
        bool owed, mainEnemy, given;
    } const cases[] = {
        {"rich in gold", 5000, 1000, 0, false, false, true},
        {"rich in food", 1000, 20000, 0, false, false, true},
        {"poor in both", 4999, 19999, 0, false, false, false},
        {"poorer in gold than the requester", 900, 20000, 0, false, false, false},
        {"poorer in food than the requester", 5000, 900, 0, false, false, false},
        {"aid given and not returned", 5000, 20000, 0, true, false, false},
        {"too hostile", 5000, 20000, 80, false, false, false},
        {"the main enemy", 5000, 20000, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRulerGold(kTarget, c.gold);
        SetRulerFood(kTarget, c.food);
        SetHostility(kTarget, kProposer, c.hostility);
        // The giver comes first and the debtor second, so this row says that the proposer has not
        // yet returned an earlier aid.
        if (c.owed) SetFavourOwed(kTarget, kProposer);
        else ClearFavourOwed(kTarget, kProposer);
        SetMainEnemy(kTarget, c.mainEnemy ? kProposer : 255);
        EXPECT_EQ(EvaluateAid(), c.given);
    }
}

// The ally's gold picks the kind of aid: at 5000 he gives gold, at 4999 food. Part of the amount
// varies from call to call, so the cases give a range, and the upper end is cut to his stock where
// that is smaller, as with 1000 food.
TEST_F(ProposalsTest, AidComesInFoodOrGoldByWhatTheAllyHas) {
    struct Case {
        int gold, food;
        bool inGold;
        int least, most;
    } const cases[] = {
        // Food: min(F / 5, 20000) with h 0, and up to 4999 more.
        {4999, 50000, false, 10000, 14999},
        // Gold: min(G / 5, 4000), and up to 999 more.
        {5000, 19999, true, 1000, 1999},
        {100000, 0, true, 4000, 4999},
        // Nobody gives more than he holds.
        {0, 1000, false, 200, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.food << " food");
        // The requester starts empty, so whatever he holds afterwards is exactly what was given.
        SetRulerGold(kProposer, 0);
        SetRulerFood(kProposer, 0);
        SetRulerGold(kTarget, c.gold);
        SetRulerFood(kTarget, c.food);
        SetHostility(kTarget, kProposer, 0);
        ClearFavourOwed(kTarget, kProposer);
        // The receiver is the first argument and the giver the second, the other way round from
        // the favour, where the giver comes first.
        TransferAid(kProposer, kTarget);
        const int received = c.inGold ? GetRulerGold(kProposer) : GetRulerFood(kProposer);
        EXPECT_GE(received, c.least);
        EXPECT_LE(received, c.most);
        EXPECT_EQ(c.inGold ? GetRulerGold(kTarget) : GetRulerFood(kTarget),
                  (c.inGold ? c.gold : c.food) - received);
        // The amount handed over is also left in the proposal's offer, where it can be read after
        // the transfer.
        EXPECT_EQ(c.inGold ? GetOfferGold() : GetOfferFood(), static_cast<uint32_t>(received));
        EXPECT_TRUE(IsFavourOwed(kTarget, kProposer));
    }
    // Aid given back squares the favour instead of owing one.
    SetRulerGold(kProposer, 100000);
    // The roles are turned round, and the favour being squared is the one left by the last pass of
    // the loop.
    TransferAid(kTarget, kProposer);
    EXPECT_FALSE(IsFavourOwed(kTarget, kProposer));
    EXPECT_FALSE(IsFavourOwed(kProposer, kTarget));
}

TEST_F(ProposalsTest, TheAidCommandNeedsAnEnvoyAndAnAlly) {
    EXPECT_EQ(CheckAidCommand(kProposer), 2);
    Ally(12);
    EXPECT_EQ(CheckAidCommand(kProposer), 0);
    SetOfficerVigour(kEnvoy, 39);
    EXPECT_EQ(CheckAidCommand(kProposer), 1);
    // The alliance alone would give code 2, as the next check shows, so the envoy is looked at
    // before the ruler to be threatened.
    EXPECT_EQ(CheckThreatCommand(kProposer), 1);
    SetOfficerVigour(kEnvoy, 50);
    EXPECT_EQ(CheckThreatCommand(kProposer), 2) << "allied with everybody";
    // The aid needs an ally and the threat somebody who is not one, so ending the alliance opens
    // the threat.
    Ally(0);
    EXPECT_EQ(CheckThreatCommand(kProposer), 0);
}

// However rich the partner, nobody answers a proposal to oneself, to no
// ruler or to a ruler who is gone.
TEST_F(ProposalsTest, AProposalToOneselfOrToNobodyIsNeverTaken) {
    Ally(60);
    SetRulerGold(kTarget, 100000);
    SetProposalWeapon(1);
    SetProposalCity(kTargetCity);
    // The target is read from the shared proposal, so an unusable number reaches the evaluations
    // directly and each of them has to turn it down itself. 4 is the ruler who is gone; 255, 0 and
    // 22 are no rulers.
    for (int target : {kProposer, 255, 0, 22, 4}) {
        SCOPED_TRACE(target);
        SetProposalTarget(target);
        EXPECT_FALSE(EvaluateJointOperation());
        EXPECT_FALSE(EvaluateThreat());
        EXPECT_FALSE(EvaluateAid());
        EXPECT_FALSE(EvaluateJointDevelopment());
    }
}

}  // namespace
