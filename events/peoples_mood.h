// The people of the cities in the first month of a season: discontented
// cities riot unless their ruler persuades, suppresses or pays them; the
// people of a discontented city may ask a famous neighbour to stir them up;
// and the people of a prosperous seat bring a famous person's ruler gifts.
//
// Declared here:
//   RunRiots, HandleRiot, HandlePlayerRiot, HandleComputerRiot, AnnounceRiot,
//   RiotPrice, PersuadeRioters, SuppressRioters, PayRioters, ApplyRiotDamage,
//   RunUnrestAppeals, HandleAppeal, RunPeoplesGifts, PeoplesGift,
//   ComputePeoplesGift
#pragma once

#include <cstdint>

void RunRiots();
// 1 when the riot breaks out, 0 when it was averted.
int HandleRiot(int city);
int HandlePlayerRiot(int city);
int HandleComputerRiot(int city);
void AnnounceRiot(int city);
// What the rioters of the city ask: 100 for each point of discontent and
// a little more.
int RiotPrice(int city);
// The three answers; each gives the riot's outcome (1 breaks out).
int PersuadeRioters(int city);
int SuppressRioters(int city);
int PayRioters(int city, int price);
void ApplyRiotDamage(int city);

void RunUnrestAppeals();
void HandleAppeal(int city, int ruler);

void RunPeoplesGifts();
// The gold and food the people of the seat bring the ruler.
struct PeoplesGift {
    int gold, food;
};
PeoplesGift ComputePeoplesGift(int ruler, int seat);
