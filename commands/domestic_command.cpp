/*
 * Raises four values of chosen cities through the work of their officers, paid for in gold, vigour
 * and one action. RunDomesticCommand lets the player mark cities, tests them again, notes their
 * values and passes a 255-ended list to RunDomesticWork, which has DoDomesticWork settle each city
 * in turn; the panels then compare the noted values with the new ones. Estimates and real work
 * share RawGain and AddValue, so both follow the same formula and cap.
 */
#include "commands/domestic_command.h"

#include <algorithm>
#include <cstdio>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "commands/command_lists.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "events/event_picks.h"
#include "screens/city_list.h"
#include "screens/command_forms.h"
#include "screens/kept_table.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/speech_window.h"

namespace {

constexpr int kWorkVigour = 30;
constexpr int kWorkExperience = 250;
constexpr int kCityCost = 100;
constexpr uint32_t kEndOfPlaces = 255;
constexpr uint32_t kEndOfOfficers = 0xFFFF;
constexpr uint32_t kNoneMarked = 0xFFFF;
constexpr int kNoSound = 0xFFFF;
constexpr int kCentred = 0xFFFF;

// The serving domestic officers of a city, the highest scorer picked.
constexpr OfficerFilter kServingDomesticHighest = kServingOfficers | 0x200 | (uint32_t{PostDomestic} << 16);

// The picker shows the city, its loyalty and the four values.
constexpr uint32_t kCityColumns = 0x7C1;

// Messages.
constexpr int kTooLittleGold = 15000;
constexpr int kNoDomesticCity = 15001;
constexpr int kCitiesTitle = 15002;
constexpr int kTripledRemark = 15003;
constexpr int kHalvedRemark = 15004;

// "%s内政結果", then each value's line, "最大", "効果なし".
constexpr const char* kResultText =
    "%s\x93\xe0\x90\xad\x8c\x8b\x89\xca\n"
    "\x8a\x4a\x94\xad\x97\xcd \x81\xa8 %3u %s\n"
    "\x8e\xa1\x90\x85\x93\x78 \x81\xa8 %3u %s\n"
    "\x8f\xa4\x8b\xc6\x92\x6c \x81\xa8 %3u %s\n"
    "\x96\x68\x8c\xe4\x93\x78 \x81\xa8 %3u %s";
constexpr const char* kAtMaximum = "\x8d\xc5\x91\xe5";
constexpr const char* kNoEffect = "\x8c\xf8\x89\xca\x82\xc8\x82\xb5";

using OfficerList = CommandOfficerList;

int ListWorkers(int city, OfficerList& officers) {
    return ListAbleCityOfficers(city, kWorkVigour, PostDomestic, officers.data());
}

int Value(int city, int index) { return GetCityAttribute(city, DomesticAttributes[index].cityAttribute); }

// What the officers' sum brings before the value's own weight divides it.
int RawGain(int city, const uint32_t* officers, int index) {
    // Two officers with 80 and 70 on a value of 400 and weight 1: e is 20 / 2 = 10, the sum 150
    // and the share 100 - 100 / 9 = 89, so 150 * 89 / 100 = 133 and 133 / 18 gives 7. More
    // officers lower the share, so a crowd brings less per head.
    const DomesticValue& value = DomesticAttributes[index];
    // The divisor grows with the square root of the present value, so a well-built city gains more
    // slowly. The weight is multiplied before halving: a root of 9 with weight 5 gives 22, not 20.
    const int e = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(Value(city, index)))) * value.weight / 2;
    int n = 0, s = 0;
    for (; officers[n] != kEndOfOfficers; ++n) s += GetOfficerAttribute(static_cast<int>(officers[n]), value.officerAttribute);
    if (n == 0) return 0;
    const int share = std::max(0, 100 - (n - 1) * 100 / (n + 7));
    return s * share / 100 / (e + 8);
}

// Adds n to the value within its cap; the rise.
int AddValue(int city, int index, int n) {
    const int code = DomesticAttributes[index].cityAttribute;
    // The rise is read back rather than taken from n: at 95 of a maximum of 100, a gain of 9 comes
    // back as 5.
    const int before = GetCityAttribute(city, code);
    AddCityAttribute(city, code, n);
    return GetCityAttribute(city, code) - before;
}

