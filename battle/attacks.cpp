/*
 * Carries out the attacks one battle unit can make on another, and chooses the way a unit faces by
 * the enemies around it. An attack typically shows its picture, settles the losses through the
 * combat functions, marks the attacker as having acted, removes emptied units, redraws the cells
 * and pays experience. That order matters: cells are noted before a unit can leave the map, and
 * experience goes to units still on it. Pictures and speech go through the shared Services hooks,
 * which are skipped when null or when the battle is unseen, so the outcome is reached without a
 * screen.
 */
#include "battle/attacks.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/random.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/defeat.h"
#include "battle/facing.h"
#include "battle/movement.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/officer_skills.h"
#include "data/officer_table.h"

namespace {

// The one set of hooks, handed out by reference through GetAttackServices, so a change there takes
// effect from the next blow.
AttackServices Services;

// The chance of a cell catching fire by terrain kind; 255 cannot burn.
constexpr int kFireTable[9] = {255, 9, 8, 10, 6, 255, 255, 2, 2};
constexpr int kChallengeMessage = 21113;
constexpr int kRefusalMessage = 21117;
constexpr int kRattanGlanceMessage = 35050;
constexpr int kRattanBurnsMessage = 35051;
constexpr int kReturnFireMessage = 35057;
constexpr int kSkillReturnFire = 30;
// %sは一騎討ちを\n断ってきました
constexpr const char* kRefusedText =
    "%s\x82\xcd\x88\xea\x8bR\x93\xa2\x82\xbf\x82\xf0\n\x92" "f\x82\xc1\x82\xc4\x82\xab\x82\xdc\x82\xb5\x82\xbd";

void Speak(int message, int officer) {
    if (IsBattleUnseen() == 0 && Services.speak != nullptr) Services.speak(message, officer);
}

bool Empty(int officer) { return GetUnitTroops(officer) == 0; }

// The shown battle's pictures of the blows; nothing while it is unseen or
// without a screen.
bool Showing() { return IsBattleUnseen() == 0; }
// Redraws where the unit stands now. For a unit that may have left the map, callers note the cell
// beforehand and use RedrawCells.
void RedrawUnit(int officer) {
    if (!Showing() || Services.redrawCell == nullptr || !IsUnitOnMap(officer)) return;
    Point c = GetUnitCell(officer);
    Services.redrawCell(c.x, c.y);
}
void FlashTroops(int a, int b = kBattleNone) {
    if (!Showing() || Services.flashTroops == nullptr) return;
    uint16_t units[3] = {static_cast<uint16_t>(a), static_cast<uint16_t>(b), kBattleNone};
    // The list ends at its first kBattleNone, so a unit off the map must leave no gap: if a is
    // gone, b moves to the front.
    if (b == kBattleNone || !IsUnitOnMap(b)) units[1] = kBattleNone;
    if (!IsUnitOnMap(a)) units[0] = units[1], units[1] = kBattleNone;
    Services.flashTroops(units);
}

// The cells of two units as they stood, drawn again after the blow took
// one of them off.
void RedrawCells(Point a, Point b) {
    if (!Showing() || Services.redrawCell == nullptr) return;
    Services.redrawCell(a.x, a.y);
    if (b.x != a.x || b.y != a.y) Services.redrawCell(b.x, b.y);
}

void PayExperience(int officer, int n) {
    if (IsUnitOnMap(officer)) AddOfficerExperience(officer, n);
}

// The blow's loser leaves the field; both may be emptied by one exchange.
void ClearAfterExchange(int first, int second) {
    ClearEmptyUnit(first, second);
    ClearEmptyUnit(second, first);
}

// The cell next to p toward a facing, on the map or not.
Point Beside(Point p, int facing) {
    // p is a copy, stepped in place. Facings count from 0 (0 is toward smaller y, 1 larger x, 2
    // larger y, 3 smaller x), while StepInDirection is given them from 1.
    StepInDirection(p.x, p.y, facing + 1, 2);
    return p;
}

// One flight of arrows with its losses, shared by bow, fire arrows and return fire. It neither
// marks the shooter as having acted nor removes an emptied target; the callers do what applies, so
// shooting back does not cost a unit its turn.
void Volley(int attacker, int target, bool fire = false) {
    if (Showing() && Services.volley != nullptr) Services.volley(attacker, target, fire);
    WearCastle(attacker, target);
    if (Showing() && Services.rattanGlance != nullptr && HasRattanArmour(target)) Services.rattanGlance(target);
    BowStrike(attacker, target);
    FlashTroops(target);
}

// The target becomes the shooter and the roles swap in each call. It uses Volley instead of
// BowAttack, so an answer is never answered in turn. A target already off the map does not shoot.
void ReturnFire(int attacker, int target) {
    if (!IsUnitOnMap(target) || !TryReturnFire(target, attacker)) return;
    Volley(target, attacker);
    ClearEmptyUnit(attacker, target);
}

// Bravery multiplies war alone: war 80, bravery 5, training 70 and morale 60 give 400 + 130 = 530.
int Weighted(int officer, int brave) {
    return GetOfficerWar(officer) * brave + GetOfficerTraining(officer) + GetOfficerMorale(officer);
}

}  // namespace

