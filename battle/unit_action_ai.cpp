/*
 * Picks the attack a battle unit makes, with or without moving first, and carries it out.
 * BestTarget runs an evaluator over the enemies on the map; the evaluator writes the losses and
 * kind to the shared Eval and leaves the kind as the target's attack choice. DecideUnitAction
 * compares the best attack after a move with the best from the present cell. An attack in place
 * starts at once through AttackKindTable, while a move carries its plan in PlannedTarget and the
 * unit's own attack choice through MoveToward and FinishMove to RunAttackCommand, which uses it
 * up. Eval.subject must be set before an evaluator runs, and Eval.fromCell as well before
 * EvaluateAttackFromCell.
 */
#include "battle/unit_action_ai.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_ai.h"
#include "battle/battle_sequences.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/facing.h"
#include "battle/movement.h"
#include "data/game_state.h"
#include "data/officer_table.h"

namespace {

// Scratch state that each evaluation overwrites: after a loop over several enemies it holds the
// figures of the last one tried, not of the best.
AttackEvaluation Eval;
UnitActionServices Services;
// The target a moving unit means to attack on arrival; kBattleNone when there is no plan.
int PlannedTarget = kBattleNone;

constexpr int kNone = kBattleNone;
constexpr Point kNoCell{kBattleNone, kBattleNone};
constexpr int kMaxPath = 49;
constexpr int kRing = 10;      // 方円
constexpr int kYoke = 8;       // 衡軛
constexpr int kSkillReturnFire = 30;

using List = uint16_t[kBattleUnitCount + 1];

// A chosen kind scores at least 1 even when it costs more than it gains (300 dealt for 500 lost
// gives 1), so 0 means that no kind was chosen.
int Score() {
    if (Eval.kind == kNone) return 0;
    return std::max(Eval.enemyLoss - Eval.ownLoss, 1);
}
int Share(int a, int b) { return static_cast<int>(SharePercent(static_cast<uint32_t>(a), static_cast<uint32_t>(b))); }
bool SameCell(Point a, Point b) { return a.x == b.x && a.y == b.y; }
// The map test comes first so that the terrain is not looked up for a cell off the map. Kinds 1 to
// 4, 7 and 8 pass.
bool CellCanBurn(int x, int y) {
    if (!IsOnBattleMap(x, y)) return false;
    int kind = GetTerrainKind(x, y);
    return kind >= 1 && kind <= 8 && kind != 5 && kind != 6;
}
void Face(int unit, Point from, Point to) {
    int d = DirectionBetween(from.x, from.y, to.x, to.y);
    if (d != kNone) SetUnitFacing(unit, d);
}

// The unit set down on another cell for an estimate, and put back after.
class EstimatePlacement {
public:
    // The unit stays where it is when the cell is none, its own, off the map or occupied; Moved()
    // then returns false and the destructor does nothing. In a real move the unit is taken off the
    // grid before its cell changes and put on again afterwards.
    EstimatePlacement(int unit, Point cell) : unit_(unit), home_(GetUnitCell(unit)), facing_(GetUnitFacing(unit)) {
        if (cell.x == kNone || SameCell(cell, home_) || !IsOnBattleMap(cell.x, cell.y) ||
            IsCellOccupied(cell.x, cell.y))
            return;
        moved_ = true;
        PlaceUnitOnGrid(unit, false);
        SetUnitCell(unit, cell);
        PlaceUnitOnGrid(unit, true);
    }
    // Undoes the move in the same order, off the grid, cell, on the grid. The facing is put back
    // only if the unit was moved, so callers that turn a unit in place must restore it themselves.
    ~EstimatePlacement() {
        if (!moved_) return;
        PlaceUnitOnGrid(unit_, false);
        SetUnitCell(unit_, home_);
        PlaceUnitOnGrid(unit_, true);
        SetUnitFacing(unit_, facing_);
    }
    bool Moved() const { return moved_; }

private:
    int unit_;
    Point home_;
    int facing_;
    bool moved_ = false;
};

// The enemy with the highest score of an evaluator (the first of equals),
// and that score; the target's attack choice keeps the evaluator's kind.
int BestTarget(int unit, int (*evaluate)(int), int& score) {
    List enemies;
    const int n = CollectBattleUnitsOf(unit, QueryEnemySides | QueryOnMapOnly, nullptr, enemies);
    const int facing = GetUnitFacing(unit);
    int best = kNone;
    // Starting below 0 lets an enemy that scores 0 still be returned, so a target alone does not
    // mean there is a worthwhile attack; callers must look at the score or the kind too.
    score = -1;
    for (int k = 0; k < n; ++k) {
        int v = evaluate(enemies[k]);
        // The evaluators turn the unit towards the enemy they weigh; without this the next
        // estimate would start from that facing.
        SetUnitFacing(unit, facing);
        if (v > score) {
            score = v;
            best = enemies[k];
        }
    }
    if (best == kNone) score = 0;
    return best;
}

bool InList(int officer, const uint16_t* list) { return IsInList(officer, list); }

int Speak(int message, int officer) {
    if (IsBattleUnseen() == 0 && GetBattleAiServices().speak != nullptr) GetBattleAiServices().speak(message, officer);
    return 0;
}

}  // namespace

