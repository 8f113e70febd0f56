/*
 * Plays one computer unit's turn by trying steps in a fixed order until one of them returns 1.
 * RunDefenderSequence and RunAttackerSequence hold the two orders. Both start with retreat, fire,
 * rest and support tactics, then turn to holding castles or to the depot and the assault. A step
 * returns 0 to pass the unit on, so its place in the chain is its priority. The steps share the
 * figures in BattleSituation and the reach marks on the map, and both must describe this unit
 * before a sequence starts. Cells found by the search functions are handed straight to MoveTo.
 */
#include "battle/battle_sequences.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_ai.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/formation.h"
#include "battle/movement.h"
#include "battle/unit_action_ai.h"
#include "data/city_table.h"
#include "data/officer_table.h"

namespace {

constexpr int kRetreatMessage = 21120;
constexpr int kNone = kBattleNone;
// Means "no cell". MoveTowardCell answers 0 for it, so a search that found nothing can be passed
// to MoveTo and simply counts as a move that failed.
constexpr Point kNoCell{kBattleNone, kBattleNone};

using List = uint16_t[kBattleUnitCount + 1];

const BattleSituation& S() { return GetBattleSituation(); }

// A tactic service left unset counts as a step that did nothing, so the sequence goes on to the
// next one.
int Tactic(int (*step)(int), int unit) { return step != nullptr ? step(unit) : 0; }
int TryTactics(int unit) { return Tactic(GetBattleAiServices().tryTactics, unit); }
int TrySupportTactics(int unit) { return Tactic(GetBattleAiServices().trySupportTactics, unit); }
int TryFallbackTactics(int unit) { return Tactic(GetBattleAiServices().tryFallbackTactics, unit); }
int TryFireRelief(int unit) { return Tactic(GetBattleAiServices().tryFireRelief, unit); }

void Speak(int message, int officer) {
    if (IsBattleUnseen() == 0 && GetBattleAiServices().speak != nullptr) GetBattleAiServices().speak(message, officer);
}

int Share(int a, int b) { return static_cast<int>(SharePercent(static_cast<uint32_t>(a), static_cast<uint32_t>(b))); }

// The cell of a castle; none for no castle.
Point CastleCell(int castle) {
    // Castles are numbered from 1. Numbers out of range, kNone among them, and castles that do not
    // exist give kNoCell, so the result of ChooseCastleToDefend needs no test before it is used
    // here.
    if (castle < 1 || castle > kBattleCastleCount || IsNoCastle(GetCastleId(castle))) return kNoCell;
    return GetCastleCell(castle);
}
// kNoCell never matches, whatever coordinates the unit has.
bool At(int unit, Point p) { return p.x != kNone && GetUnitX(unit) == p.x && GetUnitY(unit) == p.y; }
int MoveTo(int unit, Point p) { return MoveTowardCell(unit, p.x, p.y); }
int CellDistance(Point a, Point b) { return CellStepDistance(a.x, a.y, b.x, b.y); }
// Free means without a unit and without fire. Terrain is not tested, so a caller that needs
// passable ground must check that itself.
bool IsFreeCell(Point p) { return !IsCellOccupied(p.x, p.y) && !TestCellOverlay(p.x, p.y, CellBurning); }
bool OnUntakenCastle(int unit) {
    if (!IsUnitOnCastleCell(unit)) return false;
    int c = CastleAtCell(GetUnitX(unit), GetUnitY(unit));
    return c != kNone && !IsCastleTaken(c);
}
bool IsRulerUnit(int unit) { return IsOfficerRuler(unit); }
Point DepotCell() { return GetProvisionsDepotCell(); }

int Enemies(int unit, uint16_t* out) {
    return CollectBattleUnitsOf(unit, QueryEnemySides | QueryOnMapOnly, nullptr, out);
}

}  // namespace

int MoveTowardCell(int unit, int x, int y) {
    if (x == kNone) return 0;
    return MoveToward(unit, x, y);
}

