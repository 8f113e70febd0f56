/*
 * Draws the figures and palette changes that accompany battle tactics. Most functions do nothing
 * while the battle is unseen, and the ring and star figures also need their cell in view. Those
 * figures are drawn straight over the map, held briefly and wiped by redrawing the cells around
 * them. Palette effects are built from the battle palette each time, so no earlier colours have to
 * be saved.
 */
#include "battle/battle_screen_effects.h"

#include <cstring>

#include "battle/attack_animations.h"
#include "battle/battle_state.h"
#include "battle/battle_status_bar.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/effect_animations.h"
#include "media/frame_pacing.h"
#include "media/palette_ops.h"
#include "media/sound_effect.h"

namespace {

constexpr int kFigureSound = 19;
constexpr int kHermitSound = 32;

bool Shown() { return IsBattleUnseen() == 0; }

// The 9 x 9 cells around (x, y) drawn again after a figure.
void RedrawAround(int x, int y) {
    // Four cells of 32 pixels and half the middle one reach 144 pixels from the centre, beyond the
    // largest radius used here, 112. A larger figure would need a wider area. Cells off the map
    // are skipped.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const int cx = x + dx, cy = y + dy;
            if (cx >= 0 && cy >= 0 && cx < kBattleMapWidth && cy < kBattleMapHeight) RedrawBattleCell(cx, cy);
        }
}

// The centre of a cell on the view's canvas; false when it is out of view.
bool CellCentre(int x, int y, Point& centre) {
    if (!Shown() || !TheBattleView.IsCellInView(x, y)) return false;
    const Point p = TheBattleView.CellToPixel(x, y);
    centre = Point(p.x + kBattleCellPixels / 2, p.y + kBattleCellPixels / 2);
    return true;
}

void SetWholePalette(const uint8_t* triplets) { SetPaletteRange(0, 16, triplets); }

}  // namespace

// Sprite 0 is played at the given cell, while 1 to 7 are looked up by name and played on the
// officer, ignoring x and y. Other numbers do nothing.
void ShowTacticSprite(int sprite, int officer, int x, int y) {
    static const SpriteEffectName kNamed[8] = {EffectFire,      EffectIllusion,  EffectSorcery,     EffectWeatherChange,
                                               EffectRainPrayer, EffectConfusion, EffectDivination, EffectEncouragement};
    if (!Shown() || sprite < 0 || sprite > 7) return;
    if (sprite == 0) PlayFireEffect(officer, x, y);
    else PlayNamedEffect(officer, kNamed[sprite]);
}

void ShowTacticCells(const uint16_t* units, int kind, int sound) { PlayCellEffect(units, kind, sound); }

void ShowTacticLightning(int officer) { PlayLightningEffect(officer); }

void ShowHermitRing(int officer) {
    Point c;
    // Also leaves before the sound, so a unit out of view is not heard either.
    if (!CellCentre(GetUnitX(officer), GetUnitY(officer), c)) return;
    PlaySoundEffect(kHermitSound);
    DrawCircle(c.x, c.y, 48);
    DrawStar(c.x, c.y, 48);
    WaitDisplayTime(1);
    RedrawAround(GetUnitX(officer), GetUnitY(officer));
}

void ShowSerpentRings(int officer) {
    Point c;
    if (!CellCentre(GetUnitX(officer), GetUnitY(officer), c)) return;
    PlaySpinningRings(c.x, c.y, 64, false, kFigureSound, 1);
    WaitDisplayTime(1);
    RedrawAround(GetUnitX(officer), GetUnitY(officer));
}

// The same rings as ShowSerpentRings with the flag reversed, and 0xFFFF in place of a sound
// number.
void ShowWaterWave(int officer) {
    Point c;
    if (!CellCentre(GetUnitX(officer), GetUnitY(officer), c)) return;
    PlaySpinningRings(c.x, c.y, 64, true, 0xFFFF, 1);
    WaitDisplayTime(1);
    RedrawAround(GetUnitX(officer), GetUnitY(officer));
}

void ShowMeteor(int x, int y) {
    Point c;
    if (!CellCentre(x, y, c)) return;
    PlaySoundEffect(kFigureSound);
    DrawArc(c.x, c.y, 112, 0, 360, 0xFFFF, 1);
    // The two smaller arcs, centred 56 above and below the middle, both pass through it and touch
    // the large circle, since 56 + 56 = 112.
    DrawArc(c.x, c.y - 56, 56, -90, 90, 0xFFFF, 1);
    DrawArc(c.x, c.y + 56, 56, 270, 90, 0xFFFF, 1);
    WaitDisplayTime(1);
    RedrawAround(x, y);
}

void ShowTacticTroops(const uint16_t* units, bool gain) {
    if (!Shown() || units == nullptr) return;
    ShowUnitsTroops(units, gain ? 0x40E : 0x40F, 0xFFFF);
    // The list ends at kBattleNone or after kBattleUnitCount entries, so a full list needs no end
    // mark.
    for (int i = 0; i < kBattleUnitCount && units[i] != kBattleNone; ++i) RedrawUnitCell(units[i]);
    DrawStatusTroops();
}

// Turns all 16 colours white for four frames, then rebuilds the battle's own palette.
void FlashTacticPalette() {
    if (!Shown()) return;
    uint8_t white[16 * 3];
    std::memset(white, 255, sizeof white);
    SetWholePalette(white);
    WaitFrames(4);
    RestoreTacticPalette();
}

void DarkenTacticPalette() {
    if (!Shown()) return;
    uint8_t colours[16 * 3];
    BuildBattlePalette(colours);
    // Starts from the battle palette and not the one on screen, so a second call darkens no
    // further: 240 becomes 80 each time. The dark colours stay until RestoreTacticPalette.
    for (uint8_t& c : colours) c = static_cast<uint8_t>(c / 3);
    SetWholePalette(colours);
}

void RestoreTacticPalette() {
    if (!Shown()) return;
    uint8_t colours[16 * 3];
    BuildBattlePalette(colours);
    SetWholePalette(colours);
}

void ShowTacticMarks(bool on) {
    if (!Shown()) return;
    if (on) TheBattleView.SetMode(TacticAreaHighlight);
    else TheBattleView.ClearMode(TacticAreaHighlight);
    // The mode only changes how cells are drawn, so the whole map is redrawn to show or remove the
    // marks.
    RedrawWholeMap();
}