AttackServices& GetAttackServices() { return Services; }

// The position is the attack kind, so reordering the entries changes which attack a kind carries
// out. The entries return 1 when the attack took place and 0 when it could not.
const AttackEntry AttackKindTable[6] = {MeleeAttack,     ChargeAttack,   BowAttack,
                                        FireArrowAttack, CombinedAttack, ChallengeToDuel};

// A blow at a unit on a castle cell also lowers the defence of the battle's target city, by 1 to
// bravery + 1 points: 1 to 6 for bravery 5.
void WearCastle(int attacker, int target) {
    if (!IsUnitOnCastleCell(target)) return;
    SubCityDefence(GetBattleContext().targetCity,
                   RandomBelow(static_cast<uint32_t>(GetOfficerBravery(attacker) + 1)) + 1);
}

void FaceTarget(int unit, int target, bool) {
    // Turning toward a target belongs to the shown battle; in an unseen one the facing stays as it
    // was.
    if (IsBattleUnseen() != 0) return;
    int d = DirectionToUnit(unit, target);
    if (d == kBattleNone || GetUnitFacing(unit) == d) return;
    SetUnitFacing(unit, d);
    RedrawUnit(unit);
}

int MeleeAttack(int attacker, int target) {
    // Noted before the exchange, since either unit may be off the map by the time the cells are
    // redrawn.
    const Point a = GetUnitCell(attacker), t = GetUnitCell(target);
    WearCastle(attacker, target);
    FaceTarget(attacker, target, true);
    if (Showing() && Services.strike != nullptr) Services.strike(attacker, target);
    MeleeExchange(attacker, target);
    MarkUnitActed(attacker);
    FlashTroops(attacker, target);
    ClearAfterExchange(attacker, target);
    RedrawCells(a, t);
    // 50 to 75 points. The random number is drawn before PayExperience checks the map, so the
    // generator advances even when the attacker is gone.
    PayExperience(attacker, RandomBelow(26) + 50);
    return 1;
}

// Decides whether a charging unit breaks through a target that still stands, and returns the
// direction to go on in, or kBattleNone. Terrain kinds 7 and 8 rule it out, as does an attacker
// that cannot charge.
int BreakthroughDirection(int attacker, int target) {
    int kind = GetUnitTerrainKind(target);
    if (kind == 7 || kind == 8 || !CanCharge(attacker)) return kBattleNone;
    // The attacker's weight counts a third, the target's a sixth. Weights of 530 and 400 give 176
    // + 1 - 66 = 111 before BattleValue is added; a negative sum becomes 0.
    int p = std::max(Weighted(attacker, GetOfficerBravery(attacker)) / 3 + BattleValue(10, attacker, target) + 1 -
                         Weighted(target, GetOfficerBravery(target)) / 6,
                     0);
    // Rolled before the cells are examined, so the random draw happens even when there is no room
    // behind the target.
    if (!BattleChance(p, attacker, target)) return kBattleNone;
    Point a = GetUnitCell(attacker), t = GetUnitCell(target);
    // Finds the direction in which the target is the direct neighbour; a target further off
    // matches none.
    for (int d = 0; d < 4; ++d) {
        Point n = Beside(a, d);
        if (n.x != t.x || n.y != t.y) continue;
        Point b = Beside(t, d);
        int bx = b.x, by = b.y;
        // The cell behind must be on the map, free, passable and not burning. The map test comes
        // first, so the others are asked about real cells.
        if (!IsOnBattleMap(bx, by) || IsCellOccupied(bx, by) || IsBlockedTerrain(bx, by) ||
            TestCellOverlay(bx, by, CellBurning))
            return kBattleNone;
        return d;
    }
    return kBattleNone;
}

