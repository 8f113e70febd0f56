// The blows of a shown battle played over the map: sparks where two units
// clash, a burst over a unit, flights of arrows between a shooter and its
// target, and bouncing numbers with a unit's troops. Each leaves the map
// as it was; nothing plays while the battle is unseen or where the cells
// are out of view.
//
// Declared here:
//   ContactPointOfCells, ContactPointOfUnits, PlayCellClash, PlayUnitClash,
//   PlayMultiClash, PlayUnitBurst, PlayUnitArrows, PlayArrowFlight,
//   ShowUnitTroops, ShowUnitTroopsGained, ShowTroopsOfUnits,
//   ShowNumberAtCell, ShowUnitsTroops, DrawEffectFrames, ArrowCount,
//   ArrowFlightSteps, kClashSequence, kClashWaits, kNumberBounce
#pragma once

#include <cstdint>

#include "baselib/geometry.h"

extern const uint8_t kClashSequence[8];
extern const uint8_t kClashWaits[8];
extern const uint8_t kNumberBounce[10];

// In view pixels.
Point ContactPointOfCells(int x1, int y1, int x2, int y2);
Point ContactPointOfUnits(int a, int b);

void PlayCellClash(int x1, int y1, int x2, int y2);
void PlayUnitClash(int a, int b);
void PlayMultiClash(int officer, const uint16_t* targets, int count);
void PlayUnitBurst(int officer);
void PlayUnitArrows(int shooter, int target, bool fire);
void PlayArrowFlight(int x1, int y1, int x2, int y2, bool fire, int troops);
// The arrows a flight looses for the troops: troops / 500, 6..20.
int ArrowCount(int troops);
// The steps between two cells' pixel positions: the longer side / 5.
int ArrowFlightSteps(int x1, int y1, int x2, int y2);

void ShowUnitTroops(int officer);
void ShowUnitTroopsGained(int officer);
void ShowTroopsOfUnits(const uint16_t* list);
// colourWord: 0x40F (white) or 0x40E (yellow); sound 0xFFFF none.
void ShowNumberAtCell(int x, int y, int value, int colourWord, int sound);
void ShowUnitsTroops(const uint16_t* list, int colourWord, int sound);

// For each of count view positions: mode 1 saves the 32 x 32 screen there,
// 2 puts it back, 4 lays the HANIME frame at base + 512 * frame over the
// saved area and draws it.
void DrawEffectFrames(const Point* at, int count, int frame, int mode, uint32_t base);
