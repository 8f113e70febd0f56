/*
 * Plays short battle animations straight onto the view's canvas and then puts the map back.
 * Callers pass cells or units, which are turned into pixel positions once the battle is known to
 * be shown and the cells in view. Clashes, bursts and numbers save 32 x 32 areas into one shared
 * work buffer, draw over them and restore or redraw them, so one animation must finish with its
 * saved areas before another saves its own. Arrows save nothing and draw their line segments twice
 * instead. The calls block, waiting between frames until the animation is over.
 */
#include "battle/attack_animations.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <vector>

#include "baselib/screen.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "data/officer_table.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/sound_effect.h"
#include "ui/digit_glyphs.h"

// Frame numbers counted from 1; the players subtract 1 before drawing. Each entry is held for the
// wait at the same index in kClashWaits, so the two tables must stay in step. One run waits 25
// frames, and a clash plays two.
const uint8_t kClashSequence[8] = {1, 2, 3, 5, 1, 4, 3, 5};
const uint8_t kClashWaits[8] = {4, 2, 3, 4, 4, 2, 3, 3};
// Vertical pixel offsets of a digit, one per step. At most 16, they keep a 16-pixel digit inside
// the 32-pixel saved area.
const uint8_t kNumberBounce[10] = {16, 12, 8, 4, 0, 4, 8, 12, 16, 12};

namespace {

// Byte offsets into the animation graphics. The five spark frames run from 3072 to 3072 + 5 * 512
// = 5632, where the burst frames begin.
constexpr uint32_t kSparksAt = 3072, kBurstAt = 5632;
// 32 x 32 pixels at four bits each.
constexpr int kFrameBytes = 512;

// The work frames: 32 x 32 areas saved under the animations.
std::vector<uint8_t>& WorkFrames(int count) {
    // Kept between calls because saving and restoring are separate calls. It grows but never
    // shrinks, and growing keeps the areas already saved.
    static std::vector<uint8_t> frames;
    if (static_cast<int>(frames.size()) < count * kFrameBytes) frames.resize(static_cast<size_t>(count * kFrameBytes));
    return frames;
}

Canvas& View() { return TheBattleView.canvas; }
bool Shown() { return IsBattleUnseen() == 0; }
bool CellInView(int x, int y) { return IsOnBattleMap(x, y) && TheBattleView.IsCellInView(x, y); }
Point Pixel(int x, int y) { return TheBattleView.CellToPixel(x, y); }

// The picture at a view position laid over a saved area.
void LayOver(const uint8_t* saved, uint32_t picture, Point at) {
    DeferScreenUpdate(&View(), 0);
    // The saved area goes down first and wipes the previous frame, so successive frames need no
    // restore between them. Without a picture the clean area is all that appears.
    View().PutImage4Plane(at.x, at.y, 32, 32, RasterCopy, saved);
    const uint8_t* frame = BattleGraphics::Anime(picture, kFrameBytes);
    if (frame != nullptr) View().PutImage4Plane(at.x, at.y, 32, 32, RasterTransparent, frame);
    DeferScreenUpdate(&View(), 1);
}

void PutDigit(Point at, int digit, int colour) {
    View().PutMonoBitmap(at.x, at.y, 8, 16, colour, BuiltInDigits.half[digit]);
}

}  // namespace

// Gives the top left of a 32 x 32 area straddling the edge between two neighbouring cells. Cells
// at y 64 and 96 in one column give y 80. With differing columns the first cell's y is used, so
// the cells are expected to share a row.
Point ContactPointOfCells(int x1, int y1, int x2, int y2) {
    const Point a = Pixel(x1, y1), b = Pixel(x2, y2);
    if (a.x == b.x) return Point(a.x, std::min(a.y, b.y) + 16);
    return Point(std::min(a.x, b.x) + 16, a.y);
}

Point ContactPointOfUnits(int a, int b) {
    const Point p = GetUnitCell(a), q = GetUnitCell(b);
    return ContactPointOfCells(p.x, p.y, q.x, q.y);
}

