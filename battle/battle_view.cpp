/*
 * Draws the battle map in a scrolling window, with pictures taken from the MGMem block. A cell is
 * redrawn in two steps: ComputeCellDrawFlags turns weather, overlays, view modes and the unit
 * standing there into draw flags, and DrawBattleCell builds the picture from four tiles and puts
 * it on the canvas. CellFlagCache keeps such flags for the whole map and has to be refreshed
 * before anything is drawn from it. The show and hide functions set marks in the cell overlay,
 * switch a view mode where they need one, and redraw. While the battle is unseen or the graphics
 * are not loaded, scroll position and marks still change but nothing is drawn.
 */
#include "battle/battle_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/platform.h"
#include "baselib/screen.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/movement.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"

BattleView TheBattleView;
// Indexed by x + kBattleMapWidth * y over the whole map, so the map may not have more than 600
// cells. RedrawBattleCell works out fresh flags and does not store them here.
uint32_t CellFlagCache[600];
uint8_t BattleMapTiles[kMapTileBytes];
int BlinkPhase = 0;

namespace {

// Start of each picture group inside MGMem, in bytes. The groups share one block, so moving one
// means moving the data loaded there too.
constexpr uint32_t kEnvAt = 0, kAnimeAt = 30720, kUnitAt = 65536, kTilesAt = 131072;
// Each map layer has its own tile set, at 128 bytes a tile: the second begins after 138 tiles
// (17664 / 128), the third 185 tiles later.
constexpr uint32_t kLayerBase[3] = {0, 17664, 41344};
constexpr int kSideColour[5] = {9, 9, 13, 10, 11};  // 9: the picture's own colours

uint32_t ViewSeed = 0x5EED;

// The sum is taken in 64 bits, so a large offset cannot wrap round and pass the size test. Null
// means no picture, and the drawing code leaves that part out.
const uint8_t* InMGMem(uint32_t at, uint32_t offset, uint32_t bytes) {
    if (!MGMem.IsAllocated()) return nullptr;
    if (static_cast<int64_t>(at) + offset + bytes > MGMem.size) return nullptr;
    return MGMem.pointer + at + offset;
}

// Bit k of the colour goes to plane k, with the leftmost pixel in the high bit. For x 10, y 3 that
// is byte 7, bit 0x20; colour 13 sets planes 0, 2 and 3 and clears plane 1.
void SetTilePixel(PlanarTile& tile, int x, int y, int c) {
    for (int k = 0; k < 4; ++k) {
        uint8_t& b = tile.planes[k][y * 2 + x / 8];
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
        if (c >> k & 1)
            b = static_cast<uint8_t>(b | bit);
        else
            b = static_cast<uint8_t>(b & ~bit);
    }
}

// The rain: thirty-odd drops scattered over one tile; the heavy rain:
// streaks rising to the right, a tile for each quarter.
struct RainTiles {
    PlanarTile rain{};
    PlanarTile heavy[4]{};
    RainTiles() {
        // A fixed seed gives the same drops on each run. Two drops may fall on one pixel, so 32 is
        // the upper limit.
        uint32_t s = 7;
        for (int i = 0; i < 32; ++i) {
            s = s * 1103515245u + 12345u;
            const int x = static_cast<int>(s >> 16) % 16;
            s = s * 1103515245u + 12345u;
            const int y = static_cast<int>(s >> 16) % 16;
            SetTilePixel(rain, x, y, 13);
        }
        for (int q = 0; q < 4; ++q)
            for (int k = 0; k < 5; ++k) {
                // Each streak is four pixels going right and up, wrapped at the tile's edges. For
                // q 1 and k 0 the start is 3, 5, and the pixels are (3,4), (4,3), (5,2) and (6,1).
                const int x0 = (k * 5 + q * 3) % 16, y0 = (k * 7 + q * 5) % 16;
                for (int t = 0; t < 4; ++t) SetTilePixel(heavy[q], (x0 + t) % 16, (y0 + 15 - t) % 16, 13);
            }
    }
};
// Built on the first call and kept for the rest of the run.
const RainTiles& Rain() {
    static const RainTiles tiles;
    return tiles;
}

// A missing picture clears the tile here, since this is the bottom layer; LayTile leaves the tile
// as it is, so that what lies below stays visible.
void CopyTile(const uint8_t* source, PlanarTile& tile) {
    if (source == nullptr)
        std::memset(&tile, 0, sizeof tile);
    else
        std::memcpy(&tile, source, sizeof tile);
}
void LayTile(const uint8_t* source, PlanarTile& tile) {
    if (source == nullptr) return;
    PlanarTile over;
    std::memcpy(&over, source, sizeof over);
    OverlayTile16(over, tile);
}
const uint8_t* AnimeTile(int n) { return BattleGraphics::Anime(128u * static_cast<uint32_t>(n), 128); }

bool Drawing() { return IsBattleUnseen() == 0 && MGMem.IsAllocated(); }

int Index(int x, int y) { return x + kBattleMapWidth * y; }

// The two redraw passes of a highlight: the visible cells without the mark
// (and, when asked, those with a unit), then those with it.
void RedrawMarkedPasses(uint8_t mark, bool unitsFirst) {
    BattleView& v = TheBattleView;
    DeferScreenUpdate(&v.canvas, 0);
    for (int pass = 0; pass < 2; ++pass)
        for (int y = v.scrollRow; y < v.scrollRow + v.rows; ++y)
            for (int x = v.scrollColumn; x < v.scrollColumn + v.columns; ++x) {
                const bool marked = TestCellOverlay(x, y, mark);
                const bool first = !marked || (unitsFirst && IsCellOccupied(x, y));
                // Each visible cell matches in exactly one of the two passes, so none is drawn
                // twice.
                if ((pass == 0) == first) RedrawBattleCell(x, y);
            }
    DeferScreenUpdate(&v.canvas, 1);
}

// The mark is read from the overlay now, but the flags come from the cache, so RecomputeCache has
// to run after a mode or mark changes and before this.
void RedrawFromCache(bool marked, uint8_t mark) {
    BattleView& v = TheBattleView;
    for (int y = v.scrollRow; y < v.scrollRow + v.rows; ++y)
        for (int x = v.scrollColumn; x < v.scrollColumn + v.columns; ++x)
            if (TestCellOverlay(x, y, mark) == marked) DrawBattleCell(x, y, CellFlagCache[Index(x, y)]);
}

void RecomputeCache() {
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) CellFlagCache[Index(x, y)] = ComputeCellDrawFlags(x, y, 0);
}

