#include "game/battle_services.h"

namespace {

int BattleUnseen = 0;
int BattleWinner = kNoBattleWinner;

}  // namespace

bool CheckBattleResidentFiles(std::string&, bool&) { return true; }
void OpenBattleResidentFiles() {}
void CloseBattleResidentFiles() {}
void SetupBattleView() { BattleWinner = kNoBattleWinner; }

int IsBattleUnseen() { return BattleUnseen; }
void SetBattleUnseen(int unseen) { BattleUnseen = unseen; }
int GetBattleWinner() { return BattleWinner; }
int GetSideRuler(int) { return 255; }

// Without a battle map the defence holds: nothing changes hands.
void RunFieldBattle() { BattleWinner = 0; }
void AutoBattle() { BattleWinner = 0; }
void BattleAftermath() { BattleWinner = kNoBattleWinner; }
