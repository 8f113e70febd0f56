// The small window a battle fought unseen shows meanwhile: every side's
// units with their troops, and the result sentence at the end.
//
// Declared here:
//   UseComputedBattleWindow
#pragma once

// Registers the window as the computed battle's progress view.
void UseComputedBattleWindow();