// Clearing the marks does not redraw the cells that had them. A list shown earlier must be taken
// off with UnmarkUnits to vanish from the screen.
void MarkUnits(const uint16_t* list) {
    ClearOverlayEverywhere(CellTargetMark);
    for (int i = 0; list[i] != kBattleNone && i < 31; ++i) {
        const Point c = GetUnitCell(list[i]);
        if (!IsOnBattleMap(c.x, c.y)) continue;
        SetCellOverlay(c.x, c.y, CellTargetMark);
        RedrawBattleCell(c.x, c.y);
    }
}
void UnmarkUnits(const uint16_t* list) {
    ClearOverlayEverywhere(CellTargetMark);
    for (int i = 0; list[i] != kBattleNone && i < 31; ++i) RedrawUnitCell(list[i]);
}

// Spins until the tick count changes, which holds scrolling to one cell a tick at most.
void WaitForTick() {
    const uint64_t start = GetTick();
    while (GetTick() == start) IsAnyButtonDown();
}

}  // namespace

const uint8_t* BattleGraphics::Env(uint32_t offset, uint32_t bytes) { return InMGMem(kEnvAt, offset, bytes); }
const uint8_t* BattleGraphics::Anime(uint32_t offset, uint32_t bytes) {
    // The animation pictures end at 27136 bytes, which is 212 tiles, so tile 211 is the last one
    // AnimeTile can return.
    return offset + bytes <= 27136 ? InMGMem(kAnimeAt, offset, bytes) : nullptr;
}
const uint8_t* BattleGraphics::Unit(uint32_t offset, uint32_t bytes) { return InMGMem(kUnitAt, offset, bytes); }
const uint8_t* BattleGraphics::Tiles(uint32_t offset, uint32_t bytes) { return InMGMem(kTilesAt, offset, bytes); }

