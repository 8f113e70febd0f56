/*
 * Runs the month's scripted events and carries out what their scenes decide. RunHistoricalEvents
 * first fills the shared context with scenario, year and month, which the trigger test reads; each
 * table entry then passes through trigger, test and officer choice before its scene plays, and the
 * scene's result goes to the event's effect. The effects address people by fixed person numbers
 * and look them up when they run, since a person may be dead, unplaced or in another realm by
 * then. The check for a dominant ruler in month 1 comes last and runs in fictional mode too.
 */
#include "events/historical_events.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "baselib/formatter.h"
#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "events/event_picks.h"
#include "events/event_scenes.h"
#include "events/historical_support.h"
#include "events/independence.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

// Marks a missing officer and the end of an officer list, and in the timed messages stands for no
// sound and the centred place.
constexpr int kNone = 0xFFFF;
constexpr int kDominanceScene = 42084;
constexpr int kDevotedKilled = 30045;
constexpr int kSilentFlag = 79;
constexpr int kSealItem = 31;

// 歴史イベントエラー no.%d
constexpr const char* kEventErrorText =
    "\x97\xF0\x8E\x6A\x83\x43\x83\x78\x83\x93\x83\x67\x83\x47\x83\x89\x81\x5B\x20\x6E\x6F\x2E\x25\x64";
// 逆臣を討つべく、諸侯が兵を挙げた！
constexpr const char* kCoalitionHeading =
    "\x8B\x74\x90\x62\x82\xF0\x93\xA2\x82\xC2\x82\xD7\x82\xAD\x81\x41\x8F\x94\x8C\xF2\x82\xAA\x95\xBA\x82\xF0\x8B\x93"
    "\x82\xB0\x82\xBD\x81\x49";

}  // namespace

EventContext& GetEventContext() {
    static EventContext context;
    return context;
}

HistoricalSceneRunner& GetHistoricalSceneRunner() {
    static HistoricalSceneRunner runner;
    return runner;
}

uint32_t PlayHistoricalScene(int script) {
    // A hook that is set replaces the message engine's script run; left null, the script goes to
    // the engine.
    const HistoricalSceneRunner& r = GetHistoricalSceneRunner();
    return r.run != nullptr ? r.run(script) : RunMessageScript(script);
}

uint32_t PlayHistoricalSceneWithOfficer(int script, int officer) {
    const HistoricalSceneRunner& r = GetHistoricalSceneRunner();
    return r.runWithOfficer != nullptr ? r.runWithOfficer(script, officer) : RunMessageScriptWithOfficer(script, officer);
}

// Bit 0 is scenario 1, so a mask of 6 means scenarios 2 and 3; numbers outside 1..11 never match
// and are kept from the shift.
bool IsScenarioInMask(int mask) {
    const int s = GetScenario();
    return s >= 1 && s <= 11 && (mask >> (s - 1) & 1) != 0;
}

// Reads the context, not the live game state, so RunHistoricalEvents has to fill it first. Years
// and months are tested apart: 190 to 192 with months 3 to 5 means March to May of each of those
// years, and a span from month 11 to 2 would match nothing.
bool EventTriggerMatches(int mask, int firstYear, int lastYear, int firstMonth, int lastMonth) {
    const EventContext& c = GetEventContext();
    if (c.scenario < 1 || c.scenario > 11 || (mask >> (c.scenario - 1) & 1) == 0) return false;
    if (firstYear != kEveryYear && (c.year < firstYear || c.year > lastYear)) return false;
    return c.month >= firstMonth && c.month <= lastMonth;
}

void ReportEventError(int n) {
    char text[64];
    FormatText(text, sizeof text, kEventErrorText, n);
    ShowTimedMessage(text, kNone, 2, kNone);
}

bool RunHistoricalEvent(const HistoricalEvent& event) {
    const int lastYear = event.lastYear;
    if (!EventTriggerMatches(event.mask, event.firstYear, lastYear, event.firstMonth, event.lastMonth)) return false;
    if (event.test != nullptr && !event.test()) return false;
    uint32_t result;
    if (event.officer != nullptr) {
        const int officer = event.officer();
        if (officer == kNone) return false;
        result = PlayHistoricalSceneWithOfficer(event.script, officer);
    } else {
        result = PlayHistoricalScene(event.script);
    }
    // Stored before the effect runs, so that the effect and later events can read it.
    GetEventContext().lastResult = result;
    if (event.effect != nullptr) event.effect(result);
    return true;
}

