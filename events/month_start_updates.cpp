/*
 * Runs the monthly steps in sequence and holds the code for the market, the cities' drift and the
 * January clearing. Rates are drawn first, then each listed city gains support and growth before
 * its monthly marks and unrest are settled. A step from a higher layer is reached through a
 * registered function pointer, so this code does not depend on that layer.
 */
#include "events/month_start_updates.h"

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/diplomatic_countdowns.h"
#include "events/event_scenes.h"
#include "events/officer_monthly_steps.h"
#include "events/officer_service.h"
#include "events/standing_effects.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kResetSellRate = 11;
constexpr int kResetBuyRate = 4;
constexpr int kSellRateCeiling = 14;
constexpr int kSellRateFloor = 8;
constexpr int kBuyRateCeiling = 7;
constexpr int kBuyRateFloor = 1;
constexpr int kIncitementFame = 10;
constexpr int kIncitementEndedByAdviser = 20024;
constexpr int kIncitementEnded = 20025;

// One rate moves by 0..2 up or down, held to its floor and ceiling.
void DriftRate(int (*get)(), void (*set)(int), int floor, int ceiling) {
    // Both draws are made even when the amount is 0, so a rate always uses two random numbers. A
    // sell rate of 13 moved up by 2 would be 15 and is held at 14.
    const int amount = RandomBelow(3);
    const int coin = RandomBelow(2);
    const int rate = get();
    if (coin == 1) set(rate + amount > ceiling ? ceiling : rate + amount);
    else set(rate - amount < floor ? floor : rate - amount);
}

// Growth before loyalty is base minus the filled part of the maximum counted in factor steps.
struct DriftRule {
    int attribute, base, factor;
};
// Growth stops when the filled steps reach base: at 75 % of the maximum for development and
// commerce, at 80 % for defence, and only at the full maximum for flood control.
constexpr DriftRule kDriftRules[4] = {
    {CityAttrDevelopment, 6, 8},
    {CityAttrFloodControl, 4, 4},
    {CityAttrCommerce, 6, 8},
    {CityAttrDefence, 8, 10},
};

}  // namespace

void RunMonthStartUpdates() {
    UpdateMarketRates();
    RunCityDrift();
    RunSagesLeaving();
    RunWeakRulerDesertions();
    RunFreeOfficerVisits();
    RunHealers();
    RunOfficerMonthlySteps();
    RunSpyHunt();
    DriftComputerAffinity();
    CountDownJointOperations();
    CountDownWeaponDevelopment();
    CountDownAlliances();
    TryNewRulerRise();
    TryItemFindOrMerchant();
    TryCityAsksForOfficer();
    if (GetMonthStartServices().runTournamentEvent) GetMonthStartServices().runTournamentEvent();
    ClearJanuaryCityEvents();
    SetMonthlyCommandCounts();
    RunStandingDrift();
}

MonthStartServices& GetMonthStartServices() {
    // One object lives for the whole run, so a function registered through the reference is the
    // one the monthly run finds.
    static MonthStartServices services;
    return services;
}

void UpdateMarketRates() {
    // The 30 % draw is made only in January without a fresh start.
    if (TestSystemFlag(SystemFreshStart) || (GetMonth() == 1 && PercentChance(30))) {
        SetFoodSellRate(kResetSellRate);
        SetFoodBuyRate(kResetBuyRate);
        return;
    }
    DriftRate(GetFoodSellRate, SetFoodSellRate, kSellRateFloor, kSellRateCeiling);
    DriftRate(GetFoodBuyRate, SetFoodBuyRate, kBuyRateFloor, kBuyRateCeiling);
}

void RunCityDrift() {
    uint32_t cities[kCityCount + 1];
    SelectCities(0x20, nullptr, cities);
    for (const uint32_t* c = cities; *c != 255; ++c) UpdateCityMonthly(static_cast<int>(*c));
}

void UpdateCityMonthly(int city) {
    RaiseComputerCitySupport(city);
    DriftCityDevelopment(city);
    ClearCityDrafted(city);
    ClearCityPlundered(city);
    ClearCityPatrolled(city);
    // The inciter's mark outlasts the unrest's remaining months and is settled only in the month
    // the count reaches 0.
    if (GetCityUnrestMonths(city) == 0) return;
    if (CountDownCityUnrest(city) != 0) return;
    const int inciter = GetCityInciter(city);
    // A mark whose ruler is gone costs nobody anything.
    if (inciter >= 1 && inciter <= kRulerCount && GetRulerOfficer(inciter) != 0xFFFF) {
        SubRulerFamePoints(inciter, kIncitementFame);
        if (IsPlayerRuler(inciter)) ReportIncitementEnded(inciter, city);
    }
    SetCityInciter(city, 255);
}

void RaiseComputerCitySupport(int city) {
    const int owner = GetCityRuler(city);
    // An unowned city leaves here, before its lord is looked up.
    if (owner == 255 || IsPlayerRuler(owner)) return;
    const int morality = GetOfficerMorality(GetCityLord(city));
    // Morality 2 gives a 10 % chance and, below, a loyalty limit of 90. From morality 4 the limit
    // is 100 or more.
    if (!PercentChance(static_cast<uint32_t>(3 * morality + 4))) return;
    const int loyalty = GetCityLoyalty(city);
    // The gain shrinks as loyalty rises: from 60 it is 2 + 1 plus a draw of 0..2, so 3..5.
    if (loyalty < 5 * morality + 80) AddCityLoyalty(city, (100 - loyalty) / 20 + RandomBelow(3) + 1);
}

void DriftCityDevelopment(int city) {
    if (IsCityVacant(city)) return;
    const int loyalty = GetCityLoyalty(city);
    for (const DriftRule& rule : kDriftRules) {
        const int maximum = GetCityAttributeMax(city, rule.attribute);
        // A city without room for the attribute does not grow in it.
        if (maximum <= 0) continue;
        const int share = GetCityAttribute(city, rule.attribute) * rule.factor / maximum;
        // Development at half its maximum fills 4 of 8 steps, leaving 6 - 4 = 2; loyalty 80 makes
        // that 1 after rounding down, and loyalty below 50 makes it 0.
        const int growth = (share >= rule.base ? 0 : rule.base - share) * loyalty / 100;
        if (growth > 0) AddCityAttribute(city, rule.attribute, growth);
    }
}

void ReportIncitementEnded(int ruler, int city) {
    const int adviser = GetRulerAdviser(ruler);
    if (adviser != 0xFFFF) ShowOfficerRemark(adviser, EventMessage(kIncitementEndedByAdviser, {adviser}, city));
    else AnnounceFailure(EventMessage(kIncitementEnded, {}, city));
}

void ClearJanuaryCityEvents() {
    if (GetMonth() != 1) return;
    for (int c = 1; c <= kCityCount; ++c)
        ClearCityFlags(c, CityTyphoon | CityFlood | CityLocusts | CityGoodHarvest | CityBadHarvest);
}