// The mode bits are tested in the order save, restore, draw. Modes 2 and 4 read what an earlier
// mode 1 call stored, so they need the same positions in the same order; frame and base matter to
// mode 4 alone.
void DrawEffectFrames(const Point* at, int count, int frame, int mode, uint32_t base) {
    std::vector<uint8_t>& work = WorkFrames(count);
    for (int i = 0; i < count; ++i) {
        uint8_t* saved = work.data() + kFrameBytes * i;
        if (mode & 1) View().GetImage4Plane(at[i].x, at[i].y, 32, 32, saved);
        if (mode & 2) View().PutImage4Plane(at[i].x, at[i].y, 32, 32, RasterCopy, saved);
        if (mode & 4) LayOver(saved, base + kFrameBytes * static_cast<uint32_t>(frame), at[i]);
    }
}

void PlayCellClash(int x1, int y1, int x2, int y2) {
    if (!Shown() || !CellInView(x1, y1) || !CellInView(x2, y2)) return;
    const Point at = ContactPointOfCells(x1, y1, x2, y2);
    // One save serves the whole clash, since LayOver starts from the clean area each time.
    DrawEffectFrames(&at, 1, 0, 1, 0);
    PlaySoundEffect(25);
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 8; ++k) {
            DrawEffectFrames(&at, 1, kClashSequence[k] - 1, 4, kSparksAt);
            WaitFrames(kClashWaits[k]);
        }
    StopSoundEffect();
    DrawEffectFrames(&at, 1, 0, 2, 0);
}

void PlayUnitClash(int a, int b) {
    const Point p = GetUnitCell(a), q = GetUnitCell(b);
    PlayCellClash(p.x, p.y, q.x, q.y);
}

void PlayMultiClash(int officer, const uint16_t* targets, int count) {
    if (!Shown() || !IsUnitInView(officer)) return;
    Point at[30];
    int n = 0;
    // The list ends at kBattleNone or after 30 entries, the size of the position array. Targets
    // out of view are skipped, and if none remain not even the sound plays.
    for (int i = 0; i < count && i < 30 && targets[i] != kBattleNone; ++i)
        if (IsUnitInView(targets[i])) at[n++] = ContactPointOfUnits(officer, targets[i]);
    if (n == 0) return;
    PlaySoundEffect(26);
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 8; ++k) {
            // All areas are saved before any spark is laid. Contact points around one unit can
            // overlap, and this way the saved copies hold just the map.
            DrawEffectFrames(at, n, 0, 1, 0);
            DrawEffectFrames(at, n, kClashSequence[k] - 1, 4, kSparksAt);
            WaitFrames(kClashWaits[k]);
            DrawEffectFrames(at, n, 0, 2, 0);
        }
    StopSoundEffect();
}

void PlayUnitBurst(int officer) {
    if (!Shown() || !IsUnitInView(officer)) return;
    // Takes the unit off the picture before the area is saved, so the burst plays over the bare
    // cell. The redraw at the end brings the unit back and covers the last frame, so no restore is
    // needed.
    RedrawCellWithoutUnit(officer);
    const Point c = GetUnitCell(officer);
    const Point at = Pixel(c.x, c.y);
    DrawEffectFrames(&at, 1, 0, 1, 0);
    PlaySoundEffect(27);
    for (int pass = 0; pass < 3; ++pass)
        for (int k = 0; k < 3; ++k) {
            DrawEffectFrames(&at, 1, k, 4, kBurstAt);
            WaitFrames(6);
        }
    StopSoundEffect();
    RedrawUnitCell(officer);
}

void PlayUnitArrows(int shooter, int target, bool fire) {
    const Point a = GetUnitCell(shooter), b = GetUnitCell(target);
    PlayArrowFlight(a.x, a.y, b.x, b.y, fire, GetUnitTroops(shooter));
}

// 4200 troops give 8 arrows, 2000 are raised to 6 and 15000 held to 20. The upper limit is also
// the size of the arrow arrays in PlayArrowFlight.
int ArrowCount(int troops) { return std::clamp(troops / 500, 6, 20); }

// Multiplies before dividing to keep the fraction: three cells are 96 / 5 = 19 steps.
int ArrowFlightSteps(int x1, int y1, int x2, int y2) { return std::max(std::abs(x1 - x2), std::abs(y1 - y2)) * 32 / 5; }

