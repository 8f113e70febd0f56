// The city officer lists, the governor rule and every status change; the
// whole world is checked after each change.
#include <functional>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "world_fixture.h"

namespace {

using Members = std::vector<int>;

// Cities 1 - 2 - 3 in a line: ruler 1 (officer 10) holds 1 and 2, ruler 2
// (officer 20) holds 3.
class OfficerPlacementTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LinkCityLine({1, 2, 3});
        MakeRuler(1, 10, 1);
        ChangeCityRuler(2, 1);
        MakeRuler(2, 20, 3);
    }
};

}  // namespace

// City 2 starts with no serving officers, so the first one placed there, 11, becomes its governor
// without being asked to. The test then sends in someone who outranks him.
TEST_F(OfficerPlacementTest, RulerOfficerTakesTheHeadAndTheGovernorFlag) {
    MakeServing(11, 1, 2);
    MakeServing(12, 1, 2);
    ASSERT_EQ(ServingList(2), (Members{11, 12}));
    EXPECT_TRUE(IsOfficerGovernor(11));

    // Officer 10 is ruler 1's own officer, so he goes in front of 11 instead of joining at the
    // tail: {11, 12} becomes {10, 11, 12}. The flag has to move with the head, or the city would
    // show two governors.
    MoveOfficer(10, 2);
    EXPECT_EQ(ServingList(2), (Members{10, 11, 12}));
    EXPECT_TRUE(IsOfficerGovernor(10));
    EXPECT_FALSE(IsOfficerGovernor(11));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerPlacementTest, GovernorFlagIsKeptOnlyWhereNoGovernorHeads) {
    MakeServing(11, 1, 2);
    // The flag is set before he is placed, so that placing him has to decide whether he keeps it.
    // Officer 11 already heads city 2 as governor, so 12 goes behind him and loses the flag.
    SetOfficerGovernor(12);
    MakeServing(12, 1, 2);
    EXPECT_EQ(ServingList(2), (Members{11, 12}));
    EXPECT_FALSE(IsOfficerGovernor(12));

    // A head without the flag: the flagged newcomer goes in front.
    ClearOfficerGovernor(11);
    SetOfficerGovernor(13);
    MakeServing(13, 1, 2);
    EXPECT_EQ(ServingList(2), (Members{13, 11, 12}));
    EXPECT_TRUE(IsOfficerGovernor(13));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerPlacementTest, RemovingTheHeadHandsTheGovernorshipOn) {
    MakeServing(11, 1, 2);
    MakeServing(12, 1, 2);
    MakeServing(13, 1, 2);
    // A member behind the head leaves first: the chain closes from 11 to 13 and the governorship
    // does not move.
    RemoveCityOfficer(2, 12);
    EXPECT_TRUE(IsOfficerGovernor(11));
    EXPECT_EQ(ServingList(2), (Members{11, 13}));
    // Now the head himself leaves. The next in line, 13, moves up and gets the flag, and 11 must
    // not carry it away with him.
    RemoveCityOfficer(2, 11);
    EXPECT_EQ(ServingList(2), (Members{13}));
    EXPECT_TRUE(IsOfficerGovernor(13));
    EXPECT_FALSE(IsOfficerGovernor(11));
    // The two directions use different end marks: the head's previous link is 0 here, while the
    // next link of the removed officer is 0xFFFF.
    EXPECT_EQ(GetOfficerPrev(13), 0);
    EXPECT_EQ(GetOfficerNext(11), 0xFFFF);
}

