/*
 * Paints owners' flags into the map picture and gives the ground back when a city falls vacant.
 * The flag is drawn from text art into plane bytes once; each drawing tints a copy with the
 * ruler's pattern and writes it column by column. SaveCityMapPiece has to run on bare ground
 * first, since RestoreCityMapPiece can only return what was stored. Both display forms are served,
 * and all the work is skipped while the map blocks are missing or too small. Only UpdateCityFlag
 * also repaints the screen.
 */
#include "screens/city_flags.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "baselib/named_blocks.h"
#include "data/city_table.h"
#include "data/ruler_rules.h"
#include "data/world_hooks.h"
#include "media/display_kind.h"
#include "media/palette_ops.h"
#include "media/planar_image.h"
#include "screens/info_panel.h"
#include "screens/map_files.h"
#include "screens/map_panels.h"
#include "screens/map_screen.h"
#include "screens/strategic_map.h"

namespace {

// The banner on its pole: '.' clear, the others colours; 'x' is the field
// that takes the owner's colours.
constexpr const char* kFlagArt[32] = {
    "...ee...........................", "..eFFe..........................",
    "...88...........................", "...88888888888888888888888888...",
    "...88xxxxxxxxxxxxxxxxxxxxxxxx8..", "...88xxxxxxxxxxxxxxxxxxxxxxx8...",
    "...88xxxxxxxxxxxxxxxxxxxxxxx8...", "...88xxxxxxxxxxxxxxxxxxxxxx8....",
    "...88xxxxxxxxxxxxxxxxxxxxxx8....", "...88xxxxxxxxxxxxxxxxxxxxxxx8...",
    "...88xxxxxxxxxxxxxxxxxxxxxxx8...", "...88xxxxxxxxxxxxxxxxxxxxxxxx8..",
    "...88xxxxxxxxxxxxxxxxxxxxxxxx8..", "...88888888888888888888888888...",
    "...88.f.f.f.f.f.f.f.f.f.f.f.....", "...88...........................",
    "...88...........................", "...88...........................",
    "...88...........................", "...88...........................",
    "...88...........................", "...88...........................",
    "...88...........................", "...88...........................",
    "...88...........................", "...88...........................",
    "...88...........................", "...88...........................",
    "...88...........................", "...88...........................",
    "...88...........................", "..8888..........................",
};

int ArtColour(char c) {
    switch (c) {
        case '8': return 8;
        case 'e': return 14;
        case 'F': return 15;
        case 'f': return 10;
        case 'x': return 15;
        default: return 0;
    }
}

// Turns the art into bytes, leftmost pixel in the highest bit. The 'x' at row 4, position 5 sets
// bit 0x04 in all four plane bytes from offset 16, as its colour is 15, and in mask byte 4; an '8'
// sets plane 3 alone.
struct FlagData {
    std::array<uint8_t, 512> picture{};
    std::array<uint8_t, 128> mask{};
    FlagData() {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 32; ++row) {
                for (int i = 0; i < 8; ++i) {
                    const char c = kFlagArt[row][column * 8 + i];
                    const int colour = ArtColour(c);
                    for (int plane = 0; plane < 4; ++plane)
                        if (colour & (1 << plane)) picture[column * 128 + row * 4 + plane] |= 0x80 >> i;
                    if (c == 'x') mask[column * 32 + row] |= 0x80 >> i;
                }
            }
        }
    }
};

// Built at the first call and kept to the end of the program, so the two public pointers taken
// from it stay valid.
const FlagData& Flag() {
    static const FlagData data;
    return data;
}

// The map piece of a city: three strips from its column, the 32 rows from
// 16 above its place, kept where they lie inside the picture. Each run of
// bytes (a row of a strip, or of one plane of it on the 400-line display)
// is handed to copy with its place in the picture and in the store.
template <typename Copy>
void ForEachPieceRun(int city, Copy copy) {
    const Point p = GetCityMapPos(city);
    const int c = city >= 1 && city <= kCityCount ? city : kCityCount;
    const bool planes = IsLowResDisplay();
    // Slots follow each other by city number: on the 256-colour display a piece has 1536 bytes, so
    // city 3 starts at 3072. Numbers out of range use the last slot, which keeps the place inside
    // the store.
    uint8_t* const store = MapBackMem.pointer + static_cast<size_t>(c - 1) * CityPieceBytes();
    // Three strips of 16 pixels are needed although the flag is 32 wide, because a flag starting
    // in the right half of a strip reaches into a third.
    for (int s = 0; s < 3; ++s) {
        const int strip = p.x / 16 + s;
        if (strip >= kMapStrips) continue;
        for (int r = 0; r < 32; ++r) {
            const int row = p.y - 16 + r;
            // Rows outside the picture leave their bytes in the store unused; saving and restoring
            // skip the same ones, so the places still match.
            if (row < 0 || row >= kMapHeight) continue;
            if (!planes) {
                copy(MapStrip(strip) + row * 16, store + s * 512 + r * 16, 16);
                continue;
            }
            // Per strip the four planes' 64 bytes (32 rows of 2).
            for (int plane = 0; plane < 4; ++plane)
                copy(MapStrip(strip) + plane * kMapPlaneBytes + row * 2, store + s * 256 + plane * 64 + r * 2, 2);
        }
    }
}

