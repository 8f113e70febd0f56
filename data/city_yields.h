// The seasonal gold and food a city yields and what its soldiers and
// officers cost; the season events pay them.
//
// Declared here:
//   GetCityGoldIncome, GetCityFoodHarvest, GetCityGoldUpkeep,
//   GetCityFoodUpkeep
//
// A vacant city and one without a governor yield nothing. A ruler's yield
// per city falls with the number of its cities: a realm is paid by the
// square root of its size, not in proportion to it.
#pragma once

int GetCityGoldIncome(int city);
int GetCityFoodHarvest(int city);
int GetCityGoldUpkeep(int city);
int GetCityFoodUpkeep(int city);