// The seed advances even when n is below 2, so the number of calls alone decides where the
// sequence stands. The result lies in 0 to n - 1.
int ViewRandomBelow(int n) {
    ViewSeed = ViewSeed * 1103515245u + 12345u;
    if (n < 2) return 0;
    return static_cast<int>((ViewSeed >> 16) & 0x7FFF) % n;
}
void SetViewRandomSeed(uint32_t seed) { ViewSeed = seed; }

void BattleView::Init(int x, int y, int c, int r) {
    columns = std::clamp(c, 1, kBattleMapWidth);
    rows = std::clamp(r, 1, kBattleMapHeight);
    canvas.SetArea(x, y, kBattleCellPixels * columns, kBattleCellPixels * rows);
    scrollColumn = scrollRow = 0;
    edgeScroll = 0;
    modes = 0;
    cursorZone = 0xFFFF;
}

bool BattleView::IsCellInView(int x, int y) const {
    return x >= scrollColumn && x < scrollColumn + columns && y >= scrollRow && y < scrollRow + rows;
}
Point BattleView::MapToViewCell(int x, int y) const { return Point(x - scrollColumn, y - scrollRow); }
// The result is relative to the canvas, below the status bar. Cells past the right or bottom edge
// still get a position, so DrawBattleCell asks IsCellInView first.
Point BattleView::CellToPixel(int x, int y) const {
    if (x == kBattleNone || y == kBattleNone || x < scrollColumn || y < scrollRow)
        return Point(kBattleNone, kBattleNone);
    return Point((x - scrollColumn) * kBattleCellPixels, (y - scrollRow) * kBattleCellPixels);
}
// Takes a screen position, so the status bar's height comes off y first. With 32-pixel cells, a
// 48-line bar and the view scrolled to 5, 3, the pixel 70, 120 is cell 7, 5.
Point BattleView::PixelToCell(const Point& p) const {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    if (p.x < 0 || p.x >= w || p.y < kStatusBarHeight || p.y >= kStatusBarHeight + kBattleCellPixels * rows)
        return Point(kBattleNone, kBattleNone);
    const int x = scrollColumn + p.x / kBattleCellPixels, y = scrollRow + (p.y - kStatusBarHeight) / kBattleCellPixels;
    if (!IsOnBattleMap(x, y)) return Point(kBattleNone, kBattleNone);
    return Point(x, y);
}

// The zones are bits, so a corner gives two at once. A border counts only while the map can still
// move that way; otherwise the answer is EdgeNone, not 0.
int BattleView::EdgeZone() const {
    Point p(0, 0);
    GameMouse.Position(p);
    int w = 0, h = 0;
    GetScreenSize(w, h);
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return EdgeNone;
    int zone = 0;
    // The border strips are 16 pixels deep inside the map area. The map starts under the 48-line
    // bar, hence 64 at the top and 32 added to the map's height at the bottom.
    if (p.y < 64 && scrollRow > 0) zone |= EdgeUp;
    if (p.y >= kBattleCellPixels * rows + 32 && scrollRow < kBattleMapHeight - rows) zone |= EdgeDown;
    if (p.x <= 15 && scrollColumn > 0) zone |= EdgeLeft;
    if (p.x >= kBattleCellPixels * columns - 16 && scrollColumn < kBattleMapWidth - columns) zone |= EdgeRight;
    return zone == 0 ? EdgeNone : zone;
}

