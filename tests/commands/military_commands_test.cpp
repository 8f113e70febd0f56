// The military commands on the tables: what a raising costs and brings,
// when a city can raise at all, and what training gives.
#include <gtest/gtest.h>

#include "commands/main_command_table.h"
#include "commands/military_commands.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

// Each test sets up the ruler's stores, the city and its officers, runs one command directly and
// reads back everything it should have charged or given. The costs found in the first test, gold
// by the tenth and food by the fifth of the soldiers, are the same ones the capacity test uses as
// its bound. Funds checks answer with a code: 0 for enough, 1 for no gold and 2 for no food. The
// last two tests cover the refusal without actions and the masking of a flag carried inside a
// cost.
constexpr int kRuler = 1, kLord = 1, kCity = 5, kDrafter = 10;

class MilitaryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        MakeRuler(kRuler, kLord, kCity);
        MakeServing(kDrafter, kRuler, kCity, OfficerTraits{.war = 80});
        SetOfficerPostFlags(kDrafter, PostMilitary);
        SetOfficerVigour(kDrafter, 100);
        SetCityPopulation(kCity, 1000);
        SetCityLoyalty(kCity, 80);
        SetRulerGold(kRuler, 10000);
        SetRulerFood(kRuler, 10000);
        SetRulerActions(kRuler, 3);
        CurrentRuler = kRuler;
    }
};

TEST_F(MilitaryTest, ConscriptingFiveThousandCostsByTheNumber) {
    // Gold is 5000 / 10 + 1 = 501 and food 5000 / 5 + 2 = 1002. The population falls by one for
    // each hundred soldiers, 5000 / 100 = 50.
    Conscript(kRuler, kCity, kDrafter, 5000, false);
    EXPECT_EQ(GetRulerGold(kRuler), 10000 - 501);
    EXPECT_EQ(GetRulerFood(kRuler), 10000 - 1002);
    EXPECT_EQ(GetCityLoyalty(kCity), 80 - 11);
    EXPECT_EQ(GetCityPopulation(kCity), 1000 - 50);
    EXPECT_EQ(GetCityReserve(kCity), 5000);
    EXPECT_TRUE(WasCityDrafted(kCity));
    EXPECT_EQ(GetOfficerVigour(kDrafter), 70);
    EXPECT_TRUE(HasOfficerActed(kDrafter));
    EXPECT_EQ(GetRulerActions(kRuler), 2);
    // Raised once this month, the city raises no more.
    EXPECT_FALSE(CanRaiseIn(kCity));
}

// The most a raising offers is what the stores pay for in full.
TEST_F(MilitaryTest, TheDraftCapacityNeverCostsMoreThanTheStoresHold) {
    // The fixed parts of the cost decide the smallest stores. One gold still covers up to 9
    // soldiers, since 9 / 10 + 1 = 1, and 3 food does too, since 9 / 5 + 2 = 3. The population
    // must lie above 400, and 500 is enough.
    struct Case {
        int gold, food, population;
        bool raises;
    } const cases[] = {
        {100, 10000, 1000, true}, {1, 10000, 1000, true},  {10000, 3, 1000, true},
        {0, 10000, 1000, false},  {10000, 0, 1000, false}, {10000, 10000, 400, false},
        {10000, 10000, 500, true}, {10000, 1, 1000, false},  // one food pays for no soldier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold " << c.food << " food " << c.population);
        SetRulerGold(kRuler, c.gold);
        SetRulerFood(kRuler, c.food);
        SetCityPopulation(kCity, c.population);
        int maximum = -1, room = -1;
        GetDraftCapacity(kCity, RaiseConscription, maximum, room);
        EXPECT_EQ(maximum > 0, c.raises);
        // With a maximum of 0 the formula still yields its fixed part, 1 gold or 2 food, so the
        // bound may not drop below that when the store is empty.
        EXPECT_LE(maximum / 10 + 1, std::max(c.gold, 1));
        EXPECT_LE(maximum / 5 + 2, std::max(c.food, 2));
        EXPECT_GT(room, 0);
    }
    // Food and people are ample here, so gold sets the limit: 999 / 10 + 1 is exactly 100, while
    // 1000 soldiers would cost 101. Conscripting the full maximum must then empty the treasury
    // without overdrawing it.
    SetRulerGold(kRuler, 100);
    SetRulerFood(kRuler, 10000);
    SetCityPopulation(kCity, 10000);
    int maximum = 0, room = 0;
    GetDraftCapacity(kCity, RaiseConscription, maximum, room);
    EXPECT_EQ(maximum, 999);
    Conscript(kRuler, kCity, kDrafter, maximum, false);
    EXPECT_EQ(GetRulerGold(kRuler), 0);
}

