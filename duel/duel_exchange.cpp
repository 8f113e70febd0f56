/*
 * Holds the rules of the blows for both kinds of duel. An exchange first has ChooseSpecialBlow
 * pick a special blow or a run of initiative, then ExchangeBlows settles who strikes, the damage,
 * the injury and a possible end. The two steps are tied by specialBlow and initiativeTurns, so
 * they must run in that order. Where the shown duel plays scripts and speeches, AutoDuelRunning
 * switches to sounds and the small panel. ExchangeBlows returns 1 once it has set the next phase,
 * and otherwise the exchange phase goes on to 20 exchanges and a draw.
 */
#include "duel/duel_exchange.h"

#include <algorithm>

#include "data/officer_table.h"
#include "duel/auto_duel.h"
#include "duel/duel_screen.h"
#include "duel/duel_scripts.h"
#include "duel/duel_state.h"

bool AutoDuelRunning = false;

namespace {

DuelFighter& F(int side) { return DuelFighters[side]; }

// A negative amount counts as 0, and the cap of 255 keeps the one-byte field from wrapping round.
void GrowFury(int side, int amount) { F(side).fury = static_cast<uint8_t>(std::min(F(side).fury + std::max(amount, 0), 255)); }

// A speech of the shown duel; the automatic duel makes only the shout's
// sound (its special blows' 45) and says nothing else.
void Say(int side, int message, int wait) {
    if (AutoDuelRunning) {
        // A wait of 200 or more carries a sound number on top of 200: 245 plays 45, while 20 stays
        // silent.
        if (wait >= 200) PlayDuelSound(wait - 200);
        return;
    }
    DuelSpeech(side, message, wait);
}

void DeclareFuryBlow(int side) {
    DuelState& s = TheDuelState;
    s.specialBlow = FuryBlow;
    s.specialSide = side;
    Say(side, 12005, 245);
    // The turn gives the declarer the next strike in ChooseInitiative, and emptying the fury stops
    // the blow from being declared again at once.
    F(side).initiativeTurns++;
    F(side).fury = 0;
}

// Who strikes this exchange.
int ChooseInitiative(const StrikeValues v[2]) {
    // Granted turns come first, and each strike uses one up.
    if (F(0).initiativeTurns) {
        F(0).initiativeTurns--;
        return 0;
    }
    if (F(1).initiativeTurns) {
        F(1).initiativeTurns--;
        return 1;
    }
    // In the opening exchange, a fighter whose itemClass is not 0 strikes first if the other's is
    // 0.
    if (TheDuelState.exchangeCount == 0 && (F(0).itemClass != 0) != (F(1).itemClass != 0)) return F(0).itemClass ? 0 : 1;
    const int s = Share(v[0].attack, v[1].attack);
    // Squaring widens the edge: an s of 60 weighs 3600 against 1600 instead of 60 against 40.
    return Chance(Share(s * s, (100 - s) * (100 - s))) ? 0 : 1;
}

const uint8_t* StrikeScript(bool withInitiative) {
    return Chance(withInitiative ? 20 : 80) ? DuelScript::PlainStrike : DuelScript::SecondStrike;
}

void SpecialBlowInjury(int defender, int blow) {
    if (blow == DecisiveBlow) {
        // In the shown duel a man knocked out by a decisive blow may get off with a remark instead
        // of the injury.
        if (!AutoDuelRunning && F(defender).stamina == 0 && LoserRemark(80, defender)) return;
        InjureDuelFighter(4, defender);
    } else if (blow == SpecialBlow || blow == FuryBlow) {
        if (Chance(30)) InjureDuelFighter(2, defender);
    }
}

void ShowFall(int loser) {
    TheDuelState.frameDelay = 10;
    RunFighterScriptsFor(DuelScript::Fall, DuelScript::KnockoutWinner, loser);
}

// Both staminas, after the bars drained: the duel's end when one is 0.
bool SettleKnockout() {
    DuelState& s = TheDuelState;
    const bool out0 = F(0).stamina <= 0, out1 = F(1).stamina <= 0;
    if (!out0 && !out1) return false;
    // Both bars can empty in one exchange after a counter, and that is a draw.
    if (out0 && out1) {
        s.resultSide = kNoDuelSide;
        s.phase = DuelDrawWords;
        if (!AutoDuelRunning) {
            s.frameDelay = 10;
            RunFighterScripts(DuelScript::DoubleKnockout, DuelScript::DoubleKnockout);
        }
        return true;
    }
    s.resultSide = out0 ? 1 : 0;
    s.phase = DuelResultWords;
    if (!AutoDuelRunning) ShowFall(out0 ? 0 : 1);
    return true;
}

bool CheckFlight() {
    const int side = FlightCandidate();
    if (side == kNoDuelSide) return false;
    DuelState& s = TheDuelState;
    s.fleeingSide = side;
    DuelSpeech(side, 11008, 20);
    RunFighterScriptsFor(DuelScript::TurnAway, DuelScript::Stand, side);
    s.phase = DuelFlight;
    return true;
}

void ExchangeRemark(int initiativeHolder) {
    const DuelState& s = TheDuelState;
    if (s.exchangeCount == 0 || s.exchangeCount == 19 || F(0).initiativeTurns || F(1).initiativeTurns) return;
    const int side = RandomOf(2);
    const int p = Share(F(side).stamina, F(side ^ 1).stamina);
    if (initiativeHolder == kNoDuelSide) {
        if (p >= 45 && p <= 55 && Chance(30)) DuelSpeech(side, 11000, 20);
    } else if (initiativeHolder == side) {
        if (p > 55 && Chance(50)) DuelSpeech(side, 11003, 20);
    } else if (p < 45 && Chance(50)) {
        DuelSpeech(side, 11005, 20);
    }
}

}  // namespace