TEST_F(OfficerPlacementTest, UnlinkingOrCrowningANonMemberChangesNothing) {
    MakeServing(11, 1, 2);
    MakeServing(12, 1, 2);
    MakeServing(13, 1, 1);
    // The head pointer is that of city 2, but 13 stands in the chain of city 1. An unlink that
    // trusted his own links without looking for him in the given list would tear him out of city
    // 1.
    UnlinkOfficer(CityServingHeadPtr(2), 13);
    EXPECT_EQ(ServingList(2), (Members{11, 12}));
    EXPECT_EQ(ServingList(1), (Members{10, 13}));
    SetCityGovernor(2, 13);
    EXPECT_EQ(ServingList(2), (Members{11, 12}));
    EXPECT_TRUE(IsOfficerGovernor(11));
    // A real member is crowned by moving him to the front, so the order changes as well as the
    // flag: {11, 12} becomes {12, 11}.
    SetCityGovernor(2, 12);
    EXPECT_EQ(ServingList(2), (Members{12, 11}));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerPlacementTest, EveryStatusChangeLeavesOneList) {
    MakeServing(11, 1, 1);
    MakeFree(30, 2);
    MakeHidden(31, 2);
    struct Step {
        const char* what;
        std::function<void()> change;
        int officer, status, city;
    };
    // The rows are one story and not separate cases: each starts from the world the row before it
    // left. Officer 31 can join from the free only because "reveal" freed him, and can change
    // sides only because he then served ruler 2 in city 3. Reordering or dropping a row breaks
    // those after it.
    const Step steps[] = {
        {"hire", [] { HireFreeOfficer(30, 2); }, 30, OfficerGeneral, 2},
        {"dismiss", [] { DismissOfficer(30, 1); }, 30, OfficerFree, 1},
        {"move free", [] { MoveOfficer(30, 2); }, 30, OfficerFree, 2},
        {"reveal", [] { RevealHiddenOfficer(31); }, 31, OfficerFree, 2},
        {"train", [] { SendOfficerToTraining(11, 2); }, 11, OfficerInTraining, 2},
        {"move trainee", [] { MoveOfficer(11, 1); }, 11, OfficerInTraining, 1},
        {"return", [] { ReturnFromTraining(11, 2); }, 11, OfficerGeneral, 2},
        {"train again", [] { SendOfficerToTraining(11, 1); }, 11, OfficerInTraining, 1},
        {"trainee freed", [] { TraineeToFree(11); }, 11, OfficerFree, 1},
        {"joins from free", [] { TransferOfficer(31, 2, 3, JoinFromFree); }, 31, OfficerGeneral, 3},
        {"changes sides", [] { TransferOfficer(31, 1, 2, JoinFromServing); }, 31, OfficerGeneral,
         2},
        {"serving dies", [] { KillOfficer(31); }, 31, OfficerDead, 2},
        {"free dies", [] { KillOfficer(30); }, 30, OfficerDead, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(GetOfficerStatus(step.officer), step.status);
        EXPECT_EQ(GetOfficerCity(step.officer), step.city);
        // This is an ASSERT because later steps build on the same lists; going on with a broken
        // world would only add misleading failures.
        ASSERT_TRUE(WorldIsConsistent());
    }
    // The last step to touch 11 was "trainee freed": it takes his ruler away but leaves his
    // loyalty standing.
    EXPECT_EQ(GetOfficerRuler(11), 255);
    EXPECT_EQ(GetOfficerLoyalty(11), 100);  // set on his return from training
}

TEST_F(OfficerPlacementTest, JoiningLoyaltyByWayOfJoining) {
    struct Case {
        int how, loyalty, compatibility;  // the ruler officer's is 0
        std::function<int(int r)> expected;
    };
    // The first three rows take off a fifth of the distance in compatibility, measured round a
    // circle of 150: 20 gives 4, 75 gives 15, and 140 is only 10 away from 0, so it gives 2.
    // Succession works out as 165 / 2 = 82, rounded down.
    const Case cases[] = {
        {JoinFromServing, 50, 20, [](int r) { return 100 - r - 4; }},
        {JoinFromFree, 50, 75, [](int r) { return 100 - r - 15; }},
        {JoinFromFree, 50, 140, [](int r) { return 100 - r - 2; }},
        {JoinPersuaded, 0, 30, [](int) { return 99; }},
        {JoinPersuaded, 100, 30, [](int) { return 89; }},
        {JoinSuccession, 80, 30, [](int) { return (80 - 15 + 100) / 2; }},
        {JoinCaptive, 60, 40, [](int r) { return 90 + r; }},
        {JoinCaptive, 0, 0, [](int) { return 100; }},
        {2, 10, 10, [](int) { return 100; }},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 7u, 12345u}) {
            SCOPED_TRACE(testing::Message() << "how " << c.how << " seed " << seed);
            SetOfficerLoyalty(40, c.loyalty);
            SetOfficerCompatibility(40, c.compatibility);
            SetRandomSeed(seed);
            // The test draws r from the seed and then sets the same seed again, so the function's
            // own first draw gives the same number. Without the second SetRandomSeed it would draw
            // the next one.
            int r = RandomBelow(10);
            SetRandomSeed(seed);
            EXPECT_EQ(ComputeJoiningLoyalty(40, 1, c.how), c.expected(r));
        }
    }
}

