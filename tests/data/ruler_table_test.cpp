/*
 * Exercises the ruler records through their setters and readers, then through the file format. The
 * fixture empties the tables before each test, so a test writes just the fields its rule depends
 * on and the rest read as empty. Several tests run on one changing record, which makes the order
 * of their calls part of the check. The last test fills the records directly, writes them out,
 * empties the tables and reads them back.
 */
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "table_fixture.h"

namespace {

using RulerTable_ = TablesTest;

// Ruler numbers outside the table, such as 0, 22 and 30, fall back to ruler 21's entry. The
// officer and adviser readers make an exception for 255 and answer 0xFFFF, no officer.
TEST_F(RulerTable_, IndexRuleAndTreasury) {
    SetRulerGold(21, 55);
    EXPECT_EQ(GetRulerGold(0), 55);
    EXPECT_EQ(GetRulerGold(30), 55);
    SetRulerOfficer(21, 7);
    EXPECT_EQ(GetRulerOfficer(255), 0xFFFF);
    EXPECT_EQ(GetRulerAdviser(255), 0xFFFF);
    EXPECT_EQ(GetRulerOfficer(22), 7);

    // Sums stop at their limits instead of running over: 2999000 + 5000 gives 3000000, 10 - 20
    // gives 0, 990 + 30 gives 1000.
    SetRulerGold(3, 2999000);
    EXPECT_EQ(AddRulerGold(3, 5000), 3000000);
    SetRulerFood(3, 10);
    EXPECT_EQ(SpendRulerFood(3, 20), 0);
    SetRulerFamePoints(3, 990);
    EXPECT_EQ(AddRulerFamePoints(3, 30), 1000);
    SetRulerActions(3, 2);
    EXPECT_EQ(UseRulerActions(3, 5), 0);
    SetRulerGold(3, 500);
    // Resource kind 0 is the gold. Kind 2 is no resource: it reads 0, has a cap of 0, and spending
    // it must leave the gold at 300.
    EXPECT_EQ(GetRulerResource(3, 0), 500);
    EXPECT_EQ(SpendRulerResource(3, 0, 200), 300);
    EXPECT_EQ(GetRulerResource(3, 2), 0);
    EXPECT_EQ(SpendRulerResource(3, 2, 200), 0);
    EXPECT_EQ(GetRulerGold(3), 300);
    EXPECT_EQ(GetRulerResourceCap(1), 3000000);
    EXPECT_EQ(GetRulerResourceCap(2), 0);
}

struct HostilityCase {
    int difficulty;
    bool player;
    int value;
    int expectedEnemy;  // starting from main enemy 9
};

// A value at or above the upper threshold makes the target the main enemy, one at or below the
// lower threshold clears it, and anything between leaves it alone. The thresholds are 80 and 30,
// or 65 and 20 toward a person's ruler above difficulty 0.
TEST_F(RulerTable_, HostilityThresholdsByDifficulty) {
    const HostilityCase cases[] = {
        {0, false, 80, 4}, {0, false, 79, 9}, {0, false, 30, 255}, {0, false, 31, 9},
        {0, true, 70, 9},  // at the beginner level a person's ruler is treated like any
        {1, true, 70, 4},  {1, true, 65, 4}, {1, true, 64, 9}, {1, true, 20, 255}, {1, true, 21, 9},
        {2, false, 70, 9}, {2, false, 25, 255},
    };
    for (const HostilityCase& c : cases) {
        SetDifficulty(c.difficulty);
        // Control is set on ruler 4, the target of the hostility. The else branch matters because
        // the setting would otherwise carry over from the case before.
        if (c.player) SetPlayerControl(4); else ClearPlayerControl(4);
        // Put back for each case, since the case before may have replaced or cleared it.
        SetMainEnemy(2, 9);
        SetHostility(2, 4, c.value);
        EXPECT_EQ(GetHostility(2, 4), c.value);
        EXPECT_EQ(GetMainEnemy(2), c.expectedEnemy)
            << "difficulty " << c.difficulty << " player " << c.player << " value " << c.value;
    }
}

TEST_F(RulerTable_, LowHostilityTowardAnyoneClearsTheMainEnemy) {
    SetHostility(2, 4, 80);
    EXPECT_EQ(GetMainEnemy(2), 4);
    EXPECT_EQ(GetHostility(2, 0), 4);  // ruler 0 reads the main-enemy byte
    // The main enemy here is ruler 4, yet a low value toward ruler 6 clears it.
    SetHostility(2, 6, 25);
    EXPECT_EQ(GetMainEnemy(2), 255);
    // 25 + 90 stops at 100, and the raise applies the same threshold rule as a plain set, so ruler
    // 6 becomes the main enemy.
    EXPECT_EQ(RaiseHostility(2, 6, 90), 100);
    EXPECT_EQ(GetMainEnemy(2), 6);
    EXPECT_EQ(LowerHostility(2, 6, 200), 0);
    // A ruler number beyond the table reads ruler 21's entry.
    SetHostility(2, 21, 44);
    EXPECT_EQ(GetHostility(2, 255), 44);
    EXPECT_EQ(GetHostility(2, 99), 44);
    SetHostility(2, 0, 90);  // ruler 0 stands for ruler 21 here too
    EXPECT_EQ(GetMainEnemy(2), 21);
    EXPECT_EQ(GetHostility(2, 21), 90);
}

// Fame is 70 percent of the points, plus a quarter of the people's loyalty less 15 for each city,
// plus 100 for item 31 in the ruler officer's hands. The cities count only while he stands in a
// city of his own, so the first sum is just 500 x 7 / 10 = 350.
TEST_F(RulerTable_, FameCountsTheSeatsCitiesAndTheSeal) {
    SetRulerOfficer(5, 30);
    SetOfficerRuler(30, 5);
    SetRulerFamePoints(5, 500);
    SetOfficerCity(30, 12);  // a city the ruler does not own: no seat
    SetCityRuler(12, 7);
    SetCityRuler(1, 5);
    SetCityRuler(2, 5);
    SetCityLoyalty(1, 100);
    SetCityLoyalty(2, 80);
    EXPECT_EQ(GetRulerFame(5), 350);
    ResetItemDefs();
    GiveBuiltinItem(31, 30);
    EXPECT_EQ(GetRulerFame(5), 450);
    GiveItem(31, 0xFFFF);
    SetOfficerCity(30, 2);  // in his own city: 350 + 180 / 4 - 30
    EXPECT_EQ(GetRulerFame(5), 365);
    // The editor's preview of other points: the same sum, the last city too.
    EXPECT_EQ(GetRulerFameWithPoints(5, 200), 140 + 45 - 30);
    // The last city number must be part of the walk: loyalty 100 + 80 + 60 gives 60, less 3 x 15.
    SetCityRuler(kCityCount, 5);
    SetCityLoyalty(kCityCount, 60);
    EXPECT_EQ(GetRulerFameWithPoints(5, 200), 140 + 60 - 45);
    SetCityRuler(kCityCount, 7);
    // Without points or loyalty the two cities would give -30; fame stops at 0.
    SetRulerFamePoints(5, 0);
    SetCityLoyalty(1, 0);
    SetCityLoyalty(2, 0);
    EXPECT_EQ(GetRulerFame(5), 0);
    SetRulerFamePoints(5, 1000);  // 700 + 47 x (25 - 15) passes the top
    for (int city = 1; city <= kCityCount; ++city) {
        SetCityRuler(city, 5);
        SetCityLoyalty(city, 100);
    }
    EXPECT_EQ(GetRulerFame(5), 1000);
}

// The ruler's seat is city 2 and the adviser stands in city 3. At difficulty 0 he counts all the
// same; at difficulty 1 he counts once he is in city 2.
TEST_F(RulerTable_, AdviserCountsAwayFromTheSeatOnlyForBeginners) {
    SetRulerOfficer(5, 30);
    SetOfficerCity(30, 2);
    SetCityRuler(2, 5);
    SetRulerAdviser(5, 31);
    SetOfficerCity(31, 3);
    EXPECT_EQ(GetEffectiveAdviser(5), 31);
    SetDifficulty(1);
    EXPECT_EQ(GetEffectiveAdviser(5), 0xFFFF);
    SetOfficerCity(31, 2);
    EXPECT_EQ(GetEffectiveAdviser(5), 31);
}

TEST_F(RulerTable_, FlagWordFields) {
    struct Case {
        int kind;
        bool owned;
    } cases[] = {{0, false}, {1, true}, {3, false}, {6, true}, {7, false}};
    // Weapon kind k is bit 5 + k, so 0x40 stands for kind 1 and 0x40 << 5 for kind 6. Kinds 0 and
    // 7 lie outside that range and read as not owned.
    SetRulerFlags(4, 0x40 | (0x40 << 5));
    for (const Case& c : cases) EXPECT_EQ(RulerHasWeapon(4, c.kind), c.owned) << c.kind;
    SetJointOpMonths(4, 3);
    SetJointOpRewardKind(4, 2);
    SetWeaponDevKind(4, 5);
    SetWeaponDevMonths(4, 1);
    EXPECT_EQ(CountDownJointOp(4), 2);
    EXPECT_EQ(GetJointOpRewardKind(4), 2);
    EXPECT_EQ(GetWeaponDevKind(4), 5);
    EXPECT_EQ(CountDownWeaponDev(4), 0);
    // Counting down from 0 stays at 0. A borrow would spoil the neighbouring bits, which the
    // weapon check after it would show.
    EXPECT_EQ(CountDownWeaponDev(4), 0);
    EXPECT_TRUE(RulerHasWeapon(4, 6));
    SetJointOpPartner(4, 8);
    SetJointOpReward(4, 900);
    CancelJointOp(4);
    EXPECT_EQ(GetJointOpPartner(4), 255);
    // No target city was set in this test, so the 255 has to come from the cancel.
    EXPECT_EQ(GetJointOpTargetCity(4), 255);
    EXPECT_EQ(GetJointOpMonths(4), 0);
    EXPECT_EQ(GetJointOpReward(4), 0);
    EXPECT_EQ(GetJointOpRewardKind(4), 0);
    ClearRulerFlags(4, 0xFFFF);
    EXPECT_FALSE(TestRulerFlags(4, 0xFFFF));
}

TEST_F(RulerTable_, GoalAndRecordReset) {
    YearlyGoal goal{3, 255, 255, 123, 0xFFFF, 0xFFFF, 2};
    SetRulerYearlyGoal(6, goal);
    EXPECT_EQ(GetRulerYearlyGoal(6).person, 123);
    CountRulerBattleWon(6);
    CountRulerBattleLost(6);
    CountRulerBattleLost(6);
    EXPECT_EQ(GetRulerBattlesLost(6), 2);
    // An empty goal is type 0xFFFF with city 255, not zeros; the battle counts do go back to 0.
    ResetRulerGoalAndRecord(6);
    EXPECT_EQ(GetRulerYearlyGoal(6).type, 0xFFFF);
    EXPECT_EQ(GetRulerYearlyGoal(6).city, 255);
    EXPECT_EQ(GetRulerBattlesWon(6), 0);
    EXPECT_EQ(GetRulerBattlesLost(6), 0);
}

TEST_F(RulerTable_, TablesRoundTrip) {
    // Values depend on the ruler number, so a record read into the wrong row shows up.
    for (int r = 1; r <= kRulerCount; ++r) {
        RulerRec& rec = GetRulerRec(r);
        rec.officer = static_cast<uint16_t>(r * 10);
        rec.gold = 140000u * static_cast<uint32_t>(r);
        rec.hostility[r - 1] = static_cast<uint8_t>(r);
        rec.goal = YearlyGoal{static_cast<uint16_t>(r), 1, 2, 3, 4, 5, 6};
        rec.battlesLost = static_cast<uint16_t>(r + 100);
        RulerTargetTable[r - 1].items[6] = static_cast<uint16_t>(r);
        RulerTargetTable[r - 1].cities[0] = static_cast<uint8_t>(r);
    }
    uint8_t bytes[kRulerRecSize];
    EncodeRulerRec(GetRulerRec(3), bytes);
    EXPECT_EQ(bytes[53], 3);   // the goal's type at offset 53
    EXPECT_EQ(bytes[69], 103); // battles lost at 69
    FileObject out = OpenScratch(FileOpenCreate);
    ASSERT_TRUE(WriteRulerTables(out));
    // For 21 rulers this is 77 bytes a ruler record and 62 a target record.
    EXPECT_EQ(out.GetSize(), 1617 + 1302);
    CloseFile(out.handle);
    // Empties the tables again, so what is read below can come only from the file.
    SetUp();
    FileObject in = OpenScratch(FileOpenRead);
    ASSERT_TRUE(ReadRulerTables(in));
    CloseFile(in.handle);
    EXPECT_EQ(GetRulerOfficer(21), 210);
    EXPECT_EQ(GetRulerGold(20), 2800000);
    EXPECT_EQ(GetHostility(9, 9), 9);
    EXPECT_EQ(GetRulerYearlyGoal(4).flags, 6);
    EXPECT_EQ(RulerTargetTable[11].items[6], 12);
    EXPECT_EQ(RulerTargetTable[11].cities[0], 12);

    // The buffer still holds ruler 3's encoded record, so ruler 7 takes over officer 30.
    CopyRulerRecords(bytes, 7, 1);
    EXPECT_EQ(GetRulerOfficer(7), 30);
    RulerTargetRec empty = EmptyRulerTargets();
    EXPECT_EQ(empty.officers[20], 0xFFFF);
    EXPECT_EQ(empty.cities[3], 255);
    // Empty item entries are 0, unlike the officers' 0xFFFF and the cities' 255.
    EXPECT_EQ(empty.items[0], 0);
}

}  // namespace
