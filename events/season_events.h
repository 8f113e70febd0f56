// The first month of every season: gold is settled every season, food in
// autumn, and the cities an event struck are listed under its still.
//
// Declared here:
//   RunSeasonEvents, CollectGold, CollectFood, SettleCityStock,
//   SufferShortfall, ShowEventCityList, EventStillSounds, kTreasuryCap
#pragma once

#include <cstdint>

// The most gold or food a ruler keeps.
constexpr int64_t kTreasuryCap = 3000000;

// The sound of each event still of the city-list notice (0xFFFF none).
extern const int EventStillSounds[10];

void RunSeasonEvents();
void CollectGold();
void CollectFood();
// One city's income and, when due, its upkeep for its owner: kind 0 gold,
// 1 food; with the upkeep, a shortfall empties the stock and its officers
// suffer it.
void SettleCityStock(int city, int kind, bool withUpkeep);
// A serving officer of a city that could not be paid: base is the
// shortfall's measure.
void SufferShortfall(int officer, int base);

// The names of the count cities of the list (255 ends it early) in a
// framed pop-up, then the still with the text under it: confirmed when a
// person's city is among them, else timed.
void ShowEventCityList(const char* text, const uint32_t* cities, int count, int still);
