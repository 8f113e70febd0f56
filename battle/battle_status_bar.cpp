/*
 * Draws the bar above the battle map from the current battle state, and also provides the battle
 * palette and the messages shown during a battle. DrawBattleStatusBar paints the background, saves
 * a clean strip of it and then writes the figures; the smaller functions repaint single parts
 * later. The strip lets the reinforcement icons be replaced without redrawing the bar. The upper
 * row belongs to the attack and the lower to the defence.
 */
#include "battle/battle_status_bar.h"

#include <algorithm>

#include "baselib/screen.h"
#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "media/palette_ops.h"
#include "ui/message_box.h"
#include "ui/screen_canvas.h"
#include "ui/speech_window.h"

namespace {

// The strip has room for five icons of 16 x 16. At four bits a pixel it takes 80 * 16 / 2 = 640
// bytes.
constexpr int kStripX = 472, kStripY = 6, kStripW = 80, kStripH = 16;
uint8_t SavedStrip[kStripW * kStripH / 2];
bool StripSaved = false;

int Left() { return GetStatusBarLeft(); }
bool Shown() { return IsBattleUnseen() == 0; }

// The byte count follows from four bits a pixel: a 32 x 32 icon takes 512 bytes, which is why the
// weather and wind offsets advance by 512. If the picture is not available, nothing is drawn.
void PutEnv(int x, int y, int w, int h, uint32_t offset, int op) {
    const uint8_t* picture = BattleGraphics::Env(offset, static_cast<uint32_t>(w * h / 2));
    if (picture != nullptr) ScreenCanvas.PutImage4Plane(x, y, w, h, op, picture);
}

// Opaque text together with fixed field widths lets a new figure cover the old one, even when it
// has fewer digits.
void TextColours() {
    ScreenCanvas.SetColors(15, 0);
    ScreenCanvas.SetTextMode(kCanvasTextOpaque);
}

// Units standing on a map cell in the camp of the side.
int CampUnitsOnMap(int side) { return CollectBattleUnits(side, 0x802, nullptr, nullptr); }

int CampFieldTroops(int camp) {
    int sum = 0;
    for (int side = 1; side <= 4; ++side)
        if (GetSideRuler(side) != 255 && GetSideCamp(side) == camp) sum += SumSideFieldTroops(side, 1);
    return sum;
}

// Replaces null with an empty text, because the result goes straight to a %s format.
const char* LeaderName(int side) {
    const char* name = GetSideRulerName(side);
    return name != nullptr ? name : "";
}

}  // namespace

// onField must be exactly 0 or 1, as it is compared with a 0/1 result; any other value gives a sum
// of 0. The limit of 400 steps ends a looping chain.
int SumSideFieldTroops(int side, int onField) {
    int sum = 0;
    for (int o = GetSideUnitHead(side), n = 0; o != kBattleNone && n < 400; o = GetOfficerNext(o), ++n)
        if ((IsUnitOnField(o) ? 1 : 0) == onField) sum += GetUnitTroops(o);
    return sum;
}

// The first eight colours depend on season and region, the last eight always come from set 6.
// Cities that are not northern use set 4 in place of 1 and set 5 in place of 3; seasons 0 and 2
// are the same everywhere.
void BuildBattlePalette(uint8_t out[16 * 3]) {
    int set = std::clamp(GetSeason(), 0, 3);
    if (!IsNorthernCity(GetBattleContext().targetCity)) {
        if (set == 1)
            set = 4;
        else if (set == 3)
            set = 5;
    }
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k) {
            out[i * 3 + k] = BattlePaletteSets[set][i][k];
            out[(8 + i) * 3 + k] = BattlePaletteSets[6][i][k];
        }
}

void SetBattlePalette() {
    uint8_t colours[16 * 3];
    BuildBattlePalette(colours);
    FadeInPalette(colours, true);
}

// Does nothing in an unseen battle, so callers need not test for that themselves.
void BattleMessage(const char* text, int soundEffect, int waitUnits, int y) {
    if (!Shown() || text == nullptr) return;
    ShowTimedMessage(text, soundEffect, waitUnits, y);
}

void UnitBattleMessage(int officer, const char* text) {
    if (!Shown() || text == nullptr) return;
    ShowOfficerRemark(officer, text);
}

