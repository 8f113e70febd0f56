// The timed remarks of officers and the event stills with their message:
// the windows of ui/popup_window.h shown for a time or until confirmed.
//
// Declared here:
//   ShowOfficerRemarkAt, ShowOfficerRemark, ShowEventStill
#pragma once

// The officer's speech window with the text in its balloon, shown for three
// display-time units or until a click or key; x kStandardPlace places it at
// its standard place.
void ShowOfficerRemarkAt(int x, int y, int officer, const char* text);
void ShowOfficerRemark(int officer, const char* text);

// Still n with a message box under it (its top 176 pixels below the
// still's): confirmed by the player, or shown for two display-time units.
void ShowEventStill(int n, const char* text, int sound, bool confirm);
