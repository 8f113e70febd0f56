/*
 * Works out what a blow, a volley, a charge or a fire costs a unit and takes it from the troops.
 * Both strengths become a base loss in LossesByStrength, which ApplyLossModifiers scales for
 * surround, skills, facing and footing. Strike turns the estimate into real losses through
 * DealLosses, which may double them, and InflictLosses, which splits them into killed and wounded.
 * Troops are read afresh for each blow, so the answer in an exchange comes from the men left by
 * the first. A unit brought to no troops is not declared defeated here; the caller has to look for
 * that.
 */
#include "battle/combat.h"

#include <algorithm>

#include "baselib/integer.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/facing.h"
#include "battle/formation.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"

namespace {

constexpr int kNoFormationInBattle = 0;  // 無陣
constexpr int kHookFormation = 2;        // 鈎行
constexpr int kWingFormation = 3;        // 箕形
constexpr int kCrescentFormation = 6;    // 偃月
constexpr int kYokeFormation = 8;        // 衡軛
constexpr int kSquareFormation = 10;     // 方円
constexpr int kSkillPeerless = 22;       // 無双
constexpr int kSkillWaterGod = 27;       // 水神

// The champion fights as his own man while his unit keeps a formation.
bool IsChampion(int officer) { return IsPerson2(officer) && !IsUnitWithoutFormation(officer); }

int Losses(int attacker, int defender, int attackerTroops, int defenderTroops, int divisor, int count, int sign,
           bool bow, int attackerExtra, int defenderExtra) {
    int aMode = bow ? StrengthBowAttack : StrengthAttack;
    int dMode = bow ? StrengthBowDefence : StrengthDefence;
    int a = ApplyFormationValue(attacker, AttackStrength(attacker, aMode, attackerTroops, attackerExtra), aMode);
    int d = ApplyFormationValue(defender, AttackStrength(defender, dMode, defenderTroops, defenderExtra), dMode);
    int losses = LossesByStrength(a, d, attackerTroops, defenderTroops, divisor);
    if (losses == 0) return 0;
    losses = ApplyLossModifiers(attacker, defender, losses, count, sign, bow);
    // Once there are base losses the blow costs at least one man, even where a modifier brought it
    // down to 0. The upper bound is the troops the defender has.
    return std::max(std::min(losses, defenderTroops), 1);
}

// Scales by the root of the defender's hostile neighbours over the root of his friendly ones plus
// one: four enemies and no friend give 20/10, double losses; one enemy and three friends give
// 10/20, half.
int Surround(int defender, int losses, int count, int sign) {
    int hostile = CollectNeighbourUnitsOf(defender, QueryEnemySides, nullptr, nullptr);
    int friendly = CollectNeighbourUnitsOf(defender, QueryFriendlySides, nullptr, nullptr);
    // The skill makes any number of enemies count as one. The next step lifts 0 to 1, since a
    // factor of 0 would wipe out the losses.
    if (OfficerHasSkill(defender, kSkillPeerless)) hostile = 0;
    if (hostile == 0) hostile = 1;
    losses = MultiplyDivide(losses, static_cast<int>(IntegerSqrt(static_cast<uint32_t>(hostile) * 100)),
                            static_cast<int>(IntegerSqrt(static_cast<uint32_t>(friendly) * 100 + 100)));
    if (sign == 1) return losses + MultiplyDivide(losses, count, 8);
    return static_cast<int>(SaturatingSub(losses, MultiplyDivide(losses, count, 6)));
}

int RangeAndSkills(int attacker, int defender, int losses, bool bow) {
    if (bow) {
        int d = IsBattleUnseen() ? 1 : UnitStepDistance(attacker, defender);
        // Neighbours take the full volley; at distance 2 it falls to 10/11, at distance 6 to
        // 10/15. An unseen battle counts as distance 1.
        if (d >= 2) losses = MultiplyDivide(losses, 10, d + 9);
    }
    if (HasRattanArmour(defender)) losses = bow ? 0 : MultiplyDivide(losses, 2, 3);
    int weather = GetWeather();
    if (OfficerHasSkill(defender, kSkillWaterGod) && (weather == WeatherRain || weather == WeatherHeavyRain))
        losses = MultiplyDivide(losses, 2, 3);
    return losses;
}

// Facings run from 0 to 3, and an odd sum means the two stand at right angles. An attacker who
// faces his target gains 3/2 from behind and 4/3 from the side; one who does not is judged by his
// own formation and drops to 1/2 or 2/3. Face to face changes nothing.
int FacingModifier(int attacker, int defender, int losses) {
    int fa = GetUnitFacing(attacker), fd = GetUnitFacing(defender);
    int dir = DirectionToUnit(attacker, defender);
    if (fa > 3 || fd > 3 || dir == kBattleNone) return losses;
    int judged, n;
    if (fa == dir) {
        judged = defender;
        n = 4;
    } else if (IsUnitConfused(attacker)) {
        return losses / 2;
    } else {
        judged = attacker;
        n = 2;
    }
    int f = GetUnitFormation(judged);
    // These two have no flank or rear to exploit, so the facings do not matter for them.
    if (f == kSquareFormation || f == kNoFormationInBattle) return losses;
    if (fa == fd) return MultiplyDivide(losses, n - 1, 2);
    if ((fa + fd) % 2 == 1 && f != kYokeFormation) return MultiplyDivide(losses, n, 3);
    return losses;
}

// Each point of difference in terrain factor is worth 1/32 of the losses: 12 against 8 adds an
// eighth. The cap of 31 leaves a worse-placed attacker at least 1/32. Archers count as 6 wherever
// they stand.
int Footing(int attacker, int defender, int losses, bool bow) {
    int t = bow ? 6 : GetUnitTerrainFactor(attacker);
    int u = GetUnitTerrainFactor(defender);
    if (t > u) return losses + MultiplyDivide(losses, t - u, 32);
    return static_cast<int>(SaturatingSub(losses, MultiplyDivide(losses, std::min(u - t, 31), 32)));
}

}  // namespace

