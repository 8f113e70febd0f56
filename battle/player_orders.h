// A person's orders in a field battle: picking a unit on the map, moving
// it, attacking, the unit's command icons (tactics, facing, formation,
// persuasion, quick attack, fury, incitement, volley), the battle menu
// (unit list, formation information, delegation, retreat, end of orders),
// and the watch that lets a person take delegated units back.
//
// Declared here:
//   PlayerOrderServices, GetPlayerOrderServices, UnitCommandServices,
//   GetUnitCommandServices, UnitCommandEntry, UnitCommandTable,
//   BattleMenuEntry, BattleMenuTable, kSpecialTacticCount,
//   NthShownEntry, CellAnswer, MarkUnitReach,
//   RunPlayerOrders, PickBattleUnit, RunUnitOrders, CanOrderUnit,
//   NoOrdersLeft, UnitMenuOptions, RunUnitMenu, RunBattleMenu,
//   OpenBattleMenu, ChooseAttack, RunFormationCommand, RunTacticMenu,
//   RunSpecialTacticMenu, RunDirectionCommand, RunIncitement, InciteCityPeople,
//   ListUsableTactics, ShowUnitDetail, ShowUnitList,
//   ShowFormationInfo, RunDelegationMenu, RunDelegationCancelMenu,
//   EndOrders, RunDelegationWatch, RefillUnitMoves
//
// The pop-ups answer an entry's index, a clicked map cell as
// 10000 + x + 25 y, or 0xFFFF for a cancel.
#pragma once

#include <cstdint>

#include "battle/tactics.h"

constexpr int kCellAnswer = 10000;
constexpr int kCancelAnswer = 0xFFFF;

// The battle screen's pop-ups and views as the orders use them. Without
// them every question is cancelled, so that a person's turn ends at once:
// the unit picking finds no unit and the battle menu ends the orders.
struct PlayerOrderServices {
    // The message box that waits for a map cell (with the officer in the
    // message); the one that waits for a unit.
    int (*askCell)(int message, int officer) = nullptr;
    int (*askUnit)(int message, int officer) = nullptr;
    // The icon grid that also answers map cells; the one that does not.
    int (*iconGrid)(const int* icons, int count) = nullptr;
    int (*chooseIcons)(const int* icons, int count) = nullptr;
    // The battle list menu. Without it the battle menu ends the orders.
    int (*chooseMenu)(const char* const* names, int count) = nullptr;
    // A yes/no question of a message with an officer; one of a text.
    bool (*ask)(int message, int officer) = nullptr;
    bool (*confirm)(const char* text) = nullptr;
    // A timed battle message with officers a and b (0xFFFF none) and an
    // amount; the timed battle words of a text.
    void (*notice)(int message, int a, int b, int amount) = nullptr;
    void (*noticeText)(const char* text) = nullptr;
    // A message spoken by the officer about officer b; one spoken by a
    // figure (the populace 403) with an officer and an amount.
    void (*speak)(int message, int officer, int b) = nullptr;
    void (*tell)(int message, int speaker, int officer, int amount) = nullptr;
    // The direction chooser: 0..3, or 0xFFFF.
    int (*chooseDirection)(int officer) = nullptr;
    // The reach marks of the unit (already set) and the enemies it can
    // attack are drawn; hidden again.
    void (*showRange)(int officer) = nullptr;
    void (*showTargets)(int officer) = nullptr;
    void (*hideRange)() = nullptr;
    void (*redrawCell)(int x, int y) = nullptr;
    void (*redrawTroops)() = nullptr;
    // The officer detail window in mode 5 (a friend) or 6 (an enemy).
    void (*showUnitDetail)(int officer, int mode) = nullptr;
    // The officer pick list over list (ended by 0xFFFF): the one chosen, or
    // 0xFFFF; the multiple-choice list, false for a cancel.
    int (*pickUnit)(const uint16_t* list, int message) = nullptr;
    bool (*pickUnits)(const uint16_t* list, int message, bool* marks) = nullptr;
    // The formation window of an officer, which may set his formation; the
    // formation window of a ruler's force.
    void (*chooseFormation)(int officer) = nullptr;
    void (*showFormationInfo)(int ruler) = nullptr;
    // The view centres on the unit and flashes it.
    void (*centreOnUnit)(int officer) = nullptr;
    // The person's move with its confirmation: 1 when the unit moved.
    // Without it the unit walks there at once.
    int (*moveUnit)(int officer, int x, int y) = nullptr;
    // One poll of the keyboard and mouse: Esc or both buttons down.
    bool (*cancelRequested)() = nullptr;
};
PlayerOrderServices& GetPlayerOrderServices();