int ChooseCastleToDefend(int unit) {
    // The protected unit counts only when it belongs to the side now moving; otherwise the castles
    // are compared by the enemies' threat alone.
    const int protect = S().protectUnit != kNone && GetUnitSide(S().protectUnit) == GetCurrentSide() ? S().protectUnit
                                                                                                      : kNone;
    List enemies;
    const int n = Enemies(unit, enemies);
    int best = kNone, top = 0;
    for (int c = 1; c <= kBattleCastleCount; ++c) {
        if (IsNoCastle(GetCastleId(c)) || IsCastleTaken(c)) continue;
        Point cell = GetCastleCell(c);
        int s = 0;
        if (protect != kNone && At(protect, cell)) s = std::min(s + 30000, 65535);
        // Each enemy's weight fades with its distance from the castle. A weight of 100 adds 100 at
        // distance 0 and 50 at distance 6.
        for (int k = 0; k < n; ++k) s += TroopWeight(enemies[k]) * 6 / (UnitCastleDistance(enemies[k], c) + 6);
        // The score fades more slowly with this unit's own distance: 100 becomes 50 at distance
        // 16. The floor of 1 lets an unthreatened castle still beat having none, so kNone comes
        // back only when no untaken castle exists. On a tie the lower number wins.
        int v = std::max(MultiplyDivide(s, 16, UnitCastleDistance(unit, c) + 16), 1);
        if (v > top) {
            top = v;
            best = c;
        }
    }
    return best;
}

bool ShouldRetreat(int unit) {
    const BattleSituation& s = S();
    // An ordinary unit does not give up while its side has two or more units. The tests below are
    // for a ruler or for the last unit.
    if (!IsRulerUnit(unit) && s.ownUnitCount >= 2) return false;
    // Reinforcements on the way are counted with the present strength, and the sum is capped at
    // 65535 before the comparison.
    if (s.ownArriving > 0 && Share(std::min(s.ownArriving + s.ownStrength, 65535), s.enemyStrength) > 39) return false;
    // Attackers give up sooner than defenders. At a strength share of 15 an attacker retreats,
    // while a defender stays unless its own share against the enemy is below 5.
    return (IsAttackUnit(unit) && s.strengthShare < 20) || s.strengthShare < 10 || s.unitShareVsEnemy < 5;
}

int TryRetreat(int unit) {
    uint8_t cities[kCityCount + 2];
    const int n = ChooseWithdrawCities(unit, cities);
    // Without a city to withdraw to there is no retreat, however bad the position is.
    if (n == 0) return 0;
    // Drawn before the decision, so a random number is used up even when the unit stays.
    const int city = cities[RandomBelow(static_cast<uint32_t>(n))];
    const BattleSituation& s = S();
    if (ShouldRetreat(unit)) {
        // A ruler who is a small part of a camp that is still strong first tries to get behind the
        // others, and leaves the battle only if that move fails.
        if (IsRulerUnit(unit) && s.unitShareOfCamp < 10 && s.strengthShare > 40 && FallBack(unit) == 1) return 1;
        Speak(kRetreatMessage, unit);
    } else {
        // A unit that is nearly gone may leave without the retreat message. It must be a tiny
        // share of its camp, or for an attacker of the enemy, have a strength of 4 or less and be
        // weaker than the enemy. Failing one of these, it stays.
        bool silent = s.unitShareOfCamp <= 1 || (IsAttackUnit(unit) && s.unitShareVsEnemy <= 1);
        if (!silent || s.unitStrength >= s.enemyStrength || s.unitStrength > 4) return 0;
    }
    FleeOrBeCaptured(unit, city);
    return 1;
}

int FallBack(int unit) {
    // Only attackers of the main side head for the depot, and only while its cell is free. If that
    // move fails, the unit takes the safest reachable cell like the others.
    Point depot = DepotCell();
    if (IsAttackUnit(unit) && IsMainSideUnit(unit) && depot.x != kNone && IsFreeCell(depot) &&
        MoveTo(unit, depot) == 1)
        return 1;
    return MoveTo(unit, FindSafestReachableCell(unit));
}

Point FindSafestReachableCell(int unit) {
    Point best = kNoCell;
    int lowest = 65535;
    ScanCellsFromRandomStart([&](int x, int y) {
        // Relies on the reach marks already being set for this unit, since nothing here computes
        // them.
        if (!TestCellOverlay(x, y, CellReachMark) || !IsFreeCell({x, y})) return;
        int p = PressureAtCell(unit, x, y);
        // Only a lower pressure replaces the best cell, so among equals the first one scanned
        // wins, and the random start of the scan varies which one that is.
        if (p < lowest) {
            lowest = p;
            best = {x, y};
        }
    });
    return best;
}

