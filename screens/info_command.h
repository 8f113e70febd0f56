// The information command: the overview map in its menu mode, where a
// click on a city opens that city's window and five buttons open the lists
// of own officers, all officers, own cities, all cities and forces. Each
// list loops on its own (every choice opens an information window) and
// returns to the map menu when cancelled; nothing spends an action.
//
// Declared here:
//   InfoCommand, ShowInfoMenuMap, ShowCityList, FirstMarkedIndex,
//   kInfoListHelpContexts
#pragma once

#include <cstdint>

// The help contexts of the five list buttons (results 256..260).
extern const int kInfoListHelpContexts[5];

// item: the command's item number; 0xFFFF when the command runs outside
// the player's command loop (edge scrolling then stays off). Always 0.
int InfoCommand(int item);
// The menu's result: 256..260 (a list button) or 0xFFFF (cancel). The list
// receives all 47 cities.
int ShowInfoMenuMap(uint32_t* list);
// City 255: all 47 cities; else the cities of that city's ruler. Every
// choice opens its city window until the list is cancelled.
void ShowCityList(int city, uint32_t flags, const char* title);
// The index of the first entry (up to the end mark 255) whose list mark is
// set, or 0xFFFF.
int FirstMarkedIndex(const uint32_t* list);
