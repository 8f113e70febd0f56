/*
 * Decides whether a computer unit uses a tactic, and carries it out at once when it does. The
 * group functions TryTactics, TrySupportTactics, TryFallbackTactics and TryFireRelief call the Ai
 * deciders in turn and stop at the first that reports success. A decider asks its CanUse test
 * first, then may gather targets, roll chances and compare the tactic with an ordinary attack
 * before executing it. TrySpecialTactic instead scores up to four castle tactics in the shared Net
 * and Gain arrays and runs the best. That scoring uses the map's CellTacticMark overlay as scratch
 * space, so marks set earlier can be lost.
 */
#include "battle/tactic_choice.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/fire_weather_terrain.h"
#include "battle/formation.h"
#include "battle/castle_tactics.h"
#include "battle/tactics.h"
#include "battle/troop_tactics.h"
#include "data/game_state.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"

namespace {

constexpr int kNone = kBattleNone;
// Ceiling at which the loss sums below stop growing.
constexpr int kCap = 65535;

TacticChoiceHooks Hooks;
// Scores of the special tactics, indexed by kind. TrySpecialTactic clears both arrays before the
// choosers fill them, and they keep their values afterwards for SpecialTacticNet and
// SpecialTacticGain.
int Net[4];
int Gain[4];

// Ends the list again after each entry, so the array needs one slot more than the units it can
// receive.
void Append(uint16_t* list, int& n, int officer) {
    list[n++] = static_cast<uint16_t>(officer);
    list[n] = kNone;
}

// The added 1 lets a unit with fewer than ten troops still count: 2500 troops are worth 251, 5
// troops are worth 1.
int Worth(int officer) { return GetUnitTroops(officer) / 10 + 1; }

int NearestEnemy(int unit) {
    if (Hooks.nearestEnemy != nullptr) return Hooks.nearestEnemy(unit);
    uint16_t enemies[kBattleUnitCount + 1];
    ListBattleUnitsOf(unit, QueryEnemySides | QueryOnMapOnly, enemies);
    int best = kNone, bestD = 0;
    for (int k = 0; enemies[k] != kNone; ++k) {
        int d = UnitStepDistance(unit, enemies[k]);
        // The strict comparison keeps the first listed enemy when two are equally near.
        if (best == kNone || d < bestD) {
            best = enemies[k];
            bestD = d;
        }
    }
    return best;
}

bool EnemyFarOrNone(int unit) {
    int e = NearestEnemy(unit);
    return e == kNone || UnitStepDistance(unit, e) > 5;
}

bool HighDifficulty() { return GetDifficulty() >= 1; }

// The caster is ignored; the parameter is there to fit TacticChanceFn. A unit without troops gets
// chance 0.
int SureOnTroops(int, int target) { return GetUnitTroops(target) > 0 ? 100 : 0; }
int FloodHitChance(int, int target) {
    return GetUnitTroops(target) > 0 && !OfficerHasSkill(target, SkillWaterGod) ? 100 : 0;
}
int LandslideHitChance(int caster, int target) {
    return GetUnitTroops(target) > 0 ? LandslideChance(caster, target) : 0;
}

// The area tactics cast by the computer: the area shown, the shout, the
// execution over the candidates.
int CastOverArea(int unit, int most, int announcement, const uint16_t* units,
                 int (*execute)(int, const uint16_t*)) {
    // The marks must stay until the tactic has run, as they show its area; they are then cleared
    // from the whole map so that later mark tests do not see them.
    MarkAreaAround(unit, 1, most);
    TacticEffectAt(EffectMarks, unit, 1);
    TacticSpeak(announcement, unit);
    TacticEffectAt(EffectMarks, unit, 0);
    int done = execute(unit, units);
    ClearOverlayEverywhere(CellTacticMark);
    return done;
}

// The shared decision of the area tactics: worth it with two expected hits,
// or one that an ordinary attack would not hurt more.
bool AreaWorthIt(int unit, const uint16_t* units, TacticChanceFn chance, int threshold) {
    int h = CountExpectedHits(unit, units, chance);
    // Leaving on zero hits also guarantees that units[0] below is a real unit and not the end
    // mark.
    if (h == 0) return false;
    return !(h == 1 && IsPlainAttackBetter(unit, units[0], threshold));
}

// The result is the loss an ordinary attack must exceed to be preferred. On matching ground 1000
// is enough, so the area tactic is given up sooner there.
int AreaThreshold(int target, int ground) { return GetOfficerFormationTerrain(target) == ground ? 1000 : 2000; }

bool IsBetter(int net, int gain, int bestNet, int bestGain) {
    // Both scores matter: the net may not fall and the gain must rise. After 2 and 250, a
    // candidate with 3 and 200 is refused, and so is an exact tie, which leaves the earlier one in
    // place.
    return net > 0 && net >= bestNet && gain > bestGain;
}

// Counts the units on marked cells for a special tactic: enemies less own
// units, and the worth of the enemies; first is the first enemy counted.
void CountOnMarks(const uint16_t* enemies, const uint16_t* own, int& net, int& gain, int& first) {
    // The caller must have marked the area beforehand. Own units lower the net but not the gain:
    // three enemies and one own unit on marks give net 2, with the worth of all three enemies.
    int e = 0, o = 0;
    gain = 0;
    first = kNone;
    for (int k = 0; enemies[k] != kNone; ++k) {
        if (!TestCellOverlay(GetUnitX(enemies[k]), GetUnitY(enemies[k]), CellTacticMark)) continue;
        ++e;
        gain += Worth(enemies[k]);
        if (first == kNone) first = enemies[k];
    }
    for (int k = 0; own[k] != kNone; ++k)
        if (TestCellOverlay(GetUnitX(own[k]), GetUnitY(own[k]), CellTacticMark)) ++o;
    // More own units than enemies gives 0, not a negative net, and IsBetter refuses 0.
    net = std::max(e - o, 0);
}

// The units of the camp (enemy or own) that a special fire would catch.
int ListFireCandidates(int unit, bool enemies, int most, int otherwise, uint16_t* out) {
    uint16_t all[kBattleUnitCount + 1];
    ListBattleUnitsOf(unit, (enemies ? QueryEnemySides : QueryFriendlySides) | QueryOnMapOnly, all);
    int n = 0;
    out[0] = kNone;
    for (int k = 0; all[k] != kNone; ++k) {
        int o = all[k];
        int x = GetUnitX(o), y = GetUnitY(o);
        if (o == unit || !IsCellBurnable(x, y) || TestCellOverlay(x, y, CellBurning)) continue;
        // The limit is exclusive, so 9 admits units up to 8 steps away; 0 switches the limit off.
        if (most > 0 && UnitStepDistance(unit, o) >= most) continue;
        // A unit missed by the fire roll gets a second chance of otherwise percent. The list is
        // thus a random draw, and two calls may differ.
        if (RollFireAtCell(unit, o, x, y) || PercentChance(otherwise)) Append(out, n, o);
    }
    return n;
}

bool TooSmallAPrize(int unit, int net, int limit, int first) {
    // With a net at or under the limit, the tactic is dropped if the first enemy caught has fewer
    // troops than the caster or stands right beside it.
    return net <= limit && first != kNone &&
           (GetUnitTroops(first) < GetUnitTroops(unit) || UnitStepDistance(unit, first) == 1);
}

int ChooseSerpentDirection(int unit) {
    uint16_t enemies[kBattleUnitCount + 1], own[kBattleUnitCount + 1];
    // Both lists are rolled once, before the loop, so the four directions are compared against the
    // same draws.
    ListFireCandidates(unit, true, 0, 60, enemies);
    ListFireCandidates(unit, false, 0, 60, own);
    int best = kNone, bestNet = 0, bestGain = 0, bestFirst = kNone;
    for (int f = 0; f < 4; ++f) {
        // Without this the previous direction's path would still be marked and its units counted
        // again.
        ClearOverlayEverywhere(CellTacticMark);
        MarkSerpentPath(GetUnitX(unit), GetUnitY(unit), f);
        int net, gain, first;
        CountOnMarks(enemies, own, net, gain, first);
        if (!IsBetter(net, gain, bestNet, bestGain)) continue;
        best = f;
        bestNet = net;
        bestGain = gain;
        bestFirst = first;
    }
    ClearOverlayEverywhere(CellTacticMark);
    if (best == kNone || TooSmallAPrize(unit, bestNet, 1, bestFirst)) return kNone;
    // Stored only for an accepted direction; after a refusal the zeros set by TrySpecialTactic
    // remain and keep this tactic out of the final choice.
    Net[SerpentSweep] = bestNet;
    Gain[SerpentSweep] = bestGain;
    return best;
}

void ChooseLightning(int unit) {
    uint16_t near[kBattleUnitCount + 1];
    // The net here is simply the number of near enemies, with no deduction for own units, while
    // the gain takes in only those whose roll succeeds.
    Net[Lightning] = ListNearEnemies(unit, near);
    Gain[Lightning] = 0;
    for (int k = 0; near[k] != kNone; ++k) {
        // Equal intelligence gives 100; a caster with 90 against an enemy with 70 gets 120. The
        // result is held at 0 from below.
        int p = std::max(GetOfficerIntelligence(unit) + 100 - GetOfficerIntelligence(near[k]), 0);
        if (BattleChance(p, unit, near[k])) Gain[Lightning] += Worth(near[k]);
    }
}

}  // namespace