// Lost stamina makes a fighter stronger, through bravery in attack and calm in defence. An
// attackValue of 80 with 100 pixels lost and bravery 5 gains 80 * 100 * 10 / 10000 = 8.
StrikeValues ComputeStrikeValues(int side) {
    const DuelFighter& f = F(side);
    const int lost = std::max(232 - f.stamina, 0);
    const int calm = GetOfficerCalm(f.officer), bravery = GetOfficerBravery(f.officer);
    const int c = calm == 7 ? 15 : calm * 2, r = bravery == 7 ? 15 : bravery * 2;
    int attack = f.attackValue + f.attackValue * lost * r / 10000;
    // During the first five exchanges a calm of 0, 1 or 2 adds 20, 14 or 8 percent to the attack.
    if (TheDuelState.exchangeCount < 5 && c < 6) attack += attack * (20 - 3 * c) / 100;
    return {attack, f.defenceValue + f.defenceValue * lost * c / 10000};
}

// Returns the side that wins outright, if any. A lead in hit base beyond 10 is the percent chance:
// 80 against 55 gives 15. Closer fighters share a 1 percent chance with a random winner. Bases
// count up to 110.
int CheckDecisiveEdge() {
    const int e = std::min(F(1).hitBase, 110), f = std::min(F(0).hitBase, 110);
    if (e - f > 10) return Chance(e - f - 10) ? 1 : kNoDuelSide;
    if (f - e > 10) return Chance(f - e - 10) ? 0 : kNoDuelSide;
    return Chance(1) ? RandomOf(2) : kNoDuelSide;
}

int RandomSideChance(int percent) {
    // The side is drawn first and only that one is rolled for, so the other has no chance in this
    // call.
    const int side = RandomOf(2);
    return Chance(F(side).itemClass == 2 ? percent * 2 : percent) ? side : kNoDuelSide;
}

int ChooseSpecialBlow() {
    DuelState& s = TheDuelState;
    s.specialBlow = NoSpecialBlow;
    // With no turns pending on either side, a turn granted below is sure to go to the fighter who
    // declares the blow.
    if (s.exchangeCount == 0 || F(0).initiativeTurns || F(1).initiativeTurns) return 0;
    if (RandomSideChance(4) != kNoDuelSide) {
        // The side drawn by RandomSideChance only opens the chance; CheckDecisiveEdge names the
        // striker, or nobody.
        const int side = CheckDecisiveEdge();
        if (side != kNoDuelSide) {
            s.specialBlow = DecisiveBlow;
            s.specialSide = side;
            F(side).initiativeTurns++;
            Say(side, 12004, 245);
            return 0;
        }
    }
    if (const int side = RandomSideChance(2); side != kNoDuelSide) {
        s.specialBlow = SpecialBlow;
        s.specialSide = side;
        Say(side, 12000, 245);
        F(side).initiativeTurns++;
        return 0;
    }
    if (const int side = RandomSideChance(2); side != kNoDuelSide) {
        // A run of 4 to 7 strikes in a row, during which no special blow is chosen.
        F(side).initiativeTurns = static_cast<uint8_t>(4 + RandomOf(4));
        if (AutoDuelRunning) PlayDuelSound(45);
        else DuelSpeech(side, 11012, 20);
        return 0;
    }
    // Side 0 is looked at first, so it goes ahead when both have a fury of 15 or more.
    for (int side : {0, 1})
        if (F(side).fury >= 15) {
            DeclareFuryBlow(side);
            return 0;
        }
    // The number of stance passes to show before the blow; a declared blow returns 0 and follows
    // at once.
    return AutoDuelRunning ? 0 : 2 + RandomOf(2);
}