AttackEvaluation& GetAttackEvaluation() { return Eval; }
UnitActionServices& GetUnitActionServices() { return Services; }
// Services is left alone, so the installed callbacks outlive a reset.
void ResetUnitActionAi() {
    Eval = AttackEvaluation{};
    PlannedTarget = kNone;
}
int GetPlannedTarget() { return PlannedTarget; }
void SetPlannedTarget(int officer) { PlannedTarget = officer; }

// Whether t takes up a duel offered by c. The stamina and war shares make the value e, which is
// held against two bars: at or above high t accepts, below low t nearly always declines, and
// between them BattleChance decides on bravery less calm. With both shares at 50, e is 2500 + 8000
// = 10500, which passes 9984 but falls short of the 12000 used for a ruler whose person value is
// not 2.
bool AcceptsDuel(int c, int t) {
    if (IsOfficerDevoted(t) || IsOfficerPledged(t) || GetUnitStamina(t) == 0) return false;
    const bool ruler = IsOfficerRuler(t) && GetOfficerPerson(t) != 2;
    int low = ruler ? 12000 : 8888, high = ruler ? 13500 : 9984;
    const int s = Share(GetUnitStamina(t), GetUnitStamina(c)), w = Share(GetOfficerWar(t), GetOfficerWar(c));
    const int e = s * s + 160 * w;
    const int g = Share(GetUnitTroops(t), GetUnitTroops(c));
    // A large share of the troops makes t refuse outright, from 60 in the open and from 30 on a
    // castle cell.
    if (g >= 60 || (IsUnitOnCastleCell(t) && g >= 30)) return false;
    // Shares of 51 to 59 raise both bars in proportion: at 55 the low bar goes from 8888 to 9332
    // and the high one from 9984 to 10483.
    if (g > 50) {
        low += low * (g - 50) / 100;
        high += high * (g - 50) / 100;
    }
    if (e >= high) return true;
    if (e < low) {
        // Below the low bar a ruler declines, and others need at least 50 more war than the
        // challenger, so the chance asked for on the next line is never under 80.
        if (IsOfficerRuler(t) || GetOfficerWar(t) < GetOfficerWar(c) + 50) return false;
        return BattleChance(GetOfficerWar(t) + 30 - GetOfficerWar(c), c, t);
    }
    return BattleChance(2 * std::max(GetOfficerBravery(t) - GetOfficerCalm(t), 0), c, t);
}

// Whether u should offer t a duel; every test must pass, t's consent among them. Strong units hold
// back: u declines when its share of the troops is over 70, and above 8000 troops BattleChance may
// also rule it out, with 9000 troops asking for 90.
bool IsDuelWorthwhile(int u, int t) {
    const int tu = GetUnitTroops(u), tt = GetUnitTroops(t);
    const int wu = GetOfficerWar(u), wt = GetOfficerWar(t);
    if (!BattleChance(std::max(wu + GetOfficerBravery(u) * 4 - wt, 0), u, t)) return false;
    if (!AcceptsDuel(u, t)) return false;
    if (tt < tu && Share(tu, tt) > 70) return false;
    if (tu > 8000 && BattleChance(tu / 100, u, t)) return false;
    return wu + 20 >= wt;
}