void RunHistoricalEvents() {
    EventContext& c = GetEventContext();
    c.scenario = GetScenario();
    c.year = GetYear();
    c.month = GetMonth();
    if (!TestSystemFlag(SystemFictionalMode)) {
        // Entries run in table order, so a later event's test sees what earlier effects changed.
        for (int i = 0; i < kHistoricalEventCount; ++i) RunHistoricalEvent(HistoricalEventTable[i]);
    }
    RunDominanceEvent();
}

void RunDominanceEvent() {
    if (GetEventContext().month != 1) return;
    const int officer = FindDominantRulerOfficer();
    if (officer == kNone) return;
    const uint32_t result = PlayHistoricalSceneWithOfficer(kDominanceScene, officer);
    GetEventContext().lastResult = result;
    // The scene may have changed the world: the officer must still lead.
    if (!IsOfficerRuler(officer) || IsOfficerDead(officer)) return;
    const int person = GetOfficerPerson(officer);
    if (result == 1) {
        ChangeRealmLoyalty(person, 10, true);
        RaiseRealmSupport(person, 20);
        GrantEmperorTitle(person);
    } else if (result == 2) {
        IsolateRuler(officer);
    }
}

// ---- persons and the shared effects ----

int FindPerson(int person) {
    const int officer = FindOfficerByPerson(person);
    return officer >= 1 && officer <= kOfficerCount ? officer : kNone;
}

bool PersonServes(int person) { return PersonRuler(person) != 255; }

// Gives 255 unless the person serves as ruler, strategist or general under a ruler in play; one
// who is free or undiscovered counts as having no realm, whatever his ruler field holds.
int PersonRuler(int person) {
    const int o = FindPerson(person);
    if (o == kNone) return 255;
    const int status = GetOfficerStatus(o);
    if (status != OfficerRuler && status != OfficerStrategist && status != OfficerGeneral) return 255;
    const int ruler = GetOfficerRuler(o);
    return RulerInPlay(ruler) ? ruler : 255;
}

void ChangePersonLoyalty(int person, int n, bool raise) {
    if (!PersonServes(person)) return;
    const int o = FindPerson(person);
    if (raise) AddOfficerLoyalty(o, n);
    else SubOfficerLoyalty(o, n);
}

void ChangeRealmLoyalty(int person, int n, bool raise) {
    const int ruler = PersonRuler(person);
    if (ruler == 255) return;
    uint32_t serving[kOfficerCount + 1];
    ListRulerOfficers(kServingOfficers, ruler, serving);
    for (const uint32_t* o = serving; *o != kNone; ++o) {
        if (raise) AddOfficerLoyalty(static_cast<int>(*o), n);
        else SubOfficerLoyalty(static_cast<int>(*o), n);
    }
}

void RaiseRealmSupport(int person, int n) {
    const int ruler = PersonRuler(person);
    if (ruler == 255) return;
    const int seat = GetRulerSeat(ruler);
    if (!IsRealCity(seat)) return;
    uint32_t cities[kCityCount + 1];
    ListCitiesFromCity(1, seat, cities);
    for (const uint32_t* c = cities; *c != 255; ++c) AddCityLoyalty(static_cast<int>(*c), n);
}

void GrantEmperorTitle(int person) {
    const int ruler = PersonRuler(person);
    // A mere officer of the realm wins nothing for his lord: the title needs the person himself at
    // its head.
    if (ruler != 255 && GetRulerOfficer(ruler) == FindPerson(person)) SetEmperorRuler(ruler);
}

void RewardRealm(int index) {
    static constexpr int kPersons[5] = {35, 59, 60, 63, 31};
    if (index < 0 || index > 4) return;
    const int person = kPersons[index];
    // Indexes 0 to 3 give 10 loyalty and 20 support, index 4 half of each: RewardRealm(4) adds 5
    // and 10 in the realm of person 31.
    const int loyalty = index < 4 ? 10 : 5;
    const int support = index < 4 ? 20 : 10;
    ChangeRealmLoyalty(person, loyalty, true);
    RaiseRealmSupport(person, support);
    GrantEmperorTitle(person);
}

