/*
 * Reaches a battle unit through its officer: SlotOf turns the officer number into a unit slot, and
 * the accessors pass that slot on to the battle state, which holds the data. The derived values
 * build on those accessors, so fighting troops come from soldiers and wounded, and range and daily
 * moves from the formation in effect at the moment. The collecting queries filter by side, then by
 * unit state, and fill a list ended by 0xFFFF while a tally counts or sums. ListAttackOptions
 * joins distance, range, formation and neighbours into the attacks one unit has against another.
 */
#include "battle/battle_units.h"

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/formation.h"
#include "data/battle_context.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

// Indexed by AttackKind, so the order must follow that enum and not the numbers: 25280 at index 4
// is the combined attack, 26304 at index 5 the duel.
const int AttackIcons[6] = {25024, 25536, 25792, 26048, 25280, 26304};

namespace {

// The battle view ends its scans of these lists on kBattleNone, so the two values have to stay
// equal.
constexpr int kListEnd = 0xFFFF;

// Slots count from 1. A negative officer, kBattleNone or a slot outside 1 to kBattleUnitCount
// comes back as kNoUnitSlot, which the accessors test for before they touch a slot.
int SlotOf(int officer) {
    if (officer < 0 || officer == kBattleNone) return kNoUnitSlot;
    int slot = GetOfficerUnit(officer);
    return (slot >= 1 && slot <= kBattleUnitCount) ? slot : kNoUnitSlot;
}

// Steps 1 up, 2 right, 3 down, 4 left, 5 up-right, 6 down-right,
// 7 down-left, 8 up-left; 0 stays.
constexpr int kStepX[9] = {0, 0, 1, 0, -1, 1, 1, -1, -1};
// Y grows downwards. The straight steps come before the diagonals, so a loop that ends at 4 visits
// the edge neighbours and one that ends at 8 adds the corners.
constexpr int kStepY[9] = {0, -1, 0, 1, 0, -1, 1, 1, -1};

// The side flags widen the choice: a side passes as soon as one flag fits, and with none set no
// side passes.
bool SideAdmitted(int refSide, int side, int flags) {
    if (flags & QueryAllSides) return true;
    if ((flags & QueryOwnSide) && side == refSide) return true;
    if ((flags & QueryFriendlySides) && AreFriendlySides(refSide, side)) return true;
    if ((flags & QueryEnemySides) && AreEnemySides(refSide, side)) return true;
    return false;
}

// These flags narrow the choice: a unit must meet all that are set, so delegated and undelegated
// together admit nobody. The caller's test runs last, on units that passed the flags.
bool UnitAdmitted(int officer, int flags, OfficerTest test) {
    if ((flags & QueryOnMapOnly) && !IsUnitOnMap(officer)) return false;
    if ((flags & QueryDelegatedOnly) && !IsUnitDelegated(officer)) return false;
    if ((flags & QueryUndelegatedOnly) && IsUnitDelegated(officer)) return false;
    if ((flags & QueryNoRulers) && IsOfficerRuler(officer)) return false;
    if ((flags & QueryConfusedOnly) && !IsUnitConfused(officer)) return false;
    return test == nullptr || test(officer);
}

// Gathers three results in one walk. A unit with 250 fighting troops adds 1 to count, 3 to
// hundreds and 25 to tenths; one with 0 troops still adds 1 to each, so no unit weighs nothing.
struct Tally {
    int count = 0;
    int hundreds = 0;
    int tenths = 0;
    void Add(int officer) {
        ++count;
        int t = GetUnitTroops(officer);
        hundreds += t / 100 + 1;
        tenths += t / 10 > 1 ? t / 10 : 1;
    }
    int Result(int flags) const {
        // Without a sum flag the answer is the number of units; with both, the two sums are added
        // together.
        if ((flags & (QueryTroopSum | QueryTenthSum)) == 0) return count;
        int r = 0;
        if (flags & QueryTroopSum) r += hundreds;
        if (flags & QueryTenthSum) r += tenths;
        return r;
    }
};

}  // namespace

bool HasBattleUnit(int officer) { return SlotOf(officer) != kNoUnitSlot; }

