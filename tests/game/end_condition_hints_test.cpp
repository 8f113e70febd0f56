// The end conditions' hints at a person's turn and the aids of the month
// start, on the game flow's small world with the built message file: one
// introduction in the first month, the near-goal hint given once, the
// finds, lessons and exchanges and their limits.
#include <gtest/gtest.h>

#include "baselib/random.h"
#include "battle/formation.h"
#include "data/end_condition_targets.h"
#include "data/formation_services.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "end_game_fixture.h"
#include "events/end_condition_hints.h"
#include "events/training_episodes.h"
#include "host/host.h"
#include "ui/speech_window.h"

namespace {

// Runs hints and monthly aids on a small world of three rulers and judges them by their effects.
// Hints leave no state to read except a flag, so the tests time them on the virtual clock: zero
// means nothing was shown. Aids are judged by who owns an item or knows a formation after many
// month seeds, since a single seed may simply draw no event. Each test turns on the end conditions
// it needs, because the setup clears them all.
class EndConditionHints : public EndGameTest {
protected:
    void SetUp() override {
        EndGameTest::SetUp();
        RegisterFormationServices();
        SetFormationTeacher(PickFormationToLearn);
        MakeThreeRulers();
        for (int o = 1; o <= 60; ++o) GetOfficerProfileRecord(o).person = static_cast<uint16_t>(o);
        ClearEndConditions(0xFF);
        ResetAllRulerTargets();
        // With every flag cleared, a test's items are just those that MakeItem flags again.
        for (int item = 0; item < kItemCount; ++item) GetItemRec(item).flags = 0;
        MakeServing(20, 1, 1, {.intelligence = 80});
        SetRulerAdviser(1, 20);
        // Past the first month, so the introduction stays out of the way; the test of the
        // introduction sets this back to 1.
        GameState.monthsPlayed = 5;
    }
    void TearDown() override {
        // Both settings outlive the fixture object, so they are undone here or a later test would
        // still have the teacher and the services.
        SetFormationTeacher(nullptr);
        GetFormationServices() = FormationServices{};
        EndGameTest::TearDown();
    }
    // Virtual milliseconds the call takes.
    template <typename Call>
    static uint64_t Duration(Call call) {
        const uint64_t start = host::Milliseconds();
        call();
        return host::Milliseconds() - start;
    }
    // An owner of 0xFFFF leaves the item with nobody, so that it can still be found or exchanged.
    static void MakeItem(int item, int owner) {
        GetItemRec(item).flags = 1;
        GetItemRec(item).kind = ItemWeapon;
        if (owner != 0xFFFF) GiveItem(item, owner);
    }
};

TEST_F(EndConditionHints, TheFirstMonthBringsExactlyOneIntroductionAndNoRumour) {
    SetEndConditions(EndAllConditions);
    SetTargetOfficerCount(3);
    SetTargetItemCount(3);
    MakeHidden(30, 2);
    SetTargetOfficer(1, 0, 30);
    GameState.monthsPlayed = 1;
    // One plain remark is the yardstick: a rumour after the introduction would take about twice as
    // long and fall outside the quarter allowed below.
    const uint64_t one = Duration([] { ShowOfficerRemark(20, "a"); });
    ASSERT_GT(one, 0u);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SetRandomSeed(seed);
        SetMonthSeed(seed);
        // One remark's time, to a frame or two.
        EXPECT_NEAR(static_cast<double>(Duration([] { GiveEndConditionHint(1); })), static_cast<double>(one), one / 4.0)
            << "seed " << seed;
    }
    EXPECT_EQ(Duration([] { GiveEndConditionHint(2); }), 0u) << "a computer ruler hears nothing";
}

TEST_F(EndConditionHints, TheLastMissingOfficerIsHintedOnceEvenAfterAReplacement) {
    SetEndConditions(EndTargetOfficers);
    SetTargetOfficerCount(3);
    MakeServing(30, 1, 1);
    MakeServing(31, 1, 1);
    // The third serves another lord faithfully: no rumour of him.
    MakeServing(32, 2, 2, {.loyalty = 95});
    // Officers 30 and 31 already serve ruler 1, so two of three targets are held and just slot 2
    // is missing.
    for (int slot = 0; slot < 3; ++slot) SetTargetOfficer(1, slot, 30 + slot);
    EXPECT_GT(Duration([] { GiveEndConditionHint(1); }), 0u);
    EXPECT_TRUE(TestHintFlag(1, 0x01));
    MakeServing(33, 2, 2, {.loyalty = 95});
    // The new target leaves the count at two of three, so the near-goal state still holds and the
    // flag alone keeps the hint silent.
    SetTargetOfficer(1, 2, 33);
    EXPECT_EQ(Duration([] { GiveEndConditionHint(1); }), 0u) << "the hint is not repeated";
    EXPECT_TRUE(TestHintFlag(1, 0x01));
}

