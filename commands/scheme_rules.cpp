// The schemes' tests and what they do to the tables, shared by the person's
// forms and the computer rulers.
#include <algorithm>

#include "baselib/random.h"
#include "commands/command_lists.h"
#include "commands/scheme_command.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"

namespace {

constexpr int kNone = 0xFFFF;
// Charge takes this from the schemer after each attempt, won or lost.
constexpr int kSchemeVigour = 40;
constexpr OfficerFilter kServing = 31;
// The serving filter 31 with the bit 4096 added, which leaves the ruler officer out of the list.
constexpr OfficerFilter kServingButRuler = 4127;

// 10 when the city holds an officer devoted to the schemer's ruler.
int InsideHelp(int schemer, int city) {
    // The null list asks for the count alone. The help is a flat 10 points, however many devoted
    // officers the city holds.
    return ListDevotedOfficers(city, GetOfficerRuler(schemer), nullptr) > 0 ? 10 : 0;
}

void Charge(int schemer, int experience) {
    const int ruler = GetOfficerRuler(schemer);
    ChargeOfficer(schemer, kSchemeVigour, experience);
    UseRulerActions(ruler, 1);
}

// A little loyalty lost: 1..3.
void ShakeLoyalty(int officer) { SubOfficerLoyalty(officer, 1 + RandomBelow(3)); }

// A failed attempt that still shook the target: at a chance that falls
// with his loyalty.
bool ShakenAnyway(int loyalty) { return PercentChance(static_cast<uint32_t>(std::max(0, 90 - loyalty) * 2)); }

// The officer who holds the city against a saboteur: its governor, or the
// ruler officer of a city without officers; his resistance.
int Defender(int city, int& resistance) {
    if (ListCityOfficers(kServing, city, nullptr) == 0) {
        const int lord = GetRulerOfficer(GetCityRuler(city));
        // Halving and doubling the war drops its odd point: war 71 and intelligence 60 give 70 +
        // 120 = 190, far above what a governor of the same abilities musters.
        resistance = GetOfficerWar(lord) / 2 * 2 + GetOfficerIntelligence(lord) * 2;
        return lord;
    }
    const int governor = GetCityGovernor(city);
    // War 71 and intelligence 60 give (35 + 60) * 7 / 15 = 44.
    resistance = (GetOfficerWar(governor) / 2 + GetOfficerIntelligence(governor)) * 7 / 15;
    return governor;
}

// The most intelligent officer of the stratagem post serving in the city
// (0xFFFF none).
int CityStrategist(int city) {
    CommandOfficerList officers{};
    const int n = ListCityOfficers(kServing, city, officers.data());
    int best = kNone;
    for (int i = 0; i < n; ++i) {
        const int o = static_cast<int>(officers[static_cast<size_t>(i)]);
        if (!TestOfficerPostFlags(o, PostStratagem)) continue;
        // The strict comparison keeps the first listed of two equals, so the choice follows the
        // order of the list.
        if (best == kNone || GetOfficerIntelligence(o) > GetOfficerIntelligence(best)) best = o;
    }
    return best;
}

// The serving officer of the city whom rumours shake most easily: not the
// ruler, neither pledged, devoted nor a sage, of the lowest loyalty.
int RumourTarget(int city) {
    CommandOfficerList officers{};
    const int n = ListCityOfficers(kServingButRuler, city, officers.data());
    int best = kNone;
    for (int i = 0; i < n; ++i) {
        const int o = static_cast<int>(officers[static_cast<size_t>(i)]);
        // When each officer is passed over here the result stays kNone, and the caller has to test
        // for it.
        if (IsOfficerPledged(o) || IsOfficerDevoted(o) || IsOfficerSage(o)) continue;
        if (best == kNone || GetOfficerLoyalty(o) < GetOfficerLoyalty(best)) best = o;
    }
    return best;
}

}  // namespace

bool TurnOfficerTest(int schemer, int target) {
    const int lord = GetOfficerLord(target);
    // These ties rule the scheme out whatever the schemer's abilities, so no chance is drawn for
    // them.
    if (IsOfficerPledged(target) || IsOfficerDevoted(target) || IsOfficerRebellious(target) ||
        GetOfficerStatus(target) == OfficerRuler || IsOfficerSage(target) || AreOfficersKin(target, lord))
        return false;
    const int loyalty = GetOfficerLoyalty(target), duty = GetOfficerDuty(target);
    const int distance = CompatibilityDistance(target, lord);
    // Loyalty 100 is out of reach, 95 to 99 is so with a duty of 10 or more, and 90 to 99 with a
    // lord at most 3 away in compatibility.
    if (loyalty >= 100 || (loyalty > 94 && duty > 9) || (loyalty >= 90 && distance <= 3)) return false;
    // The distance term guards the target by 12 points at distance 0 and by none from 72 on. With
    // a lord of charm 90, a schemer of intelligence 90 and no inside help, against duty 8,
    // distance 30 and loyalty 80, p is 15 + 75 - (8 + 7 + 60) = 15.
    const int p = GetOfficerCharm(GetOfficerLord(schemer)) / 6 + GetOfficerIntelligence(schemer) * 5 / 6 +
                  InsideHelp(schemer, GetOfficerCity(target)) -
                  (duty + std::max(0, 12 - distance / 6) + loyalty * 3 / 4);
    return MonthSeededChance(std::max(0, p), schemer, target);
}

