// The conversion of the base edition's ten saved games ("A:SAVEDATA.Q7",
// layout in data/old_save_slot.h) into a new saved-games file of this
// edition. What the old slots lack (the end-condition targets, the longer
// careers, the user-made items, the item definitions) gets its defaults
// here; the first load of a converted slot completes it (data version
// below 200).
//
// Declared here:
//   ConvertOldSaves, ConvertOldSlot, CheckConvertSpace, WriteImageToFile
#pragma once

#include <cstdint>
#include <vector>

// Converts the old file into a new one, which must not exist yet. 1 when the
// new file is written whole; 0 otherwise, after telling the player (message
// 13087 the old file cannot be read or is short, 13090 the new one exists,
// 13089 not enough space, 13088 the new one could not be written), or
// silently when the old head does not start with 0. The old file is never
// changed; a new file is never overwritten.
int ConvertOldSaves(const char* oldName, const char* newName, bool onSaveDisk);

// Converts the kOldSaveSlotSize bytes of old slot into the kSaveSlotSize
// bytes of the new one.
void ConvertOldSlot(const uint8_t* oldSlot, uint8_t* newSlot);

// True when the drive (0 the current one) has room for the new file;
// otherwise message 13089 and false.
bool CheckConvertSpace(int drive);

// Writes the first n bytes of the image as the whole new file, through the
// safe replacement, so that a failure leaves no partial file.
bool WriteImageToFile(const char* name, const std::vector<uint8_t>& image, int n);
