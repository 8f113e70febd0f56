/*
 * Runs the player's turn in a battle, from picking a unit to carrying out its command.
 * RunPlayerOrders alternates between PickBattleUnit, which also opens the battle menu, and
 * RunUnitOrders, which turns an answer into a move, an attack or an entry of UnitCommandTable.
 * Questions and pictures go through callbacks that may be null; a missing one counts as a cancel,
 * a refusal or the end of orders, so the loops still finish. The reach marks on the cells are
 * shared with the movement search and decide which clicks are valid moves. Results of 1 travel
 * upward and mean, by level, unit spent, orders finished or battle over.
 */
#include "battle/player_orders.h"

#include <algorithm>

#include "baselib/integer.h"
#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/combat.h"
#include "battle/movement.h"
#include "battle/persuasion.h"
#include "battle/retreat.h"
#include "battle/castle_tactics.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

PlayerOrderServices Services;
UnitCommandServices Commands;

constexpr int kPickUnit = 21002, kAskEndOrders = 21004;
constexpr int kPickFormationUnit = 21025, kNoTactic = 21027;
constexpr int kAskDelegateAll = 21031, kDelegatedAll = 21032, kPickDelegated = 21033, kDelegated = 21034;
constexpr int kAskTakeBackAll = 21035, kTookBackAll = 21036, kTookBack = 21038;
constexpr int kAskIncite = 21056, kDefenceFell = 21057, kIncitedLosses = 21058, kIncitedFire = 21059;
constexpr int kPopulaceRises = 21104, kFormationWords = 21105, kUnitListTitle = 21145;
constexpr int kMiredWords = 35064;
constexpr int kPopulace = 403;
constexpr int kBattleMenuHelp = 4880, kUnitIconsHelp = 4990, kMoveHelp = 5010, kAttackHelp = 5030;
constexpr int kDelegateAllHelp = 4920, kDelegateUnitsHelp = 4930;
constexpr int kDelegationWatchPolls = 1000;

constexpr const char* kOutOfReach =
    "\x88\xda\x93\xae\x94\xcd\x88\xcd\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";  // 移動範囲ではありません
constexpr const char* kCannotChange = "\x95\xcf\x8d\x58\x8f\x6f\x97\x88\x82\xdc\x82\xb9\x82\xf1\x81\x49";  // 変更出来ません！
constexpr const char* kCallOffFormation =
    "\x90\x77\x8c\x60\x82\xcc\x95\xcf\x8d\x58\x82\xf0\x82\xc6\x82\xe8\x82\xe2\x82\xdf\x82\xdc\x82\xb7\n"
    "\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";  // 陣形の変更をとりやめます よろしいですか？
constexpr const char* kEndTakingBack =
    "\x88\xcf\x94\x43\x89\xf0\x8f\x9c\x82\xf0\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7\n"
    "\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";  // 委任解除を終了します よろしいですか？
const char* const kDelegationNames[2] = {
    "\x91\x53\x8c\x52\x88\xcf\x94\x43",  // 全軍委任
    "\x95\x94\x91\xe0\x88\xcf\x94\x43",  // 部隊委任
};
const char* const kTakeBackNames[2] = {
    "\x91\x53\x8c\x52\x88\xcf\x94\x43\x89\xf0\x8f\x9c",  // 全軍委任解除
    "\x95\x94\x91\xe0\x88\xcf\x94\x43\x89\xf0\x8f\x9c",  // 部隊委任解除
};

// A help context for the length of a command.
struct HelpScope {
    explicit HelpScope(int id) { PushHelpContext(id); }
    ~HelpScope() { PopHelpContext(); }
    HelpScope(const HelpScope&) = delete;
    HelpScope& operator=(const HelpScope&) = delete;
};

bool Shown() { return IsBattleUnseen() == 0; }
int BattleCity() { return GetBattleContext().targetCity; }
int SideRulerOfficer(int side) { return GetRulerOfficer(GetSideRuler(side)); }

