// The effects that underline tactics and heavy blows in a shown battle:
// small effects over the cells of units, the lightning column, the larger
// sprite sequences at a unit or a cell, and figures of points and lines.
// Each leaves the screen as it was (the figures stay until the map is
// redrawn) and does nothing while the battle is unseen or out of view.
//
// Declared here:
//   CellEffectKind, kCellEffectKinds, PlayCellEffect, PlayUnitCellEffect,
//   PlayLightningEffect, SpriteEffect, kSpriteEffects, PlaySpriteEffect,
//   PlayNamedEffect, PlayFireEffect, CentreEffectOnUnit,
//   FireEffectPosition, DrawArc, DrawCircle, DrawStar, PlaySpinningRings,
//   kStarOrder
#pragma once

#include <cstdint>

#include "baselib/geometry.h"

struct CellEffectKind {
    int frames, wait, repetitions, blinkPause;
    uint32_t base;
};
extern const CellEffectKind kCellEffectKinds[9];

// units: ended by 0xFFFF; sound 0xFFFF none.
void PlayCellEffect(const uint16_t* units, int kind, int sound);
void PlayUnitCellEffect(int officer, int kind, int sound);
void PlayLightningEffect(int officer);

struct SpriteEffect {
    int w, h;
    int offset, bytes;
    int frameCount;
    uint8_t order[10];  // image numbers from 1; 0 none given (1, 2, 3, ...)
    uint8_t waits[10];  // in units of two sixtieths
    int sound;          // 0xFFFF none
};
enum SpriteEffectName : int {
    EffectFire,
    EffectIllusion,
    EffectSorcery,
    EffectWeatherChange,
    EffectRainPrayer,
    EffectConfusion,
    EffectDivination,
    EffectEncouragement,
    EffectFireArrows,
};
extern const SpriteEffect kSpriteEffects[9];

void PlaySpriteEffect(Point at, const SpriteEffect& effect);
// One of the named effects centred on the unit (all but the fire).
void PlayNamedEffect(int officer, int effect);
// The fire over cell (x, y) set by the unit.
void PlayFireEffect(int officer, int x, int y);
// None (0xFFFF) when unseen or out of view.
Point CentreEffectOnUnit(int officer, int w, int h);
Point FireEffectPosition(int officer, int x, int y);

extern const uint8_t kStarOrder[6];
void DrawArc(int cx, int cy, int r, int from, int to, int sound, int wait);
void DrawCircle(int cx, int cy, int r);
void DrawStar(int cx, int cy, int r);
void PlaySpinningRings(int cx, int cy, int r, bool reverse, int sound, int wait);
