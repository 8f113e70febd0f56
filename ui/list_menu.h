// The list menu: one modal choice among texts.
//
// Declared here:
//   ChooseFromList
//
// The least form, until the game windows are in place: there is no window
// to show the list in, so it returns at once as cancelled.
#pragma once

// Offers count rows at (x, y) (x 0xFFFF centres the menu), their texts from
// texts or, when texts is null, from callback(index); cancelFlag lets a
// right click or a click outside end the menu without a choice; rows is
// the number of rows shown at once, minWidth the least width in pixels.
// The chosen index, or 0xFFFF when cancelled.
int ChooseFromList(int x, int y, int count, const char* const* texts, const char* (*callback)(int index),
                   bool cancelFlag, int rows, int minWidth);
