// The colour table of 256 entries shared by every screen bitmap and the game
// palette, and the palette calls of the game: setting, reading and fading
// entries. Triplets in all these calls are ordered blue, red, green, in the
// palette depth's precision (4 bits: 0..15, shifted left by 4 into the table;
// 8 bits: as they are). In the 16-colour model an index n means entry n + 16.
#pragma once

#include <cstdint>

struct ColourTableEntry {
    uint8_t blue = 0, green = 0, red = 0, reserved = 0;
};
// An entry of the game palette as the window's palette holds it.
struct PaletteEntry {
    uint8_t red = 0, green = 0, blue = 0, flags = 0;
};
constexpr uint8_t kPaletteAnimatable = 0x01;

constexpr int kPaletteSize = 256;
// The first and last entries belong to the system's static colours; the game
// changes only those between.
constexpr int kStaticColours = 10;
constexpr int kFirstGameColour = kStaticColours;
constexpr int kLastGameColour = kPaletteSize - 1 - kStaticColours;

extern ColourTableEntry ColourTable[kPaletteSize];
extern PaletteEntry GamePalette[kPaletteSize];
// Whether the game palette has been made (InitColourTable).
extern bool GamePaletteExists;

void InitColourTable();
void CreateGamePalette(int first, int count, const ColourTableEntry* table);
void BlankSystemPalette();
void RebuildPalette(int first, int count);
void SetPaletteColours(int first, int count, const uint8_t* triplets);
void SetPaletteColour(int blue, int red, int green, int index);
void ReadPaletteColours(int first, int count, uint8_t* out);
void FadePalette(int first, int count, const uint8_t* targetTriplets, int steps, int wait);
// Drops the game palette (the screens are released).
void ReleaseGamePalette();