TacticChoiceHooks& GetTacticChoiceHooks() { return Hooks; }

bool ComputerTacticRoll(int p, int caster, int target) {
    // At difficulty 0 this is a fresh percentage roll on top of the one in PickTargetToHit, so a
    // sole candidate with chance 60 passes both about 36 times in 100.
    return HighDifficulty() ? BattleChance(p, caster, target) : PercentChance(p);
}

int PickTargetToHit(int caster, const uint16_t* candidates, TacticChanceFn chance, bool avoidCounter) {
    uint16_t sorted[kBattleUnitCount + 1];
    int n = 0;
    for (; candidates[n] != kNone && n < kBattleUnitCount; ++n) sorted[n] = candidates[n];
    // Sorts a copy, leaving the caller's list as it was; the stable sort keeps list order among
    // units with equal troops.
    std::stable_sort(sorted, sorted + n,
                     [](uint16_t a, uint16_t b) { return GetUnitTroops(a) > GetUnitTroops(b); });
    for (int k = 0; k < n; ++k) {
        int c = sorted[k];
        int p = chance(caster, c);
        // A target that counters is passed over in favour of the next one, but only from
        // difficulty 1 up and when the caller asks for it.
        if (HighDifficulty() && avoidCounter && TryCounterTactic(c)) continue;
        bool hit = HighDifficulty() ? BattleChance(p, caster, c) : PercentChance(p);
        if (hit) return c;
    }
    return kNone;
}

