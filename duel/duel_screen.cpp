/*
 * Draws the duel and plays its movements. Opening loads the pictures into one shared store; a
 * fighter who moves has his entry in DuelFighters changed, and the area around him is then rebuilt
 * from the clean arena, the fighters and any extras, one colour a byte, packed into four planes
 * and put on DuelCanvas. Scripts and frame lists drive this through StepFighterScript and
 * DrawFighter, which keep the place and frame for later redraws. OpenDuelScreen must come first,
 * since nothing is composed while the arena or fighter pictures are absent, and CloseDuelScreen
 * empties the store again.
 */
#include "duel/duel_screen.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "baselib/file.h"
#include "baselib/screen.h"
#include "data/officer_table.h"
#include "duel/duel_scripts.h"
#include "duel/duel_services.h"
#include "duel/duel_state.h"
#include "media/display_kind.h"
#include "media/frame_pacing.h"
#include "media/palette_ops.h"
#include "media/sound_effect.h"
#include "screens/background_fill.h"
#include "screens/map_files.h"
#include "ui/face_cache.h"
#include "ui/message_engine.h"
#include "ui/play_area.h"
#include "ui/speech_balloon.h"

Canvas DuelCanvas;

// The duel's own 8 colours, then the battle's 8 fixed ones.
const uint8_t DuelPaletteTriplets[16 * 3] = {
    0, 0, 0, 4, 0, 5, 3, 0, 6, 5, 1, 9, 6, 0, 8, 2, 5, 4, 6, 6, 6, 8, 3, 9,
    1, 2, 2, 7, 1, 4, 0, 11, 3, 4, 11, 7, 1, 2, 6, 9, 6, 8, 8, 14, 10, 12, 14, 13,
};

