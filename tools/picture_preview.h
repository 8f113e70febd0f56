// Previews of built pictures: PNG sheets in the preview folder, in the game's
// 16 base colours (media/base_palette.h), so that anyone can look at a data
// file's pictures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pixel_art.h"

// A colour of a preview: red, green, blue, 8 bits a component.
struct PreviewColour {
    uint8_t red, green, blue;
};

// Lays the pictures out in rows of 'columns', 'scale' times enlarged, on a
// neutral ground with a gap between them; false when the file cannot be
// written.
bool WritePreviewSheet(const std::filesystem::path& path, const std::vector<const Picture*>& pictures, int columns,
                       int scale = 1);
// Lays pictures of any sizes out in rows no wider than 'width' pixels (before
// scaling), each row as tall as its tallest picture.
// 'palette', when given, holds the 16 colours to show instead of the base ones.
bool WritePreviewFlow(const std::filesystem::path& path, const std::vector<const Picture*>& pictures, int width,
                      int scale = 1, const PreviewColour* palette = nullptr);
