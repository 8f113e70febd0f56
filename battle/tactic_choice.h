// The computer's choice of tactics for one of its units: whether it uses a
// tactic, which one and on whom, by the same availability tests and
// success chances as the person's menus, weighed against an ordinary
// attack; and the choice among the castle defenders' special tactics. At
// difficulty 1 and 2 the deciders roll the very draw the tactic will roll,
// so the computer only tries what will succeed.
//
// Declared here:
//   TacticChoiceHooks, GetTacticChoiceHooks, TryTactics,
//   TrySupportTactics, TryFallbackTactics, TryFireRelief, TrySpecialTactic,
//   the deciders Ai..., ComputerTacticRoll, PickTargetToHit,
//   CountExpectedHits, IsPlainAttackBetter, HasManyWounded,
//   FuryExchangeShare, VolleyGainShare, FindSpecialTacticCell,
//   SpecialTacticNet, SpecialTacticGain
//
// Every Try... and Ai... returns 1 when a tactic was used; the caller then
// ends the unit's action.
#pragma once

#include <cstdint>

// What the battle computer lends the choice. Without it the nearest enemy
// is found by step distance over the units on the map.
struct TacticChoiceHooks {
    // The enemy unit nearest to the unit, 0xFFFF when none.
    int (*nearestEnemy)(int unit) = nullptr;
};
TacticChoiceHooks& GetTacticChoiceHooks();

using TacticChanceFn = int (*)(int caster, int target);

// The attacking tactics, the support tactics (and the special tactics),
// the last resorts and the fire-fighting ones.
int TryTactics(int unit);
int TrySupportTactics(int unit);
int TryFallbackTactics(int unit);
int TryFireRelief(int unit);
int TrySpecialTactic(int unit);

int AiFire(int unit);
int AiConfusion(int unit);
int AiMutualStrike(int unit);
int AiRally(int unit);
int AiHermitArts(int unit);
int AiEncourage(int unit);
int AiTreatment(int unit);
int AiRainPrayer(int unit);
int AiWeatherChange(int unit);
int AiExtinguish(int unit);
int AiDivination(int unit);
int AiAmbush(int unit);
int AiIllusion(int unit);
int AiSorcery(int unit);
int AiExhort(int unit);
int AiFlood(int unit);
int AiLandslide(int unit);
int AiRockfall(int unit);
int AiFury(int unit);
int AiVolley(int unit);

bool ComputerTacticRoll(int p, int caster, int target);
// The first candidate, most troops first, whose roll succeeds; 0xFFFF.
int PickTargetToHit(int caster, const uint16_t* candidates, TacticChanceFn chance, bool avoidCounter);
// chance null counts every unit at 100.
int CountExpectedHits(int caster, const uint16_t* units, TacticChanceFn chance);
bool IsPlainAttackBetter(int unit, int target, int threshold);
bool HasManyWounded(const uint16_t* units);
int FuryExchangeShare(int unit, const uint16_t* enemies);
int VolleyGainShare(int unit, const uint16_t* units);
// kind 1 fire wall or 3 meteor: the best target cell as 10000 + x + 25 * y,
// 0xFFFF when none is worth it.
int FindSpecialTacticCell(int unit, int kind);
// The net count and the gain of special tactic k (0..3) from the last
// choice.
int SpecialTacticNet(int kind);
int SpecialTacticGain(int kind);