void PlayArrowFlight(int x1, int y1, int x2, int y2, bool fire, int troops) {
    if (!Shown() || !CellInView(x1, y1) || !CellInView(x2, y2)) return;
    const Point p = Pixel(x1, y1), q = Pixel(x2, y2);
    const int n = std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)) / 5;
    // Equal positions leave no path, and the arc divides by n.
    if (n == 0) return;
    // The scatter of the six pairs comes from the view's own numbers, so a
    // shown volley draws nothing from the game's generator.
    Point start[6], end[6];
    for (int i = 0; i < 6; ++i) {
        start[i] = Point(p.x + 4 + ViewRandomBelow(24), p.y + 4 + ViewRandomBelow(24));
        end[i] = Point(q.x + 4 + ViewRandomBelow(24), q.y + 4 + ViewRandomBelow(24));
    }
    const int count = ArrowCount(troops);
    constexpr int kWaiting = -1, kDone = -2;
    // Per arrow: waiting, done, or the step it has reached on its path.
    int state[20];
    std::fill(state, state + count, kWaiting);
    // A straight line between the pair's ends plus a bend in y. With n = 20 the bend is 0 at step
    // 0, 100 / 21 - 10 = -6 at step 10 and -1 at step 20.
    auto arc = [&](int pair, int k) {
        const Point s = start[pair], e = end[pair];
        return Point((s.x * (n - k) + e.x * k) / n, (s.y * (n - k) + e.y * k) / n + k * k / (n + 1) - k);
    };
    PlaySoundEffect(fire ? 29 : 28);
    // Drops earlier input, so that just a click or key made during the flight speeds it up.
    FlushInput();
    int wait = 2;
    // The bound ends the flight even if chance keeps arrows waiting for long.
    for (int pass = 0; pass < 251; ++pass) {
        if (std::all_of(state, state + count, [](int s) { return s == kDone; })) break;
        Point heads[20], tails[20];
        int flying = 0;
        for (int i = 0; i < count; ++i) {
            // Up to 20 arrows share six paths, so arrows 0, 6, 12 and 18 fly the same one.
            const int pair = i % 6;
            if (state[i] == kWaiting) {
                const bool noneFlying = std::none_of(state, state + count, [](int s) { return s >= 0; });
                // A waiting arrow starts by a one-in-ten chance, or at once when none is in the
                // air, so the volley never stalls. It holds back in the pass where its path's
                // first arrow has just drawn its opening step and moved on to 2. A started arrow
                // is first drawn in the next pass.
                if ((ViewRandomBelow(100) < 10 || noneFlying) && state[pair] != 2) state[i] = 0;
                continue;
            }
            if (state[i] == kDone) continue;
            if (state[i] >= n) {
                state[i] = kDone;
                continue;
            }
            heads[flying] = arc(pair, state[i]);
            // The segment covers one step while the arrow advances by two; the limit keeps the
            // last one from passing the end.
            tails[flying] = arc(pair, std::min(state[i] + 1, n));
            ++flying;
            state[i] += 2;
        }
        // No map is saved under the arrows: the same segments are drawn again after the wait, from
        // unchanged heads and tails.
        for (int pass2 = 0; pass2 < 2; ++pass2) {
            DeferScreenUpdate(&View(), 0);
            for (int k = 0; k < flying; ++k) View().DrawLine(heads[k].x, heads[k].y, tails[k].x, tails[k].y, 0x1F);
            DeferScreenUpdate(&View(), 1);
            if (pass2 == 0) {
                WaitFrames(wait);
                // A click or key halves the wait for the rest of the flight instead of cutting it
                // short.
                if (wait == 2 && PollClickOrKey()) wait = 1;
            }
        }
    }
    StopSoundEffect();
}

