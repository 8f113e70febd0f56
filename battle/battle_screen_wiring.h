// The battle screen handed to the rules of a shown battle: the person's
// orders and unit commands, the day's phases and the placement of arriving
// units, persuasion, retreat, the tactics with their pictures, the fate of
// a beaten officer and what the computer's side shows. Each service leaves
// the battle silent while it is computed unseen.
//
// Declared here:
//   RegisterBattleScreenServices, TacticIcon
#pragma once

// Fills the services of the battle's rules with the battle screen's
// pop-ups, messages, animations and redraws.
void RegisterBattleScreenServices();
// The picture of tactic slot 0..32 in the tactic menu's icon grid.
int TacticIcon(int slot);