namespace {

// A frame is 64 x 56 at half a byte a pixel, so 1792 bytes. After 61 of them come the 24 x 16 shot
// (192 bytes) and the 8 x 8 one (32 bytes), which together make exactly 109536.
constexpr int kSpriteBytes = 109536, kFrameBytes = 1792, kArrowAt = 61 * kFrameBytes, kDartAt = kArrowAt + 192;
constexpr int kArenaBytes = 309184;
constexpr int kArenaX = 120, kArenaY = 160, kArenaW = 400, kArenaH = 224;
constexpr int kCanvasW = 640, kCanvasH = 400;
// Three pictures of 32 x 160, each 2560 bytes.
constexpr int kLightningAt = 19456, kLightningBytes = 3 * 2560;

// What the screen keeps while a duel runs: the files' pictures and the
// arena behind the fighters, one colour a byte.
struct DuelPictures {
    std::vector<uint8_t> sprites[2];  // [0] IKKI1 facing left, [1] IKKI2 facing right
    std::vector<uint8_t> arena;       // 640 x 400 colours
    std::vector<uint8_t> lightning;
} Pictures;

// Leaves out with exactly size bytes, or empty on any failure, so callers may test emptiness
// instead of keeping the result. Once the file is open, every path closes it.
bool ReadDataFile(const char* name, int offset, int size, std::vector<uint8_t>& out) {
    FileObject file;
    out.clear();
    if (!OpenDataFile(file, name, FileOpenRead)) return false;
    bool ok = file.GetSize() >= offset + size && SeekFile(file.handle, offset, SeekFromStart) == offset;
    if (ok) {
        out.resize(static_cast<size_t>(size));
        ok = ReadFileBytes(file.handle, out.data(), size) == size;
    }
    CloseFile(file.handle);
    if (!ok) out.clear();
    return ok;
}

// Eight neighbouring pixels share a group of four bytes, byte k giving bit k of the colour and the
// top bit the leftmost pixel. With w 64, x 10 and y 0 the group starts at byte 4 and the bit is 5.
// The width must be a multiple of 8.
int PlanarPixel(const uint8_t* image, int w, int x, int y) {
    const uint8_t* group = image + (y * (w / 8) + x / 8) * 4;
    const int bit = 7 - x % 8;
    int c = 0;
    for (int k = 0; k < 4; ++k) c |= ((group[k] >> bit) & 1) << k;
    return c;
}

// The reverse of PlanarPixel. The zero fill matters because only set bits are written afterwards.
void Encode(const std::vector<uint8_t>& colours, int w, int h, std::vector<uint8_t>& out) {
    out.assign(static_cast<size_t>(w * h / 2), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = colours[static_cast<size_t>(y * w + x)];
            uint8_t* group = out.data() + (y * (w / 8) + x / 8) * 4;
            for (int k = 0; k < 4; ++k)
                if (c >> k & 1) group[k] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
}

// A picture laid over a region of colours: colour 0 clear, clipped to the
// clip rectangle (canvas coordinates); colour 8 shown as 15 when flashing.
struct Overlay {
    const uint8_t* image;
    int w, h, x, y;
    bool flash;
    Rect clip;
};

// Canvas coordinates become region ones by subtracting r's corner. The test against r must stay
// ahead of the store, as the region holds only r.w * r.h bytes.
void Paint(std::vector<uint8_t>& region, const Rect& r, const Overlay& o) {
    for (int y = 0; y < o.h; ++y)
        for (int x = 0; x < o.w; ++x) {
            const int cx = o.x + x, cy = o.y + y;
            if (cx < r.x || cy < r.y || cx >= r.x + r.w || cy >= r.y + r.h) continue;
            if (cx < o.clip.x || cy < o.clip.y || cx >= o.clip.x + o.clip.w || cy >= o.clip.y + o.clip.h) continue;
            int c = PlanarPixel(o.image, o.w, x, y);
            if (c == 0) continue;
            if (o.flash && c == 8) c = 15;
            region[static_cast<size_t>((cy - r.y) * r.w + cx - r.x)] = static_cast<uint8_t>(c);
        }
}

constexpr Rect ArenaArea() { return Rect(kArenaX, kArenaY, kArenaW, kArenaH); }

// The fighters move along a slope: two pixels to the right raise the picture by one, so x 100 puts
// it at 220, 278. The remainder by 61 keeps the frame inside the sheet. The side with the special
// blow flashes while the counter stands at 3 to 5, half of its cycle of six.
Overlay FighterOverlay(int side) {
    const DuelFighter& f = DuelFighters[side];
    const std::vector<uint8_t>& set = Pictures.sprites[f.facesRight ? 1 : 0];
    const DuelState& s = TheDuelState;
    const bool flash = s.specialBlow != NoSpecialBlow && s.specialSide == side && s.flashCounter / 3 != 0;
    return {set.data() + (f.frame % 61) * kFrameBytes, 64, 56, kArenaX + f.x, kArenaY + 168 - f.x / 2, flash, ArenaArea()};
}

// Composes the arena, the fighters and the extras in the region (its x and
// width multiples of 8) and puts it on the screen.
void ComposeAndPut(Rect r, const std::vector<Overlay>& extras = {}) {
    // A planar byte covers eight pixels, so the left edge and the width are cut down to whole
    // groups. Callers pass an area already wide enough for this.
    r.x = std::max(r.x, 0) & ~7;
    r.y = std::max(r.y, 0);
    r.w = std::min(r.w, kCanvasW - r.x) & ~7;
    r.h = std::min(r.h, kCanvasH - r.y);
    // With the arena or either sprite set not loaded the duel runs on, only without these
    // pictures.
    if (r.w <= 0 || r.h <= 0 || Pictures.arena.empty() || Pictures.sprites[0].empty() || Pictures.sprites[1].empty()) return;
    std::vector<uint8_t> region(static_cast<size_t>(r.w * r.h));
    for (int y = 0; y < r.h; ++y)
        std::memcpy(region.data() + y * r.w, Pictures.arena.data() + (r.y + y) * kCanvasW + r.x, static_cast<size_t>(r.w));
    // Later pictures cover earlier ones: side 0, side 1, the withdrawing fighter, then the extras.
    for (int side : {0, 1}) Paint(region, r, FighterOverlay(side));
    if (TheDuelState.withdrawingShown) {
        const DuelFighter& w = DuelFighters[2];
        const std::vector<uint8_t>& set = Pictures.sprites[w.facesRight ? 1 : 0];
        Paint(region, r, {set.data() + (w.frame % 61) * kFrameBytes, 64, 56, kArenaX + w.x, kArenaY + 168 - w.x / 2, false, ArenaArea()});
    }
    for (const Overlay& o : extras) Paint(region, r, o);
    std::vector<uint8_t> planar;
    Encode(region, r.w, r.h, planar);
    DuelCanvas.PutImage4Plane(r.x, r.y, r.w, r.h, RasterCopy, planar.data());
}

// The area to redraw for a fighter at x, with a margin that also covers the rounding to 8. For x
// 100 it is 208, 272 with 88 x 68, which holds the 64 x 56 picture at 220, 278.
Rect FighterArea(int x) {
    const int a = x & ~7, d = a - 8;
    return Rect(a + 112, 168 - d / 2 + 148, 88, 68);
}

bool IsLeft(int side) { return DuelFighters[side].facesRight != 0; }

void PutArenaPiece(const std::vector<uint8_t>& file, int offset, int w, int h, Canvas& canvas, int x, int y) {
    canvas.PutImage4Plane(x, y, w, h, RasterCopy, file.data() + offset);
}

// The arena's colours from its pieces, for the clean copy.
void Unpack(const uint8_t* image, int w, int h, int x0, int y0) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Pictures.arena[static_cast<size_t>((y0 + y) * kCanvasW + x0 + x)] = static_cast<uint8_t>(PlanarPixel(image, w, x, y));
}

// Fails before anything is drawn when the arena file is missing or short. The border goes straight
// to the screen, outside DuelCanvas, and is therefore never touched by the later composing.
bool LoadDuelScreen() {
    std::vector<uint8_t> file;
    if (!ReadDataFile("A:IKKIHAI.Q7", 0, kArenaBytes, file)) return false;
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    Canvas screen;
    screen.Init();
    screen.SetArea(0, 0, sw, sh);
    const int px = PlayArea().x;
    if (IsWideDisplay()) {
        // A piece takes w * h / 2 bytes and the offsets follow from that: four side pieces of
        // 11840 end at 47360, where the 640 x 56 strip of 17920 bytes starts and runs to 65280.
        PutArenaPiece(file, 0, 80, 296, screen, px - 80, 0);
        PutArenaPiece(file, 11840, 80, 296, screen, px - 80, 296);
        PutArenaPiece(file, 23680, 80, 296, screen, px + 640, 0);
        PutArenaPiece(file, 35520, 80, 296, screen, px + 640, 296);
        PutArenaPiece(file, 47360, 640, 56, screen, px, 0);
        PutArenaPiece(file, 65280, 640, 40, screen, px, 56);
        PutArenaPiece(file, 206080, 640, 40, screen, px, 496);
        PutArenaPiece(file, 218880, 640, 56, screen, px, 536);
    } else if (IsStandardDisplay()) {
        PutArenaPiece(file, 65280, 640, 40, screen, px, 0);
        PutArenaPiece(file, 206080, 640, 40, screen, px, 440);
    }
    Pictures.arena.assign(kCanvasW * kCanvasH, 0);
    Unpack(file.data() + 78080, 320, 400, 0, 0);
    Unpack(file.data() + 142080, 320, 400, 320, 0);
    // Outside a battle two pieces of 624 x 116 replace rows 160 to 391 of the arena, from x 8 to
    // 631.
    if (TheDuelContext != DuelInBattle) {
        Unpack(file.data() + 236800, 624, 116, 8, 160);
        Unpack(file.data() + 272992, 624, 116, 8, 276);
    }
    // The arena as it stands, drawn from the clean copy.
    std::vector<uint8_t> planar;
    Encode(Pictures.arena, kCanvasW, kCanvasH, planar);
    DuelCanvas.PutImage4Plane(0, 0, kCanvasW, kCanvasH, RasterCopy, planar.data());
    return true;
}

void WaitTenths(int tenths) { WaitTenthsOrClick(tenths); }

}  // namespace