int CountExpectedHits(int caster, const uint16_t* units, TacticChanceFn chance) {
    int h = 0;
    for (int k = 0; units[k] != kNone; ++k)
        if (BattleChance(chance != nullptr ? chance(caster, units[k]) : 100, caster, units[k])) ++h;
    return h;
}

bool IsPlainAttackBetter(int unit, int target, int threshold) {
    int d = UnitStepDistance(unit, target);
    // Any target within range is judged by bow losses, even an adjacent one. The close combat
    // estimate below is therefore reached only by a unit with range 0.
    if (d >= 1 && d <= GetUnitRange(unit)) return EstimateBowLosses(unit, target) > threshold;
    if (d != 1) return false;
    int facing = GetUnitFacing(unit);
    // The unit is turned towards the target for the estimate and turned back afterwards, so that
    // merely weighing an attack leaves its facing unchanged.
    FaceTarget(unit, target, false);
    int losses = ComputeLossesNow(unit, target, 8, 0, 1, false);
    SetUnitFacing(unit, facing);
    return losses > threshold;
}

bool HasManyWounded(const uint16_t* units) {
    uint32_t wounded = 0, soldiers = 0;
    for (int k = 0; units[k] != kNone; ++k) {
        // Each unit's numbers are divided by ten before adding, so remainders are lost: 9 wounded
        // count as 0.
        wounded += static_cast<uint32_t>(GetUnitWounded(units[k]) / 10);
        soldiers += static_cast<uint32_t>(GetOfficerSoldiers(units[k]) / 10);
    }
    return SharePercent(wounded, soldiers) > 30;
}

