// The run shared by the city and the ruler pick lists: one opening in the
// view the ListState chose (the map picker or the table), the window kept
// open between calls after a reported entry, and the pick repeated while
// the player switches the view.
//
// Declared here:
//   PlacePicker, RunPlacePicker, PickPlaces, FirstMarkedPlace,
//   BuildShownColumns
#pragma once

#include <cstdint>

#include "screens/map_picker.h"
#include "ui/table_list.h"

struct PlacePicker {
    ListState* state = nullptr;
    int mode = MapPickCities;  // MapPickCities or MapPickRulers
    // The window left open by the last call (one of the two).
    MapPickerWindow* map = nullptr;
    TableList* table = nullptr;
    // The entry marked when the window was left open (single choice) and
    // the row reported (multiple choice).
    uint32_t rememberedChoice = 255;
    uint32_t rememberedRow = 0xFFFF;
    // Makes the table window for the list (not yet created).
    TableList* (*makeTable)(uint32_t* list) = nullptr;
};

// Column 0, then each column below count whose bit is set; ended by 255.
void BuildShownColumns(uint32_t mask, uint32_t count, uint32_t* out);
int RunPlacePicker(PlacePicker& picker, uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn,
                   const uint32_t* shown, const uint32_t* offered, const char* title);
// Runs the picker again while the player switches the view.
int PickPlaces(PlacePicker& picker, uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn,
               const uint32_t* shown, const uint32_t* offered, const char* title);
// 255 for a cancelled pick, else the first marked entry (255 when none).
int FirstMarkedPlace(int result, const uint32_t* list);