int ExchangeBlows() {
    DuelState& s = TheDuelState;
    const StrikeValues v[2] = {ComputeStrikeValues(0), ComputeStrikeValues(1)};
    // Indexed by the side that is hurt, not the one that strikes. A share of 50 gives 30 pixels,
    // which a special or fury blow raises to 90 and a decisive one to 180.
    int damage[2] = {Percent(60, Share(v[1].attack, v[0].defence)), Percent(60, Share(v[0].attack, v[1].defence))};
    const int attacker = ChooseInitiative(v), defender = attacker ^ 1;
    const int blow = s.specialBlow;
    if (blow == SpecialBlow || blow == FuryBlow) damage[defender] *= 3;
    if (blow == DecisiveBlow) damage[defender] *= 6;
    // ChooseInitiative has already used up this strike's turn, so this is true only when more
    // strikes are still to come.
    const bool initiativePending = F(0).initiativeTurns || F(1).initiativeTurns;
    const uint8_t* attack = nullptr;
    switch (blow) {
    case SpecialBlow: attack = Chance(60) ? DuelScript::SpecialStrike : DuelScript::SecondSpecialStrike; break;
    case DecisiveBlow: attack = DuelScript::DecisiveStrike; break;
    case FuryBlow: attack = DuelScript::SpecialStrike; break;
    default: attack = StrikeScript(initiativePending); break;
    }
    const uint8_t* defence = DuelScript::HitReaction;
    int holder = attacker;
    const int calm = GetOfficerCalm(F(defender).officer), bravery = GetOfficerBravery(F(defender).officer);
    if (blow == NoSpecialBlow && Chance(Share(v[defender].defence / 3, v[attacker].attack / 2))) {
        // A counter: both strike, the defender the harder.
        damage[defender] /= 2;
        damage[attacker] /= 3;
        holder = kNoDuelSide;
        if (damage[1] > damage[0]) defence = attack == DuelScript::PlainStrike ? DuelScript::Parry : DuelScript::SecondParry;
        else defence = StrikeScript(false);
    } else if ((blow == SpecialBlow || blow == FuryBlow) && GetOfficerPerson(F(attacker).officer) != 2 &&
               Chance(blow == SpecialBlow ? calm + bravery : 5 * (calm + bravery))) {
        // The special blow foiled: it turns on the attacker.
        damage[defender] = 0;
        if (F(defender).attackValue < F(attacker).attackValue) damage[attacker] *= 2;
        // Clearing it here keeps the foiled blow from causing the flash or the injury further
        // down, which test specialBlow and not the local copy.
        s.specialBlow = NoSpecialBlow;
        GrowFury(attacker, 10);
        Say(defender, 12017, 20);
        defence = DuelScript::SecondParry;
    } else {
        damage[attacker] = 0;
        // A fury blow lands with a percent chance equal to the attacker's war, up to 100; on a
        // miss nobody is hurt.
        if (blow == FuryBlow && !Chance(std::min(F(attacker).war, 100))) {
            damage[defender] = 0;
            s.specialBlow = NoSpecialBlow;
            defence = DuelScript::SecondParry;
        } else {
            // The calmer the man struck, the less his fury grows: calm 3 adds 0 to 6, calm 7 adds
            // 0 to 2.
            GrowFury(defender, RandomOf(std::max(10 - calm, 0)));
            defence = Chance(50) ? DuelScript::HitReaction : DuelScript::SecondHitReaction;
        }
    }
    if (!AutoDuelRunning) {
        RunFighterScriptsFor(attack, defence, attacker);
        if (s.specialBlow == DecisiveBlow) DecisiveBlowEffect(defender);
        // Must be tested before the bars drain, as it compares the damage with the stamina still
        // left.
        if (s.specialBlow != NoSpecialBlow && F(defender).stamina < damage[defender]) FinishingFlash(attacker);
        s.frameDelay = 3;
        PlayDuelSound(35);
        DrainStaminaBars(damage[0], damage[1]);
    } else {
        PlayDuelSound(35);
        DrainAutoBars(damage[0], damage[1]);
    }
    // The injury comes before the knockout test, so a man can be both injured and beaten by the
    // same blow.
    SpecialBlowInjury(defender, s.specialBlow);
    s.specialBlow = NoSpecialBlow;
    if (SettleKnockout()) return 1;
    if (AutoDuelRunning) return 0;
    if (TheDuelContext == DuelInBattle && CheckFlight()) return 1;
    ExchangeRemark(holder);
    return 0;
}