// Without a callback the answer is no, so nothing that needs consent happens by itself.
bool Ask(int message, int officer) { return Services.ask != nullptr && Services.ask(message, officer); }
void Notice(int message, int a, int b, int amount) {
    if (Shown() && Services.notice != nullptr) Services.notice(message, a, b, amount);
}
void NoticeText(const char* text) {
    if (Shown() && Services.noticeText != nullptr) Services.noticeText(text);
}
void Speak(int message, int officer, int b) {
    if (Shown() && Services.speak != nullptr) Services.speak(message, officer, b);
}
void RedrawCell(int x, int y) {
    if (Shown() && Services.redrawCell != nullptr) Services.redrawCell(x, y);
}
void RedrawUnitCell(int officer) {
    Point p = GetUnitCell(officer);
    RedrawCell(p.x, p.y);
}
// Drops the marks as well as the picture. RunUnitOrders accepts a move only on a marked cell, so
// after this the range must be shown again before the next click can be a move.
void HideRange() {
    if (Services.hideRange != nullptr) Services.hideRange();
    ClearOverlayEverywhere(CellReachMark);
    ClearOverlayEverywhere(CellTargetMark);
}
// The unit's reach for its moves left and the enemies it can attack.
void ShowUnitRange(int officer) {
    // Done even with no callback to draw the range, because the marks it lays are what
    // RunUnitOrders tests.
    MarkUnitReach(officer, GetUnitMoves(officer));
    if (Services.showRange != nullptr) Services.showRange(officer);
    if (Services.showTargets != nullptr) Services.showTargets(officer);
}

// An answer that is no cell and a cell without a unit both give kBattleNone, so callers cannot
// tell a cancel from a click on empty ground.
int UnitAtAnswer(int answer) {
    int x, y;
    return CellAnswer(answer, x, y) ? UnitAtCell(x, y) : kBattleNone;
}

bool NoUndelegatedOnMap(int side) {
    return CollectBattleUnits(side, QueryOwnSide | QueryOnMapOnly | QueryUndelegatedOnly, nullptr, nullptr) == 0;
}

// Without the battle screen's move a unit walks to the cell at once and
// finishes its move there.
int WalkUnit(int officer, int x, int y) {
    int moves = GetUnitMoves(officer);
    if (MoveUnitAlongPath(officer, x, y, false) == moves) return 0;
    // A castle that ends the battle skips the mire. The events of a castle can change the unit, so
    // its place on the map is asked again before the depot.
    if (TakeCastle(officer) == 0) TryMire(officer);
    if (IsUnitOnMap(officer)) TakeProvisions(officer);
    RedrawUnitCell(officer);
    MarkUnitActed(officer);
    return 1;
}

// Marks on the person's list which units are delegated, then gives and
// takes the mark by the answer, over the whole list.
int MarkDelegatedUnits(bool takingBack) {
    int side = GetCurrentSide();
    uint16_t units[kBattleUnitCount + 1];
    int n = CollectBattleUnits(side, QueryOwnSide | QueryOnMapOnly, nullptr, units);
    bool marks[kBattleUnitCount + 1] = {};
    // The list opens with the present state, and the callback writes the player's choice back into
    // the same array.
    for (int k = 0; k < n; ++k) marks[k] = IsUnitDelegated(units[k]);
    HelpScope help(kDelegateUnitsHelp);
    if (Services.pickUnits == nullptr || !Services.pickUnits(units, kPickDelegated, marks)) return 0;
    bool tookBack = false;
    for (int k = 0; k < n; ++k) {
        if (marks[k]) {
            SetUnitDelegated(units[k]);
            Notice(kDelegated, units[k], kBattleNone, 0);
        } else if (IsUnitDelegated(units[k])) {
            ClearUnitDelegated(units[k]);
            Notice(kTookBack, units[k], kBattleNone, 0);
            tookBack = true;
        }
    }
    // The two uses answer different questions. When taking back, 1 means that at least one unit
    // returned to the player. When delegating, 1 means that no undelegated unit is left on the
    // map, which ends the orders.
    if (takingBack) return tookBack ? 1 : 0;
    return NoUndelegatedOnMap(side) ? 1 : 0;
}

