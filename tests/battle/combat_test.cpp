/*
 * Checks the loss arithmetic layer by layer: strength from the officer, formation value, losses
 * from the two strengths, then the modifiers for surround, facing, range, tactics and footing.
 * Later tests run whole blows and compare the troops left with the same functions called
 * beforehand. They share one pair on adjacent cells with equal values and 5000 soldiers each, so a
 * change in the result comes from the one thing a test alters. Expected losses have to be computed
 * before the blow, because it changes the troops they depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/facing.h"
#include "battle_fixture.h"
#include "data/officer_table.h"

namespace {

constexpr int kA = 20;  // attacker, left of the defender
constexpr int kD = 10;  // defender on (5, 5)

// Both officers start with equal values and no formation, so their strengths cancel out and an
// unmodified blow at divisor 8 costs 864.
class CombatTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Deploy(kD, 1, 5, 5, 5000, {.war = 60, .training = 40, .morale = 40});
        Deploy(kA, 3, 4, 5, 5000, {.war = 60, .training = 40, .morale = 40});
    }
    // Person 2 alone is not enough; he needs a formation too, and without one he is reckoned like
    // other officers.
    static void MakeChampion(int officer, int formation) {
        GetOfficerProfileRecord(officer).person = 2;
        SetOfficerFormation(officer, formation);
    }
};

struct BaseCase {
    int a, d, attackerTroops, defenderTroops, divisor, losses;
};

TEST(LossesByStrength, FollowsTheShareOfTheTwoStrengths) {
    const BaseCase cases[] = {
        {100, 100, 5000, 5000, 8, 864},   // even: half of g, plus 500
        {400, 100, 5000, 5000, 8, 1184},  // fourfold: nearly all of g
        {100, 400, 5000, 5000, 8, 544},
        {100, 100, 1200, 1200, 12, 602},
        {100, 100, 1200, 1200, 0, 602},   // no divisor counts as 12
        {100, 100, 0, 5000, 8, 0},        // no troops, no harm
        {100, 100, 0, 0, 8, 552},
        {0, 0, 0, 0, 8, 552},             // both values 0 share evenly
    };
    // The strengths only divide a fixed amount: above the flat 500 the fourfold attacker gets 684
    // and the fourfold defender leaves him 44, together 728, twice the 364 of an even match. Zero
    // attackers give 0 only against a defender with troops; 0 against 0 gives 552.
    for (const BaseCase& c : cases)
        EXPECT_EQ(LossesByStrength(c.a, c.d, c.attackerTroops, c.defenderTroops, c.divisor), c.losses)
            << c.a << " against " << c.d << ", divisor " << c.divisor;
}

TEST_F(CombatTest, StrengthFromWarFameSpiritAndTroops) {
    SetOfficerWar(kA, 80);
    SetOfficerFame(kA, 800);
    SetOfficerMorale(kA, 40);
    SetOfficerTraining(kA, 20);
    struct {
        int mode, troops, extra, strength;
    } cases[] = {
        {StrengthAttack, 5000, 0, 178},     // (80 + 2 + 10) * 31 / 16
        {StrengthDefence, 5000, 0, 168},    // training instead of morale
        {StrengthBowAttack, 5000, 0, 71},   // 25 instead of war
        {StrengthBowDefence, 5000, 0, 62},
        {StrengthAttack, 0, 0, 149},        // at least one 800th
        {StrengthAttack, 799, 0, 149},
        {StrengthAttack, 5000, 7, 191},     // the charge's bravery
    };
    // The sum is war, fame / 400 and a quarter of morale or training, times 25 plus one for each
    // 800 troops, over 16. For 5000 troops that is 25 + 6 = 31, so (80 + 2 + 10) * 31 / 16 = 178.
    // With 0 or 799 troops the factor is 26, giving 149. Bravery joins the sum before the
    // multiplication: 99 * 31 / 16 = 191.
    for (const auto& c : cases)
        EXPECT_EQ(AttackStrength(kA, c.mode, c.troops, c.extra), c.strength) << c.mode << " " << c.troops;
}

TEST_F(CombatTest, TheChampionIgnoresHisTroopsWhileHeKeepsAFormation) {
    SetOfficerWar(kA, 100);
    SetOfficerMorale(kA, 0);
    MakeChampion(kA, 1);
    EXPECT_EQ(AttackStrength(kA, StrengthAttack, 5000, 0), 703);
    EXPECT_EQ(AttackStrength(kA, StrengthAttack, 100, 0), 703);
    // 704 is what a formation value of 16 gives: 703 * 16 / 16 + 1.
    EXPECT_EQ(ApplyFormationValue(kA, 703, StrengthAttack), 704);
    SetUnitConfused(kA);  // confusion leaves him in no formation
    EXPECT_EQ(AttackStrength(kA, StrengthAttack, 5000, 0), (100 + 0) * 31 / 16);
    EXPECT_EQ(ApplyFormationValue(kA, 160, StrengthAttack), 160 / 16 + 1);
}

TEST_F(CombatTest, FormationValueScalesTheStrength) {
    EXPECT_EQ(ApplyFormationValue(kA, 160, StrengthAttack), 11);  // no formation: value 1
    SetOfficerFormation(kA, 5);                                    // 魚鱗: attack 16, bow defence 2
    // The result is strength * value / 16 + 1. Value 16 gives 160 + 1, value 2 gives 20 + 1 and
    // value 1 gives 10 + 1, so even a very weak unit keeps at least 1.
    EXPECT_EQ(ApplyFormationValue(kA, 160, StrengthAttack), 161);
    EXPECT_EQ(ApplyFormationValue(kA, 160, StrengthBowDefence), 21);
    EXPECT_EQ(ApplyFormationValue(kA, 160, 7), 11);  // no such kind: value 1
}

TEST_F(CombatTest, SurroundWeighsHostileAgainstFriendlyNeighbours) {
    // Everything else here is even: no formation, plain ground, face to face.
    SetUnitFacing(kD, 3);
    // The fourth argument counts the other strikers and the fifth tells which way they work: with
    // 1 they add an eighth each, with 0 they take away a sixth each. 700 * 2 / 6 is 233, which
    // leaves 467; nine would take more than everything, hence the stop at 0.
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 700);
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 2, 1, false), 875);  // + 2/8
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 2, 0, false), 467);  // - 2/6
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 9, 0, false), 0);    // not below 0
    Deploy(11, 1, 5, 4, 1000);
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 500);  // × 10 / 14
    // A battle nobody watches leaves neighbours out of the reckoning, so the defender's ally no
    // longer helps him.
    SetBattleUnseen(1);
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 700);
    SetBattleUnseen(0);
    // Officer 11 leaves the grid while his cell is still known; wiping the cell first would leave
    // his slot behind on (5, 4), where officer 22 is about to stand.
    PlaceUnitOnGrid(11, false);
    SetUnitCell(11, kBattleNone, kBattleNone);
    Deploy(21, 3, 6, 5, 1000);
    Deploy(22, 3, 5, 4, 1000);
    Deploy(23, 3, 5, 6, 1000);
    // The attacker on the left counts as one of the four, with 21, 22 and 23 on the other sides.
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 1400);  // four around: doubled
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, true), 700 + 700 * 5 / 32);  // bows ignore it
    LearnOfficerTactic(kD, 22);                                      // 無双
    // The tactic cancels the doubling, so the losses return from 1400 to 700.
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 700);
}

TEST_F(CombatTest, FacingTurnsTheBlow) {
    // The attacker stands left of the defender, so the blow goes right (1).
    // Losses are multiples of 32 so that the footing keeps every ratio.
    struct {
        int attackerFormation, defenderFormation, fa, fd;
        bool confused;
        int num, den;
    } cases[] = {
        {1, 1, 1, 1, false, 3, 2},   // from behind
        {1, 1, 1, 0, false, 4, 3},   // into the flank
        {1, 1, 1, 2, false, 4, 3},
        {1, 8, 1, 0, false, 1, 1},   // 衡軛 holds its flank
        {1, 10, 1, 1, false, 1, 1},  // 方円 has no back
        {1, 0, 1, 1, false, 1, 1},   // nor has a unit in no formation
        {1, 1, 1, 3, false, 1, 1},   // face to face
        {1, 1, 3, 3, false, 1, 2},   // the attacker turned away
        {1, 1, 0, 1, false, 2, 3},   // the attacker crosswise
        {8, 1, 0, 1, false, 1, 1},
        {0, 1, 3, 3, false, 1, 1},
        {1, 10, 3, 3, true, 1, 2},   // confused: halved whatever the defender
        {1, 10, 0, 1, true, 1, 2},
    };
    for (const auto& c : cases) {
        SetOfficerFormation(kA, c.attackerFormation);
        SetOfficerFormation(kD, c.defenderFormation);
        // Set or cleared on each pass, because confusion would otherwise carry over from the row
        // before.
        if (c.confused) SetUnitConfused(kA); else ClearUnitConfused(kA);
        SetUnitFacing(kA, 1);
        SetUnitFacing(kD, 3);
        // The even value is measured anew for each row, face to face, since formation and
        // confusion also change the footing. Dividing it out this way leaves only the effect of
        // the two facings.
        int even = ApplyLossModifiers(kA, kD, 2304, 0, 1, false);
        SetUnitFacing(kA, c.fa);
        SetUnitFacing(kD, c.fd);
        EXPECT_EQ(ApplyLossModifiers(kA, kD, 2304, 0, 1, false), even * c.num / c.den)
            << c.attackerFormation << " " << c.defenderFormation << " " << c.fa << " " << c.fd;
        SetBattleUnseen(1);
        // In an unseen battle facing has no effect, so the result must equal the face-to-face
        // value whatever the row.
        EXPECT_EQ(ApplyLossModifiers(kA, kD, 2304, 0, 1, false), even);
        SetBattleUnseen(0);
    }
}

TEST_F(CombatTest, RangeArmourAndWaterGod) {
    SetUnitFacing(kD, 3);
    SetUnitCell(kA, 2, 5);  // three cells off
    // 700 * 10 / 12 is 583, and footing then adds 583 * 5 / 32 = 91, for 674. The order matters
    // because each step rounds down. Unseen, the range step drops out but the footing stays.
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, true), 583 + 583 * 5 / 32);  // × 10 / 12, then footing
    SetBattleUnseen(1);
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, true), 700 + 700 * 5 / 32);
    SetBattleUnseen(0);
    SetUnitCell(kA, 4, 5);
    LearnOfficerTactic(kD, 27);  // 水神
    // The tactic is known but does nothing until heavy rain falls; then a third is taken off, 700
    // to 466.
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 700);
    SetWeather(WeatherHeavyRain);
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 466);
    LearnOfficerTactic(kD, 21);  // 藤甲 as well
    // The tactics stack one after the other: 466 * 2 / 3 = 310. Against bows tactic 21 stops
    // everything, rain or not.
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, false), 310);
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 700, 0, 1, true), 0);
}

TEST_F(CombatTest, FootingFavoursTheHigherGround) {
    SetUnitFacing(kD, 3);
    SetOfficerFormation(kA, 1);
    SetOfficerFormation(kD, 1);
    int t = GetUnitTerrainFactor(kA);
    EXPECT_EQ(ApplyLossModifiers(kA, kD, 640, 0, 1, false), 640);
    for (int kind = 1; kind <= 8; ++kind) {
        // Written straight into the grid under the defender, so only his factor moves while the
        // attacker's t stays fixed.
        TerrainKindGrid[5 + 25 * 5] = static_cast<uint8_t>(kind);
        int u = GetUnitTerrainFactor(kD);
        // Each point of difference is worth 640 / 32 = 20. Factors 12 against 1 would give 640 +
        // 220 = 860. A disadvantage counts at most 31 points, so footing alone never takes the
        // losses to 0.
        int want = t > u ? 640 + 640 * (t - u) / 32 : 640 - 640 * std::min(u - t, 31) / 32;
        EXPECT_EQ(ApplyLossModifiers(kA, kD, 640, 0, 1, false), want) << kind;
    }
}

TEST_F(CombatTest, ComputeLossesClampsToTheDefendersTroops) {
    SetUnitFacing(kD, 3);
    EXPECT_EQ(ComputeLosses(kA, kD, 5000, 5000, 8, 0, 1, false), 864);
    EXPECT_EQ(ComputeLosses(kA, kD, 5000, 300, 8, 0, 1, false), 300);
    // The order of the limits shows here: the cut to 0 troops comes first and the lift to 1 after
    // it. The lift also applies to arrows against tactic 21 further down, but not to an attacker
    // with no troops.
    EXPECT_EQ(ComputeLosses(kA, kD, 5000, 0, 8, 0, 1, false), 1);  // at least 1 comes last
    EXPECT_EQ(ComputeLosses(kA, kD, 0, 5000, 8, 0, 1, false), 0);
    LearnOfficerTactic(kD, 21);
    EXPECT_EQ(ComputeLosses(kA, kD, 5000, 5000, 12, 0, 1, true), 1);
    // This variant takes both troop counts from the units as they stand, and tactic 21 leaves two
    // thirds: 576.
    EXPECT_EQ(ComputeLossesNow(kA, kD, 8, 0, 1, false), 864 * 2 / 3);
}

TEST_F(CombatTest, InflictLossesKillsAndWounds) {
    struct {
        int formation, morale, wounded, losses, soldiersAfter, woundedAfter;
    } cases[] = {
        {0, 50, 0, 1000, 4550, 550},   // 55 per cent wounded
        {2, 50, 0, 1000, 4850, 850},   // 鈎行: 85 per cent
        {3, 0, 0, 1000, 4800, 800},    // 箕形
        {0, 50, 4000, 3000, 4550, 4550},  // no more than the fighting troops
        {0, 50, 5000, 10, 5000, 5000},    // nobody left to lose
        {0, 50, 0, 0, 5000, 0},
    };
    // The fighting troops fall by the full losses and the share only decides who survives as
    // wounded: of 1000 lost, 550 are wounded and 450 die. With 4000 already wounded, a loss of
    // 3000 is cut to the 1000 still fighting.
    for (const auto& c : cases) {
        SetOfficerSoldiers(kD, 5000);
        SetUnitWounded(kD, c.wounded);
        SetOfficerFormation(kD, c.formation);
        SetOfficerMorale(kD, c.morale);
        InflictLosses(kD, c.losses);
        EXPECT_EQ(GetOfficerSoldiers(kD), c.soldiersAfter) << c.formation << " " << c.losses;
        EXPECT_EQ(GetUnitWounded(kD), c.woundedAfter) << c.formation << " " << c.losses;
    }
}

TEST_F(CombatTest, HeavyBlowChance) {
    struct {
        int fame, formation, person, sorties, targetSorties, chance;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},     {3999, 0, 0, 0, 0, 0},   {5000, 0, 0, 0, 0, 2},
        {5000, 6, 0, 0, 0, 4},  {20000, 0, 0, 0, 0, 7},  {20000, 6, 0, 0, 0, 14},
        {0, 1, 2, 0, 0, 10},    {0, 0, 2, 0, 0, 0},      {0, 0, 0, 24, 0, 4},
        {0, 0, 0, 200, 0, 10},  {0, 0, 0, 0, 50, 0},     {20000, 6, 2, 200, 0, 34},
    };
    // The parts add up: fame gives up to 7 in these rows and formation 6 doubles it, the champion
    // in a formation adds 10, and sorties add 4 for 24 and 10 for 200. The last row is 14 + 10 +
    // 10 = 34. A target with more sorties doesn't push the chance below 0.
    for (const auto& c : cases) {
        SetOfficerFame(kA, c.fame);
        SetOfficerFormation(kA, c.formation);
        GetOfficerProfileRecord(kA).person = static_cast<uint16_t>(c.person);
        SetOfficerSorties(kA, c.sorties);
        SetOfficerSorties(kD, c.targetSorties);
        EXPECT_EQ(HeavyBlowChance(kA, kD), c.chance) << c.fame << " " << c.formation << " " << c.sorties;
    }
}

TEST_F(CombatTest, TheAnswerComesFromTheTroopsLeft) {
    SetUnitFacing(kD, 3);
    int first = ComputeLossesNow(kA, kD, 8, 0, 1, false);
    // The defender answers with what the first blow left him, so 5000 - first is his strength
    // here, against an attacker still at 5000.
    int answer = ComputeLosses(kD, kA, 5000 - first, 5000, 8, 0, 1, false);
    MeleeExchange(kA, kD);  // no fame, no sorties: never a heavy blow
    EXPECT_EQ(GetUnitTroops(kD), 5000 - first);
    EXPECT_EQ(GetUnitTroops(kA), 5000 - answer);
}

TEST_F(CombatTest, CombinedStrikeCountsTheOtherParticipants) {
    SetUnitFacing(kD, 3);
    // Three participants mean two others besides the attacker. They strengthen the blow, with 1 as
    // the fifth argument, and weaken the defender's answer, with 0.
    int blow = ComputeLossesNow(kA, kD, 8, 2, 1, false);
    int answer = ComputeLosses(kD, kA, 5000 - blow, 5000, 8, 2, 0, false);
    EXPECT_GT(blow, ComputeLossesNow(kA, kD, 8, 0, 1, false));
    CombinedStrike(kA, kD, 3);
    EXPECT_EQ(GetUnitTroops(kD), 5000 - blow);
    EXPECT_EQ(GetUnitTroops(kA), 5000 - answer);
}

TEST_F(CombatTest, AnEmptyUnitStrikesNobody) {
    // With all 5000 soldiers wounded the attacker has no fighting troops, though his soldiers are
    // not 0.
    SetUnitWounded(kA, 5000);
    Strike(kA, kD, 8, 0, 1, false);
    BowStrike(kA, kD);
    EXPECT_EQ(GetUnitTroops(kD), 5000);
}

TEST_F(CombatTest, ArrowsGlanceOffRattanArmour) {
    LearnOfficerTactic(kD, 21);
    BowStrike(kA, kD);
    EXPECT_EQ(GetUnitTroops(kD), 5000);
    // The estimate still says 1, from the lower limit in the loss formula, although the strike
    // itself takes nobody; an estimate of 1 is no promise of a loss.
    EXPECT_EQ(EstimateBowLosses(kA, kD), 1);
}

TEST_F(CombatTest, TheChargeAddsBothBraveries) {
    SetUnitFacing(kD, 3);
    // With no bravery on either side a charge is an ordinary blow at divisor 12. The defender's
    // bravery then lowers the losses and the attacker's raises them.
    EXPECT_EQ(ChargeLosses(kA, kD), ComputeLossesNow(kA, kD, 12, 0, 1, false));
    SetOfficerBravery(kD, 7);
    int withDefenderBravery = ChargeLosses(kA, kD);
    EXPECT_LT(withDefenderBravery, ComputeLossesNow(kA, kD, 12, 0, 1, false));
    SetOfficerBravery(kA, 7);
    int blow = ChargeLosses(kA, kD);
    EXPECT_GT(blow, withDefenderBravery);
    ChargeExchange(kA, kD);
    EXPECT_EQ(GetUnitTroops(kD), 5000 - blow);
    int lost = 5000 - GetUnitTroops(kA);
    // The answer struck an attacker at full strength, so he is restored before it is worked out
    // again. The defender stays reduced, because that is how he stood when he answered.
    SetOfficerSoldiers(kA, 5000);
    SetUnitWounded(kA, 0);
    EXPECT_EQ(lost, ChargeLosses(kD, kA));
}

TEST_F(CombatTest, FireWoundsAndKillsNobody) {
    struct {
        int troops;
        bool rattan;
        int loss;
    } cases[] = {{3000, false, 200}, {600, false, 100}, {50, false, 50}, {0, false, 0},
                 {3000, true, 400},  {150, true, 150}};
    for (const auto& c : cases) {
        SetOfficerSoldiers(kD, c.troops);
        SetUnitWounded(kD, 0);
        // The tactic is never taken away again, so the rows with it have to come after those
        // without.
        if (c.rattan) LearnOfficerTactic(kD, 21);
        // Read before BurnUnit, which uses up troops. The loss never exceeds the fighting troops:
        // 50 of 50 burn, and 150 of 150 with tactic 21, which doubles the 200 of 3000 men to 400.
        EXPECT_EQ(BurnLosses(kD), c.loss) << c.troops;
        BurnUnit(kD);
        // The burnt are all counted as wounded, so the soldiers stay the same and only the
        // fighting troops shrink.
        EXPECT_EQ(GetOfficerSoldiers(kD), c.troops);
        EXPECT_EQ(GetUnitWounded(kD), c.loss);
    }
}

TEST(DirectionBetween, RowsWinOnlyWhenTheyDifferMore) {
    struct {
        int x1, y1, x2, y2, direction;
    } cases[] = {
        {5, 5, 7, 3, FacingRight}, {5, 5, 5, 5, FacingRight}, {5, 5, 6, 2, FacingUp},  {5, 5, 4, 9, FacingDown},
        {5, 5, 3, 4, FacingLeft},  {5, 5, 3, 7, FacingLeft},  {kBattleNone, 5, 1, 1, kBattleNone},
        {5, 5, kBattleNone, 1, kBattleNone},
    };
    // To (7, 3) both differences are 2 and the tie goes to the column, so the answer is right; to
    // (6, 2) the rows differ by 3 against 1, so it is up. The same cell also answers right, and a
    // missing coordinate answers kBattleNone.
    for (const auto& c : cases)
        EXPECT_EQ(DirectionBetween(c.x1, c.y1, c.x2, c.y2), c.direction) << c.x2 << "," << c.y2;
}

}  // namespace
