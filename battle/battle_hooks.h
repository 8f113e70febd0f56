// The battle's pieces lent to one another: the day phases in the day loop
// and the side turns with a person's orders, the tactics and the unit
// commands in those orders, the day phases' weather, wind
// and rain to the tactics and to the computed battle's short day, the
// acceptance of a duel to the choice of a relief officer, the battle
// computer's stock to its choice of tactics, and the persuasion, the
// incitement and the tactic choice to the battle computer; and the
// world's own steps for a death (a ruler's succession, the end-condition
// targets) to the aftermath's executions.
//
// Declared here:
//   RegisterBattleHooks
#pragma once

// Fills every hook between the battle's own pieces; the shell calls it once
// at start-up. What is shown and asked is registered apart.
void RegisterBattleHooks();