// Relies on the two sides facing opposite ways; side 0 is the answer whenever side 1 does not face
// right.
int LeftSide() { return IsLeft(1) ? 1 : 0; }

void PlayDuelSound(int effect) { PlaySoundEffect(effect); }

// Draws everything while the palette is black and fades in last, so the building of the picture is
// not seen. The result covers the arena and both sprite files.
bool OpenDuelScreen() {
    FadeToBlack();
    if (TheDuelContext != DuelInBattle) ClearWholeScreen();
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    DuelCanvas.Init();
    // The offset leaves room for the border strips: 56 + 40 = 96 rows above the canvas on the
    // taller screen, 40 on the other.
    DuelCanvas.SetArea(PlayArea().x, sh > 480 ? 96 : 40, kCanvasW, kCanvasH);
    DuelCanvas.SetColors(15, 0);
    DuelCanvas.SetTextMode(kCanvasTextTransparent);
    bool ok = LoadDuelScreen();
    // The read stands before ok in the condition so that it runs even after an earlier failure;
    // the other way round it would be skipped.
    ok = ReadDataFile("A:IKKI2.Q7", 0, kSpriteBytes, Pictures.sprites[1]) && ok;
    ok = ReadDataFile("A:IKKI1.Q7", 0, kSpriteBytes, Pictures.sprites[0]) && ok;
    // The result is not counted, as the lightning is optional: DecisiveBlowEffect does nothing
    // without it.
    ReadDataFile("A:HANIME.Q7", kLightningAt, kLightningBytes, Pictures.lightning);
    for (int side : {1, 0}) {
        DrawDuelPanel(side);
        DrawFighter(side, 0);
    }
    // The duel's triplets have 4 bits a component, so the depth is switched for the fade and the
    // caller's depth put back afterwards.
    const int depth = GetPaletteDepth();
    SetPaletteDepth(4);
    FadeInPalette(DuelPaletteTriplets, true);
    SetPaletteDepth(depth);
    return ok;
}