// Moves one cell in each direction asked for, and tests the limits again because CentreOn passes
// zones that did not come from EdgeZone.
void BattleView::Scroll(int zone) {
    if (zone == EdgeNone || zone == 0) return;
    int dx = 0, dy = 0;
    if ((zone & EdgeUp) && scrollRow > 0) dy = -1;
    if ((zone & EdgeDown) && scrollRow < kBattleMapHeight - rows) dy = 1;
    if ((zone & EdgeLeft) && scrollColumn > 0) dx = -1;
    if ((zone & EdgeRight) && scrollColumn < kBattleMapWidth - columns) dx = 1;
    if (dx == 0 && dy == 0) return;
    scrollColumn += dx;
    scrollRow += dy;
    if (!Drawing()) return;
    DeferScreenUpdate(&canvas, 0);
    // The part visible both before and after the step is copied, and just the uncovered strip is
    // redrawn. For a step right, the picture from one cell in moves to the left edge and the last
    // column is drawn anew.
    const int w = canvas.width - std::abs(dx) * kBattleCellPixels, h = canvas.height - std::abs(dy) * kBattleCellPixels;
    if (w > 0 && h > 0) {
        const int sx = dx > 0 ? kBattleCellPixels : 0, sy = dy > 0 ? kBattleCellPixels : 0;
        const int tx = dx < 0 ? kBattleCellPixels : 0, ty = dy < 0 ? kBattleCellPixels : 0;
        canvas.CopyArea(sx, sy, w, h, tx, ty);
    }
    if (dx != 0) RedrawCells(dx > 0 ? columns - 1 : 0, 0, 1, rows);
    if (dy != 0) RedrawCells(0, dy > 0 ? rows - 1 : 0, columns, 1);
    DeferScreenUpdate(&canvas, 1);
    WaitForTick();
}

// The popups and the pointer come off the screen first, since Scroll copies the canvas as it
// stands and would drag them along. The first step happens even with the button up; further ones
// need it held. Returns 1 if the pointer was at a border.
int BattleView::EdgeScroll() {
    int zone = EdgeZone();
    if (zone == EdgeNone) return 0;
    GameMouse.Hide();
    const int open = GetOpenBattlePopups();
    CloseBattlePopups(open);
    do {
        Scroll(zone);
        zone = EdgeZone();
    } while (zone != EdgeNone && IsLeftButtonDown());
    ReopenBattlePopups(open);
    GameMouse.Show();
    return 1;
}

void BattleView::EnableEdgeScroll() { edgeScroll = 1; }
void BattleView::DisableEdgeScroll() {
    edgeScroll = 0;
    cursorZone = 0;
}
void BattleView::UpdateEdgeCursor(bool on) {
    if (!on || !edgeScroll) return;
    const int zone = EdgeZone();
    cursorZone = zone == EdgeNone ? 0 : zone;
}
// Asks EdgeZone afresh and does not read cursorZone. Its answer for no zone is 0xFFFF, where
// UpdateEdgeCursor stores 0.
int GetBattleViewCursorZone() {
    const BattleView& v = TheBattleView;
    if (!v.edgeScroll) return 0xFFFF;
    const int zone = v.EdgeZone();
    return zone == EdgeNone ? 0xFFFF : zone;
}

// Keeps the window inside the map: with 20 columns, x 4 would want column -6 and gets 0, and an x
// near the right edge gets the last possible column.
void BattleView::CentreOn(int x, int y) {
    const int wantColumn = x + columns / 2 < kBattleMapWidth ? std::max(x - columns / 2, 0) : kBattleMapWidth - columns;
    const int wantRow = y + rows / 2 < kBattleMapHeight ? std::max(y - rows / 2, 0) : kBattleMapHeight - rows;
    if (!Drawing()) {
        scrollColumn = wantColumn;
        scrollRow = wantRow;
        return;
    }
    // Travels one cell per Scroll so that the move is seen. From 0, 0 to column 6, row 2 it takes
    // two diagonal steps and then four to the right. The targets lie within Scroll's limits, so
    // the loop ends.
    while (scrollColumn != wantColumn || scrollRow != wantRow) {
        int zone = 0;
        if (wantRow < scrollRow) zone |= EdgeUp;
        if (wantRow > scrollRow) zone |= EdgeDown;
        if (wantColumn < scrollColumn) zone |= EdgeLeft;
        if (wantColumn > scrollColumn) zone |= EdgeRight;
        Scroll(zone);
    }
}

