/*
 * Draws the short effects of a shown battle in the battle view's canvas. Cell effects go through
 * DrawEffectFrames, while the lightning and the sprite effects save the background, read their
 * images and, for each step, put the background back before laying an image over it. The arcs,
 * stars and rings are drawn straight into the view and are not taken away here. A click or key
 * shortens the waits of the cell, lightning and sprite effects but does not skip their frames.
 */
#include "battle/effect_animations.h"

#include <algorithm>
#include <vector>

#include "baselib/screen.h"
#include "battle/attack_animations.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/scaled_sine.h"
#include "media/sound_effect.h"

// Waits and pauses are in sixtieths of a second. Kind 5 shows its one frame for 20 and pauses for
// 20, three times over, which makes 120 sixtieths or two seconds.
const CellEffectKind kCellEffectKinds[9] = {
    {2, 16, 3, 0, 7168},   {3, 12, 3, 0, 8192},  {4, 14, 3, 0, 9728},  {2, 14, 1, 0, 11776}, {2, 14, 1, 0, 13312},
    {1, 20, 3, 20, 12800}, {4, 12, 2, 0, 14336}, {4, 12, 2, 0, 16384}, {2, 14, 1, 0, 18432},
};

// Indexed by SpriteEffectName. The highest number in an order times the size of one image must fit
// in the byte count: a 64 by 64 image takes 2048 bytes, so the 14336 bytes of the first entry hold
// its 7 images.
const SpriteEffect kSpriteEffects[9] = {
    {64, 64, 27136, 14336, 10, {1, 2, 3, 1, 2, 3, 4, 5, 6, 7}, {7, 7, 7, 7, 7, 7, 8, 4, 8, 15}, 12},
    {80, 80, 76288, 19200, 6, {1, 2, 3, 4, 5, 6}, {10, 10, 2, 2, 3, 9}, 19},
    {80, 80, 95488, 28800, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {6, 6, 6, 6, 6, 6, 6, 6, 10}, 19},
    {64, 64, 41472, 6144, 7, {3, 1, 2, 1, 2, 1, 3}, {7, 7, 7, 7, 7, 7, 7}, 16},
    {64, 64, 47616, 6144, 8, {1, 2, 3, 2, 1, 2, 3, 2}, {14, 4, 14, 4, 14, 4, 14, 35}, 16},
    {64, 64, 53760, 6144, 8, {1, 2, 1, 2, 1, 2, 1, 3}, {10, 10, 10, 10, 10, 10, 10, 30}, 13},
    {64, 64, 59904, 4096, 8, {1, 2, 1, 2, 1, 2, 1, 2}, {10, 10, 10, 10, 10, 10, 10, 10}, 17},
    {64, 64, 64000, 4096, 6, {1, 2, 1, 2, 1, 2}, {10, 10, 10, 10, 10, 20}, 0xFFFF},
    {64, 64, 68096, 8192, 4, {1, 2, 3, 4}, {25, 15, 9, 11}, 0xFFFF},
};

// Each step goes three points on round the five, so the lines cross into a star and end where they
// began.
const uint8_t kStarOrder[6] = {0, 3, 1, 4, 2, 0};

namespace {

constexpr Point kNone(0xFFFF, 0xFFFF);
// The images lie 2560 bytes apart, the size of one 32 by 160 image: 160 lines of 16 bytes.
constexpr uint32_t kLightningAt[3] = {19456, 22016, 24576};

Canvas& View() { return TheBattleView.canvas; }
bool Shown() { return IsBattleUnseen() == 0; }

// Four planes with one bit per pixel, so the width must be a multiple of 8.
int ImageBytes(int w, int h) { return h * (w / 8) * 4; }

// A wait that a click or key cuts to one sixtieth from then on.
struct ClickableWait {
    bool clicked = false;
    void operator()(int frames) {
        // Once clicked, the input is no longer polled and every later wait is a single frame.
        if (!clicked && PollClickOrKey()) clicked = true;
        WaitFrames(clicked ? 1 : frames);
    }
};

void Point1(int x, int y) { View().DrawLine(x, y, x, y, 15); }

}  // namespace