// The pictures are dropped last. From then on ComposeAndPut returns at once until the screen is
// opened again.
void CloseDuelScreen() {
    FadeToBlack();
    ClearWholeScreen();
    if (GetDuelServices().loadButtonGraphics) GetDuelServices().loadButtonGraphics();
    RestoreAfterDuel();
    for (std::vector<uint8_t>& v : Pictures.sprites) v.clear();
    Pictures.arena.clear();
    Pictures.lightning.clear();
}

// The stamina goes back to the officers in every context but the event. In a battle this comes
// before the caller's screen is restored.
void RestoreAfterDuel() {
    const DuelServices& s = GetDuelServices();
    switch (TheDuelContext) {
    case DuelInBattle:
        WriteBackDuelStamina(0), WriteBackDuelStamina(1);
        if (s.restoreBattleScreen) s.restoreBattleScreen();
        break;
    case DuelAtEvent:
        if (s.restoreMapScreen) s.restoreMapScreen();
        break;
    default:
        WriteBackDuelStamina(0), WriteBackDuelStamina(1);
        FillScreenBackground();
        FadeToSeasonPalette();
        break;
    }
}

// The talk and shout lists are recognised by their address, not their contents, so a copy of one
// would lose its sounds and pass the marked bytes on as frames. In the real lists 0xA3 plays sound
// 37 and shows frame 35.
void ShowFrameList(int side, const uint8_t* list, int frames) {
    for (const uint8_t* p = list; *p != kScriptEnd; ++p) {
        if (list == DuelFrames::Talk || list == DuelFrames::Shout) {
            if (*p & 0x80) PlayDuelSound(37);
            DrawFighter(side, *p & 0x7F);
        } else {
            DrawFighter(side, *p);
        }
        WaitFrames(frames);
    }
}

