/*
 * Verifies the data files the game needs, loads pictures and glyphs into memory and holds the
 * other files open until shutdown. OpenResourceFiles runs the check first, so the steps after it
 * start from files of the expected size and report no failed read themselves. CloseResidentFiles
 * undoes the opening and is guarded by FilesOpen. The glyph swap is a separate pair,
 * InstallUserGlyphs and RestoreUserGlyphs, tied together by GlyphsSaved and the copy in FontMem;
 * closing the files does not put the glyphs back.
 */
#include "game/resident_files.h"

#include "baselib/glyph.h"
#include "baselib/named_blocks.h"
#include "baselib/platform_boxes.h"
#include "data/scenario_file.h"
#include "game/battle_services.h"
#include "game/game_texts.h"
#include "game/new_game.h"
#include "game/startup.h"
#include "media/display_kind.h"
#include "media/indexed_format.h"
#include "media/swap_memory.h"
#include "screens/map_files.h"
#include "screens/officer_face.h"
#include "ui/face_cache.h"
#include "ui/message_engine.h"

FileObject NumberPadFile;

namespace {

constexpr int kFaceFileBytes = 783 * 1920;
// The message file's directory of its 56 groups, after the 16-byte header
// and the 256-byte literal table.
constexpr int kMessageDirectoryEnd = 16 + 256 + 12 * 56;

bool FilesOpen = false;
// True while FontMem holds a full copy of the system's glyphs; RestoreUserGlyphs does nothing
// without it.
bool GlyphsSaved = false;

// The screens' faces, drawn through the face cache in their frame.
void DrawFramedOfficerFace(Canvas& canvas, int x, int y, int officer) { DrawOfficerFace(canvas, x, y, officer, 1); }

// Both sides of the last comparison are truth values: on a low-resolution display a LowRes entry
// gives true == true and counts, while a NotLowRes entry gives false == true and is skipped.
bool ForThisDisplay(const ResidentFile& file) {
    if (file.display == ResidentFile::Both) return true;
    return (file.display == ResidentFile::LowRes) == IsLowResDisplay();
}

// Reads the first n bytes of a file into a block at an offset; false when
// the file or the block cannot give them.
bool ReadWhole(const char* name, MemoryBlock& block, uint32_t offset, int n) {
    FileObject file;
    if (!OpenDataFile(file, name, FileOpenRead)) return false;
    uint8_t* target = BlockPointer(block, offset);
    // The sum is formed in 64 bits, so a large offset cannot wrap round and pass the size test. A
    // short read counts as a failure too.
    const bool read = target != nullptr && static_cast<int64_t>(offset) + n <= block.size &&
                      ReadFileBytes(file.handle, target, n) == n;
    CloseFile(file.handle);
    return read;
}

// A failed open leaves the handle at -1, the value by which CloseKept knows there is nothing to
// close.
void KeepOpen(FileObject& file, const char* name, int mode) {
    if (!OpenDataFile(file, name, mode)) file.handle = -1;
}

void CloseKept(FileObject& file) {
    if (file.handle != -1) CloseFile(file.handle);
    file.handle = -1;
}

}  // namespace

// CheckResidentFiles walks this table from the top and stops at the first failure, so the order
// decides which file the error box names.
const ResidentFile kResidentFiles[] = {
    {"A:BTNGRP.Q7", static_cast<int>(GraphMemButtonsSize), true, ResidentFile::Both},
    {"A:GRAPH.Q7", static_cast<int>(GraphMemGraphicsSize), true, ResidentFile::Both},
    {"A:FONT.Q7", static_cast<int>(FontMemSize), true, ResidentFile::Both},
    {"A:MAINMAP.Q7", 236800, true, ResidentFile::LowRes},
    {"A:MAP256.Q7", 473600, true, ResidentFile::NotLowRes},
    {"A:PAL256.Q7", kSeasonPaletteBytes, true, ResidentFile::NotLowRes},
    {"A:KAODATA.Q7", kFaceFileBytes, true, ResidentFile::Both},
    {"A:KAODATAP.Q7", kFaceFileBytes, true, ResidentFile::Both},
    {"A:MESSAGE.Q7", kMessageDirectoryEnd, false, ResidentFile::Both},
    {"A:CALC.Q7", 28096, true, ResidentFile::Both},
    {"A:MAPANM.Q7", 22336, true, ResidentFile::Both},
    // Read, not kept open: without them no new game can start. Each holds
    // an index of the eleven scenarios, the scenarios at least their tables
    // without officers.
    {"A:SNDATA.Q7", static_cast<int>(IndexedDataStart(kScenarioCount)) + kScenarioCount * ScenarioRecSize(0), false,
     ResidentFile::Both},
    {"A:TAIKI.Q7", static_cast<int>(IndexedDataStart(kScenarioCount)), false, ResidentFile::Both},
};
const int kResidentFileCount = static_cast<int>(sizeof(kResidentFiles) / sizeof(kResidentFiles[0]));

