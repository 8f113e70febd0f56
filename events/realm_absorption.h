// One realm merged whole into another: the ruler officer's items, the gold
// and food, the serving officers and the cities pass to the winner, the
// governors keep their posts, and the loser is removed.
//
// Declared here:
//   AbsorbingRuler, AbsorbRuler
#pragma once

// The winner of the take-over in progress (255 before the first).
extern int AbsorbingRuler;

// The loser's ruler officer, when his status is dead, stays behind; alive
// he serves the winner like the rest.
void AbsorbRuler(int winner, int loser);