int DelegateWholeArmy(bool delegate) {
    int side = GetCurrentSide();
    if (!Ask(delegate ? kAskDelegateAll : kAskTakeBackAll, SideRulerOfficer(side))) return 0;
    HelpScope help(kDelegateAllHelp);
    uint16_t units[kBattleUnitCount + 1];
    // Unlike the unit list above, this takes in units that are off the map, so the whole side
    // shares one state.
    CollectBattleUnits(side, QueryOwnSide, nullptr, units);
    for (int k = 0; units[k] != kBattleNone; ++k) {
        if (delegate) SetUnitDelegated(units[k]);
        else ClearUnitDelegated(units[k]);
    }
    Notice(delegate ? kDelegatedAll : kTookBackAll, SideRulerOfficer(side), kBattleNone, 0);
    return 1;
}

bool CanTactic(int officer) { return ListUsableTactics(officer, nullptr, nullptr) > 0; }
bool Always(int) { return true; }
bool CanPersuade(int officer) {
    if (!IsMainSideUnit(officer)) return false;
    // The target test refuses units that are not enemies, so trying both sides is enough and the
    // officer's own side needs no special case.
    for (int side : {1, 3}) {
        uint16_t units[kBattleUnitCount + 1];
        CollectBattleUnits(side, QueryOwnSide | QueryOnMapOnly, nullptr, units);
        for (int k = 0; units[k] != kBattleNone; ++k)
            if (IsPersuasionTarget(officer, units[k])) return true;
    }
    return false;
}
// A missing callback makes the command unavailable, so its icon is not offered.
bool CanQuickAttack(int officer) { return Commands.canQuickAttack != nullptr && Commands.canQuickAttack(officer); }
bool CanFury(int officer) { return Commands.canFury != nullptr && Commands.canFury(officer); }
bool CanIncite(int officer) { return IsAttackUnit(officer) && GetCityUnrestMonths(BattleCity()) > 0; }
bool CanVolley(int officer) { return Commands.canVolley != nullptr && Commands.canVolley(officer); }
int RunFury(int officer) { return Commands.runFury != nullptr ? Commands.runFury(officer) : 0; }
int RunVolley(int officer) { return Commands.runVolley != nullptr ? Commands.runVolley(officer) : 0; }

int ShowUnitListCommand() { return ShowUnitList(); }
int RetreatMenuCommand() { return RunRetreatMenu(); }

// The first castle still standing, 0xFFFF for none.
int FirstUntakenCastle() {
    for (int c = 1; c <= kBattleCastleCount; ++c)
        if (!IsNoCastle(GetCastleId(c)) && !IsCastleTaken(c)) return c;
    return kBattleNone;
}

}  // namespace

// An entry's place is its command number, which RunUnitOrders compares with CommandQuickAttack, so
// the order must not change. Quick attack has no run function because RunUnitOrders carries it out
// itself and then lets the unit go on.
const UnitCommandEntry UnitCommandTable[kUnitCommandCount] = {
    {"\x8c\x76\x97\xaa", CanTactic, RunTacticMenu, 19136, 5040},            // 計略
    {"\x95\xfb\x8c\xfc", Always, RunDirectionCommand, 31680, 5230},         // 方向
    {"\x90\x77\x8c\x60", CanChangeFormation, RunFormationCommand, 31936, 5260},  // 陣形
    {"\x90\x51\x95\xd4", CanPersuade, PersuadeUnit, 39616, 5270},           // 寝返
    {"\x91\xac\x8d\x55", CanQuickAttack, nullptr, 31424, 5250},             // 速攻
    {"\x95\xb1\x90\x76", CanFury, RunFury, 30912, 5280},                    // 奮迅
    {"\x90\xee\x93\xae", CanIncite, RunIncitement, 21696, 5240},            // 扇動
    {"\x97\x90\x8e\xcb", CanVolley, RunVolley, 31168, 5290},                // 乱射
};

