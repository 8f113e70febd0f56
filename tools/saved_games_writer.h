// Writers of the saved-games files: this edition's "A:SAVEDATA.Q7P"
// (layout in data/save_slot.h) and the base edition's "A:SAVEDATA.Q7"
// (data/old_save_slot.h), each from worlds held as images of the tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/save_slot.h"

struct SavedGameEntry {
    SaveSlotHeader header{};  // written as given (used 1 for a saved game)
    const WorldImage* world = nullptr;
};

// Slots without an entry are empty (descriptor used 0, zeros). headWord is
// the file's first word: 0 created, 1 converted; reserved fills bytes 2..11.
std::vector<uint8_t> BuildSavedGamesFile(const std::array<std::optional<SavedGameEntry>, kSaveSlotCount>& slots,
                                         uint16_t headWord = 0,
                                         const std::array<uint8_t, 10>& reserved = {});

// One old slot: the descriptor, then the calendar before the state block,
// the tables without the ruler targets, careers cut to their 7 bytes of the
// base edition and the owners of items 0..31.
std::vector<uint8_t> BuildOldSaveSlot(const SaveSlotHeader& header, const WorldImage& world);

// The whole old file: the 12-byte head and ten slots (an empty slot is
// zeros).
std::vector<uint8_t> BuildOldSavedGamesFile(const std::array<std::optional<SavedGameEntry>, kSaveSlotCount>& slots,
                                            const std::array<uint8_t, kSavedGamesHeadSize>& head = {});
