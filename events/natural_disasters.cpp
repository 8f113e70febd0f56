/*
 * Applies illness, plague, locusts, storms, floods and harvests to cities and officers. Plague and
 * locusts live in city marks: with none set a new outbreak may be drawn, otherwise the pest moves
 * on to neighbours. Typhoon, flood and harvest marks are only read here, and must already be set
 * when their steps run. Damage is mostly written as the percentage that is kept, so a lower figure
 * means a heavier loss.
 */
#include "events/natural_disasters.h"

#include <algorithm>

#include "baselib/formatter.h"
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/season_events.h"
#include "ui/message_box.h"

namespace {

constexpr int kFallsIll = 19036;
constexpr int kPlagueEnds = 19038;
constexpr int kPlagueBreaksOut = 19039;
constexpr int kPlagueSpreads = 19040;
constexpr int kLocustsBreakOut = 19041;
constexpr int kLocustsSpread = 19042;
constexpr int kTyphoon = 19043;
constexpr int kFlood = 19044;
constexpr int kGoodHarvest = 19046;
constexpr int kPoorHarvest = 19047;
constexpr int kStillPlague = 1;
constexpr int kStillLocusts = 2;
constexpr int kStillTyphoon = 3;
constexpr int kStillFlood = 4;
constexpr int kStillGoodHarvest = 5;
constexpr int kStillPoorHarvest = 6;
constexpr int kSummer = 1;
constexpr int kAutumn = 2;
constexpr int kWinter = 3;
// Below this a city's people (in hundreds) are not thinned further.
constexpr int kThinnedPopulation = 500;

// From each of the cities in order the pest moves to the best-scored
// neighbour, which strike marks at once; the struck cities, 255 ending
// them, and their number.
int SpreadFrom(const uint32_t* from, int count, uint32_t (*score)(int), void (*strike)(int), uint32_t* struck) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        SelectCitiesFromCity(0x08 | 0x80, static_cast<int>(from[i]), score, nullptr);
        const int target = static_cast<int>(QueryPicks.highestCity);
        if (target == 255) continue;
        // Marking the target at once makes its score 0 for the cities that follow, so no city is
        // struck twice. Each origin adds one city at most, so the list needs count + 1 entries.
        strike(target);
        struck[n++] = static_cast<uint32_t>(target);
    }
    struck[n] = 255;
    return n;
}

void ThinPopulation(int city, int percent) {
    const int people = GetCityPopulation(city);
    // The added 1 softens the rounding: 1000 at 90 % becomes 901.
    if (people >= kThinnedPopulation) SetCityPopulation(city, people * percent / 100 + 1);
}

// The base of a loss, lower for a person's city by step per difficulty.
int LossBase(int city, int base, int step) {
    // With base 85 and step 5, difficulty 2 lowers a person's city to 75, which means a greater
    // loss.
    return IsPlayerCity(city) ? base - step * GetDifficulty() : base;
}

// The cities with the mark, in number order, 255 ending the list.
int MarkedCities(bool (*marked)(int), uint32_t* cities) {
    int count = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (marked(c)) cities[count++] = static_cast<uint32_t>(c);
    }
    cities[count] = 255;
    return count;
}

// Every city drawn with 5 %, shuffled and cut to at most limit.
int DrawOutbreakCities(int limit, uint32_t* cities) {
    int count = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (PercentChance(5)) cities[count++] = static_cast<uint32_t>(c);
    }
    if (count > limit) {
        // Without the shuffle the cut would always keep the lowest city numbers.
        ShuffleCities(cities, count);
        count = limit;
    }
    cities[count] = 255;
    return count;
}

// Development or commerce after a storm: flood control w keeps w / 3 + 66 %.
void WearByWater(int city, int floodControl) {
    // The flood control is passed in because the callers have already lowered the city's own
    // value. A value of 60 keeps 86 %, and 100 still loses 1 %.
    SetCityDevelopment(city, GetCityDevelopment(city) * (floodControl / 3 + 66) / 100);
    SetCityCommerce(city, GetCityCommerce(city) * (floodControl / 3 + 66) / 100);
}

uint32_t ScorePlagueTarget(int city) {
    if (HasCityPlague(city)) return 0;
    return static_cast<uint32_t>(MonthSeededValue(47, GetCityGovernor(city), 0xFFFF) + 1);
}