int FuryExchangeShare(int unit, const uint16_t* enemies) {
    int tu = GetUnitTroops(unit);
    // First pass: the unit strikes each enemy at its full strength. The losses are kept per enemy
    // because the second pass needs them.
    int dealt[kBattleUnitCount] = {};
    int s1 = 0;
    for (int k = 0; enemies[k] != kNone; ++k) {
        dealt[k] = ComputeLosses(unit, enemies[k], tu, GetUnitTroops(enemies[k]), 8, 0, 1, false);
        s1 = std::min(s1 + dealt[k], kCap);
    }
    int s2 = 0, a = tu;
    for (int k = 0; enemies[k] != kNone; ++k) {
        int left = std::max(GetUnitTroops(enemies[k]) - dealt[k], 0);
        // Each enemy answers with the troops it has left, against a unit already weakened by the
        // answers before, so list order affects the result.
        int r = ComputeLosses(enemies[k], unit, left, a, 8, 0, 1, false);
        s2 = std::min(s2 + r, kCap);
        a = std::max(a - r, 0);
        // Losses cannot exceed the unit's troops. With 1000 troops and two answers of 600, the sum
        // of 1200 is cut to 1000 and the remaining enemies are skipped.
        if (s2 > tu) {
            s2 = tu;
            break;
        }
    }
    return static_cast<int>(SharePercent(static_cast<uint32_t>(s1), static_cast<uint32_t>(s2)));
}

int VolleyGainShare(int unit, const uint16_t* units) {
    // Chance of hitting friends, falling with training: 60 gives 40, rolled as 41 below, and 120
    // or more gives 0, rolled as 1.
    int f = std::max(120 - GetOfficerTraining(unit), 0) * 2 / 3;
    int cost = 0, gain = 0, hits = 0;
    for (int k = 0; units[k] != kNone; ++k) {
        int o = units[k];
        if (HasRattanArmour(o)) continue;
        int d = ComputeLossesNow(unit, o, 12, 0, 1, true);
        if (d != 0) d = d / 10 + 1;
        // A ruler adds 500 on either side of the balance, which makes hitting an enemy ruler
        // attractive and endangering one's own costly.
        if (IsOfficerRuler(o)) d = std::min(d + 500, kCap);
        if (AreUnitsFriendly(unit, o)) {
            if (BattleChance(f + 1, unit, o)) cost = std::min(cost + d, kCap);
        } else if (BattleChance(100, unit, o)) {
            gain = std::min(gain + d, kCap);
            ++hits;
        }
    }
    // Fewer than two enemies hit makes the volley worthless, whatever the losses.
    if (gain == 0 || hits < 2) return 0;
    return static_cast<int>(SharePercent(static_cast<uint32_t>(gain), static_cast<uint32_t>(cost)));
}

// The attacking tactics.