// The last argument is the getter's answer without a unit. Arrival delay needs kBattleNone there,
// because IsUnitOnField takes 0 as arrived.
#define UNIT_FIELD(Name, SlotGet, SlotSet, none)                       \
    int GetUnit##Name(int officer) {                                   \
        int s = SlotOf(officer);                                       \
        return s == kNoUnitSlot ? (none) : SlotGet(s);                 \
    }                                                                  \
    void SetUnit##Name(int officer, int v) {                           \
        int s = SlotOf(officer);                                       \
        if (s != kNoUnitSlot) SlotSet(s, v);                           \
    }

UNIT_FIELD(Side, GetSlotSide, SetSlotSide, kBattleNone)
UNIT_FIELD(Moves, GetSlotMoves, SetSlotMoves, kBattleNone)
UNIT_FIELD(Wounded, GetSlotWounded, SetSlotWounded, kBattleNone)
UNIT_FIELD(Stamina, GetSlotStamina, SetSlotStamina, 0)
UNIT_FIELD(EntryEdge, GetSlotEntryEdge, SetSlotEntryEdge, 0)
UNIT_FIELD(ArrivalDelay, GetSlotArrivalDelay, SetSlotArrivalDelay, kBattleNone)
UNIT_FIELD(AttackChoice, GetSlotAttackChoice, SetSlotAttackChoice, kBattleNone)
UNIT_FIELD(Facing, GetSlotFacing, SetSlotFacing, 0)
#undef UNIT_FIELD

int GetUnitX(int officer) {
    int s = SlotOf(officer);
    return s == kNoUnitSlot ? kBattleNone : GetSlotX(s);
}
int GetUnitY(int officer) {
    int s = SlotOf(officer);
    return s == kNoUnitSlot ? kBattleNone : GetSlotY(s);
}
Point GetUnitCell(int officer) { return {GetUnitX(officer), GetUnitY(officer)}; }
void SetUnitCell(int officer, int x, int y) {
    int s = SlotOf(officer);
    if (s != kNoUnitSlot) SetSlotCell(s, x, y);
}
void SetUnitCell(int officer, Point cell) { SetUnitCell(officer, cell.x, cell.y); }
void SetUnitStatus(int officer, uint32_t bits) {
    int s = SlotOf(officer);
    if (s != kNoUnitSlot) SetSlotStatus(s, bits);
}
void ClearUnitStatus(int officer, uint32_t bits) {
    int s = SlotOf(officer);
    if (s != kNoUnitSlot) ClearSlotStatus(s, bits);
}
// False without a unit, so a negated question such as CanStillAct comes out true for such an
// officer.
bool TestUnitStatus(int officer, uint32_t bits) {
    int s = SlotOf(officer);
    return s != kNoUnitSlot && TestSlotStatus(s, bits);
}

void SetUnitConfused(int officer) { SetUnitStatus(officer, UnitConfused); }
void ClearUnitConfused(int officer) { ClearUnitStatus(officer, UnitConfused); }
bool IsUnitConfused(int officer) { return TestUnitStatus(officer, UnitConfused); }
void SetUnitDelegated(int officer) { SetUnitStatus(officer, UnitDelegated); }
void ClearUnitDelegated(int officer) { ClearUnitStatus(officer, UnitDelegated); }
bool IsUnitDelegated(int officer) { return TestUnitStatus(officer, UnitDelegated); }
void SetUnitQuickAttack(int officer) { SetUnitStatus(officer, UnitQuickAttack); }
void ClearUnitQuickAttack(int officer) { ClearUnitStatus(officer, UnitQuickAttack); }
bool IsUnitQuickAttack(int officer) { return TestUnitStatus(officer, UnitQuickAttack); }
void MarkUnitActed(int officer) { SetUnitStatus(officer, UnitActed); }
void ClearUnitActed(int officer) { ClearUnitStatus(officer, UnitActed); }
bool HasUnitActed(int officer) { return TestUnitStatus(officer, UnitActed); }
void SetUnitTurned(int officer) { SetUnitStatus(officer, UnitTurned); }
bool IsUnitTurned(int officer) { return TestUnitStatus(officer, UnitTurned); }
void SetUnitMired(int officer) { SetUnitStatus(officer, UnitMired); }
void ClearUnitMired(int officer) { ClearUnitStatus(officer, UnitMired); }
bool IsUnitMired(int officer) { return TestUnitStatus(officer, UnitMired); }

