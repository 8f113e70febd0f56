/*
 * Lets a city's loyalty and its ruler's fame decide between riots, appeals to another ruler and
 * gifts. A riot goes from the candidate test through a shuffled draw to a handler for a person or
 * the computer, whose result tells RunRiots whether the damage still has to be applied. An appeal
 * ends by writing the unrest months and the inciter of the city, the same two fields that devoted
 * agents set. Gifts go only to persons' rulers and are worked out from the seat alone. Riots use
 * ordinary random draws, while appeals and gifts use month-seeded ones.
 */
#include "events/peoples_mood.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal.h"
#include "data/yearly_goal_rules.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/event_texts.h"
#include "events/natural_disasters.h"
#include "events/season_events.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/speech_window.h"

namespace {

constexpr int kRiotCities = 19035;
constexpr int kRiotSpoken = 19054;
constexpr int kRiotTold = 19034;
constexpr int kRiotUnmanned = 19053;
constexpr int kPersuaded = 19048;
constexpr int kNotPersuaded = 19049;
constexpr int kPayQuestion = 19050;
constexpr int kPaid = 19051;
constexpr int kSuppressed = 19052;
constexpr int kAppealQuestion = 20059;
constexpr int kAppealDeclined = 20067;
constexpr int kAppealWithGovernor = 20061;
constexpr int kAppealWithGovernorMore = 20062;
constexpr int kAppealWithoutGovernor = 20063;
constexpr int kAppealWithoutGovernorMore = 20064;
constexpr int kAppealLast = 20066;
constexpr int kAppealRefused = 20065;
constexpr int kAppealAccepted = 20060;
constexpr int kGiftNotice = 20057;
constexpr int kGiftPeople = 20055;
constexpr int kGiftLord = 20054;
constexpr int kGiftPeopleMore = 20056;
constexpr int kGiftAmounts = 20058;
constexpr int kRiotStill = 0;
constexpr int kFailureSound = 7;
constexpr int kMaxRiots = 5;
constexpr int kUnrestMonths = 3;

// 説得する, 鎮圧する, 金を与える
constexpr const char* kRiotChoices[3] = {
    "\x90\xE0\x93\xBE\x82\xB7\x82\xE9",
    "\x92\xC1\x88\xB3\x82\xB7\x82\xE9",
    "\x8B\xE0\x82\xF0\x97^\x82\xA6\x82\xE9",
};

bool IsRiotCandidate(int city) {
    if (IsCityVacant(city)) return false;
    const int loyalty = GetCityLoyalty(city);
    const int fame = GetRulerFame(GetCityRuler(city));
    if (loyalty > 60 || fame >= 500) return false;
    // Loyalty 40 and fame 200 give 60 - (20 + 10) = 30 percent. The limits above keep the chance
    // between 6 and 60 for loyalty from 0 to 60 and fame from 0 to 499.
    return PercentChance(static_cast<uint32_t>(std::max(0, 60 - (loyalty / 2 + fame / 20))));
}

// A random serving officer but the ruler in the city of the ruler officer.
int RandomCourtier(int rulerOfficer) {
    const int city = GetOfficerCity(rulerOfficer);
    if (!IsCityInTable(city)) return kNoOfficer;
    uint32_t serving[kOfficerCount + 1];
    const int count = ListCityOfficers(kServingButRuler, city, serving);
    // An empty list ends here, before a draw from nothing.
    if (count == 0) return kNoOfficer;
    return static_cast<int>(serving[RandomBelow(static_cast<uint32_t>(count))]);
}

uint32_t ScoreAppealTarget(int city) {
    if (GetCityLoyalty(city) < 60 || GetRulerFame(GetCityRuler(city)) < 300) return 0;
    // The added 1 keeps a qualifying city above the 0 of those that fail, even when the drawn
    // value is 0.
    return static_cast<uint32_t>(MonthSeededValue(47, 0xFFFF, 0xFFFF) + 1);
}

bool IsAppealingCity(int city) {
    if (IsCityVacant(city) || GetCityUnrestMonths(city) != 0 || GetCityLoyalty(city) >= 50) return false;
    const int owner = GetCityRuler(city);
    // The owner's fame must be under 300 while ScoreAppealTarget asks for at least 300, so a city
    // of the same ruler scores 0 as a target.
    return GetRulerFame(owner) < 300 && MonthSeededChance(10, GetRulerOfficer(owner), 0xFFFF);
}

// The person's ruler hears the people out; true when he stirs them.
bool PersonHearsAppeal(int city, int ruler) {
    const int k = GetRulerOfficer(ruler);
    const int lord = GetCityLord(city);
    // The person can say no twice, here and after hearing the people, and either refusal leaves
    // the city as it was.
    if (AskYesNo(EventMessage(kAppealQuestion, {k, lord}, city)) == 0) {
        ShowEventNotice(EventMessage(kAppealDeclined, {k, lord}, city));
        return false;
    }
    const bool governed = GetCityGovernor(city) != kNoOfficer;
    CentredSpeech people(kPopulaceFace, EventMessage(governed ? kAppealWithGovernor : kAppealWithoutGovernor, {lord, k}, city));
    people.Say(EventMessage(governed ? kAppealWithGovernorMore : kAppealWithoutGovernorMore, {k}, city));
    if (AskBesideSpeaker(people, EventMessage(kAppealLast, {k}, city)) == 0) {
        people.Say(EventMessage(kAppealRefused, {k}, city));
        return false;
    }
    // The speech is closed before the success message takes the screen.
    people.Close();
    AnnounceSuccess(EventMessage(kAppealAccepted, {k}, city));
    return true;
}

}  // namespace