// c0 and r0 count from the window's corner, not the map's. Unlike RedrawBattleCell, this also
// stores the new flags in the cache.
void BattleView::RedrawCells(int c0, int r0, int cc, int rc) {
    if (!Drawing()) return;
    DeferScreenUpdate(&canvas, 0);
    for (int r = r0; r < r0 + rc; ++r)
        for (int c = c0; c < c0 + cc; ++c) {
            const int x = scrollColumn + c, y = scrollRow + r;
            if (!IsOnBattleMap(x, y)) continue;
            CellFlagCache[Index(x, y)] = ComputeCellDrawFlags(x, y, 0);
            DrawBattleCell(x, y, CellFlagCache[Index(x, y)]);
        }
    DeferScreenUpdate(&canvas, 1);
}

uint32_t ComputeCellDrawFlags(int x, int y, uint32_t extra) {
    uint32_t f = extra;
    if (GetWeather() == WeatherRain) f |= CellDrawRain;
    if (GetWeather() == WeatherHeavyRain) f |= CellDrawHeavyRain;
    if (TestCellOverlay(x, y, CellBurning)) f |= CellDrawFire;
    if (TestCellOverlay(x, y, CellTargetMark)) f |= CellDrawTarget;
    const BattleView& v = TheBattleView;
    // A marked cell loses its rain and stands out, while the others keep theirs and have their
    // ground shaded. The rain flags must therefore be set before the modes are looked at.
    if (v.HasMode(PlacementHighlight)) {
        if (TestCellOverlay(x, y, CellScratchMark))
            f &= ~(CellDrawRain | CellDrawHeavyRain);
        else
            f |= CellDrawShadeTerrain;
    }
    if (v.HasMode(MoveRangeHighlight)) {
        if (TestCellOverlay(x, y, CellReachMark))
            f &= ~(CellDrawRain | CellDrawHeavyRain);
        else
            f |= CellDrawShadeTerrain;
    }
    // This shades the whole cell with its unit, while the two modes above shade the terrain alone.
    if (v.HasMode(TacticAreaHighlight) && !TestCellOverlay(x, y, CellTacticMark)) f |= CellDrawShadeCell;
    if (TestCellOverlay(x, y, CellProvisionsDepot)) f |= CellDrawDepot;
    const int unit = UnitAtCell(x, y);
    if (unit != kBattleNone) {
        f |= CellDrawUnit;
        if (IsUnitConfused(unit)) f |= CellDrawConfused;
    }
    return f;
}

void DrawUnitQuarter(int officer, int q, int formation, uint32_t flags, bool withFlag, PlanarTile& tile) {
    const int facing = GetUnitFacing(officer) & 3;
    const uint32_t base =
        formation >= 1 && formation <= 12 ? 640u * static_cast<uint32_t>(4 * formation + facing) - 1920u : 0u;
    const uint8_t* picture = BattleGraphics::Unit(base + 160u * static_cast<uint32_t>(q), 160);
    if (picture == nullptr) return;
    PlanarTile over;
    std::memcpy(&over, picture, sizeof over);
    if (flags & CellDrawHighlighted)
        OverlayTile16Highlighted(over, tile);
    else
        OverlayTile16(over, tile);
    const int side = std::clamp(GetUnitSide(officer), 1, 4);
    // The 32 bytes after a quarter's 128 bytes of picture mark the pixels to fill with the side's
    // colour. Side 1 keeps the picture's own.
    if (kSideColour[side] != 9) FillTile16Mask(tile, picture + 128, kSideColour[side]);
    // The flag sits in the upper right quarter. Each side has two flag pictures in a row, and
    // BlinkPhase picks one: tiles 245 and 246 for side 1, 247 and 248 for side 2.
    if (q == 1 && withFlag)
        LayTile(BattleGraphics::Unit(128u * static_cast<uint32_t>(243 + 2 * side + (BlinkPhase & 1)), 128), tile);
}

