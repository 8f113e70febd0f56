// Pictures of 16 colours in the game's plane layouts, and their previews:
// a 4-plane picture (rows of 8-pixel groups, four plane bytes a group, bit 7
// the leftmost pixel), the map's strips of four whole planes, and PNG
// previews drawn in the palette the game shows them in.
//
// Declared here:
//   EncodePlanar, EncodePlanarStrip, WritePreview, SeasonPreviewPalette
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/host.h"

// colours: w x h values 0..15, row-major; w a multiple of 8.
std::vector<uint8_t> EncodePlanar(int width, int height, const std::vector<uint8_t>& colours);
// A 16-pixel strip of h rows as four planes one after another, each h rows
// of two bytes.
std::vector<uint8_t> EncodePlanarStrip(int height, const std::vector<uint8_t>& colours);
// The 256 colours a season shows: the base colours at 0..15 and 16..31, the
// season's map colours above.
std::vector<host::Rgb> SeasonPreviewPalette(int season);
// An indexed PNG of palette entries into the preview folder (created when
// missing); false with the reason in error.
bool WritePreview(const std::filesystem::path& folder, const std::string& name, int width, int height,
                  const std::vector<uint8_t>& entries, const std::vector<host::Rgb>& palette, std::string& error);