int AiFire(int unit) {
    if (CanUseFire(unit) == 0) return 0;
    uint16_t near[kBattleUnitCount + 1], sorted[kBattleUnitCount + 1];
    int n = ListAdjacentEnemies(unit, near);
    // Copies the end mark along with the n units; only the units are sorted.
    std::copy(near, near + n + 1, sorted);
    std::stable_sort(sorted, sorted + n,
                     [](uint16_t a, uint16_t b) { return GetUnitTroops(a) > GetUnitTroops(b); });
    for (int k = 0; k < n; ++k) {
        int t = sorted[k];
        int x = GetUnitX(t), y = GetUnitY(t);
        if (TestCellOverlay(x, y, CellBurning)) continue;
        if (HighDifficulty() && TryCounterTactic(t)) continue;
        int p = FireTacticChance(unit, t, GetCellFireValue(x, y));
        if (!(HighDifficulty() ? BattleChance(p, unit, t) : PercentChance(p))) continue;
        if (UnitAtCell(x, y) != t) continue;
        // The first target that passes the rolls above settles the matter: if it fails here, no
        // weaker neighbour is tried.
        if (!ComputerTacticRoll(p, unit, t) || IsPlainAttackBetter(unit, t, BurnLosses(t))) return 0;
        return ExecuteFire(unit, x, y);
    }
    return 0;
}