int ChargeOutOfFire(int unit) {
    List adjacent;
    const int n = CollectNeighbourUnitsOf(unit, QueryEnemySides, nullptr, adjacent);
    // Charging out needs an adjacent enemy and a unit able to charge. A unit on a castle cell does
    // not charge, so it keeps the castle.
    if (n == 0 || IsUnitOnCastleCell(unit) || !CanCharge(unit)) return 0;
    int winner = kNone, top = 0;
    for (int k = 0; k < n; ++k) {
        const int e = adjacent[k];
        // An enemy with no breakthrough direction is skipped, because charging it would not carry
        // the unit out of the fire.
        if (BreakthroughDirection(unit, e) == kNone) continue;
        int tu = GetUnitTroops(unit), te = GetUnitTroops(e);
        int d = ComputeLosses(unit, e, tu, te, 8, 0, 1, false);
        int r = ComputeLosses(e, unit, te - d, tu, 8, 0, 1, false);
        int m = std::max(r - d, 0);
        if (m > top) {
            top = m;
            winner = e;
        }
    }
    return winner != kNone ? ChargeAttack(unit, winner) : 0;
}

int EscapeFire(int unit, int castle) {
    // Tried before the test for fire under the unit, so a unit that is not burning itself can
    // still use the relief tactic.
    if (TryFireRelief(unit) == 1) return 1;
    if (!IsUnitCellBurning(unit)) return 0;
    if (IsAttackUnit(unit)) {
        // A burning attacker tries the ways out in order: a small unit leaves or falls back, then
        // comes the charge, the castle, and a place near the nearest enemy.
        if (S().unitShareOfCamp < 10 && (TryRetreat(unit) == 1 || FallBack(unit) == 1)) return 1;
        if (ChargeOutOfFire(unit) == 1) return 1;
        if (MoveTo(unit, CastleCell(castle)) == 1) return 1;
        const int near = S().nearestEnemy;
        if (near != kNone && IsUnitOnMap(near) &&
            MoveTo(unit, FindAttackPositionNear(unit, GetUnitX(near), GetUnitY(near), false, false)) == 1)
            return 1;
    } else if (CountUntakenCastles() == 1 && IsUnitOnCastleCell(unit)) {
        // A defender on the last untaken castle stays in the fire and acts from there, because
        // stepping off would leave that castle open.
        ActInPlace(unit, kNone);
        return 1;
    }
    return MoveTo(unit, FindBestAdjacentCell(unit));
}

Point FindBestAdjacentCell(int unit) {
    const int wind = GetWindDirection();
    // Turns the wind's number into one of the four step directions: winds 1 and 2 give 1, winds 3
    // and 4 give 2. Without wind the value is kNone, which matches no direction.
    const int downwind = wind == 0 ? kNone : (wind + 1) / 2;
    const uint8_t* order = ShuffledDirections();
    Point best = kNoCell;
    int top = 0;
    for (int i = 0; i < 4; ++i) {
        // Read again for each direction, because Step changes x and y.
        int x = GetUnitX(unit), y = GetUnitY(unit);
        if (!Step(x, y, order[i]) || !IsFreeCell({x, y})) continue;
        int v = CellDefenceValue(unit, x, y);
        // Cells that do not lie downwind gain a fifth, so 100 becomes 120 and a somewhat better
        // cell downwind can lose to them. Equal values are settled by the shuffled order.
        if (order[i] != downwind) v += v / 5;
        if (v > top) {
            top = v;
            best = {x, y};
        }
    }
    return best;
}