// Side 1 enters and speaks first, then side 0. The walk is paced at 7 frames a step, and the
// former delay is put back at the end of each round.
void DuelEntrance() {
    WaitTenths(15);
    for (int side : {1, 0}) {
        const uint8_t* f = DuelFrames::Entrance;
        DrawFighter(side, f[0]), WaitFrames(12);
        DrawFighter(side, f[1]), WaitFrames(12);
        DrawFighter(side, f[2]), WaitFrames(10);
        const int delay = TheDuelState.frameDelay;
        TheDuelState.frameDelay = 7;
        DuelFighters[side ^ 1].scriptPosition = DuelScript::Still;  // ended: the other stands
        if (side == 1) {
            // Side 1 is stepped by hand because RunFighterScripts runs only as long as side 0's
            // script, and side 0 has none here.
            DuelFighters[1].scriptPosition = DuelScript::EntranceWalk;
            while (StepFighterScript(1)) WaitFrames(7);
            ShowFrameList(1, DuelFrames::Talk, 3);
            PlayDuelSound(33);
            DuelSpeech(1, 39000, 30);
        } else {
            RunFighterScripts(DuelScript::Still, DuelScript::EntranceWalk);
            DrawFighter(0, 7);
            WaitFrames(10);
            PlayDuelSound(33);
            DuelSpeech(0, 39005, 30);
        }
        TheDuelState.frameDelay = delay;
    }
}

// Both bars start at the middle, x 320, and shrink towards it. The left one's spent part begins at
// 48 and meets the rest at 320 - stamina only while kDuelBarPixels is 272. The clamp affects the
// drawing alone, not the stored stamina.
void DrawStaminaBar(int side) {
    static const uint8_t LeftPattern[24] = {0x00, 0xAA, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF,
                                            0x00, 0xFF, 0x00, 0xFF, 0x00, 0xAA, 0x00, 0xFF, 0x00, 0x55, 0x00, 0xFF};
    static const uint8_t RightPattern[24] = {0xAA, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                                             0xFF, 0x00, 0x00, 0xFF, 0xAA, 0x00, 0x00, 0xFF, 0x55, 0x00, 0x00, 0xFF};
    const int stamina = std::clamp(DuelFighters[side].stamina, 0, kDuelBarPixels);
    Canvas& c = DuelCanvas;
    if (IsLeft(side)) {
        if (stamina < kDuelBarPixels) c.FillRect(48, 136, kDuelBarPixels - stamina, 6, 8);
        c.SetFillPattern(136, 6, LeftPattern);
        if (stamina > 0) c.DrawBox(320 - stamina, 136, stamina, 6, 2, 15);
    } else {
        if (stamina < kDuelBarPixels) c.FillRect(320 + stamina, 136, kDuelBarPixels - stamina, 6, 8);
        c.SetFillPattern(136, 6, RightPattern);
        if (stamina > 0) c.DrawBox(320, 136, stamina, 6, 2, 15);
    }
}

void DrawDuelPanel(int side) {
    const DuelFighter& f = DuelFighters[side];
    Canvas& c = DuelCanvas;
    const bool left = IsLeft(side);
    DrawOfficerFace(c, left ? 16 : 560, 8, f.officer, 0);
    // Text is drawn transparent, so the old name, and below it the old number, must be wiped
    // first.
    c.FillRect(left ? 16 : 560, 94, 72, 20, 0);
    c.SetColors(15, 0);
    c.SetTextMode(kCanvasTextTransparent);
    c.PrintfAt(left ? 16 : 560, 94, left ? "%-8s" : "%8s", GetOfficerName(f.officer));
    c.PrintfAt(left ? 100 : 476, 94, "\x95\x90\x97\xCD");  // 武力
    c.FillRect(left ? 140 : 516, 94, 24, 20, 0);
    // An injured officer's war is shown in colour 10. A negative war is printed as 0, since the
    // format is unsigned.
    c.SetColors(GetOfficerInjury(f.officer) != 0 ? 10 : 15, 0);
    c.PrintfAt(left ? 140 : 516, 94, "%3u", static_cast<unsigned>(std::max(f.war, 0)));
    c.SetColors(15, 0);
    DrawStaminaBar(side);
}

