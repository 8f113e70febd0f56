// What the battle files' builders share: a 32 x 32 picture cut into the
// four 16 x 16 quarters the battle draws a cell from, the two stored forms
// (a tile plane after plane, a picture of 8-pixel groups), and a preview
// sheet in the battle's spring colours, and the duel's and the tournament's
// cut pieces and lacquered bands.
//
// Declared here:
//   QuarterOf, CutPicture, PaintLacquer, LacqueredBand, AppendPlanarTile,
//   AppendPlanarPicture, WriteBattlePreview
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/pixel_art.h"

// Quarter q (bit 0 the right half, bit 1 the lower half) of a 32 x 32 picture.
Picture QuarterOf(const Picture& whole, int q);
// The w x h piece of a picture at (x0, y0).
Picture CutPicture(const Picture& whole, int x0, int y0, int w, int h);
// A lacquered band: ink (8) with a rim of colour 5, an orange line (11)
// inside it and a meander of colour 1.
void PaintLacquer(Picture& p, int x0, int y0, int w, int h);
Picture LacqueredBand(int w, int h);
// A 16 x 16 tile's 128 bytes: four planes of 16 rows of two bytes.
void AppendPlanarTile(std::vector<uint8_t>& out, const Picture& tile);
// A picture of four planes in groups of 8 pixels (the width a multiple of 8).
void AppendPlanarPicture(std::vector<uint8_t>& out, const Picture& picture);
// The pictures in rows no wider than 'width', enlarged 'scale' times; false
// when the file cannot be written.
bool WriteBattlePreview(const std::filesystem::path& path, const std::vector<const Picture*>& pictures, int width,
                        int scale);
