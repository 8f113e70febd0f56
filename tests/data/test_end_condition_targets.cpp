// The end conditions' targets: the records kept by person number, the
// choice of officers, cities and items for every ruler (and none when too
// few candidates are left), and the five tests with their edges.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/end_condition_targets.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "world_fixture.h"

namespace {

class EndConditionTargets : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetRandomSeed(1234);
        // Rulers 1 (the person's) and 2 with a city each; officers 10..29
        // free in city 5, 30..33 serving ruler 2.
        MakeRuler(1, 1, 1);
        MakeRuler(2, 2, 2);
        SetPlayerControl(1);
        for (int o = 10; o < 30; ++o) MakeFree(o, 5);
        for (int o = 30; o < 34; ++o) MakeServing(o, 2, 2);
        // No item in the world but those a test makes.
        for (int item = 0; item < kItemCount; ++item) ClearItemFlags(item, 1);
    }
    static void MakeItem(int item, int owner, int kind = ItemBook) {
        GetItemRec(item).flags |= 1;
        GetItemRec(item).kind = static_cast<uint8_t>(kind);
        if (owner != 0xFFFF) GiveItem(item, owner);
    }
};

TEST_F(EndConditionTargets, RecordsKeepPersonsAndIgnoreWhatLiesOutside) {
    SetOfficerShunnedRuler(12, 1);
    GetOfficerProfileRecord(12).person = 77;
    SetTargetOfficer(1, 0, 12);
    EXPECT_EQ(RulerTargetTable[0].officers[0], 77);
    EXPECT_EQ(GetOfficerShunnedRuler(12), 255);
    EXPECT_EQ(GetTargetOfficer(1, 0), 12);
    SetTargetOfficer(1, 21, 13);  // no such slot
    EXPECT_EQ(GetTargetOfficer(1, 21), 0xFFFF);
    // A dead target resolves to no officer.
    SetOfficerStatus(12, OfficerDead);
    EXPECT_EQ(GetTargetOfficer(1, 0), 0xFFFF);
    // Ruler 0 and 22 share the spare record 21.
    SetTargetCity(0, 0, 9);
    EXPECT_EQ(GetTargetCity(22, 0), 9);
    EXPECT_EQ(GetTargetCity(21, 0), 9);
    EXPECT_EQ(GetTargetCity(1, 4), 255);
    SetTargetItem(1, 99);
    SetTargetItem(1, 100);
    EXPECT_TRUE(TestTargetItem(1, 99));
    EXPECT_FALSE(TestTargetItem(1, 100));
    ClearTargetItem(1, 99);
    EXPECT_FALSE(TestTargetItem(1, 99));
    SetHintFlag(1, 0x12);
    ClearHintFlag(1, 0x02);
    EXPECT_TRUE(TestHintFlag(1, 0x10));
    EXPECT_FALSE(TestHintFlag(1, 0x02));
    ResetAllRulerTargets();
    EXPECT_EQ(GetTargetCity(1, 0), 255);
    EXPECT_FALSE(TestHintFlag(1, 0x10));
}

TEST_F(EndConditionTargets, EveryRulerGetsItsOwnTargets) {
    SetEndConditions(EndTargetOfficers | EndTargetCities | EndTargetItems);
    SetTargetOfficerCount(5);
    SetTargetItemCount(3);
    for (int item = 0; item < 6; ++item) MakeItem(item, item < 3 ? 30 + item : 0xFFFF);
    MakeItem(6, 0xFFFF, ItemSeal);
    ChooseAllRulerTargets();
    for (int ruler : {1, 2}) {
        SCOPED_TRACE(ruler);
        std::set<int> officers;
        for (int slot = 0; slot < 5; ++slot) {
            const int o = GetTargetOfficer(ruler, slot);
            ASSERT_NE(o, 0xFFFF);
            EXPECT_FALSE(IsOfficerRuler(o));
            officers.insert(o);
        }
        EXPECT_EQ(officers.size(), 5u);
        EXPECT_EQ(RulerTargetTable[ruler - 1].officers[5], 0xFFFF);
        std::set<int> cities;
        for (int i = 0; i < 3; ++i) cities.insert(GetTargetCity(ruler, i));
        EXPECT_EQ(cities.size(), 3u);
        EXPECT_EQ(cities.count(255), 0u);
        EXPECT_EQ(GetTargetCity(ruler, 3), 255);
        int items = 0;
        for (int item = 0; item < kItemCount; ++item) items += TestTargetItem(ruler, item) ? 1 : 0;
        EXPECT_EQ(items, 3);
        // Items without owner come first: the three unowned books.
        for (int item = 3; item < 6; ++item) EXPECT_TRUE(TestTargetItem(ruler, item)) << item;
        EXPECT_FALSE(TestTargetItem(ruler, 6));
    }
    // Ruler 2's own officers come last for ruler 2.
    for (int slot = 0; slot < 5; ++slot) EXPECT_LT(GetTargetOfficer(2, slot), 30);
    EXPECT_TRUE(IsTargetOfficerOf(1, GetTargetOfficer(1, 4)));
    EXPECT_TRUE(IsTargetCity(2, GetTargetCity(2, 2)));
    ClearEndConditions(0xFF);
    EXPECT_FALSE(IsTargetOfficerOf(1, GetTargetOfficer(1, 4)));
    EXPECT_FALSE(IsTargetCity(2, GetTargetCity(2, 2)));
}

