// The swap file as the game expects to find it: SwapFileSize zero bytes.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> SwapFileImage();