void DrawBattleCell(int x, int y, uint32_t flags) {
    if (!Drawing() || !IsOnBattleMap(x, y)) return;
    BattleView& v = TheBattleView;
    if (!v.IsCellInView(x, y)) return;
    const int unit = UnitAtCell(x, y);
    const int formation = unit != kBattleNone ? GetUnitFormation(unit) : 0;
    // Room for 32 by 32 pixels at 4 bits each. It starts at zero, so a quarter skipped below stays
    // colour 0.
    uint8_t picture[512] = {};
    for (int q = 0; q < 4; ++q) {
        // Quarters run upper left, upper right, lower left, lower right; the four-tile groups in
        // the animation pictures follow the same order.
        const int column = 2 * x + (q & 1), row = 2 * y + q / 2;
        PlanarTile tile{};
        if (column >= kMapTileColumns || row >= kMapTileRows) continue;
        for (int layer = 0; layer < 3; ++layer) {
            const int t = BattleMapTiles[layer * kMapTileColumns * kMapTileRows + row * kMapTileColumns + column];
            const uint8_t* source =
                t == 255 ? nullptr : BattleGraphics::Tiles(kLayerBase[layer] + 128u * static_cast<uint32_t>(t), 128);
            if (layer == 0)
                CopyTile(source, tile);
            else
                LayTile(source, tile);
        }
        // The order of the steps decides what covers what. Shading here leaves the depot and the
        // unit bright, the target mark goes over fire and rain, and the last shading darkens all
        // of it.
        if (flags & CellDrawShadeTerrain) ShadeTile16(tile);
        if (flags & CellDrawDepot) LayTile(AnimeTile(8 + q), tile);
        // Flags from the cache may be older than the unit's position, so a unit must also be
        // standing here now.
        if ((flags & CellDrawUnit) && unit != kBattleNone) {
            DrawUnitQuarter(unit, q, formation, flags, true, tile);
            if (flags & CellDrawConfused) LayTile(AnimeTile(12 + q), tile);
        }
        if (flags & CellDrawFire) LayTile(AnimeTile(20 + q), tile);
        if (flags & CellDrawRain) OverlayTile16(Rain().rain, tile);
        if (flags & CellDrawHeavyRain) OverlayTile16(Rain().heavy[q], tile);
        if (flags & CellDrawTarget) LayTile(AnimeTile(16 + q), tile);
        if (flags & CellDrawShadeCell) ShadeTile16(tile);
        PlaceTileQuadrant(q, tile, picture);
    }
    const Point p = v.CellToPixel(x, y);
    v.canvas.PutImage4Plane(p.x, p.y, kBattleCellPixels, kBattleCellPixels, RasterCopy, picture);
}

void RedrawBattleCell(int x, int y) {
    if (!IsOnBattleMap(x, y) || !TheBattleView.IsCellInView(x, y)) return;
    DrawBattleCell(x, y, ComputeCellDrawFlags(x, y, 0));
}

void RedrawUnitCell(int officer) {
    if (officer == kBattleNone || !IsUnitOnMap(officer)) return;
    const Point c = GetUnitCell(officer);
    RedrawBattleCell(c.x, c.y);
}

// Takes the unit out of the cell just for the drawing. The cell must get back what stood there
// before, or the map would lose the unit.
void RedrawCellWithoutUnit(int officer) {
    if (officer == kBattleNone || !IsUnitOnMap(officer)) return;
    const Point c = GetUnitCell(officer);
    const int standing = UnitAtCell(c.x, c.y);
    SetCellUnit(c.x, c.y, kBattleNone);
    RedrawBattleCell(c.x, c.y);
    SetCellUnit(c.x, c.y, standing);
}

void SetCellBurning(int x, int y, bool on) {
    if (on)
        SetCellOverlay(x, y, CellBurning);
    else
        ClearCellOverlay(x, y, CellBurning);
    RedrawBattleCell(x, y);
}

void MarkTargetCell(int x, int y) {
    SetCellOverlay(x, y, CellTargetMark);
    if (IsOnBattleMap(x, y) && TheBattleView.IsCellInView(x, y))
        DrawBattleCell(x, y, ComputeCellDrawFlags(x, y, CellDrawTarget));
}

