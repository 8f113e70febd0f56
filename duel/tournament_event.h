// The campaign's team tournament, held in the fourth month of 189..220 in
// a game with the tournament option: four rulers send two officers each to
// a bracket of eight, seeded so that one ruler's two meet only in the
// final; bouts nobody watches are settled by war and a draw.
//
// Declared here:
//   EventBracket, EventOrder, EventWinner, EventRunnerUp,
//   IsTournamentEventMonth, IsEventEligible, EventForceQualifies,
//   ListQualifyingRulers, DrawEventRulers, EventEntrantScore,
//   ChooseComputerEntrants, ShuffleEventOrder, SeedEventBracket,
//   EventBoutValue, DecideBoutByAbility, PlayEventStages,
//   GrantEventPrize
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct EventBracketState {
    std::array<int, 8> officers{};
    // Bit s: the slot plays in stage s; bit 0 cleared once its officer is out.
    std::array<uint8_t, 8> stages{};
};
extern EventBracketState EventBracket;
extern std::array<int, 4> EventOrder;
extern int EventWinner;
extern int EventRunnerUp;

// The option, April and the years 189..220 (the chance is drawn apart).
bool IsTournamentEventMonth();
bool IsEventEligible(int officer);
bool EventForceQualifies(int ruler);
std::vector<int> ListQualifyingRulers();
// All four when exactly four qualify, else four distinct ones at random.
std::array<int, 4> DrawEventRulers(const std::vector<int>& rulers);
int EventEntrantScore(int officer);
// The ruler's two eligible officers of the highest score.
std::array<int, 2> ChooseComputerEntrants(int ruler);
// 50 swaps of two random places.
void ShuffleEventOrder();
// entrants: two per ruler in the rulers' order.
void SeedEventBracket(const std::array<int, 8>& entrants);
int EventBoutValue(int officer);
int DecideBoutByAbility(int a, int b);
// The three stages; a watched bout is a duel fought until it has a winner.
// 'show' is called before each watched bout, before the first in any case,
// and once after the final.
void PlayEventStages(bool watched, void (*show)(int winner));
// Gold 10,000 or 2,000 to the officer's ruler, fame 1,000 or 500.
void GrantEventPrize(int officer, int place);