bool IsFireArrowWorthwhile(int u, int t) { return CanShootFireArrows(u) && CellCanBurn(GetUnitX(t), GetUnitY(t)); }

// Estimates a melee, and a charge if allowed, as if u stood on the given cell. Eval receives the
// kind and losses, and the net gain is returned. A return of 0 tells the caller that melee offers
// nothing by itself: either a duel looks better or the unit would lose all its troops.
int EvaluateMelee(int u, int t, int best, Point cell, bool charge) {
    EstimatePlacement placed(u, cell);
    if (placed.Moved()) Face(u, GetUnitCell(u), GetUnitCell(t));
    const Point at = GetUnitCell(u);
    const int castle = CastleAtCell(at.x, at.y);
    const bool castleHeld = castle != kNone && !IsCastleTaken(castle);
    Eval.kind = AttackMelee;
    const int tu = GetUnitTroops(u), tt = GetUnitTroops(t);
    Eval.enemyLoss = ComputeLosses(u, t, tu, tt, 8, 0, 1, false);
    // The target strikes back only with what the first blow leaves it: 3000 troops that lose 800
    // answer with 2200.
    Eval.ownLoss = ComputeLosses(t, u, tt - Eval.enemyLoss, tu, 8, 0, 1, false);
    const int ru = std::max(tu - Eval.ownLoss, 0), rt = std::max(tt - Eval.enemyLoss, 0);
    // Wiping out the target costs nothing in return and counts as at least 10000, so it outranks
    // ordinary gains; for a ruler 10000 becomes 13333.
    if (Eval.enemyLoss >= tt) {
        Eval.ownLoss = 0;
        Eval.enemyLoss = std::max(Eval.enemyLoss, 10000);
        if (IsOfficerRuler(t)) Eval.enemyLoss = Eval.enemyLoss * 4 / 3;
    }
    if (Eval.ownLoss < Eval.enemyLoss) best = Eval.enemyLoss - Eval.ownLoss;
    if (charge) {
        const bool noBreak = BreakthroughDirection(u, t) == kNone;
        if (noBreak || !IsCastleCellAt(at.x, at.y)) {
            // A charge is reckoned as a second exchange on top of the melee, fought with the
            // troops left on both sides, and the sums are capped at 65535. With 3000 dealt and
            // 1800 lost in all, n is 1200.
            int w = ComputeLosses(u, t, ru, rt, 12, 0, 1, false);
            int x = ComputeLosses(t, u, rt - w, ru, 12, 0, 1, false);
            int c = std::min(Eval.enemyLoss + w, 65535), e = std::min(Eval.ownLoss + x, 65535);
            int n = std::max(c - e, 0);
            // If BreakthroughDirection finds a direction, the charge must reach the target's full
            // troops. A defence unit in a castle not yet taken charges only a target of 10000
            // troops or more. After that, a better gain, an urgent situation or the roll on
            // bravery is enough.
            if ((noBreak || c >= tt) && (!IsDefenceUnit(u) || !castleHeld || tt >= 10000) &&
                (best < n || TestSituation(SituationUrgent) || BattleChance(GetOfficerBravery(u) * 7, u, t))) {
                Eval.kind = AttackCharge;
                Eval.enemyLoss = c;
                Eval.ownLoss = n > 0 ? e : 0;
            }
        }
    }
    if (Eval.ownLoss < Eval.enemyLoss) best = Eval.enemyLoss - Eval.ownLoss;
    // A losing melee that the unit survives is kept as a last resort with the token gain of 1, so
    // that the caller does not see 0 and drop it.
    if (best == 0 && !IsDuelWorthwhile(u, t) && Eval.ownLoss < tu) {
        Eval.ownLoss = 0;
        Eval.enemyLoss = 1;
        best = 1;
    }
    return best;
}

