// The three files of the command animations: the sprite frames, the
// backgrounds with their occlusion masks, and the scenes.
//
// Declared here:
//   AnimSpriteEntry, AnimBackgroundEntries, BuildAnimSprites,
//   BuildAnimBackgrounds, BuildAnimScenes
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

// The stored images of frame number f, one 4-plane picture after another.
std::vector<uint8_t> AnimSpriteEntry(int f);
// Entries 0..8 the layouts' backgrounds (4-plane), 9..17 the pieces'
// one-bit masks, stored inverted.
std::vector<std::vector<uint8_t>> AnimBackgroundEntries();

// "A:CANMA.Q7": 180 entries; every sprite set must fit the sprite area.
bool BuildAnimSprites(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
// "A:CANMB.Q7": 18 entries.
bool BuildAnimBackgrounds(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
// "A:CANMD.Q7": scenes 0..50 from the scene source.
bool BuildAnimScenes(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