bool ApplyDuelInjury(int level, int side) {
    DuelFighter& f = F(side);
    // An officer already injured isn't injured again, so a duel can't stack injuries on him.
    if (GetOfficerInjury(f.officer) != 0) return false;
    SetOfficerInjury(f.officer, level);
    // Read again once the injury is set; the fall is passed on to the duel's own copies. If war
    // drops from 90 to 80, the base, attack and defence each lose 10.
    const int war = GetOfficerWar(f.officer);
    const int lost = std::max(f.war - war, 0);
    f.hitBase -= lost;
    f.attackValue = std::max(f.attackValue - lost, 0);
    f.defenceValue = std::max(f.defenceValue - lost, 0);
    f.war = war;
    return true;
}

void InjureDuelFighter(int level, int side) {
    if (!ApplyDuelInjury(level, side)) return;
    if (AutoDuelRunning) {
        DrawAutoDuelPanel(side);
        return;
    }
    DuelSpeech(side, 11013, 20);
    DrawDuelPanel(side);
}

int FleeThreshold(int bravery) {
    // The braver the officer, the smaller the share of stamina at which he still holds out.
    static constexpr int Thresholds[8] = {47, 40, 36, 32, 28, 24, 20, 20};
    return Thresholds[std::clamp(bravery, 0, 7)];
}

// Only the weaker side may flee, and only with 40 pixels or more left. With a share of 30, fighter
// 0 flees at bravery 3, whose threshold is 32, but not at bravery 4, whose threshold is 28. Equal
// staminas give 50, above the highest threshold of 47, so nobody flees.
int FlightCandidate() {
    const int s = Share(F(0).stamina, F(1).stamina);
    if (s < 50) {
        if (F(0).stamina >= 40 && FleeThreshold(GetOfficerBravery(F(0).officer)) >= s) return 0;
    } else if (F(1).stamina >= 40 && FleeThreshold(GetOfficerBravery(F(1).officer)) >= 100 - s) {
        return 1;
    }
    return kNoDuelSide;
}

bool LoserRemark(int base, int side) {
    if (TheDuelContext != DuelInBattle || IsOfficerRuler(F(side).officer)) return false;
    // A low hit base makes the remark likelier: base 80 against 65 gives 15 percent, and 80 or
    // more gives none.
    if (!Chance(std::max(base - F(side).hitBase, 0))) return false;
    DuelSpeech(side, 11014, 20);
    return true;
}

int DuelExchangePhase() {
    DuelState& s = TheDuelState;
    const int outright = CheckDecisiveEdge();
    if (outright != kNoDuelSide) {
        s.resultSide = outright;
        s.phase = DuelFinishingBlow;
        BurstEffect(DuelCanvas, 320, 272, 80, 52);
        return 0;
    }
    s.frameDelay = 3;
    // One exchange when the count is below 20: a relief sets it back, and
    // the loop goes on from there.
    for (s.exchangeCount = 0; s.exchangeCount < 20; ++s.exchangeCount) {
        const int passes = ChooseSpecialBlow();
        for (int pass = 0; pass < passes; ++pass)
            RunFighterScripts(Chance(80) ? DuelScript::Stance : DuelScript::SecondStance,
                              Chance(80) ? DuelScript::Stance : DuelScript::SecondStance);
        if (ExchangeBlows()) return 0;
        // Comes after the knockout and flight tests in ExchangeBlows, so relief is only sought
        // while the duel is still open.
        TryDuelRelief();
    }
    RunFighterScripts(DuelScript::Stand, DuelScript::Stand);
    s.resultSide = kNoDuelSide;
    s.phase = DuelDrawWords;
    return 0;
}