void RunRiots() {
    uint32_t cities[kCityCount + 1];
    int count = 0;
    for (int c = 1; c <= kCityCount; ++c) {
        if (IsRiotCandidate(c)) cities[count++] = static_cast<uint32_t>(c);
    }
    if (count == 0) return;
    // Shuffled before the cut to five; otherwise the cities with the lowest numbers would take the
    // places every time.
    ShuffleCities(cities, count);
    count = std::min(count, kMaxRiots);
    uint32_t noted[kCityCount + 1];
    int notedCount = 0;
    for (int i = 0; i < count; ++i) {
        const int city = static_cast<int>(cities[i]);
        // A 0 means the handler settled the riot and made its own changes, so the general damage
        // must not follow.
        if (HandleRiot(city) != 1) continue;
        const bool persons = IsPlayerCity(city);
        ApplyRiotDamage(city);
        // A person's riots were already shown one by one, so only computer rulers' cities enter
        // the closing list.
        if (!persons) noted[notedCount++] = static_cast<uint32_t>(city);
    }
    // The end mark takes the extra element of the array.
    noted[notedCount] = 255;
    if (notedCount > 0) ShowEventCityList(EventMessage(kRiotCities, {}), noted, notedCount, kRiotStill);
}

int HandleRiot(int city) { return IsPlayerCity(city) ? HandlePlayerRiot(city) : HandleComputerRiot(city); }

int HandlePlayerRiot(int city) {
    const int ruler = GetCityRuler(city);
    const int k = GetRulerOfficer(ruler);
    // With no serving officer in the city there is no choice to offer, and the riot runs its
    // course.
    if (ListCityOfficers(kServingOfficers, city, nullptr) == 0) {
        ShowEventStill(kRiotStill, EventMessage(kRiotUnmanned, {k}, city), kFailureSound, true);
        return 1;
    }
    AnnounceRiot(city);
    // Drawn once and kept, because RiotPrice rolls anew on each call and the gold test, the
    // question and the payment must agree.
    const int price = RiotPrice(city);
    const int choices = GetRulerGold(ruler) >= price ? 3 : 2;
    // The menu returns after a refused price or any result that is not a choice; persuading,
    // suppressing or paying are the only ways out.
    for (;;) {
        const int choice = ChooseFromStrings(choices, kRiotChoices, false, choices, 0);
        if (choice == 0) return PersuadeRioters(city);
        if (choice == 1) return SuppressRioters(city);
        if (choice == 2 && AskYesNo(EventMessageWithNumbers(kPayQuestion, {k}, {city}, {price})) == 1)
            return PayRioters(city, price);
    }
}