int ChargeAttack(int attacker, int target) {
    FaceTarget(attacker, target, true);
    // Kept because the attacker may move here after the target has been removed.
    Point to = GetUnitCell(target);
    // With bravery 6 this is 2 to 4. The loop counts down to 0 inclusive, so r = 2 means up to
    // three exchanges.
    const int r = RandomBelow(static_cast<uint32_t>(GetOfficerBravery(attacker) / 2)) + 2;
    const Point from = GetUnitCell(attacker);
    // The attacker is off the grid during the bouts and must be put back before the moves and
    // removals below.
    PlaceUnitOnGrid(attacker, false);
    if (Showing() && Services.redrawCell != nullptr) Services.redrawCell(from.x, from.y);
    for (int left = r;; --left) {
        if (Showing() && Services.chargeBout != nullptr) Services.chargeBout(target);
        WearCastle(attacker, target);
        ChargeExchange(attacker, target);
        // Tested after the exchange, so at least one is always fought.
        if (Empty(attacker) || Empty(target) || left == 0) break;
    }
    MarkUnitActed(attacker);
    PlaceUnitOnGrid(attacker, true);
    FlashTroops(attacker, target);
    if (Empty(target)) {
        // The fallen target is removed first to free its cell, and then a surviving attacker takes
        // it.
        ClearEmptyUnit(target, attacker);
        if (!Empty(attacker)) MoveUnitTo(attacker, to.x, to.y, kBattleNone);
    } else if (!Empty(attacker)) {
        int d = BreakthroughDirection(attacker, target);
        if (d != kBattleNone) {
            Point beyond = Beside(to, d);
            // The attacker passes over the standing target to the cell behind it.
            MoveUnitTo(attacker, beyond.x, beyond.y, kBattleNone);
        }
    }
    ClearEmptyUnit(attacker, target);
    if (Showing() && Services.redrawCell != nullptr) Services.redrawCell(from.x, from.y);
    RedrawUnit(attacker);
    // Counts the bouts drawn at the start, not those fought: r = 3 pays 130 even if the target
    // fell in the first.
    PayExperience(attacker, 10 * r + 100);
    return 1;
}

// Decides and announces; the shot itself is left to ReturnFire. The unit needs the skill, must not
// be confused, must belong to another camp and must have the shooter within its own range, so a
// longer-ranged shooter can go unanswered.
int TryReturnFire(int unit, int shooter) {
    if (!OfficerHasSkill(unit, kSkillReturnFire) || GetUnitCamp(unit) == GetUnitCamp(shooter) ||
        IsUnitConfused(unit) || UnitStepDistance(unit, shooter) > GetUnitRange(unit))
        return 0;
    Speak(kReturnFireMessage, unit);
    return 1;
}

int BowAttack(int attacker, int target) {
    const Point a = GetUnitCell(attacker), t = GetUnitCell(target);
    Volley(attacker, target);
    MarkUnitActed(attacker);
    if (HasRattanArmour(target)) {
        Speak(kRattanGlanceMessage, target);
    } else if (Empty(target)) {
        ClearEmptyUnit(target, attacker);
        RedrawCells(a, t);
        PayExperience(attacker, RandomBelow(26) + 50);
        return 1;
    }
    ReturnFire(attacker, target);
    RedrawCells(a, t);
    PayExperience(attacker, RandomBelow(26) + 50);
    return 1;
}