// A nonzero answer from an entry makes PickBattleUnit give up and ends the player's orders.
// Entries that merely show something must answer 0.
const BattleMenuEntry BattleMenuTable[kBattleMenuCount] = {
    {"\x95\x94\x91\xe0\x88\xea\x97\x97", ShowUnitListCommand, 4890},  // 部隊一覧
    {"\x90\x77\x8c\x60\x8f\xee\x95\xf1", ShowFormationInfo, 4900},    // 陣形情報
    {"\x88\xcf\x94\x43", RunDelegationMenu, 4910},                    // 委任
    {"\x91\xde\x8b\x70", RetreatMenuCommand, 4940},                   // 退却
    {"\x96\xbd\x97\xdf\x8f\x49\x97\xb9", EndOrders, 4980},            // 命令終了
};

PlayerOrderServices& GetPlayerOrderServices() { return Services; }
UnitCommandServices& GetUnitCommandServices() { return Commands; }

// Turns a position among the shown icons into an index of the full table. With flags on, off, on,
// on, position 1 is index 2. A position past the last shown entry yields the number of shown
// entries, so callers check the range first.
int NthShownEntry(int k, int n, const bool* flags) {
    int seen = 0;
    for (int i = 0; i < n; ++i) {
        if (!flags[i]) continue;
        if (seen == k) return i;
        ++seen;
    }
    return seen;
}

// Leaves x and y unset when the answer is no cell; they may be read only after true.
bool CellAnswer(int answer, int& x, int& y) {
    if (answer < kCellAnswer || answer >= kCellAnswer + kBattleCellCount) return false;
    x = (answer - kCellAnswer) % kBattleMapWidth;
    y = (answer - kCellAnswer) / kBattleMapWidth;
    return true;
}

// The search lets a unit pass through its own camp but not stop there, so those cells lose their
// mark and their cost once the search is done. A click on such a cell then counts as out of reach.
void MarkUnitReach(int officer, int points) {
    Point p = GetUnitCell(officer);
    ComputeMoveCosts(p.x, p.y, SearchRange, points, officer);
    for (int i = 0; i < kBattleCellCount; ++i) {
        if ((CellOverlayFlags[i] & CellReachMark) == 0) continue;
        int o = UnitAtCell(i % kBattleMapWidth, i / kBattleMapWidth);
        if (o != kBattleNone && GetUnitCamp(o) == GetUnitCamp(officer)) {
            CellOverlayFlags[i] &= static_cast<uint8_t>(~CellReachMark);
            MoveCostGrid[i] = kUnreachedCost;
        }
    }
}

// Answers 1 when the battle ended and 0 when the player is done. The end is tested before the
// first order, since it may have been reached already.
int RunPlayerOrders() {
    int side = GetCurrentSide();
    if (CheckBattleEnd() == 1) return 1;
    for (;;) {
        if (NoOrdersLeft(side)) return 0;
        int officer = PickBattleUnit();
        if (officer == kBattleNone) return 0;
        if (RunUnitOrders(officer) == 1) return 1;
    }
}

int PickBattleUnit() {
    int side = GetCurrentSide();
    int ruler = SideRulerOfficer(side);
    int shownEnemy = kBattleNone;
    while (!NoOrdersLeft(side)) {
        int answer = Services.askCell != nullptr ? Services.askCell(kPickUnit, ruler) : kCancelAnswer;
        int c = UnitAtAnswer(answer);
        // The first click on a unit of another side shows its range, a second click on the same
        // unit shows its details. The range uses the unit's full daily moves rather than what it
        // has left.
        if (c != kBattleNone && GetUnitSide(c) != side) {
            if (c == shownEnemy) {
                ShowUnitDetail(c);
                continue;
            }
            HideRange();
            MarkUnitReach(c, GetUnitDailyMoves(c));
            if (Services.showRange != nullptr) Services.showRange(c);
            shownEnemy = c;
            continue;
        }
        if (c != kBattleNone) {
            if (CanOrderUnit(c)) {
                HideRange();
                return c;
            }
            ShowUnitDetail(c);
            continue;
        }
        HideRange();
        // Forgets the unit shown last, so that the next click on it shows its range again.
        shownEnemy = kBattleNone;
        // Reached by a cancel or a click on empty ground. A zero answer from the menu returns to
        // picking a unit.
        if (OpenBattleMenu() != 0) return kBattleNone;
    }
    HideRange();
    return kBattleNone;
}