int HandleComputerRiot(int city) {
    const int ruler = GetCityRuler(city);
    const int duty = GetOfficerDuty(GetRulerOfficer(ruler));
    // Low duty leans towards force: duty 4 gives 10 * 10 / 2 + 1 = 51 percent, duty 14 or more
    // just 1.
    const int q = std::max(0, 14 - duty);
    if (PercentChance(static_cast<uint32_t>(q * q / 2 + 1))) return SuppressRioters(city);
    const int price = RiotPrice(city);
    // The treasury must hold the price times margin / 10. At duty 5 the margin is 15, so a price
    // of 5000 needs 7500 gold; at duty 0 or 1 it is raised from 17 to 20, twice the price. Without
    // that much the ruler tries to persuade.
    int margin = (15 - duty) / 2 + 10;
    if (margin == 17) margin = 20;
    if (static_cast<int64_t>(price) * margin / 10 > GetRulerGold(ruler)) return PersuadeRioters(city);
    return PayRioters(city, price);
}

void AnnounceRiot(int city) {
    const int ruler = GetCityRuler(city);
    const int k = GetRulerOfficer(ruler);
    int speaker = GetRulerAdviser(ruler);
    // Without an adviser a random officer from the ruler's own city speaks, not one from the
    // rioting city; with nobody there, a plain notice does.
    if (IsNoOfficer(speaker)) speaker = RandomCourtier(k);
    if (IsNoOfficer(speaker)) ShowEventNotice(EventMessage(kRiotTold, {k}, city));
    else ShowOfficerRemark(speaker, EventMessage(kRiotSpoken, {k}, city));
}

// Loyalty 40 costs 6000 to 6099.
int RiotPrice(int city) { return 100 * (100 - GetCityLoyalty(city)) + RandomBelow(100); }

int PersuadeRioters(int city) {
    const int ruler = GetCityRuler(city);
    const int k = GetRulerOfficer(ruler);
    const bool person = IsPlayerRuler(ruler);
    // The ruler's own officer is judged, not the governor: fame 500 and politics 80 give (5 + 160)
    // / 5 = 33 percent. Failure returns 1, which brings on the damage.
    if (PercentChance(static_cast<uint32_t>((GetOfficerFame(k) / 100 + 2 * GetOfficerPolitics(k)) / 5))) {
        AddRulerFamePoints(ruler, 12);
        AddCityLoyalty(city, 5);
        if (person) AnnounceSuccess(EventMessage(kPersuaded, {k}, city));
        return 0;
    }
    if (person) ShowEventStill(kRiotStill, EventMessage(kNotPersuaded, {}), kFailureSound, true);
    return 1;
}

int SuppressRioters(int city) {
    const int ruler = GetCityRuler(city);
    // Soldiers and loyalty are cut by the same shares as in ApplyRiotDamage, so a loyalty of 50
    // falls to 35. Returning 0 keeps that cut from being made twice and spares the city's reserve,
    // people, development and commerce.
    KeepCitySoldiers(city, 95);
    SetCityLoyalty(city, GetCityLoyalty(city) * 70 / 100);
    SubRulerFamePoints(ruler, 15);
    if (IsPlayerRuler(ruler)) AnnounceSuccess(EventMessage(kSuppressed, {GetRulerOfficer(ruler)}, city));
    return 0;
}

int PayRioters(int city, int price) {
    const int ruler = GetCityRuler(city);
    if (IsPlayerRuler(ruler)) AnnounceSuccess(EventMessage(kPaid, {GetRulerOfficer(ruler)}, city));
    // No check is made here; both callers have compared the price with the ruler's gold.
    SpendRulerGold(ruler, price);
    AddRulerFamePoints(ruler, 5);
    AddCityLoyalty(city, 15);
    return 0;
}

void ApplyRiotDamage(int city) {
    const int owner = GetCityRuler(city);
    SetCityLoyalty(city, GetCityLoyalty(city) * 70 / 100);
    KeepCitySoldiers(city, 95);
    SetCityReserve(city, GetCityReserve(city) * 95 / 100);
    const int people = GetCityPopulation(city);
    // Small cities under 500 people lose nobody; 1000 people become 981.
    if (people >= 500) SetCityPopulation(city, people * 98 / 100 + 1);
    // The lowest percentage kept, to which each line below adds its own roll of 0 to 9. For a
    // person at difficulty 2 it is 60, so 60 to 69 percent of the development remains.
    const int c = IsPlayerRuler(owner) ? 80 - 10 * GetDifficulty() : 80;
    SetCityDevelopment(city, GetCityDevelopment(city) * (c + RandomBelow(10)) / 100);
    SetCityCommerce(city, GetCityCommerce(city) * (c + RandomBelow(10)) / 100);
    SubRulerFamePoints(owner, 20);
    for (int r = 1; r <= kRulerCount; ++r) {
        if (IsRulerGone(r)) continue;
        // The goal is a local copy, so it has to be written back when the riot changed it.
        YearlyGoal goal = GetRulerYearlyGoal(r);
        if (NoteRiotForGoal(goal, city)) SetRulerYearlyGoal(r, goal);
    }
}