int GetUnitTroops(int officer) {
    if (!HasBattleUnit(officer)) return kBattleNone;
    int t = GetOfficerSoldiers(officer) - GetUnitWounded(officer);
    return t > 0 ? t : 0;
}
// Wounded stay within the soldiers: with 300 soldiers and 250 wounded, adding 100 stores 300. The
// result is the new count, not the number added.
int AddUnitWounded(int officer, int n) {
    if (!HasBattleUnit(officer)) return kBattleNone;
    int w = GetUnitWounded(officer) + n;
    int soldiers = GetOfficerSoldiers(officer);
    SetUnitWounded(officer, w > soldiers ? soldiers : w);
    return GetUnitWounded(officer);
}
int SubUnitWounded(int officer, int n) {
    if (!HasBattleUnit(officer)) return kBattleNone;
    int w = GetUnitWounded(officer) - n;
    SetUnitWounded(officer, w > 0 ? w : 0);
    return GetUnitWounded(officer);
}
// Losses fall on the fighting troops. Wounded above the soldiers (a record
// left so by an earlier change) are cut back first, so a loss can never
// leave more soldiers than it found.
int LoseUnitTroops(int officer, int n) {
    if (!HasBattleUnit(officer)) return kBattleNone;
    int soldiers = GetOfficerSoldiers(officer);
    int wounded = GetUnitWounded(officer);
    if (wounded > soldiers) {
        wounded = soldiers;
        SetUnitWounded(officer, wounded);
    }
    // With 500 soldiers, 120 wounded and a loss of 450, the fighting part falls to -70 and counts
    // as 0, so 120 soldiers remain, all of them wounded. The result includes the wounded, unlike
    // GetUnitTroops.
    int fighting = soldiers - wounded - n;
    int after = (fighting > 0 ? fighting : 0) + wounded;
    SetOfficerSoldiers(officer, after);
    return after;
}
// Holds the upper end alone, as SubUnitStamina holds the lower, so both expect n not to be
// negative.
int AddUnitStamina(int officer, int n) {
    if (!HasBattleUnit(officer)) return 0;
    int v = GetUnitStamina(officer) + n;
    SetUnitStamina(officer, v > 100 ? 100 : v);
    return GetUnitStamina(officer);
}
int SubUnitStamina(int officer, int n) {
    if (!HasBattleUnit(officer)) return 0;
    int v = GetUnitStamina(officer) - n;
    SetUnitStamina(officer, v > 0 ? v : 0);
    return GetUnitStamina(officer);
}
bool HasStaminaAtLeast(int officer, int n) { return HasBattleUnit(officer) && GetUnitStamina(officer) >= n; }

