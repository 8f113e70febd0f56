/*
 * Runs the battle day by day and settles who won and why. RunBattleDayLoop gives each present side
 * its turn and calls CheckBattleEnd after it, leaving at once on a 1. Verdicts reach the stored
 * winner and reason through DecideBattle, and BattleResultText builds its sentence from those two.
 */
#include "battle/battle_end.h"

#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "data/ruler_table.h"

namespace {

constexpr const char* kArmy = "\x8c\x52";                 // 軍
constexpr const char* kOfRuler = "\x82\xcc\x8c\x4e\x8e\xe5";  // の君主
constexpr const char* kBeatenBy = "\x82\xf0\x93\x7c\x82\xb5";
constexpr const char* kWasBeaten = "\x82\xaa\x93\x7c\x82\xb3\x82\xea";
constexpr const char* kWipedOutBy = "\x82\xf0\x91\x53\x96\xc5\x82\xb3\x82\xb9";
constexpr const char* kWasWipedOut = "\x82\xaa\x91\x53\x96\xc5\x82\xb5";
constexpr const char* kWithdrew = "\x82\xcd\x90\xed\x8f\xea\x82\xa9\x82\xe7\x93\x50\x91\xde\x82\xb5";
constexpr const char* kTookAllCastles = "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x8f\xe9\x82\xf0\x8a\xd7\x97\x8e\x82\xb3\x82\xb9";
constexpr const char* kAllCastlesFell = "\x82\xb7\x82\xd7\x82\xc4\x82\xcc\x8f\xe9\x82\xaa\x8a\xd7\x97\x8e\x82\xb5";
constexpr const char* kHeldTheCastle = "\x8f\xe9\x82\xf0\x8e\xe7\x82\xe8\x82\xab\x82\xe8";
constexpr const char* kEnding = "\x82\xdc\x82\xb5\x82\xbd";  // ました

BattleDayServices DayServices;

int MainSideOf(int camp) { return camp == CampAttack ? 3 : 1; }

}  // namespace

// The array needs room for kBattleSideCount + 1 entries, since kBattleNone closes the list; the
// returned count leaves that entry out. A ruler of 255 marks an absent side.
int ListPresentSides(uint16_t* out) {
    int n = 0;
    for (int s = 1; s <= kBattleSideCount; ++s)
        if (GetSideRuler(s) != 255) out[n++] = static_cast<uint16_t>(s);
    out[n] = kBattleNone;
    return n;
}

bool IsMainSideGone(int side) {
    // An attacking side is gone once none of its own units is on the map; for a defending side the
    // query is not limited to the map.
    int flags = QueryOwnSide | (IsAttackSide(side) ? QueryOnMapOnly : 0);
    return CollectBattleUnits(side, flags, nullptr, nullptr) == 0;
}

bool IsCampGone(int camp) { return IsMainSideGone(MainSideOf(camp)); }

// Without the first test a battle with no castles would count as won by the attack from the start.
bool AreAllCastlesTaken() { return GetCastleCount() != 0 && CountUntakenCastles() == 0; }

void DecideBattle(int winner, int reason) {
    SetBattleWinner(winner);
    // The first reason stays, while a later call may still change the winner.
    if (GetBattleEndReason() == kBattleNone) SetBattleEndReason(reason);
}

int CheckBattleEnd() {
    // The order decides ties: if both camps are beaten, the defence wins. Both of these tests come
    // before the one for a stored winner and so can overrule it; the wipe-out and castle tests
    // cannot.
    if (IsCampBeaten(CampAttack)) {
        DecideBattle(CampDefence, EndRulerBeaten);
    } else if (IsCampBeaten(CampDefence)) {
        DecideBattle(CampAttack, EndRulerBeaten);
    } else if (GetBattleWinner() != kBattleNone) {
    } else if (IsCampGone(CampAttack)) {
        DecideBattle(CampDefence, EndWipedOut);
    } else if (IsCampGone(CampDefence)) {
        DecideBattle(CampAttack, EndWipedOut);
    } else if (AreAllCastlesTaken()) {
        DecideBattle(CampAttack, EndCastlesFell);
    } else {
        return 0;
    }
    return 1;
}

void DefendersHoldOut() {
    if (GetBattleWinner() == kBattleNone) DecideBattle(CampDefence, EndDefenceHeld);
}

std::string BattleResultText() {
    int winner = GetBattleWinner();
    if (winner != CampDefence && winner != CampAttack) return {};
    // Chooses the point of view: a player's victory is told as the winner's deed, otherwise as
    // what befell the loser.
    bool played = IsPlayerRuler(GetMainSideRuler(winner));
    const char* loser = GetSideRulerName(MainSideOf(winner == CampAttack ? CampDefence : CampAttack));
    std::string text = loser != nullptr ? loser : "";
    text += kArmy;
    switch (GetBattleEndReason()) {
    case EndRulerBeaten: text += std::string(kOfRuler) + (played ? kBeatenBy : kWasBeaten); break;
    case EndWipedOut: text += played ? kWipedOutBy : kWasWipedOut; break;
    case EndWithdrew: text += kWithdrew; break;
    // Assigned, not appended, so the loser's name put in above is dropped.
    case EndCastlesFell: text = played ? kTookAllCastles : kAllCastlesFell; break;
    case EndDefenceHeld:
        // A successful defence is announced only to a player who won it; otherwise the text is
        // empty.
        if (!played) return {};
        text = kHeldTheCastle;
        break;
    default: break;
    }
    return text + kEnding;
}

BattleDayServices& GetBattleDayServices() { return DayServices; }

int RunBattleDayLoop() {
    // The limit day itself is not played: with a limit of 30, day 29 would be the last.
    while (GetBattleDay() < kLastBattleDay) {
        if (DayServices.dayStart != nullptr) DayServices.dayStart();
        uint16_t sides[kBattleSideCount + 1];
        // Listed anew each day, after dayStart, so a side whose ruler changed there is picked up
        // or dropped.
        ListPresentSides(sides);
        for (int k = 0; sides[k] != kBattleNone; ++k) {
            SetCurrentSide(sides[k]);
            // A 1 skips CheckBattleEnd, so the turn must have stored the winner itself. Either
            // return also skips the pause, dayEnd and the day's advance.
            if (DayServices.sideTurn != nullptr && DayServices.sideTurn() == 1) return 1;
            if (CheckBattleEnd() == 1) return 1;
        }
        if (DayServices.pause != nullptr) DayServices.pause();
        if (DayServices.dayEnd != nullptr) DayServices.dayEnd();
        SetBattleDay(GetBattleDay() + 1);
    }
    // A winner can already stand here, for instance one set in the last dayEnd; it is kept and 0
    // returned. Otherwise the defence wins by holding out.
    if (GetBattleWinner() != kBattleNone) return 0;
    DecideBattle(CampDefence, EndDefenceHeld);
    return 1;
}
