// The computer rulers' affinity, the diplomatic countdowns and the rise of
// a new ruler.
#include <gtest/gtest.h>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/diplomatic_countdowns.h"
#include "events_fixture.h"

namespace {

class DiplomaticCountdowns : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        MakeRuler(1, 1, 1);
        MakeRuler(2, 2, 2);
        MakeRuler(3, 3, 3);
    }
};

TEST_F(DiplomaticCountdowns, ComputerAffinityDriftsOnTheLowerNumberedSideOnly) {
    struct Case {
        int difficulty, compatibility1, compatibility2, hostility, next;
    };
    const Case cases[] = {
        {1, 0, 40, 30, 31},   // toward the distance of 40
        {1, 0, 40, 50, 49},
        {1, 0, 40, 40, 40},
        {0, 0, 0, 30, 29},    // the easy level drifts toward 25
        {0, 0, 0, 20, 21},
        {2, 0, 40, 30, 30},   // the hard level does not drift
    };
    for (const Case& c : cases) {
        SetDifficulty(c.difficulty);
        SetOfficerCompatibility(1, c.compatibility1);
        SetOfficerCompatibility(2, c.compatibility2);
        SetHostility(1, 2, c.hostility);
        SetHostility(2, 1, 77);
        DriftComputerAffinity();
        EXPECT_EQ(GetHostility(1, 2), c.next) << "difficulty " << c.difficulty << " from " << c.hostility;
        EXPECT_EQ(GetHostility(2, 1), 77) << "the higher-numbered side stays";
    }
    // A person's ruler's hostilities are his own.
    SetDifficulty(1);
    SetPlayerControl(1);
    SetHostility(1, 2, 30);
    DriftComputerAffinity();
    EXPECT_EQ(GetHostility(1, 2), 30);
}

TEST_F(DiplomaticCountdowns, PactsRunOutTogether) {
    // A weapon development whose months end for both partners completes
    // once, and both own the weapon.
    for (int r : {1, 2}) {
        SetWeaponDevKind(r, 3);
        SetWeaponDevMonths(r, 1);
    }
    SetWeaponDevPartner(1, 2);
    SetWeaponDevPartner(2, 1);
    CountDownWeaponDevelopment();
    EXPECT_TRUE(RulerHasWeapon(1, 3));
    EXPECT_TRUE(RulerHasWeapon(2, 3));
    EXPECT_EQ(GetWeaponDevPartner(1), 255);
    EXPECT_EQ(GetWeaponDevKind(2), 0);
    EXPECT_STRNE(WeaponKindName(3), "");

    // An alliance with a month left ends, and the joint operation with it.
    SetAllianceMonths(2, 3, 1);
    SetJointOpPartner(3, 2);
    SetJointOpMonths(3, 2);
    CountDownAlliances();
    EXPECT_FALSE(AreAllied(2, 3));
    EXPECT_EQ(GetJointOpPartner(3), 255);

    // A joint operation that runs out is cancelled.
    SetJointOpPartner(1, 2);
    SetJointOpMonths(1, 1);
    CountDownJointOperations();
    EXPECT_EQ(GetJointOpMonths(1), 0);
    EXPECT_EQ(GetJointOpPartner(1), 255);
}

TEST_F(DiplomaticCountdowns, ANewRulerNeedsAnEmptySlotAndACityNoOfficerServes) {
    // City 4 of ruler 1: discontented, nobody serving, three free officers.
    ChangeCityRuler(4, 1);
    SetCityLoyalty(4, 50);
    for (int o : {10, 11, 12}) MakeFree(o, 4);
    // Every slot in use: nothing rises.
    for (int r = 4; r <= kRulerCount; ++r) MakeRuler(r, 20 + r, 5 + r);
    TryNewRulerRise();
    EXPECT_EQ(GetCityRuler(4), 1);
    // A slot free again, but one officer serving in the city: nothing.
    MakeServing(50, 1, 4);
    SetRulerOfficer(kRulerCount, 0xFFFF);
    TryNewRulerRise();
    EXPECT_EQ(GetCityRuler(4), 1);
    EXPECT_TRUE(IsOfficerFree(10));
}

TEST_F(DiplomaticCountdowns, TheNewRulerTakesHisShareAndHisHostilities) {
    ChangeCityRuler(4, 1);
    SetRulerGold(1, 9000);
    SetRulerFood(1, 3000);
    SetAllianceMonths(1, 2, 6);
    ShareStocksWithNewRuler(4, 5, 1);
    EXPECT_EQ(GetRulerGold(5), 4500) << "one of the old owner's two cities";
    EXPECT_EQ(GetRulerGold(1), 4500);
    EXPECT_EQ(GetRulerFood(5), 1500);
    SetNewRulerHostility(1, 5);
    EXPECT_EQ(GetHostility(5, 1), 100);
    EXPECT_EQ(GetHostility(1, 5), 100);
    EXPECT_EQ(GetHostility(5, 2), 50) << "the old owner's ally";
    EXPECT_EQ(GetHostility(5, 3), 20);
    EXPECT_EQ(GetHostility(5, 9), 20) << "an empty slot too";
    EXPECT_EQ(GetHostility(5, 5), 0);
}

}  // namespace