bool IsPlayerControlled(int officer) {
    return HasBattleUnit(officer) && IsPlayerRuler(GetOfficerRuler(officer)) && !IsUnitDelegated(officer);
}
// By force, a delegated unit or an officer without a unit still counts as the player's; otherwise
// the player must control the unit directly.
bool IsPlayerOfficerOrForce(int officer, bool byForce) {
    return byForce ? IsPlayerRuler(GetOfficerRuler(officer)) : IsPlayerControlled(officer);
}
bool IsUnitOnMap(int officer) { return GetUnitX(officer) != kBattleNone; }
bool IsUnitOnField(int officer) { return GetUnitArrivalDelay(officer) == 0 && IsUnitOnMap(officer); }
int GetUnitCamp(int officer) {
    if (!HasBattleUnit(officer)) return kBattleNone;
    return GetSideCamp(GetUnitSide(officer));
}
bool IsDefenceUnit(int officer) { return GetUnitCamp(officer) == CampDefence; }
bool IsAttackUnit(int officer) { return GetUnitCamp(officer) == CampAttack; }
bool IsMainSideUnit(int officer) { return IsMainSide(GetUnitSide(officer)); }
bool IsAllySideUnit(int officer) { return IsAllySide(GetUnitSide(officer)); }
// Both this and AreUnitsEnemies are false when either officer has no unit, so neither can stand
// for the negation of the other.
bool AreUnitsFriendly(int a, int b) {
    return HasBattleUnit(a) && HasBattleUnit(b) && AreFriendlySides(GetUnitSide(a), GetUnitSide(b));
}
bool AreUnitsEnemies(int a, int b) {
    return HasBattleUnit(a) && HasBattleUnit(b) && AreEnemySides(GetUnitSide(a), GetUnitSide(b));
}
int GetUnitTerrainKind(int officer) {
    Point p = GetUnitCell(officer);
    return IsOnBattleMap(p.x, p.y) ? GetTerrainKind(p.x, p.y) : 0;
}
// Off the map GetUnitTerrainKind answers 0, so the map test keeps a question about kind 0 from
// matching an absent unit.
bool IsUnitOnTerrainKind(int officer, int kind) { return IsUnitOnMap(officer) && GetUnitTerrainKind(officer) == kind; }
bool IsUnitOnCastleCell(int officer) { return IsUnitOnTerrainKind(officer, 7); }
bool IsUnitCellBurning(int officer) {
    Point p = GetUnitCell(officer);
    return TestCellOverlay(p.x, p.y, CellBurning);
}
int GetUnitTerrainFactor(int officer) {
    Point p = GetUnitCell(officer);
    return GetTerrainFactor(officer, p.x, p.y);
}
bool HasRattanArmour(int officer) { return OfficerHasSkill(officer, 21); }
bool HasComposure(int officer) { return OfficerHasSkill(officer, 25); }
bool CanChangeFormation(int officer) {
    if (IsUnitConfused(officer)) return false;
    return OfficerHasSkill(officer, 26) || IsOfficerStrategist(officer) || IsOfficerRuler(officer);
}
// Formation 0 means none. Confusion or mire suspends the formation without changing the officer's
// record, so it is back once the bit is cleared. Range, daily moves and the charge test all read
// it through here.
int GetUnitFormation(int officer) {
    if (IsUnitConfused(officer) || IsUnitMired(officer)) return 0;
    return GetOfficerFormation(officer);
}
bool UnitHasFormation(int officer, int formation) { return GetUnitFormation(officer) == formation; }
bool IsUnitWithoutFormation(int officer) { return GetUnitFormation(officer) == 0; }
bool IsUnitInFormation10(int officer) { return GetUnitFormation(officer) == 10; }
int GetUnitRange(int officer) {
    int r = FormationRangeForOfficer(GetUnitFormation(officer), officer);
    return OfficerHasSkill(officer, SkillLongShot) ? r + 1 : r;
}
int GetUnitDailyMoves(int officer) {
    int f = GetUnitFormation(officer);
    // Returns before the bonus, so a confused or mired unit gets 1 move even with quick attack
    // set.
    if (f == 0) return 1;
    int m = FormationMobilityForOfficer(f, officer);
    if (OfficerHasSkill(officer, SkillSwiftAttack) && IsUnitQuickAttack(officer)) m += 10;
    return m;
}
bool CanShootFireArrows(int officer) {
    int w = GetWeather();
    return OfficerHasSkill(officer, 17) && (w == WeatherClear || w == WeatherCloudy);
}
bool IsPerson2(int officer) { return GetOfficerPerson(officer) == 2; }
bool IsPerson44(int officer) { return GetOfficerPerson(officer) == 44; }
bool IsPerson76(int officer) { return GetOfficerPerson(officer) == 76; }

// A tactic already noted in the slot is not rolled for again. A failed roll leaves no trace, so a
// later call tries anew.
void RecordSeenThrough(int officer, int n) {
    int s = SlotOf(officer);
    if (s == kNoUnitSlot || TestSlotSeenTactic(s, n)) return;
    int chance = 100;
    if (!IsPerson76(officer)) {
        int ruler = GetOfficerRuler(officer);
        // Dividing first drops the last digit: intelligence 87 gives 16. At difficulty 2 an
        // officer of a computer ruler adds 40, and 30 battles won with 15 sorties add 9, which
        // makes 65, below the limit of 100.
        chance = (GetOfficerIntelligence(officer) / 10) * 2;
        if (!IsPlayerRuler(ruler)) chance += GetDifficulty() * 20;
        chance = SumCapped(chance, (GetRulerBattlesWon(ruler) + GetOfficerSorties(officer)) / 5, 100);
    }
    if (PercentChance(static_cast<uint32_t>(chance))) SetSlotSeenTactic(s, n);
}
// False for a unit the player moves himself, even when the slot has the tactic noted; delegating
// the unit brings the note into play.
bool HasSeenThrough(int officer, int n) {
    int s = SlotOf(officer);
    if (s == kNoUnitSlot) return false;
    bool computerMoves = !IsPlayerRuler(GetOfficerRuler(officer)) || IsUnitDelegated(officer);
    return computerMoves && TestSlotSeenTactic(s, n);
}

// Weather and day go into b, so the arguments change as the battle goes on. Their sum is what
// counts: weather 1 on day 4 passes the same b as weather 2 on day 3.
int BattleValue(int n, int a, int b) { return MonthSeededValue(n, a, b + GetWeather() + GetBattleDay()); }
bool BattleChance(int p, int a, int b) { return MonthSeededChance(p, a, b + GetWeather() + GetBattleDay()); }