void HonourFive(int r) {
    int persons[5] = {1, 0, 8, 22, 3};
    // An r of 2, 3 or 4 puts person 14 in that place: r = 3 honours 1, 0, 8, 14 and 3. Other
    // values leave the list alone.
    if (r >= 2 && r <= 4) persons[r] = 14;
    for (int person : persons) {
        const int o = FindPerson(person);
        if (o == kNone) {
            ReportEventError(0);
            continue;
        }
        AddOfficerLoyalty(o, 100);
        AddOfficerExperience(o, 1000);
        // Fame is brought up to 6000 or more: 3000 is set to 6000, while 5000 gains 1000 and gets
        // there as well.
        if (GetOfficerFame(o) > 4999) AddOfficerFame(o, 1000);
        else SetOfficerFame(o, 6000);
    }
}

void KillEventPerson(int person) {
    const int o = FindPerson(person);
    if (o == kNone) return;
    if (IsOfficerDevoted(o)) {
        // The bound ruler has to be read, and a player told, before the devotion is cleared and
        // the officer killed.
        const int bound = GetOfficerBoundRuler(o);
        if (RulerInPlay(bound) && IsPlayerRuler(bound))
            ShowMessage(EventMessage(kDevotedKilled, {GetRulerOfficer(bound), o}), kNone, kNone);
        ClearOfficerDevoted(o);
    }
    KillOfficer(o);
}

int FindDominantRulerOfficer() {
    for (int r = 1; r <= kRulerCount; ++r) {
        const int officer = GetRulerOfficer(r);
        if (officer == kNone || IsOfficerDead(officer)) continue;
        const int city = GetOfficerCity(officer);
        if (!IsRealCity(city) || GetCityRuler(city) != r) continue;
        const int cities = CountRulerCities(r);
        // 35 cities suffice alone, 30 to 34 only with item 31 in the officer's own hands. The
        // lowest numbered ruler who qualifies is taken.
        if (cities > 34 || (cities >= 30 && GetItemOwner(kSealItem) == officer)) return officer;
    }
    return kNone;
}

void IsolateRuler(int officer) {
    const int ruler = GetOfficerRuler(officer);
    if (!RulerInPlay(ruler)) return;
    for (int g = 1; g <= kRulerCount; ++g)
        if (g != ruler && RulerInPlay(g)) LowerHostility(g, ruler, 20);
}

// ---- group A: the new realm in city 1 ----

bool RealmInCity1Ready() {
    const int o = FindPerson(85);
    if (o == kNone || GetOfficerCity(o) != 1 || FirstEmptyRulerSlot() == 255) return false;
    const int owner = GetCityRuler(1);
    const int governor = GetCityGovernor(1);
    if (!RulerInPlay(owner) || governor == kNone) return false;
    return !IsOfficerRuler(governor) && !IsOfficerDevoted(governor) && !IsOfficerPledged(governor) && !IsOfficerSage(governor);
}

// Result 1 founds the realm alone; 2 also kills person 320, 3 person 491, 4 both.
void FoundRealmInCity1(uint32_t result) {
    if (result < 1 || result > 4) return;
    const int leader = FindPerson(85);
    const int ruler = PersonRuler(85);
    // He must be an officer of the realm, not its head, in city 1.
    if (ruler == 255 || IsOfficerRuler(leader) || GetOfficerCity(leader) != 1 || GetCityRuler(1) != ruler) return;
    // The slot is looked for before the killings, so a full table ends the effect with nothing
    // changed.
    const int slot = FirstEmptyRulerSlot();
    if (slot == 255) return;
    if (result == 2 || result == 4) KillEventPerson(320);
    if (result == 3 || result == 4) KillEventPerson(491);
    for (int person : {456, 475}) {
        if (PersonRuler(person) == ruler && GetOfficerCity(FindPerson(person)) == 1) SubOfficerLoyalty(FindPerson(person), 100);
    }
    // A killing may have ended the realm's line or moved the city.
    if (GetCityRuler(1) != ruler || !RulerInPlay(ruler) || PersonRuler(85) != ruler) return;
    // The new realm rises round the head of the city's officers: he takes
    // the governor's place first (never a ruler officer's).
    const int head = GetCityServingHead(1);
    if (head != leader && (head == kNone || IsOfficerRuler(head))) return;
    SetCityGovernor(1, leader);
    // The flag covers just the founding and must come down right after it, or it would stay set
    // for later events.
    SetEventFlag(kSilentFlag);
    DeclareIndependence(1, leader, slot);
    ClearEventFlag(kSilentFlag);
}

// ---- group C: the rivalry and the visits ----