// The officer who speaks of the outcome: one of the city's serving
// domestic officers at random.
int PickRemarker(int city) {
    // Random scores turn the highest scorer into a random draw. The winner is left in the shared
    // QueryPicks, so it is read straight after the call.
    SelectCityOfficers(kServingDomesticHighest, city, [](int) { return RandomPickScore(); }, nullptr);
    return static_cast<int>(QueryPicks.highestOfficer);
}

}  // namespace

// The position in this table is the index used by the gains, the old values and the lines of
// kResultText; reordering it means reordering that text too.
const DomesticValue DomesticAttributes[4] = {
    {CityAttrDevelopment, AttrPolitics, 1},
    {CityAttrFloodControl, AttrIntelligence, 5},
    {CityAttrCommerce, AttrCharm, 1},
    {CityAttrDefence, AttrWar, 1},
};

bool CanImproveCity(int city) {
    for (const DomesticValue& value : DomesticAttributes)
        if (GetCityAttribute(city, value.cityAttribute) < GetCityAttributeMax(city, value.cityAttribute)) return true;
    return false;
}

bool IsDomesticCity(int city) {
    return CanImproveCity(city) && ListAbleCityOfficers(city, kWorkVigour, PostDomestic, nullptr) > 0;
}

int CheckDomesticFunds(int ruler) {
    if (GetRulerGold(ruler) < kCityCost) return 1;
    CommandCityList cities{};
    if (ListRulerCitiesWhere(ruler, IsDomesticCity, cities) == 0) return 2;
    return 0;
}

int ListDomesticCities(int ruler, uint32_t* out) {
    CommandCityList cities{};
    const int count = ListRulerCitiesWhere(ruler, IsDomesticCity, cities);
    if (out != nullptr) std::copy(cities.begin(), cities.end(), out);
    // The gold limits only the number returned, not the list: with 350 gold and five fit cities,
    // out holds five and 3 comes back. The whole array is copied, so out must have room for a full
    // CommandCityList.
    return std::min(std::max(0, GetRulerGold(ruler)) / kCityCost, count);
}

int EstimateGain(int city, const uint32_t* officers, int index) {
    const int code = DomesticAttributes[index].cityAttribute;
    const int before = GetCityAttribute(city, code);
    // The gain is really applied to the city and then undone, which lets the city's own cap decide
    // the rise. Without the restoring call below, a mere estimate would improve the city.
    const int rise = AddValue(city, index, RawGain(city, officers, index));
    SetCityAttribute(city, code, before);
    return rise;
}

// Loyalty 40 gives (100 - 40) / 5 = 12 percent for halving; from 60 on the work can only triple,
// with 8 / 8 = 1 percent at 60 and 48 / 8 = 6 at 100. outcome names only the way it could turn;
// the caller still has to roll.
int DomesticOutcomeChance(int loyalty, DomesticOutcome& outcome) {
    if (loyalty < 60) {
        outcome = DomesticHalved;
        return (100 - loyalty) / 5;
    }
    outcome = DomesticTripled;
    return (loyalty - 52) / 8;
}

int EstimateDomesticWork(int, int city) {
    OfficerList officers{};
    ListWorkers(city, officers);
    int total = 0;
    for (int i = 0; i < 4; ++i) total += EstimateGain(city, officers.data(), i);
    return total;
}

int DoDomesticWork(int ruler, int city) {
    OfficerList officers{};
    const int count = ListWorkers(city, officers);
    // The gains are those of the officers as they came to the work.
    int gains[4];
    for (int i = 0; i < 4; ++i) gains[i] = EstimateGain(city, officers.data(), i);
    for (int i = 0; i < count; ++i) ChargeOfficer(static_cast<int>(officers[i]), kWorkVigour, kWorkExperience);
    SpendRulerGold(ruler, kCityCost);
    DomesticOutcome turn = DomesticNormal;
    const int chance = DomesticOutcomeChance(GetCityLoyalty(city), turn);
    const DomesticOutcome outcome = PercentChance(static_cast<uint32_t>(std::max(0, chance))) ? turn : DomesticNormal;
    for (int i = 0; i < 4; ++i) {
        // The gains are already capped rises, and AddValue caps them again after tripling. Halving
        // drops the remainder, so a gain of 1 becomes 0.
        const int gain = outcome == DomesticTripled ? gains[i] * 3 : outcome == DomesticHalved ? gains[i] / 2 : gains[i];
        AddValue(city, i, gain);
    }
    return outcome;
}

