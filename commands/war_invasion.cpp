/*
 * Carries an invasion from the attacker's order to the point where the battle can begin.
 * LaunchInvasion drives it: it fills the shared BattleContext, commits the attackers to side 3 and
 * lets a partner join as side 4. The defender then either gives the city up or gathers an army on
 * side 1, with an ally's help on side 2. CommitArmyOrder is the common way onto the field, taking
 * food from the ruler and moving officers from their cities into unit slots. A person's decisions
 * come through the InvasionScenes callbacks, while those of a computer ruler are worked out here.
 */
#include "commands/war_invasion.h"

#include <algorithm>
#include <vector>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/march_estimates.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "ui/message_engine.h"
#include "commands/war_command.h"
#include <cstdio>

namespace {

constexpr int kEnd = 0xFFFF;
constexpr uint32_t kServingFilter = 31;
// The mark is set in the officer's own record and not in the list, so it outlasts the list until
// it is cleared.
constexpr int kUnselectable = 0x8000;
constexpr int kInvasionNews = 34000;

// A copy of the list, so callers may move officers out of the city while they walk over it.
std::vector<int> CityServing(int city) {
    uint32_t list[kOfficerCount + 1];
    int n = ListCityOfficers(kServingFilter, city, list);
    return std::vector<int>(list, list + n);
}

// Ends in 255, the form in which ListMarchableOfficers takes its cities.
std::vector<uint8_t> LinkedCities(int city) {
    uint32_t list[kCityCount + 1];
    int n = ListLinkedOwnCities(city, list);
    std::vector<uint8_t> out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(list[i]));
    out.push_back(255);
    return out;
}

bool IsComputer(int ruler) { return !IsPlayerRuler(ruler); }

// The officers who stand in the city when the invasion comes.
int DefendingSoldiersNear(int city) {
    // Counts the soldiers of those who can reach the city from the linked cities, with no limit on
    // the number of officers. EstimateCityDefence looks at the same officers but adds up no more
    // than one army.
    std::vector<uint8_t> cities = LinkedCities(city);
    uint16_t list[kOfficerCount + 1];
    int n = ListMarchableOfficers(0, city, cities.data(), list);
    int t = 0;
    for (int i = 0; i < n; ++i) t += GetOfficerSoldiers(list[i]);
    return t;
}

}  // namespace

// Officers without soldiers, or 29 or more march days away, are left out whatever the flags. Flag
// 1 asks that the officer has not acted and has 40 vigour; 8, together with 1, keeps the tired
// ones in the list, marked; 2 leaves out governors; 4 asks for 2000 soldiers, or 10000 under a
// ruler. With flags 0, as for a defence, officers who have acted or are tired still count.
int ListMarchableOfficers(int flags, int target, const uint8_t* cities, uint16_t* out) {
    int n = 0;
    for (int i = 0; cities[i] != 255 && i < kCityCount; ++i)
        for (int o : CityServing(cities[i])) {
            // Clears what an earlier list left behind; otherwise an officer who has recovered
            // would still be shown as not selectable.
            ClearOfficerCareerFlags(o, kUnselectable);
            if (GetOfficerSoldiers(o) <= 0) continue;
            if (flags & 1) {
                if (HasOfficerActed(o)) continue;
                if (GetOfficerVigour(o) < 40) {
                    if (!(flags & 8)) continue;
                    SetOfficerCareerFlags(o, kUnselectable);
                }
            }
            if ((flags & 2) && IsOfficerGovernor(o)) continue;
            if (flags & 4) {
                int needed = IsOfficerRuler(o) ? 10000 : 2000;
                if (GetOfficerSoldiers(o) < needed) continue;
            }
            if (GetMarchDays(o, target) >= 29) {
                // A tired officer may have been marked just above, and as he is not listed after
                // all, the mark is taken back.
                ClearOfficerCareerFlags(o, kUnselectable);
                continue;
            }
            out[n++] = static_cast<uint16_t>(o);
        }
    out[n] = kEnd;
    return n;
}

// The same choice for callers with 32-bit lists: the cities are narrowed, the officers widened.
int ListMarchableFrom(int flags, int target, const uint32_t* cities, uint32_t* out) {
    uint8_t places[kCityCount + 1];
    int k = 0;
    for (; k < kCityCount && cities[k] != 255; ++k) places[k] = static_cast<uint8_t>(cities[k]);
    places[k] = 255;
    uint16_t list[kOfficerCount + 1];
    const int n = ListMarchableOfficers(flags, target, places, list);
    // Runs to n inclusive so that the end mark is copied too.
    for (int i = 0; i <= n; ++i) out[i] = list[i];
    return n;
}

int GetThirtyDayProvisions(const ArmyOrder& order) {
    long s = 0;
    for (int i = 0; i < order.count && i < kMaxArmyOfficers; ++i) s += GetOfficerSoldiers(order.officers[i]);
    // One unit of food a day for every full 150 soldiers, and one more for the army itself, over
    // thirty days. 10000 soldiers give 66 full groups, so 66 * 30 + 30 = 2010. An army without
    // soldiers still needs 30.
    long need = (s / 150) * 30 + 30;
    return need >= kMaxArmyProvisions ? kMaxArmyProvisions : static_cast<int>(need);
}

