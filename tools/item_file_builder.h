// The item picture file ITEM: 48 pictures of 80 x 80 in four planes, picture
// n at 3,200 n. The source lists them in order, "item N KIND SEED"; a
// picture's kind must suit what the game and the item editor use it for
// (books, weapons, horses, seals by number, and each built-in book's kind).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

constexpr int ItemPictureCount = 48;

bool BuildItemPictureFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
