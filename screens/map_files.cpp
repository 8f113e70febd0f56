#include "screens/map_files.h"

#include "baselib/named_blocks.h"
#include "baselib/palette.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "screens/city_flags.h"
#include "screens/strategic_map.h"

FileObject MapPictureFile;
FileObject MapAnimFile;

namespace {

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

}  // namespace

bool OpenMapFiles(std::string& error) {
    CloseMapFiles();
    FileObject palettes;
    if (!OpenSized(palettes, "A:PAL256.Q7", kSeasonPaletteBytes, error)) return false;
    const bool read = Pal256Mem.IsAllocated() && Pal256Mem.size >= kSeasonPaletteBytes &&
                      ReadFileBytes(palettes.handle, Pal256Mem.pointer, kSeasonPaletteBytes) == kSeasonPaletteBytes;
    CloseFile(palettes.handle);
    if (!read) {
        error = "PAL256.Q7 could not be read";
        return false;
    }
    if (!OpenSized(MapAnimFile, "A:MAPANM.Q7", kMapAnimBytes, error)) return false;
    if (!OpenSized(MapPictureFile, "A:MAP256.Q7", kMapPictureBytes, error)) {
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
}

bool ReloadMapPicture(std::string& error) {
    if (MapPictureFile.handle == -1 || !MGMem.IsAllocated() || MGMem.size < kMapPictureBytes) {
        error = "MAP256.Q7 is not open";
        return false;
    }
    SeekFile(MapPictureFile.handle, 0, SeekFromStart);
    for (int i = 0; i < kMapStrips; ++i) {
        if (ReadFileBytes(MapPictureFile.handle, MGMem.pointer + static_cast<size_t>(i) * kMapStripBytes,
                          kMapStripBytes) != kMapStripBytes) {
            error = "MAP256.Q7 is shorter than its 50 strips";
            return false;
        }
    }
    return true;
}

bool ReloadMapWithFlags(std::string& error) {
    if (!ReloadMapPicture(error)) return false;
    for (int c = 1; c <= kCityCount; ++c) {
        SaveCityMapPiece(c);
        DrawCityFlag(c);
    }
    return true;
}

void FadeToSeasonPalette() {
    if (!Pal256Mem.IsAllocated()) return;
    // Entries counted from 0 and 8-bit components for the call.
    const int depth = GetPaletteDepth(), mode = GetColourMode();
    SetPaletteDepth(8);
    SetColourMode(ColourMode256);
    FadePalette(16, 213, Pal256Mem.pointer + GetSeason() * kSeasonPaletteBlock, 16, 1);
    SetColourMode(mode);
    SetPaletteDepth(depth);
}