void RunDomesticWork(int ruler, const uint32_t* cities) {
    for (int i = 0; cities[i] != kEndOfPlaces; ++i) {
        const int city = static_cast<int>(cities[i]);
        const int outcome = DoDomesticWork(ruler, city);
        if (outcome == DomesticNormal) continue;
        const int officer = PickRemarker(city);
        if (IsNoOfficer(officer)) continue;
        ShowOfficerRemark(officer, FormatCommandText(outcome == DomesticTripled ? kTripledRemark : kHalvedRemark, city,
                                                     officer, officer));
    }
    UseRulerActions(ruler, 1);
}

void FormatDomesticResult(int city, const int old[4], char* out, size_t size) {
    char rises[4][16];
    const char* notes[4];
    unsigned values[4];
    for (int i = 0; i < 4; ++i) {
        const int now = Value(city, i);
        values[i] = static_cast<unsigned>(now);
        // A change is tested before the maximum, so a value that has just reached its cap shows
        // its rise, such as (+5); the note for the maximum appears only when nothing moved.
        if (now != old[i]) {
            std::snprintf(rises[i], sizeof rises[i], "(+%u)", static_cast<unsigned>(std::max(0, now - old[i])));
            notes[i] = rises[i];
        } else {
            notes[i] = now >= GetCityAttributeMax(city, DomesticAttributes[i].cityAttribute) ? kAtMaximum : kNoEffect;
        }
    }
    std::snprintf(out, size, kResultText, GetCityName(city), values[0], notes[0], values[1], notes[1], values[2],
                  notes[2], values[3], notes[3]);
}

void ShowDomesticResult(int city, const int old[4]) {
    char text[256];
    FormatDomesticResult(city, old, text, sizeof text);
    ShowMessage(text, kNoSound, kCentred);
}

int RunDomesticCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    const int funds = CheckDomesticFunds(ruler);
    if (funds != 0) {
        AnnounceFailureMessage(funds == 1 ? kTooLittleGold : kNoDomesticCity);
        return 0;
    }
    CommandCityList cities{};
    const int most = ListDomesticCities(ruler, cities.data());
    const uint32_t marked = static_cast<uint32_t>(
        PickCitiesByNumber(cities.data(), static_cast<uint32_t>(most), kCityColumns, ListCompactMarks, FormatMessage(kCitiesTitle)));
    if (marked == 0 || marked == kNoneMarked || marked > static_cast<uint32_t>(most)) return 0;
    // The marked cities, in list order; the turn may have moved on under
    // the picker, so only those still fit for the work are kept.
    CommandCityList chosen{};
    // Filled with the end mark first, so the list is closed after the last city kept.
    chosen.fill(kEndOfPlaces);
    int n = 0;
    for (uint32_t i = 0; i < marked && cities[i] != kEndOfPlaces; ++i) {
        const int city = static_cast<int>(cities[i]);
        // n counts the cities already kept, so the gold must cover them and this one: with 250
        // gold a third city would need 300 and drops out.
        if (GetCityRuler(city) == ruler && IsDomesticCity(city) && GetRulerGold(ruler) >= (n + 1) * kCityCost)
            chosen[static_cast<size_t>(n++)] = cities[i];
    }
    if (n == 0) {
        AnnounceFailureMessage(kNoDomesticCity);
        return 0;
    }
    // Taken before the work, since RunDomesticWork changes the values the panels compare against.
    int old[48][4];
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < 4; ++i) old[c][i] = Value(static_cast<int>(chosen[static_cast<size_t>(c)]), i);
    RunDomesticWork(ruler, chosen.data());
    for (int c = 0; c < n; ++c) ShowDomesticResult(static_cast<int>(chosen[static_cast<size_t>(c)]), old[c]);
    return 1;
}
