// The challenge to a duel on the battle map: whether the challenged officer
// takes it up (a person's officer may take it up unbidden, else the player
// is asked), the duel fought on the duel's own screen, and what follows it:
// the records, the winner's fame and experience and the loser taken
// captive. Also what the duel asks of the battle while it runs.
//
// Declared here:
//   BattleDuelServices, GetBattleDuelServices, ChallengeBoasts,
//   AcceptsUnbidden, AnswerChallenge, FightBattleDuel, DuelWinnerFame,
//   RestoreBattleAfterDuel
#pragma once

// The duel itself, which the battle reaches through the shell. Without it
// no duel can be fought and every challenge is turned down.
struct BattleDuelServices {
    // The winner's starting officer, or 0xFFFF for a draw or an escape. It
    // leaves in the battle's DuelReliefOfficer the officer who came in for
    // the opponent (0xFFFF when nobody did).
    int (*runBattleDuel)(int challenger, int opponent) = nullptr;
};
BattleDuelServices& GetBattleDuelServices();

// The three boasts of an officer who took a challenge up unbidden.
extern const char* const ChallengeBoasts[3];

// A person's officer who is no ruler and would accept by the acceptance
// rule takes the challenge up without waiting for orders, by his bravery
// over his calm.
bool AcceptsUnbidden(int challenger, int target);
// The target's answer, with its words: true when he takes the duel up.
bool AnswerChallenge(int challenger, int target);
// The duel and what follows it; the loser, or 0xFFFF after a draw.
int FightBattleDuel(int challenger, int target);
// The fame the winner gains over the loser.
int DuelWinnerFame(int winner, int loser);
// The battle map, its graphics, status bar and palette after the duel used
// the screen.
void RestoreBattleAfterDuel();
