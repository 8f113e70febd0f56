/*
 * Finds where a unit can go on the battle map, walks it there and settles what it meets on
 * arrival. ComputeMoveCosts spreads out from a cell and leaves its costs in MoveCostGrid;
 * BestStepDirection reads that grid, and MoveUnitAlongPath pays for the steps from the unit's
 * movement points. The grid and the cell overlays are shared, so their results must be used before
 * another search overwrites them. Castle, depot and mire depend on the cell the unit stands on and
 * therefore come after the walk.
 */
#include "battle/movement.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/formation.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/officer_skills.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "media/frame_pacing.h"

namespace {

MovementServices Services;

// Directions 1 to 4 turn clockwise from up, 5 to 8 clockwise from up-right, and 9 to 12 repeat 1
// to 4 at two cells. MoveUnitTo relies on this order for the facing.
constexpr int kStepX[13] = {0, 0, 1, 0, -1, 1, 1, -1, -1, 0, 2, 0, -2};
constexpr int kStepY[13] = {0, -1, 0, 1, 0, -1, 1, 1, -1, -2, 0, 2, 0};
// The cost of entering terrain kinds 0..8 by the ground of the formation;
// 255 cannot be entered.
constexpr uint8_t kStepCosts[3][9] = {
    {255, 2, 2, 4, 5, 8, 6, 5, 5},
    {255, 5, 4, 2, 2, 8, 6, 5, 5},
    {255, 5, 4, 6, 8, 2, 2, 5, 5},
};
constexpr int kCastleTakenMessage = 40011;
constexpr int kDepotSeizedMessage = 35075;
constexpr int kMiredMessage = 35063;
constexpr int kFameForCastle = 100;
constexpr int kFameForDepot = 100;
// %s軍の兵糧を\n奪いました！ and %s軍に兵糧を\n奪われました！
constexpr const char* kWeSeized =
    "%s\x8cR\x82\xcc\x95\xba\x97\xc6\x82\xf0\n\x92" "D\x82\xa2\x82\xdc\x82\xb5\x82\xbd\x81I";
// The literal is split before the D because a hex escape takes in all hex digits that follow it.
constexpr const char* kTheySeized =
    "%s\x8cR\x82\xc9\x95\xba\x97\xc6\x82\xf0\n\x92" "D\x82\xed\x82\xea\x82\xdc\x82\xb5\x82\xbd\x81I";

uint8_t Directions[4] = {1, 2, 3, 4};

int Index(int x, int y) { return x + kBattleMapWidth * y; }

void Speak(int message, int officer) {
    if (IsBattleUnseen() == 0 && Services.speak != nullptr) Services.speak(message, officer);
}

bool EnemyOn(int officer, int x, int y) {
    int o = UnitAtCell(x, y);
    return o != kBattleNone && AreUnitsEnemies(officer, o);
}

// The search queue: one slot per cell, kept in rising order of cost.
struct CostQueue {
    // A ring starting at head. A search queues a cell at most once, since it has a cost in the
    // grid from then on, so the ring cannot overflow.
    uint16_t cells[kBattleCellCount];
    int head = 0, count = 0;
    void Push(int cell, uint32_t cost) {
        // Dearer entries move back one slot until the new cell fits; among equal costs the cell
        // queued first comes out first. The costs compared are read from MoveCostGrid, so a cell's
        // cost must stand there before the next Push.
        int i = count++;
        while (i > 0) {
            int prev = cells[(head + i - 1) % kBattleCellCount];
            if (GetMoveCost(prev) <= cost) break;
            cells[(head + i) % kBattleCellCount] = static_cast<uint16_t>(prev);
            --i;
        }
        cells[(head + i) % kBattleCellCount] = static_cast<uint16_t>(cell);
    }
    int Pop() {
        int c = cells[head];
        head = (head + 1) % kBattleCellCount;
        --count;
        return c;
    }
};

void Tell(int message, int speaker, int a, int b, int city, int amount) {
    if (IsBattleUnseen() == 0 && Services.tell != nullptr) Services.tell(message, speaker, a, b, city, amount);
}

int FieldTroops(int officer) { return IsUnitOnField(officer) ? GetUnitTroops(officer) : 0; }

// What may follow an attacker's taking a castle; the first that happens
// ends the list.
void CastleFollowUps(int officer) {
    constexpr int kPopulace = 403, kSoldier = 408;
    const int fa = GetRulerFame(GetSideRuler(3)), fd = GetRulerFame(GetSideRuler(1));
    const int defender = GetRulerOfficer(GetSideRuler(1));
    const int attacker = GetRulerOfficer(GetSideRuler(3));
    // Fame 400 gives a chance of 400 / 15 = 26 percent. With 12000 attacking troops and a draw of
    // 2 the gift is 12000 / 12 + 100 = 1100, cut to the room left; with no room the list goes on
    // to the next event.
    if (fa >= 400 && fd < 200 && SumCampFieldTroops(CampDefence) >= SumCampFieldTroops(CampAttack) &&
        PercentChance(static_cast<uint32_t>(fa / 15))) {
        int amount = SumCampFieldTroops(CampAttack) / (10 + RandomBelow(6)) + 100;
        amount = std::min(amount, kMaxSideProvisions - GetSideProvisions(3));
        if (amount > 0) {
            Tell(40000, kPopulace, officer, defender, kNoCity, 0);
            Tell(40001, kPopulace, kBattleNone, kBattleNone, kNoCity, 0);
            Tell(40002, kBattleNone, kBattleNone, kBattleNone, kNoCity, amount);
            AddSideProvisions(3, amount);
            return;
        }
    }
    if (fa >= 500 && fd < 200 && GetUnitWounded(officer) >= 1000 &&
        PercentChance(static_cast<uint32_t>(fa / 50 + 5))) {
        Tell(40003, kPopulace, attacker, kBattleNone, kNoCity, 0);
        Tell(40004, kPopulace, kBattleNone, kBattleNone, kNoCity, 0);
        SetUnitWounded(officer, 0);
        AddOfficerMorale(officer, 15);
        Tell(40005, kPopulace, officer, kBattleNone, GetBattleContext().targetCity, 0);
        return;
    }
    if (fa < 200 && fa < fd && PercentChance(static_cast<uint32_t>((200 - fa) / 3 + 1))) {
        Tell(40006, kPopulace, defender, kBattleNone, kNoCity, 0);
        InflictLosses(officer, MultiplyDivide(GetUnitTroops(officer), 15 + RandomBelow(11), 100));
        SubOfficerMorale(officer, 10);
        Tell(40007, kBattleNone, kBattleNone, kBattleNone, kNoCity, 0);
        ClearEmptyUnit(officer, kBattleNone);
        return;
    }
    if (fa >= 600 && fd < 300 && GetUnitTroops(officer) < 4000 &&
        PercentChance(static_cast<uint32_t>(fa / 40 + 10))) {
        const int own = GetRulerOfficer(GetOfficerRuler(officer));
        Tell(40008, kSoldier, own, defender, kNoCity, 0);
        Tell(40009, kSoldier, own, kBattleNone, kNoCity, 0);
        int before = GetOfficerSoldiers(officer);
        int soldiers = before + fa * 3 + 500 + RandomBelow(500);
        // Fame 600 with a draw of 200 adds 1800 + 500 + 200 = 2500 men, up to the officer's
        // maximum. The outer max keeps a unit already above that maximum from losing men.
        SetOfficerSoldiers(officer, std::max(before, std::min(soldiers, GetOfficerMaxSoldiers(officer))));
        Tell(40010, kBattleNone, officer, kBattleNone, kNoCity, 0);
    }
}

}  // namespace

