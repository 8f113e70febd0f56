// The people and the land: the riots' answers and their price, the people
// who migrate, the people's gift, the month's command counts, the storms'
// and the plague's rules, and the children and officers of the New Year.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <utility>
#include <vector>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/officer_moves.h"
#include "data/ruler_rules.h"
#include "events/court_events.h"
#include "events/independence.h"
#include "events/natural_disasters.h"
#include "events/new_year.h"
#include "events/peoples_mood.h"
#include "events/standing_effects.h"
#include "events_fixture.h"
#include "tools/indexed_archive_writer.h"

namespace {

class PeopleAndLand : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        MakeRuler(1, 1, 1);
        MakeRuler(2, 2, 2);
        LinkCities(1, 2);
        for (int c : {1, 2}) {
            SetCityPopulation(c, 10000);
            SetCityLoyalty(c, 50);
            SetCityDevelopment(c, 400);
            SetCityCommerce(c, 400);
        }
    }
};

TEST_F(PeopleAndLand, AComputerRulerAnswersARiotByItsLeadersDuty) {
    // Loyalty 50: the price is 5,000 and a little more; the treasury holds
    // 10,000.
    struct Case {
        int duty;
        std::function<bool(RandomGenerator&)> draws;
        int gold;          // after the riot
        int loyalty;       // after the riot
        int result;
    };
    const int persuade = (0 / 100 + 2 * 50) / 5;
    const Case cases[] = {
        // Duty 15 suppresses with 1 %; otherwise its gold covers the price once.
        {15, [](RandomGenerator& g) { return !g.PercentChance(1); }, -1, 65, 0},
        {15, [](RandomGenerator& g) { return g.PercentChance(1); }, 10000, 35, 0},
        // Duty 0 suppresses with 99 %; otherwise it pays only when the gold
        // covers twice the price, and persuades here.
        {0, [](RandomGenerator& g) { return g.PercentChance(99); }, 10000, 35, 0},
        {0,
         [&](RandomGenerator& g) {
             return !g.PercentChance(99) && g.RandomBelow(100) >= 0 && g.PercentChance(persuade);
         },
         10000, 55, 0},
        {0,
         [&](RandomGenerator& g) {
             return !g.PercentChance(99) && g.RandomBelow(100) >= 0 && !g.PercentChance(persuade);
         },
         10000, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("duty " + std::to_string(c.duty));
        SetOfficerDuty(2, c.duty);
        SetCityLoyalty(2, 50);
        SetRulerGold(2, 10000);
        SeedWhere(c.draws);
        EXPECT_EQ(HandleComputerRiot(2), c.result);
        EXPECT_EQ(GetCityLoyalty(2), c.loyalty);
        if (c.gold < 0) {
            EXPECT_GE(GetRulerGold(2), 10000 - 5099);
            EXPECT_LE(GetRulerGold(2), 10000 - 5000);
        } else {
            EXPECT_EQ(GetRulerGold(2), c.gold);
        }
    }
}

TEST_F(PeopleAndLand, ARiotThatBreaksOutCostsTheCityAndItsOwner) {
    SetRulerFamePoints(2, 5000);
    const int fame = GetRulerFamePoints(2);
    SetCityReserve(2, 1000);
    MakeServing(20, 2, 2, {.soldiers = 2000});
    ApplyRiotDamage(2);
    EXPECT_EQ(GetCityLoyalty(2), 35);
    EXPECT_EQ(GetOfficerSoldiers(20), 1900);
    EXPECT_EQ(GetCityReserve(2), 950);
    EXPECT_EQ(GetCityPopulation(2), 9801);
    EXPECT_GE(GetCityDevelopment(2), 400 * 80 / 100);
    EXPECT_LE(GetCityDevelopment(2), 400 * 89 / 100);
    EXPECT_EQ(GetRulerFamePoints(2), fame - 20);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(PeopleAndLand, PeopleLeaveByTheirDiscontentUpToTheDestinationsRoom) {
    LoadMessages();
    struct Case {
        int loyalty, people, destination;
        int moved, destinationAfter;
    };
    const Case cases[] = {
        {50, 10000, 10000, 200, 10200},   // 2 %
        {0, 10000, 10000, 900, 10900},    // 9 %
        {0, 10000, 29500, 900, 30000},    // the destination holds 30,000 at most
    };
    for (const Case& c : cases) {
        SetCityLoyalty(2, c.loyalty);
        SetCityPopulation(2, c.people);
        SetCityPopulation(1, c.destination);
        EXPECT_EQ(Migrate(2, 1), c.moved) << "loyalty " << c.loyalty;
        EXPECT_EQ(GetCityPopulation(2), c.people - c.moved);
        EXPECT_EQ(GetCityPopulation(1), c.destinationAfter);
    }
}

TEST_F(PeopleAndLand, ThePeoplesGiftGrowsWithTheSeatAndTheFame) {
    SetCityPopulation(1, 10000);  // isqrt(isqrt(10000)) = 10
    SetCityCommerce(1, 400);      // isqrt 20
    SetCityDevelopment(1, 900);   // isqrt 30
    SetRulerFamePoints(1, 5000);
    const int fame = GetRulerFame(1);
    const PeoplesGift gift = ComputePeoplesGift(1, 1);
    const int k = 10 * fame / 100;
    EXPECT_EQ(gift.gold, 20 * k * 3);
    EXPECT_EQ(gift.food, 30 * k * 12);
}

TEST_F(PeopleAndLand, TheMonthsCommandsFollowTheFame) {
    const int cases[][2] = {{0, 3}, {399, 3}, {400, 4}, {700, 6}, {1000, 10}};
    for (const auto& c : cases) EXPECT_EQ(MonthlyCommandCount(c[0]), c[1]) << "fame " << c[0];
}

TEST_F(PeopleAndLand, StandingMovesTheOfficersAndAVirtuousLeaderIsRewarded) {
    // The drift's percent chance for a person's officers, a computer's
    // having half: below 200 and from 500 on.
    const int drifts[][2] = {{0, 20}, {199, 4}, {500, 1}, {1000, 7}};
    for (const auto& d : drifts) EXPECT_EQ(StandingDriftChance(d[0]), d[1]) << "fame " << d[0];
    // A very good leader of a computer's realm: 12..15 fame points.
    SetOfficerMorality(2, 3);
    for (int i = 0; i < 20; ++i) {
        SetRulerFamePoints(2, 100);
        TryComputerWindfall(2);
        EXPECT_GE(GetRulerFamePoints(2), 112);
        EXPECT_LE(GetRulerFamePoints(2), 115);
    }
}

TEST_F(PeopleAndLand, APersonWithAFullTreasuryOrGranaryGetsNoGift) {
    SetPlayerControl(1);
    SetRulerFamePoints(1, 5000);
    SetCityLoyalty(1, 90);
    MonthSeedWhere([] { return !MonthSeededChance(90, GetRulerOfficer(1), 0xFFFF); });
    for (const auto& stock : {std::pair{30000, 0}, std::pair{0, 30000}}) {
        SetRulerGold(1, stock.first);
        SetRulerFood(1, stock.second);
        RunPeoplesGifts();
        EXPECT_EQ(GetRulerGold(1), stock.first);
        EXPECT_EQ(GetRulerFood(1), stock.second);
    }
}

TEST_F(PeopleAndLand, FloodControlShieldsACityFromTheSummersWater) {
    SetSeason(1);
    LoadMessages();
    MakeServing(20, 2, 2, {.soldiers = 2000});
    SetCityFloodControl(2, 100);
    SetCityTyphoon(2);
    RunTyphoonDamage();
    EXPECT_EQ(GetOfficerSoldiers(20), 2000) << "no soldiers lost at flood control 100";
    EXPECT_EQ(GetCityDevelopment(2), 400 * 99 / 100);
    EXPECT_EQ(GetCityFloodControl(2), 80);
    ClearCityTyphoon(2);
    SetCityFloodControl(2, 100);
    SetCityFlood(2);
    RunSummerFlood();
    EXPECT_EQ(GetOfficerSoldiers(20), 2000 * 99 / 100) << "a flood always costs at least 1 %";
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(PeopleAndLand, PlagueEndsInSpringAndLocustsTakeTheGoodHarvest) {
    LoadMessages();
    SetSeason(0);
    SetCityPlague(1);
    RunPlague();
    EXPECT_FALSE(HasCityPlague(1));
    EXPECT_FALSE(HasCityPlague(2));
    SetCityGoodHarvest(2);
    ApplyLocustDamage(2);
    EXPECT_TRUE(HasCityLocusts(2));
    EXPECT_FALSE(HasCityGoodHarvest(2));
    // Winter: locusts neither spread nor end.
    SetSeason(3);
    RunLocusts();
    EXPECT_TRUE(HasCityLocusts(2));
}

TEST_F(PeopleAndLand, AChildOfFifteenJoinsHisParentsRulerAndOneOfFourteenWaits) {
    SetYear(200);
    MakeServing(20, 2, 2);
    const int parentPerson = GetOfficerPerson(20);
    for (int age : {14, 15}) {
        const int child = 30 + age;
        SetOfficerStatus(child, OfficerWaiting);
        // Ages are counted from 1 in the year of birth.
        SetOfficerBirthYear(child, 200 - age + 1 - 100);
        SetOfficerParent(child, parentPerson);
        SetOfficerCity(child, 1);
    }
    RunNewArrivals();
    EXPECT_EQ(GetOfficerStatus(44), OfficerWaiting);
    EXPECT_LE(GetOfficerStatus(45), OfficerGeneral);
    EXPECT_EQ(GetOfficerRuler(45), 2);
    EXPECT_EQ(GetOfficerCity(45), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(PeopleAndLand, AnArrivalOfASideJoinsTheFirstRulerOfItThatHasASeat) {
    // Rulers 1 and 2 carry side 2; ruler 1's officer stands in a city he no
    // longer holds, so ruler 1 has no seat to receive anyone.
    SetOfficerAllegiance(1, 2);
    SetOfficerAllegiance(2, 2);
    ChangeCityRuler(1, 2);
    ASSERT_EQ(GetRulerSeat(1), 255);
    SetOfficerStatus(30, OfficerWaiting);
    SetOfficerCity(30, 1);
    SetOfficerAllegiance(30, 2);
    PlaceByAllegiance(30);
    EXPECT_EQ(GetOfficerRuler(30), 2);
    EXPECT_EQ(GetOfficerCity(30), 2);
    EXPECT_EQ(GetOfficerAllegiance(30), 0);
}

TEST_F(PeopleAndLand, AnOfficerOfALaterYearWithoutHisRecordWaits) {
    // The calendar says one officer is due, but there is no file to hold
    // him: nobody enters play and the index stays.
    SetYear(200);
    Calendar.waitingOfficerTotal = 1;
    Calendar.waitingYears[0] = 90;
    const int before = GetNextWaitingOfficer();
    int alive = 0;
    for (int o = 1; o <= kOfficerCount; ++o) alive += GetOfficerStatus(o) != OfficerDead;
    RunNewArrivals();
    int after = 0;
    for (int o = 1; o <= kOfficerCount; ++o) after += GetOfficerStatus(o) != OfficerDead;
    EXPECT_EQ(after, alive);
    EXPECT_EQ(GetNextWaitingOfficer(), before);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(PeopleAndLand, OfficersOfTheYearEnterInFileOrderAndAFullRosterWaits) {
    // Scenario 1's entry of the officers-of-later-years file: two records of
    // 200 and one of 201, each hiding in city 3 (persons 300, 301, 302).
    SetScenario(1);
    SetYear(200);
    for (int o = 3; o <= kOfficerCount; ++o) SetOfficerStatus(o, OfficerDead);
    IndexedArchiveWriter file;
    std::vector<uint8_t> entry;
    for (int k = 0; k < 3; ++k) {
        OfficerState state = GetOfficerStateRecord(50);
        OfficerProfile profile = GetOfficerProfileRecord(50);
        profile.person = static_cast<uint16_t>(300 + k);
        const auto* s = reinterpret_cast<const uint8_t*>(&state);
        const auto* p = reinterpret_cast<const uint8_t*>(&profile);
        entry.insert(entry.end(), s, s + kOfficerStateSize);
        entry.insert(entry.end(), p, p + kOfficerProfileSize);
        Calendar.waitingYears[k] = static_cast<uint8_t>(k < 2 ? 100 : 101);
    }
    // The records name city 3 as their home.
    for (int k = 0; k < 3; ++k) entry[static_cast<size_t>(k) * kWaitingRecordSize + offsetof(OfficerState, city)] = 3;
    ASSERT_TRUE(file.AddEntry(entry));
    for (int s = 2; s <= 11; ++s) ASSERT_TRUE(file.AddEntry({}));
    const std::vector<uint8_t> bytes = file.Build();
    std::ofstream("TAIKI.Q7", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
    Calendar.waitingOfficerTotal = 3;
    RunNewArrivals();
    EXPECT_EQ(GetNextWaitingOfficer(), 2) << "the record of 201 waits";
    EXPECT_EQ(GetOfficerPerson(3), 300);
    EXPECT_EQ(GetOfficerPerson(4), 301);
    for (int o : {3, 4}) {
        EXPECT_EQ(GetOfficerStatus(o), OfficerUndiscovered) << o;
        EXPECT_EQ(GetOfficerCity(o), 3) << o;
    }
    EXPECT_TRUE(WorldIsConsistent());
    // 201 with every slot in play: the record waits for a slot.
    SetYear(201);
    for (int o = 1; o <= kOfficerCount; ++o) {
        if (GetOfficerStatus(o) != OfficerDead) continue;
        SetOfficerStatus(o, OfficerWaiting);
        SetOfficerBirthYear(o, 201 - 100);
    }
    RunNewArrivals();
    EXPECT_EQ(GetNextWaitingOfficer(), 2);
}

}  // namespace

namespace {

class TakeOver : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        MakeRuler(1, 1, 1);
        ChangeCityRuler(2, 1);
        LinkCities(1, 2);
        MakeServing(10, 1, 2, {.charm = 60});                  // the governor who breaks away
        MakeServing(11, 1, 2, {.loyalty = 90});                // loyal
        MakeServing(12, 1, 2, {.loyalty = 50});                // less loyal
        MakeServing(13, 1, 2, {.loyalty = 90});                // rebellious
        SetOfficerRebellious(13);
        SetOfficerRank(12, 3);
    }
};

TEST_F(TakeOver, TheCitysOfficersRetreatOrJoinTheNewRulerByTheirLoyalty) {
    InstallRuler(3, 10);
    TakeOverCity(2, 10, 3, 1);
    EXPECT_EQ(GetCityRuler(2), 3);
    EXPECT_EQ(GetOfficerSoldiers(10), 20000 * 60 / 100);
    // The loyal officer retreats to his ruler's seat.
    EXPECT_EQ(GetOfficerCity(11), 1);
    EXPECT_EQ(GetOfficerRuler(11), 1);
    // The less loyal one joins at 90 - 35 and a draw of 0..9, without his rank.
    EXPECT_EQ(GetOfficerRuler(12), 3);
    EXPECT_GE(GetOfficerLoyalty(12), 55);
    EXPECT_LE(GetOfficerLoyalty(12), 64);
    EXPECT_EQ(GetOfficerRank(12), 255);
    // The rebellious one joins by his compatibility with the leader.
    EXPECT_EQ(GetOfficerRuler(13), 3);
    EXPECT_EQ(GetOfficerLoyalty(13), 100 - CompatibilityDistance(10, 13) / 5);
    EXPECT_FALSE(IsOfficerRebellious(13));
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(TakeOver, ACityCutOffFromItsRulerKeepsNoRetreat) {
    // The old ruler's seat moves to a city without a road to city 2.
    MoveOfficer(1, 5);
    ChangeCityRuler(5, 1);
    ChangeCityRuler(1, 255);
    struct Case {
        int loyalty, low, high;
    };
    // A loyal officer who stays joins between 10 and 41, a less loyal one
    // between 42 and 99.
    for (const Case& c : {Case{100, 10, 14}, Case{70, 37, 41}, Case{69, 42, 51}, Case{0, 90, 99}}) {
        SCOPED_TRACE("loyalty " + std::to_string(c.loyalty));
        EXPECT_GE(TakeOverLoyalty(c.loyalty), c.low);
        EXPECT_LE(TakeOverLoyalty(c.loyalty) + (c.loyalty > 69 ? 4 : 9), c.high);
    }
    InstallRuler(3, 10);
    TakeOverCity(2, 10, 3, 1);
    for (int o : {11, 12}) {
        const bool left = GetOfficerStatus(o) == OfficerFree;
        EXPECT_TRUE(left || GetOfficerRuler(o) == 3) << o;
    }
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(TakeOver, OnlyARebelliousOrAmbitiousGovernorBreaksAway) {
    // The governor of city 2 as the case makes him; the second search's
    // chance is 2 x (ambition - duty) + 130 - loyalty, sure at loyalty 0.
    struct Case {
        const char* what;
        bool rebellious, devoted;
        int loyalty, duty, ambition;
        int city;
    };
    const Case cases[] = {
        {"rebellious, loyal and dutiful", true, false, 100, 15, 0, 2},
        {"rebellious but devoted", true, true, 0, 0, 15, 255},
        {"ambitious", false, false, 0, 9, 10, 2},
        {"duty 10", false, false, 0, 10, 15, 255},
        {"ambition 9", false, false, 0, 0, 9, 255},
        {"loyalty 80", false, false, 80, 0, 15, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rebellious) SetOfficerRebellious(10);
        else ClearOfficerRebellious(10);
        if (c.devoted) SetOfficerDevoted(10);
        else ClearOfficerDevoted(10);
        SetOfficerLoyalty(10, c.loyalty);
        SetOfficerDuty(10, c.duty);
        SetOfficerAmbition(10, c.ambition);
        EXPECT_EQ(FindIndependenceCity(), c.city);
    }
    // A rebellious governor elsewhere wins over the sure ambitious one.
    ClearOfficerDevoted(10);
    ClearOfficerRebellious(10);
    ChangeCityRuler(3, 1);
    MakeServing(20, 1, 3, {.loyalty = 100});
    SetOfficerRebellious(20);
    EXPECT_EQ(FindIndependenceCity(), 3);
}

TEST_F(TakeOver, WithEveryRulerSlotTakenNobodyRises) {
    for (int r = 2; r <= kRulerCount; ++r) MakeRuler(r, 100 + r, 10 + r);
    SetOfficerRebellious(10);
    SetOfficerRebellious(12);
    const int before = GetCityRuler(2);
    EXPECT_EQ(TryIndependence(), 0);
    TryRebellion();
    EXPECT_EQ(GetCityRuler(2), before);
    EXPECT_TRUE(IsOfficerRebellious(12));
}

TEST_F(TakeOver, AFailedRisingDrivesOutEveryRebelButTheDevoted) {
    LoadMessages();
    SetOfficerRebellious(12);
    MakeServing(14, 1, 2);
    SetOfficerRebellious(14);
    SetOfficerDevoted(14);
    SetCityLoyalty(2, 60);
    ExpelRebels(2, 13);
    EXPECT_EQ(GetCityLoyalty(2), 60 - 9);
    for (int o : {12, 13}) {
        SCOPED_TRACE(o);
        EXPECT_EQ(GetOfficerStatus(o), OfficerFree);
        EXPECT_EQ(GetOfficerCity(o), 1) << "the only neighbour";
        EXPECT_EQ(GetOfficerShunnedRuler(o), 1);
        EXPECT_FALSE(IsOfficerRebellious(o));
    }
    EXPECT_EQ(GetOfficerCity(14), 2);
    EXPECT_EQ(GetOfficerRuler(14), 1) << "a devoted rebel stays";
    EXPECT_EQ(GetOfficerRuler(11), 1);
    EXPECT_EQ(GetOfficerCity(11), 2);
    EXPECT_TRUE(WorldIsConsistent());
}

}  // namespace

namespace {

class CourtEvents : public EventsTest {};

TEST_F(CourtEvents, TheCourtsAmountsFollowTheGoldAndTheFame) {
    // The donation: a third of the gold and 2,000 with the draw, never more
    // than 50,000; the grant: five times the fame and 2,000.
    const int donations[][3] = {{9000, 0, 5000}, {9000, 1000, 6000}, {300000, 1000, 50000}, {144000, 0, 50000}};
    for (const auto& d : donations) EXPECT_EQ(DonationAmount(d[0], d[1]), d[2]) << "gold " << d[0];
    const int grants[][2] = {{400, 4000}, {1000, 7000}};
    for (const auto& g : grants) EXPECT_EQ(GrantAmount(g[0]), g[1]) << "fame " << g[0];
}

TEST_F(CourtEvents, TheCourtComesInJulyOfTheHistoricalYearsOnly) {
    struct Case {
        int scenario, year, month;
        bool time;
    };
    const Case cases[] = {{1, 190, 7, true}, {6, 233, 7, true}, {7, 200, 7, false},
                          {1, 189, 7, false}, {1, 234, 7, false}, {1, 200, 6, false}};
    for (const Case& c : cases) {
        SetScenario(c.scenario);
        SetYear(c.year);
        SetMonth(c.month);
        EXPECT_EQ(IsSpecialEventTime(), c.time) << c.scenario << " " << c.year << "/" << c.month;
    }
}

TEST_F(CourtEvents, AMediationWithoutAPartnerTakesPlaceAndAlliesNobody) {
    // July 190 of scenario 1: the person's ruler 1 qualifies; ruler 2, the
    // only other, is not hostile enough to be brought to terms.
    SetScenario(1);
    SetYear(190);
    SetMonth(7);
    MakeRuler(1, 1, 1, 5000);
    MakeRuler(2, 2, 2);
    SetPlayerControl(1);
    SetOfficerDuty(1, 15);
    SetOfficerAmbition(1, 15);
    SetHostility(1, 2, 64);
    SetHostility(2, 1, 100);
    const int fame = GetRulerFamePoints(1);
    SeedWhere([](RandomGenerator& g) { return g.PercentChance(30); });
    EXPECT_EQ(RunMediationEvent(), 1);
    EXPECT_EQ(GetAllianceMonths(1, 2), 0);
    EXPECT_EQ(GetRulerFamePoints(1), fame);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(CourtEvents, AComputerSummonedEarnsFameAndMarchesWithoutAVow) {
    // July 190: ruler 1, weak and ambitious, holds city 11 and two more;
    // ruler 2 next to it is famous enough and its 25 % draw passes.
    LoadMessages();
    SetScenario(1);
    SetYear(190);
    SetMonth(7);
    MakeRuler(1, 1, 11);
    for (int c : {12, 13}) ChangeCityRuler(c, 1);
    SetOfficerAmbition(1, 8);
    MakeRuler(2, 2, 10, 900);
    LinkCities(10, 11);
    MakeServing(20, 2, 10, {.soldiers = 1000, .morale = 50});
    MakeServing(21, 2, 10, {.morale = 50});
    SetHostility(2, 1, 10);
    SeedWhere([](RandomGenerator& g) { return g.PercentChance(25); });
    EXPECT_EQ(RunSummonsEvent(), 1);
    EXPECT_EQ(GetRulerFamePoints(2), 925);
    EXPECT_EQ(GetPledgedCity(2), 255) << "no vow for a computer";
    EXPECT_EQ(GetOfficerMorale(20), 70);
    EXPECT_EQ(GetOfficerMorale(21), 50) << "without soldiers";
    EXPECT_EQ(GetHostility(2, 1), 30);
    EXPECT_TRUE(WorldIsConsistent());
}

TEST_F(CourtEvents, OctoberClearsEveryVowAndJudgesOnlyAPersons) {
    MakeRuler(1, 1, 1);
    SetPledgedCity(1, 5);
    const int fame = GetRulerFamePoints(1);
    SetMonth(10);
    RunOctoberReckoning();
    EXPECT_EQ(GetPledgedCity(1), 255);
    EXPECT_EQ(GetRulerFamePoints(1), fame) << "a computer ruler is not judged";
}

}  // namespace
