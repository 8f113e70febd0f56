/*
 * Builds the blank swap image in memory only.
 */
#include "tools/swap_file_writer.h"

#include "media/swap_format.h"

std::vector<uint8_t> SwapFileImage() {
    // Parentheses mean count and fill; braces would list two elements.
    return std::vector<uint8_t>(SwapFileSize, 0);
}
