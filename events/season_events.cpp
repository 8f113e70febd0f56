/*
 * Settles the income and upkeep of the owned cities against their rulers' treasuries, then runs
 * the deaths and the events of people and land. Settle puts the cities in order and passes each to
 * SettleCityStock, which hands what cannot be paid to the city's officers through SufferShortfall.
 * Cities of one ruler draw on the same treasury, so the order in which they are settled decides
 * who goes short. ShowEventCityList is a separate helper that lists cities under an event's still.
 */
#include "events/season_events.h"

#include <algorithm>

#include "baselib/formatter.h"
#include "baselib/random.h"
#include "baselib/screen.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/city_yields.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/officer_deaths.h"
#include "events/people_and_land.h"
#include "media/value_sorting.h"
#include "ui/message_box.h"
#include "ui/popup_window.h"
#include "ui/speech_window.h"

namespace {

constexpr int kGoldShortfall = 19000;
constexpr int kFoodShortfall = 19045;
constexpr int kOfficerLeaves = 19001;
constexpr int kAutumn = 2;
constexpr int kListWidth = 208;
constexpr int kListStyle = 6;

// The owned cities in number order, those whose balance is best first
// when the upkeep is due.
int SettlingOrder(int kind, bool withUpkeep, uint32_t* cities) {
    int count = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (!IsCityVacant(c)) cities[count++] = static_cast<uint32_t>(c);
    }
    // The end mark takes one more slot, so the caller's array holds kCityCount + 1 entries.
    cities[count] = 255;
    if (!withUpkeep) return count;
    uint32_t keys[kCityCount];
    for (int i = 0; i < count; ++i) {
        const int c = static_cast<int>(cities[i]);
        const int income = kind == 0 ? GetCityGoldIncome(c) : GetCityFoodHarvest(c);
        const int upkeep = kind == 0 ? GetCityGoldUpkeep(c) : GetCityFoodUpkeep(c);
        // The 20000 keeps the unsigned key above zero when upkeep exceeds income: income 5000 and
        // upkeep 12000 give 50 + 20000 - 120 = 19930. Cities with a surplus settle first and fill
        // the treasury that the needy ones then draw on.
        keys[i] = static_cast<uint32_t>(std::max(0, income / 100 + 20000 - upkeep / 100));
    }
    BubbleSort(count, 0, CompareSwapUnsigned, keys, cities, nullptr);
    return count;
}

void Settle(int kind, bool withUpkeep) {
    uint32_t cities[kCityCount + 1];
    const int count = SettlingOrder(kind, withUpkeep, cities);
    for (int i = 0; i < count; ++i) SettleCityStock(static_cast<int>(cities[i]), kind, withUpkeep);
}

// The base of the shortfall SufferShortfall measures against.
int ShortfallBase = 0;

int ListTop(int screenW, int screenH) {
    if (screenW > 640) return 380;
    return screenH >= 480 ? 348 : 316;
}

}  // namespace

const int EventStillSounds[10] = {2, 1, 4, 3, 3, 0, 1, 0xFFFF, 2, 2};

void RunSeasonEvents() {
    CollectGold();
    CollectFood();
    // The officers whose years have run out.
    RunDeaths();
    RunPeopleAndLandEvents();
}

// Gold comes in at each run, but its upkeep falls due in season 0 alone.
void CollectGold() { Settle(0, GetSeason() == 0); }

void CollectFood() {
    if (GetSeason() == kAutumn) Settle(1, true);
}

