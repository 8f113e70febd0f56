/*
 * Gathers the pictures of all sources into one sheet, then packs them in number order as one-bit
 * masks and writes a preview of the same glyphs. Glyphs are found by name, so their order in the
 * sources does not matter.
 */
#include "tools/user_glyph_builder.h"

#include <cstdio>

#include "tools/picture_preview.h"
#include "tools/planar_writer.h"

bool BuildUserGlyphFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    PictureSheet sheet;
    for (size_t i = 0; i < input.sources.size(); ++i)
        if (!ParsePixelArt(std::string(input.sources[i].begin(), input.sources[i].end()),
                           input.sourcePaths[i].filename().string(), sheet, error))
            return false;
    // With exactly 92 pictures here and each of the 92 names found below, no stray picture can
    // slip in.
    if (sheet.size() != UserGlyphFileGlyphs) {
        error = "the user glyphs are glyph00..glyph91, no more";
        return false;
    }
    file.clear();
    std::vector<Picture> shown;
    for (int i = 0; i < UserGlyphFileGlyphs; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "glyph%02d", i);
        const auto found = sheet.find(name);
        if (found == sheet.end() || found->second.width != 16 || found->second.height != 16) {
            error = std::string(name) + " is missing or not 16 x 16";
            return false;
        }
        for (uint8_t p : found->second.pixels)
            if (p > 1) {
                error = std::string(name) + " has a colour other than 0 and 1";
                return false;
            }
        const std::vector<uint8_t> bits = ToMask(found->second);
        file.insert(file.end(), bits.begin(), bits.end());
        Picture ink = found->second;
        // Only this copy is recoloured, for the preview; the mask was already taken from the 0 and
        // 1 pixels.
        for (uint8_t& p : ink.pixels) p = p ? 8 : 15;
        shown.push_back(ink);
    }
    if (file.size() != UserGlyphFileSize) {
        error = "the user glyphs do not make 2944 bytes";
        return false;
    }
    // The pointers are taken once shown has stopped growing, since push_back may move its
    // pictures.
    std::vector<const Picture*> all;
    for (const Picture& p : shown) all.push_back(&p);
    if (!WritePreviewSheet(input.previewFolder / "font.png", all, 16, 3)) {
        error = "cannot write the glyph preview";
        return false;
    }
    return true;
}