// The list must end with 0xFFFF, and the scan stops there before comparing, so that value is never
// found.
bool IsInList(int officer, const uint16_t* list) {
    for (int i = 0; list[i] != kListEnd && i <= kBattleUnitCount * 16; ++i)
        if (list[i] == officer) return true;
    return false;
}
// A test is required here, while the collecting queries take null as no test.
int FirstInList(const uint16_t* list, OfficerTest test) {
    for (int i = 0; list[i] != kListEnd && i <= kBattleUnitCount * 16; ++i)
        if (test(list[i])) return list[i];
    return kBattleNone;
}
bool AlwaysFalse(int) { return false; }
bool AlwaysTrue(int) { return true; }

// Counts straight steps, so a diagonal neighbour is 2 away. An unplaced cell also gives 0, so 0
// does not prove that two units share a cell; ListAttackOptions checks that both are on the map
// first.
int CellStepDistance(int x1, int y1, int x2, int y2) {
    if (x1 == kBattleNone || y1 == kBattleNone || x2 == kBattleNone || y2 == kBattleNone) return 0;
    int dx = x1 > x2 ? x1 - x2 : x2 - x1;
    int dy = y1 > y2 ? y1 - y2 : y2 - y1;
    return dx + dy;
}
int UnitStepDistance(int a, int b) {
    return CellStepDistance(GetUnitX(a), GetUnitY(a), GetUnitX(b), GetUnitY(b));
}
int UnitCastleDistance(int officer, int castle) {
    Point c = GetCastleCell(castle);
    return CellStepDistance(GetUnitX(officer), GetUnitY(officer), c.x, c.y);
}
// Straight-line distance scaled by the root of 10: 1 across and 3 down give the root of 10 * 10,
// which is 10. It is not in cells and cannot be compared with a range or a CellStepDistance.
int CellRangeDistance(int x1, int y1, int x2, int y2) {
    if (x1 == kBattleNone || y1 == kBattleNone || x2 == kBattleNone || y2 == kBattleNone) return 0;
    int dx = x1 - x2, dy = y1 - y2;
    return static_cast<int>(IntegerSqrt(static_cast<uint32_t>(10 * (dx * dx + dy * dy))));
}

// Walks the officer chain of each admitted side from its head. The eight-cell and centre-cell
// flags have no effect here.
int CollectBattleUnits(int side, int flags, OfficerTest test, uint16_t* out) {
    Tally tally;
    int n = 0;
    for (int s = 1; s <= kBattleSideCount; ++s) {
        if (GetSideUnitHead(s) == kBattleNone || !SideAdmitted(side, s, flags)) continue;
        int o = GetSideUnitHead(s);
        // The step limit ends the walk even if a chain loops back on itself.
        for (int steps = 0; o != kBattleNone && steps < kMaxOfficerWalk; ++steps, o = GetOfficerNext(o)) {
            if (!UnitAdmitted(o, flags, test)) continue;
            // Stops at kBattleUnitCount so that the end mark still fits; the tally is not bound by
            // that limit.
            if (out != nullptr && n < kBattleUnitCount) out[n++] = static_cast<uint16_t>(o);
            tally.Add(o);
        }
    }
    if (out != nullptr) out[n] = kListEnd;
    return tally.Result(flags);
}
int CollectBattleUnitsOf(int officer, int flags, OfficerTest test, uint16_t* out) {
    return CollectBattleUnits(GetUnitSide(officer), flags, test, out);
}
int ListBattleUnitsOf(int officer, int flags, uint16_t* out) {
    return CollectBattleUnitsOf(officer, flags, nullptr, out);
}