void SettleCityStock(int city, int kind, bool withUpkeep) {
    const int owner = GetCityRuler(city);
    if (owner == 255) return;
    // Sums are kept in 64 bits so that stock and income cannot overflow before store cuts the
    // result to the treasury's cap.
    const int64_t stock = kind == 0 ? GetRulerGold(owner) : GetRulerFood(owner);
    const int64_t income = kind == 0 ? GetCityGoldIncome(city) : GetCityFoodHarvest(city);
    const int64_t upkeep = withUpkeep ? (kind == 0 ? GetCityGoldUpkeep(city) : GetCityFoodUpkeep(city)) : 0;
    auto store = [&](int64_t value) {
        const int held = static_cast<int>(std::clamp<int64_t>(value, 0, kTreasuryCap));
        if (kind == 0) SetRulerGold(owner, held);
        else SetRulerFood(owner, held);
    };
    if (stock + income >= upkeep) {
        store(stock + income - upkeep);
        return;
    }
    // The treasury runs dry: the city's officers bear what is missing.
    store(0);
    // One point for each full 50 gold or 85 food missing: 1000 short gives 20 for gold and 11 for
    // food.
    ShortfallBase = static_cast<int>((upkeep - stock - income) / (kind == 0 ? 50 : 85));
    if (IsPlayerRuler(owner))
        AnnounceFailure(EventMessage(kind == 0 ? kGoldShortfall : kFoodShortfall, {GetRulerOfficer(owner)}, city));
    uint32_t serving[kOfficerCount + 1];
    ListCityOfficers(kServingButRuler, city, serving);
    for (const uint32_t* o = serving; *o != 0xFFFF; ++o) SufferShortfall(static_cast<int>(*o), ShortfallBase);
}

void SufferShortfall(int officer, int base) {
    const int lord = GetOfficerLord(officer);
    // Closeness to the lord softens the loss by up to 10 points. With base 20, distance 0 costs 10
    // loyalty and distance 40 costs 20 - (10 - 5) = 15; a small base may cost nothing.
    SubOfficerLoyalty(officer, std::max(0, base - (10 - CompatibilityDistance(lord, officer) / 8)));
    if (IsOfficerDevoted(officer) || GetOfficerLoyalty(officer) > 30) return;
    if (!PercentChance(40)) return;
    if (!IsOfficerGovernor(officer)) {
        // Ruler and city are read, and the soldiers given back, before the dismissal ends his
        // service; the ruler is needed afterwards as the one he shuns.
        const int ruler = GetOfficerRuler(officer);
        if (IsOfficerOfPlayer(officer)) AnnounceFailure(EventMessage(kOfficerLeaves, {officer}));
        const int city = GetOfficerCity(officer);
        ReturnOfficerSoldiers(officer, city, GetOfficerSoldiers(officer));
        DismissOfficer(officer, city);
        SetOfficerShunnedRuler(officer, ruler);
    } else if (!IsOfficerPledged(officer) && GetOfficerDuty(officer) <= 5 && GetOfficerAmbition(officer) > 9) {
        SetOfficerRebellious(officer);
    }
}

void ShowEventCityList(const char* text, const uint32_t* cities, int count, int still) {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    PopupWindow list;
    // Five names to a row: up to 5 cities give a height of 32, 6 to 10 give 52.
    const int height = (count - 1) / 5 * 20 + 32;
    // Dividing by 8 and multiplying again rounds the centred left edge down to a multiple of 8.
    list.Open((screenW - kListWidth) / 2 / 8 * 8, ListTop(screenW, screenH), kListWidth, height, true, kListStyle);
    list.canvas.MoveTo(8, 8);
    bool anyPlayer = false;
    for (int i = 0; i < count && cities[i] != 255; ++i) {
        const int city = static_cast<int>(cities[i]);
        const bool player = IsPlayerCity(city);
        anyPlayer = anyPlayer || player;
        char name[16];
        FormatText(name, "%4s", GetCityName(city));
        list.canvas.SetColors(player ? 10 : 15, 0);
        list.canvas.PutText(name);
        if (i % 5 == 4) list.canvas.MoveTo(8, 8 + 20 * ((i + 1) / 5));
        else list.canvas.PutText(" ");
    }
    // A still outside the table's ten entries gets 0xFFFF, the same value the table holds for a
    // still without a sound.
    const int sound = still >= 0 && still < 10 ? EventStillSounds[still] : 0xFFFF;
    ShowEventStill(still, text, sound, anyPlayer);
    // The list stays open while the still is shown and goes after it.
    list.Close();
}
