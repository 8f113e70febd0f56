/*
 * Turns routes between cities into marching steps and days, and rates officers, cities and rulers
 * for battle. Steps depend on who rules both ends; days and the distance decay of an officer's
 * strength are built on them. The city and ruler ratings share one running total, which the ruler
 * rating clears before adding up its cities. The formation choice scores the formations an officer
 * knows by role, skills and ground. Results also depend on the current ruler and the battle
 * context, which must be set beforehand.
 */
#include "data/march_estimates.h"

#include <algorithm>

#include "baselib/integer.h"
#include "data/battle_context.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/formation_services.h"
#include "data/officer_skills.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"

namespace {

constexpr int kDaysPerStep = 5;
constexpr int kNeighbours = 6;
constexpr int kFarthestStrength = 7;
constexpr int kOfficerListRoom = kOfficerCount;

// The weights of attack, defence and mobility by role.
struct RoleWeights {
    int attack, defence, mobility;
};
// Indexed by role 0..3; each row adds up to 10, so roles shift the emphasis without changing the
// overall scale. Role 0 ignores mobility.
constexpr RoleWeights kRoleWeights[4] = {{2, 8, 0}, {4, 4, 2}, {4, 2, 4}, {6, 2, 2}};

// The divisor of a formation's score by the battlefield's ground (rows) and
// the formation's own (columns): the defenders' table, then the others'.
constexpr int kGroundDivisors[2][3][3] = {
    {{1, 1, 10}, {1, 1, 10}, {1, 1, 2}},
    {{1, 2, 10}, {2, 1, 10}, {10, 10, 1}},
};

// Every GetCityCombatValue call adds to this, so it is a ruler's total only right after
// GetRulerCombatValue.
uint32_t RulerCombatTotal = 0;

bool IsCityNumber(int city) { return city >= 1 && city <= kCityCount; }

}  // namespace

int GetMarchSteps(int from, int to) {
    if (!IsCityNumber(from) || !IsCityNumber(to)) return kUnreachableSteps;
    const int ruler = GetCityRuler(from);
    if (ruler == GetCityRuler(to)) return GetCityDistance(from, to, OwnRoute);
    // The test for no ruler keeps a vacant starting city out of this branch when CurrentRuler is
    // itself none.
    if (!IsNoRuler(ruler) && ruler == CurrentRuler) {
        const int steps = GetCityDistance(from, to, OwnRoute);
        // A march by the current ruler to a city he does not rule counts one step less, so a
        // distance of 3 gives 2. Distance 0 would fall below zero and is reported as unreachable,
        // with a mark of its own that callers must test besides kUnreachableSteps.
        return steps == kUnreachableSteps || steps == 0 ? kUnreachableFromCurrent : steps - 1;
    }
    return GetCityDistance(from, to, AlliedRoute);
}

int GetMarchDays(int officer, int city) {
    const int steps = GetMarchSteps(GetOfficerCity(officer), city);
    // Both marks have to be caught before the multiplication, or they would pass for a number of
    // days.
    if (steps == kUnreachableSteps || steps == kUnreachableFromCurrent) return kUnreachableDays;
    int days = kDaysPerStep * steps;
    // Forced march saves one step's days: 3 steps take 10 days instead of 15, and 0 steps stay at
    // 0.
    if (OfficerHasSkill(officer, SkillForcedMarch)) days = std::max(days - kDaysPerStep, 0);
    return days;
}

int GetMarchDaysToBattle(int officer) { return GetMarchDays(officer, GetBattleContext().targetCity); }