// Takes at most 30 units, the room in the array, and leaves out those outside the view. With none
// left it returns before any sound starts.
void PlayCellEffect(const uint16_t* units, int kind, int sound) {
    if (!Shown() || kind < 0 || kind > 8) return;
    Point at[30];
    int n = 0;
    for (int i = 0; i < 30 && units[i] != kBattleNone; ++i)
        if (IsUnitInView(units[i])) {
            const Point c = GetUnitCell(units[i]);
            at[n++] = TheBattleView.CellToPixel(c.x, c.y);
        }
    if (n == 0) return;
    const CellEffectKind& k = kCellEffectKinds[kind];
    DrawEffectFrames(at, n, 0, 1, 0);
    if (sound != 0xFFFF) PlaySoundEffect(sound);
    int wait = k.wait, pause = k.blinkPause;
    bool clicked = false;
    for (int r = 0; r < k.repetitions; ++r)
        for (int f = 0; f < k.frames; ++f) {
            // After a click all remaining frames are still drawn, one sixtieth each and without
            // the blink pause.
            if (!clicked && PollClickOrKey()) {
                clicked = true;
                wait = 1;
                pause = 0;
            }
            DrawEffectFrames(at, n, f, 4, k.base);
            WaitFrames(wait);
            if (pause > 0) {
                DrawEffectFrames(at, n, 0, 2, 0);
                WaitFrames(pause);
            }
        }
    DrawEffectFrames(at, n, 0, 2, 0);
    if (sound != 0xFFFF) {
        if (!clicked) WaitTenthsOrClick(2);
        StopSoundEffect();
    }
}

void PlayUnitCellEffect(int officer, int kind, int sound) {
    const uint16_t list[2] = {static_cast<uint16_t>(officer), kBattleNone};
    PlayCellEffect(list, kind, sound);
}

void PlayLightningEffect(int officer) {
    if (!Shown() || !IsUnitInView(officer)) return;
    const Point c = GetUnitCell(officer);
    const Point p = TheBattleView.CellToPixel(c.x, c.y);
    const int top = std::max(p.y + 32 - 160, 0), h = p.y + 32 - top;
    std::vector<uint8_t> background(static_cast<size_t>(ImageBytes(32, h)));
    std::vector<uint8_t> images(3 * 2560);
    View().GetImage4Plane(p.x, top, 32, h, background.data());
    bool read = true;
    for (int i = 0; i < 3; ++i)
        read = ReadBattleAnimation(static_cast<int>(kLightningAt[i]), 2560, images.data() + 2560 * i) && read;
    // Each image's foot meets the cell: its lowest h lines are shown.
    auto show = [&](int image) {
        DeferScreenUpdate(&View(), 0);
        View().PutImage4Plane(p.x, top, 32, h, RasterCopy, background.data());
        if (image > 0 && read)
            View().PutImage4Plane(p.x, top, 32, h, RasterTransparent,
                                  images.data() + 2560 * (image - 1) + (160 - h) * 16);
        DeferScreenUpdate(&View(), 1);
    };
    // Image 0 is the bare background, which parts the two strikes for 46 sixtieths.
    static const int kOrder[6] = {1, 2, 0, 1, 2, 3}, kWaits[6] = {2, 3, 23, 3, 4, 12};
    PlaySoundEffect(18);
    ClickableWait wait;
    for (int s = 0; s < 6; ++s) {
        show(kOrder[s]);
        wait(2 * kWaits[s]);
    }
    show(0);
    StopSoundEffect();
    for (int blink = 0; blink < 3; ++blink) {
        DrawCellHighlighted(c.x, c.y);
        WaitTenthsOrClick(2);
        RedrawBattleCell(c.x, c.y);
        WaitTenthsOrClick(2);
    }
}

void PlaySpriteEffect(Point at, const SpriteEffect& e) {
    if (!Shown() || at.x == 0xFFFF) return;
    const int bytes = ImageBytes(e.w, e.h);
    std::vector<uint8_t> background(static_cast<size_t>(bytes)), images(static_cast<size_t>(e.bytes));
    View().GetImage4Plane(at.x, at.y, e.w, e.h, background.data());
    const bool read = ReadBattleAnimation(e.offset, e.bytes, images.data());
    if (e.sound != 0xFFFF) PlaySoundEffect(e.sound);
    ClickableWait wait;
    for (int f = 0; f < e.frameCount; ++f) {
        // An order entry of 0 stands for the frame's own place in the sequence, counted from 1.
        const int image = e.order[f] != 0 ? e.order[f] : f + 1;
        DeferScreenUpdate(&View(), 0);
        View().PutImage4Plane(at.x, at.y, e.w, e.h, RasterCopy, background.data());
        // An image that was not read, or that would run past the buffer, is left out while the
        // timing goes on.
        if (read && image * bytes <= e.bytes)
            View().PutImage4Plane(at.x, at.y, e.w, e.h, RasterTransparent, images.data() + (image - 1) * bytes);
        DeferScreenUpdate(&View(), 1);
        wait(2 * e.waits[f]);
    }
    View().PutImage4Plane(at.x, at.y, e.w, e.h, RasterCopy, background.data());
    if (e.sound != 0xFFFF) {
        WaitTenthsOrClick(2);
        StopSoundEffect();
    }
}