void RunRivalry(uint32_t result) {
    const int o38 = FindPerson(38);
    if (FindPerson(59) == kNone || FindPerson(35) == kNone || o38 == kNone) return;
    const int r59 = PersonRuler(59);
    const int r35 = PersonRuler(35);
    switch (result) {
    case 1:
        if (r59 != 255) AddRulerFamePoints(r59, 100);
        break;
    case 2:
        if (r59 != 255) SubRulerFamePoints(r59, 100);
        if (PersonServes(38)) SubOfficerLoyalty(o38, 15);
        if (r35 != 255) SubRulerFamePoints(r35, 100);
        break;
    case 3: {
        const int city = r59 != 255 ? GetOfficerCity(FindPerson(59)) : 255;
        if (r59 != 255) SubRulerFamePoints(r59, 100);
        if (r35 != 255) AddRulerFamePoints(r35, 100);
        if (CanJoinInCity(o38, city)) {
            JoinInCity(o38, city);
            // Taken after the join, so that the loss applies to the loyalty he has under his new
            // ruler.
            SubOfficerLoyalty(o38, 30);
        }
        break;
    }
    default: break;
    }
}

void RunVisit(uint32_t result) {
    const int o44 = FindPerson(44);
    if (FindPerson(35) == kNone || FindPerson(1) == kNone || FindPerson(0) == kNone || o44 == kNone) return;
    if (result == 2) {
        ChangePersonLoyalty(1, 10, true);
        ChangePersonLoyalty(0, 10, true);
        return;
    }
    if (result != 3 && result != 4) return;
    const int ruler = PersonRuler(35);
    if (ruler == 255) return;
    const int city = GetOfficerCity(FindPerson(35));
    const int status = GetOfficerStatus(o44);
    // Only an undiscovered or free person 44 can be won, so an officer serving elsewhere is not
    // pulled away.
    if (status != OfficerUndiscovered && status != OfficerFree) return;
    if (!CanJoinInCity(o44, city)) return;
    if (result == 3) AddRulerFamePoints(ruler, 100);
    JoinInCity(o44, city);
    if (result == 3) {
        AddOfficerLoyalty(o44, 100);
    } else {
        // Taking 100 and then adding 75 lands on 75 whatever he joined with, provided the
        // subtraction stops at 0: 90 goes to 0, then 75.
        SubOfficerLoyalty(o44, 100);
        AddOfficerLoyalty(o44, 75);
    }
    SetOfficerStatus(o44, OfficerStrategist);
    SetRulerAdviser(ruler, o44);
}

// ---- group D: the unrest and the fall of person 67 ----

void RunUnrest(uint32_t result) {
    for (int p : {67, 2, 170, 266})
        if (FindPerson(p) == kNone) return;
    if (result == 2) {
        ChangeRealmLoyalty(67, 15, false);
        if (PersonRuler(67) != 255) SubRulerFamePoints(PersonRuler(67), 100);
    }
    if (result == 2 || result == 3) {
        for (int p : {2, 170, 266})
            if (PersonServes(p) && !IsOfficerRuler(FindPerson(p))) SetOfficerRebellious(FindPerson(p));
    }
}

void RunFallOfPerson67(uint32_t result) {
    const int o67 = FindPerson(67);
    const int ruler = PersonRuler(67);
    if (o67 == kNone || ruler == 255 || result == 0) return;
    // Followers are dismissed while person 67 still holds his realm, since the test compares their
    // ruler with his.
    for (int p : {439, 68, 235, 415, 447}) {
        const int o = FindPerson(p);
        if (PersonRuler(p) == ruler && o != o67 && !IsOfficerRuler(o) && !IsOfficerDevoted(o)) DismissOfficer(o, 16);
    }
    // Result 2 kills person 2, 3 person 118, 4 both; any other non-zero result goes straight on to
    // person 67's own death.
    if (result == 2 || result == 4) {
        if (FindPerson(2) != o67 && FindPerson(2) != kNone) KillOfficer(FindPerson(2));
    }
    if (result == 3 || result == 4) {
        if (FindPerson(118) != o67 && FindPerson(118) != kNone) KillOfficer(FindPerson(118));
    }
    if (IsOfficerDead(o67)) return;
    SetEventFlag(kSilentFlag);
    KillOfficer(o67);
    ClearEventFlag(kSilentFlag);
}

// ---- group E: the coalition and the burnt capital ----