// Writes one flag column (32 rows of an 8-pixel group, four plane bytes a
// row) into half of a strip from a map row, colour 0 left transparent. Only
// the rows inside the picture are changed, wherever the city stands.
void WriteFlagColumn(int strip, int firstRow, const uint8_t* groups, bool rightHalf) {
    if (strip < 0 || strip >= kMapStrips) return;
    // Cuts the column at the picture's edges: with firstRow -6, from is 6 and rows 6 to 31 go to
    // map rows 0 to 25.
    const int from = std::max(0, -firstRow), to = std::min(32, kMapHeight - firstRow);
    if (from >= to) return;
    uint8_t* stripStart = MapStrip(strip);
    if (IsLowResDisplay()) {
        for (int r = from; r < to; ++r) {
            const uint8_t* group = groups + r * 4;
            // A bit is kept where all four planes are 0. For the bare pole plane 3 holds 0x18, so
            // keep is 0xE7 and just those two pixels are replaced.
            const uint8_t keep = static_cast<uint8_t>(~(group[0] | group[1] | group[2] | group[3]));
            for (int plane = 0; plane < 4; ++plane) {
                uint8_t& b = stripStart[plane * kMapPlaneBytes + (firstRow + r) * 2 + (rightHalf ? 1 : 0)];
                b = static_cast<uint8_t>((b & keep) | group[plane]);
            }
        }
        return;
    }
    // Through a copy of the 32 rows, one byte a pixel.
    uint8_t rows[32 * 16] = {};
    // The rows are read first so that the ground shows through the clear pixels; rows outside the
    // picture stay zero here and are not written back.
    for (int r = from; r < to; ++r) std::memcpy(rows + r * 16, stripStart + (firstRow + r) * 16, 16);
    PlanarColumnToChunky(groups, rows, rightHalf);
    for (int r = from; r < to; ++r) std::memcpy(stripStart + (firstRow + r) * 16, rows + r * 16, 16);
}

// The sizes wanted depend on the display, so blocks allocated for the smaller form are refused on
// the larger one.
bool BlocksReady() {
    return MGMem.IsAllocated() && MGMem.size >= MapPictureBytes() && MapBackMem.IsAllocated() &&
           MapBackMem.size >= kCityCount * CityPieceBytes();
}

}  // namespace

const uint8_t* const CityFlagPicture = Flag().picture.data();
const uint8_t* const CityFlagMask = Flag().mask.data();

int CityPieceBytes() { return IsLowResDisplay() ? kCityPieceBytes16 : kCityPieceBytes256; }

// Call it before the flag is drawn: afterwards it would store the flag as if it were ground.
void SaveCityMapPiece(int city) {
    if (!BlocksReady()) return;
    ForEachPieceRun(city, [](uint8_t* map, uint8_t* store, size_t n) { std::memcpy(store, map, n); });
}

void RestoreCityMapPiece(int city) {
    if (!BlocksReady()) return;
    ForEachPieceRun(city, [](uint8_t* map, uint8_t* store, size_t n) { std::memcpy(map, store, n); });
}

void DrawCityFlag(int city) {
    if (IsCityVacant(city) || !BlocksReady()) return;
    // The tint is written into this copy, so the shared picture stays untinted for the next city.
    std::array<uint8_t, 512> flag;
    std::memcpy(flag.data(), CityFlagPicture, flag.size());
    const uint8_t* pattern = GetRulerColourPattern(GetCityRuler(city));
    const Point p = GetCityMapPos(city);
    // For x 40 the strip is 2 and half is 1: the four columns go to the right of strip 2, the left
    // and right of strip 3, and the left of strip 4.
    int strip = p.x / 16, half = (p.x % 16) / 8;
    for (int column = 0; column < 4; ++column) {
        uint8_t* groups = flag.data() + column * 128;
        FillMaskDithered8x32(pattern, CityFlagMask + column * 32, groups);
        WriteFlagColumn(strip, p.y - 16, groups, half == 1);
        if (half == 1) ++strip;
        half ^= 1;
    }
}

void UpdateCityFlag(int city) {
    if (IsCityVacant(city)) RestoreCityMapPiece(city);
    else DrawCityFlag(city);
    const Point p = GetCityMapPos(city);
    const Rect view = MapViewRect();
    const int left = 16 * MapScroll.stripX;
    // The panel's place is turned into view coordinates, the ones the pieces below are measured
    // in.
    const Rect info(InfoPanelRect.x - view.x, InfoPanelRect.y - view.y, InfoPanelRect.w, InfoPanelRect.h);
    MapScreenUpdate update;
    // The area is repainted in slices of 16 x 1 pixels, so a panel covering part of the flag holds
    // back just the slices it touches.
    for (int x = p.x; x <= p.x + 32; x += 16) {
        if (x < left || x >= left + view.w) continue;
        for (int r = p.y - 16; r <= p.y + 15; ++r) {
            if (r < MapScroll.y || r >= MapScroll.y + view.h) continue;
            const Rect piece(x - left, r - MapScroll.y, 16, 1);
            Rect meet(0, 0, 0, 0);
            if (InfoPanelShown && !RectIntersect(meet, piece, info).IsEmpty()) continue;
            // This test wants screen coordinates, hence the view's origin is added back.
            if (AnyPanelOver(Rect(piece.x + view.x, piece.y + view.y, 16, 1))) continue;
            RedrawMapRect(piece.x, piece.y, 16, 1);
        }
    }
}

// Changes the map picture only; the caller has to bring it to the screen.
void DrawAllCityFlags() {
    for (int c = 1; c <= kCityCount; ++c) {
        if (IsCityVacant(c)) RestoreCityMapPiece(c);
        else DrawCityFlag(c);
    }
}

void RegisterMapHooks() {
    // The hook gets UpdateCityFlag, not DrawCityFlag, so a call through it also handles vacant
    // cities and repaints the screen.
    GetWorldHooks().updateCityFlag = UpdateCityFlag;
    SetSeasonPaletteHook(FadeToSeasonPalette);
}