int AiConfusion(int unit) {
    if (CanUseConfusion(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListConfusionTargets(unit, list);
    int t = PickTargetToHit(unit, list, ConfusionChance, true);
    if (t == kNone || !ComputerTacticRoll(ConfusionChance(unit, t), unit, t)) return 0;
    // An ordinary attack wins if it costs the target more than a twelfth of its troops, at most
    // 1500: the bar is 500 for 6000 troops and stops rising at 18000.
    if (IsPlainAttackBetter(unit, t, std::min(GetUnitTroops(t) / 12, 1500))) return 0;
    return ExecuteConfusion(unit, t);
}

int AiMutualStrike(int unit) {
    if (CanUseMutualStrike(unit) == 0) return 0;
    uint16_t near[kBattleUnitCount + 1], list[kBattleUnitCount + 1];
    ListAdjacentEnemies(unit, near);
    // Keeps only adjacent enemies that have a neighbour of their own camp, since the tactic needs
    // a second unit for the target to fight.
    FilterUnitsWithOwnCampNeighbours(near, list);
    int t = PickTargetToHit(unit, list, MutualStrikeChance, true);
    if (t == kNone || !ComputerTacticRoll(MutualStrikeChance(unit, t), unit, t)) return 0;
    // The bar is four fifths of the target's troops, so 5000 troops need an ordinary attack
    // costing more than 4000.
    if (IsPlainAttackBetter(unit, t, GetUnitTroops(t) * 4 / 5)) return 0;
    return ExecuteMutualStrike(unit, t);
}

int AiAmbush(int unit) {
    if (CanUseAmbush(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListAmbushTargets(unit, list);
    int t = PickTargetToHit(unit, list, AmbushChance, false);
    if (t == kNone || !ComputerTacticRoll(AmbushChance(unit, t), unit, t)) return 0;
    if (IsPlainAttackBetter(unit, t, AmbushDamage(unit, t))) return 0;
    return ExecuteAmbush(unit, t);
}

int AiRockfall(int unit) {
    if (CanUseRockfall(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListAdjacentEnemies(unit, list);
    // The chance is 100 for a unit with troops, so this in effect picks the strongest adjacent
    // enemy, and no second roll follows.
    int t = PickTargetToHit(unit, list, SureOnTroops, false);
    if (t == kNone || IsPlainAttackBetter(unit, t, RockfallDamage(unit, t))) return 0;
    return ExecuteRockfall(unit, t);
}

int AiIllusion(int unit) {
    if (CanUseIllusion(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListIllusionTargets(unit, list);
    if (!AreaWorthIt(unit, list, IllusionChance, 2000)) return 0;
    return CastOverArea(unit, 5, 35038, list, ExecuteIllusion);
}

int AiSorcery(int unit) {
    if (CanUseSorcery(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListSorceryTargets(unit, list);
    if (!AreaWorthIt(unit, list, SorceryChance, 2000)) return 0;
    return CastOverArea(unit, 4, 35039, list, ExecuteSorcery);
}

int AiFlood(int unit) {
    if (CanUseFlood(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListFloodTargets(unit, list);
    if (!AreaWorthIt(unit, list, FloodHitChance, AreaThreshold(list[0], GroundWater))) return 0;
    return CastOverArea(unit, 4, 35042, list, ExecuteFlood);
}

int AiLandslide(int unit) {
    if (CanUseLandslide(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListLandslideTargets(unit, list);
    if (!AreaWorthIt(unit, list, LandslideHitChance, AreaThreshold(list[0], GroundMountain))) return 0;
    return CastOverArea(unit, 4, 40020, list, ExecuteLandslide);
}

int AiFury(int unit) {
    if (CanUseFury(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    if (ListAdjacentEnemies(unit, list) < 2) return 0;
    int s = FuryExchangeShare(unit, list);
    // The share serves as both gate and chance: below 50 fury is not used, and at 60 it is used 60
    // times in 100.
    if (s <= 49 || !PercentChance(s)) return 0;
    return ExecuteFury(unit);
}

int AiVolley(int unit) {
    if (CanUseVolley(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    // Passing null asks only for the number of enemies. The list fetched next may also hold
    // friendly units, which VolleyGainShare books as cost.
    if (ListVolleyEnemies(unit, nullptr) < 2) return 0;
    ListVolleyTargets(unit, list);
    int s = VolleyGainShare(unit, list);
    if (s <= 79 || !PercentChance(s)) return 0;
    return ExecuteVolley(unit, list);
}

// The support tactics.

int AiTreatment(int unit) {
    if (CanUseTreatment(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListTreatmentTargets(unit, list);
    return HasManyWounded(list) ? ExecuteTreatment(unit, list) : 0;
}

int AiRally(int unit) {
    if (CanUseRally(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListConfusedNeighbours(unit, list);
    // There is no further test of worth: being able to rally is reason enough.
    return ExecuteRally(unit, list);
}

int AiHermitArts(int unit) {
    if (CanUseHermitArts(unit) == 0) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListHermitTargets(unit, list);
    bool worth = HasManyWounded(list);
    int wit = GetOfficerIntelligence(unit);
    for (int k = 0; !worth && list[k] != kNone; ++k) {
        int o = list[k];
        // Without many wounded, one lucky roll on a confused or already acted unit suffices.
        // Intelligence 90 gives 30 for a confused unit and 10 for one that has acted.
        worth = (IsUnitConfused(o) && BattleChance(wit / 3, unit, o)) ||
                (HasUnitActed(o) && BattleChance(wit / 10 + 1, unit, o));
    }
    return worth ? ExecuteHermitArts(unit, list) : 0;
}

int AiExhort(int unit) {
    if (CanUseExhort(unit) == 0 || !EnemyFarOrNone(unit)) return 0;
    uint16_t list[kBattleUnitCount + 1], all[kBattleUnitCount + 1];
    ListExhortTargets(unit, list);
    int highest = 0;
    for (int k = 0; list[k] != kNone; ++k) highest = std::max(highest, GetOfficerMorale(list[k]));
    bool confused = ListBattleUnitsOf(unit, QueryFriendlySides | QueryOnMapOnly | QueryConfusedOnly, all) > 0;
    // A single target with morale 50 or more rules this out, unless some friendly unit on the map
    // is confused.
    return highest < 50 || confused ? ExecuteExhort(unit, list) : 0;
}

int AiEncourage(int unit) {
    if (CanUseEncourage(unit) == 0 || !EnemyFarOrNone(unit)) return 0;
    uint16_t list[kBattleUnitCount + 1];
    ListEncourageTargets(unit, list);
    int highest = 0;
    for (int k = 0; list[k] != kNone; ++k) highest = std::max(highest, GetOfficerMorale(list[k]));
    // Same morale test as AiExhort, but here only confused neighbours count, not confused units
    // elsewhere on the map.
    return highest < 50 || ListConfusedNeighbours(unit, nullptr) > 0 ? ExecuteEncourage(unit, list) : 0;
}

int AiDivination(int unit) {
    if (CanUseDivination(unit) == 0 || PercentChance(90)) return 0;
    return RunDivinationOutcome(unit, RandomBelow(11));
}

int AiExtinguish(int unit) {
    if (CanUseExtinguish(unit) == 0) return 0;
    int x = GetUnitX(unit), y = GetUnitY(unit);
    bool worth = TestCellOverlay(x, y, CellBurning);
    int empty = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!TestCellOverlay(x + dx, y + dy, CellBurning)) continue;
            int o = UnitAtCell(x + dx, y + dy);
            if (o == kNone)
                ++empty;
            else if (AreUnitsFriendly(unit, o))
                worth = true;
        }
    // A burning friend or the unit's own burning cell is enough; otherwise at least five of the
    // nine cells must be burning and empty. Burning cells under enemies do not count.
    return worth || empty > 4 ? ExecuteExtinguish(unit) : 0;
}

namespace {

bool FriendInFire(int unit) {
    uint16_t own[kBattleUnitCount + 1];
    ListBattleUnitsOf(unit, QueryFriendlySides | QueryOnMapOnly, own);
    for (int k = 0; own[k] != kNone; ++k)
        if (IsUnitCellBurning(own[k])) return true;
    return false;
}

}  // namespace

int AiRainPrayer(int unit) {
    return CanUseRainPrayer(unit) != 0 && FriendInFire(unit) ? ExecuteRainPrayer(unit) : 0;
}

int AiWeatherChange(int unit) {
    return CanUseWeatherChange(unit) != 0 && FriendInFire(unit) ? ExecuteWeatherChange(unit, WeatherHeavyRain) : 0;
}

// The groups.

int TryTactics(int unit) {
    if (AiIllusion(unit)) return 1;
    static int (*const area[4])(int) = {AiSorcery, AiFlood, AiLandslide, AiVolley};
    // A random start with wrap-around tries each tactic at most once and favours none: start 2
    // gives landslide, volley, sorcery, flood.
    int start = RandomBelow(4);
    for (int k = 0; k < 4; ++k)
        if (area[(start + k) % 4](unit)) return 1;
    static int (*const single[6])(int) = {AiRockfall, AiMutualStrike, AiConfusion, AiAmbush, AiFire, AiFury};
    start = RandomBelow(6);
    for (int k = 0; k < 6; ++k)
        if (single[(start + k) % 6](unit)) return 1;
    return 0;
}

int TrySupportTactics(int unit) {
    if (AiTreatment(unit) || AiRally(unit)) return 1;
    // 15 is 1 + 2 + 4 + 8, the four bonuses that TrySpecialTactic tests one by one.
    if (HasCastleBonus(15) && TrySpecialTactic(unit)) return 1;
    return AiHermitArts(unit) || AiExhort(unit) || AiEncourage(unit) ? 1 : 0;
}

int TryFallbackTactics(int unit) {
    return AiHermitArts(unit) || AiExhort(unit) || AiEncourage(unit) || AiDivination(unit) || AiVolley(unit) ||
                   AiAmbush(unit)
               ? 1
               : 0;
}

// Evaluation stops at the first success, so the weather is left alone when the unit can put out
// the fire itself.
int TryFireRelief(int unit) { return AiExtinguish(unit) || AiRainPrayer(unit) || AiWeatherChange(unit) ? 1 : 0; }

int FindSpecialTacticCell(int unit, int kind) {
    bool wall = kind == FireWall;
    ClearOverlayEverywhere(CellTacticMark);
    uint16_t enemies[kBattleUnitCount + 1], own[kBattleUnitCount + 1];
    if (ListFireCandidates(unit, true, wall ? 9 : 12, wall ? 30 : 70, enemies) == 0) return kNone;
    ListFireCandidates(unit, false, wall ? 9 : 12, wall ? 30 : 70, own);
    // These marks are the cells the tactic may be aimed at. They must be copied into cells before
    // the loop below, which reuses the same overlay for each cell's effect.
    MarkCellsInDistance(GetUnitX(unit), GetUnitY(unit), 1, 8);
    uint16_t cells[255];
    int nc = 0;
    // IsBetter keeps the first of equal cells, so a random starting cell varies which of them is
    // chosen.
    int start = RandomBelow(kBattleMapWidth) + kBattleMapWidth * RandomBelow(kBattleMapHeight);
    for (int i = 0; i < kBattleCellCount && nc < 255; ++i) {
        int c = (start + i) % kBattleCellCount;
        if (TestCellOverlay(c % kBattleMapWidth, c / kBattleMapWidth, CellTacticMark)) cells[nc++] = static_cast<uint16_t>(c);
    }
    int best = kNone, bestNet = 0, bestGain = 0, bestFirst = kNone;
    for (int i = 0; i < nc; ++i) {
        int x = cells[i] % kBattleMapWidth, y = cells[i] / kBattleMapWidth;
        ClearOverlayEverywhere(CellTacticMark);
        if (wall)
            MarkFireLine(unit, x, y);
        else
            MarkCellsInDistance(x, y, 0, 3);
        int net, gain, first;
        CountOnMarks(enemies, own, net, gain, first);
        if (!IsBetter(net, gain, bestNet, bestGain)) continue;
        best = cells[i];
        bestNet = net;
        bestGain = gain;
        bestFirst = first;
    }
    ClearOverlayEverywhere(CellTacticMark);
    if (best == kNone || TooSmallAPrize(unit, bestNet, 1, bestFirst)) return kNone;
    Net[kind] = bestNet;
    Gain[kind] = bestGain;
    // With a map width of 25, the cell x 7, y 3 is 82 and is returned as 10082; TrySpecialTactic
    // takes 10000 off and splits it again.
    return 10000 + best;
}

int TrySpecialTactic(int unit) {
    if (!HasCastleBonus(15)) return 0;
    // Clearing first matters because the choosers write only when they find something; an old
    // score could otherwise win with no facing or cell behind it.
    std::fill(std::begin(Net), std::end(Net), 0);
    std::fill(std::begin(Gain), std::end(Gain), 0);
    int facing = kNone, wallCell = kNone, meteorCell = kNone;
    if (HasCastleBonus(1) && CanUseSerpentSweep(unit)) facing = ChooseSerpentDirection(unit);
    if (HasCastleBonus(2) && CanUseFireWall(unit)) wallCell = FindSpecialTacticCell(unit, FireWall);
    if (HasCastleBonus(4) && CanUseLightning(unit)) ChooseLightning(unit);
    if (HasCastleBonus(8) && CanUseMeteor(unit)) meteorCell = FindSpecialTacticCell(unit, Meteor);
    int chosen = kNone, bestNet = 0, bestGain = 0;
    for (int k = 0; k < 4; ++k) {
        // Only a tactic scored in this call has a net above 0, so the facing or cell used in the
        // switch below is valid for the chosen kind.
        if (!IsBetter(Net[k], Gain[k], bestNet, bestGain)) continue;
        chosen = k;
        bestNet = Net[k];
        bestGain = Gain[k];
    }
    if (chosen == kNone || !PercentChance(90)) return 0;
    switch (chosen) {
    case SerpentSweep: RunSerpentSweep(unit, facing); return 1;
    case FireWall:
        return RunFireWall(unit, (wallCell - 10000) % kBattleMapWidth, (wallCell - 10000) / kBattleMapWidth, false);
    case Lightning: return RunLightning(unit, false);
    default:
        return RunMeteor(unit, (meteorCell - 10000) % kBattleMapWidth, (meteorCell - 10000) / kBattleMapWidth, false);
    }
}

// The mask keeps the index within the four entries: kind 5 reads entry 1.
int SpecialTacticNet(int kind) { return Net[kind & 3]; }
int SpecialTacticGain(int kind) { return Gain[kind & 3]; }
