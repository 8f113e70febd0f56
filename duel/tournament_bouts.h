// A bout of the tournament mode between two slots of the entrant table:
// one duel for single entrants, up to nine for teams of five, the winner
// of each duel staying on with hit points won back.
//
// Declared here:
//   RunBout, AwardBoutHitPoints
#pragma once

// The winning slot, or kNoEntrant for a draw (only when draws are allowed;
// otherwise a drawn last pair fights again at full hit points).
int RunBout(int a, int b, bool drawAllowed, int stage);
// 20 + random(15) in a team bout, 40 + random(21) otherwise, up to 100.
void AwardBoutHitPoints(int officer);