int CellDefenceValue(int unit, int x, int y) {
    int t = GetTerrainFactor(unit, x, y);
    if (t == kNone) t = 0;
    const int e = CollectNeighbourUnits(unit, x, y, QueryEnemySides | QueryEightCells, nullptr, nullptr);
    const int f = CollectNeighbourUnits(unit, x, y, QueryFriendlySides | QueryEightCells, nullptr, nullptr);
    // More terrain value and friends raise the result, and enemies lower it. Terrain 8 with nobody
    // near gives 8 * 10 * 10 / 10 = 80, and two enemies bring it down to 800 / 12 = 66. The first
    // friend changes nothing, since 1 + 9 equals the 10 used for none. The next step turns 66 into
    // 88 on a castle.
    int v = t * 10 * (f == 0 ? 10 : f + 9) / (e + 10);
    if (IsCastleCellAt(x, y) || IsTerrainKind8(x, y)) v = v * 4 / 3;
    return v;
}

// The base is the threat where the unit stands: a cell is worth the move
// only when it is nearer the fight than that.
Point FindAttackPositionNear(int unit, int x, int y, bool skipOwnCell, bool mustReach) {
    Point own = GetUnitCell(unit);
    if (own.x == x && own.y == y) return kNoCell;
    // From a burning cell, or when the own cell is excluded, the base is 0 and any candidate with
    // a threat above 0 is good enough.
    int best = IsUnitCellBurning(unit) || skipOwnCell ? 0 : ThreatAtCell(unit, own.x, own.y);
    Point answer = kNoCell;
    const int start = RandomBelow(5);
    for (int i = 0; i < 5; ++i) {
        // Number 0 is the given cell itself and 1 to 4 are its neighbours. When a unit stands on
        // the given cell it is not free, so one of the neighbours is chosen. The random start
        // decides between equal threats.
        int d = (start + i) % 5, cx = x, cy = y;
        if (d != 0 && !Step(cx, cy, d)) continue;
        if (!IsOnBattleMap(cx, cy) || IsBlockedTerrain(cx, cy) || !IsFreeCell({cx, cy})) continue;
        if (mustReach && !TestCellOverlay(cx, cy, CellReachMark)) continue;
        if (skipOwnCell && cx == own.x && cy == own.y) continue;
        int t = ThreatAtCell(unit, cx, cy);
        if (t > best) {
            best = t;
            answer = {cx, cy};
        }
    }
    return answer;
}

int RestWoundedUnit(int unit) {
    // Rest is for a unit whose wounded are at least as many as its troops: 3000 wounded with 3000
    // troops qualifies, 2999 does not. From day 25, or when the unit alone is stronger than the
    // enemy, it goes on with the fight.
    if (GetUnitWounded(unit) < GetUnitTroops(unit) || GetBattleDay() >= 25 || S().enemyStrength < S().unitStrength)
        return 0;
    if (At(unit, S().targetCell)) {
        ActInPlace(unit, kNone);
        return 1;
    }
    return MoveTo(unit, S().targetCell);
}

int ActInPlace(int unit, int purpose) {
    // The steps run until one succeeds. The result is 1 even if none of them does, so calling this
    // ends the sequence and the unit keeps its cell. A purpose of kNone leaves out the formation
    // change.
    if (TryTactics(unit) == 0 && ChangeFormationFor(unit, purpose) == 0 && DecideUnitAction(unit, false) == 0)
        TryFallbackTactics(unit);
    return 1;
}

int FindFormationChanger(int unit) {
    List side;
    const int n = CollectBattleUnitsOf(unit, QueryOwnSide | QueryOnMapOnly, nullptr, side);
    int changer = kNone, fewest = 0x7FFFFFFF;
    for (int k = 0; k < n; ++k) {
        const int o = side[k];
        // The changer must not have acted yet, because the change costs him his turn in
        // ApplyFormationChange.
        if (!CanChangeFormation(o) || HasUnitActed(o)) continue;
        // The officer with the fewest soldiers is taken, so the turn given up is that of the
        // smallest unit. On a tie the later one in the list wins.
        if (GetOfficerSoldiers(o) <= fewest) {
            fewest = GetOfficerSoldiers(o);
            changer = o;
        }
    }
    return changer;
}

int ApplyFormationChange(int unit, int changer, int oldFormation, int newFormation) {
    // Keeping the same formation returns 0 before anything is spent, so the changer can still act.
    if (oldFormation == newFormation) return 0;
    SetOfficerFormation(unit, newFormation);
    // The unit gets a full day's moves again, read after the new formation has been set.
    SetUnitMoves(unit, GetUnitDailyMoves(unit));
    MarkUnitActed(changer);
    // When another officer made the change, he is the one marked as having acted and not this
    // unit. The flag records that case.
    if (changer != unit) GetBattleSituation().flags |= SituationChangedByOther;
    return 1;
}