void DrawBattleStatusBar() {
    const int left = Left();
    PutEnv(left, 0, 640, 48, 6656, RasterCopy);
    // With a left edge of 80 the bar covers 80..719, and two side pieces fill 0..79 and 720..799.
    if (left == 80) {
        PutEnv(0, 0, 80, 48, 22016, RasterCopy);
        PutEnv(720, 0, 80, 48, 23936, RasterCopy);
    }
    // Must come after the background and before the icons; otherwise the saved strip would contain
    // old icons and bring them back at each repaint.
    ScreenCanvas.GetImage4Plane(left + kStripX, kStripY, kStripW, kStripH, SavedStrip);
    StripSaved = true;
    TextColours();
    ScreenCanvas.PrintfAt(left + 8, 6, "%3u", GetYear());
    ScreenCanvas.PrintfAt(left + 48, 6, "%2u", GetMonth());
    ScreenCanvas.PrintfAt(left + 88, 6, "%4s", GetCityName(GetBattleContext().targetCity));
    ScreenCanvas.PrintfAt(left + 128, 6, "%8s", LeaderName(3));
    ScreenCanvas.PrintfAt(left + 128, 26, "%8s", LeaderName(1));
    ScreenCanvas.PrintfAt(left + 416, 6, "%5u", GetSideProvisions(3));
    ScreenCanvas.PrintfAt(left + 416, 26, "%5u", GetSideProvisions(1));
    ScreenCanvas.PrintfAt(left + 320, 6, "%6lu", CampFieldTroops(CampAttack));
    ScreenCanvas.PrintfAt(left + 320, 26, "%6lu", CampFieldTroops(CampDefence));
    ScreenCanvas.PrintfAt(left + 256, 6, "%2u", CampUnitsOnMap(3));
    ScreenCanvas.PrintfAt(left + 256, 26, "%2u", CampUnitsOnMap(1));
    DrawReinforcementIcons();
}

// The bar goes first because its background would cover the weather and wind icons.
void RedrawBattleStatusBar() {
    if (!Shown()) return;
    DrawBattleStatusBar();
    DrawWeatherIcon();
    DrawWindIcon();
    DrawDaysLeft();
    DrawStatusTroops();
    RedrawWholeMap();
}

void DrawWeatherIcon() {
    PutEnv(Left() + 564, 8, 32, 32, 512u * static_cast<uint32_t>(std::clamp(GetWeather(), 0, 3)), RasterCopy);
}
void DrawWindIcon() {
    PutEnv(Left() + 600, 8, 32, 32, 2048u + 512u * static_cast<uint32_t>(std::clamp(GetWindDirection(), 0, 8)),
           RasterTransparent);
}
void DrawDaysLeft() {
    TextColours();
    // The day is held within 0..29 before the subtraction, which keeps an odd day value from
    // spoiling the two-digit field.
    ScreenCanvas.PrintfAt(Left() + 80, 26, "%2u", kLastBattleDay - std::clamp(GetBattleDay(), 0, 29));
}

void DrawStatusProvisions() {
    if (!Shown()) return;
    TextColours();
    ScreenCanvas.PrintfAt(Left() + 416, 6, "%5u", GetSideProvisions(3));
    ScreenCanvas.PrintfAt(Left() + 416, 26, "%5u", GetSideProvisions(1));
}

void DrawStatusTroops() {
    if (!Shown()) return;
    TextColours();
    ScreenCanvas.PrintfAt(Left() + 320, 6, "%6lu", CampFieldTroops(CampAttack));
    ScreenCanvas.PrintfAt(Left() + 320, 26, "%6lu", CampFieldTroops(CampDefence));
    ScreenCanvas.PrintfAt(Left() + 256, 6, "%2u", CampUnitsOnMap(3));
    ScreenCanvas.PrintfAt(Left() + 256, 26, "%2u", CampUnitsOnMap(1));
}

void DrawReinforcementIcons() {
    if (!Shown()) return;
    const int left = Left();
    // The icons are drawn transparently, so the old ones must be covered first. Both rows are
    // restored from the one strip saved at the upper row.
    if (StripSaved) {
        ScreenCanvas.PutImage4Plane(left + kStripX, 6, kStripW, kStripH, RasterCopy, SavedStrip);
        ScreenCanvas.PutImage4Plane(left + kStripX, 26, kStripW, kStripH, RasterCopy, SavedStrip);
    }
    struct Row {
        int camp, y;
        uint32_t icons;
    };
    for (const Row row : {Row{CampAttack, 6, 26240}, Row{CampDefence, 26, 25856}}) {
        // Each column stands for an arrival delay of 1 to 5; units with a delay of 0 or more than
        // 5 are not shown.
        for (int i = 1; i <= 5; ++i) {
            int c = 0;
            for (int side = 1; side <= 4; ++side) {
                if (GetSideRuler(side) == 255 || GetSideCamp(side) != row.camp) continue;
                for (int o = GetSideUnitHead(side), n = 0; o != kBattleNone && n < 400; o = GetOfficerNext(o), ++n)
                    if (GetUnitArrivalDelay(o) == i) c = std::min(c + GetUnitTroops(o) / 10 + 1, 65535);
            }
            if (c == 0) continue;
            // Picks one of three icons by strength. Two units of 12000 troops give 2 * 1201 =
            // 2402, so k is 1; from 4000 upwards it stays at 2.
            const int k = std::min(c / 2000, 2);
            PutEnv(left + kStripX + 16 * (i - 1), row.y, 16, 16, row.icons + 128u * static_cast<uint32_t>(k),
                   RasterTransparent);
        }
    }
}
