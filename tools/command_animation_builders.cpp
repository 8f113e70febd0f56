/*
 * Makes the entries of three indexed archives: sprites and backgrounds are drawn by generators,
 * scenes are parsed from the joined source texts. Each builder collects its entries in their
 * numbered order and packs them through Archive. The two picture builders then write a preview
 * image, and a preview that cannot be written fails the build even though the file has already
 * been filled.
 */
#include "tools/command_animation_builders.h"

#include <algorithm>

#include "tools/anim_scene_source.h"
#include "tools/anim_scenery_generator.h"
#include "tools/anim_sprite_generator.h"
#include "tools/indexed_archive_writer.h"
#include "tools/picture_preview.h"
#include "tools/planar_writer.h"
#include "ui/command_animation_tables.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The sprites of a set are loaded one after another into the sprite area
// and found by u16 offsets in 4-byte units: at most 256 KB a set, and no
// more than the area holds on either display (WindowMem above 0x20000, or
// above 0x10000 on the 400-line display, the smaller).
constexpr size_t SpriteSetRoom = 262144 - 4;
// Comes to 131072 bytes, the smaller of 342528 and 131072, and so is tighter than the 262140 of
// SpriteSetRoom.
constexpr size_t SpriteAreaRoom = std::min<size_t>(473600 - 0x20000, 0x30000 - 0x10000);

// An entry's number in the archive is its position in the list. The file is left as it was when an
// entry is refused.
bool Archive(const std::vector<Bytes>& entries, Bytes& file, std::string& error) {
    IndexedArchiveWriter writer;
    for (const Bytes& e : entries) {
        if (!writer.AddEntry(e)) {
            error = "an entry does not fit an indexed archive";
            return false;
        }
    }
    file = writer.Build();
    return true;
}

// Parts beyond the right or lower edge of the source stay colour 0, so the result has the full w x
// h size; x and y must not be negative.
Picture Crop(const Picture& p, int x, int y, int w, int h) {
    Picture out(w, h, 0);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (x + i < p.width && y + j < p.height) out.Set(i, j, p.At(x + i, y + j));
        }
    }
    return out;
}

}  // namespace

Bytes AnimSpriteEntry(int f) {
    const AnimFramePair pair = AnimFramePairOf(f);
    Bytes entry;
    // Only the first half of a kind's images is stored, without a count or separators between
    // them.
    for (int i = 0; i < AnimKindImages(pair.kind) / 2; ++i) {
        const Bytes planes = ToPlanar(DrawAnimSprite(pair.kind, pair.variant, i), 4);
        entry.insert(entry.end(), planes.begin(), planes.end());
    }
    return entry;
}

std::vector<Bytes> AnimBackgroundEntries() {
    // Sized beforehand because each piece names the entry its mask goes to; an entry that no
    // layout or piece fills stays empty.
    std::vector<Bytes> entries(9 + 9);
    for (int layout = 0; layout < kAnimLayoutCount; ++layout) {
        const AnimLayout& l = AnimLayoutTable[static_cast<size_t>(layout)];
        const AnimScenery scenery = DrawAnimScenery(layout);
        entries[static_cast<size_t>(layout)] = ToPlanar(scenery.background, 4);
        for (int k = 0; k < l.pieceCount; ++k) {
            const AnimLayoutPiece& piece = l.pieces[k];
            Bytes mask = ToMask(Crop(scenery.foreground, piece.x, piece.y, piece.w, piece.h));
            // ~ works on an int, so the cast takes it back to a byte: 0xF0 becomes 0x0F.
            for (uint8_t& b : mask) b = static_cast<uint8_t>(~b);
            entries[static_cast<size_t>(piece.entry)] = mask;
        }
    }
    return entries;
}

bool BuildAnimSprites(const DataKindInput& input, Bytes& file, std::string& error) {
    std::vector<Bytes> entries;
    // The entries must stand in frame order, since the set totals below find them by
    // AnimFrameNumber.
    for (int f = 0; f < kAnimFrameCount; ++f) entries.push_back(AnimSpriteEntry(f));
    for (int set = 0; set < kAnimSpriteSetCount; ++set) {
        size_t total = 0;
        for (const AnimSpritePair& p : AnimSpriteSets(set)) total += entries[static_cast<size_t>(AnimFrameNumber(p.kind, p.variant))].size();
        if (total > SpriteSetRoom || total > SpriteAreaRoom) {
            error = "sprite set " + std::to_string(set) + " takes " + std::to_string(total) + " bytes, more than its room";
            return false;
        }
    }
    if (!Archive(entries, file, error)) return false;
    // A preview of the first image of every frame.
    std::vector<Picture> firsts;
    for (int f = 0; f < kAnimFrameCount; ++f) {
        const AnimFramePair pair = AnimFramePairOf(f);
        firsts.push_back(DrawAnimSprite(pair.kind, pair.variant, 0));
    }
    std::vector<const Picture*> all;
    // Pointers are taken only once firsts is complete, because a growing vector moves its
    // pictures.
    for (const Picture& p : firsts) all.push_back(&p);
    if (!WritePreviewFlow(input.previewFolder / "animation_sprites.png", all, 640, 2)) {
        error = "cannot write the sprites preview";
        return false;
    }
    return true;
}

bool BuildAnimBackgrounds(const DataKindInput& input, Bytes& file, std::string& error) {
    if (!Archive(AnimBackgroundEntries(), file, error)) return false;
    std::vector<Picture> pictures;
    for (int layout = 0; layout < kAnimLayoutCount; ++layout) pictures.push_back(DrawAnimScenery(layout).background);
    std::vector<const Picture*> all;
    for (const Picture& p : pictures) all.push_back(&p);
    if (!WritePreviewFlow(input.previewFolder / "animation_places.png", all, 1000)) {
        error = "cannot write the places preview";
        return false;
    }
    return true;
}

bool BuildAnimScenes(const DataKindInput& input, Bytes& file, std::string& error) {
    std::string source;
    // The sources are joined with nothing between them, so each needs its own final line break to
    // keep its last line apart from the next source.
    for (const Bytes& s : input.sources) source.append(s.begin(), s.end());
    std::vector<Bytes> entries;
    return AnimSceneEntries(source, entries, error) && Archive(entries, file, error);
}
