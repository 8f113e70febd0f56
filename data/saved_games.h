// The saved games: ten slots in "A:SAVEDATA.Q7P" (layout in
// data/save_slot.h), saved and loaded so that neither a crash nor a damaged
// file can harm what the player has.
//
// Declared here:
//   kSavedGamesFileName, kDamagedSavesText, SavedGamesRead, ReadSavedGamesFile,
//   NewSavedGamesImage, WriteSaveSlot, StagedSlot, SlotRead, ReadSaveSlot,
//   CheckSaveSlot, CommitSaveSlot, RemoveStaleSavedGamesTemporaries, SaveGame,
//   LoadGame
//
// A save builds the whole new file in memory and replaces the old one in a
// single step (host::ReplaceFileSafely), so a failure at any point leaves
// the old saves as they were. A load reads the slot into a staging copy,
// checks it and only then copies it over the running game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/save_slot.h"

inline constexpr const char* kSavedGamesFileName = "A:SAVEDATA.Q7P";
// このセーブデータは壊れています: a slot, or a file to convert, that is
// there but cannot be used.
inline constexpr const char* kDamagedSavesText =
    "\x82\xB1\x82\xCC\x83\x5A\x81\x5B\x83\x75\x83\x66\x81\x5B\x83\x5E\x82\xCD\x89\xF3\x82\xEA"
    "\x82\xC4\x82\xA2\x82\xDC\x82\xB7";

enum class SavedGamesRead { Read, Missing, Unreadable };

// Reads the file whole (at most kSavedGamesFileSize bytes) into image.
// Missing only when there is no such file; a file that is there but cannot
// be opened or read is Unreadable.
SavedGamesRead ReadSavedGamesFile(const char* name, std::vector<uint8_t>& image);

// A new file: the 12-byte head of zeros and ten empty slots.
std::vector<uint8_t> NewSavedGamesImage();

// Stores the generator's seed in the state block and writes the descriptor
// (the date, used, the scenario, the name of CurrentRuler) and every table
// into the kSaveSlotSize bytes at slot.
void WriteSaveSlot(uint8_t* slot);

struct StagedSlot {
    SaveSlotHeader header{};
    WorldImage world;
    bool upgraded = false;  // a slot of a data version below 200, completed here
};

enum class SlotRead { Read, Empty, Short };

// Reads the size bytes of a slot into the staging copy. A slot of a data
// version below 200 gets version 200 and item chains rebuilt from the item
// owners there (the rest of its upgrade follows on commit).
SlotRead ReadSaveSlot(const uint8_t* slot, int size, StagedSlot& staged);
// What keeps the staged slot from replacing the running game: the world's
// structure (the counts, the month, the turn order, the officers' places,
// the officer lists and the city and item chains), a fresh-start mark and
// an end condition with no count to reach.
std::vector<std::string> CheckSaveSlot(const StagedSlot& staged);
// Copies the staged slot over the tables; puts the stored seed back into the
// generator; for an upgraded slot resets the built-in items and loads the
// user-made ones; rebuilds the route tables and the ruler adjacency; and
// leaves CurrentRulerOfficer at 0xFFFF.
void CommitSaveSlot(const StagedSlot& staged);

// Removes what a save cut short by a crash left beside the file (the
// start-up does this once).
void RemoveStaleSavedGamesTemporaries();

// Asks for a slot and saves the running game there. 1 when saved; 0 when
// cancelled or, after telling the player, when the game could not be saved.
int SaveGame();
// Asks for a used slot and loads it. 1 when loaded; 0 when cancelled, or
// after telling the player, when there are no saved games or the file or
// the slot cannot be read; the running game is then untouched.
int LoadGame();