// The stamina itself falls here, one point a step for each side, so a caller passes the damages
// and must not subtract them as well. A side that reaches 0 drops the rest of its damage.
void DrainStaminaBars(int pixels0, int pixels1) {
    int left[2] = {std::min(pixels0, kDuelBarPixels), std::min(pixels1, kDuelBarPixels)};
    for (int step = 0; left[0] > 0 || left[1] > 0; ++step) {
        bool drained[2] = {false, false};
        for (int side : {0, 1}) {
            DuelFighter& f = DuelFighters[side];
            if (left[side] <= 0) continue;
            if (f.stamina <= 0) {
                left[side] = 0;
                continue;
            }
            --left[side];
            --f.stamina;
            drained[side] = true;
            // The column just lost, at the bar's outer end. Falling from 100 to 99 marks x 220 on
            // the left or 419 on the right.
            const int x = IsLeft(side) ? 320 - f.stamina - 1 : 320 + f.stamina;
            DuelCanvas.DrawLine(x, 136, x, 141, IsLeft(side) ? 10 : 9);
        }
        // Every seventh step pushes the fighters by a pixel. A side that lost stamina steps back
        // and one that did not follows, so the gap stays the same; when both lose, both step back.
        // A damage of 30 gives five pushes, at steps 0, 7, 14, 21 and 28.
        if (step % 7 == 0 && (drained[0] || drained[1])) {
            for (int side : {0, 1}) {
                DuelFighter& f = DuelFighters[side];
                const int forward = f.facesRight ? 1 : -1;
                f.x += drained[side] ? -forward : (drained[side ^ 1] ? forward : 0);
            }
            DrawFighter(0, DuelFighters[0].frame);
            DrawFighter(1, DuelFighters[1].frame);
        }
        if (step % 4 == 3) WaitFrames(1);
    }
    WaitTenths(2);
    // The full redraw replaces the marked columns with the normal colour of the spent part.
    DrawStaminaBar(0);
    DrawStaminaBar(1);
}

// Every drawing of either side moves the shared flash counter on, so the flashing keeps pace with
// the drawings and not with the clock. Only the area at the present x is redrawn; after a larger
// move the old place needs its own redraw.
void DrawFighter(int side, int frame) {
    DuelFighters[side].frame = static_cast<uint8_t>(frame);
    DuelState& s = TheDuelState;
    s.flashCounter = (s.flashCounter + 1) % 6;
    ComposeAndPut(FighterArea(DuelFighters[side].x));
}

// An entry is a move byte and a frame byte, or a single hold byte that passes one step without
// drawing. The result tells whether entries remain, so it is already false when the last one has
// just been played. A move of 0x86 goes back 6 and 0x42 goes forward 2 with sound 41.
bool StepFighterScript(int side) {
    DuelFighter& f = DuelFighters[side];
    const uint8_t* p = f.scriptPosition;
    if (p == nullptr || *p == kScriptEnd) return false;
    if (*p == kScriptHold) {
        f.scriptPosition = p + 1;
        return *f.scriptPosition != kScriptEnd;
    }
    const uint8_t move = p[0], frame = p[1];
    f.scriptPosition = p + 2;
    // Moves count from the way the fighter faces, so one script serves both sides.
    const int forward = f.facesRight ? 1 : -1, oldX = f.x;
    if (move & 0x80) f.x -= forward * (move & 0x7F);
    else f.x += forward * (move & 0x3F);
    if (move & 0x40) PlayDuelSound(41);
    // Both bits together must be tested first, or the next branch would take them. 0xCB gives
    // sound 36 and frame 11.
    if ((frame & 0xC0) == 0xC0) PlayDuelSound(36);
    else if (frame & 0x80) PlayDuelSound(34);
    else if (frame & 0x40) PlayDuelSound(38);
    // The old place is put back clean when the fighter moved.
    f.frame = static_cast<uint8_t>(frame & 0x3F);
    // Position and frame are already the new ones here, so no trace of the fighter's old picture
    // is composed.
    if (f.x != oldX) ComposeAndPut(FighterArea(oldX));
    DrawFighter(side, frame & 0x3F);
    return *f.scriptPosition != kScriptEnd;
}

