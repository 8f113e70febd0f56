// The personnel commands on the tables: what a reward of gold is worth to
// an officer, where a dismissed officer goes, what an item given or taken
// does, and what a banquet costs and gives.
#include <gtest/gtest.h>

#include "commands/personnel_commands.h"
#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

constexpr int kRuler = 1, kLord = 1, kCity = 5, kNear = 6, kRewarded = 10;

class PersonnelTest : public WorldTest {
protected:
    static void MakeItem(int item, int owner, int kind) {
        GetItemRec(item).flags |= 1;
        GetItemRec(item).kind = static_cast<uint8_t>(kind);
        GiveItem(item, owner);
    }
};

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
        MakeServing(kRewarded, kRuler, kCity, OfficerTraits{.loyalty = c.loyalty, .compatibility = c.compatibility});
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
    MakeServing(kRewarded, kRuler, kCity, OfficerTraits{.soldiers = 3000});
    SetRulerFamePoints(kRuler, 100);
    EXPECT_EQ(DismissFromService(kRuler, kRewarded), 1);
    EXPECT_EQ(GetOfficerSoldiers(kRewarded), 0);
    EXPECT_EQ(GetCityReserve(kCity), 3000);
    EXPECT_EQ(FreeList(kNear), std::vector<int>{kRewarded});
    EXPECT_EQ(GetOfficerShunnedRuler(kRewarded), kRuler);
    EXPECT_EQ(GetRulerFamePoints(kRuler), 94);
    EXPECT_TRUE(WorldIsConsistent());
}

// A second horse goes in exchange for the first, which returns to the
// lord; a thing of a new kind wins loyalty instead.
TEST_F(PersonnelTest, AnItemOfAKindHeHoldsIsAnExchangeElseAGain) {
    MakeRuler(kRuler, kLord, kCity);
    MakeServing(kRewarded, kRuler, kCity, OfficerTraits{.loyalty = 50});
    SetRulerActions(kRuler, 3);
    MakeItem(1, kRewarded, ItemHorse);
    MakeItem(2, kLord, ItemHorse);
    MakeItem(3, kLord, ItemBook);
    EXPECT_EQ(GiveItemToOfficer(kRuler, kRewarded, 2), 1);
    EXPECT_EQ(GetItemOwner(2), kRewarded);
    EXPECT_EQ(GetItemOwner(1), kLord) << "the old horse back to the lord";
    EXPECT_EQ(GetOfficerLoyalty(kRewarded), 50);
    EXPECT_EQ(GiveItemToOfficer(kRuler, kRewarded, 3), 0);
    EXPECT_EQ(GetOfficerLoyalty(kRewarded), 65);
    EXPECT_EQ(GetRulerActions(kRuler), 1);
}

// A devoted officer bears the loss of 30 loyalty and nothing else.
TEST_F(PersonnelTest, ConfiscatingFromADevotedOfficerCostsOnlyLoyalty) {
    MakeRuler(kRuler, kLord, kCity);
    MakeServing(kRewarded, kRuler, kCity, OfficerTraits{.loyalty = 20});
    SetOfficerDevoted(kRewarded);
    SetOfficerBoundRuler(kRewarded, kRuler);
    SetRulerActions(kRuler, 2);
    MakeItem(4, kRewarded, ItemWeapon);
    for (int attempt = 0; attempt < 20; ++attempt) {
        GiveItem(4, kRewarded);
        SetOfficerLoyalty(kRewarded, 20);
        EXPECT_EQ(ConfiscateItem(kRuler, kRewarded, 4), 0);
        EXPECT_EQ(GetItemOwner(4), kLord);
        EXPECT_EQ(GetOfficerLoyalty(kRewarded), 0);
        EXPECT_EQ(GetOfficerRuler(kRewarded), kRuler);
        EXPECT_FALSE(IsOfficerRebellious(kRewarded));
    }
}

// Seven guests cost 700 gold and 3500 food; at most three misbehave and
// keep their vigour, the others are rested, all have acted.
TEST_F(PersonnelTest, ABanquetCostsByTheGuestsAndRestsTheWellBehaved) {
    MakeRuler(kRuler, kLord, kCity);
    uint32_t guests[8];
    for (int i = 0; i < 7; ++i) {
        MakeServing(20 + i, kRuler, kCity);
        SetOfficerBravery(20 + i, 0);  // 8 % each to misbehave
        SetOfficerVigour(20 + i, 10);
        guests[i] = static_cast<uint32_t>(20 + i);
    }
    guests[7] = 0xFFFF;
    SetRulerGold(kRuler, 1000);
    SetRulerFood(kRuler, 5000);
    SetRulerActions(kRuler, 2);
    const int misbehaved = HoldBanquet(kRuler, guests, 7);
    EXPECT_LE(misbehaved, 3);
    EXPECT_EQ(guests[misbehaved], 0xFFFFu);
    EXPECT_EQ(GetRulerGold(kRuler), 300);
    EXPECT_EQ(GetRulerFood(kRuler), 1500);
    EXPECT_EQ(GetRulerActions(kRuler), 1);
    int rested = 0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(HasOfficerActed(20 + i));
        rested += GetOfficerVigour(20 + i) == 100;
    }
    EXPECT_EQ(rested, 7 - misbehaved);
    for (int i = 0; i < misbehaved; ++i) EXPECT_EQ(GetOfficerVigour(static_cast<int>(guests[i])), 10);
}

// Stripped of all his loyalty by a lord far from his heart, he leaves for
// certain, unless he governs a city: then he stays, and a man of little
// duty and much ambition turns rebellious over it.
TEST_F(PersonnelTest, ConfiscationDrivesOutAllButAGovernorWhoMayRebel) {
    struct Case {
        bool governor;
        int duty, ambition;
        int result;
        bool rebellious;
    } const cases[] = {
        {false, 5, 15, 1, false},
        {true, 5, 15, 0, true},
        {true, 6, 15, 0, false},
        {true, 5, 9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "governor " << c.governor << " duty " << c.duty << " ambition " << c.ambition);
        ResetWorld();
        MakeRuler(kRuler, kLord, kCity);
        LinkCities(kCity, kNear);
        // Alone in the next city he governs it; at the seat the ruler does.
        MakeServing(kRewarded, kRuler, c.governor ? kNear : kCity, OfficerTraits{.loyalty = 30, .compatibility = 75});
        SetOfficerDuty(kRewarded, c.duty);
        SetOfficerAmbition(kRewarded, c.ambition);
        SetRulerActions(kRuler, 2);
        MakeItem(4, kRewarded, ItemWeapon);
        EXPECT_EQ(ConfiscateItem(kRuler, kRewarded, 4), c.result);
        EXPECT_EQ(GetItemOwner(4), kLord);
        EXPECT_EQ(GetOfficerRuler(kRewarded) == kRuler, c.result == 0);
        EXPECT_EQ(IsOfficerRebellious(kRewarded), c.rebellious);
        EXPECT_EQ(GetRulerActions(kRuler), 1);
        EXPECT_TRUE(WorldIsConsistent());
    }
}

}  // namespace
