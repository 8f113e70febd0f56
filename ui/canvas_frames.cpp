// The canvas's fill patterns, the tiled background of the dialogs and the
// window and face frames.
#include <algorithm>
#include <cstring>

#include "baselib/draw.h"
#include "baselib/named_blocks.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "data/game_state.h"
#include "ui/canvas.h"
#include "ui/frame_styles.h"

namespace {

constexpr int kTileWidth = 128, kTileHeight = 64;
constexpr int kTileBytes = static_cast<int>(GraphMemBackgroundTileSize);
constexpr int kFrameWidth = 4;

// A 4 x 4 corner out of one half of an 8-pixel corner block, as a 4-pixel
// planar image (the low 4 bits of each byte).
void CornerHalf(const uint8_t* block, bool rightHalf, uint8_t out[16]) {
    // The high four bits are the left pixels: a byte 0xA5 gives 0x0A for the left half and 0x05
    // for the right.
    for (int i = 0; i < 16; ++i)
        out[i] = static_cast<uint8_t>(rightHalf ? block[i] & 0x0F : block[i] >> 4);
}

}  // namespace

void Canvas::SetFillPattern(int y, int rows, const uint8_t* tile) {
    if (tile == nullptr || rows <= 0)
        return;
    // The limit keeps both copies inside the doubled buffer; a taller tile loses its last rows and
    // repeats sooner.
    if (rows > kMaxTileRows)
        rows = kMaxTileRows;
    // The tile twice in a row, entered where the screen row of canvas row y
    // meets the tile's first row (the frame buffer indexes the pattern by
    // screen row).
    uint8_t doubled[2 * kMaxTileRows * 4];
    std::memcpy(doubled, tile, static_cast<size_t>(rows) * 4);
    std::memcpy(doubled + rows * 4, tile, static_cast<size_t>(rows) * 4);
    // With originY + y = 10 and 4 rows the phase is 2, so the pattern starts at tile row 2. Screen
    // row 10 then reads pattern row 10 % 4 = 2, which is tile row 0 as wanted. The remainder of a
    // negative row is negative in C++, so -3 becomes 1 by adding the rows.
    int phase = (originY + y) % rows;
    if (phase < 0)
        phase += rows;
    SetColourMode(ColourMode16);
    // The start is at most one whole tile in, at phase 0, so a full tile always follows it in the
    // buffer.
    SetTilePattern(rows, doubled + (rows - phase) * 4);
}

// The same y goes to the pattern and the box, which puts the tile's first row on the box's top row
// wherever the box lies.
void Canvas::FillPatterned(int x, int y, int w, int h, const uint8_t* tile, int rows) {
    SetFillPattern(y, rows, tile);
    DrawBox(x, y, w, h, BoxTile, 0);
}

void Canvas::FillBackground(int x, int y, int w, int h, int colourWord, int background, int pattern) {
    DeferScreenUpdate(this, 0);
    const int keptColour = TextConsoleState.foreground, keptBackground = TextConsoleState.background;
    SetColors(colourWord, background);
    SetDrawOrigin(originX, originY);
    // The area, held within the canvas as every canvas call is.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + w, width), bottom = std::min(y + h, height);
    // The clip is narrowed by hand because Select would open the whole canvas. For x = -8 and w =
    // 40 it runs from 0 to 32; an area wholly outside gets size 0, not a negative one.
    SetDrawClipBounds(originX + left, originY + top, std::max(right - left, 0), std::max(bottom - top, 0));
    SetColourMode(ColourMode16);
    // Patterns 1 to 4 choose tiles 0 to 3 and 5 wraps round to tile 0; only 0 follows the season.
    const int tile = pattern != 0 ? (pattern - 1) & 3 : GetSeason() & 3;
    const uint8_t* bits = BlockPointer(GraphMem, GraphMemBackgroundTilesOffset + static_cast<uint32_t>(tile * kTileBytes));
    // The block must reach to the end of its graphics part, since a pointer alone does not show
    // that the tiles are there.
    const bool haveTile = bits != nullptr && GraphMem.size >= static_cast<int>(GraphMemGraphicsOffset + GraphMemGraphicsSize);
    if (haveTile) {
        SetTextColours((colourWord >> 8) & 0xFF, colourWord & 15, background);
        // Tiles are laid from the canvas's corner over its whole size and the clip cuts out the
        // area, so neighbouring fills join without a seam. A 640 x 480 canvas takes 5 x 8 = 40
        // tiles however small the area is.
        for (int ty = 0; ty < height; ty += kTileHeight)
            for (int tx = 0; tx < width; tx += kTileWidth)
                ScreenDevice.PutBitmap(tx, ty, kTileWidth, kTileHeight, bits);
    } else {
        // No interface pictures loaded: the plain background colour.
        SetDrawMode(RasterCopy, background, background);
        ScreenDevice.DrawBox(x, y, x + w - 1, y + h - 1, BoxFill);
    }
    SetColors(keptColour, keptBackground);
    // This widens the clip from the filled area back to the whole canvas.
    Select();
    DeferScreenUpdate(this, 1);
}