// Melee rests on the officer's war, bows on a flat 25. With war 80, fame 4000, morale 80 and 8000
// troops the attack is (80 + 10 + 20) * 35 / 16, about 240.
int AttackStrength(int officer, int mode, int troops, int extra) {
    int base = mode == StrengthDefence || mode == StrengthAttack ? GetOfficerWar(officer) : 25;
    int fame = GetOfficerFame(officer) / 400;
    // The champion's strength takes no account of troops, morale or training.
    if (IsChampion(officer)) return MultiplyDivide(2 * base + fame + extra + 25, 50, 16);
    bool attacking = mode == StrengthAttack || mode == StrengthBowAttack;
    int spirit = attacking ? GetOfficerMorale(officer) : GetOfficerTraining(officer);
    return MultiplyDivide(base + fame + extra + spirit / 4, std::max(troops / 800, 1) + 25, 16);
}

// Formation values are sixteenths, so 16 leaves the strength as it is. The added 1 keeps both
// strengths above 0 for the share taken in LossesByStrength.
int ApplyFormationValue(int officer, int strength, int kind) {
    if (IsChampion(officer)) return strength + 1;
    int f = GetUnitFormation(officer);
    int v = 1;
    switch (kind) {
    case StrengthDefence: v = FormationDefenceForOfficer(f, officer); break;
    case StrengthAttack: v = FormationAttackForOfficer(f, officer); break;
    case StrengthBowDefence: v = FormationBowDefenceForOfficer(f, officer); break;
    case StrengthBowAttack: v = FormationBowAttackForOfficer(f, officer); break;
    default: break;
    }
    return MultiplyDivide(strength, v, 16) + 1;
}

// The share s is squared against its complement, so a small lead in strength grows into a larger
// one in losses. With equal strengths, 8000 troops each and divisor 8, g is 1100, h is 551 and l
// is 500, which gives 1052.
int LossesByStrength(int attackValue, int defenceValue, int attackerTroops, int defenderTroops, int divisor) {
    if (attackerTroops == 0 && defenderTroops > 0) return 0;
    int e = divisor == 0 ? 12 : divisor;
    int s = static_cast<int>(SharePercent(static_cast<uint32_t>(attackValue), static_cast<uint32_t>(defenceValue)));
    int g = defenderTroops / e + 100;
    int h = MultiplyDivide(g, s * s, s * s + (100 - s) * (100 - s)) + 1;
    int l = MultiplyDivide(attackerTroops / e + 100, 500, g);
    return h + l + 1;
}

// Surround and facing depend on positions on the map and are left out for arrows and unseen
// battles. Integer division makes the order of the steps matter for the last few men.
int ApplyLossModifiers(int attacker, int defender, int losses, int count, int sign, bool bow) {
    bool unseen = IsBattleUnseen() != 0;
    if (!bow && !unseen) losses = Surround(defender, losses, count, sign);
    losses = RangeAndSkills(attacker, defender, losses, bow);
    if (!bow && !unseen) losses = FacingModifier(attacker, defender, losses);
    return Footing(attacker, defender, losses, bow);
}