int RunUnitOrders(int officer) {
    // The unit under orders can change inside the loop when the player clicks another one, so what
    // follows uses u and not officer.
    int u = officer;
    if (IsUnitMired(u)) Speak(kMiredWords, u, kBattleNone);
    // The range is worked out anew only after HideRange has removed it; a refused click leaves it
    // standing.
    bool showRange = true;
    for (;;) {
        if (showRange) ShowUnitRange(u);
        showRange = false;
        bool flags[kUnitCommandCount];
        int icons[kUnitCommandCount];
        int n = UnitMenuOptions(u, flags, icons);
        int answer;
        {
            // The scope ends with the icon grid, so the help for the icons is gone before a
            // command sets its own.
            HelpScope help(kUnitIconsHelp);
            answer = Services.iconGrid != nullptr ? Services.iconGrid(icons, n) : kCancelAnswer;
        }
        int x, y;
        if (CellAnswer(answer, x, y)) {
            int c = UnitAtCell(x, y);
            if (c != kBattleNone && CanOrderUnit(c)) {
                if (c == u) {
                    ShowUnitDetail(u);
                } else {
                    HideRange();
                    u = c;
                    showRange = true;
                }
                continue;
            }
            if (c != kBattleNone && AreUnitsEnemies(u, c)) {
                // An enemy with no attack open against it counts as out of reach and leaves the
                // range on show.
                if (ListAttackOptions(u, c, nullptr, nullptr) == 0) {
                    NoticeText(kOutOfReach);
                    continue;
                }
                HideRange();
                // A cancelled attack answers 0 and returns to the icons; a carried out attack ends
                // this unit's orders.
                if (ChooseAttack(u, c) == 1) break;
                showRange = true;
                continue;
            }
            // This also catches friends who can no longer act, as MarkUnitReach took the mark from
            // their cells.
            if (!TestCellOverlay(x, y, CellReachMark)) {
                NoticeText(kOutOfReach);
                continue;
            }
            HideRange();
            int moved;
            {
                HelpScope help(kMoveHelp);
                moved = Services.moveUnit != nullptr ? Services.moveUnit(u, x, y) : WalkUnit(u, x, y);
            }
            if (moved == 1) {
                MarkUnitActed(u);
                break;
            }
            showRange = true;
            continue;
        }
        // Cancelling spends nothing, and the player goes back to picking a unit.
        if (answer < 0 || answer >= n) {
            HideRange();
            return 0;
        }
        HideRange();
        int k = NthShownEntry(answer, kUnitCommandCount, flags);
        // The exception among the commands: the loop goes on afterwards, so the unit can still
        // move or attack.
        if (k == CommandQuickAttack) {
            HelpScope help(UnitCommandTable[k].helpContext);
            if (Commands.runQuickAttack != nullptr) Commands.runQuickAttack(u);
            showRange = true;
            continue;
        }
        // The answer is not needed here. If the command did nothing the unit is not marked as
        // having acted and can be picked again.
        RunUnitMenu(u, k);
        break;
    }
    // An attack or a command may have taken the unit off the map, where it has no cell to check.
    if (IsUnitOnMap(u)) CheckCellEvents(u);
    return CheckBattleEnd() == 1 ? 1 : 0;
}

bool CanOrderUnit(int officer) {
    return HasBattleUnit(officer) && GetUnitSide(officer) == GetCurrentSide() && !IsUnitConfused(officer) &&
           !HasUnitActed(officer);
}

// True when the side has no unit under the player's control, or when its undelegated units on the
// map have all acted. Delegated units do not hold up the turn.
bool NoOrdersLeft(int side) {
    if (CollectBattleUnits(side, QueryOwnSide, [](int o) { return IsPlayerControlled(o); }, nullptr) == 0)
        return true;
    return CollectBattleUnits(side, QueryOwnSide | QueryOnMapOnly | QueryUndelegatedOnly,
                              [](int o) { return !HasUnitActed(o); }, nullptr) == 0;
}

