/*
 * Builds the season palettes as four blocks laid end to end, season 0 first, and succeeds only
 * when their total length is exactly kPal256Bytes.
 */
#include "tools/map_builders.h"
#include "tools/map_palette.h"

bool BuildPal256(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the season palettes take no sources";
        return false;
    }
    file.clear();
    for (int season = 0; season < 4; ++season) {
        const std::vector<uint8_t> block = SeasonPaletteBlock(season);
        file.insert(file.end(), block.begin(), block.end());
    }
    return file.size() == kPal256Bytes;
}