void Canvas::DrawFrame(int x, int y, int w, int h, int style) {
    // A negative style also falls back to the last one, which keeps the table index in range.
    if (style < 0 || style >= kFrameStyleCount)
        style = kFrameStyleCount - 1;
    const uint8_t* s = FrameStyleTable.styles[style];
    DeferScreenUpdate(this, 0);
    // The sides run the full height and the top and bottom the full width, so they overlap at the
    // corners. The corner pieces must come last, as they replace those pixels.
    FillPatterned(x, y, kFrameWidth, h, s + FrameSide * 16, 4);
    FillPatterned(x + w - kFrameWidth, y, kFrameWidth, h, s + FrameSide * 16, 4);
    FillPatterned(x, y, w, kFrameWidth, s + FrameTop * 16, 4);
    FillPatterned(x, y + h - kFrameWidth, w, kFrameWidth, s + FrameBottom * 16, 4);
    uint8_t corner[16];
    // One 8-pixel block holds both corners of an edge: its left half goes to the left corner, its
    // right half to the right.
    CornerHalf(s + FrameTopCorners * 16, false, corner);
    PutImage4Plane(x, y, 4, 4, RasterCopy, corner);
    CornerHalf(s + FrameTopCorners * 16, true, corner);
    PutImage4Plane(x + w - 4, y, 4, 4, RasterCopy, corner);
    CornerHalf(s + FrameBottomCorners * 16, false, corner);
    PutImage4Plane(x, y + h - 4, 4, 4, RasterCopy, corner);
    CornerHalf(s + FrameBottomCorners * 16, true, corner);
    PutImage4Plane(x + w - 4, y + h - 4, 4, 4, RasterCopy, corner);
    DeferScreenUpdate(this, 1);
}

void Canvas::FillFramed(int x, int y, int w, int h, int colourWord, int background, int style, int pattern) {
    DeferScreenUpdate(this, 0);
    // The background covers the whole rectangle, so the frame has to follow it or its 4-pixel
    // border would be painted over.
    FillBackground(x, y, w, h, colourWord, background, pattern);
    DrawFrame(x, y, w, h, style);
    DeferScreenUpdate(this, 1);
}

int Canvas::DrawStateFrame(int x, int y) {
    const FaceFrameTiles& f = FaceFrame;
    DeferScreenUpdate(this, 0);
    // The strips leave 8 pixels free at each end for the corners: 8 + 56 + 8 = 72 across and 8 +
    // 72 + 8 = 88 down.
    FillPatterned(x + 8, y, 56, 4, f.top, 4);
    FillPatterned(x + 8, y + 84, 56, 4, f.bottom, 4);
    FillPatterned(x, y + 8, 4, 72, f.side, 4);
    FillPatterned(x + 68, y + 8, 4, 72, f.side, 4);
    // Each 8 x 8 corner reaches 4 x 4 pixels into the face's rectangle, so it is drawn transparent
    // and its colour 0 spares what is there.
    PutImage4Plane(x, y, 8, 8, RasterTransparent, f.corners[0]);
    PutImage4Plane(x + 64, y, 8, 8, RasterTransparent, f.corners[1]);
    PutImage4Plane(x, y + 80, 8, 8, RasterTransparent, f.corners[2]);
    PutImage4Plane(x + 64, y + 80, 8, 8, RasterTransparent, f.corners[3]);
    DeferScreenUpdate(this, 1);
    // This is the row where the bottom corners begin, not the frame's last row, y + 87.
    return y + 80;
}
