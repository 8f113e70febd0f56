/*
 * Opens the strategic map's data files, checks their lengths, and fills the picture memory and the
 * screen palette from them. OpenMapFiles comes first and leaves two files open; ReloadMapPicture
 * can then read the picture again at any later time, and ReloadMapWithFlags adds the city flags on
 * top. A handle of -1 stands for a closed file, and OpenPictureName tells which display's picture
 * is open. The functions that can fail return false with a text in error.
 */
#include "screens/map_files.h"

#include <array>
#include <cstring>

#include "baselib/named_blocks.h"
#include "media/base_palette.h"
#include "media/display_kind.h"
#include "media/palette_ops.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "screens/city_flags.h"
#include "screens/strategic_map.h"

FileObject MapPictureFile;
FileObject MapAnimFile;

const uint8_t SeasonColours16[4][8 * 3] = {
    {0, 0, 0, 0, 3, 4, 2, 8, 5, 4, 11, 8, 1, 6, 6, 6, 0, 2, 6, 6, 6, 4, 9, 8},
    {0, 0, 0, 0, 4, 4, 1, 8, 5, 3, 11, 8, 0, 4, 6, 6, 0, 2, 6, 7, 6, 2, 8, 8},
    {0, 0, 0, 0, 5, 4, 0, 8, 5, 2, 12, 8, 0, 8, 6, 6, 0, 2, 6, 6, 6, 3, 9, 8},
    {0, 0, 0, 0, 4, 4, 3, 7, 5, 6, 10, 8, 2, 5, 6, 6, 0, 2, 6, 6, 6, 4, 8, 8},
};

namespace {

constexpr uint8_t kFixedColours16[8 * 3] = {1, 2, 2, 7, 1, 4, 0, 11, 3, 4, 11, 7, 1, 2, 6, 9, 6, 8, 8, 14, 10, 12, 14, 13};

// Leaves the handle open on success alone. The name must begin with a two-character drive prefix,
// which name + 2 drops from the message. A file longer than size is accepted.
bool OpenSized(FileObject& file, const char* name, int size, std::string& error) {
    file.handle = -1;
    if (!OpenDataFile(file, name, FileOpenRead)) {
        error = std::string(name + 2) + " is missing";
        return false;
    }
    if (file.GetSize() < size) {
        error = std::string(name + 2) + " is shorter than " + std::to_string(size) + " bytes";
        CloseFile(file.handle);
        file.handle = -1;
        return false;
    }
    return true;
}

// The name the open map picture was opened under: the display size may be
// chosen after the files are opened, and the picture then follows it.
const char* OpenPictureName = nullptr;

bool OpenMapPicture(std::string& error) {
    // The old picture is let go before the new one is tried, so a failure leaves no picture open
    // instead of one for the wrong display.
    if (MapPictureFile.handle != -1) CloseFile(MapPictureFile.handle);
    MapPictureFile.handle = -1;
    OpenPictureName = nullptr;
    if (!OpenSized(MapPictureFile, MapPictureName(), MapPictureBytes(), error)) return false;
    OpenPictureName = MapPictureName();
    return true;
}

}  // namespace

const char* MapPictureName() { return IsLowResDisplay() ? "A:MAINMAP.Q7" : "A:MAP256.Q7"; }

bool OpenMapFiles(std::string& error) {
    CloseMapFiles();
    // The 400-line display's map has its colours in the season table; the
    // season palettes are the 256-colour display's.
    if (!IsLowResDisplay()) {
        FileObject palettes;
        if (!OpenSized(palettes, "A:PAL256.Q7", kSeasonPaletteBytes, error)) return false;
        // The read is not tried unless Pal256Mem already has room for 4 * 639 = 2556 bytes. The
        // file is closed before the outcome is looked at, so both outcomes release it.
        const bool read = Pal256Mem.IsAllocated() && Pal256Mem.size >= kSeasonPaletteBytes &&
                          ReadFileBytes(palettes.handle, Pal256Mem.pointer, kSeasonPaletteBytes) == kSeasonPaletteBytes;
        CloseFile(palettes.handle);
        if (!read) {
            error = "PAL256.Q7 could not be read";
            return false;
        }
    }
    if (!OpenSized(MapAnimFile, "A:MAPANM.Q7", kMapAnimBytes, error)) return false;
    // The animation file is open by now, so a failing picture has to close it as well.
    if (!OpenMapPicture(error)) {
        CloseMapFiles();
        return false;
    }
    return true;
}

void CloseMapFiles() {
    for (FileObject* f : {&MapPictureFile, &MapAnimFile}) {
        if (f->handle != -1) CloseFile(f->handle);
        f->handle = -1;
    }
    OpenPictureName = nullptr;
}

bool ReloadMapPicture(std::string& error) {
    const std::string name = MapPictureName() + 2;
    const int stripBytes = MapStripBytes();
    // A picture that is closed is not opened here: the handle test below skips it, and the call
    // ends with "is not open".
    const bool otherDisplay = OpenPictureName == nullptr || std::strcmp(OpenPictureName, MapPictureName()) != 0;
    if (MapPictureFile.handle != -1 && otherDisplay && !OpenMapPicture(error)) return false;
    if (MapPictureFile.handle == -1 || !MGMem.IsAllocated() || MGMem.size < MapPictureBytes()) {
        error = name + " is not open";
        return false;
    }
    // The handle stays open between calls and stands where the last read ended, so each reload has
    // to rewind.
    SeekFile(MapPictureFile.handle, 0, SeekFromStart);
    for (int i = 0; i < kMapStrips; ++i) {
        // A short read stops the loop, but the strips read before it have already replaced those
        // in memory.
        if (ReadFileBytes(MapPictureFile.handle, MapStrip(i), stripBytes) != stripBytes) {
            error = name + " is shorter than its 50 strips";
            return false;
        }
    }
    return true;
}

bool ReloadMapWithFlags(std::string& error) {
    if (!ReloadMapPicture(error)) return false;
    for (int c = 1; c <= kCityCount; ++c) {
        // The ground must be saved before the flag is painted, or the saved piece would hold the
        // flag itself. That is also why the picture is read afresh first.
        SaveCityMapPiece(c);
        DrawCityFlag(c);
    }
    return true;
}

void FadeToSeasonPalette() {
    // The mask keeps the index within the four seasons of either table.
    const int season = GetSeason() & 3;
    if (IsLowResDisplay()) {
        // Colours 0-7 by season, 8-15 the same all year.
        uint8_t colours[16 * 3];
        std::memcpy(colours, SeasonColours16[season], sizeof SeasonColours16[season]);
        std::memcpy(colours + 8 * 3, kFixedColours16, sizeof kFixedColours16);
        FadeInPalette(colours, true);
        return;
    }
    if (!Pal256Mem.IsAllocated() || Pal256Mem.size < kSeasonPaletteBytes) return;
    // The whole base palette with the season's colours in entries 16..228,
    // so that a fade from black brings back every entry. The table's first
    // colour is entry 16, as the palette calls count.
    constexpr int kTableFirstEntry = 16, kSeasonFirstEntry = 16;
    std::array<uint8_t, kBasePalette256Count * 3> colours = BasePalette256;
    // Season 2, for example, starts at byte 2 * 639 = 1278 of Pal256Mem. The target offset is (16
    // - 16) * 3 = 0.
    std::memcpy(colours.data() + (kSeasonFirstEntry - kTableFirstEntry) * 3,
                Pal256Mem.pointer + season * kSeasonPaletteBlock, kSeasonPaletteBlock);
    FadeInPalette(colours.data(), false);
}