namespace {

// A number ready to draw, leftmost digit first; 'at' is the top left of its 32 x 32 area.
struct BouncingNumber {
    Point at;
    int digits[3];
    int count;
};

BouncingNumber MakeNumber(Point at, int value) {
    BouncingNumber n{at, {0, 0, 0}, 0};
    char text[8];
    // The clamp guarantees one to three digits, which digits and the position table rely on: 1200
    // shows as 999.
    n.count = std::snprintf(text, sizeof text, "%d", std::clamp(value, 0, 999));
    for (int d = 0; d < n.count; ++d) n.digits[d] = text[d] - '0';
    return n;
}

// The numbers bounce digit after digit from the right, all at once, the
// longest setting the steps; then they rest for a tenth.
void BounceNumbers(const std::vector<BouncingNumber>& numbers, int colourWord, int sound) {
    if (numbers.empty()) return;
    const int count = static_cast<int>(numbers.size());
    std::vector<uint8_t>& work = WorkFrames(count);
    for (int i = 0; i < count; ++i)
        View().GetImage4Plane(numbers[i].at.x, numbers[i].at.y, 32, 32, work.data() + kFrameBytes * i);
    if (sound != 0xFFFF) PlaySoundEffect(sound);
    // Left edges by digit count, centring 8-pixel digits in 32 pixels: two digits stand at 8 and
    // 16.
    static const int kLeft[4][3] = {{0, 0, 0}, {12, 0, 0}, {8, 16, 0}, {4, 12, 20}};
    int longest = 1;
    for (const BouncingNumber& n : numbers) longest = std::max(longest, n.count);
    auto draw = [&](int t) {
        DeferScreenUpdate(&View(), 0);
        for (const BouncingNumber& n : numbers)
            for (int d = 0; d < n.count; ++d) {
                // Each digit starts four steps after its right neighbour. In a three-digit number
                // the last starts at step 0, the middle at 4 and the first at 8. Before its start
                // a digit waits at offset 16, and after ten steps it rests at 8; a negative t puts
                // all at rest.
                const int k = t - 4 * (n.count - 1 - d);
                const int offset = t < 0 ? 8 : k < 0 ? 16 : k >= 10 ? 8 : kNumberBounce[k];
                PutDigit(Point(n.at.x + kLeft[n.count][d], n.at.y + offset), n.digits[d], colourWord);
            }
        DeferScreenUpdate(&View(), 1);
    };
    auto restore = [&] {
        DeferScreenUpdate(&View(), 0);
        for (int i = 0; i < count; ++i)
            View().PutImage4Plane(numbers[i].at.x, numbers[i].at.y, 32, 32, RasterCopy, work.data() + kFrameBytes * i);
        DeferScreenUpdate(&View(), 1);
    };
    // Long enough for the leftmost digit of the longest number: with three digits there are 18
    // steps, and at t = 17 it reads the last bounce entry.
    for (int t = 0; t < 4 * longest + 6; ++t) {
        draw(t);
        WaitFrames(1);
        restore();
    }
    draw(-1);
    WaitTenthsOrClick(1);
    restore();
    if (sound != 0xFFFF) {
        WaitTenthsOrClick(2);
        StopSoundEffect();
    }
}

}  // namespace

void ShowNumberAtCell(int x, int y, int value, int colourWord, int sound) {
    if (!Shown() || !CellInView(x, y)) return;
    BounceNumbers({MakeNumber(Pixel(x, y), value)}, colourWord, sound);
}

void ShowUnitsTroops(const uint16_t* list, int colourWord, int sound) {
    if (!Shown()) return;
    std::vector<BouncingNumber> numbers;
    for (int i = 0; i < 30 && list[i] != kBattleNone; ++i) {
        if (!IsUnitInView(list[i])) continue;
        const Point c = GetUnitCell(list[i]);
        // Shown in hundreds, rounded down: 4250 troops appear as 42.
        numbers.push_back(MakeNumber(Pixel(c.x, c.y), GetUnitTroops(list[i]) / 100));
    }
    BounceNumbers(numbers, colourWord, sound);
}

void ShowUnitTroops(int officer) {
    // The list functions stop at kBattleNone, so a single unit needs the end mark too.
    const uint16_t list[2] = {static_cast<uint16_t>(officer), kBattleNone};
    ShowUnitsTroops(list, 0x40F, 0xFFFF);
    RedrawUnitCell(officer);
}

void ShowUnitTroopsGained(int officer) {
    const uint16_t list[2] = {static_cast<uint16_t>(officer), kBattleNone};
    ShowUnitsTroops(list, 0x40E, 0xFFFF);
    RedrawUnitCell(officer);
}

void ShowTroopsOfUnits(const uint16_t* list) {
    ShowUnitsTroops(list, 0x40F, 0xFFFF);
    for (int i = 0; i < 30 && list[i] != kBattleNone; ++i) RedrawUnitCell(list[i]);
}