uint32_t ScoreLocustTarget(int city) {
    if (HasCityLocusts(city)) return 0;
    return static_cast<uint32_t>(RandomBelow(100) + 1);
}

}  // namespace

// Percentages indexed by the season 0..3. The 100 means that a plague reaching season 0 ends
// instead of spreading.
const int PlagueEndChance[4] = {100, 25, 20, 15};
const int PlagueStartChance[4] = {4, 6, 6, 10};
// The last entry is not consulted, since RunLocusts returns in winter before the draw.
const int LocustStartChance[4] = {3, 6, 9, 0};

// The names as Shift-JIS: the upper, middle and lower Yellow River, the
// upper, middle and lower Long River, the Huai, the Xiang and its partner,
// the Liao and Ru, the Lu.
const River RiverTable[10] = {
    {"\x89\xA9\x89\xCD\x8F\xE3", {15, 14, 13, 16}},
    {"\x89\xA9\x89\xCD\x92\x86", {4, 12, 11}},
    {"\x89\xA9\x89\xCD\x89\xBA", {10, 9, 8, 3, 5, 6, 7}},
    {"\x92\xB7\x8D]\x8F\xE3", {41, 40, 42, 39, 38, 25}},
    {"\x92\xB7\x8D]\x92\x86", {27, 24, 23, 22, 26}},
    {"\x92\xB7\x8D]\x89\xBA", {37, 36, 33, 34, 35, 47, 46}},
    {"\x9F\xCC\x89\xCD", {17, 18, 32, 21, 19, 20}},
    // The second character of the Xiang's partner is a glyph of the font
    // file, Shift-JIS 0xEBF7.
    {"\x8F\xC3\x81\x45\xEB\xF7\x90\x85", {29, 28, 30, 31}},
    {"\x97\xC9\x81\x45\x94G\x90\x85", {1, 2}},
    {"\xE0m\x90\x85", {43, 44, 45}},
};

// The percentage is what remains, not what is lost: 95 leaves 950 of 1000 soldiers.
void KeepCitySoldiers(int city, int percent) {
    uint32_t serving[kOfficerCount + 1];
    ListCityOfficers(kServingOfficers, city, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        SetOfficerSoldiers(officer, GetOfficerSoldiers(officer) * percent / 100);
    }
}

int FindCityRiver(int city) {
    for (int r = 0; r < 10; ++r) {
        for (int c : RiverTable[r].cities) {
            if (c == city) return r;
        }
    }
    // The caller must turn this into a valid index before using the table.
    return -1;
}

void FallIll(int officer) {
    // The injury is 1..7, never 0, so RunIllness passes over him until he has recovered.
    SetOfficerInjury(officer, RandomBelow(7) + 1);
    SetOfficerVigour(officer, 0);
    if (IsOfficerOfPlayer(officer))
        AnnounceFailure(EventMessage(kFallsIll, {GetOfficerLord(officer), officer}, GetOfficerCity(officer)));
}

void RunIllness() {
    uint32_t listed[kOfficerCount + 1];
    ListOfficers(kServingOfficers, listed);
    int count = 0;
    for (const uint32_t* o = listed; *o != 0xFFFF; ++o) {
        const int officer = static_cast<int>(*o);
        // The list is filtered in place: count never runs ahead of the entry being read, so
        // nothing unread is overwritten.
        if (GetOfficerAge(officer) >= 40 && GetOfficerInjury(officer) == 0) listed[count++] = *o;
    }
    if (count == 0) return;
    // Random swaps mix the list so that the ten candidates taken below are not simply the first in
    // list order.
    for (int i = 0; i < 400; ++i) {
        const int a = RandomBelow(static_cast<uint32_t>(count));
        const int b = RandomBelow(static_cast<uint32_t>(count));
        std::swap(listed[a], listed[b]);
    }
    for (int i = 0; i < std::min(count, 10); ++i) {
        const int officer = static_cast<int>(listed[i]);
        // Age 40 gives 5 %, age 60 gives 10 % and age 80 gives 15 %.
        if (PercentChance(static_cast<uint32_t>((GetOfficerAge(officer) - 20) / 4))) FallIll(officer);
    }
}