// The flags keep the table's numbering while the icons are packed together, which is why an answer
// must go through NthShownEntry. Either array may be null when just the count matters.
int UnitMenuOptions(int officer, bool* flags, int* icons) {
    int n = 0;
    for (int k = 0; k < kUnitCommandCount; ++k) {
        bool on = UnitCommandTable[k].available(officer);
        if (flags != nullptr) flags[k] = on;
        if (on && icons != nullptr) icons[n] = UnitCommandTable[k].icon;
        if (on) ++n;
    }
    return n;
}

// A nonzero answer from the command spends the unit's turn; 0 leaves it free. An index without a
// run function is refused.
int RunUnitMenu(int officer, int index) {
    if (index < 0 || index >= kUnitCommandCount || UnitCommandTable[index].run == nullptr) return 0;
    HelpScope help(UnitCommandTable[index].helpContext);
    int result = UnitCommandTable[index].run(officer);
    if (result != 0) MarkUnitActed(officer);
    return result;
}

int RunBattleMenu(int index) {
    if (index < 0 || index >= kBattleMenuCount) return 0;
    HelpScope help(BattleMenuTable[index].helpContext);
    return BattleMenuTable[index].run();
}

int OpenBattleMenu() {
    // With no menu to show, the answer must end the orders, or PickBattleUnit would ask forever.
    if (Services.chooseMenu == nullptr) return 1;
    const char* names[kBattleMenuCount];
    for (int k = 0; k < kBattleMenuCount; ++k) names[k] = BattleMenuTable[k].name;
    int k;
    {
        HelpScope help(kBattleMenuHelp);
        k = Services.chooseMenu(names, kBattleMenuCount);
    }
    if (k >= 0 && k < kBattleMenuCount) return RunBattleMenu(k);
    // A cancelled menu keeps the orders going unless the battle has ended.
    return CheckBattleEnd();
}

int ChooseAttack(int attacker, int target) {
    bool flags[6];
    int icons[6];
    int n = ListAttackOptions(attacker, target, flags, icons);
    // The table is entered only after the checks for an empty list and a cancel, since
    // NthShownEntry does not report a bad position.
    if (n == 0) return 0;
    int answer = Services.chooseIcons != nullptr ? Services.chooseIcons(icons, n) : kCancelAnswer;
    if (answer < 0 || answer >= n) return 0;
    int kind = NthShownEntry(answer, 6, flags);
    HelpScope help(kAttackHelp);
    AttackKindTable[kind](attacker, target);
    return 1;
}

// The officer may change the formation of another unit of his side, as long as that unit has a
// formation other than 0. Success refills the moves of the changed unit, while the turn spent by
// RunUnitMenu is the officer's. Choosing the same formation again costs nothing.
int RunFormationCommand(int officer) {
    int side = GetUnitSide(officer);
    int c = kBattleNone;
    while (c == kBattleNone) {
        int answer = Services.askUnit != nullptr ? Services.askUnit(kPickFormationUnit, officer) : kCancelAnswer;
        int picked = UnitAtAnswer(answer);
        if (picked == kBattleNone) {
            // A pick without a unit may be a cancel, so it is confirmed before the command is
            // dropped.
            if (Services.confirm == nullptr || Services.confirm(kCallOffFormation)) return 0;
            continue;
        }
        if (GetUnitSide(picked) == side && GetUnitFormation(picked) != 0) c = picked;
        else NoticeText(kCannotChange);
    }
    int before = GetUnitFormation(c);
    Speak(kFormationWords, officer, c);
    if (Services.chooseFormation != nullptr) Services.chooseFormation(c);
    if (GetUnitFormation(c) == before) return 0;
    RefillUnitMoves(c);
    return 1;
}