int ChangeFormationFor(int unit, int purpose) {
    if (purpose == kNone || IsUnitWithoutFormation(unit)) return 0;
    const int changer = FindFormationChanger(unit);
    if (changer == kNone) return 0;
    const int kind = GetUnitTerrainKind(unit);
    // Terrain kinds 3 and 4 use row 4, kinds 5 and 6 use row 5, and the rest use row 1. The row is
    // also stored in the situation before a formation is looked up.
    const int row = kind == 3 || kind == 4 ? 4 : kind == 5 || kind == 6 ? 5 : 1;
    GetBattleSituation().formationRow = row;
    return ApplyFormationChange(unit, changer, GetOfficerFormation(unit), BestKnownFormation(unit, purpose, row));
}

int ChangeFormationIfWise(int unit, int purpose) {
    const int changer = FindFormationChanger(unit);
    if (changer == kNone) return 0;
    List enemies;
    const int n = Enemies(unit, enemies);
    int near = 0;
    for (int k = 0; k < n; ++k)
        if (UnitStepDistance(unit, enemies[k]) < 3) near += StrengthPoints(enemies[k]);
    const int s = Share(S().unitStrength, near);
    if (BattleChance(50, unit, changer) && s < 60) return 0;
    const int present = GetOfficerFormation(unit);
    if (IsUnitWithoutFormation(unit) || present == kNoFormation) return 0;
    int wanted;
    // Without a purpose the strength share decides: above 80 speed, below 40 defence, and from 40
    // to 80 the bow formation.
    if (purpose == PurposeSpeed || (purpose == kNone && S().strengthShare > 80)) wanted = S().speedFormation;
    else if (purpose == PurposeDefence || (purpose == kNone && S().strengthShare < 40)) wanted = S().defenceFormation;
    else if (purpose == PurposeOffence) wanted = S().offenceFormation;
    else wanted = S().bowFormation;
    if (wanted == present) return 0;
    if (s >= 60) return ApplyFormationChange(unit, changer, present, wanted);
    // Reached when the enemies close by are too strong for a change. The unit then falls back from
    // a single enemy, and otherwise leaves the turn to the next step.
    return S().enemyUnitCount == 1 ? FallBack(unit) : 0;
}

int GuardWithRuler(int unit, int castle) {
    // This step is for the ruler, or for the last unit left on the side.
    if (!IsRulerUnit(unit) && S().ownUnitCount > 1) return 0;
    const Point cell = CastleCell(castle);
    const bool exposed = TestSituation(SituationRulerExposed);
    if (S().unitStrength < 50 && LocalShareAroundUnit(unit, unit, 2) < 30 && exposed) {
        bool helper = CollectNeighbourUnitsOf(unit, QueryFriendlySides, CanStillAct, nullptr) > 0;
        // A threatened ruler leaves an untaken castle only when a friend who can still act stands
        // beside it. The next line lets him give up the way to his castle while others remain
        // untaken.
        if (OnUntakenCastle(unit) && helper && FallBack(unit) == 1) return 1;
        if (!At(unit, cell) && CountUntakenCastles() > 1 && FallBack(unit) == 1) return 1;
    }
    if (!At(unit, cell)) {
        // A unit already on some other castle cell is not sent across the field to its assigned
        // one.
        if (IsUnitOnCastleCell(unit)) return 0;
        if (exposed && FallBack(unit) == 1) return 1;
        return MoveTo(unit, cell);
    }
    return ActInPlace(unit, PurposeDefence);
}

int ReturnToCastle(int unit, int castle) {
    const Point cell = CastleCell(castle);
    if (cell.x == kNone) return 0;
    // A castle within reach and free is entered at once. The long walk to one out of reach or
    // occupied is tried only when no more than one untaken castle remains.
    if (TestCellOverlay(cell.x, cell.y, CellReachMark) && IsFreeCell(cell)) return MoveTo(unit, cell);
    return CountUntakenCastles() <= 1 ? MoveTo(unit, cell) : 0;
}