// Finds the neighbour of the city through which the officer's way is shortest and returns its
// position in the neighbour list. If no neighbour qualifies the result is 0, the same as for the
// first one.
int ComputeEntryEdge(int officer, int city) {
    const int s = GetOfficerCity(officer);
    if (s == city) return kInTheCity;
    const int r = GetOfficerRuler(officer);
    const int d = GetCityRuler(city);
    int best = 0, bestSteps = 0xFFFF;
    for (int i = 0; i < kNeighbours; ++i) {
        const int n = GetCityNeighbour(city, i);
        if (n == kNoCity) break;
        if (!IsCityNumber(n) || IsCityVacant(n)) continue;
        const int g = GetCityRuler(n);
        int h = 0xFFFF;
        // Which neighbours count depends on the two rulers. Towards his own ruler's city, or under
        // the current ruler, only his ruler's cities on an own route qualify. Other officers may
        // also pass through the target ruler's cities if allied with him, otherwise through the
        // current ruler's.
        if (d == r) {
            if (g == d && HasOwnRoute(s, n)) h = GetCityDistance(s, n, OwnRoute);
        } else if (r == CurrentRuler) {
            if (g == r && HasOwnRoute(s, n)) h = GetCityDistance(s, n, OwnRoute);
        } else if (AreAllied(r, d) ? (g == r || g == d) : (g == r || g == CurrentRuler)) {
            h = GetCityDistance(s, n, AlliedRoute);
        }
        // The strict comparison keeps the earlier neighbour on equal distances and rejects the
        // 0xFFFF of one that does not qualify.
        if (h < bestSteps) {
            bestSteps = h;
            best = i;
        }
    }
    return best;
}

// Halves the value once more than there are steps: 1 step leaves a quarter, 5 steps a 64th, 6 or
// more nothing. With decay 0 the distance is ignored and half remains.
uint32_t DecayWithDistance(uint32_t value, int from, int to, int decay) {
    if (decay == 0) return value / 2;
    const uint32_t shift = static_cast<uint32_t>(GetMarchSteps(from, to)) + 1;
    return shift < kFarthestStrength ? value >> shift : 0;
}

uint32_t EstimateOfficerStrength(int officer, int decay) {
    const uint64_t base = IsOfficerSage(officer)
                              ? 3000
                              : static_cast<uint64_t>(GetOfficerWar(officer)) * 40 *
                                    (GetOfficerTacticSteps(officer) + 10) / 10;
    // The division by 120 comes first, so fewer than 120 soldiers add nothing. Training 60, morale
    // 80 and 12000 soldiers give 140 * 100 / 2 = 7000.
    const uint64_t troops = static_cast<uint64_t>(GetOfficerTraining(officer) + GetOfficerMorale(officer)) *
                            (GetOfficerSoldiers(officer) / 120) / 2;
    const uint64_t x = DecayWithDistance(static_cast<uint32_t>(base + troops + GetOfficerFame(officer) / 10),
                                         GetOfficerCity(officer), GetBattleContext().targetCity, decay);
    // Squaring favours strong officers: 3000 gives 450, and 6000 gives 1800. It needs 64 bits, as
    // squares of values above 65535 do not fit in 32.
    return static_cast<uint32_t>(x * x / 20000);
}

uint32_t EstimateOfficerStrengthAway(int officer) { return EstimateOfficerStrength(officer, 1); }
uint32_t EstimateOfficerStrengthHalf(int officer) { return EstimateOfficerStrength(officer, 0); }

// Soldiers count by their square root. War 80, 10000 soldiers, training and morale 140 together
// and fame 1000 give (2000 + 1272 + 250 + 2500) / 100 = 60.
uint32_t GetOfficerCombatValue(int officer) {
    const uint32_t s = IntegerSqrt(static_cast<uint32_t>(GetOfficerSoldiers(officer)));
    const uint32_t spirit = static_cast<uint32_t>(GetOfficerTraining(officer) + GetOfficerMorale(officer));
    return (25 * static_cast<uint32_t>(GetOfficerWar(officer)) + spirit * s / 11 +
            static_cast<uint32_t>(GetOfficerFame(officer)) / 4 + 25 * s) /
           100;
}

uint32_t GetCityCombatValue(int city) {
    uint32_t officers[kOfficerListRoom + 1];
    ListCityOfficers(31, city, officers);
    uint32_t sum = 0;
    for (int i = 0; officers[i] != 0xFFFF; ++i) sum += GetOfficerCombatValue(static_cast<int>(officers[i]));
    RulerCombatTotal += sum;
    return sum;
}