int ListUsableTactics(int officer, bool* flags, int* icons) {
    int n = 0;
    for (int slot = 0; slot < kTacticSlotCount; ++slot) {
        bool on;
        if (slot == kSpecialTacticSlot) on = CanUseSpecialTactic(officer);
        else on = (slot <= 16 || slot == 29) && TacticCheckTable[slot](officer) != 0;
        if (flags != nullptr) flags[slot] = on;
        if (on && icons != nullptr) icons[n] = Commands.tacticIcon != nullptr ? Commands.tacticIcon(slot) : 0;
        if (on) ++n;
    }
    return n;
}

int RunTacticMenu(int officer) {
    bool flags[kTacticSlotCount];
    int icons[kTacticSlotCount];
    int n = ListUsableTactics(officer, flags, icons);
    if (n == 0) {
        Notice(kNoTactic, officer, kBattleNone, 0);
        return 0;
    }
    int answer, x, y;
    do answer = Services.iconGrid != nullptr ? Services.iconGrid(icons, n) : kCancelAnswer;
    while (CellAnswer(answer, x, y));  // a click on the map opens the grid again
    if (answer < 0 || answer >= n) return 0;
    int slot = NthShownEntry(answer, kTacticSlotCount, flags);
    if (slot == kSpecialTacticSlot) return RunSpecialTacticMenu(officer);
    return TacticRunTable[slot](officer);
}

int RunSpecialTacticMenu(int officer) {
    if (Services.chooseMenu == nullptr) return 0;
    const char* names[kSpecialTacticCount];
    int which[kSpecialTacticCount];
    int n = 0;
    for (int k = 0; k < kSpecialTacticCount; ++k)
        if (SpecialTacticTable[kSpecialTacticCount + k](officer) != 0) {
            names[n] = SpecialTacticNames[k];
            which[n++] = k;
        }
    if (n == 0) return 0;
    int answer = Services.chooseMenu(names, n);
    if (answer < 0 || answer >= n) return 0;
    return SpecialTacticTable[which[answer]](officer);
}

// Answers 0 even after a turn, so changing the facing does not use up the unit's action.
int RunDirectionCommand(int officer) {
    int d = Services.chooseDirection != nullptr ? Services.chooseDirection(officer) : kCancelAnswer;
    if (d >= 0 && d <= 3) {
        SetUnitFacing(officer, d);
        RedrawUnitCell(officer);
    }
    return 0;
}

// The conditions of CanIncite are tested again before the question is put, so a direct call keeps
// the same rule.
int RunIncitement(int officer) {
    if (GetCityUnrestMonths(BattleCity()) <= 0 || !IsAttackUnit(officer)) return 0;
    if (!Ask(kAskIncite, officer)) return 0;
    InciteCityPeople(officer);
    AddOfficerExperience(officer, 200);
    return 1;
}

void InciteCityPeople(int officer) {
    int city = BattleCity();
    // The unrest is used up first, even if no castle is left standing, so the same unrest cannot
    // be stirred twice.
    SetCityUnrestMonths(city, 0);
    int castle = FirstUntakenCastle();
    if (castle != kBattleNone) {
        if (Shown() && Services.tell != nullptr)
            Services.tell(kPopulaceRises, kPopulace, GetRulerOfficer(GetOfficerRuler(officer)), 0);
        int d = GetCityDefence(city);
        // City loyalty softens the blow: loyalty 50 keeps 60 + 10 = 70 percent, so a defence of
        // 200 falls to 140.
        SetCityDefence(city, PercentOf(60 + GetCityLoyalty(city) / 5, d));
        if (d != 0) Notice(kDefenceFell, kBattleNone, kBattleNone, GetCityDefence(city));
        Point p = GetCastleCell(castle);
        int enemy = UnitAtCell(p.x, p.y);
        if (enemy != kBattleNone && AreUnitsEnemies(officer, enemy)) {
            // With a draw of 5 the loss is 20 percent: 1000 troops lose 200, while 400 would lose
            // 80 and the floor makes it 100.
            InflictLosses(enemy, std::max(GetUnitTroops(enemy) * (15 + RandomBelow(11)) / 100, 100));
            SubOfficerMorale(enemy, 5);
            Notice(kIncitedLosses, enemy, kBattleNone, 0);
            if (Shown() && Services.redrawTroops != nullptr) Services.redrawTroops();
            int w = GetWeather();
            // Fire can follow only when an enemy held the castle, and not on a cell already
            // burning.
            if (!TestCellOverlay(p.x, p.y, CellBurning) && (w == WeatherClear || w == WeatherCloudy) &&
                PercentChance(25)) {
                SetCellOverlay(p.x, p.y, CellBurning);
                RedrawCell(p.x, p.y);
                Notice(kIncitedFire, kBattleNone, kBattleNone, 0);
            }
        }
    }
}

