/*
 * Plays a bout as a chain of duels in which the winner stays, the loser's slot sends its next
 * member and a draw retires both, until a slot has no member left. PairingGrid is cleared first
 * and then marks each pair that has met.
 */
#include "duel/tournament_bouts.h"

#include <algorithm>

#include "baselib/random.h"
#include "duel/duel.h"
#include "duel/tournament_entrants.h"

void AwardBoutHitPoints(int officer) {
    const int points = IsTeamTournament() ? 20 + RandomBelow(15) : 40 + RandomBelow(21);
    AddEntrantHitPoints(officer, points);
}

int RunBout(int a, int b, bool drawAllowed, int /*stage*/) {
    const int n = IsTeamTournament() ? kTeamPositions : 1;
    for (auto& row : PairingGrid) std::fill(std::begin(row), std::end(row), false);
    const bool automatic = ComputerPlayed[a] && ComputerPlayed[b];
    int p = 0, q = 0;
    for (;;) {
        const int e = EntrantTable[a][p], f = EntrantTable[b][q];
        const int winner = RunTournamentDuel(e, f, automatic ? 1 : 0, TournamentDuelContext());
        PairingGrid[p][q] = true;
        if (winner == e) {
            AwardBoutHitPoints(e);
            ++q;
        } else if (winner == f) {
            AwardBoutHitPoints(f);
            ++p;
        } else {
            ++p, ++q;
        }
        // Both run out together only after a draw, since one alone has already ended the bout
        // below.
        if (p >= n && q >= n) {
            if (drawAllowed) return kNoEntrant;
            // Both sides spent on a drawn last pair: it fights again, fresh.
            SetEntrantHitPoints(e, 100);
            SetEntrantHitPoints(f, 100);
            // Stepping both back brings the same pair up again, without its mark.
            --p, --q;
            PairingGrid[p][q] = false;
        } else if (p >= n) {
            return b;
        } else if (q >= n) {
            return a;
        }
    }
}