// Conscription needs food as well as gold, but enlistment is held back by gold alone.
TEST_F(MilitaryTest, NoFoodStopsConscriptionButNotEnlistment) {
    SetRulerFood(kRuler, 0);
    EXPECT_EQ(CheckRaiseFunds(kRuler, RaiseConscription), 2);
    EXPECT_EQ(CheckRaiseFunds(kRuler, RaiseEnlistment), 0);
    SetRulerGold(kRuler, 0);
    EXPECT_EQ(CheckRaiseFunds(kRuler, RaiseEnlistment), 1);
}

TEST_F(MilitaryTest, TrainingGainsByWarSoldiersAndTheTrainer) {
    // The third row shows both values stopping at 100: training 98 and morale 99 have less room
    // than the gain. In the fourth row full training also keeps morale at 40, however low it is.
    struct Case {
        int war, soldiers, training, morale, trainerWar, trainingAfter, moraleAfter;
    } const cases[] = {
        {100, 20000, 50, 50, 100, 54, 53},
        {50, 1000, 10, 10, 50, 26, 22},
        {100, 20000, 98, 99, 100, 100, 100},
        {100, 20000, 100, 40, 100, 100, 40},  // fully trained: left alone
        {100, 0, 30, 30, 100, 30, 30},        // no soldiers: left alone
    };
    constexpr int kTrainer = 11, kTrainee = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.war << " war " << c.soldiers << " soldiers");
        // The world is rebuilt for each row, so the earlier trainee and the spent action do not
        // carry over.
        ResetWorld();
        MakeRuler(kRuler, kLord, kCity);
        MakeServing(kTrainer, kRuler, kCity, OfficerTraits{.war = c.trainerWar});
        SetOfficerVigour(kTrainer, 50);
        MakeServing(kTrainee, kRuler, kCity,
                    OfficerTraits{.war = c.war, .soldiers = c.soldiers, .training = c.training, .morale = c.morale});
        SetRulerActions(kRuler, 1);
        TrainCity(kCity, kTrainer);
        EXPECT_EQ(GetOfficerTraining(kTrainee), c.trainingAfter);
        EXPECT_EQ(GetOfficerMorale(kTrainee), c.moraleAfter);
        // The trainer's 30 vigour and the action are spent in every row, even when the trainee is
        // left alone.
        EXPECT_EQ(GetOfficerVigour(kTrainer), 20);
        EXPECT_EQ(GetRulerActions(kRuler), 0);
    }
}

TEST_F(MilitaryTest, PlunderNeedsDevelopmentOrCommerceOfAHundred) {
    SetOfficerVigour(kDrafter, 40);
    // Both values are one short of the threshold, and raising commerce alone opens the command.
    // Development stays at 99, and the haul is gold without food.
    SetCityDevelopment(kCity, 99);
    SetCityCommerce(kCity, 99);
    EXPECT_FALSE(CanPlunder(kCity));
    SetCityCommerce(kCity, 100);
    EXPECT_TRUE(CanPlunder(kCity));
    int gold = 0, food = 0;
    PlunderCity(kCity, kDrafter, gold, food);
    EXPECT_GT(gold, 0);
    EXPECT_EQ(food, 0);
    // The amount is not fixed by the test, so the treasury is compared with what the call
    // reported.
    EXPECT_EQ(GetRulerGold(kRuler), 10000 + gold);
    EXPECT_EQ(GetCityLoyalty(kCity), 38);
    EXPECT_FALSE(CanPlunder(kCity));
}

// A ruler without actions is refused before any form opens, and nothing
// changes.
TEST_F(MilitaryTest, EveryMilitaryCommandIsRefusedWithoutActions) {
    SetRulerActions(kRuler, 0);
    for (int item = 0; item < 4; ++item) {
        SCOPED_TRACE(item);
        // The main table also answers 0 for a group without a handler, so the checks below confirm
        // separately that nothing was charged.
        EXPECT_EQ(RunMainCommand(CommandMilitary * 16 + item), 0);
    }
    EXPECT_EQ(GetRulerGold(kRuler), 10000);
    EXPECT_EQ(GetOfficerVigour(kDrafter), 100);
    EXPECT_FALSE(WasCityDrafted(kCity));
}

TEST_F(MilitaryTest, TheListingBitOfACostIsNotCharged) {
    // The flag shares the integer with the cost and must be masked off before the subtraction: 100
    // - 30 = 70.
    ChargeOfficer(kDrafter, 30 | kAbleCostListAll, 200);
    EXPECT_EQ(GetOfficerVigour(kDrafter), 70);
}

}  // namespace