// Needs at least two ready friends next to the target. The damage is scaled by their number: 400
// counts as 800 with two and as 1000 with three. Eval is changed only when the net gain beats
// best, which keeps its losses and kind in step.
int EvaluateCombined(int u, int t, int best) {
    const int c = ReadyFriendsNextTo(t, nullptr);
    if (c <= 1) return best;
    const int tu = GetUnitTroops(u), tt = GetUnitTroops(t);
    const int d = ComputeLosses(u, t, tu, tt, 8, c - 1, 1, false);
    const int f = ComputeLosses(t, u, tt - d, tu, 8, c - 1, 0, false);
    const int g = d * (c + 2) / 2;
    if (f < g && g - f > best) {
        Eval.enemyLoss = g;
        Eval.kind = AttackCombined;
        Eval.ownLoss = f;
        best = g - f;
    }
    return best;
}

int EvaluateBow(int u, int t, int best, bool fire, Point cell) {
    EstimatePlacement placed(u, cell);
    const int tt = GetUnitTroops(t);
    int d = ComputeLossesNow(u, t, 12, 0, 1, true), e = 0;
    // Return fire is counted only for a target with that skill, at difficulty 1 or 2, or at 0 when
    // the shooter is a defence unit; otherwise e stays 0.
    if (OfficerHasSkill(t, kSkillReturnFire)) {
        const int level = GetDifficulty();
        if (level == 1 || level == 2 || (level == 0 && IsDefenceUnit(u)))
            e = ComputeLosses(t, u, tt - d, GetUnitTroops(u), 12, 0, 1, true);
    }
    // Rattan armour replaces the computed loss: without fire arrows nothing, with them a fifteenth
    // of the target's troops but at least 100, so 6000 give 400 and 900 give 100.
    if (HasRattanArmour(t)) d = CanShootFireArrows(u) ? std::max(tt / 15, 100) : 0;
    if (d >= tt) {
        e = 0;
        d = std::max(d, 10000);
    }
    if (IsOfficerRuler(t)) d = d * 4 / 3;
    // Outranging the target adds a third to the damage and cancels the return fire.
    if (GetUnitRange(t) < GetUnitRange(u)) {
        d = d * 4 / 3;
        e = 0;
    }
    const int l = std::max(d - e, 0);
    if (l > best) {
        best = l;
        Eval.enemyLoss = l;
        Eval.ownLoss = e;
        Eval.kind = fire ? AttackFireArrows : AttackBow;
    }
    return best;
}

// A duel is valued at the target's whole force with no loss of its own, so it replaces an earlier
// choice only if that gained less than tt. A ruler whose person value is not 2 does not offer one.
int EvaluateDuel(int u, int t, int best) {
    const int tt = GetUnitTroops(t);
    if (IsDuelWorthwhile(u, t) && (!IsOfficerRuler(u) || GetOfficerPerson(u) == 2) && best < tt) {
        Eval.enemyLoss = tt;
        Eval.ownLoss = 0;
        Eval.kind = AttackDuel;
        best = tt;
    }
    return best;
}

