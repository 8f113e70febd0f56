// The fixed size of the swap area and its file.
#pragma once

#include <cstdint>

constexpr uint32_t SwapFileSize = 1300000;