void RunPlague() {
    uint32_t plagued[kCityCount + 1];
    const int plaguedCount = MarkedCities(HasCityPlague, plagued);
    const int season = GetSeason() & 3;
    if (plaguedCount == 0) {
        // A new outbreak is possible only while no city has the plague.
        if (!PercentChance(static_cast<uint32_t>(PlagueStartChance[season]))) return;
        uint32_t struck[kCityCount + 1];
        const int count = DrawOutbreakCities(3, struck);
        if (count == 0) return;
        ShowEventCityList(EventMessage(kPlagueBreaksOut, {}), struck, count, kStillPlague);
        // The drawn cities carry no mark yet; the damage step sets it, and next time the plague
        // spreads from there.
        for (int i = 0; i < count; ++i) ApplyPlagueDamage(static_cast<int>(struck[i]));
        return;
    }
    if (PercentChance(static_cast<uint32_t>(PlagueEndChance[season]))) {
        for (int c = 1; c <= kCityCount; ++c) ClearCityPlague(c);
        ShowEventNotice(EventMessage(kPlagueEnds, {}));
        return;
    }
    uint32_t struck[kCityCount + 1];
    const int count = SpreadFrom(plagued, plaguedCount, ScorePlagueTarget, SetCityPlague, struck);
    // The old marks are cleared only after the spread, so a city already plagued cannot be chosen
    // as a target. The new cities are not in this list and keep theirs, so the plague moves on
    // instead of growing.
    for (int i = 0; i < plaguedCount; ++i) ClearCityPlague(static_cast<int>(plagued[i]));
    // With no neighbour left to strike, the plague dies out although the draw to end it failed.
    if (count == 0) {
        ShowEventNotice(EventMessage(kPlagueEnds, {}));
        return;
    }
    ShowEventCityList(EventMessage(kPlagueSpreads, {}), struck, count, kStillPlague);
    for (int i = 0; i < count; ++i) ApplyPlagueDamage(static_cast<int>(struck[i]));
}

void ApplyPlagueDamage(int city) {
    const int people = GetCityPopulation(city);
    // Between 95 and 99 % of the people remain: 1000 at 95 % become 951.
    if (people >= kThinnedPopulation) SetCityPopulation(city, people * (95 + RandomBelow(5)) / 100 + 1);
    if (!IsCityVacant(city)) {
        uint32_t serving[kOfficerCount + 1];
        ListCityOfficers(kServingOfficers, city, serving);
        for (const uint32_t* o = serving; *o != 0xFFFF; ++o) {
            const int officer = static_cast<int>(*o);
            SetOfficerSoldiers(officer, GetOfficerSoldiers(officer) * (90 + RandomBelow(10)) / 100);
            // Each officer has a 20 % chance to fall ill; one already injured is left as he is, so
            // his injury is not drawn anew.
            if (!PercentChance(80) && GetOfficerInjury(officer) == 0) FallIll(officer);
        }
    }
    SetCityReserve(city, GetCityReserve(city) * (90 + RandomBelow(10)) / 100);
    // Commerce and loyalty share this base but draw separately, keeping 85..94 % in a computer's
    // city and 75..84 % in a person's at difficulty 2.
    const int d = LossBase(city, 85, 5);
    SetCityCommerce(city, GetCityCommerce(city) * (d + RandomBelow(10)) / 100);
    SetCityLoyalty(city, GetCityLoyalty(city) * (d + RandomBelow(10)) / 100);
    SetCityPlague(city);
}

void RunLocusts() {
    const int season = GetSeason() & 3;
    // Winter leaves the marks standing, so the locusts can move on from the same cities
    // afterwards.
    if (season == kWinter) return;
    uint32_t former[kCityCount + 1];
    const int formerCount = MarkedCities(HasCityLocusts, former);
    uint32_t struck[kCityCount + 1];
    int count = 0;
    if (formerCount > 0) {
        // Unlike the plague, the old marks go before the spread, so a city just left can be struck
        // again by a neighbour's swarm.
        for (int i = 0; i < formerCount; ++i) ClearCityLocusts(static_cast<int>(former[i]));
        // The damage function serves as the strike: it sets the mark SpreadFrom relies on, and the
        // cities are already damaged when the list is shown.
        count = SpreadFrom(former, formerCount, ScoreLocustTarget, ApplyLocustDamage, struck);
        if (count > 0) ShowEventCityList(EventMessage(kLocustsSpread, {}), struck, count, kStillLocusts);
        return;
    }
    if (!PercentChance(static_cast<uint32_t>(LocustStartChance[season]))) return;
    count = DrawOutbreakCities(5, struck);
    if (count == 0) return;
    for (int i = 0; i < count; ++i) ApplyLocustDamage(static_cast<int>(struck[i]));
    ShowEventCityList(EventMessage(kLocustsBreakOut, {}), struck, count, kStillLocusts);
}

