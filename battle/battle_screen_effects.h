// The pictures a tactic plays on the battle screen, kept apart from the
// tactics' own names: the sprites, the cell effects, the figures, the
// troop figures, the palette flashes and the tactic marks.
//
// Declared here:
//   ShowTacticSprite, ShowTacticCells, ShowTacticLightning,
//   ShowHermitRing, ShowSerpentRings, ShowWaterWave, ShowMeteor,
//   ShowTacticTroops, FlashTacticPalette, DarkenTacticPalette,
//   RestoreTacticPalette, ShowTacticMarks
//
// Nothing is shown while the battle is unseen.
#pragma once

#include <cstdint>

// sprite 0 the fire over cell (x, y); 1 illusion, 2 sorcery, 3 weather
// change, 4 rain prayer, 5 confusion, 6 divination, 7 encouragement at the
// unit.
void ShowTacticSprite(int sprite, int officer, int x, int y);
void ShowTacticCells(const uint16_t* units, int kind, int sound);
void ShowTacticLightning(int officer);
void ShowHermitRing(int officer);
void ShowSerpentRings(int officer);
void ShowWaterWave(int officer);
void ShowMeteor(int x, int y);
// The troop figures of units (ended by 0xFFFF) anew, as a gain or a loss.
void ShowTacticTroops(const uint16_t* units, bool gain);
void FlashTacticPalette();
void DarkenTacticPalette();
void RestoreTacticPalette();
void ShowTacticMarks(bool on);