// Side 1's script comes first in the arguments, but side 0's alone sets the length. A shorter
// script of side 1 leaves him on his last frame; a longer one is cut off.
void RunFighterScripts(const uint8_t* script1, const uint8_t* script0) {
    DuelFighters[1].scriptPosition = script1;
    DuelFighters[0].scriptPosition = script0;
    while (DuelFighters[0].scriptPosition && *DuelFighters[0].scriptPosition != kScriptEnd) {
        StepFighterScript(0);
        StepFighterScript(1);
        WaitFrames(TheDuelState.frameDelay);
    }
}

// Either script may land on side 0 and set the length, so the two need the same number of steps to
// play out fully whichever side is named.
void RunFighterScriptsFor(const uint8_t* script, const uint8_t* other, int side) {
    if (side == 1) RunFighterScripts(script, other);
    else RunFighterScripts(other, script);
}

// The speaker is the message's first officer and his opponent the second. The strip under the
// balloon is saved before drawing and put back at the end, so the speech leaves the canvas as it
// was.
void DuelSpeech(int side, int message, int wait) {
    uint32_t officers[20] = {};
    officers[0] = static_cast<uint32_t>(DuelFighters[side].officer);
    officers[1] = static_cast<uint32_t>(DuelFighters[side ^ 1].officer);
    const char* text = FormatMessageWithOfficers(message, officers);
    const bool left = IsLeft(side);
    const int sx = left ? 80 : 272;
    std::vector<uint8_t> under(288 * 72 / 2);
    DuelCanvas.GetImage4Plane(sx, 8, 288, 72, under.data());
    if (left) DrawSpeechBalloon(DuelCanvas, 80, 28, text);
    else DrawSpeechBalloonRight(DuelCanvas, 552, 28, text);
    if (wait == 0) {
        ShowFrameList(side, DuelFrames::Talk, 2);
    } else if (wait < 100) {
        WaitTenths(wait);
    } else if (wait < 200) {
        PlayDuelSound(wait - 100);
    } else {
        ShowFrameList(side, DuelFrames::Shout, 2);
        PlayDuelSound(wait - 200);
    }
    DuelCanvas.PutImage4Plane(sx, 8, 288, 72, RasterCopy, under.data());
}

// A flag other than 0 picks the 24 x 16 picture and sound 39, 0 the 8 x 8 one and sound 40. The
// shooter is found by the way he faces.
void ShotAnimation(bool shooterFacesRight, int flag) {
    PlayDuelSound(flag ? 39 : 40);
    const int shooter = DuelFighters[0].facesRight == (shooterFacesRight ? 1 : 0) ? 0 : 1;
    const DuelFighter& from = DuelFighters[shooter];
    const DuelFighter& to = DuelFighters[shooter ^ 1];
    const std::vector<uint8_t>& set = Pictures.sprites[from.facesRight ? 1 : 0];
    if (set.empty()) return;
    const int w = flag ? 24 : 8, h = flag ? 16 : 8;
    const uint8_t* image = set.data() + (flag ? kArrowAt : kDartAt);
    const int dir = from.facesRight ? 1 : -1;
    int x = (kArenaX + from.x + 32) & ~7;
    int y = kArenaY + 168 - from.x / 2 + 20;
    const int target = kArenaX + to.x + 32;
    Rect last(0, 0, 0, 0);
    // Multiplying by dir lets one test serve both directions. From x 192 to a target at 392 the
    // shot takes 25 steps of 8, rising or sinking 4 each time to follow the arena's slope.
    while ((target - x) * dir > 0) {
        const Rect r(x - 8, y - 8, w + 24, h + 16);
        // The previous place is composed without the shot first, which wipes it; the line after
        // the loop does the same for the last place.
        if (last.w) ComposeAndPut(last);
        ComposeAndPut(r, {{image, w, h, x, y, false, ArenaArea()}});
        last = r;
        WaitFrames(1);
        x += 8 * dir;
        y -= 4 * dir;
    }
    if (last.w) ComposeAndPut(last);
}