// Weighs attacking t after a move: melee and duel from the cell FindAttackCell gives, shooting
// from the one FindMountedShootingCell gives. Both accept only cells with CellReachMark as places
// to move to, so the reach marks must be set beforehand. Each step passes on the gain b that the
// next must beat.
int EvaluateMoveAttack(int t) {
    const int u = Eval.subject;
    Eval.kind = AttackMelee;
    int toward = DirectionToUnit(u, t);
    if (toward != kNone) SetUnitFacing(u, toward);
    const Point a = FindAttackCell(u, t, false), s = FindMountedShootingCell(u, t);
    if (a.x == kNone && s.x == kNone) {
        SetUnitAttackChoice(t, kNone);
        return 0;
    }
    if (a.x == kNone) Eval.kind = AttackBow;
    Eval.ownLoss = Eval.enemyLoss = 0;
    int b = 0;
    const Point tc = GetUnitCell(t);
    if (a.x != kNone) {
        Face(u, a, tc);
        const bool charge = !TestCellOverlay(a.x, a.y, CellBurning) && CanCharge(u);
        b = EvaluateMelee(u, t, 0, a, charge);
        if (b == 0) {
            const int tu = GetUnitTroops(u), tt = GetUnitTroops(t);
            // A remnant of 500 or fewer that does not outnumber the unit is still worth attacking.
            // The loss is set so that the score comes to tu - tt + 1: 800 against 300 gives 501.
            if (tt <= 500 && tu >= tt) Eval.enemyLoss = Eval.ownLoss + tu - tt + 1;
            else Eval.kind = kNone;
        }
    }
    if (s.x != kNone) {
        Face(u, s, tc);
        b = EvaluateBow(u, t, b, IsFireArrowWorthwhile(u, t), s);
    }
    if (a.x != kNone) {
        Face(u, a, tc);
        EvaluateDuel(u, t, b);
    }
    SetUnitAttackChoice(t, Eval.kind);
    return Score();
}

// Weighs the attacks open from the present cell, the only evaluator that considers a combined
// attack, since that depends on friends already in place.
int EvaluateAttackHere(int t) {
    const int u = Eval.subject;
    Eval.kind = kNone;
    int toward = DirectionToUnit(u, t);
    if (toward != kNone) SetUnitFacing(u, toward);
    bool options[6] = {};
    if (ListAttackOptions(u, t, options, nullptr) == 0) {
        SetUnitAttackChoice(t, kNone);
        return 0;
    }
    Eval.ownLoss = Eval.enemyLoss = 0;
    int b = 0;
    if (options[AttackMelee]) {
        b = EvaluateMelee(u, t, 0, GetUnitCell(u), options[AttackCharge]);
        if (options[AttackCombined]) b = EvaluateCombined(u, t, b);
        if (b == 0) {
            const int tu = GetUnitTroops(u), tt = GetUnitTroops(t);
            if (tt > 500 || tt > tu) Eval.kind = kNone;
            else b = tu - tt + 1;
        }
    }
    // kNoCell makes EstimatePlacement leave the unit where it stands.
    if (options[AttackBow])
        b = EvaluateBow(u, t, b, options[AttackFireArrows] && IsFireArrowWorthwhile(u, t), kNoCell);
    if (options[AttackDuel]) EvaluateDuel(u, t, b);
    SetUnitAttackChoice(t, Eval.kind);
    return Score();
}

int EvaluateAttackFromCell(int t) {
    const int u = Eval.subject;
    const Point p = Eval.fromCell;
    Eval.kind = kNone;
    Face(u, p, GetUnitCell(t));
    bool options[6] = {};
    if (ListAttackOptionsFrom(u, t, p.x, p.y, options) == 0) {
        SetUnitAttackChoice(t, kNone);
        return 0;
    }
    Eval.ownLoss = Eval.enemyLoss = 0;
    int b = 0;
    const int tu = GetUnitTroops(u), tt = GetUnitTroops(t);
    if (options[AttackMelee]) {
        b = EvaluateMelee(u, t, 0, p, options[AttackCharge]);
        if (b == 0) {
            if (tt > 500 || tt > tu) Eval.kind = kNone;
            else b = tu - tt + 1;
        }
    }
    if (options[AttackBow])
        b = EvaluateBow(u, t, b, options[AttackFireArrows] && IsFireArrowWorthwhile(u, t), kNoCell);
    if (options[AttackDuel]) b = EvaluateDuel(u, t, b);
    if (b == 0 && (tt > 500 || tt > tu)) Eval.kind = kNone;
    SetUnitAttackChoice(t, Eval.kind);
    return Score();
}