int EstimateCityDefence(int city) {
    std::vector<uint8_t> cities = LinkedCities(city);
    uint16_t list[kOfficerCount + 1];
    int n = ListMarchableOfficers(0, city, cities.data(), list);
    std::vector<int> soldiers;
    for (int i = 0; i < n; ++i) soldiers.push_back(GetOfficerSoldiers(list[i]));
    // Sorted with the largest first, so the sum is that of the strongest army the defender could
    // field.
    std::sort(soldiers.begin(), soldiers.end(), std::greater<int>());
    int t = 0;
    for (size_t i = 0; i < soldiers.size() && i < kMaxArmyOfficers; ++i) t += soldiers[i];
    return t;
}

// Adds up side 3 alone; a partner's army on side 4 is not in the number. The step limit ends the
// walk even if the chain of officers should run in a circle.
int GetAttackingTroops() {
    int t = 0;
    for (int o = GetSideUnitHead(3), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
        t += GetOfficerSoldiers(o);
    return t;
}

// Ties the officer, his slot and his side to one another and puts the slot into its starting
// state: not yet on a cell, unhurt, with 10 moves. With no free slot nothing is changed. The
// target city in the battle context must be set by then, as the entry edge is worked out from it.
void PlaceOfficerOnSide(int officer, int side) {
    const int slot = FindFreeUnitSlot();
    if (slot == kNoUnitSlot) return;
    SetOfficerUnit(officer, slot);
    AddSideUnit(side, officer);
    SetSlotOfficer(slot, officer);
    SetSlotSide(slot, side);
    SetSlotCell(slot, kBattleNone, kBattleNone);
    SetSlotMoves(slot, 10);
    SetSlotWounded(slot, 0);
    ClearSlotStatus(slot, 0xFFFF);
    SetSlotAttackChoice(slot, kBattleNone);
    // Units of computer rulers start as delegated; those of a person wait for his orders.
    if (!IsPlayerRuler(GetOfficerRuler(officer))) SetSlotStatus(slot, UnitDelegated);
    SetSlotArrivalDelay(slot, GetMarchDaysToBattle(officer));
    SetSlotEntryEdge(slot, ComputeEntryEdge(officer, GetBattleContext().targetCity));
}

void CommitArmyOrder(const ArmyOrder& order) {
    const int food = GetRulerFood(order.ruler);
    // The order may ask for more than the ruler now has, so no more than his food is taken and his
    // stock cannot fall below zero through it.
    const int taken = std::min(order.provisions, food);
    SetRulerFood(order.ruler, food - taken);
    SetSideProvisions(order.side, std::min(taken, kMaxArmyProvisions));
    SetSideRuler(order.side, order.ruler);
    SetSideCamp(order.side, order.camp);
    std::vector<int> officers;
    for (int i = 0; i < order.count && i < kMaxArmyOfficers && order.officers[i] != kEnd; ++i)
        officers.push_back(order.officers[i]);
    // Officers from the higher city numbers go first, and the stable sort keeps the order's
    // sequence within a city. This decides who gets a slot first.
    std::stable_sort(officers.begin(), officers.end(),
                     [](int a, int b) { return GetOfficerCity(a) > GetOfficerCity(b); });
    for (int o : officers) {
        // The attacker's own officers are charged for the march. Defenders, allies and partners
        // are not, and gain experience instead, after which their learned tactics are brought up
        // to date.
        if (order.side == 3) {
            ChargeOfficer(o, 40, 200);
        } else {
            AddOfficerExperience(o, 100);
            UpdateLearnedTactics(o);
        }
        // He leaves his city's list before he is added to the side's list.
        DetachCityOfficer(GetOfficerCity(o), o);
        PlaceOfficerOnSide(o, order.side);
    }
}

// Moves the calendar to the day the first army of side 3 arrives, so nobody waits through days
// without an enemy. With attackers due in 5 and 10 days and a defender in 2, the battle starts on
// day 5 and the delays become 5 - 5 = 0, 5 and 0. Armies must all be placed before this, because a
// unit added later would keep its unshortened delay.
void SetBattleStartDay() {
    int d = kBattleNone;
    for (int o = GetSideUnitHead(3), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
        d = std::min(d, GetUnitArrivalDelay(o));
    // No attacker on the field: the starting value must not be taken for a delay.
    if (d == kBattleNone) d = 0;
    for (int slot = 1; slot <= kBattleUnitCount; ++slot) {
        if (GetSlotOfficer(slot) == kBattleNone) continue;
        SetSlotArrivalDelay(slot, std::max(GetSlotArrivalDelay(slot) - d, 0));
    }
    SetBattleDay(d);
}

// No officer is put into the order, so the commit just hands food, up to the cap, from the ruler
// to side 1 and enters that side's ruler and camp. The side thus has an owner although nobody
// fights.
void CommitEmptyDefence() {
    const BattleContext& c = GetBattleContext();
    ArmyOrder order;
    order.ruler = c.defendingRuler;
    order.city = c.targetCity;
    order.side = 1;
    order.camp = 0;
    order.provisions = std::min(GetRulerFood(c.defendingRuler), kMaxArmyProvisions);
    CommitArmyOrder(order);
}

namespace {

constexpr int kInvasionShown = 18006;
constexpr int kGivenUpEmpty = 18010;
constexpr int kGivenUpToPerson = 18011;
constexpr int kGivenUpToComputer = 18012;
constexpr int kBurnedBeforeComputer = 18013;
constexpr int kPeopleWentAlong = 18014;
constexpr int kOfficerTaken = 18027;
constexpr int kPartnerAllied = 17070;
constexpr int kPartnerAsked = 34015;
constexpr int kPartnerRefusal = 34016;
constexpr int kGiveUpQuestion = 34034;
constexpr int kNoDefenders = 34035;
constexpr int kRetreatTitle = 34036;
constexpr int kPeopleWouldFollow = 34037;
constexpr int kPeopleLeftBehind = 34038;
constexpr int kSetItOnFire = 34039;
constexpr int kFireRemark = 34041;
constexpr int kNobodyToSend = 34046;
constexpr int kAllyAllied = 34047;
constexpr int kAllyAsked = 34011;
// The townsperson of the populace who speaks for the burned city.
constexpr int kTownsperson = 406;
constexpr int kRuinMusic = 16;
constexpr int kAskForHelp = 34001;
constexpr int kAllyTitle = 34002;
constexpr int kGiveUpAsking = 34003;
constexpr int kEnvoyTitle = 34004;
constexpr int kEnvoyRemark = 34005;
constexpr int kEnvoyArrives = 34007;
constexpr int kEnvoyPleads = 34009;
constexpr int kWarAnimation = 2;
constexpr int kFireAnimation = 1;
// "Take the people along?", "Set %s on fire?"
constexpr const char* kTakePeople =
    "\x96\xaf\x82\xf0\x98" "A\x82\xea\x82\xc4\x82\xa2\x82\xab\x82\xdc\x82\xb7\x82\xa9";
constexpr const char* kSetOnFire = "%s\x82\xc9\x89\xce\x82\xf0\x95\xfa\x82\xbf\x82\xdc\x82\xb7\x82\xa9";

InvasionScenes Scenes;

// Fills the first two officer places and the first city place of a message. Callers pass kEnd for
// an officer the message does not need.
const char* Text(int message, int a, int b, int city) {
    uint32_t officers[20] = {static_cast<uint32_t>(a), static_cast<uint32_t>(b)};
    uint32_t cities[10] = {static_cast<uint32_t>(city)};
    return FormatMessageWithLists(message, officers, cities);
}
void Timed(const char* text, int units) {
    if (Scenes.timed) Scenes.timed(text, units);
}
// Without a screen the answer is no, and of the answers just 1 counts as yes.
bool Ask(const char* text) { return Scenes.ask != nullptr && Scenes.ask(text) == 1; }
void Speak(int officer, const char* text) {
    if (Scenes.speech) Scenes.speech(officer, text);
}
void FailureText(int message) { Timed(FormatMessage(message), 2); }
int Lord(int ruler) { return GetRulerOfficer(ruler); }

// The serving officer of the city highest (or lowest) in duty; the first
// met of equals.
int ByDuty(const std::vector<int>& serving, bool highest) {
    // The strict comparison keeps the first of equals. An empty city gives kEnd.
    int best = kEnd;
    for (int o : serving)
        if (best == kEnd || (highest ? GetOfficerDuty(o) > GetOfficerDuty(best)
                                     : GetOfficerDuty(o) < GetOfficerDuty(best)))
            best = o;
    return best;
}

// A random officer of the attacking camp on the field.
int AttackingCampOfficer() {
    // Gathers both sides of the attacking camp, so an officer of the partner may be the one who
    // speaks. kEnd when neither side has a unit.
    std::vector<int> all;
    for (int s : {3, 4})
        for (int o = GetSideUnitHead(s), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
            all.push_back(o);
    return all.empty() ? kEnd : all[static_cast<size_t>(RandomBelow(static_cast<uint32_t>(all.size())))];
}

// How the city is given up. City 255 means no refuge, which makes the city's officers captives.
// The proposer is set just when a person was asked about the fire, so a computer's fire goes
// without the remark.
struct Retreat {
    int city = 255;
    bool people = false, follow = false, burn = false;
    int proposer = kEnd;
};

// A person's answer; false when he fights.
bool PersonGivesUp(int c, int D, int A, int T, const std::vector<int>& serving, const uint8_t* retreat, int rn,
                   bool people, Retreat& out) {
    const int K = static_cast<int>(serving.size());
    const int F = GetRulerFame(D);
    // Nobody with soldiers can reach the city, so there is nothing to decide: the person is told,
    // and the plan keeps its defaults, without a refuge.
    if (T == 0) {
        if (Scenes.show) Scenes.show(Text(kNoDefenders, Lord(D), kEnd, c));
        return true;
    }
    if (!Ask(Text(kGiveUpQuestion, Lord(D), kEnd, c))) return false;
    // No officer has to be brought away, so no refuge is asked for.
    if (K == 0) return true;
    uint32_t list[kCityCount + 1];
    for (int i = 0; i <= rn; ++i) list[i] = retreat[i];
    const int r = Scenes.chooseCity ? Scenes.chooseCity(list, FormatMessage(kRetreatTitle)) : 255;
    // Cancelling the choice of a refuge takes the surrender back, and the city is defended.
    if (r == 255) return false;
    out.city = r;
    // The caller sets people just from a fame of 500, and the fire below is offered under 500, so
    // a person is asked one of the two questions at most. The highest in duty speaks for the
    // people, the lowest proposes the fire.
    if (people) {
        const int speaker = ByDuty(serving, true);
        Speak(speaker, Text(kPeopleWouldFollow, speaker, Lord(A), c));
        Timed("", 3);
        out.follow = Ask(kTakePeople);
        Speak(kEnd, nullptr);
    }
    if (F < 500) {
        const int speaker = ByDuty(serving, false);
        Speak(speaker, Text(kSetItOnFire, speaker, Lord(A), c));
        char question[64];
        std::snprintf(question, sizeof question, kSetOnFire, GetCityName(c));
        out.burn = Ask(question);
        out.proposer = speaker;
        Speak(kEnd, nullptr);
    }
    return true;
}

}  // namespace

InvasionScenes& GetInvasionScenes() { return Scenes; }

// A person loses more than a computer ruler. Of 100 points a person loses 100 / 5 + 20 = 40, a
// computer 100 / 15 + 10 = 16. The result stops at 0.
void ApplyRuinInfamy(int ruler) {
    const int points = GetRulerFamePoints(ruler);
    const int loss = IsPlayerRuler(ruler) ? points / 5 + 20 : points / 15 + 10;
    SetRulerFamePoints(ruler, std::max(points - loss, 0));
}

void TakePeopleAlong(int r) {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, D = ctx.defendingRuler, A = ctx.attackingRuler;
    const int F = GetRulerFame(D);
    // The share that follows grows with the ruler's fame: at 500 it is 500 / 50 + 10 = 20 percent,
    // so 2000 of 10000 people. The product is formed as long before the division.
    const int k = static_cast<int>(static_cast<long>(GetCityPopulation(c)) * (F / 50 + 10) / 100);
    SetCityPopulation(c, GetCityPopulation(c) - k);
    // The refuge holds at most 30000. People beyond that are gone from both cities, since the old
    // one has already lost them.
    if (IsCityInTable(r)) SetCityPopulation(r, std::min(GetCityPopulation(r) + k, 30000));
    // The gain shrinks as the points grow: 45 at 100 points, nothing from 1000 on.
    AddRulerFamePoints(D, std::max(50 - GetRulerFamePoints(D) / 20, 0));
    if (IsPlayerRuler(A)) {
        const int o = AttackingCampOfficer();
        if (o != kEnd) Timed(Text(18026, o, Lord(D), c), 2);
    }
}

void BurnCity() {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, D = ctx.defendingRuler, A = ctx.attackingRuler;
    // Read before the ruler loses fame for the fire, so the conqueror's help below is measured by
    // the fame he had until then.
    const int F = GetRulerFame(D);
    const int s = static_cast<int>(IntegerSqrt(static_cast<uint32_t>(std::max(GetCityPopulation(c), 0))));
    const int w = std::max(0, GetOfficerWar(Lord(D)) - 10);
    // What the leaving ruler carries off grows with the root of the population and with his own
    // war ability above 10. With 10000 people, commerce 300 and war 80: 100 * 300 / 6 = 5000,
    // times 71 / 100 gives 3550 gold. Food is worked out likewise from development, divided by 4.
    // This must come before the attributes are cut, or the loot would be counted from the burned
    // city.
    SetRulerGold(D, GetRulerGold(D) + s * GetCityCommerce(c) / 6 * (w + 1) / 100);
    SetRulerFood(D, GetRulerFood(D) + s * GetCityDevelopment(c) / 4 * (w + 1) / 100);
    ApplyRuinInfamy(D);
    const int kinds[4] = {CityAttrDevelopment, CityAttrFloodControl, CityAttrCommerce, CityAttrDefence};
    for (int k : kinds) {
        const int v = GetCityAttribute(c, k);
        // A fifth remains: 500 becomes 100.
        SetCityAttribute(c, k, v - v * 80 / 100);
    }
    SetCityPopulation(c, GetCityPopulation(c) - GetCityPopulation(c) / 10);
    int g = 0, f = 0;
    bool helped = false;
    if (IsComputer(A)) {
        // A computer conqueror helps when the former ruler had a fame of at least 300 and he can
        // pay five times that fame in gold and in food, his army's provisions included. The help
        // then counts double: at fame 400 he pays 2000 of each, and g and f are 4000.
        if (F >= 300 && GetRulerGold(A) >= 5 * F && GetRulerFood(A) + GetSideProvisions(3) >= 5 * F) {
            SetRulerGold(A, GetRulerGold(A) - 5 * F);
            // The army's provisions go back into the ruler's stock before the help is taken out.
            // Side 3 is then set to 0 so that the same food is not counted twice.
            SetRulerFood(A, GetRulerFood(A) + GetSideProvisions(3) - 5 * F);
            SetSideProvisions(3, 0);
            g = f = 10 * F;
            helped = true;
        }
    } else {
        if (Scenes.music) Scenes.music(kRuinMusic);
        const int o = AttackingCampOfficer();
        if (o != kEnd) Timed(Text(18015, o, Lord(D), c), 2);
        // A townsperson of the burned city asks the conqueror for help.
        Speak(kTownsperson, FormatMessage(18016));
        Timed("", 3);
        if (Ask(FormatMessage(18017))) {
            // A gift is limited to 10000 and to what he has. 0xFFFF is a cancelled number pad and
            // counts as nothing given; the limit keeps it apart from a real amount.
            const uint32_t most = static_cast<uint32_t>(std::min(GetRulerGold(A), 10000));
            const uint32_t gold = Scenes.number ? Scenes.number(most, FormatMessage(18018)) : 0;
            g = gold == 0xFFFF ? 0 : static_cast<int>(std::min(gold, most));
            Speak(kTownsperson, FormatMessage(g < 1000 ? 18020 : g < 5000 ? 18021 : 18022));
            const uint32_t foodMost = static_cast<uint32_t>(std::min(GetRulerFood(A) + GetSideProvisions(3), 10000));
            const uint32_t food = Scenes.number ? Scenes.number(foodMost, FormatMessage(18019)) : 0;
            f = food == 0xFFFF ? 0 : static_cast<int>(std::min(food, foodMost));
            Speak(kTownsperson, FormatMessage(f < 1000 ? 18023 : f < 5000 ? 18024 : 18025));
            SetRulerGold(A, GetRulerGold(A) - g);
            // As with the computer's help, food at home and with the army is one stock here, and
            // what is left of it goes home.
            SetRulerFood(A, std::max(GetRulerFood(A) + GetSideProvisions(3) - f, 0));
            SetSideProvisions(3, 0);
            helped = true;
        } else {
            Speak(kTownsperson, FormatMessage(18028));
        }
        Timed("", 3);
        Speak(kEnd, nullptr);
        // Returns to the music of the season.
        if (Scenes.music) Scenes.music(-1);
    }
    if (helped) {
        // The gold rebuilds what the fire left, two percent for each full 100. With 4000 gold an
        // attribute of 100 gains 100 * 2 * 40 / 100 = 80; under 100 gold nothing is gained.
        for (int k : kinds) AddCityAttribute(c, k, GetCityAttribute(c, k) * 2 * (g / 100) / 100);
        // The food decides the conqueror's name. From 1000 he gains a point for each full
        // thousand; with less he loses fame just as if he had refused, whatever gold he gave.
        if (f >= 1000) AddRulerFamePoints(A, f / 1000);
        else ApplyRuinInfamy(A);
    } else {
        ApplyRuinInfamy(A);
    }
}

// Returns 1 when the city is given up and 0 when it will be defended. Up to the last return of 0
// nothing has been changed, so the defence can start from the same state. After a surrender the
// officers move to the refuge or become captives of side 3, and then the people or the fire are
// dealt with.
int AbandonCity() {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, D = ctx.defendingRuler, A = ctx.attackingRuler;
    const int F = GetRulerFame(D);
    const int T = DefendingSoldiersNear(c);
    const std::vector<int> serving = CityServing(c);
    const int K = static_cast<int>(serving.size());
    // Whether the people would follow: from a fame of 500, with a chance that starts at (500 -
    // 490) / 10 = 1 percent and reaches 31 at 800, and at least 500 people in the city.
    const bool people = F >= 500 && MonthSeededChance((F - 490) / 10, 0xFFFF, 0xFFFF) &&
                        GetCityPopulation(c) >= 500;
    uint8_t retreat[kCityCount + 1];
    // The refuges are asked for through the first officer, so without officers the list is not
    // filled. The uses below are guarded by the number of officers.
    int rn = K > 0 ? ListRetreatCities(serving[0], retreat) : 0;
    // Officers and soldiers but nowhere to go: the city has to fight.
    if (K > 0 && T > 0 && rn == 0) return 0;
    Retreat plan;
    if (!IsComputer(D)) {
        if (!PersonGivesUp(c, D, A, T, serving, retreat, rn, people, plan)) return 0;
        if (T > 0 && K == 0) return 1;
    } else if (K > 0 && rn > 0) {
        // A computer ruler holds out unless the attacker has at least four times the strength of
        // his best army. Against 5000 defenders, 19999 attackers are still met and 20000 make him
        // leave.
        if (GetAttackingTroops() < 4 * EstimateCityDefence(c)) return 0;
        plan.city = retreat[RandomBelow(static_cast<uint32_t>(rn))];
        plan.follow = people && MonthSeededChance(F / 10, 0xFFFF, 0xFFFF);
        // The lower the fame, the likelier the fire: fame 0 gives 509 / 50 = 10 percent, fame 309
        // gives 4, and from 460 on the figure is 0.
        plan.burn = MonthSeededChance(std::max(509 - F, 0) / 50, 0xFFFF, 0xFFFF);
    }
    const int r = plan.city;
    if (plan.burn) {
        if (Scenes.cityAnimation) Scenes.cityAnimation(c, kFireAnimation);
        if (!IsComputer(D) && plan.proposer != kEnd) Timed(Text(kFireRemark, plan.proposer, Lord(A), c), 2);
    }
    // Which news is told depends first on who attacks: a person hears of an empty city, of people
    // left behind or of a plain surrender. For a computer attacker it is the fire, then what
    // became of the people.
    int told = kGivenUpToComputer;
    if (!IsComputer(A)) told = T == 0 ? kGivenUpEmpty : people && !plan.follow ? kPeopleLeftBehind : kGivenUpToPerson;
    else if (plan.burn) told = kBurnedBeforeComputer;
    else if (people) told = plan.follow ? kPeopleWentAlong : kPeopleLeftBehind;
    Timed(Text(told, Lord(A), Lord(D), c), 2);
    const bool personSeen = !IsComputer(A) || !IsComputer(D);
    // The walk is over a copy: each officer leaves the list it came from.
    for (int o : serving) {
        // The abler officer gets away more easily. With intelligence 60 and war 70 the base is 90
        // - 70 = 20 percent; with the people along it is 6, behind a fire 4, and on a plain
        // retreat nobody is caught. Without a refuge it is 100, which also keeps MoveOfficer from
        // being given city 255.
        int q = std::max(90 - std::max(GetOfficerIntelligence(o), GetOfficerWar(o)), 0);
        if (r == 255) q = 100;
        else if (plan.follow) q /= 3;
        else if (plan.burn) q /= 5;
        else q = 0;
        // Giving up costs 30 percent of training and morale, and captives lose it as well as those
        // who reach the refuge.
        SetOfficerTraining(o, GetOfficerTraining(o) - PercentOf(GetOfficerTraining(o), 30));
        SetOfficerMorale(o, GetOfficerMorale(o) - PercentOf(GetOfficerMorale(o), 30));
        if (PercentChance(static_cast<uint32_t>(q))) {
            RemoveCityOfficer(c, o);
            AddSideCaptive(3, o);
            AddOfficerTimesCaptured(o, 1);
            if (personSeen) Timed(Text(kOfficerTaken, o, kEnd, c), 2);
        } else {
            MoveOfficer(o, r);
        }
    }
    // Comes after the officers have left; the people go to the same refuge.
    if (plan.follow) TakePeopleAlong(r);
    if (plan.burn) BurnCity();
    return 1;
}

// A person chooses in his form, and the result is 0 if that was cancelled. For a computer ruler,
// or when there is no form, the strongest by the estimate are taken up to both limits, given
// formations for the target, and the result is 1.
int ChooseArmyOfficers(ArmyOrder& order, int listed, int maximum, uint32_t* officers) {
    if (!IsComputer(order.ruler)) {
        if (Scenes.chooseArmy) return Scenes.chooseArmy(order, officers, listed, maximum);
    }
    std::vector<int> candidates(officers, officers + listed);
    // Sorted on a copy, so the caller's list keeps its order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](int a, int b) { return EstimateOfficerStrengthAway(a) > EstimateOfficerStrengthAway(b); });
    order.count = 0;
    for (int i = 0; i < listed && order.count < maximum && order.count < kMaxArmyOfficers; ++i) {
        order.officers[order.count++] = static_cast<uint16_t>(candidates[static_cast<size_t>(i)]);
        SetOfficerFormation(candidates[static_cast<size_t>(i)],
                            ChooseFormation(candidates[static_cast<size_t>(i)], order.city, 2));
    }
    order.officers[order.count] = kEnd;
    return 1;
}

namespace {

// An ally's or a partner's army of at most five, without provisions: 0
// when a person cancelled its form.
int SendHelpingArmy(int ruler, int city, int side, int camp, uint32_t* officers, int n) {
    ArmyOrder order;
    order.ruler = ruler;
    order.city = city;
    order.side = side;
    order.camp = camp;
    // A cancelled form ends here, before food or officers have been touched.
    if (ChooseArmyOfficers(order, n, 5, officers) == 0) return 0;
    CommitArmyOrder(order);
    return 1;
}

}  // namespace

// Returns 1 when the partner's army stands on side 4. It takes part just when the agreement names
// this very city and this very defender and one of his cities can join; otherwise he is not asked
// and loses nothing.
int JoinJointOperationPartner() {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, A = ctx.attackingRuler, D = ctx.defendingRuler;
    const int p = GetJointOpPartner(A);
    if (p < 1 || p > kRulerCount || GetJointOpTargetCity(A) != c || GetJointOpTargetRuler(A) != D) return 0;
    uint32_t join[kCityCount + 1];
    if (ListJoinCities(A, p, c, join) == 0) return 0;
    // Flag 2 leaves the governors at their posts. Unlike the attacker's own officers, these may
    // have acted or be tired.
    uint32_t list[kOfficerCount + 1];
    const int n = ListMarchableFrom(2, c, join, list);
    bool joins = false;
    if (IsComputer(p)) {
        // A computer partner keeps his word unless he has nobody to send or is allied with the
        // defender.
        joins = n > 0 && !AreAllied(p, D);
    } else {
        // Without anybody to ask, a person's partner stays out.
        while (Scenes.ask != nullptr) {
            // A yes that cannot be carried out is explained and the question comes again. The loop
            // thus ends with an army that can go or with a refusal that was confirmed.
            if (Ask(Text(kPartnerAsked, Lord(A), Lord(p), c))) {
                if (AreAllied(p, D)) FailureText(kPartnerAllied);
                else if (n == 0) FailureText(kNobodyToSend);
                else {
                    joins = true;
                    break;
                }
            } else if (Ask(FormatMessage(kPartnerRefusal))) {
                break;
            }
        }
    }
    if (!joins) {
        // Staying out costs the partner 30 points of fame, for lack of officers too.
        AddRulerFamePoints(p, -30);
        return 0;
    }
    return SendHelpingArmy(p, c, 4, 1, list, n);
}

// Returns the envoy, or kEnd when no help was asked for. An envoy is returned even if the ally
// refused, as he has left the city either way and FormDefendingArmy has to bring him back.
int RequestReinforcements() {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, D = ctx.defendingRuler, A = ctx.attackingRuler;
    uint32_t allies[kRulerCount + 2];
    const int an = ListReliefAllies(c, allies);
    const uint32_t here[2] = {static_cast<uint32_t>(c), 255};
    uint32_t able[kOfficerCount + 1];
    // Just the city itself is looked at, and it needs two officers with soldiers, so that one
    // remains when the other rides out as envoy.
    if (an == 0 || ListMarchableFrom(0, c, here, able) <= 1) return kEnd;
    int ally = 255, envoy = kEnd;
    if (!IsComputer(D)) {
        if (Scenes.chooseAlly == nullptr || Scenes.chooseEnvoy == nullptr) return kEnd;
        if (!Ask(Text(kAskForHelp, Lord(D), kEnd, c))) return kEnd;
        // Cancelling a list does not yet end the request: the person is asked whether he gives up,
        // and on a no the list returns.
        while (ally == 255) {
            ally = Scenes.chooseAlly ? Scenes.chooseAlly(allies, FormatMessage(kAllyTitle)) : 255;
            if (ally == 255 && Ask(FormatMessage(kGiveUpAsking))) return kEnd;
        }
        while (envoy == kEnd) {
            envoy = Scenes.chooseEnvoy ? Scenes.chooseEnvoy(able, FormatMessage(kEnvoyTitle)) : kEnd;
            if (envoy == kEnd && Ask(FormatMessage(kGiveUpAsking))) return kEnd;
        }
        Timed(Text(kEnvoyRemark, envoy, Lord(D), c), 2);
    } else {
        // A computer ruler passes over allies who are also allied with the attacker, since they
        // would refuse.
        std::vector<int> willing;
        for (int i = 0; i < an; ++i)
            if (!AreAllied(static_cast<int>(allies[i]), A)) willing.push_back(static_cast<int>(allies[i]));
        if (willing.empty()) return kEnd;
        ally = willing[static_cast<size_t>(RandomBelow(static_cast<uint32_t>(willing.size())))];
        std::vector<int> serving = CityServing(c);
        std::stable_sort(serving.begin(), serving.end(),
                         [](int a, int b) { return GetOfficerSoldiers(a) > GetOfficerSoldiers(b); });
        if (serving.size() < 2) return kEnd;
        // The officer with the second most soldiers goes, and the strongest stays for the defence.
        envoy = serving[1];
    }
    uint32_t relief[kCityCount + 1];
    ListReliefCities(ally, c, relief);
    uint32_t list[kOfficerCount + 1];
    const int n = ListMarchableFrom(2, c, relief, list);
    bool accepts = false;
    if (IsComputer(ally)) {
        accepts = n > 0 && !AreAllied(ally, A);
    } else {
        // The places are fixed by the message: envoy, his ruler, the attacker, the ally.
        uint32_t four[20] = {static_cast<uint32_t>(envoy), static_cast<uint32_t>(Lord(D)),
                             static_cast<uint32_t>(Lord(A)), static_cast<uint32_t>(Lord(ally))};
        uint32_t cities[10] = {static_cast<uint32_t>(c)};
        Timed(FormatMessageWithLists(kEnvoyArrives, four, cities), 2);
        Speak(envoy, FormatMessageWithLists(kEnvoyPleads, four, cities));
        Timed("", 3);
        for (;;) {
            if (!Ask(Text(kAllyAsked, envoy, Lord(ally), c))) break;
            // An agreement that cannot be kept brings the reason and then the question again, so a
            // no is the one way to decline.
            if (n == 0) FailureText(kNobodyToSend);
            else if (AreAllied(ally, A)) FailureText(kAllyAllied);
            else {
                accepts = true;
                break;
            }
        }
        Speak(kEnd, nullptr);
    }
    if (!accepts) {
        // A refusal costs the ally 15 points of fame, half of what a partner pays for breaking a
        // joint operation.
        AddRulerFamePoints(ally, -15);
        return envoy;
    }
    // The ally comes as side 2 in the defending camp, which is camp 0.
    SendHelpingArmy(ally, c, 2, 0, list, n);
    return envoy;
}

// Builds and commits the army of side 1, then sets when and where the envoy arrives. It has to run
// after the ally's army is committed, because the envoy's arrival is taken from a unit of side 2.
void FormDefendingArmy(int envoy) {
    const BattleContext& ctx = GetBattleContext();
    const int c = ctx.targetCity, D = ctx.defendingRuler;
    ArmyOrder order;
    order.ruler = D;
    order.city = c;
    order.side = 1;
    order.camp = 0;
    order.provisions = std::min(GetRulerFood(D), kMaxArmyProvisions);
    order.envoy = envoy;
    std::vector<uint8_t> cities = LinkedCities(c);
    uint16_t list[kOfficerCount + 1];
    int n = ListMarchableOfficers(0, c, cities.data(), list);
    std::vector<int> candidates(list, list + n);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](int a, int b) { return EstimateOfficerStrengthAway(a) > EstimateOfficerStrengthAway(b); });
    // Removes marks from earlier lists. 0x8400 holds the unselectable mark 0x8000 and a second
    // flag; both are set for the envoy below and cleared again once the army has been chosen.
    for (int o : candidates) ClearOfficerCareerFlags(o, 0x8400);
    if (envoy != kEnd) {
        // Taken out first and then put in front, so he is there exactly once. If he was not among
        // the candidates the list has grown by one, hence the new count.
        candidates.erase(std::remove(candidates.begin(), candidates.end(), envoy), candidates.end());
        candidates.insert(candidates.begin(), envoy);
        if (!IsComputer(D)) SetOfficerCareerFlags(envoy, 0x8400);
        n = static_cast<int>(candidates.size());
    }
    if (!IsComputer(D) && Scenes.chooseArmy) {
        uint32_t offered[kOfficerCount + 1];
        for (int i = 0; i < n; ++i) offered[i] = static_cast<uint32_t>(candidates[static_cast<size_t>(i)]);
        offered[n] = kEnd;
        Scenes.chooseArmy(order, offered, n, kMaxArmyOfficers);
    } else {
        for (int i = 0; i < n && order.count < kMaxArmyOfficers; ++i) {
            order.officers[order.count++] = static_cast<uint16_t>(candidates[static_cast<size_t>(i)]);
            // The formation is chosen for a computer's officers just here; a person's officers
            // keep their own when no form is available.
            if (IsComputer(D)) SetOfficerFormation(candidates[static_cast<size_t>(i)], ChooseFormation(candidates[static_cast<size_t>(i)], c, 0));
        }
        order.officers[order.count] = kEnd;
    }
    if (envoy != kEnd) ClearOfficerCareerFlags(envoy, 0x8400);
    CommitArmyOrder(order);
    // An envoy who was not taken into the army has no slot, and nothing is left to arrange.
    if (envoy == kEnd || GetOfficerUnit(envoy) == kNoUnitSlot) return;
    // The envoy comes back with the ally's nearest army.
    int best = kEnd, days = 30;
    for (int o = GetSideUnitHead(2), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o)) {
        const int d = GetMarchSteps(GetOfficerCity(o), c) * 5;
        if (d < days) days = d, best = o;
    }
    const int slot = GetOfficerUnit(envoy);
    // No help is coming, or none near enough: the envoy returns alone after 5 days.
    if (best == kEnd) {
        SetSlotArrivalDelay(slot, 5);
        return;
    }
    // He gets the ally's delay and edge of the field, so both enter together.
    SetSlotArrivalDelay(slot, GetUnitArrivalDelay(best));
    SetSlotEntryEdge(slot, GetSlotEntryEdge(GetOfficerUnit(best)));
}