int SumCampFieldTroops(int camp) {
    int sum = 0;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideCamp(s) != camp || GetSideRuler(s) == 255) continue;
        // The count n bounds the walk, so a chain of units that loops back still ends.
        for (int o = GetSideUnitHead(s), n = 0; o != kBattleNone && n < kBattleUnitCount; o = GetOfficerNext(o), ++n)
            sum += FieldTroops(o);
    }
    return sum;
}

MovementServices& GetMovementServices() { return Services; }

// Moves x and y in place. A refused step leaves them alone in modes 0 and 1, while an unknown
// direction sets both to kBattleNone. Mode 0 refuses kind 0, so its answer is nonzero exactly when
// the step was made and callers can use Step as a test.
int StepInDirection(int& x, int& y, int direction, int mode) {
    if (direction < 0 || direction > 12) {
        x = y = kBattleNone;
        return 0;
    }
    int nx = x + kStepX[direction], ny = y + kStepY[direction];
    if (IsOnBattleMap(nx, ny) && GetTerrainKind(nx, ny) < 9) {
        int kind = GetTerrainKind(nx, ny);
        if (mode == 0 && kind == 0) return 0;
        x = nx;
        y = ny;
        return mode == 0 ? kind : 1;
    }
    if (mode == 2) {
        x = nx;
        y = ny;
    }
    return 0;
}
int Step(int& x, int& y, int direction) { return StepInDirection(x, y, direction, 0); }
int StepAny(int& x, int& y, int direction) { return StepInDirection(x, y, direction, 1); }