TEST_F(EndConditionHints, AFewTargetItemsAreNeverFoundNorTheLastMissingOne) {
    SetEndConditions(EndTargetItems);
    SetRulerFamePoints(2, 1000);
    for (int item : {1, 2}) {
        MakeItem(item, 0xFFFF);
        SetTargetItem(2, item);
    }
    // Ruler 2 is the one ruler in the order; 255 ends it.
    const uint32_t order[] = {2, 255};
    // Stops at the first find, which is why exactly one item is held after a success. The
    // four-item case must run first, since a find changes the owners for good.
    const auto findsIn100Months = [&] {
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            SetMonthSeed(seed);
            RunEndConditionAids(order);
            if (GetItemOwner(1) == 2 || GetItemOwner(2) == 2) return true;
        }
        return false;
    };
    SetTargetItemCount(4);
    EXPECT_FALSE(findsIn100Months()) << "four target items";
    SetTargetItemCount(5);
    EXPECT_TRUE(findsIn100Months()) << "five target items, two of them missing";
    EXPECT_EQ(CountHeldTargetItems(2), 1);
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SetMonthSeed(seed);
        RunEndConditionAids(order);
    }
    EXPECT_EQ(CountHeldTargetItems(2), 1) << "the last missing item is never found";
}

TEST_F(EndConditionHints, TheLessonChanceFollowsWisdomAffinityAndWhatIsKnown) {
    MakeServing(21, 2, 2, {.intelligence = 100, .compatibility = 10});
    // The same compatibility as officer 21, 10 and 10, gives the perfect affinity; the 85 set
    // later puts them 75 apart.
    SetOfficerCompatibility(2, 10);
    for (int f = 1; f <= 4; ++f) LearnOfficerFormation(2, f);
    // Four formations learned above and one known beforehand.
    ASSERT_EQ(ListKnownFormations(2, nullptr), 5);
    EXPECT_EQ(FormationLessonChance(2, 21), 8) << "6 for wisdom, 7 for a perfect affinity, less 5 known";
    SetOfficerIntelligence(21, 10);
    SetOfficerCompatibility(21, 85);
    EXPECT_EQ(FormationLessonChance(2, 21), 0) << "never below nothing";
}

TEST_F(EndConditionHints, AnAdviserInAnotherCityNeverTeaches) {
    SetEndConditions(EndFormations);
    // High intelligence and a formation to pass on leave the adviser's city, 3, as the obstacle to
    // a lesson.
    MakeServing(21, 2, 3, {.intelligence = 100});
    LearnOfficerFormation(21, 3);
    SetRulerAdviser(2, 21);
    const uint32_t order[] = {2, 255};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SetMonthSeed(seed);
        RunEndConditionAids(order);
    }
    EXPECT_FALSE(OfficerKnowsFormation(2, 3));
}

TEST_F(EndConditionHints, AComputerRulerTakesAnExchangeOnlyForATargetItem) {
    SetEndConditions(EndTargetItems);
    SetTargetItemCount(3);
    MakeItem(1, 2);  // held by ruler 2's officer, no target
    MakeItem(2, 0xFFFF);
    const uint32_t order[] = {2, 255};
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SetMonthSeed(seed);
        RunEndConditionAids(order);
    }
    EXPECT_EQ(GetItemOwner(1), 2) << "item 2 is no target of his";
    SetTargetItem(2, 2);
    // The same seeds as before, so the new target is the one difference. The loop ends at the
    // exchange, and item 1 leaving ruler 2's officer shows that item 2 was traded for and not
    // found.
    for (uint32_t seed = 1; seed <= 200 && GetItemOwner(2) != 2; ++seed) {
        SetMonthSeed(seed);
        RunEndConditionAids(order);
    }
    EXPECT_EQ(GetItemOwner(2), 2);
    EXPECT_NE(GetItemOwner(1), 2);
}

}  // namespace