// Returns the best cell next to t to strike from, or kNoCell. Only a value above the best so far
// wins, so the shuffled order decides between equals and a cell worth 0 is not taken.
Point FindAttackCell(int u, int t, bool anyCell) {
    Point answer = kNoCell;
    int best = 0;
    const Point own = GetUnitCell(u), tc = GetUnitCell(t);
    if (UnitStepDistance(u, t) == 1) {
        // For a unit already next to the target, the target's own cell stands for staying put: it
        // is occupied, so EstimatePlacement will not move there. Another cell must beat the
        // present terrain factor, lowered by 1 when PercentChance(25) succeeds.
        answer = tc;
        best = GetUnitTerrainFactor(u) - (PercentChance(25) ? 1 : 0);
    }
    const uint8_t* order = ShuffledDirections();
    const int facing = GetUnitFacing(t);
    for (int i = 0; i < 4; ++i) {
        int x = tc.x, y = tc.y;
        if (!Step(x, y, order[i])) continue;
        if (!anyCell && !TestCellOverlay(x, y, CellReachMark)) continue;
        const bool mine = x == own.x && y == own.y;
        // The unit's own cell is exempt, as the unit itself occupies it.
        if (!mine && (IsCellOccupied(x, y) || TestCellOverlay(x, y, CellBurning))) continue;
        int v = CellDefenceValue(u, x, y);
        if (GetUnitFormation(t) != kRing) {
            // The side two steps round from the target's facing counts half as much again, 20
            // becoming 30. The sides one step round count a fifth more, 24, unless the target is
            // in kYoke. Against kRing no side has an advantage.
            const int side = (order[i] - 1) & 3;
            if (side == ((facing + 2) & 3)) v = v * 3 / 2;
            else if ((side == ((facing + 1) & 3) || side == ((facing + 3) & 3)) && GetUnitFormation(t) != kYoke)
                v = v * 12 / 10;
        }
        if (v > best) {
            best = v;
            answer = {x, y};
        }
    }
    return answer;
}

// Unlike FindAttackCell this makes no exception for the unit's own cell, so it offers only free,
// reachable cells that are not burning and lie within range. The scan starts at random and keeps
// the first of equals, which varies the choice.
Point FindShootingCell(int u, int t) {
    if (!IsUnitOnMap(u) || !IsUnitOnMap(t)) return kNoCell;
    const int r = GetUnitRange(u), q = GetUnitRange(t);
    const Point tc = GetUnitCell(t);
    Point answer = kNoCell;
    int best = 0;
    ScanCellsFromRandomStart([&](int x, int y) {
        if (!TestCellOverlay(x, y, CellReachMark) || IsCellOccupied(x, y) || TestCellOverlay(x, y, CellBurning))
            return;
        if (CellStepDistance(x, y, tc.x, tc.y) > r) return;
        const int v = CellDefenceValue(u, x, y);
        const int score = v + v * std::max(r - q, 0) / 10;
        if (score > best) {
            best = score;
            answer = {x, y};
        }
    });
    return answer;
}

Point FindMountedShootingCell(int u, int t) {
    return OfficerHasSkill(u, SkillMountedArcher) ? FindShootingCell(u, t) : kNoCell;
}

// The unit speaks only when the score is large for the target's size. A charge needs a third of
// its troops, at most 2000: 4500 ask for 1500 and 9000 for 2000. Shots need an eighth, at most
// 1000. A charge by the larger side goes unannounced.
void AnnounceAttack(int u, int t, int score, int kind, bool afterMove) {
    if (kind == AttackMelee || kind == AttackDuel || kind == kNone) return;
    if ((afterMove && kind == AttackFireArrows) || (!afterMove && kind == AttackBow)) return;
    const int tt = GetUnitTroops(t);
    int threshold, message;
    switch (kind) {
    case AttackCharge:
        if (GetUnitTroops(u) > tt) return;
        threshold = std::min(tt / 3, 2000);
        message = 35061;
        break;
    case AttackBow: threshold = std::min(tt / 8, 1000), message = 35059; break;
    case AttackFireArrows: threshold = std::min(tt / 8, 1000), message = 35044; break;
    default: threshold = 2000, message = 35060; break;
    }
    if (score >= threshold) Speak(message, u);
}