uint32_t GetRulerCombatValue(int ruler) {
    RulerCombatTotal = 0;
    if (IsNoRuler(ruler)) return 0;
    for (int c = 1; c <= kCityCount; ++c)
        if (GetCityRuler(c) == ruler) GetCityCombatValue(c);
    // The cities' own results were dropped in the loop because their calls have already added them
    // to the total.
    return RulerCombatTotal;
}

// Also leaves the winner in QueryPicks.highestOfficer. Ties go to the earlier officer; a null or
// empty list, or scores that are all 0, leave 0xFFFF there.
uint32_t MaxOfficerScore(const uint32_t* officers, OfficerScoreFn score) {
    uint32_t best = 0;
    uint32_t bestOfficer = 0xFFFF;
    for (int i = 0; officers && i < kOfficerListRoom && officers[i] != 0xFFFF; ++i) {
        const uint32_t value = score(static_cast<int>(officers[i]));
        if (value > best) {
            best = value;
            bestOfficer = officers[i];
        }
    }
    QueryPicks.highestOfficer = bestOfficer;
    return best;
}

uint32_t SumListSoldiers(int count, const uint32_t* officers) {
    uint32_t sum = 0;
    for (int i = 0; i < count; ++i) sum += static_cast<uint32_t>(GetOfficerSoldiers(static_cast<int>(officers[i])));
    return sum;
}

// The destination needs one entry more than are copied, for the end mark.
int CopyOfficerList(const uint32_t* source, uint32_t* destination) {
    int n = 0;
    while (n < kOfficerListRoom && source[n] != 0xFFFF) {
        destination[n] = source[n];
        ++n;
    }
    destination[n] = 0xFFFF;
    return n;
}

int ChooseFormation(int officer, int city, int role) {
    uint32_t known[kFormationListRoom];
    const int count = ListOfficerFormations(officer, known);
    // With fewer than two known formations there is nothing to choose and 0 is returned, even if
    // one is known.
    if (count < 2) return 0;
    const FormationServices& f = GetFormationServices();
    const bool rattan = OfficerHasSkill(officer, SkillRattanArmour);
    if (rattan && f.knows && f.knows(officer, 6)) return 6;
    const bool returnFire = OfficerHasSkill(officer, SkillReturnFire);
    const bool archer = OfficerHasSkill(officer, SkillMountedArcher) || OfficerHasSkill(officer, SkillLongShot);
    // Clamped before it indexes the weights.
    role = std::clamp(role, 0, 3);
    const RoleWeights& w = kRoleWeights[role];
    const int calm = GetOfficerCalm(officer), bravery = GetOfficerBravery(officer);
    const int ground = GetCityTerrain(city);
    int best = 0, bestScore = 0;
    for (int i = 0; i < count; ++i) {
        const int n = static_cast<int>(known[i]);
        const int attack = FormationValue(returnFire || archer ? f.bowAttack : f.attack, n, 255);
        const int defence = FormationValue(f.defence, n, 255), bowDefence = FormationValue(f.bowDefence, n, 255);
        const int guard = rattan ? 2 * defence : returnFire ? 2 * bowDefence : bowDefence + defence;
        const int mobility = f.mobility ? f.mobility(n) : 0;
        // Mobility counts double for roles 0 and 1; for the others it counts only above 9, so 9
        // gives 0 and 10 gives 20.
        const int m = role < 2 || mobility > 9 ? 2 * mobility : 0;
        const int range = FormationValue(f.range, n, 255);
        const int v = role <= 1 && range <= 1 ? 0 : range * (archer ? 10 : 5);
        int score = v + (m - calm + 7) * w.mobility + (bravery + 2 * attack) * w.attack + (guard + calm) * w.defence;
        const int own = f.terrainClass ? f.terrainClass(n) : 0;
        // Ill-suited ground can cut a score to a tenth, 226 to 22. Terrain outside 0..2 on either
        // side leaves it undivided.
        if (ground >= 0 && ground <= 2 && own >= 0 && own <= 2) score /= kGroundDivisors[role == 0 ? 0 : 1][ground][own];
        // The first formation is taken whatever its score, so a known one is returned even when
        // all scores are zero or negative.
        if (i == 0 || score > bestScore) {
            bestScore = score;
            best = n;
        }
    }
    return best;
}
