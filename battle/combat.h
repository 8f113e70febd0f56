// The losses of an exchange of blows or arrows between two battle units:
// the strength of each side from its officer and troops, the formation
// values, the base losses from the two strengths, the surround, range,
// skill, facing and footing modifiers, the heavy blow and the taking of
// losses (killed and wounded); the charge's exchange and the loss to fire.
//
// Declared here:
//   StrengthMode, AttackStrength, ApplyFormationValue, LossesByStrength,
//   ApplyLossModifiers, ComputeLosses, ComputeLossesNow, EstimateBowLosses,
//   HeavyBlowChance, InflictLosses, DealLosses, Strike, MeleeExchange,
//   CombinedStrike, ChargeLosses, ChargeExchange, BowStrike, BurnLosses,
//   BurnUnit
//
// Units are taken by their officer. The estimates (everything up to
// EstimateBowLosses) change nothing.
#pragma once

// The mode of AttackStrength, also the kind of ApplyFormationValue.
enum StrengthMode : int {
    StrengthDefence = 0,
    StrengthAttack = 1,
    StrengthBowDefence = 2,
    StrengthBowAttack = 3,
};

// extra is 0 for every blow but the charge, which adds the bravery.
int AttackStrength(int officer, int mode, int troops, int extra);
int ApplyFormationValue(int officer, int strength, int kind);
// A divisor of 0 counts as 12.
int LossesByStrength(int attackValue, int defenceValue, int attackerTroops, int defenderTroops, int divisor);
// sign 1 adds count eighths of the losses, sign 0 takes count sixths.
int ApplyLossModifiers(int attacker, int defender, int losses, int count, int sign, bool bow);
int ComputeLosses(int attacker, int defender, int attackerTroops, int defenderTroops, int divisor, int count,
                  int sign, bool bow);
int ComputeLossesNow(int attacker, int defender, int divisor, int count, int sign, bool bow);
int EstimateBowLosses(int attacker, int defender);
// The per-cent chance that the attacker's blow on the defender doubles.
int HeavyBlowChance(int attacker, int defender);

void InflictLosses(int officer, int losses);
void DealLosses(int attacker, int defender, int losses, bool mayDouble);
void Strike(int attacker, int defender, int divisor, int count, int sign, bool bow);
// The attacker's blow, then the defender's answer with the troops left.
void MeleeExchange(int attacker, int defender);
void CombinedStrike(int attacker, int defender, int participants);
int ChargeLosses(int attacker, int defender);
// The charger's blow with the heavy-blow chance, the answer without it.
void ChargeExchange(int attacker, int defender);
// Arrows glance off rattan armour: no blow at all.
void BowStrike(int attacker, int defender);

int BurnLosses(int officer);
// Fire wounds and kills nobody.
void BurnUnit(int officer);