// The cache is brought up to date for the whole map even when nothing can be drawn.
void RedrawWholeMap() {
    RecomputeCache();
    if (!Drawing()) return;
    BattleView& v = TheBattleView;
    DeferScreenUpdate(&v.canvas, 0);
    for (int y = v.scrollRow; y < v.scrollRow + v.rows; ++y)
        for (int x = v.scrollColumn; x < v.scrollColumn + v.columns; ++x)
            DrawBattleCell(x, y, CellFlagCache[Index(x, y)]);
    DeferScreenUpdate(&v.canvas, 1);
}

// Outside the map the answer is 255, the same value that marks an empty place in a layer.
int GetMapTile(int layer, int column, int row) {
    if (layer < 0 || layer > 2 || column < 0 || column >= kMapTileColumns || row < 0 || row >= kMapTileRows) return 255;
    return BattleMapTiles[layer * kMapTileColumns * kMapTileRows + row * kMapTileColumns + column];
}
void SetMapTile(int layer, int column, int row, int tile) {
    if (layer < 0 || layer > 2 || column < 0 || column >= kMapTileColumns || row < 0 || row >= kMapTileRows) return;
    BattleMapTiles[layer * kMapTileColumns * kMapTileRows + row * kMapTileColumns + column] =
        static_cast<uint8_t>(tile);
}

void CentreOnUnit(int officer) {
    if (officer == kBattleNone || !IsUnitOnMap(officer)) return;
    const Point c = GetUnitCell(officer);
    TheBattleView.CentreOn(c.x, c.y);
}
bool IsUnitInView(int officer) {
    if (officer == kBattleNone || !IsUnitOnMap(officer)) return false;
    const Point c = GetUnitCell(officer);
    return TheBattleView.IsCellInView(c.x, c.y);
}
// Leaves the view alone when the unit is already visible, so the map does not jump for each unit
// shown.
void ScrollToUnit(int officer) {
    if (!IsUnitInView(officer)) CentreOnUnit(officer);
}

void ShowPlacementCells(int officer, bool show, bool mustBeFree) {
    BattleView& v = TheBattleView;
    if (show) {
        ClearOverlayEverywhere(CellScratchMark);
        v.SetMode(PlacementHighlight);
        for (int y = 0; y < kBattleMapHeight; ++y)
            for (int x = 0; x < kBattleMapWidth; ++x)
                if (CanDeployAt(x, y, officer, mustBeFree)) SetCellOverlay(x, y, CellScratchMark);
        RedrawMarkedPasses(CellScratchMark, !mustBeFree);
        return;
    }
    // The mode goes first, so that the cells come out unshaded. The marks go last, because the two
    // passes still sort the cells by them.
    v.ClearMode(PlacementHighlight);
    RedrawMarkedPasses(CellScratchMark, !mustBeFree);
    ClearOverlayEverywhere(CellScratchMark);
}

void ShowMoveRange(int officer, int points) {
    BattleView& v = TheBattleView;
    v.SetMode(MoveRangeHighlight);
    ClearOverlayEverywhere(CellReachMark);
    const Point c = GetUnitCell(officer);
    ComputeMoveCosts(c.x, c.y, SearchRange, points, officer);
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) {
            if (!TestCellOverlay(x, y, CellReachMark)) continue;
            const int unit = UnitAtCell(x, y);
            // Cells held by friendly units lose their mark and their cost, so they do not count as
            // places to stop. This follows the search, so the costs found for cells beyond them
            // remain.
            if (unit != kBattleNone && AreUnitsFriendly(unit, officer)) {
                ClearCellOverlay(x, y, CellReachMark);
                SetMoveCost(Index(x, y), kUnreachedCost);
            }
        }
    RecomputeCache();
    // Marks and costs are complete by now, so they hold for an unseen battle too.
    if (!Drawing()) return;
    DeferScreenUpdate(&v.canvas, 0);
    RedrawFromCache(false, CellReachMark);
    RedrawFromCache(true, CellReachMark);
    DeferScreenUpdate(&v.canvas, 1);
}
void ShowUnitMoveRange(int officer) { ShowMoveRange(officer, GetUnitMoves(officer)); }
void HideMoveRange(int) {
    BattleView& v = TheBattleView;
    v.ClearMode(MoveRangeHighlight);
    RecomputeCache();
    if (Drawing()) {
        DeferScreenUpdate(&v.canvas, 0);
        RedrawFromCache(false, CellReachMark);
        // Cells in range were never shaded by this mode; they only had their rain left out, so
        // they need a redraw just when it rains. The marks are still needed here and are cleared
        // afterwards.
        if (GetWeather() == WeatherRain || GetWeather() == WeatherHeavyRain) RedrawFromCache(true, CellReachMark);
        DeferScreenUpdate(&v.canvas, 1);
    }
    ClearOverlayEverywhere(CellReachMark);
}

