// The special duties group: the officers without a post go as sleeper
// agents into other rulers' cities, go away for a year of training, or
// trade rice at the market's rates through a city's
// merchant, or patrol a city of the realm (patrol_command.h). The computer
// rulers use the market operations directly.
//
// Declared here:
//   RunTradePatrolCommand, PlantAgentCommand, IsPlantCandidate,
//   ListPlantBaseCities, ListPlantTargets, ListPlantOfficers, PlantChance,
//   PlantAgent, SendToTrainingCommand, IsTrainingCandidate,
//   ListTrainingCandidates, SendToTraining,
//   RiceTradeCommand, GetRiceSellLimit,
//   RiceSaleGold, SellRice, GetRiceBuyLimit, RicePurchaseCost, BuyRice,
//   ListTraders
#pragma once

#include <cstdint>

// The group's handler: the item's command; 1 carried out, 0 not.
int RunTradePatrolCommand(int item);
int PlantAgentCommand(int item);
int SendToTrainingCommand(int item);

// Neither a ruler nor a governor, and of loyalty 100.
bool IsPlantCandidate(int officer);
// The ruler's cities (255-ended) with a serving officer without a post who
// has not acted, has 40 vigour (with markAll those short of it count,
// marked) and passes IsPlantCandidate; their count.
int ListPlantBaseCities(int ruler, bool markAll, uint32_t* out);
// The cities of other rulers that one of the listed cities can attack.
int ListPlantTargets(const uint32_t* cities, uint32_t* out);
// The candidates of those listed cities that can attack the target.
int ListPlantOfficers(int target, const uint32_t* cities, bool markAll, uint32_t* out);
bool PlantChance(int officer);
// What came of planting an agent.
enum PlantOutcome : int {
    PlantPlanted = 0,
    PlantFailed = 1,
    PlantDefectedHere = 2,  // devoted to the target's ruler: he stays there
    PlantDefectedHome = 3,  // devoted to another: he goes to its seat
};
// The officer's ruler gave the order and pays its action, whatever becomes
// of him.
int PlantAgent(int fromCity, int target, int officer);
int RiceTradeCommand(int item);

// Neither a ruler nor a governor, and of loyalty 100.
bool IsTrainingCandidate(int officer);
// The ruler's serving officers without a post who have not acted, with 80
// vigour, passing IsTrainingCandidate (with markAll those short of vigour
// listed, marked), 0xFFFF-ended; their count.
int ListTrainingCandidates(int ruler, bool markAll, uint32_t* out);
// He goes away for twelve months of training, his soldiers left in his
// city's reserve, and his ruler spends an action; a devoted officer goes
// over to his bound ruler instead (false), as an agent does.
bool SendToTraining(int officer);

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