void FormCoalition() {
    const int target = PersonRuler(67);
    if (target == 255) return;
    static constexpr int kCandidates[10] = {31, 52, 56, 53, 57, 66, 26, 37, 61, 35};
    // Twelve places hold the fullest case: the two rulers added first and ten candidates, none
    // entered twice.
    int joined[12];
    int count = 0;
    auto add = [&](int ruler) {
        if (ruler == 255 || ruler == target) return;
        for (int i = 0; i < count; ++i)
            if (joined[i] == ruler) return;
        joined[count++] = ruler;
    };
    // The rulers of persons 59 and 4 join without the head-of-realm and alliance tests or the
    // player's question that the candidates face.
    add(PersonRuler(59));
    add(PersonRuler(4));
    for (int person : kCandidates) {
        const int ruler = PersonRuler(person);
        if (ruler == 255 || GetRulerOfficer(ruler) != FindPerson(person) || AreAllied(ruler, target)) continue;
        // A player is asked through scene 42086 and is not added here when it returns 0.
        if (IsPlayerRuler(ruler) && PlayHistoricalSceneWithOfficer(42086, FindPerson(person)) == 0) continue;
        add(ruler);
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // A pair's alliance is lengthened to 12 months but never cut: 5 becomes 12, 20 stays.
            // The same term is written in both directions.
            const int months = std::max(GetAllianceMonths(joined[i], joined[j]), 12);
            SetAllianceMonths(joined[i], joined[j], months);
            SetAllianceMonths(joined[j], joined[i], months);
            SetMainEnemy(joined[i], target);
        }
    }
    std::string text = kCoalitionHeading;
    text += '\n';
    for (int i = 0; i < count; ++i) {
        text += GetOfficerName(GetRulerOfficer(joined[i]));
        text += ' ';
        if (i == 5) text += '\n';
    }
    ShowTimedMessage(text.c_str(), kNone, 2, kNone);
}

void BurnCapital(uint32_t result) {
    const int target = PersonRuler(67);
    if (target == 255) return;
    constexpr int from = 11;
    constexpr int to = 13;
    if (result == 1) {
        // The court can only be moved between two cities of its own.
        if (GetCityRuler(from) != target || GetCityRuler(to) != target) return;
        uint32_t serving[kOfficerCount + 1];
        ListCityOfficers(kServingOfficers, from, serving);
        // The list was filled before the first move, so moving officers out of the city does not
        // disturb the walk.
        for (const uint32_t* o = serving; *o != kNone; ++o) MoveOfficer(static_cast<int>(*o), to);
        ChangeRealmLoyalty(67, 10, false);
        ChangePersonLoyalty(118, 10, true);
        SubRulerFamePoints(target, 100);
        const int war = std::max(0, GetOfficerWar(GetRulerOfficer(target)) - 10);
        // Counts up to the whole square root of a hundredth of the population: 250000 gives 2500
        // and a root of 50. With commerce 600 and a ruler officer of war 80, the gold is 50 * 600
        // / 6 = 5000, times 71 / 100 = 3550.
        int root = 0;
        while ((root + 1) * (root + 1) <= GetCityPopulation(from) / 100) ++root;
        AddRulerGold(target, root * GetCityCommerce(from) / 6 * (war + 1) / 100);
        AddRulerFood(target, root * GetCityDevelopment(from) / 4 * (war + 1) / 100);
        // The spoils above are reckoned from the city's full values, so the cuts have to follow
        // them.
        SetCityDevelopment(from, GetCityDevelopment(from) / 5);
        SetCityFloodControl(from, GetCityFloodControl(from) / 5);
        SetCityCommerce(from, GetCityCommerce(from) / 5);
        SetCityDefence(from, GetCityDefence(from) / 5);
        SetCityPopulation(from, GetCityPopulation(from) / 2);
        SetCityLoyalty(from, GetCityLoyalty(from) / 2);
        SubCityLoyalty(to, 30);
        AddCityPopulation(to, 2000);
        // The reserve goes over before it is zeroed; the other way round nothing would arrive.
        AddCityReserve(to, GetCityReserve(from));
        SetCityReserve(from, 0);
        ChangeCityRuler(from, 255);
        if (GetWorldHooks().updateCityFlag != nullptr) GetWorldHooks().updateCityFlag(from);
    } else if (result == 2) {
        ChangePersonLoyalty(170, 10, true);
        ChangePersonLoyalty(118, 10, false);
        AddRulerFamePoints(target, 50);
    }
}
