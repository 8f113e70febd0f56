// The data editor of the system menu: its top menu and the editors of one
// ruler, one city and one officer of the running game. Each editor works
// on copies that reach the game's tables only by its OK; its close button
// or a right click leaves the tables as they were. Every editor window
// opens where the player last dragged it during the run.
//
// Declared here:
//   RunDataEditor, EditRulerData, EditCityData, EditOfficerData,
//   EditorPlace, PlaceEditorWindow, IsFullKeyWaiting, kFullKey
#pragma once

#include <cstdint>

#include "baselib/geometry.h"

// The top menu: rulers, cities, officers, until it is cancelled.
void RunDataEditor();
void EditRulerData(int ruler);
void EditCityData(int city);
int EditOfficerData(int officer);

// The remembered place of one editor window (none until it is dragged).
struct EditorPlace {
    bool set = false;
    Point at{0, 0};
};
// The remembered place, else centred in the game screen with x and y
// rounded up to multiples of 8.
Point PlaceEditorWindow(const EditorPlace& place, int w, int h);

// The function key that, waiting in the key queue as the city or the
// officer editor is built, adds its "full" button.
constexpr uint16_t kFullKey = 0x3B09;  // F10
bool IsFullKeyWaiting();
