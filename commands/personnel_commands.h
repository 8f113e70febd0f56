// The personnel group: a ruler's own officers rewarded with gold, given or
// stripped of items, set to posts (adviser, rank titles, governors) or
// dismissed, the soldiers of a city shared out, and a banquet. The
// computer rulers use the gold reward directly.
//
// Declared here:
//   PersonnelItemTable, RunPersonnelCommand, RewardGoldCommand,
//   ItemGrantCommand, PostsCommand, RedistributeSoldiersCommand,
//   BanquetCommand, GiveGold, GiveItemToOfficer, ConfiscateItem,
//   DismissFromService, HoldBanquet, RunCityTroopAllocation, RankTitlesPost,
//   SetRankWithSoldierCheck
#pragma once

#include <cstdint>

using PersonnelItemHandler = int (*)(int item);
extern const PersonnelItemHandler PersonnelItemTable[5];

int RunPersonnelCommand(int item);
int RewardGoldCommand(int item);
int ItemGrantCommand(int item);
int PostsCommand(int item);
int RedistributeSoldiersCommand(int item);
int BanquetCommand(int item);

// His loyalty rises by the gold's worth to him; his ruler pays and spends
// an action. Whether he gained.
bool GiveGold(int officer, int gold);
// The item passes from the ruler officer to him; an item of a kind he
// holds already goes in exchange for his (1), else his loyalty rises (0).
// The ruler spends an action.
int GiveItemToOfficer(int ruler, int officer, int item);
// The item goes back to the ruler officer at the cost of his loyalty; 1
// when he left the realm over it.
int ConfiscateItem(int ruler, int officer, int item);
// The n officers feast: the list is cut to those who misbehaved, whose
// number it gives; the others are rested. The ruler pays and spends an
// action.
int HoldBanquet(int ruler, uint32_t* officers, int n);
// 1 when he was dismissed, 0 when he went over to his bound ruler.
int DismissFromService(int ruler, int officer);
// The troop allocation of the city's serving officers against its
// reserve; mayCancel allows leaving without change. 1 when confirmed.
int RunCityTroopAllocation(int city, bool mayCancel);
// The rank titles of the ruler's officers, given one after another; 1
// when a title changed.
int RankTitlesPost(int ruler);
// Gives him the title; when it allows fewer soldiers than he leads, the
// person is asked, and the rest go back to his city's reserve or the old
// title stays (false).
bool SetRankWithSoldierCheck(int officer, int title);