void ShowUnitDetail(int officer) {
    if (officer == kBattleNone || !HasBattleUnit(officer) || Services.showUnitDetail == nullptr) return;
    bool friendly = AreFriendlySides(GetUnitSide(officer), GetCurrentSide());
    Services.showUnitDetail(officer, friendly ? 5 : 6);
}

// Answers 0 even after a choice, so looking at the list does not end the orders.
int ShowUnitList() {
    uint16_t units[kBattleUnitCount + 1];
    CollectBattleUnits(GetCurrentSide(), QueryOwnSide | QueryOnMapOnly, nullptr, units);
    if (Services.pickUnit == nullptr) return 0;
    int officer = Services.pickUnit(units, kUnitListTitle);
    if (officer == kBattleNone || !HasBattleUnit(officer)) return 0;
    ShowUnitDetail(officer);
    if (Services.centreOnUnit != nullptr) Services.centreOnUnit(officer);
    return 0;
}

int ShowFormationInfo() {
    if (Services.showFormationInfo != nullptr) Services.showFormationInfo(GetSideRuler(GetCurrentSide()));
    return 0;
}

int RunDelegationMenu() {
    int k = Services.chooseMenu != nullptr ? Services.chooseMenu(kDelegationNames, 2) : kCancelAnswer;
    if (k == 0) return DelegateWholeArmy(true);
    if (k == 1) return MarkDelegatedUnits(false);
    return 0;
}

int RunDelegationCancelMenu() {
    int k = Services.chooseMenu != nullptr ? Services.chooseMenu(kTakeBackNames, 2) : kCancelAnswer;
    if (k == 0) return DelegateWholeArmy(false);
    if (k == 1) return MarkDelegatedUnits(true);
    return 0;
}

// Without a way to ask, the answer is yes; a no would keep the menu loop from ending.
int EndOrders() {
    if (Services.ask == nullptr) return 1;
    return Ask(kAskEndOrders, SideRulerOfficer(GetCurrentSide())) ? 1 : 0;
}

// Gives a player who has delegated his whole side a moment to take units back. It does nothing if
// the side has no player's unit or still has an undelegated one, and otherwise asks for the cancel
// signal at most 1000 times.
void RunDelegationWatch(int side) {
    bool person = CollectBattleUnits(side, QueryOwnSide, [](int o) { return IsPlayerRuler(GetOfficerRuler(o)); },
                                     nullptr) > 0;
    if (!person || CollectBattleUnits(side, QueryOwnSide | QueryUndelegatedOnly, nullptr, nullptr) > 0) return;
    if (Services.cancelRequested == nullptr) return;
    bool requested = false;
    for (int poll = 0; poll < kDelegationWatchPolls && !requested; ++poll) requested = Services.cancelRequested();
    if (!requested) return;
    int saved = GetCurrentSide();
    // The delegation commands work on the current side, so it is switched for the length of the
    // menu and put back afterwards.
    SetCurrentSide(side);
    // The menu returns until a unit has been taken back or the player confirms that he is done.
    while (RunDelegationCancelMenu() == 0)
        if (Services.confirm == nullptr || Services.confirm(kEndTakingBack)) break;
    SetCurrentSide(saved);
}

void RefillUnitMoves(int officer) {
    SetUnitMoves(officer, GetUnitDailyMoves(officer));
    RedrawUnitCell(officer);
}