TEST_F(OfficerPlacementTest, TransferredOfficerLeavesHisSoldiersBehind) {
    SetCityReserve(3, 1000);
    SetCityTraining(3, 60);
    SetCityMorale(3, 40);
    OfficerTraits traits;
    traits.soldiers = 3000;
    traits.training = 80;
    traits.morale = 20;
    MakeServing(21, 2, 3, traits);
    TransferOfficer(21, 1, 1, JoinFromServing);
    EXPECT_EQ(GetOfficerSoldiers(21), 0);
    EXPECT_EQ(GetCityReserve(3), 4000);
    // The two bodies of men are mixed by weight: training (240000 + 60000) / 4000 = 75, morale
    // (60000 + 40000) / 4000 = 25. The city's weight is its reserve of 1000 before the soldiers
    // are added; taking the new 4000 would count his men twice.
    EXPECT_EQ(GetCityTraining(3), (80 * 3000 + 60 * 1000) / 4000);
    EXPECT_EQ(GetCityMorale(3), (20 * 3000 + 40 * 1000) / 4000);
    EXPECT_TRUE(HasOfficerActed(21));
    EXPECT_EQ(GetOfficerRuler(21), 1);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerPlacementTest, TransferredGovernorKeepsWhatHeMayLead) {
    // City 4 is given to ruler 2 without any serving officer, so whoever joins there becomes its
    // head.
    LinkCities(3, 4);
    ChangeCityRuler(4, 2);
    MakeFree(30, 3);
    SetCityReserve(3, 500);
    SetOfficerSoldiers(30, 9000);
    SetOfficerTraining(30, 50);
    TransferOfficer(30, 2, 4, JoinFromFree);
    EXPECT_EQ(ServingList(4), (Members{30}));
    EXPECT_EQ(GetOfficerSoldiers(30), 8000);  // an untitled officer leads 8000
    // The 1000 men above his limit stay in city 3, which he leaves, and do not follow him to city
    // 4: 500 + 1000.
    EXPECT_EQ(GetCityReserve(3), 1500);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(OfficerPlacementTest, DeathHandsItemsToTheLordOrDropsThem) {
    MakeServing(11, 1, 1);
    MakeFree(30, 2);
    GiveItem(5, 11);
    GiveItem(6, 30);
    // Officer 11 serves ruler 1, so his item passes to officer 10. Officer 30 is free and has no
    // lord, so his item ends with no owner.
    KillOfficer(11);
    EXPECT_EQ(GetItemOwner(5), 10);
    KillOfficer(30);
    EXPECT_EQ(GetItemOwner(6), 0xFFFF);
    EXPECT_TRUE(WorldIsConsistent());

    // A ruler whose line ends with him leaves his treasures to nobody.
    static int deadRuler = 0;
    // The variable is static, so the lambda can write to it without a capture.
    GetWorldHooks().rulerOfficerDied = [](int officer) { deadRuler = officer; };
    GiveItem(7, 20);
    KillOfficer(20);
    EXPECT_EQ(deadRuler, 20);
    EXPECT_EQ(GetItemOwner(7), 0xFFFF);
    EXPECT_EQ(GetOfficerFirstItem(20), 255) << "his chain is empty";
    EXPECT_EQ(GetOfficerStatus(20), OfficerDead);
    EXPECT_EQ(GetCityServingHead(3), 0xFFFF);
}

TEST_F(OfficerPlacementTest, InstalledRulerTakesTheEmptySlot) {
    MakeServing(11, 1, 1);
    SetRulerAdviser(1, 11);
    int count = GetRulerCount();
    InstallRuler(5, 11);
    // Officer 11 was the adviser of ruler 1; had the post kept his number, it would point to the
    // head of another realm.
    EXPECT_EQ(GetRulerAdviser(1), 0xFFFF);
    EXPECT_EQ(GetRulerOfficer(5), 11);
    EXPECT_EQ(GetOfficerRuler(11), 5);
    EXPECT_EQ(GetOfficerStatus(11), OfficerRuler);
    EXPECT_TRUE(TestOfficerPostFlags(11, 0x3B));
    EXPECT_FALSE(TestOfficerPostFlags(11, PostDomestic));
    EXPECT_EQ(GetRulerCount(), count + 1);
    // Hostility is stored for each direction, so a new ruler needs the starting value written both
    // ways.
    EXPECT_EQ(GetHostility(5, 2), 40);
    EXPECT_EQ(GetHostility(2, 5), 40);
}

TEST_F(OfficerPlacementTest, LookupsOfPersonsAndFreeSlots) {
    EXPECT_EQ(FindFreeOfficerSlot(), 0xFFFF);
    EXPECT_EQ(FindOfficerByPerson(10), 10);
    EXPECT_EQ(FindOfficerByPerson(99), 0xFFFF);  // waiting officers do not count
    MakeServing(11, 1, 1);
    // Nobody was dead until now, so no slot was free. His death opens slot 11, and his person is
    // no longer found.
    KillOfficer(11);
    EXPECT_EQ(FindFreeOfficerSlot(), 11);
    EXPECT_EQ(FindOfficerByPerson(11), 0xFFFF);
}

TEST_F(OfficerPlacementTest, StrategistIsTheBestBehindTheHead) {
    OfficerTraits wise;
    wise.intelligence = 95;
    wise.politics = 85;
    OfficerTraits able;
    able.intelligence = 70;
    MakeServing(11, 1, 2, able);
    MakeServing(12, 1, 2, able);
    MakeServing(13, 1, 2, wise);
    // Officer 13 stands last in the list, so a search that stopped at the first strategist would
    // return 12 and fail here.
    SetOfficerStatus(12, OfficerStrategist);
    SetOfficerStatus(13, OfficerStrategist);
    EXPECT_EQ(FindCityStrategist(2), 13);
    EXPECT_EQ(FindCityStrategist(3), 0xFFFF);
}