TEST_F(EndConditionTargets, TooFewCandidatesOrItemsLeaveTargetsUnset) {
    SetEndConditions(EndTargetOfficers | EndTargetItems);
    // 24 candidates for 20 targets: enough; with 17 of them gone, too few.
    SetTargetOfficerCount(20);
    for (int o = 10; o < 27; ++o) SetOfficerStatus(o, OfficerWaiting);
    SetTargetItemCount(5);
    MakeItem(40, 0xFFFF);
    MakeItem(41, 0xFFFF);
    ChooseAllRulerTargets();
    EXPECT_EQ(GetTargetOfficer(1, 0), 0xFFFF);
    EXPECT_EQ(GetTargetOfficer(2, 0), 0xFFFF);
    EXPECT_TRUE(TestTargetItem(1, 40));
    EXPECT_TRUE(TestTargetItem(1, 41));
    // Two items for five: the condition cannot be met even holding both.
    GiveItem(40, 1);
    GiveItem(41, 1);
    EXPECT_EQ(CountHeldTargetItems(1), 2);
    EXPECT_FALSE(HasTargetItems(1));
}

TEST_F(EndConditionTargets, ThePoolPutsARulersOwnOfficersLastAndAPersonsByDutyAboveEasy) {
    MakeHidden(40, 6);
    SetOfficerDuty(10, 3);
    SetOfficerDuty(11, 9);
    SetOfficerDuty(40, 1);
    uint32_t pool[] = {30, 40, 10, 11, 0xFFFF};
    // The easiest level: the others first, then the undiscovered, then
    // ruler 2's own, each in the order they came.
    SortTargetOfficerPool(pool, 2);
    EXPECT_EQ(std::vector<uint32_t>(pool, pool + 4), (std::vector<uint32_t>{10, 11, 40, 30}));
    // Harder, for a person's ruler: by duty, highest first.
    SetDifficulty(1);
    MakeServing(34, 1, 1);
    uint32_t persons[] = {34, 40, 10, 11, 0xFFFF};
    SortTargetOfficerPool(persons, 1);
    EXPECT_EQ(std::vector<uint32_t>(persons, persons + 4), (std::vector<uint32_t>{11, 10, 40, 34}));
}

TEST_F(EndConditionTargets, ARulerRisingLaterGetsTargetsOfItsOwn) {
    SetEndConditions(EndTargetOfficers | EndTargetCities);
    SetTargetOfficerCount(4);
    MakeRuler(3, 3, 7);
    ChooseRulerTargets(3);
    for (int slot = 0; slot < 4; ++slot) EXPECT_NE(GetTargetOfficer(3, slot), 0xFFFF) << slot;
    EXPECT_EQ(GetTargetOfficer(3, 4), 0xFFFF);
    EXPECT_NE(GetTargetCity(3, 2), 255);
    // The others' records stay untouched.
    EXPECT_EQ(GetTargetOfficer(1, 0), 0xFFFF);
    EXPECT_EQ(GetTargetCity(2, 0), 255);
}

TEST_F(EndConditionTargets, TheFiveTests) {
    SetEndConditions(EndAllConditions);
    SetTargetOfficerCount(3);
    for (int slot = 0; slot < 3; ++slot) SetTargetOfficer(1, slot, 30 + slot);
    SetTargetOfficer(1, 3, 0xFFFF);
    EXPECT_EQ(CountHeldTargetOfficers(1), 0);
    for (int o = 30; o < 33; ++o) SetOfficerRuler(o, 1);
    EXPECT_TRUE(HasTargetOfficers(1));
    // A waiting target is not held.
    SetOfficerStatus(32, OfficerWaiting);
    EXPECT_FALSE(HasTargetOfficers(1));

    SetTargetCity(1, 0, 1);
    SetTargetCity(1, 1, 3);
    SetTargetCity(1, 2, 4);
    SetTargetCity(1, 3, 255);
    ChangeCityRuler(3, 1);
    EXPECT_EQ(CountOwnedTargetCities(1), 2);
    EXPECT_FALSE(HasTargetCities(1));
    ChangeCityRuler(4, 1);
    EXPECT_TRUE(HasTargetCities(1));

    SetOfficerFormations(1, 0x1FFE);  // 1..12, and the plain one known anyway
    EXPECT_TRUE(KnowsEnoughFormations(1));
    SetOfficerFormations(1, 0x0FFE);
    EXPECT_FALSE(KnowsEnoughFormations(1));
    SetOfficerFame(1, 10000);
    EXPECT_TRUE(HasEnoughFame(1));
    SetOfficerFame(1, 9999);
    EXPECT_FALSE(HasEnoughFame(1));
    // A ruler without ruler officer meets neither.
    EXPECT_FALSE(KnowsEnoughFormations(5));
    EXPECT_FALSE(HasEnoughFame(5));
}

}  // namespace