int ComputeLosses(int attacker, int defender, int attackerTroops, int defenderTroops, int divisor, int count,
                  int sign, bool bow) {
    return Losses(attacker, defender, attackerTroops, defenderTroops, divisor, count, sign, bow, 0, 0);
}

int ComputeLossesNow(int attacker, int defender, int divisor, int count, int sign, bool bow) {
    return ComputeLosses(attacker, defender, GetUnitTroops(attacker), GetUnitTroops(defender), divisor, count, sign,
                         bow);
}

int EstimateBowLosses(int attacker, int defender) { return ComputeLossesNow(attacker, defender, 12, 0, 1, true); }

// Fame gives 0 to 7 points, reached at 10000. Fame 8000 in the crescent with 20 more sorties than
// the enemy gives 5 * 2 + 4 = 14.
int HeavyBlowChance(int attacker, int defender) {
    int p = std::min(std::max(GetOfficerFame(attacker) / 1000 - 3, 0), 7);
    if (UnitHasFormation(attacker, kCrescentFormation)) p *= 2;
    if (IsChampion(attacker)) p += 10;
    p += std::min(std::max(GetOfficerSorties(attacker) - GetOfficerSorties(defender), 0) / 5, 10);
    return std::min(p, 100);
}

void InflictLosses(int officer, int losses) {
    if (losses <= 0 || !HasBattleUnit(officer)) return;
    int taken = std::min(losses, GetUnitTroops(officer));
    int f = GetUnitFormation(officer);
    // Higher morale turns more of the losses into wounded instead of killed: 1000 lost at morale
    // 80 in a plain formation makes 580 wounded and 420 killed.
    int share = GetOfficerMorale(officer) / 10 + (f == kHookFormation || f == kWingFormation ? 80 : 50);
    int wounded = MultiplyDivide(taken, share, 100);
    SubOfficerSoldiers(officer, taken - wounded);
    AddUnitWounded(officer, wounded);
}

void DealLosses(int attacker, int defender, int losses, bool mayDouble) {
    if (losses <= 0) return;
    // The doubling comes before InflictLosses cuts the figure to the troops at hand, so it cannot
    // take more than the unit has.
    if (mayDouble && BattleChance(HeavyBlowChance(attacker, defender), attacker, defender)) losses *= 2;
    InflictLosses(defender, losses);
}

void Strike(int attacker, int defender, int divisor, int count, int sign, bool bow) {
    DealLosses(attacker, defender, ComputeLossesNow(attacker, defender, divisor, count, sign, bow), true);
}

void MeleeExchange(int attacker, int defender) {
    Strike(attacker, defender, 8, 0, 1, false);
    Strike(defender, attacker, 8, 0, 1, false);
}

// Each helper beyond the first participant adds an eighth to the blow and takes a sixth off the
// answer: three participants give +2/8 and -2/6.
void CombinedStrike(int attacker, int defender, int participants) {
    int count = participants > 0 ? participants - 1 : 0;
    Strike(attacker, defender, 8, count, 1, false);
    Strike(defender, attacker, 8, count, 0, false);
}

int ChargeLosses(int attacker, int defender) {
    return Losses(attacker, defender, GetUnitTroops(attacker), GetUnitTroops(defender), 12, 0, 1, false,
                  GetOfficerBravery(attacker), GetOfficerBravery(defender));
}

void ChargeExchange(int attacker, int defender) {
    DealLosses(attacker, defender, ChargeLosses(attacker, defender), true);
    DealLosses(defender, attacker, ChargeLosses(defender, attacker), false);
}

void BowStrike(int attacker, int defender) {
    // Without this return the floor of 1 in Losses would still cost the unit a man.
    if (HasRattanArmour(defender)) return;
    Strike(attacker, defender, 12, 0, 1, true);
}

// A fifteenth of the troops but at least 100: 3000 men lose 200, 900 men lose 100, or 200 in
// rattan. A small unit can burn down to nothing.
int BurnLosses(int officer) {
    int troops = GetUnitTroops(officer);
    int loss = std::max(troops / 15, 100);
    if (HasRattanArmour(officer)) loss *= 2;
    return std::min(loss, troops);
}

void BurnUnit(int officer) {
    if (!HasBattleUnit(officer)) return;
    AddUnitWounded(officer, BurnLosses(officer));
}