// Replaces the formations of the computer's units, and is used when nobody watches the battle.
// Sides without a ruler and those of persons are passed over.
void ChooseComputerFormations() {
    const int city = GetBattleContext().targetCity;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        const int ruler = GetSideRuler(s);
        if (ruler < 1 || ruler > kRulerCount || IsPlayerRuler(ruler)) continue;
        for (int o = GetSideUnitHead(s), steps = 0; o != kEnd && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o))
            SetOfficerFormation(o, ChooseFormation(o, city, 3));
    }
}

// The order of these steps matters. Context and old records come first, since the commit reads the
// target city and fills the sides. The partner joins before the defender decides, and the start
// day is set when the last army has been placed.
void LaunchInvasion(const ArmyOrder& order) {
    SetBattleWinner(kBattleNone);
    ResetBattleRecords();
    BattleContext& ctx = GetBattleContext();
    ctx.targetCity = order.city;
    ctx.defendingRuler = GetCityRuler(order.city);
    ctx.attackingRuler = order.ruler;
    // The action is spent when the army leaves, whether or not a battle follows.
    UseRulerActions(order.ruler, 1);
    CommitArmyOrder(order);
    if (Scenes.closeMapPanel) Scenes.closeMapPanel();
    Timed(Text(kInvasionShown, Lord(order.ruler), kEnd, order.city), 3);
    JoinJointOperationPartner();
    AnnounceInvasion(ctx.attackingRuler, ctx.defendingRuler, ctx.targetCity);
    // An abandoned city still gets a side 1 and is entered as won by the attacking camp, so what
    // follows finds a finished battle in the usual records.
    if (AbandonCity()) {
        CommitEmptyDefence();
        SetBattleWinner(CampAttack);
    } else {
        if (Scenes.cityAnimation) Scenes.cityAnimation(order.city, kWarAnimation);
        // The inner call runs first: help is requested and the ally placed before the defenders
        // are chosen.
        FormDefendingArmy(RequestReinforcements());
    }
    SetBattleStartDay();
    RaiseHostility(ctx.defendingRuler, order.ruler, 50);
    // Comes after the sides are complete, because whether the battle is shown depends on their
    // rulers.
    if (Scenes.battleShown == nullptr || !Scenes.battleShown()) ChooseComputerFormations();
    SetProgressFlag(ProgressBattlePending);
}

void AnnounceInvasion(int attacker, int defender, int city) {
    // A computer defender needs no news. For a person the strength is put into words, so he learns
    // the size of the army just roughly.
    if (!IsPlayerRuler(defender) || Scenes.show == nullptr) return;
    char word[16];
    InvasionStrengthWord(GetAttackingTroops(), word);
    char text[512];
    std::snprintf(text, sizeof text, Text(kInvasionNews, Lord(defender), Lord(attacker), city), word);
    Scenes.show(text);
}