uint32_t GetMoveCost(int x, int y) { return IsOnBattleMap(x, y) ? MoveCostGrid[Index(x, y)] : kClosedCost; }
uint32_t GetMoveCost(int index) { return index >= 0 && index < kBattleCellCount ? MoveCostGrid[index] : kClosedCost; }
void SetMoveCost(int index, uint32_t cost) {
    if (index >= 0 && index < kBattleCellCount) MoveCostGrid[index] = cost;
}

// Closed terrain and fire are tested first and stop a unit without formation too; otherwise such a
// unit pays a flat 2 everywhere.
int StepCost(int officer, int x, int y) {
    if (!IsOnBattleMap(x, y)) return kClosedCost;
    int f = GetOfficerFormation(officer);
    if (f < 0 || f >= kFormationCount) return kClosedCost;
    int g = FormationTerrainClass(f);
    if (g < GroundFlat || g > GroundWater) g = GroundFlat;
    int kind = GetTerrainKind(x, y);
    int c = kind <= 8 ? kStepCosts[g][kind] : 255;
    if (c == 255) return kClosedCost;
    if (TestCellOverlay(x, y, CellBurning)) return kClosedCost;
    if (IsUnitWithoutFormation(officer)) return 2;
    // A table cost of 8 drops to 6; a cost of 2 drops to 0 and is lifted back to 2 below. Steps
    // must cost something, or the grid would not fall steadily toward a walk's destination.
    if (HasRattanArmour(officer) && kind == 5) c = c > 2 ? c - 2 : 0;
    return c < 2 ? 2 : c;
}

// The price depends on the purpose of the search. A range search closes enemy cells and passes
// friends at no extra cost. Planning prices fire at 30 instead of closing it and keeps enemy cells
// open. Outside a range search an occupied cell costs 5 more, so ground of cost 2 comes to 7.
int CellEntryCost(int x, int y, int flags, int officer) {
    if (flags & SearchRange) return EnemyOn(officer, x, y) ? static_cast<int>(kClosedCost) : StepCost(officer, x, y);
    bool enemy = EnemyOn(officer, x, y);
    if (enemy && !(flags & SearchPlanning)) return kClosedCost;
    if ((flags & SearchPlanning) && TestCellOverlay(x, y, CellBurning)) return 30;
    int c = StepCost(officer, x, y);
    if (c == static_cast<int>(kClosedCost)) return c;
    int o = UnitAtCell(x, y);
    if (o != kBattleNone && (enemy || !AreUnitsEnemies(officer, o))) c += 5;
    return c;
}

void MarkEnemyZones(int officer) {
    uint16_t enemies[kBattleUnitCount + 1];
    CollectBattleUnitsOf(officer, QueryEnemySides | QueryOnMapOnly, nullptr, enemies);
    for (int k = 0; enemies[k] != kBattleNone; ++k) {
        Point p = GetUnitCell(enemies[k]);
        SetCellOverlay(p.x, p.y, CellScratchMark);
        for (int d = 1; d <= 4; ++d) {
            int x = p.x, y = p.y;
            if (Step(x, y, d)) SetCellOverlay(x, y, CellScratchMark);
        }
    }
}