// 'missing' is rewritten for each file looked at, while 'name' is set here just on failure. Each
// file is closed again at once; this pass keeps nothing open.
bool CheckResidentFiles(std::string& name, bool& missing) {
    for (const ResidentFile& resident : kResidentFiles) {
        if (!ForThisDisplay(resident)) continue;
        FileObject file;
        missing = !OpenDataFile(file, resident.name, FileOpenRead);
        const int size = missing ? -1 : file.GetSize();
        if (!missing) CloseFile(file.handle);
        if (missing || (resident.exact ? size != resident.size : size < resident.size)) {
            // Skips the two characters "A:", so "A:FONT.Q7" is reported as "FONT.Q7".
            name = resident.name + 2;
            return false;
        }
    }
    return CheckBattleResidentFiles(name, missing);
}

void CheckDisplayResidentFiles() {
    std::string name;
    bool missing = false;
    if (!CheckResidentFiles(name, missing)) {
        ShowErrorBox(missing ? DataFileMissingText : DataFileSizeText, name.c_str());
        FatalExit();
    }
}

void OpenResourceFiles() {
    CheckDisplayResidentFiles();
    // Set before the opens, so that CloseResidentFiles does its work even when one of them has
    // failed.
    FilesOpen = true;
    LoadButtonGraphics();
    InstallUserGlyphs();
    // The map picture, the season palettes and the city animations.
    std::string error;
    OpenMapFiles(error);
    // The faces and the edited faces, read through the face cache.
    OpenFaceFiles();
    SetOfficerFaceDrawer(DrawFramedOfficerFace);
    MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage | FileOpenRead);
    OpenBattleResidentFiles();
    KeepOpen(NumberPadFile, "A:CALC.Q7", FileOpenRead);
}

void CloseResidentFiles() {
    if (!FilesOpen) return;
    CloseMapFiles();
    SetOfficerFaceDrawer(nullptr);
    CloseFaceFiles();
    MessageArchive.Destroy();
    CloseBattleResidentFiles();
    CloseKept(NumberPadFile);
    FilesOpen = false;
}

void LoadButtonGraphics() {
    ReadWhole("A:BTNGRP.Q7", GraphMem, GraphMemButtonsOffset, static_cast<int>(GraphMemButtonsSize));
    ReadWhole("A:GRAPH.Q7", GraphMem, GraphMemGraphicsOffset, static_cast<int>(GraphMemGraphicsSize));
}

// PackMem is the work buffer for both directions: first it collects the system's glyphs, then it
// receives the game's. The copy into FontMem has to come between the two, because reading the font
// file overwrites what was collected.
void InstallUserGlyphs() {
    if (!PackMem.IsAllocated() || PackMem.size < static_cast<int>(FontMemSize)) return;
    for (int i = 0; i < kGameUserGlyphCount; ++i) GetGlyph(kUserGlyphFirst + i, PackMem.pointer + kFullGlyphBytes * i);
    if (FontMem.IsAllocated()) GlyphsSaved = FontMem.WriteAt(0, PackMem.pointer, FontMemSize) == FontMemSize;
    if (!ReadWhole("A:FONT.Q7", PackMem, 0, FontMemSize)) return;
    for (int i = 0; i < kGameUserGlyphCount; ++i) SetUserGlyph(kUserGlyphFirst + i, PackMem.pointer + kFullGlyphBytes * i);
}

void RestoreUserGlyphs() {
    if (!GlyphsSaved || !FontMem.IsAllocated()) return;
    uint8_t saved[FontMemSize];
    if (FontMem.ReadAt(0, saved, FontMemSize) != FontMemSize) return;
    for (int i = 0; i < kGameUserGlyphCount; ++i) SetUserGlyph(kUserGlyphFirst + i, saved + kFullGlyphBytes * i);
    // The saved copy is used once; a second call returns at the first test until glyphs are saved
    // again.
    GlyphsSaved = false;
}