// Returns a figure for BattleChance, which may exceed 100. Rain and terrain that cannot burn give
// 0 before anything else, even against rattan armour or a unit without formation, which otherwise
// give 100.
int FireChance(int attacker, int target) {
    int w = GetWeather();
    if (w == WeatherRain || w == WeatherHeavyRain) return 0;
    int kind = GetUnitTerrainKind(target);
    int table = kind >= 0 && kind < 9 ? kFireTable[kind] : 255;
    if (table == 255) return 0;
    if (HasRattanArmour(target) || IsUnitWithoutFormation(target)) return 100;
    auto side = [](int o) {
        return static_cast<int>(IntegerSqrt(static_cast<uint32_t>(GetUnitTroops(o)))) + 2 * GetOfficerTraining(o) +
               GetOfficerMorale(o);
    };
    // The attacker counts half, the target a quarter. 10000 troops, training 80 and morale 90 make
    // 100 + 160 + 90 = 350; 2500, 60 and 60 make 230. So f = 175 - 57 = 118.
    int f = std::max(side(attacker) / 2 - side(target) / 4, 0);
    // Terrain that burns less readily takes off more: a table value of 9 takes 46, leaving 72 of
    // that 118, while a value of 2 takes 88.
    return std::max(f - (100 - 6 * table), 0);
}

int FireArrowAttack(int attacker, int target) {
    if (Showing() && Services.fireArrowsEffect != nullptr) Services.fireArrowsEffect(attacker);
    const Point a = GetUnitCell(attacker), t0 = GetUnitCell(target);
    Volley(attacker, target, true);
    MarkUnitActed(attacker);
    // Arrow losses alone may empty the target, and then no fire is rolled.
    if (Empty(target)) {
        ClearEmptyUnit(target, attacker);
        RedrawCells(a, t0);
        PayExperience(attacker, RandomBelow(50) + 50);
        return 1;
    }
    if (BattleChance(FireChance(attacker, target), attacker, target)) {
        BurnUnit(target);
        Point t = GetUnitCell(target);
        // The cell is set alight while the unit is still there to give its position; the removal
        // below follows because burning may have emptied it.
        SetCellOverlay(t.x, t.y, CellBurning);
        RedrawUnit(target);
        if (HasRattanArmour(target)) Speak(kRattanBurnsMessage, target);
        ClearEmptyUnit(target, attacker);
    }
    ReturnFire(attacker, target);
    RedrawCells(a, t0);
    // 50 to 99 points, a wider range than for the plain bow.
    PayExperience(attacker, RandomBelow(50) + 50);
    return 1;
}

// The blow is struck by the units ReadyFriendsNextTo lists; the attacker argument goes to
// ClearEmptyUnit and nowhere else. Without such units it returns 0 and changes nothing.
int CombinedAttack(int attacker, int target) {
    uint16_t units[kBattleUnitCount + 1];
    int n = ReadyFriendsNextTo(target, units);
    if (n == 0) return 0;
    for (int k = 0; k < n; ++k) {
        FaceTarget(units[k], target, true);
        // All of them spend their turn here, even those whose strike is not needed because the
        // target falls first.
        MarkUnitActed(units[k]);
    }
    // The largest units strike first; equal ones keep the order in which they were listed.
    std::stable_sort(units, units + n, [](uint16_t a, uint16_t b) { return GetUnitTroops(a) > GetUnitTroops(b); });
    // The hooks receive the array as a list, and this is its end mark; the array has one spare
    // place for it.
    units[n] = kBattleNone;
    if (Showing() && Services.combined != nullptr) Services.combined(target, units, n);
    for (int k = 0; k < n && !Empty(target); ++k) {
        WearCastle(units[k], target);
        // n stays the full number of strikers, also for the later strikes.
        CombinedStrike(units[k], target, n);
    }
    bool survived = !Empty(target);
    const Point t = GetUnitCell(target);
    FlashTroops(target);
    if (Showing() && Services.flashTroops != nullptr) Services.flashTroops(units);
    ClearEmptyUnit(target, attacker);
    RedrawCells(t, t);
    for (int k = 0; k < n; ++k) {
        const Point c = GetUnitCell(units[k]);
        // Strikers can be emptied too. The target is named as their opponent if it still stands,
        // otherwise kBattleNone.
        if (survived) ClearEmptyUnit(units[k], target);
        else ClearEmptyUnit(units[k], kBattleNone);
        RedrawCells(c, c);
        PayExperience(units[k], 100);
    }
    return 1;
}