namespace {
bool Attackable(int officer, int target) { return ListAttackOptions(officer, target, nullptr, nullptr) > 0; }
// 0x801 asks for enemy units on the map. Of those, the ones with at least one possible attack are
// kept; out needs room for 31 entries.
int EnemyTargets(int officer, uint16_t* out) {
    uint16_t enemies[31];
    CollectBattleUnitsOf(officer, 0x801, nullptr, enemies);
    int n = 0;
    for (int i = 0; enemies[i] != kBattleNone; ++i)
        if (Attackable(officer, enemies[i])) out[n++] = enemies[i];
    out[n] = kBattleNone;
    return n;
}
// Without a unit the wounded read kBattleNone, which is above 0, so it has to be ruled out
// separately.
bool HasWounded(int officer) { return GetUnitWounded(officer) > 0 && GetUnitWounded(officer) != kBattleNone; }
bool NotConfused(int officer) { return !IsUnitConfused(officer); }
bool Confused(int officer) { return IsUnitConfused(officer); }
// Kind 0 takes confused friends, kind 1 enemies who are not confused, and any other kind friends
// with wounded, the officer's own cell included. None of them asks for eight cells, so diagonal
// neighbours do not count.
int NeighbourTargets(int officer, int kind, uint16_t* out) {
    switch (kind) {
        case 0:
            return CollectNeighbourUnitsOf(officer, 0x02, Confused, out);
        case 1:
            return CollectNeighbourUnitsOf(officer, 0x01, NotConfused, out);
        default:
            return CollectNeighbourUnitsOf(officer, 0x82, HasWounded, out);
    }
}
}  // namespace

void ShowEnemyTargets(int officer) {
    uint16_t list[31];
    EnemyTargets(officer, list);
    MarkUnits(list);
}
// Works the targets out again instead of remembering them. It has to run before units move or
// change formation, or a marked cell may be missing from the new list and keep its mark on the
// screen.
void HideEnemyTargets(int officer) {
    uint16_t list[31];
    EnemyTargets(officer, list);
    UnmarkUnits(list);
}
void ShowNeighbourTargets(int officer, int kind) {
    uint16_t list[31];
    NeighbourTargets(officer, kind, list);
    MarkUnits(list);
}
void HideNeighbourTargets(int officer, int kind) {
    uint16_t list[31];
    NeighbourTargets(officer, kind, list);
    UnmarkUnits(list);
}
void ShowUnitTargets(int, const uint16_t* list) { MarkUnits(list); }
void HideUnitTargets(int, const uint16_t* list) { UnmarkUnits(list); }

// The highlight is passed as an extra flag and stored nowhere, so the next redraw of the cell
// removes it. It changes the unit's picture, not the ground.
void DrawCellHighlighted(int x, int y) {
    if (!IsOnBattleMap(x, y) || !TheBattleView.IsCellInView(x, y)) return;
    DrawBattleCell(x, y, ComputeCellDrawFlags(x, y, CellDrawHighlighted));
}

// Does not scroll to the unit: outside the window the wait still runs, but nothing is seen.
// Callers who want it visible use ScrollToUnit first.
void FlashUnit(int officer) {
    if (IsBattleUnseen() || !IsUnitOnMap(officer)) return;
    const Point c = GetUnitCell(officer);
    DrawCellHighlighted(c.x, c.y);
    WaitTenthsOrClick(2);
    RedrawBattleCell(c.x, c.y);
}
