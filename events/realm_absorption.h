// One realm merged whole into another: the ruler officer's items, the gold
// and food, the serving officers and the cities pass to the winner, the
// governors keep their posts, and the loser is removed.
//
// Declared here:
//   AbsorbRuler
#pragma once

// The loser's ruler officer, when his status is dead, stays behind.
void AbsorbRuler(int winner, int loser);
