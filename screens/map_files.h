// The strategic map's data files: the map picture (kept open and read
// again after a game is loaded), the season palettes and the city
// animations (kept open), and the fade to the season's palette.
//
// Declared here:
//   MapPictureName, OpenMapFiles, CloseMapFiles, ReloadMapPicture,
//   ReloadMapWithFlags, MapPictureFile, MapAnimFile,
//   FadeToSeasonPalette, SeasonColours16, kSeasonPaletteBytes
#pragma once

#include <cstdint>
#include <string>

#include "baselib/file.h"

constexpr int kSeasonPaletteBlock = 639;   // 213 colours, entries 16..228
constexpr int kSeasonPaletteBytes = 4 * kSeasonPaletteBlock;
constexpr int kMapAnimBytes = 12096;       // the three animations of the file's start

extern FileObject MapPictureFile;
extern FileObject MapAnimFile;

// The map picture of the current display: "A:MAINMAP.Q7" on the 400-line
// display, else "A:MAP256.Q7".
const char* MapPictureName();
// Opens the map picture and "A:MAPANM.Q7" and, except on the 400-line
// display, reads "A:PAL256.Q7" into Pal256Mem. A file that is missing or
// shorter than its layout is not used: false, with its name in error, so
// that start-up can say which.
bool OpenMapFiles(std::string& error);
void CloseMapFiles();
// Reads the open map picture into MGMem in 50 chunks of one strip
// (MapStripBytes); a picture opened for the other display (the display size
// was chosen after the files were opened) is opened again for this one.
bool ReloadMapPicture(std::string& error);
// Reads the picture again, then for every city keeps the ground under its
// flag and paints the flag (after start-up and after a game is loaded).
bool ReloadMapWithFlags(std::string& error);
// Fades to the current season's palette: on the 256-colour display the base
// palette with entries 16..228 from the season's block in Pal256Mem; on the
// 400-line display colours 0-7 from SeasonColours16 and 8-15 fixed.
void FadeToSeasonPalette();
// Colours 0-7 of the 16-colour display by season, 4-bit components in the
// palette calls' order.
extern const uint8_t SeasonColours16[4][8 * 3];