// Returns 0 when no attack is worth making; otherwise the result of the move or attack.
int DecideUnitAction(int u, bool mayMove) {
    const int facing = GetUnitFacing(u);
    Eval.subject = u;
    int moveTarget = kNone, c = 0, d = kNone;
    if (mayMove) {
        int score = 0;
        moveTarget = BestTarget(u, EvaluateMoveAttack, score);
        if (moveTarget != kNone) {
            // The winner is weighed again because the loop went on to other enemies. Its kind must
            // be read now, since the pass over attacks in place writes to the same attack choice
            // of the target.
            c = EvaluateMoveAttack(moveTarget);
            d = GetUnitAttackChoice(moveTarget);
        }
    }
    SetUnitFacing(u, facing);
    int f = 0;
    const int here = BestTarget(u, EvaluateAttackHere, f);
    int k = kNone;
    if (here != kNone) {
        f = EvaluateAttackHere(here);
        k = GetUnitAttackChoice(here);
    }
    SetUnitFacing(u, facing);
    if (moveTarget == kNone && here == kNone) return 0;
    // Moving must score strictly more; on a tie the unit attacks from where it stands.
    if (moveTarget != kNone && c > 0 && f < c) {
        Eval.chosenTarget = moveTarget;
        Eval.chosenKind = d;
        AnnounceAttack(u, moveTarget, c, d, true);
        return MoveAndAttack(u);
    }
    // The test of k also guards the table, which must not be indexed with kNone.
    if (f == 0 || here == kNone || k == kNone) return 0;
    AnnounceAttack(u, here, f, k, false);
    return AttackKindTable[k](u, here);
}

// Stores the kind on the acting unit, not on the target as the evaluators do, because
// RunAttackCommand reads it there on arrival. A mounted archer without a shooting cell falls back
// on a cell next to the target.
int MoveAndAttack(int u) {
    const int t = Eval.chosenTarget, kind = Eval.chosenKind;
    if (OfficerHasSkill(u, SkillMountedArcher) && (kind == AttackBow || kind == AttackFireArrows)) {
        const Point cell = FindShootingCell(u, t);
        if (cell.x != kNone) {
            SetPlannedTarget(t);
            SetUnitAttackChoice(u, kind);
            return MoveToward(u, cell.x, cell.y);
        }
    }
    const Point cell = FindAttackCell(u, t, false);
    SetPlannedTarget(t);
    SetUnitAttackChoice(u, kind);
    return MoveToward(u, cell.x, cell.y);
}

int MoveToward(int u, int x, int y) {
    if (x == kNone) return 0;
    const Point own = GetUnitCell(u);
    if (own.x == x && own.y == y) return RunAttackCommand(u);
    // Costs are computed from the destination, so the walk below can start at the unit and follow
    // the best step at each cell.
    ComputeMoveCosts(x, y, SearchStopAtUnit | SearchPlanning, 0, u);
    Point path[kMaxPath];
    int n = 0;
    Point at = own;
    // The limit on n keeps the walk inside path; it also ends where no step is left or the reach
    // marks stop.
    while (n < kMaxPath && !(at.x == x && at.y == y)) {
        const int d = BestStepDirection(at.x, at.y);
        if (d == kNone) break;
        int nx = at.x, ny = at.y;
        if (!Step(nx, ny, d) || !TestCellOverlay(nx, ny, CellReachMark)) break;
        at = {nx, ny};
        path[n++] = at;
    }
    // Goes back from the far end to the last free cell: if the last two of five are occupied, the
    // unit stops on the third. With none free it attacks from its present cell.
    for (int i = n - 1; i >= 0; --i)
        if (!IsCellOccupied(path[i].x, path[i].y)) return MoveAndFinish(u, path[i].x, path[i].y);
    return RunAttackCommand(u);
}

int MoveAndFinish(int officer, int x, int y) {
    const Point before = GetUnitCell(officer);
    MoveUnitAlongPath(officer, x, y, false);
    // A unit that did not get away from its cell is not marked as having acted.
    if (SameCell(before, GetUnitCell(officer))) return 0;
    return FinishMove(officer);
}