void RunUnrestAppeals() {
    for (int city = 1; city <= kCityCount; ++city) {
        if (!IsAppealingCity(city)) continue;
        SelectCitiesFromCity(0x08 | 0x02 | 0x80, city, ScoreAppealTarget, nullptr);
        // The query was given no list to fill; its result is the best scorer left in QueryPicks,
        // 255 when there is none.
        const int chosen = static_cast<int>(QueryPicks.highestCity);
        if (chosen == 255) continue;
        HandleAppeal(city, GetCityRuler(chosen));
    }
}

void HandleAppeal(int city, int ruler) {
    // A computer ruler accepts every appeal unasked.
    if (IsPlayerRuler(ruler) && !PersonHearsAppeal(city, ruler)) return;
    // While these months run, the city neither appeals again nor can be incited by TryInciteCity.
    SetCityUnrestMonths(city, kUnrestMonths);
    SetCityInciter(city, ruler);
}

PeoplesGift ComputePeoplesGift(int ruler, int seat) {
    // Population 160000 has the fourth root 20, which with fame 600 gives 120. Commerce 400 then
    // brings 20 * 120 * 3 = 7200 gold and development 400 brings 20 * 120 * 12 = 28800 food. The
    // products are 64-bit and capped before they are narrowed.
    const int64_t k = static_cast<int64_t>(IntegerSqrt(IntegerSqrt(static_cast<uint32_t>(GetCityPopulation(seat))))) *
                      GetRulerFame(ruler) / 100;
    const int64_t gold = IntegerSqrt(static_cast<uint32_t>(GetCityCommerce(seat))) * k * 3;
    const int64_t food = IntegerSqrt(static_cast<uint32_t>(GetCityDevelopment(seat))) * k * 12;
    return {static_cast<int>(std::min<int64_t>(gold, kTreasuryCap)), static_cast<int>(std::min<int64_t>(food, kTreasuryCap))};
}

void RunPeoplesGifts() {
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        if (IsRulerGone(ruler) || !IsPlayerRuler(ruler)) continue;
        const int k = GetRulerOfficer(ruler);
        // The 90 percent is the chance of no gift, so about one ruler in ten goes on to the tests
        // below.
        if (MonthSeededChance(90, k, 0xFFFF)) continue;
        // Both stores must be under 30000, so a gift never goes to a ruler who already has plenty
        // of either.
        if (GetRulerFame(ruler) < 500 || GetRulerGold(ruler) > 29999 || GetRulerFood(ruler) >= 30000) continue;
        const int seat = GetRulerSeat(ruler);
        if (seat == kNoCity) continue;
        if (GetCityLoyalty(seat) < 80 || GetCityDevelopment(seat) < 300 || GetCityCommerce(seat) < 300) continue;
        const PeoplesGift gift = ComputePeoplesGift(ruler, seat);
        // The treasury is filled before the scene is played, and the closing message repeats the
        // computed amounts.
        AddRulerGold(ruler, gift.gold);
        AddRulerFood(ruler, gift.food);
        ShowEventNotice(EventMessage(kGiftNotice, {k}, seat));
        EventScene scene;
        scene.Say(SpeechPlace::Lower, kPopulaceFace, EventMessage(kGiftPeople, {k}, seat));
        scene.Say(SpeechPlace::Upper, k, EventMessage(kGiftLord, {k}, seat));
        scene.Say(SpeechPlace::Lower, kPopulaceFace, EventMessage(kGiftPeopleMore, {k}, seat));
        AnnounceSuccess(EventMessageWithNumbers(kGiftAmounts, {k}, {seat}, {gift.gold, gift.food}));
    }
}
