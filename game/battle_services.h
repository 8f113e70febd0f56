// What the game flow needs of the field battle: its resident files and
// view, the pending battle's sides and winner, and the two ways of fighting
// it. The battle itself is not in the game yet, so these do the least their
// callers need: a pending battle is decided at once for the defending camp
// and nothing is shown.
//
// Declared here:
//   CheckBattleResidentFiles, OpenBattleResidentFiles,
//   CloseBattleResidentFiles, SetupBattleView, IsBattleUnseen,
//   SetBattleUnseen, GetBattleWinner, GetSideRuler, RunFieldBattle,
//   AutoBattle, BattleAftermath, kNoBattleWinner
#pragma once

#include <string>

constexpr int kNoBattleWinner = 0xFFFF;

// The battle's own resident files (its maps, tiles and animations): true
// while there are none to look at.
bool CheckBattleResidentFiles(std::string& name, bool& missing);
void OpenBattleResidentFiles();
void CloseBattleResidentFiles();
// Prepares the battle map view and its resident windows.
void SetupBattleView();

// 1 while the battle is computed unseen; its messages are silent then.
int IsBattleUnseen();
void SetBattleUnseen(int unseen);
// 0 the defending camp, 1 the attacking camp, kNoBattleWinner none yet.
int GetBattleWinner();
// The ruler of side 1..4, 255 when the side takes no part.
int GetSideRuler(int side);
// Fight the pending battle on the battle map, or without it, until it has
// a winner.
void RunFieldBattle();
void AutoBattle();
// Settles the decided battle.
void BattleAftermath();
