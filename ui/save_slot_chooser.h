// The chooser of a saved-games slot: the list of the ten slots with their
// labels and the questions that confirm a choice.
//
// Declared here:
//   ChooseSaveSlot, FormatSaveSlotLabel, FormatLoadQuestion, SaveSlotListWidth
#pragma once

#include <cstdint>

// Reads the descriptors of the ten slots from the file image (a slot the
// image does not hold whole counts as empty) and offers them in a list
// menu. Saving asks message 18098; loading refuses an empty slot with the
// timed notice 13042 and asks "「label」" and message 13036 for a used one;
// a no shows the list again. The slot 0..9, or 0xFFFF when cancelled.
int ChooseSaveSlot(const uint8_t* fileImage, int size, bool forSaving);

// The label of slot row 0..9 from the descriptors last read: message 13032
// with the year, the month, the scenario number as text and the ruler's
// name for a used slot; "---" for an empty one.
const char* FormatSaveSlotLabel(int row);

// The load question of a used slot: "「label」", a line break and message
// 13036.
const char* FormatLoadQuestion(int row);

// The list's least width in pixels: that of the longest label a slot can
// have.
int SaveSlotListWidth();