// Until duels can be fought on the battle field, every challenge is turned
// down.
int ChallengeToDuel(int attacker, int target) {
    FaceTarget(attacker, target, true);
    // The challenge costs the turn although no fight follows, and 1 is returned as for an attack
    // carried out.
    MarkUnitActed(attacker);
    Speak(kChallengeMessage, attacker);
    Speak(kRefusalMessage, target);
    if (IsBattleUnseen() == 0 && Services.notice != nullptr) Services.notice(kRefusedText, target);
    return 1;
}

// Adds up the troops of a list ended by kBattleNone, weighing near units more. With a limit of 10,
// 5000 troops count 500 at distance 1, 250 * 2 / 5 = 100 at distance 3, and 1 from distance 10 on.
// No listed unit beyond distance 1 counts less than 1.
int ThreatScore(int unit, const uint16_t* units, int limit) {
    int sum = 0;
    for (int k = 0; units[k] != kBattleNone && k < kBattleUnitCount; ++k) {
        int d = UnitStepDistance(unit, units[k]);
        int troops = GetUnitTroops(units[k]);
        if (d == 1) sum += troops / 10;
        else if (d < limit) sum += std::max(troops / 20 * 2 / (d + 2), 1);
        else sum += 1;
    }
    return sum;
}

int DirectionThreat(int unit, int direction) {
    if (direction < 0 || direction > 3) return 0;
    Point p = GetUnitCell(unit);
    Point cell = Beside(p, direction);
    int nx = cell.x, ny = cell.y;
    // A side that is off the map or blocked poses no threat.
    if (!IsOnBattleMap(nx, ny) || IsBlockedTerrain(nx, ny)) return 0;
    uint16_t all[kBattleUnitCount + 1], inDirection[kBattleUnitCount + 1];
    int n = CollectBattleUnitsOf(unit, QueryEnemySides | QueryOnMapOnly, nullptr, all);
    int m = 0;
    for (int k = 0; k < n; ++k) {
        Point e = GetUnitCell(all[k]);
        int dx = e.x - p.x, dy = e.y - p.y;
        // An enemy on an exact diagonal counts for both sides it lies between: dx = 3, dy = -3
        // belongs to directions 0 and 1.
        bool diagonal = dx != 0 && (dx == dy || dx == -dy) &&
                        ((direction == 0 && dy < 0) || (direction == 1 && dx > 0) || (direction == 2 && dy > 0) ||
                         (direction == 3 && dx < 0));
        if (DirectionToUnit(unit, all[k]) == direction || diagonal) inDirection[m++] = all[k];
    }
    inDirection[m] = kBattleNone;
    if (m == 0) return 0;
    int next = UnitAtCell(nx, ny);
    // A friend in the next cell shields this side. It still scores 1, so it ranks above a side
    // with no enemies.
    if (next != kBattleNone && AreUnitsFriendly(unit, next)) return 1;
    return ThreatScore(unit, inDirection, 10);
}

// The current facing sets the mark and another must be strictly higher, so ties change nothing.
// The random start decides between equal rivals: with 250 at both 1 and 3 and a start of 2,
// direction 3 is met first and wins.
void FaceMostThreatening(int unit) {
    int current = GetUnitFacing(unit);
    int best = kBattleNone, b = DirectionThreat(unit, current);
    int s = RandomBelow(4);
    for (int i = 0; i < 4; ++i) {
        int d = (s + i) % 4;
        int t = DirectionThreat(unit, d);
        if (t > b) {
            best = d;
            b = t;
        }
    }
    if (best != kBattleNone && best != current) SetUnitFacing(unit, best);
}

// Units not under a player's control turn by threat. For a player's unit the hook is asked, and an
// answer outside 0..3, or no hook at all, leaves the facing as it is.
void ChooseFacing(int unit) {
    if (!IsPlayerControlled(unit)) {
        FaceMostThreatening(unit);
        return;
    }
    if (Services.chooseDirection == nullptr) return;
    int d = Services.chooseDirection(unit);
    if (d >= 0 && d <= 3) SetUnitFacing(unit, d);
}