// Taking a castle or getting mired uses up the arrival, so the attack runs only if both return 0.
// If the attack removed the unit from the battle, the function returns before touching it again.
int FinishMove(int officer) {
    if (TakeCastle(officer) == 0 && TryMire(officer) == 0 && RunAttackCommand(officer) == 1 &&
        (!IsUnitOnMap(officer) || !HasBattleUnit(officer)))
        return 1;
    if (IsUnitOnMap(officer)) TakeProvisions(officer);
    MarkUnitActed(officer);
    return 1;
}

// Fills flags, which needs room for six entries, with what the attacker could do from x, y, and
// returns how many are set. The combined attack is never offered here, and shooting needs the
// mounted archer skill.
int ListAttackOptionsFrom(int attacker, int target, int x, int y, bool* flags) {
    for (int k = 0; k < 6; ++k) flags[k] = false;
    const Point t = GetUnitCell(target);
    const int d = CellStepDistance(x, y, t.x, t.y);
    if (d == 1) {
        flags[AttackMelee] = flags[AttackDuel] = true;
        flags[AttackCharge] = !TestCellOverlay(t.x, t.y, CellBurning) && CanCharge(attacker);
    }
    if (d <= GetUnitRange(attacker) && OfficerHasSkill(attacker, SkillMountedArcher)) {
        flags[AttackBow] = true;
        flags[AttackFireArrows] = CanShootFireArrows(attacker);
    }
    int n = 0;
    for (int k = 0; k < 6; ++k) n += flags[k] ? 1 : 0;
    return n;
}

// Sets a plan for a unit that has none, as if it stood on x, y. When nothing scores, PlannedTarget
// is left as it was, so the caller has to test it again.
void PresetAttackFromCell(int u, int x, int y) {
    Eval.subject = u;
    Eval.fromCell = {x, y};
    const int facing = GetUnitFacing(u);
    int score = 0;
    const int t = BestTarget(u, EvaluateAttackFromCell, score);
    SetUnitFacing(u, facing);
    if (t == kNone) return;
    score = EvaluateAttackFromCell(t);
    const int kind = GetUnitAttackChoice(t);
    SetUnitFacing(u, facing);
    if (score == 0) return;
    Eval.chosenTarget = t;
    Eval.chosenKind = kind;
    SetPlannedTarget(t);
    SetUnitAttackChoice(u, kind);
}

// Carries out the planned attack, or makes a plan on the spot. Returns 0 when nothing is attacked;
// with no target in reach or no plan the unit only chooses its facing.
int RunAttackCommand(int officer) {
    List enemies, targets;
    const int n = CollectBattleUnitsOf(officer, QueryEnemySides | QueryOnMapOnly, nullptr, enemies);
    int m = 0;
    for (int k = 0; k < n; ++k)
        if (ListAttackOptions(officer, enemies[k], nullptr, nullptr) > 0) targets[m++] = enemies[k];
    targets[m] = kNone;
    if (m == 0) {
        ChooseFacing(officer);
        return 0;
    }
    // A confused unit of the player is not handed to the player but goes on to the automatic
    // choice.
    if (IsPlayerControlled(officer) && !IsUnitConfused(officer))
        return Services.personAttack != nullptr ? Services.personAttack(officer) : 0;
    if (PlannedTarget == kNone) PresetAttackFromCell(officer, GetUnitX(officer), GetUnitY(officer));
    const int t = PlannedTarget;
    if (t == kNone) {
        ChooseFacing(officer);
        return 0;
    }
    // The plan is cleared before the attack starts, so a later call cannot repeat it.
    PlannedTarget = kNone;
    const int k = GetUnitAttackChoice(officer);
    if (k == kNone) return 0;
    SetUnitAttackChoice(officer, kNone);
    // The plan may date from before the move, so the target must still be an enemy on the map with
    // an attack open against it, and adjacent unless the unit shoots.
    if ((UnitStepDistance(officer, t) <= 1 || k == AttackBow || k == AttackFireArrows) && IsUnitOnMap(t) &&
        AreUnitsEnemies(officer, t) && InList(t, targets))
        return AttackKindTable[k](officer, t);
    return 0;
}
