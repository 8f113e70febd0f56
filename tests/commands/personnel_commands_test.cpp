// The personnel commands on the tables: what a reward of gold is worth to
// an officer, and where a dismissed officer goes.
#include <gtest/gtest.h>

#include "commands/personnel_commands.h"
#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

constexpr int kRuler = 1, kLord = 1, kCity = 5, kNear = 6, kRewarded = 10;

class PersonnelTest : public WorldTest {};

// The gain is the lord's charm and the gold against their distance.
TEST_F(PersonnelTest, TheRewardsLoyaltyGainFollowsCharmGoldAndDistance) {
    struct Case {
        int charm, gold, compatibility, loyalty, loyaltyAfter;
    } const cases[] = {
        {100, 2000, 0, 10, 100},   // 10 x 44 / 2 = 220, held at 100
        {100, 2000, 75, 10, 35},   // 440 / 17 = 25
        {100, 1, 75, 10, 10},      // 10 / 17: nothing
        {49, 100, 0, 50, 85},      // 7 x 10 / 2 = 35
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.charm << " charm " << c.gold << " gold " << c.compatibility);
        ResetWorld();
        MakeRuler(kRuler, kLord, kCity);
        SetOfficerCharm(kLord, c.charm);
        MakeServing(kRewarded, kRuler, kCity, OfficerSpec{.loyalty = c.loyalty, .compatibility = c.compatibility});
        SetRulerGold(kRuler, 3000);
        SetRulerActions(kRuler, 2);
        EXPECT_EQ(GiveGold(kRewarded, c.gold), c.loyaltyAfter > c.loyalty);
        EXPECT_EQ(GetOfficerLoyalty(kRewarded), c.loyaltyAfter);
        EXPECT_EQ(GetRulerGold(kRuler), 3000 - c.gold);
        EXPECT_EQ(GetRulerActions(kRuler), 1);
    }
}

TEST_F(PersonnelTest, ADismissedOfficerLeavesHisSoldiersAndGoesNextDoor) {
    MakeRuler(kRuler, kLord, kCity);
    LinkCities(kCity, kNear);
    MakeServing(kRewarded, kRuler, kCity, OfficerSpec{.soldiers = 3000});
    SetRulerFamePoints(kRuler, 100);
    EXPECT_EQ(DismissFromService(kRuler, kRewarded), 1);
    EXPECT_EQ(GetOfficerSoldiers(kRewarded), 0);
    EXPECT_EQ(GetCityReserve(kCity), 3000);
    EXPECT_EQ(FreeList(kNear), std::vector<int>{kRewarded});
    EXPECT_EQ(GetOfficerShunnedRuler(kRewarded), kRuler);
    EXPECT_EQ(GetRulerFamePoints(kRuler), 94);
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace
