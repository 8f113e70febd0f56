// The battle's status bar over the top 48 lines (the date and the city,
// the two leaders, the days left, the camps' units, troops and provisions,
// the reinforcements on their way, the weather and the wind), the battle
// map's seasonal palette, and the two ways the battle tells a sentence: the
// timed box and a unit's officer speaking.
//
// Declared here:
//   BuildBattlePalette, SetBattlePalette, BattleMessage,
//   UnitBattleMessage, RedrawBattleStatusBar, DrawBattleStatusBar,
//   DrawWeatherIcon, DrawWindIcon, DrawDaysLeft, DrawStatusProvisions,
//   DrawStatusTroops, DrawReinforcementIcons, SumSideFieldTroops
//
// Everything here but the icons and the day count is silent while the
// battle is computed unseen.
#pragma once

#include <cstdint>

#include "battle/battle_colours.h"

// The 16 colours of the season's set for the battle city, as triplets.
void BuildBattlePalette(uint8_t out[16 * 3]);
void SetBattlePalette();

void BattleMessage(const char* text, int soundEffect, int waitUnits, int y);
void UnitBattleMessage(int officer, const char* text);

void RedrawBattleStatusBar();
void DrawBattleStatusBar();
void DrawWeatherIcon();
void DrawWindIcon();
void DrawDaysLeft();
void DrawStatusProvisions();
void DrawStatusTroops();
void DrawReinforcementIcons();

// The fighting troops of the side's units that are (1) or are not (0) on
// the field.
int SumSideFieldTroops(int side, int onField);