// Draws a star of vertical lines whose half height is h / (i + 1) at distance i: for h 16 that is
// 16, 8, 5, 4 and so on. The saved area is widened to whole groups of eight pixels, so cx 300 with
// w 16 saves from 280 to 320.
void BurstEffect(Canvas& canvas, int cx, int cy, int w, int h) {
    const int x0 = (cx - w) & ~7, x1 = (cx + w + 7) & ~7;
    const int y0 = std::max(cy - h, 0), y1 = std::min(cy + h, canvas.height);
    if (x1 <= x0 || y1 <= y0) return;
    std::vector<uint8_t> under(static_cast<size_t>((x1 - x0) * (y1 - y0) / 2));
    canvas.GetImage4Plane(x0, y0, x1 - x0, y1 - y0, under.data());
    DeferScreenUpdate(&canvas, 0);
    for (int i = 0; i < w; ++i) {
        const int half = h / (i + 1);
        canvas.DrawLine(cx + i, cy - half, cx + i, cy + half, 15);
        canvas.DrawLine(cx - i, cy - half, cx - i, cy + half, 15);
    }
    DeferScreenUpdate(&canvas, 1);
    WaitFrames(10);
    canvas.PutImage4Plane(x0, y0, x1 - x0, y1 - y0, RasterCopy, under.data());
}

// The burst sits on the right-hand fighter, 16 pixels in and 36 down from his picture's corner,
// whoever attacks. The two lunges then carry the attacker forward 64 pixels in all.
void FinishingFlash(int attacker) {
    const int x = DuelFighters[LeftSide() ^ 1].x;
    BurstEffect(DuelCanvas, x + 136, 168 - x / 2 + 196, 16, 16);
    for (int pass = 0; pass < 2; ++pass) RunFighterScriptsFor(DuelScript::Lunge, DuelScript::Stand, attacker);
}

void DecisiveBlowEffect(int defender) {
    if (Pictures.lightning.size() != static_cast<size_t>(kLightningBytes)) return;
    const DuelFighter& d = DuelFighters[defender];
    const int x = (kArenaX + d.x + 16) & ~7;
    const int foot = kArenaY + 168 - d.x / 2 + 56;
    // The strip ends at the defender's feet but starts no higher than row 152. With d.x 200 the
    // picture would start at 124, so the clip cuts off its top 28 rows.
    const Rect strip(x, std::max(foot - 160, kArenaY - 8), 32, 160);
    const Rect clip(0, strip.y, kCanvasW, kCanvasH);
    // The -1 is no picture but a pause of 6 frames with the last one still showing.
    for (int picture : {0, 1, -1, 1, 2}) {
        if (picture < 0) {
            WaitFrames(6);
            continue;
        }
        ComposeAndPut(strip, {{Pictures.lightning.data() + picture * 2560, 32, 160, x, foot - 160, false, clip}});
        WaitFrames(3);
    }
    PlayDuelSound(18);
    WaitFrames(15);
    // Composing the strip without the extra takes the lightning away.
    ComposeAndPut(strip);
}