int ProtectUnitInDanger(int unit) {
    const int p = S().protectUnit, near = S().nearestEnemy;
    if (p == kNone || p == unit || !IsUnitOnMap(p)) return 0;
    const int share = LocalShareAroundUnit(unit, p, 5);
    // A share above 90 means no danger, and with more than 15000 troops a share above 70 is
    // enough. Otherwise only the most threatened unit or a ruler is helped.
    if (share > 90 || (share > 70 && GetUnitTroops(p) > 15000)) return 0;
    if (p != S().mostThreatenedUnit && !IsRulerUnit(p)) return 0;
    // An enemy that can already strike the protected unit from where it stands is attacked before
    // any move toward that unit.
    if (near != kNone && GetUnitRange(near) >= UnitStepDistance(near, p) && AttackTarget(unit, near) == 1) return 1;
    if (MoveTo(unit, FindAttackPositionNear(unit, GetUnitX(p), GetUnitY(p), false, false)) == 1) return 1;
    if (MoveTo(unit, GetUnitCell(p)) == 1) return 1;
    if (UnitStepDistance(unit, p) != 1) return DecideUnitAction(unit, false) == 1 || AttackTarget(unit, near) == 1;
    return ActInPlace(unit, PurposeDefence);
}

int HoldStrongPoint(int unit, int castle) {
    const int near = S().nearestEnemy;
    const Point cell = CastleCell(castle);
    if (IsUnitOnTerrainKind(unit, 8) && near != kNone) {
        const int nc = CellDistance(GetUnitCell(near), cell);
        // Holds when the unit stands between the enemy and the castle. With the enemy 6 from the
        // castle, a unit 3 from the castle and 4 from the enemy stays.
        if (CellDistance(GetUnitCell(unit), cell) < nc && UnitStepDistance(unit, near) < nc)
            return ActInPlace(unit, PurposeDefence);
    }
    const int m = S().mostThreatenedUnit;
    if (m != kNone && IsUnitOnTerrainKind(m, 8)) {
        if (MoveTo(unit, GetUnitCell(m)) == 1) return 1;
        return ActInPlace(unit, PurposeDefence);
    }
    return 0;
}

int ApproachCastle(int unit, int castle) {
    const Point cell = CastleCell(castle);
    if (cell.x == kNone || At(unit, cell)) return 0;
    if (MoveTo(unit, FindAttackPositionNear(unit, cell.x, cell.y, false, false)) == 1) return 1;
    return MoveTo(unit, cell);
}

int RaidDepot(int unit, int castle) {
    // Goes on only with a strength share of 80 or more, or for a unit that is less than a tenth of
    // its camp and can be spared.
    if (S().strengthShare <= 79 && S().unitShareOfCamp >= 10) return 0;
    const Point depot = DepotCell(), cell = CastleCell(castle);
    if (depot.x == kNone) {
        // The speed formation is for the long way; once near the goal, the unit moves on without
        // changing.
        if (!IsNearCell(unit, cell.x, cell.y) && ChangeFormationIfWise(unit, PurposeSpeed) == 1) return 1;
        return ApproachCastle(unit, castle);
    }
    if (!IsNearCell(unit, depot.x, depot.y) && ChangeFormationIfWise(unit, PurposeSpeed) == 1) return 1;
    return MoveTo(unit, depot);
}

int HoldCastle(int unit, int castle) {
    const Point cell = CastleCell(castle);
    // A unit on its untaken castle ends its turn here, so the steps that would draw it away are
    // not tried.
    if (At(unit, cell) && !IsCastleTaken(castle)) return ActInPlace(unit, PurposeDefence);
    if (ReturnToCastle(unit, castle) == 1 || ProtectUnitInDanger(unit) == 1 || HoldStrongPoint(unit, castle) == 1)
        return 1;
    return RaidDepot(unit, castle);
}