void PlayNamedEffect(int officer, int effect) {
    if (effect < 0 || effect > 8) return;
    const SpriteEffect& e = kSpriteEffects[effect];
    PlaySpriteEffect(CentreEffectOnUnit(officer, e.w, e.h), e);
}

void PlayFireEffect(int officer, int x, int y) {
    PlaySpriteEffect(FireEffectPosition(officer, x, y), kSpriteEffects[EffectFire]);
}

Point CentreEffectOnUnit(int officer, int w, int h) {
    if (!Shown() || !IsUnitInView(officer)) return kNone;
    const Point c = GetUnitCell(officer);
    const Point p = TheBattleView.CellToPixel(c.x, c.y);
    const int vw = View().width, vh = View().height;
    // The 16 is half a cell, which centres the effect on the unit's cell. The position is kept
    // inside the view, then x is rounded down to a multiple of 8 (84 becomes 80) to suit images
    // stored eight pixels to a byte.
    const int x = std::max(std::min(p.x - w / 2 + 16, vw - w), 0) & ~7;
    const int y = std::max(std::min(p.y - h / 2 + 16, vh - h), 0);
    return Point(x, y);
}

// Both the unit and the burning cell must be in view. The effect starts at the cell's left edge, 4
// pixels above it, and stays 8 pixels clear of the right and bottom edges.
Point FireEffectPosition(int officer, int x, int y) {
    if (!Shown() || !IsUnitInView(officer) || !IsOnBattleMap(x, y) || !TheBattleView.IsCellInView(x, y)) return kNone;
    const Point p = TheBattleView.CellToPixel(x, y);
    const int vw = View().width, vh = View().height;
    const int px = std::max(std::min(p.x, vw - 64 - 8), 0) & ~7;
    const int py = std::max(std::min(p.y - 4, vh - 64 - 8), 0);
    return Point(px, py);
}

// Draws one point per degree in either direction, leaving out the end angle; equal angles draw
// nothing. Sound and wait come at multiples of 15 degrees, so 0 to 360 has 24 of them.
void DrawArc(int cx, int cy, int r, int from, int to, int sound, int wait) {
    if (!Shown()) return;
    const int step = from < to ? 1 : -1;
    for (int a = from; a != to; a += step) {
        const Point d = PolarOffset(r, a);
        Point1(cx + d.x, cy + d.y);
        if (a % 15 == 0 && (sound != 0xFFFF || wait > 0)) {
            if (sound != 0xFFFF) PlaySoundEffect(sound);
            if (wait > 0) WaitFrames(wait);
        }
    }
    if (sound != 0xFFFF) StopSoundEffect();
}

void DrawCircle(int cx, int cy, int r) { DrawArc(cx, cy, r, 0, 360, 0xFFFF, 0); }

void DrawStar(int cx, int cy, int r) {
    if (!Shown()) return;
    static const int kAngles[5] = {-90, -18, 54, 126, 198};
    Point points[5];
    for (int i = 0; i < 5; ++i) {
        const Point d = PolarOffset(r, kAngles[i]);
        points[i] = Point(cx + d.x, cy + d.y);
    }
    for (int i = 0; i < 5; ++i) {
        const Point a = points[kStarOrder[i]], b = points[kStarOrder[i + 1]];
        View().DrawLine(a.x, a.y, b.x, b.y, 15);
        WaitFrames(2);
    }
}

// Twelve circles of radius r have their centres on a ring of the same radius, so each passes
// through (cx, cy). Their arcs grow together through 120 degrees, outward from that point, or back
// towards it when reverse is set. Every 15 steps there is a wait, eight in all.
void PlaySpinningRings(int cx, int cy, int r, bool reverse, int sound, int wait) {
    if (!Shown()) return;
    Point centres[12];
    for (int k = 0; k < 12; ++k) {
        const Point d = PolarOffset(r, 30 * k);
        centres[k] = Point(cx + d.x, cy + d.y);
    }
    for (int i = 0; i < 120; ++i) {
        for (int k = 0; k < 12; ++k) {
            const int angle = -180 + 30 * k + (reverse ? 120 - i : i);
            const Point d = PolarOffset(r, angle);
            Point1(centres[k].x + d.x, centres[k].y + d.y);
        }
        if (i % 15 == 0) {
            if (sound != 0xFFFF) PlaySoundEffect(sound);
            WaitFrames(wait);
        }
    }
    if (sound != 0xFFFF) StopSoundEffect();
}