int TurnOfficer(int schemer, int target) {
    const int loyalty = GetOfficerLoyalty(target);
    int outcome = 0, experience = 50;
    if (TurnOfficerTest(schemer, target)) {
        // The target keeps his ruler and his city; only the pledge and the ruler he is bound to
        // are recorded. The pledge also makes TurnOfficerTest refuse him from now on.
        SetOfficerPledged(target);
        SetOfficerBoundRuler(target, GetOfficerRuler(schemer));
        ShakeLoyalty(target);
        outcome = 2;
        experience = 400;
    } else if (ShakenAnyway(loyalty)) {
        // ShakenAnyway gives twice the points below 90 as percent: loyalty 60 gives 60, loyalty 90
        // or more gives 0. Its draw is not one of the month's, so the adviser's forecast does not
        // cover it.
        ShakeLoyalty(target);
        outcome = 1;
    }
    Charge(schemer, experience);
    return outcome;
}

bool InciteGovernorTest(int schemer, int city) {
    const int governor = GetCityGovernor(city);
    // A city may have no governor, so this comes before his values are read.
    if (IsNoOfficer(governor) || GetOfficerStatus(governor) == OfficerRuler) return false;
    const int loyalty = GetOfficerLoyalty(governor), duty = GetOfficerDuty(governor);
    if (loyalty >= 100 || duty > 12 || IsOfficerRebellious(governor) || IsOfficerDevoted(governor) ||
        IsOfficerPledged(governor) || IsOfficerSage(governor) ||
        AreOfficersKin(governor, GetRulerOfficer(GetCityRuler(city))) || (loyalty >= 90 && duty >= 10))
        return false;
    // The governor's own ambition works for the schemer. Politics 80, ambition 10 and intelligence
    // 90 without inside help, against loyalty 60 and duty 5, give 8 + 10 + 60 - (40 + 10) = 28.
    const int p = GetOfficerPolitics(schemer) / 10 + GetOfficerAmbition(governor) +
                  GetOfficerIntelligence(schemer) * 2 / 3 + InsideHelp(schemer, city) - (loyalty * 2 / 3 + duty * 2);
    return MonthSeededChance(std::max(0, p), schemer, governor);
}

int InciteGovernor(int schemer, int city) {
    const int governor = GetCityGovernor(city);
    const int ruler = GetOfficerRuler(schemer);
    int outcome = 0, experience = 100;
    if (InciteGovernorTest(schemer, city)) {
        SetOfficerRebellious(governor);
        // A yearly goal of splitting the city's realm takes its first step.
        YearlyGoal goal = GetRulerYearlyGoal(ruler);
        // The goal is a local copy, so it must be stored back when the incitement counted towards
        // it.
        if (NoteInciteForGoal(goal, GetCityRuler(city))) SetRulerYearlyGoal(ruler, goal);
        outcome = 2;
        experience = 300;
    } else if (!IsNoOfficer(governor) && ShakenAnyway(GetOfficerLoyalty(governor))) {
        ShakeLoyalty(governor);
        outcome = 1;
    }
    Charge(schemer, experience);
    return outcome;
}

bool InciteRiotTest(int schemer, int city) {
    const int loyalty = GetCityLoyalty(city);
    // A city already in unrest cannot be stirred again, and the schemer's ruler needs a fame of at
    // least 200.
    if (GetCityUnrestMonths(city) > 0 || GetRulerFame(GetOfficerRuler(schemer)) < 200 || loyalty >= 70) return false;
    // Politics 80, intelligence 90 and inside help against a city loyalty of 50 give 8 + 60 + 10 -
    // 50 = 28.
    const int p = GetOfficerPolitics(schemer) / 10 + GetOfficerIntelligence(schemer) * 2 / 3 +
                  InsideHelp(schemer, city) - loyalty;
    // No officer is the target here, so kNone fills his place in the draw and the city counts only
    // through p.
    return MonthSeededChance(std::max(0, p), schemer, kNone);
}

int InciteRiot(int schemer, int city) {
    int outcome = 0, experience = 50;
    if (InciteRiotTest(schemer, city)) {
        SetCityUnrestMonths(city, 3);
        SetCityInciter(city, GetOfficerRuler(schemer));
        outcome = 2;
        experience = 400;
    } else if (PercentChance(static_cast<uint32_t>(GetCityLoyalty(city) / 6))) {
        // The clumsy agitators only drive the people closer to their lord.
        AddCityLoyalty(city, 1 + RandomBelow(3));
        // Here 1 means a setback for the schemer, at a chance of a sixth of the city's loyalty: 60
        // gives 10 percent.
        outcome = 1;
    }
    Charge(schemer, experience);
    return outcome;
}