int ArcherEngage(int unit, int target) {
    if (target == kNone || !IsUnitOnMap(target)) return 0;
    if (TestSituation(SituationUrgent) || !TestSituation(SituationBowFormation)) return 0;
    // The target must not outrange the unit, or it could answer from cells the unit cannot hit.
    if (GetUnitRange(unit) < GetUnitRange(target)) return 0;
    if (HasRattanArmour(target) && !CanShootFireArrows(unit)) return 0;
    // Acts from the present cell if possible and looks for a shooting cell only when that fails.
    if (DecideUnitAction(unit, false) == 1) return 1;
    return MoveTo(unit, FindShootingCell(unit, target));
}

int EscortUnit(int unit, int protect) {
    if (!IsMainSideUnit(unit) || protect == kNone || TestSituation(SituationUrgent)) return 0;
    // A unit leaves a castle cell to escort only if more than one castle is untaken and the share
    // around the protected unit is above 59.
    if (IsUnitOnCastleCell(unit) && (CountUntakenCastles() <= 1 || LocalShareAroundUnit(unit, protect, 5) <= 59))
        return 0;
    if (protect == unit) return 0;
    return MoveTo(unit, FindAttackPositionNear(unit, GetUnitX(protect), GetUnitY(protect), false, false));
}

int SupportProtectUnit(int unit, int protect) {
    if (IsUnitOnCastleCell(unit)) return 0;
    if (protect != kNone && UnitStepDistance(unit, protect) == 1 && DecideUnitAction(unit, false) == 1) return 1;
    if (S().enemyUnitCount <= 1 || S().strengthShare >= 70) return 0;
    return EscortUnit(unit, protect) == 1 || ArcherEngage(unit, S().nearestEnemy) == 1;
}

int DefendFromCastle(int unit, int castle) {
    const int near = S().nearestEnemy;
    const Point cell = CastleCell(castle);
    if (near == kNone) return MoveTo(unit, cell);
    if (IsAllySideUnit(unit) && PressAttack(unit, castle) == 1) return 1;
    if (TryTactics(unit) == 1) return 1;
    // The limited action is tried while the enemy is more than 4 steps away or the unit is on its
    // castle. A unit that finds nothing to do on its untaken castle returns 0 and does not go out
    // to fight.
    if (UnitStepDistance(unit, near) > 4 || At(unit, cell)) {
        if (DecideUnitAction(unit, false) == 1) return 1;
        if (At(unit, cell) && !IsCastleTaken(castle)) return 0;
    }
    if (SupportProtectUnit(unit, S().protectUnit) == 1 || DecideUnitAction(unit, true) == 1) return 1;
    return ActInPlace(unit, PurposeDefence);
}

int HoldDepot(int unit, int castle) {
    const BattleSituation& s = S();
    const int day = GetBattleDay();
    // The depot is given up late in the battle, and earlier when the side is weak: at a strength
    // share of 25 it is held through day 14, at 50 through day 24.
    if ((day > 14 && s.strengthShare < 30) || day > 24 || IsAllySideUnit(unit) ||
        !TestSituation(SituationGuardDepot))
        return 0;
    if ((s.ownUnitCount <= 2 && s.enemyUnitCount < 3) || s.strengthShare < 40) {
        // A small or weak side holds the depot only while more enemies are expected, or while it
        // is outnumbered and has its own reinforcements coming.
        bool help = s.enemyArriving > 0 || (s.ownUnitCount < s.enemyUnitCount && s.ownArriving > 0);
        if (!help) return 0;
    }
    const Point depot = DepotCell();
    if (At(unit, depot) && s.strengthShare > 19) return ActInPlace(unit, PurposeDefence);
    if ((s.protectUnit == unit || s.unitShareOfCamp < 5) && s.enemyUnitCount > 1) {
        if ((LocalShareAroundUnit(unit, unit, 3) < 20 || s.unitShareOfCamp < 5) && s.ownUnitCount > 1 &&
            FallBack(unit) == 1)
            return 1;
        if (IsCellOccupied(depot.x, depot.y))
            return ChangeFormationIfWise(unit, PurposeSpeed) == 1 || MoveTo(unit, CastleCell(castle)) == 1;
        // ActInPlace returns 1 in every case, so from here the sequence ends whether or not the
        // unit moved.
        return MoveTo(unit, depot) == 1 || ActInPlace(unit, kNone) == 1;
    }
    if (IsCellOccupied(depot.x, depot.y)) return 0;
    return MoveTo(unit, depot) == 1 || ActInPlace(unit, kNone) == 1;
}

