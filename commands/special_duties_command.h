// The special duties group: the officers without a post trade rice at the
// market's rates through a city's merchant. The computer rulers use the
// market operations directly.
//
// Declared here:
//   RunTradePatrolCommand, RiceTradeCommand, GetRiceSellLimit,
//   RiceSaleGold, SellRice, GetRiceBuyLimit, RicePurchaseCost, BuyRice,
//   ListTraders
#pragma once

#include <cstdint>

// The group's handler: the item's command; 1 carried out, 0 not.
int RunTradePatrolCommand(int item);
int RiceTradeCommand(int item);

// The most food a sale may offer and the least (one gold's worth).
void GetRiceSellLimit(int ruler, int& limit, int& minimum);
int RiceSaleGold(int amount);
// The food goes and its gold comes, each held between nothing and the
// cap; a charged trade charges the trader and spends an action.
void SellRice(int ruler, int officer, int amount, bool charged);
void GetRiceBuyLimit(int ruler, int& limit, int& minimum);
// The gold the food costs, rounded up.
int RicePurchaseCost(int amount);
void BuyRice(int ruler, int officer, int amount, bool charged);
// The serving officers without a post of the cities (255-ended) who have
// not acted and have 20 vigour; with markAll those short of vigour are
// listed too, marked. Their count.
int ListTraders(const uint32_t* cities, bool markAll, uint32_t* out);