void ApplyLocustDamage(int city) {
    // A computer's city keeps 90..99 %, a person's at difficulty 2 only 76..85 %.
    const int b = LossBase(city, 90, 7);
    SetCityDevelopment(city, GetCityDevelopment(city) * (b + RandomBelow(10)) / 100);
    SetCityLoyalty(city, GetCityLoyalty(city) * (b + RandomBelow(10)) / 100);
    SetCityLocusts(city);
    // TryGoodHarvest goes by this mark, so a struck city drops out of the good harvest.
    ClearCityGoodHarvest(city);
}

void RunTyphoonDamage() {
    if ((GetSeason() & 3) != kSummer) return;
    uint32_t cities[kCityCount + 1];
    const int count = MarkedCities(HasCityTyphoon, cities);
    for (int i = 0; i < count; ++i) {
        const int city = static_cast<int>(cities[i]);
        // Taken before the typhoon lowers flood control, so the other losses follow the protection
        // the city had when it struck.
        const int w = GetCityFloodControl(city);
        SetCityFloodControl(city, w * LossBase(city, 80, 5) / 100);
        WearByWater(city, w);
        // Flood control 60 gives k = 6: reserve and people keep 95 %, soldiers 96 %.
        const int k = w / 10;
        SetCityReserve(city, GetCityReserve(city) * (k + 89) / 100);
        ThinPopulation(city, k + 89);
        // At k = 10 the soldiers would keep 100 %, so the pass over the officers is skipped.
        if (k != 10) KeepCitySoldiers(city, k + 90);
    }
    if (count > 0) ShowEventCityList(EventMessage(kTyphoon, {}), cities, count, kStillTyphoon);
}

void RunSummerFlood() {
    if ((GetSeason() & 3) != kSummer) return;
    uint32_t cities[kCityCount + 1];
    const int count = MarkedCities(HasCityFlood, cities);
    for (int i = 0; i < count; ++i) {
        const int city = static_cast<int>(cities[i]);
        const int w = GetCityFloodControl(city);
        // A computer's city keeps 90..94 % of its flood control; the old value w still sets the
        // losses below.
        SetCityFloodControl(city, w * (LossBase(city, 90, 5) + RandomBelow(5)) / 100);
        WearByWater(city, w);
        const int h = w / 10 + 89;
        ThinPopulation(city, h);
        SetCityReserve(city, GetCityReserve(city) * h / 100);
        // Soldiers share the people's percentage here, so even flood control 100 costs them 1 %,
        // unlike in a typhoon.
        KeepCitySoldiers(city, h);
    }
    if (count == 0) return;
    // The first marked city names the river for the whole list. A city on no river gives -1, which
    // is raised to 0 to stay within the table and shows the first river's name.
    const int river = std::max(0, FindCityRiver(static_cast<int>(cities[0])));
    ShowEventCityList(EventMessage(kFlood, {}, 255, RiverTable[river].name), cities, count, kStillFlood);
}

void TryGoodHarvest() {
    if ((GetSeason() & 3) != kAutumn) return;
    uint32_t cities[kCityCount + 1];
    const int count = MarkedCities(HasCityGoodHarvest, cities);
    if (count == 0) return;
    ShowEventCityList(EventMessage(kGoodHarvest, {}), cities, count, kStillGoodHarvest);
    // A good harvest replaces both rates with draws of 12..14 and 5..7, whatever they were before.
    SetFoodSellRate(12 + RandomBelow(3));
    SetFoodBuyRate(5 + RandomBelow(3));
}

void TryPoorHarvest() {
    if ((GetSeason() & 3) != kAutumn) return;
    uint32_t cities[kCityCount + 1];
    const int count = MarkedCities(HasCityBadHarvest, cities);
    if (count == 0) return;
    ShowEventCityList(EventMessage(kPoorHarvest, {}), cities, count, kStillPoorHarvest);
    // A poor harvest draws downwards instead, to 9..11 for selling and 1..3 for buying. If it runs
    // after a good harvest in the same season, its rates are the ones that stay.
    SetFoodSellRate(11 - RandomBelow(3));
    SetFoodBuyRate(3 - RandomBelow(3));
}