// Looks around x, y, or around the officer's own cell when x is kBattleNone, and then y is
// ignored. Sides are judged from the officer's side, and he must be on the map even when another
// centre is given.
int CollectNeighbourUnits(int officer, int x, int y, int flags, OfficerTest test, uint16_t* out) {
    Tally tally;
    int n = 0;
    // Ended before the early return, so the caller can scan the list in either case.
    if (out != nullptr) out[0] = kListEnd;
    if (!IsUnitOnMap(officer)) return 0;
    int cx = x == kBattleNone ? GetUnitX(officer) : x;
    int cy = x == kBattleNone ? GetUnitY(officer) : y;
    int refSide = GetUnitSide(officer);
    int first = (flags & QueryCentreCell) ? 0 : 1;
    int last = (flags & QueryEightCells) ? 8 : 4;
    for (int d = first; d <= last; ++d) {
        int nx = cx + kStepX[d], ny = cy + kStepY[d];
        if (!IsOnBattleMap(nx, ny)) continue;
        int kind = GetTerrainKind(nx, ny);
        if (kind < 1 || kind > 8) continue;
        int o = UnitAtCell(nx, ny);
        if (o == kBattleNone || !SideAdmitted(refSide, GetUnitSide(o), flags) || !UnitAdmitted(o, flags, test))
            continue;
        if (out != nullptr) out[n++] = static_cast<uint16_t>(o);
        tally.Add(o);
    }
    if (out != nullptr) out[n] = kListEnd;
    return tally.Result(flags);
}
int CollectNeighbourUnitsAt(int officer, int x, int y, int flags, uint16_t* out) {
    return CollectNeighbourUnits(officer, x, y, flags, nullptr, out);
}
int CollectNeighbourUnitsOf(int officer, int flags, OfficerTest test, uint16_t* out) {
    return CollectNeighbourUnits(officer, kBattleNone, kBattleNone, flags, test, out);
}
int ListNeighbourUnits(int officer, int flags, uint16_t* out) {
    return CollectNeighbourUnits(officer, kBattleNone, kBattleNone, flags, nullptr, out);
}
bool CanStillAct(int officer) { return !IsUnitConfused(officer) && !HasUnitActed(officer); }
// Enemies of the target are friends of its attacker, hence the enemy flag. The attacker is among
// them when he stands next to the target and can still act.
int ReadyFriendsNextTo(int target, uint16_t* out) {
    return CollectNeighbourUnits(target, kBattleNone, kBattleNone, QueryEnemySides, CanStillAct, out);
}

// Flag 1 leaves out taken castles and flag 2 untaken ones, so both together list none. Entries are
// castle numbers from 1, not castle ids.
int ListCastles(int flags, uint16_t* out) {
    int n = 0;
    for (int c = 1; c <= kBattleCastleCount; ++c) {
        if (IsNoCastle(GetCastleId(c))) continue;
        if ((flags & 1) && IsCastleTaken(c)) continue;
        if ((flags & 2) && !IsCastleTaken(c)) continue;
        if (out != nullptr) out[n] = static_cast<uint16_t>(c);
        ++n;
    }
    if (out != nullptr) out[n] = kListEnd;
    return n;
}
int CountUntakenCastles() { return ListCastles(1, nullptr); }
bool CanCharge(int officer) { return UnitHasFormation(officer, 5) || UnitHasFormation(officer, 7); }
bool CanCombinedAttack(int officer) { return UnitHasFormation(officer, 4); }

// flags is indexed by kind while icons is packed: if the bow is the one possible attack, flags[2]
// is true and icons[0] holds 25792. Entries of icons past the returned count stay as they were.
int ListAttackOptions(int attacker, int target, bool* flags, int* icons) {
    bool possible[6] = {};
    if (flags != nullptr)
        for (int k = 0; k < 6; ++k) flags[k] = false;
    if (AreUnitsFriendly(attacker, target) || !IsUnitOnMap(attacker) || !IsUnitOnMap(target)) return 0;
    int d = UnitStepDistance(attacker, target);
    int r = GetUnitRange(attacker);
    // Distance 1 means a shared edge. A diagonal neighbour is at 2, so a unit with range 2 can
    // shoot at it but not strike it.
    if (d == 1) {
        possible[AttackMelee] = true;
        possible[AttackCharge] = !IsUnitCellBurning(target) && CanCharge(attacker);
        possible[AttackDuel] = true;
        // More than one, because a ready attacker is counted himself; another unit must be free to
        // join in.
        possible[AttackCombined] = ReadyFriendsNextTo(target, nullptr) > 1 && CanCombinedAttack(attacker);
    }
    if (d <= r) {
        possible[AttackBow] = true;
        possible[AttackFireArrows] = CanShootFireArrows(attacker);
    }
    int n = 0;
    for (int k = 0; k < 6; ++k) {
        if (!possible[k]) continue;
        if (flags != nullptr) flags[k] = true;
        if (icons != nullptr) icons[n] = AttackIcons[k];
        ++n;
    }
    return n;
}