// Started from the unit's own cell this gives its range; started from a destination with
// SearchStopAtUnit it gives the costs a walk follows downhill. Answers 1 when the unit was found
// or the points ran out, 0 when the queue emptied or there was no unit or valid cell to start
// with.
int ComputeMoveCosts(int x, int y, int flags, int points, int officer) {
    for (int i = 0; i < kBattleCellCount; ++i) MoveCostGrid[i] = kUnreachedCost;
    ClearOverlayEverywhere(CellScratchMark);
    if (officer == kBattleNone) return 0;
    MarkEnemyZones(officer);
    if (flags & SearchRange) ClearOverlayEverywhere(CellReachMark);
    if (!IsOnBattleMap(x, y)) return 0;
    Point own = GetUnitCell(officer);
    int start = Index(x, y);
    MoveCostGrid[start] = 0;
    if ((flags & SearchStopAtUnit) && own.x == x && own.y == y) return 1;
    static CostQueue queue;
    queue.head = queue.count = 0;
    queue.Push(start, 0);
    int result = 0;
    while (queue.count > 0) {
        int h = queue.Pop();
        uint32_t e = MoveCostGrid[h];
        // Cells come out in rising cost, so the rest of the queue cannot lead further within the
        // points. With 10 points a cell at 8 may have queued a neighbour at 12; that cost stays in
        // the grid but is not marked below.
        if ((flags & SearchRange) && e >= static_cast<uint32_t>(points)) {
            result = 1;
            break;
        }
        int hx = h % kBattleMapWidth, hy = h / kBattleMapWidth;
        bool isOwn = hx == own.x && hy == own.y;
        // A cell beside an enemy can be entered but not passed through. The start is exempt, or a
        // unit already next to an enemy could not move off.
        if ((flags & SearchRange) && h != start && !isOwn && TestCellOverlay(hx, hy, CellScratchMark)) continue;
        bool stop = false;
        for (int d = 1; d <= 4; ++d) {
            int nx = hx, ny = hy;
            if (!Step(nx, ny, d)) continue;
            // Tested before zones and costs, so a unit standing beside an enemy is still found.
            // Its own cell needs no cost because the walk reads its neighbours.
            if ((flags & SearchStopAtUnit) && nx == own.x && ny == own.y) {
                stop = true;
                break;
            }
            int n = Index(nx, ny);
            // The first cost is final: the price depends on the cell entered, not on where the
            // step came from, and h was the cheapest cell left.
            if (MoveCostGrid[n] != kUnreachedCost) continue;
            // The destination is the start of the spread and keeps its cost of 0, so a walk may
            // end beside an enemy but not pass another such cell.
            if ((flags & SearchAvoidEnemyZones) && n != start && TestCellOverlay(nx, ny, CellScratchMark)) {
                MoveCostGrid[n] = kClosedCost;
                continue;
            }
            int m = CellEntryCost(nx, ny, flags, officer);
            if (m == static_cast<int>(kClosedCost)) {
                MoveCostGrid[n] = kClosedCost;
                continue;
            }
            MoveCostGrid[n] = e + static_cast<uint32_t>(m);
            queue.Push(n, MoveCostGrid[n]);
        }
        if (stop) {
            result = 1;
            break;
        }
    }
    if (flags & SearchRange) {
        for (int i = 0; i < kBattleCellCount; ++i) {
            int cx = i % kBattleMapWidth, cy = i / kBattleMapWidth;
            if ((cx != own.x || cy != own.y) && MoveCostGrid[i] <= static_cast<uint32_t>(points))
                SetCellOverlay(cx, cy, CellReachMark);
        }
    }
    return result;
}

int GroundStepCost(int ground, int kind) {
    if (ground < GroundFlat || ground > GroundWater || kind < 0 || kind > 8) return 255;
    return kStepCosts[ground][kind];
}

void ResetShuffledDirections() {
    for (int i = 0; i < 4; ++i) Directions[i] = static_cast<uint8_t>(i + 1);
}

// Makes up to ten swaps, with slots chosen from the day, the wind and the number of units still to
// act. Each call goes on from the order the last one left, and the result points at that shared
// array.
const uint8_t* ShuffledDirections() {
    int a = CollectBattleUnits(1, QueryAllSides | QueryOnMapOnly, [](int o) { return !HasUnitActed(o); }, nullptr);
    for (int i = 0; i < 10; ++i) {
        int d = GetBattleDay() * 4 + GetWindDirection() + a + i;
        int p = BattleValue(4, d, d), q = BattleValue(4, i + 2 * d, i + 2 * d);
        if (p < 0 || p > 3 || q < 0 || q > 3) continue;
        uint8_t t = Directions[p];
        Directions[p] = Directions[q];
        Directions[q] = t;
    }
    return Directions;
}

int BestStepDirection(int x, int y) {
    if (GetMoveCost(x, y) == 0) return kBattleNone;
    const uint8_t* order = ShuffledDirections();
    int best = kBattleNone;
    uint32_t lowest = 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) {
        int nx = x, ny = y;
        if (!Step(nx, ny, order[i])) continue;
        // Only toward cells the search reached: beyond them the unit would
        // wander off at random.
        uint32_t c = GetMoveCost(nx, ny);
        if (c < kUnreachedCost && c < lowest) {
            lowest = c;
            best = order[i];
        }
    }
    return best;
}

// A cell names one unit. A unit passing over a friend does not claim the cell, so on leaving it
// clears the cell only where its own name stands.
void MoveUnitTo(int officer, int x, int y, int direction) {
    if (IsUnitOnMap(officer)) {
        Point p = GetUnitCell(officer);
        if (UnitAtCell(p.x, p.y) == officer) SetCellUnit(p.x, p.y, kBattleNone);
        RedrawBattleCell(p.x, p.y);
    }
    SetUnitCell(officer, x, y);
    if (x == kBattleNone) return;
    if (!IsCellOccupied(x, y)) SetCellUnit(x, y, officer);
    if (direction != kBattleNone) SetUnitFacing(officer, (direction - 1) & 3);
    RedrawBattleCell(x, y);
    if (IsBattleUnseen() == 0 && !IsPlayerControlled(officer) && !IsUnitInView(officer)) CentreOnUnit(officer);
}

