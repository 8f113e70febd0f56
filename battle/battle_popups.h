// The battle's pop-ups: a list menu, an icon grid, a message box that asks
// for a map cell and the direction chooser, each a resident window over the
// battle map. While one waits the map stays alive: the cell under the
// pointer is bracketed, a unit under it shows its hover card, the units of
// the side whose turn it is that can still act blink their flags, the map
// scrolls at its edges, and a click on a map cell outside the pop-up
// answers with that cell.
//
// Declared here:
//   kBattleCellAnswer, kBattleCancelled, BattlePopup, BattleListMenu,
//   BattleIconGrid, BattleMessageBox, DirectionChooser, UnitHoverCard,
//   BuildBattlePopups, RunBattleListMenu, ChooseFromBattleMenu,
//   RunBattleIconGrid, ChooseFromBattleIcons, AskBattleCell, AskBattleUnit,
//   ChooseUnitDirection, BeginPopupTracking, EndPopupTracking,
//   CanUnitStillAct, GetOpenBattlePopups, CloseBattlePopups,
//   ReopenBattlePopups, ClearPopupHover
//
// Answers: an item 0..n-1; 10000 + x + 25 y for a map cell (the wrappers
// give 10000 and the cell); 0xFFFF for cancel.
#pragma once

#include <cstdint>

constexpr int kBattleCellAnswer = 10000;
constexpr int kBattleCancelled = 0xFFFF;

// Builds the four resident pop-ups and the hover card (once, at start-up).
void BuildBattlePopups();

int RunBattleListMenu(int& x, int& y, const char* const* texts, int count, int minWidth);
int ChooseFromBattleMenu(const char* const* texts, int count, int minWidth);
// icons: picture offsets in GraphMem.
int RunBattleIconGrid(int& x, int& y, const uint32_t* icons, int count, bool cancellable);
int ChooseFromBattleIcons(const uint32_t* icons, int count, bool cancellable);
int AskBattleCell(int& x, int& y, const char* text);
int AskBattleUnit(const char* text);
int ChooseUnitDirection(int officer);

void BeginPopupTracking();
void EndPopupTracking();
bool CanUnitStillAct(int officer);

// Bits: 1 the list menu, 2 the icon grid, 4 the message box, 8 the chooser.
int GetOpenBattlePopups();
void CloseBattlePopups(int open);
void ReopenBattlePopups(int open);
// The hover state forgotten (a new battle).
void ClearPopupHover();
