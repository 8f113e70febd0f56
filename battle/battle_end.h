// How a battle ends: the sides present, whether a main side is gone, whether
// every castle has fallen, the end test after every turn and action, the
// thirty-day rule, and the result sentence.
//
// Declared here:
//   kLastBattleDay, ListPresentSides, IsMainSideGone, AreAllCastlesTaken,
//   DecideBattle, CheckBattleEnd, DefendersHoldOut, BattleResultText,
//   BattleDayServices, GetBattleDayServices, RunBattleDayLoop
#pragma once

#include <cstdint>
#include <string>

constexpr int kLastBattleDay = 30;

// The sides 1..4 with a force, ascending, then 0xFFFF (room for 5).
int ListPresentSides(uint16_t* out);
// An attacking side counts its units on the map, a defending side every
// unit of its chain.
bool IsMainSideGone(int side);
bool IsCampGone(int camp);
bool AreAllCastlesTaken();
// Sets the winner; the end reason only when none is set yet, so the first
// rule that ends the battle names it.
void DecideBattle(int winner, int reason);
// 1 when the battle is over (also when it already was), else 0.
int CheckBattleEnd();
// The defenders win by holding out when nobody has won by the last day.
void DefendersHoldOut();
// The sentence that announces the decided battle, in the game's own
// encoding; empty when the defenders held out and the winner is played by
// the computer (the battle then shows its own message instead).
std::string BattleResultText();

// The phases of a battle day and the sides' turns, which the battle's
// orders, its computer and its screen fill. A missing phase does nothing;
// a missing side turn plays nothing (the side's units hold).
struct BattleDayServices {
    void (*dayStart)() = nullptr;
    // 1 when the battle ended during the turn of CurrentSide.
    int (*sideTurn)() = nullptr;
    // The short pause between the last side's turn and the day's end.
    void (*pause)() = nullptr;
    void (*dayEnd)() = nullptr;
};
BattleDayServices& GetBattleDayServices();
// Plays the days from the current battle day up to the last one: 1 when
// the battle ended in them or by the defenders holding out, 0 when a winner
// was already set.
int RunBattleDayLoop();