// Searches once from the destination, then steps to the cheapest neighbour while the points last.
// With 10 points and steps of 4, 4 and 5 the unit makes two steps and keeps 2. A trial moves the
// unit as well and spares just its stored points and quick attack. The search also overwrites the
// reach marks.
int MoveUnitAlongPath(int officer, int x, int y, bool trial) {
    const int start = GetUnitMoves(officer);
    int p = start;
    ComputeMoveCosts(x, y, SearchStopAtUnit | SearchRange | SearchAvoidEnemyZones, p, officer);
    while (p > 0) {
        Point at = GetUnitCell(officer);
        int d = BestStepDirection(at.x, at.y);
        if (d == kBattleNone) break;
        int nx = at.x, ny = at.y;
        Step(nx, ny, d);
        // This happens when the destination itself holds an enemy, since the search closes such
        // cells on the way. The points left are forfeited.
        if (EnemyOn(officer, nx, ny)) {
            p = 0;
            break;
        }
        int c = StepCost(officer, nx, ny);
        if (p < c) break;
        MoveUnitTo(officer, nx, ny, d);
        if (IsBattleUnseen() == 0) WaitFrames(2);
        p -= c;
    }
    if (p != start && !trial) {
        SetUnitMoves(officer, p);
        ClearUnitQuickAttack(officer);
    }
    return p;
}

int TakeCastle(int officer) {
    if (!IsUnitOnMap(officer) || !IsUnitOnCastleCell(officer) || !IsAttackUnit(officer)) return 0;
    Point p = GetUnitCell(officer);
    int castle = CastleAtCell(p.x, p.y);
    if (castle == kBattleNone || IsNoCastle(GetCastleId(castle)) || IsCastleTaken(castle)) return 0;
    Speak(kCastleTakenMessage, officer);
    AddOfficerFame(officer, kFameForCastle);
    SetOfficerCastlesTaken(officer, GetOfficerCastlesTaken(officer) + 1);
    MarkCastleTaken(castle);
    // The castle is already marked when the end is tested, and the follow-ups are skipped once the
    // battle is over. They belong to side 3, not to other attacking sides.
    if (CheckBattleEnd() == 1) return 1;
    if (GetUnitSide(officer) == 3) CastleFollowUps(officer);
    return 0;
}

int TakeProvisions(int officer) {
    if (!IsUnitOnMap(officer) || !IsDefenceUnit(officer)) return 0;
    Point p = GetUnitCell(officer);
    if (!TestCellOverlay(p.x, p.y, CellProvisionsDepot)) return 0;
    ClearCellOverlay(p.x, p.y, CellProvisionsDepot);
    SetProvisionsDepotCell(kBattleNone, kBattleNone);
    int food = GetSideProvisions(3);
    if (food == 0) return 0;
    if (IsBattleUnseen() == 0 && Services.notice != nullptr) {
        int side = GetUnitSide(officer);
        bool ours = IsPlayerSide(side);
        const char* name = GetSideRulerName(ours ? 3 : side);
        Services.notice(ours ? kWeSeized : kTheySeized, name != nullptr ? name : "");
    }
    SubSideProvisions(3, food);
    AddSideProvisions(1, food);
    AddOfficerFame(officer, kFameForDepot);
    Speak(kDepotSeizedMessage, officer);
    return 1;
}

int TryMire(int officer) {
    if (!IsUnitOnTerrainKind(officer, 6)) return 0;
    int f = GetOfficerFormation(officer);
    int g = f >= 0 && f < kFormationCount ? FormationTerrainClass(f) : GroundWater;
    if (g != GroundFlat && g != GroundMountain) return 0;
    // Training 40 gives 60 * 2 / 3 + 10 = 50 percent, and heavy rain raises that to 75.
    int chance = (100 - GetOfficerTraining(officer)) * 2 / 3 + 10;
    if (GetWeather() == WeatherHeavyRain) chance = MultiplyDivide(chance, 3, 2);
    if (!PercentChance(static_cast<uint32_t>(chance > 0 ? chance : 0))) return 0;
    Speak(kMiredMessage, officer);
    SetUnitMired(officer);
    return 1;
}

// The answers are dropped, so a caller that must know whether the battle ended asks CheckBattleEnd
// afterwards. Mire is left out here and belongs to the walk.
void CheckCellEvents(int officer) {
    TakeCastle(officer);
    TakeProvisions(officer);
}
