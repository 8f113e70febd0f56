/*
 * Settles a duel challenge in two steps: AnswerChallenge turns the target's decision into a yes or
 * no with its words, and FightBattleDuel runs the duel and books its result. The second step
 * belongs only after a yes, because it calls runBattleDuel directly, while AnswerChallenge has
 * already refused when that hook is unset. Spoken lines and notices go out through the attack
 * services, and only in a battle that is shown.
 */
#include "battle/battle_duel.h"

#include <algorithm>

#include "baselib/random.h"
#include "battle/attacks.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_status_bar.h"
#include "battle/battle_units.h"
#include "battle/defeat.h"
#include "battle/tactics.h"
#include "battle/unit_action_ai.h"
#include "data/officer_table.h"

namespace {

BattleDuelServices Services;

constexpr int kChallengeMessage = 21113;
constexpr int kAskPlayerMessage = 21101;
constexpr int kAcceptMessage = 21115;
constexpr int kRefusalMessage = 21117;
// %sは一騎討ちを\n断ってきました
constexpr const char* kRefusedText =
    "%s\x82\xcd\x88\xea\x8bR\x93\xa2\x82\xbf\x82\xf0\n\x92" "f\x82\xc1\x82\xc4\x82\xab\x82\xdc\x82\xb5\x82\xbd";
// %sは命を待たずして\n勝手に受けてしまいました
constexpr const char* kUnbiddenText =
    "%s\x82\xcd\x96\xbd\x82\xf0\x91\xd2\x82\xbd\x82\xb8\x82\xb5\x82\xc4\n"
    "\x8f\x9f\x8e\xe8\x82\xc9\x8e\xf3\x82\xaf\x82\xc4\x82\xb5\x82\xdc\x82\xa2\x82\xdc\x82\xb5\x82\xbd";

bool Shown() { return IsBattleUnseen() == 0; }

void Speak(int message, int officer) {
    const AttackServices& s = GetAttackServices();
    if (Shown() && s.speak != nullptr) s.speak(message, officer);
}

void Notice(const char* format, int officer) {
    const AttackServices& s = GetAttackServices();
    if (Shown() && s.notice != nullptr) s.notice(format, officer);
}

bool Refuse(int target) {
    Speak(kRefusalMessage, target);
    Notice(kRefusedText, target);
    return false;
}

}  // namespace

BattleDuelServices& GetBattleDuelServices() { return Services; }

const char* const ChallengeBoasts[3] = {
    // 貴様など、ひと思いに\n蹴散らしてくれるわ
    "\x8bM\x97l\x82\xc8\x82\xc7\x81" "A\x82\xd0\x82\xc6\x8ev\x82\xa2\x82\xc9\n"
    "\x8fR\x8eU\x82\xe7\x82\xb5\x82\xc4\x82\xad\x82\xea\x82\xe9\x82\xed",
    // 俺様に勝とうなど\n千年早いわ！ぺっ！
    "\x89\xb4\x97l\x82\xc9\x8f\x9f\x82\xc6\x82\xa4\x82\xc8\x82\xc7\n"
    "\x90\xe7\x94N\x91\x81\x82\xa2\x82\xed\x81I\x82\xd8\x82\xc1\x81I",
    // はっはっはっはっ\n笑わせるんじゃねえ
    "\x82\xcd\x82\xc1\x82\xcd\x82\xc1\x82\xcd\x82\xc1\x82\xcd\x82\xc1\n"
    "\x8f\xce\x82\xed\x82\xb9\x82\xe9\x82\xf1\x82\xb6\x82\xe1\x82\xcb\x82\xa6",
};

bool AcceptsUnbidden(int challenger, int target) {
    // Rulers are left out, so a player's ruler goes on to the question instead.
    if (IsOfficerRuler(target) || !AcceptsDuel(challenger, target)) return false;
    // Twice the excess of bravery over calm: 70 against 50 gives 40, while equal or lower bravery
    // is held at 0 and does not go negative.
    return PercentChance(2 * std::max(GetOfficerBravery(target) - GetOfficerCalm(target), 0));
}

bool AnswerChallenge(int challenger, int target) {
    // Nobody takes up a duel that cannot be fought.
    if (Services.runBattleDuel == nullptr) return Refuse(target);
    bool accepted;
    if (IsPlayerControlled(target)) {
        if (AcceptsUnbidden(challenger, target)) {
            Notice(kUnbiddenText, target);
            TacticShout(target, ChallengeBoasts[RandomBelow(3)]);
            accepted = true;
        } else {
            // Reached also when the officer would accept but the roll failed, so the player still
            // decides.
            accepted = TacticAsk(kAskPlayerMessage, nullptr, target);
        }
    } else {
        accepted = AcceptsDuel(challenger, target);
    }
    if (!accepted) return Refuse(target);
    Speak(kAcceptMessage, target);
    return true;
}

int DuelWinnerFame(int winner, int loser) {
    // Both gaps count only when the loser is the stronger, so 200 is the least. A loser with 2000
    // more fame and 10 more war yields 200 + 750 + 200 = 1150.
    return std::max(GetOfficerFame(loser) - GetOfficerFame(winner), 0) / 10 +
           std::max(GetOfficerWar(loser) - GetOfficerWar(winner), 0) * 75 + 200;
}

int FightBattleDuel(int challenger, int target) {
    // Cleared first so that the relief of an earlier duel is not taken for this one's.
    SetDuelReliefOfficer(kBattleNone);
    const int reported = Services.runBattleDuel(challenger, target);
    const int relief = GetDuelReliefOfficer();
    // A draw gives the record to the two starting officers even if a relief came in, with no fame,
    // experience or defeat.
    if (reported == kBattleNone) {
        AddOfficerDuelDraws(challenger, 1);
        AddOfficerDuelDraws(target, 1);
        return kBattleNone;
    }
    int winner, loser;
    if (relief != kBattleNone) {
        // The reported winner is a starting officer, so the relief's camp tells who really won. If
        // the target is reported, the relief wins in his place and the challenger loses; if the
        // challenger is reported, the relief loses and the target stays untouched.
        const bool reliefWon = AreUnitsFriendly(relief, reported);
        winner = reliefWon ? relief : challenger;
        loser = reliefWon ? challenger : relief;
    } else {
        winner = reported == challenger ? challenger : target;
        loser = reported == challenger ? target : challenger;
    }
    AddOfficerDuelWins(winner, 1);
    AddOfficerDuelLosses(loser, 1);
    AddOfficerFame(winner, DuelWinnerFame(winner, loser));
    AddOfficerExperience(winner, 500);
    DefeatUnit(loser, winner);
    TacticRedrawStatus();
    return loser;
}

void RestoreBattleAfterDuel() {
    LoadBattleMap();
    LoadBattleGraphics();
    RedrawBattleStatusBar();
    SetBattlePalette();
}
