// The diplomacy on the tables: what an offer is worth, when a ruler takes
// an alliance by reckoning, and what an alliance made or refused changes.
#include <gtest/gtest.h>

#include "commands/diplomacy.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "diplomacy_fixture.h"

namespace {

// Drives the alliance and the gift through the same steps: the tables and one shared proposal are
// set, an evaluation gives the target's answer, and an Apply call is handed an answer and writes
// what follows from it. The Propose call joins the two steps for rulers who settle without a
// meeting. The proposal keeps its target, envoy and offer from call to call, so a test that makes
// a second proposal clears or sets them again.
class DiplomacyTest : public DiplomacyWorldTest {};

// Gold counts at face value and 255 stands for no item. The rates 1, 3 and 7 bring 1000 food to a
// quarter, a fifth and a sixth, rounded down. The last row comes to 5368715118, which is why the
// worth has 64 bits.
TEST_F(DiplomacyTest, AnOfferIsWorthItsGoldItsFoodByTheRateAndItsItem) {
    struct Case {
        uint32_t gold, food, item;
        int rate;
        uint64_t worth;
    } const cases[] = {
        {0, 0, 255, 3, 0},          {0, 0, 5, 3, 6000},          {0, 0, 31, 3, 10000},
        {1234, 0, 255, 3, 1234},    {0, 1000, 255, 1, 250},      {0, 1000, 255, 3, 200},
        {0, 1000, 255, 7, 166},     {500, 0, 31, 3, 10500},
        // Past the 32 bits of one sum.
        {0xFFFFFFFF, 0xFFFFFFFF, 0, 1, 0xFFFFFFFFull + 0xFFFFFFFFull / 4 + 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold " << c.food << " food item " << c.item);
        // The rate is not an argument of OfferValue but part of the world, so it has to be set
        // before the call.
        SetFoodBuyRate(c.rate);
        EXPECT_EQ(OfferValue(c.gold, c.food, c.item), c.worth);
    }
}

TEST_F(DiplomacyTest, TheOfferHoldsOneThingAndSaysIt) {
    EXPECT_EQ(CurrentOfferValue(), 0u);
    EXPECT_STREQ(OfferText(), "\x82\xc8\x82\xb5");
    SetOfferGold(3000);
    EXPECT_STREQ(OfferText(), "\x8b\xe0 3000");
    ClearProposalOffer();
    SetOfferFood(900);
    EXPECT_STREQ(OfferText(), "\x95\xba\x97\xc6 900");
    EXPECT_EQ(GetOfferGold(), 0u);
}

// At hostility 80 and 60 months the need is 3 * 81 * 60 + 1950 = 16530, and that offer wins even
// with politics 0 and no common border. For 12 months at hostility 0 it is 1986; a fifth is 397,
// so 396 is refused. Past hostility 80, or from the main enemy, no offer here is enough.
TEST_F(DiplomacyTest, TheAllianceIsReckonedByHostilityMonthsAndTheOffer) {
    // need = 3 (h + 1) m + 1950.
    struct Case {
        const char* what;
        int hostility, months, politics;
        uint32_t gold;
        bool adjacent, mainEnemy, accepted;
    } const cases[] = {
        {"a lone friendly word", 0, 12, 100, 0, true, false, true},
        {"too long without an offer", 0, 13, 100, 0, true, false, false},
        {"too cold without an offer", 11, 12, 100, 0, true, false, false},
        {"too far without an offer", 0, 12, 100, 0, false, false, false},
        {"too plain an envoy", 0, 12, 79, 0, true, false, false},
        {"an offer of the whole need", 80, 60, 0, 3 * 81 * 60 + 1950, false, false, true},
        {"too hostile for any offer", 81, 12, 100, 10000, true, false, false},
        {"the main enemy", 0, 12, 100, 10000, true, true, false},
        {"below a fifth of the need", 0, 12, 100, (3 * 12 + 1950) / 5 - 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHostility(kTarget, kProposer, c.hostility);
        SetProposalMonths(c.months);
        SetOfficerPolitics(kEnvoy, c.politics);
        ClearProposalOffer();
        SetOfferGold(c.gold);
        SetRulersAdjacent(kProposer, kTarget, c.adjacent);
        SetMainEnemy(kTarget, c.mainEnemy ? kProposer : 255);
        EXPECT_EQ(EvaluateAlliance(), c.accepted);
    }
}

TEST_F(DiplomacyTest, AnAllianceMadeBindsBothHandsOverTheOfferAndTellsTheGoal) {
    SetHostility(kProposer, kTarget, 40);
    SetHostility(kTarget, kProposer, 30);
    SetOfferGold(5000);
    YearlyGoal goal = EmptyYearlyGoal();
    goal.type = GoalAlliance;
    goal.ruler = kTarget;
    // The goal asks for the 12 months the proposal carries, so the alliance meets it.
    goal.amount = 12;
    SetRulerYearlyGoal(kProposer, goal);
    // Taken beforehand, as the envoy's gain is checked as a difference: 8 for each of the 12
    // months and 400 more, 496 in all.
    const int experience = GetOfficerExperience(kEnvoy);
    ApplyAlliance(kProposer, true);
    EXPECT_EQ(GetAllianceMonths(kProposer, kTarget), 12);
    EXPECT_EQ(GetAllianceMonths(kTarget, kProposer), 12);
    EXPECT_EQ(GetHostility(kProposer, kTarget), 40 - 14);
    EXPECT_EQ(GetHostility(kTarget, kProposer), 30 - 14);
    EXPECT_EQ(GetRulerGold(kProposer), 15000);
    EXPECT_EQ(GetRulerGold(kTarget), 6000);
    EXPECT_NE(GetRulerYearlyGoal(kProposer).flags & kGoalAchieved, 0);
    EXPECT_EQ(GetOfficerVigour(kEnvoy), 40);
    EXPECT_EQ(GetOfficerExperience(kEnvoy), experience + 8 * 12 + 400);
    EXPECT_EQ(GetRulerActions(kProposer), 2);
}

TEST_F(DiplomacyTest, AnAllianceRefusedAngersTheProposerAndKeepsTheOffer) {
    SetHostility(kProposer, kTarget, 40);
    SetOfferGold(5000);
    ApplyAlliance(kProposer, false);
    EXPECT_FALSE(AreAllied(kProposer, kTarget));
    // Only the proposer's side is checked, and it rises by 10.
    EXPECT_EQ(GetHostility(kProposer, kTarget), 50);
    EXPECT_EQ(GetRulerGold(kProposer), 20000);
    // The envoy ends at the same 40 as after an alliance made, so a refusal saves the gold but not
    // his effort.
    EXPECT_EQ(GetOfficerVigour(kEnvoy), 40);
}

TEST_F(DiplomacyTest, TwoComputerRulersSettleWithoutAMeeting) {
    // This is 2418, the whole need for 12 months at a hostility of 12.
    SetOfferGold(3 * 13 * 12 + 1950);
    EXPECT_TRUE(ProposeAlliance(kProposer));
    EXPECT_TRUE(AreAllied(kProposer, kTarget));
}

TEST_F(DiplomacyTest, TheAllianceCommandNeedsAnEnvoyAndSomebodyToAllyWith) {
    EXPECT_EQ(CheckAllianceCommand(kProposer), 0);
    SetOfficerVigour(kEnvoy, 59);
    EXPECT_EQ(CheckAllianceCommand(kProposer), 1);
    // 60 is the least vigour that passes; the code 2 that follows comes from the alliance, which
    // leaves nobody to ask.
    SetOfficerVigour(kEnvoy, 60);
    SetAllianceMonths(kProposer, kTarget, 6);
    EXPECT_EQ(CheckAllianceCommand(kProposer), 2);
}

TEST_F(DiplomacyTest, AnItemOutsideTheSixKindsMakesNoProposal) {
    // The two values lie just outside either end of the kinds 0 to 5.
    for (int item : {6, -1}) EXPECT_EQ(RunDiplomacyCommand(item), 0) << item;
}

// At hostility 100 the need is 35 * (150 + 15) = 5775. A fifth is 1155, so 1154 is refused, while
// an item worth 6000 covers it alone. At hostility 0 the need is 525.
TEST_F(DiplomacyTest, AGiftIsReckonedByItsWorthAgainstTheHostility) {
    // need = 35 (h 3 / 2 + 15).
    struct Case {
        int hostility;
        uint32_t gold, item;
        bool taken;
    } const cases[] = {
        {0, 319, 255, false},  // below 320 however friendly
        {0, 525, 255, true},   {100, 1154, 255, false}, {100, 5775, 255, true},
        {100, 0, 5, true},     // an item alone, 6000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hostility " << c.hostility << " gold " << c.gold << " item " << c.item);
        SetHostility(kTarget, kProposer, c.hostility);
        ClearProposalOffer();
        SetOfferGold(c.gold);
        SetOfferItem(static_cast<int>(c.item));
        EXPECT_EQ(EvaluateGift(), c.taken);
    }
}

TEST_F(DiplomacyTest, AGiftTakenSoftensBothAndSquaresAnAidOwed) {
    SetHostility(kProposer, kTarget, 40);
    SetHostility(kTarget, kProposer, 30);
    SetFavourOwed(kTarget, kProposer);
    SetOfferGold(5000);
    ApplyGift(kProposer, true);
    EXPECT_EQ(GetHostility(kProposer, kTarget), 35);
    // 5000 / 180 is 27 in whole numbers, so the receiver's hostility falls to 3, while the giver's
    // falls by 5.
    EXPECT_EQ(GetHostility(kTarget, kProposer), 30 - 5000 / 180);
    EXPECT_EQ(GetRulerGold(kTarget), 6000);
    EXPECT_FALSE(IsFavourOwed(kTarget, kProposer));
    EXPECT_EQ(GetOfficerVigour(kEnvoy), 70);
    ResetProposal();
    // ResetProposal clears the target and the envoy along with the offer, so both have to be named
    // again.
    SetProposalTarget(kTarget);
    SetProposalEnvoy(kEnvoy);
    SetOfferGold(5000);
    ApplyGift(kProposer, false);
    EXPECT_EQ(GetHostility(kProposer, kTarget), 45);
    // The 15000 is what the first gift left; the refused one takes nothing more.
    EXPECT_EQ(GetRulerGold(kProposer), 15000);
}

TEST_F(DiplomacyTest, TheGiftCommandNeedsAnEnvoySomebodyAndSomethingToGive) {
    EXPECT_EQ(CheckGiftCommand(kProposer), 0);
    SetOfficerVigour(kEnvoy, 29);
    EXPECT_EQ(CheckGiftCommand(kProposer), 1);
    SetOfficerVigour(kEnvoy, 30);
    SetRulerGold(kProposer, 0);
    SetRulerFood(kProposer, 0);
    // Code 3 needs both stores empty, the gold and the food.
    EXPECT_EQ(CheckGiftCommand(kProposer), 3);
}

// However rich the offer, nobody answers a proposal to oneself or to no
// ruler at all.
TEST_F(DiplomacyTest, AProposalToOneselfOrToNobodyIsNeverTaken) {
    SetOfferGold(100000);
    // The 100000 gold stays on offer for each target, so the refusals cannot come from a poor
    // offer.
    for (int target : {kProposer, 255, 0, 22}) {
        SCOPED_TRACE(target);
        SetProposalTarget(target);
        EXPECT_FALSE(EvaluateAlliance());
        EXPECT_FALSE(EvaluateGift());
    }
}

}  // namespace