int SabotageTest(int schemer, int city) {
    int resistance = 0;
    const int defender = Defender(city, resistance);
    const int strategist = CityStrategist(city);
    // The strategist may be the governor himself, whose intelligence then counts in both sums.
    if (!IsNoOfficer(strategist)) resistance += GetOfficerIntelligence(strategist) / 5;
    const int war = GetOfficerWar(schemer);
    // War 80 and intelligence 90 without inside help against a resistance of 44 give 10 + 67 - 44
    // = 33.
    const int p = war / 8 + GetOfficerIntelligence(schemer) * 3 / 4 + InsideHelp(schemer, city) - resistance;
    if (!MonthSeededChance(std::max(0, p), schemer, defender)) return 0;
    // The depth rests on the schemer's war alone: war 80 gives 16 percent for level 2.
    return MonthSeededChance(war / 5, schemer, defender) ? 2 : 1;
}

int SabotageDefenceLoss(int defence, int intelligence, int level) {
    if (level <= 0) return 0;
    // The divisors shrink as the level grows. Defence 500 and intelligence 90 lose (10 + 2) * (3 +
    // 1) = 48 at level 1 and (13 + 2) * (6 + 1) = 105 at level 2. The formula is meant for the
    // levels SabotageTest returns; at level 4 the second divisor would turn negative.
    return (defence / (64 - 14 * level) + 2) * (intelligence / (33 - 9 * level) + 1);
}

int Sabotage(int schemer, int city) {
    const int level = SabotageTest(schemer, city);
    if (level > 0) {
        SubCityDefence(city, SabotageDefenceLoss(GetCityDefence(city), GetOfficerIntelligence(schemer), level));
        Charge(schemer, 350 + 50 * level);
    } else {
        // Only a failed attempt sets the city's ruler against the schemer's; a success leaves
        // their hostility as it was.
        RaiseHostility(GetCityRuler(city), GetOfficerRuler(schemer), 5);
        Charge(schemer, 100);
    }
    return level;
}

int RumourLevel(int schemer, int city) {
    const int ruler = GetCityRuler(city);
    const int loyalty = GetCityLoyalty(city);
    const int spread = MonthSeededValue(std::max(0, 102 - loyalty) / 2, schemer, kNone);
    // This is a score and not a percentage. Fame 500, intelligence 90, charm 80, loyalty 60 and a
    // spread of 10 give 20 + 90 - (8 + 10 + 60) = 32.
    const int h = std::max(0, (1000 - GetRulerFame(ruler)) / 25 + GetOfficerIntelligence(schemer) -
                                  (GetOfficerCharm(GetRulerOfficer(ruler)) / 10 + spread + loyalty));
    if (h < 20) return 0;
    // A score of 20 to 49 is level 1, 50 to 79 level 2, and 80 or more level 3.
    return std::min(3, (h - 20) / 30 + 1);
}

int SpreadRumours(int schemer, int city, int* officerOut) {
    const int ruler = GetCityRuler(city);
    const int level = RumourLevel(schemer, city);
    const int officer = level > 0 ? RumourTarget(city) : kNone;
    const bool hasOfficer = !IsNoOfficer(officer);
    // The loss runs from the level to twice the level, 3 to 6 at level 3. It is drawn afresh at
    // each call, so only the level is fixed by the month.
    const auto loss = [level] { return level + RandomBelow(level + 1); };
    const auto people = [&] { SubCityLoyalty(city, loss()); };
    const auto him = [&] { SubOfficerLoyalty(officer, loss()); };
    // The fame lost is 2 or 3 at level 2 and 3 to 5 at level 3.
    const auto fame = [&] { SubRulerFamePoints(ruler, level + RandomBelow(level)); };
    int outcome = 0, experience = 100;
    int touched = kNone;
    if (level == 1) {
        // Without an officer open to rumours the blow falls on the people instead.
        const bool onHim = hasOfficer && RandomBelow(2) == 0;
        if (onHim) him();
        else people();
        outcome = onHim ? 2 : 1;
        touched = onHim ? officer : kNone;
        experience = 150;
    } else if (level == 2) {
        people();
        const bool onHim = hasOfficer && RandomBelow(2) == 0;
        if (onHim) him();
        else fame();
        outcome = onHim ? 3 : 4;
        touched = onHim ? officer : kNone;
        experience = 250;
    } else if (level == 3) {
        people();
        fame();
        if (hasOfficer) {
            // His loyalty falls first, so the chance of rebellion is reckoned from what is left:
            // 55 gives 45 percent.
            him();
            if (GetOfficerDuty(officer) <= 5 && GetOfficerAmbition(officer) > 9 &&
                PercentChance(static_cast<uint32_t>(std::max(0, 100 - GetOfficerLoyalty(officer)))))
                SetOfficerRebellious(officer);
            touched = officer;
        }
        // The outcome is 5 even when no officer could be touched, so a caller has to look at the
        // officer handed back before naming him.
        outcome = 5;
        experience = 400;
    }
    // Rumours without effect cost the schemer and his ruler the same as those that spread; only
    // the experience differs.
    Charge(schemer, experience);
    if (officerOut != nullptr) *officerOut = touched;
    return outcome;
}
