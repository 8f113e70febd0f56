// The shown battle from its first frame to the result: the screen and the
// view prepared, the battle set up and the sides deployed, the days played,
// the result told and the beaten camp routed; the start-up's battle view;
// and the screen's services handed to the battle's rules and the game flow.
//
// Declared here:
//   RunFieldBattle, ShowBattleResult, SetupBattleView, RegisterBattleScreen
#pragma once

void RunFieldBattle();
void ShowBattleResult();
// Once at start-up: the view's record and the resident pop-ups.
void SetupBattleView();
// Fills the shown battle's seams (the attacks' words and facing, the
// arrivals' words, the pause between days) with the battle screen.
void RegisterBattleScreen();