// The tactics and the special unit commands. Without them no tactic and
// none of quick attack, fury and volley is offered.
struct UnitCommandServices {
    // Tactic slot 0..31: its availability test, its run (with its own help
    // context) and its icon.
    int (*tacticIcon)(int slot) = nullptr;
    bool (*canQuickAttack)(int officer) = nullptr;
    void (*runQuickAttack)(int officer) = nullptr;
    bool (*canFury)(int officer) = nullptr;
    int (*runFury)(int officer) = nullptr;
    bool (*canVolley)(int officer) = nullptr;
    int (*runVolley)(int officer) = nullptr;
};
UnitCommandServices& GetUnitCommandServices();

enum UnitCommand : int {
    CommandTactic = 0,
    CommandDirection = 1,
    CommandFormation = 2,
    CommandPersuade = 3,
    CommandQuickAttack = 4,
    CommandFury = 5,
    CommandIncite = 6,
    CommandVolley = 7,
};
constexpr int kUnitCommandCount = 8;
struct UnitCommandEntry {
    const char* name;
    bool (*available)(int officer);
    int (*run)(int officer);  // null: the order loop runs it
    int icon;
    int helpContext;
};
extern const UnitCommandEntry UnitCommandTable[kUnitCommandCount];

constexpr int kBattleMenuCount = 5;
struct BattleMenuEntry {
    const char* name;
    int (*run)();
    int helpContext;
};
extern const BattleMenuEntry BattleMenuTable[kBattleMenuCount];

constexpr int kSpecialTacticCount = 4;

// The table index of the k-th set flag among n; the number of set flags
// when k is out of range.
int NthShownEntry(int k, int n, const bool* flags);
// The cell of a pop-up's answer; false for an answer that is no cell.
bool CellAnswer(int answer, int& x, int& y);
// Marks the cells the unit reaches with the points, its own camp's cells
// left out.
void MarkUnitReach(int officer, int points);

// 1 when the battle ended.
int RunPlayerOrders();
int PickBattleUnit();
int RunUnitOrders(int officer);
bool CanOrderUnit(int officer);
bool NoOrdersLeft(int side);
// flags and icons take eight entries; the number available.
int UnitMenuOptions(int officer, bool* flags, int* icons);
int RunUnitMenu(int officer, int index);
int RunBattleMenu(int index);
int OpenBattleMenu();
int ChooseAttack(int attacker, int target);
int RunFormationCommand(int officer);
// flags and icons take 33 entries; the number usable.
int ListUsableTactics(int officer, bool* flags, int* icons);
int RunTacticMenu(int officer);
int RunSpecialTacticMenu(int officer);
int RunDirectionCommand(int officer);
int RunIncitement(int officer);
// The incitement carried out, without its question or its experience: the
// city's unrest spent, its defence lowered and the castle's defenders hit.
void InciteCityPeople(int officer);
void ShowUnitDetail(int officer);
int ShowUnitList();
int ShowFormationInfo();
int RunDelegationMenu();
// The watch's menu that takes delegated units back.
int RunDelegationCancelMenu();
int EndOrders();
void RunDelegationWatch(int side);
void RefillUnitMoves(int officer);