int AssaultCastle(int unit, int castle) {
    const Point cell = CastleCell(castle);
    if (cell.x == kNone) return 0;
    // A ruler weaker than the enemy does not lead the assault.
    if (IsRulerUnit(unit) && S().unitStrength < S().enemyStrength) return 0;
    // A castle within reach settles the step. If the move fails, the 0 goes back to the sequence
    // and PressAttack comes next.
    if (TestCellOverlay(cell.x, cell.y, CellReachMark)) return MoveTo(unit, cell);
    // With too small a share around the castle, the unit can only change formation here, to
    // offence when near and to speed when far.
    if (CastleAreaShare(unit, castle, 5) < 60)
        return ChangeFormationFor(unit, IsNearCell(unit, cell.x, cell.y) ? PurposeOffence : PurposeSpeed);
    if (AttackTarget(unit, S().nearestEnemy) == 1) return 1;
    return MoveTo(unit, cell);
}

int PressAttack(int unit, int castle) {
    // A superior side takes the nearest enemy, any other side the weakest. Without such a target
    // on the map the unit heads for the castle.
    const int target = TestSituation(SituationSuperior) ? S().nearestEnemy : S().weakestEnemy;
    if (target == kNone || !IsUnitOnMap(target)) return MoveTo(unit, CastleCell(castle));
    if (TryTactics(unit) == 1 || ArcherEngage(unit, target) == 1 || AttackTarget(unit, target) == 1) return 1;
    return MoveTo(unit, GetUnitCell(target));
}

int AttackTarget(int unit, int target) {
    if (target == kNone || !IsUnitOnMap(target)) return 0;
    if (UnitStepDistance(unit, target) == 1) {
        List camp;
        const int n = CollectBattleUnitsOf(unit, QueryFriendlySides | QueryOnMapOnly, nullptr, camp);
        // Stays -1 when no friend within three steps still has a turn, and the unit then attacks
        // from where it stands.
        int heaviest = -1;
        for (int k = 0; k < n; ++k)
            if (camp[k] != unit && !HasUnitActed(camp[k]) && UnitStepDistance(unit, camp[k]) < 4)
                heaviest = std::max(heaviest, TroopWeight(camp[k]));
        if (heaviest >= 0) {
            const int w = TroopWeight(unit);
            // A unit far too weak for the target makes room for a heavier friend who is still to
            // act. The step ends with the result of that move, even if it is 0.
            if (Share(w, TroopWeight(target)) < 5 && w < heaviest) return FallBack(unit);
            // Looks for another reachable cell beside the target, never the unit's own, so that
            // the waiting friend can use the one it leaves.
            Point cell = FindAttackPositionNear(unit, GetUnitX(target), GetUnitY(target), true, true);
            if (MoveTo(unit, cell) == 1) return 1;
        }
    }
    return DecideUnitAction(unit, true);
}

int RunDefenderSequence(int unit) {
    // May be kNone when no untaken castle is left. CastleCell then gives kNoCell, and the moves to
    // the castle fail without harm to the rest of the chain.
    const int castle = ChooseCastleToDefend(unit);
    if (TryRetreat(unit) == 1 || EscapeFire(unit, castle) == 1 || RestWoundedUnit(unit) == 1 ||
        TrySupportTactics(unit) == 1 || GuardWithRuler(unit, castle) == 1 || HoldCastle(unit, castle) == 1 ||
        DefendFromCastle(unit, S().bestCastle) == 1)
        return 1;
    return TryFallbackTactics(unit);
}

int RunAttackerSequence(int unit) {
    const int castle = S().bestCastle;
    // The depot comes before the assault, so a unit that has to guard it does not leave for the
    // castle. PressAttack is last because it seeks a fight wherever the enemy is.
    if (TryRetreat(unit) == 1 || EscapeFire(unit, castle) == 1 || RestWoundedUnit(unit) == 1 ||
        TrySupportTactics(unit) == 1 || HoldDepot(unit, castle) == 1 || AssaultCastle(unit, castle) == 1 ||
        PressAttack(unit, castle) == 1)
        return 1;
    return TryFallbackTactics(unit);
}
