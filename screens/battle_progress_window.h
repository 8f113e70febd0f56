// The small window a battle fought unseen shows meanwhile: centred on the
// screen, framed, with a line of text for each unit of every side.
//
// Declared here:
//   OpenBattleProgress, ClearBattleProgress, PrintBattleProgress,
//   CloseBattleProgress
#pragma once

void OpenBattleProgress(int w, int h);
// The window's contents painted anew, before its lines are printed again.
void ClearBattleProgress();
// A line at (x, y) of the window in a palette colour.
void PrintBattleProgress(int x, int y, int colour, const char* text);
void CloseBattleProgress();
