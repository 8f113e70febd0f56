// The battle map view: the 25 x 24 cells shown below the status bar in
// cells of 32 x 32 pixels, each composed from the three tile layers of the
// map picture and the battle's overlays; scrolling by the edges, centring
// on cells and units, and the highlights of the player's decisions.
//
// Declared here:
//   BattleView (Init, IsCellInView, MapToViewCell, CellToPixel, PixelToCell,
//   SetMode, ClearMode, HasMode, EdgeZone, Scroll, EdgeScroll,
//   EnableEdgeScroll, DisableEdgeScroll, UpdateEdgeCursor, CentreOn,
//   RedrawCells), TheBattleView, BattleViewMode, EdgeZone codes,
//   CellDrawFlags, CellFlagCache, BattleMapTiles, BlinkPhase,
//   ComputeCellDrawFlags, DrawBattleCell, RedrawBattleCell, RedrawUnitCell,
//   RedrawCellWithoutUnit, SetCellBurning, MarkTargetCell, RedrawWholeMap,
//   GetMapTile, SetMapTile, GetBattleViewCursorZone, CentreOnUnit,
//   IsUnitInView, ScrollToUnit, ShowPlacementCells, ShowMoveRange,
//   ShowUnitMoveRange, HideMoveRange, ShowEnemyTargets, HideEnemyTargets,
//   ShowNeighbourTargets, HideNeighbourTargets, ShowUnitTargets,
//   HideUnitTargets, DrawCellHighlighted, FlashUnit, DrawUnitQuarter,
//   BattleGraphics, ViewRandomBelow
//
// Nothing is drawn while the battle is computed unseen. What the view
// draws never takes a number from the game's random generator, so a shown
// and an unseen battle of the same seed go the same way.
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "media/planar_tile.h"
#include "ui/canvas.h"

enum BattleViewMode : uint32_t {
    PlacementHighlight = 2,
    MoveRangeHighlight = 16,
    TacticAreaHighlight = 2048,
};

enum EdgeZoneCode : int { EdgeUp = 1, EdgeDown = 2, EdgeRight = 4, EdgeLeft = 8, EdgeNone = 0xFFFF };

enum CellDrawFlags : uint32_t {
    CellDrawFire = 0x0001,
    CellDrawUnit = 0x0008,
    CellDrawTarget = 0x0020,
    CellDrawConfused = 0x0080,
    CellDrawRain = 0x0100,
    CellDrawShadeTerrain = 0x0400,
    CellDrawShadeCell = 0x0800,
    CellDrawDepot = 0x1000,
    CellDrawHeavyRain = 0x2000,
    CellDrawHighlighted = 0x8000,
};

constexpr int kBattleCellPixels = 32;
constexpr int kStatusBarHeight = 48;
constexpr int kMapTileColumns = 50, kMapTileRows = 48;
constexpr int kMapTileBytes = 3 * kMapTileColumns * kMapTileRows;  // 7200

struct BattleView {
    Canvas canvas;
    int columns = 20;
    int rows = 13;
    int scrollColumn = 0;
    int scrollRow = 0;
    int edgeScroll = 0;
    uint32_t modes = 0;
    int cursorZone = 0xFFFF;

    void Init(int x, int y, int columns, int rows);
    bool IsCellInView(int x, int y) const;
    Point MapToViewCell(int x, int y) const;
    Point CellToPixel(int x, int y) const;
    Point PixelToCell(const Point& screen) const;
    void SetMode(uint32_t bits) { modes |= bits; }
    void ClearMode(uint32_t bits) { modes &= ~bits; }
    bool HasMode(uint32_t bits) const { return (modes & bits) != 0; }

    int EdgeZone() const;
    void Scroll(int zone);
    // 1 when the pointer was in an edge zone and the map scrolled.
    int EdgeScroll();
    void EnableEdgeScroll();
    void DisableEdgeScroll();
    void UpdateEdgeCursor(bool on);
    void CentreOn(int x, int y);
    // View cells (column, row relative to the view's top-left).
    void RedrawCells(int firstColumn, int firstRow, int columnCount, int rowCount);
};
extern BattleView TheBattleView;

// The flags of every cell as last recomputed.
extern uint32_t CellFlagCache[600];
// The map picture's three tile layers, one tile number a quarter (255 none).
extern uint8_t BattleMapTiles[kMapTileBytes];
// The flags' phase while the units that can still act blink.
extern int BlinkPhase;

// The battle's pictures in the large work block, where the set-up reads them.
struct BattleGraphics {
    static const uint8_t* Env(uint32_t offset, uint32_t bytes);    // HENV
    static const uint8_t* Anime(uint32_t offset, uint32_t bytes);  // HANIME's resident part
    static const uint8_t* Unit(uint32_t offset, uint32_t bytes);   // HUNIT
    static const uint8_t* Tiles(uint32_t offset, uint32_t bytes);  // HEXGRP
};

// The view's own numbers (the arrows' scatter, the zone a view is brought
// to): a generator of its own, never the game's.
int ViewRandomBelow(int n);
void SetViewRandomSeed(uint32_t seed);

uint32_t ComputeCellDrawFlags(int x, int y, uint32_t extra);
void DrawBattleCell(int x, int y, uint32_t flags);
void RedrawBattleCell(int x, int y);
void RedrawUnitCell(int officer);
void RedrawCellWithoutUnit(int officer);
void SetCellBurning(int x, int y, bool on);
void MarkTargetCell(int x, int y);
void RedrawWholeMap();
int GetMapTile(int layer, int column, int row);
void SetMapTile(int layer, int column, int row, int tile);
int GetBattleViewCursorZone();

void CentreOnUnit(int officer);
bool IsUnitInView(int officer);
void ScrollToUnit(int officer);

void ShowPlacementCells(int officer, bool show, bool mustBeFree);
void ShowMoveRange(int officer, int points);
void ShowUnitMoveRange(int officer);
void HideMoveRange(int officer);
void ShowEnemyTargets(int officer);
void HideEnemyTargets(int officer);
void ShowNeighbourTargets(int officer, int kind);
void HideNeighbourTargets(int officer, int kind);
void ShowUnitTargets(int officer, const uint16_t* list);
void HideUnitTargets(int officer, const uint16_t* list);
void DrawCellHighlighted(int x, int y);
void FlashUnit(int officer);

// Quarter q of the officer's picture for a formation and facing over the
// tile, in his side's colour; with the flag, the side's flag in quarter 1.
void DrawUnitQuarter(int officer, int quarter, int formation, uint32_t flags, bool withFlag, PlanarTile& tile);
