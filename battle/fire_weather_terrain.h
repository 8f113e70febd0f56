// The tactics that act through fire, weather and the ground: 火計 sets a
// cell on fire, 雨乞 and 天変 change the weather, 消火 puts out fires, 落石
// rolls rocks from a height, 伏兵 springs an ambush in a wood, 水計 floods a
// river and 土砂 brings down a landslide. Each has its check, its run for a
// person's unit and, where a target is chosen, an execution the computer
// calls with its own target.
//
// Declared here:
//   CanUseFire, RunFire, ExecuteFire, IsFireTargetCell, ShowFireTargetCells,
//   PickFireTargetCell, CanUseRainPrayer, RunRainPrayer, ExecuteRainPrayer,
//   CanUseWeatherChange, RunWeatherChange, ExecuteWeatherChange,
//   CanUseExtinguish, RunExtinguish, ExecuteExtinguish,
//   CountBurningCellsAround, CanUseRockfall, RunRockfall, ExecuteRockfall,
//   RockfallDamage, CanUseAmbush, RunAmbush, ExecuteAmbush,
//   ListAmbushTargets, AmbushChance, AmbushDamage, CanUseFlood, RunFlood,
//   ExecuteFlood, ListFloodTargets, CanUseLandslide, RunLandslide,
//   ExecuteLandslide, ListLandslideTargets, LandslideChance,
//   ListAdjacentEnemies
#pragma once

#include <cstdint>

int CanUseFire(int caster);
int RunFire(int caster);
int ExecuteFire(int caster, int x, int y);
bool IsFireTargetCell(int caster, int x, int y);
int ShowFireTargetCells(int caster);
// The clicked fire target cell as 10000 + x + 25 * y, 0xFFFF when cancelled.
int PickFireTargetCell(int caster);

int CanUseRainPrayer(int caster);
int RunRainPrayer(int caster);
int ExecuteRainPrayer(int caster);

int CanUseWeatherChange(int caster);
int RunWeatherChange(int caster);
int ExecuteWeatherChange(int caster, int weather);

int CanUseExtinguish(int caster);
int RunExtinguish(int caster);
int ExecuteExtinguish(int caster);
// Of the caster's cell and its eight neighbours.
int CountBurningCellsAround(int caster);

int CanUseRockfall(int caster);
int RunRockfall(int caster);
int ExecuteRockfall(int caster, int target);
int RockfallDamage(int caster, int target);

int CanUseAmbush(int caster);
int RunAmbush(int caster);
int ExecuteAmbush(int caster, int target);
int ListAmbushTargets(int caster, uint16_t* out);
int AmbushChance(int caster, int target);
int AmbushDamage(int caster, int target);

int CanUseFlood(int caster);
int RunFlood(int caster);
int ExecuteFlood(int caster, const uint16_t* targets);
int ListFloodTargets(int caster, uint16_t* out);

int CanUseLandslide(int caster);
int RunLandslide(int caster);
int ExecuteLandslide(int caster, const uint16_t* targets);
int ListLandslideTargets(int caster, uint16_t* out);
int LandslideChance(int caster, int target);

// The enemy units on the four cells next to the unit.
int ListAdjacentEnemies(int caster, uint16_t* out);
