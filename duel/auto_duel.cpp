/*
 * Runs a duel on a small panel by handing its own open, close and phase functions to RunDuelFrame.
 * The blows come from the same ChooseSpecialBlow and ExchangeBlows as the shown duel;
 * AutoDuelRunning tells them to skip speeches and scripts and to drain the bars here. Fighters and
 * progress live in the shared DuelFighters and TheDuelState, so the phases pass results on through
 * resultSide and phase, and a return of 1 ends the duel.
 */
#include "duel/auto_duel.h"

#include <algorithm>

#include "data/officer_table.h"
#include "duel/duel_exchange.h"
#include "duel/duel_screen.h"
#include "duel/duel_services.h"
#include "duel/duel_state.h"
#include "media/frame_pacing.h"
#include "media/palette_ops.h"
#include "screens/map_files.h"
#include "ui/face_cache.h"
#include "ui/play_area.h"

Canvas AutoDuelCanvas;

namespace {

DuelFighter& F(int side) { return DuelFighters[side]; }
bool IsLeft(int side) { return F(side).facesRight != 0; }

int DrawPhase() { return 1; }
// The burst was already drawn by AutoDuelExchangePhase, so this slot only passes on to the result.
int AfterOutrightWin() {
    TheDuelState.phase = DuelResultWords;
    return 0;
}
// Fills the flight slot: with AutoDuelRunning set, ExchangeBlows returns before it looks for a
// flight.
int NeverReached() { return 1; }

void DrawAutoBar(int side) {
    static const uint8_t LeftPattern[24] = {0x00, 0xAA, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF,
                                            0x00, 0xFF, 0x00, 0xFF, 0x00, 0xAA, 0x00, 0xFF, 0x00, 0x55, 0x00, 0xFF};
    static const uint8_t RightPattern[24] = {0xAA, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF,
                                             0xFF, 0x00, 0x00, 0xFF, 0xAA, 0x00, 0x00, 0xFF, 0x55, 0x00, 0x00, 0xFF};
    Canvas& c = AutoDuelCanvas;
    const bool left = IsLeft(side);
    // Two stamina pixels make one column here, and both bars grow outwards from x 216: a stamina
    // of 100 fills 166 to 215 on the left or 216 to 265 on the right.
    const int half = std::clamp(F(side).stamina, 0, kDuelBarPixels) / 2;
    c.FillRect(left ? 80 : 216, 112, 136, 16, 0);
    c.SetFillPattern(117, 6, left ? LeftPattern : RightPattern);
    if (half > 0) c.DrawBox(left ? 216 - half : 216, 117, half, 6, 2, 15);
}

}  // namespace

const DuelPhaseHandler AutoDuelPhaseTable[6] = {AutoDuelApproachPhase, AutoDuelExchangePhase, DrawPhase,
                                                AutoDuelResultPhase,   AfterOutrightWin,      NeverReached};

int RunAutoDuel(int a, int b) {
    // Must be set for the whole run, opening included, and cleared afterwards, or a later shown
    // duel would lose its speeches and animation.
    AutoDuelRunning = true;
    const int winner = RunDuelFrame(a, b, OpenAutoDuelPanel, AutoDuelPhaseTable, CloseAutoDuelPanel);
    AutoDuelRunning = false;
    return winner;
}

void OpenAutoDuelPanel() {
    FadeToBlack();
    Canvas& c = AutoDuelCanvas;
    c.Init();
    c.SetArea(PlayArea().x + 13, PlayArea().y + 16, 432, 144);
    c.SetColors(15, 0);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, 432, 144, 9, 5, 0, 0);
    DrawAutoDuelPanel(1);
    DrawAutoDuelPanel(0);
    FadeToSeasonPalette();
}

void CloseAutoDuelPanel() {
    FadeToBlack();
    ClearWholeScreen();
    if (GetDuelServices().loadButtonGraphics) GetDuelServices().loadButtonGraphics();
    RestoreAfterDuel();
}

void DrawAutoDuelPanel(int side) {
    Canvas& c = AutoDuelCanvas;
    const int x = IsLeft(side) ? 8 : 360;
    DrawOfficerFace(c, x, 8, F(side).officer, 0);
    c.SetColors(15, 0);
    c.PrintfAt(x, 96, "%8s", GetOfficerName(F(side).officer));
    c.PrintfAt(x, 120, "\x95\x90\x97\xCD");  // 武力
    c.SetColors(GetOfficerInjury(F(side).officer) != 0 ? 10 : 15, 0);
    // The value is printed as unsigned, so a negative war is raised to 0 first.
    c.PrintfAt(x + 40, 120, "%3u", static_cast<unsigned>(std::max(F(side).war, 0)));
    c.SetColors(15, 0);
    DrawAutoBar(side);
}

// Takes the damage off both staminas one pixel at a time, so the two bars shrink together. This is
// where the automatic duel's blows really lower stamina, which SettleKnockout reads afterwards.
void DrainAutoBars(int pixels0, int pixels1) {
    int left[2] = {std::min(pixels0, kDuelBarPixels), std::min(pixels1, kDuelBarPixels)};
    for (int step = 0; left[0] > 0 || left[1] > 0; ++step) {
        for (int side : {0, 1}) {
            DuelFighter& f = F(side);
            if (left[side] <= 0) continue;
            if (f.stamina <= 0) {
                // Damage beyond an empty bar is dropped, which lets the loop end.
                left[side] = 0;
                continue;
            }
            --left[side];
            --f.stamina;
            if (f.stamina != 1) {
                // The column just lost is recoloured: when 100 falls to 99 the left side gives 216
                // - 49 - 1 = 166, the old outer edge. The redraw after the loop clears these
                // marks.
                const int x = IsLeft(side) ? 216 - f.stamina / 2 - 1 : 216 + f.stamina / 2;
                AutoDuelCanvas.DrawLine(x, 117, x, 122, IsLeft(side) ? 10 : 9);
            }
        }
        if (step % 4 == 3) WaitFrames(1);
    }
    DrawAutoBar(0);
    DrawAutoBar(1);
}

int AutoDuelApproachPhase() {
    // There is no walk and no distance here, so the shot gets a single roll, where the shown
    // approach can roll on several passes.
    if (TheDuelContext != DuelAtEvent && OpeningShotChance()) {
        F(1).stamina = std::max(F(1).stamina - ResolveOpeningShot(), 0);
        DrawAutoDuelPanel(1);
    }
    TheDuelState.phase = DuelExchange;
    return 0;
}

int AutoDuelExchangePhase() {
    DuelState& s = TheDuelState;
    const int outright = CheckDecisiveEdge();
    if (outright != kNoDuelSide) {
        PlayDuelSound(35);
        s.resultSide = outright;
        s.phase = DuelFinishingBlow;
        BurstEffect(AutoDuelCanvas, 216, 64, 80, 52);
        return 0;
    }
    for (s.exchangeCount = 0; s.exchangeCount < 20; ++s.exchangeCount) {
        // The returned number of stance passes is 0 in an automatic duel, so it can be ignored.
        ChooseSpecialBlow();
        // A return of 1 means the result and the next phase are already set.
        if (ExchangeBlows()) return 0;
    }
    s.resultSide = kNoDuelSide;
    s.phase = DuelDrawWords;
    return 0;
}

int AutoDuelResultPhase() {
    const int loser = TheDuelState.resultSide ^ 1;
    while (F(loser).stamina > 0) {
        F(loser).stamina = std::max(F(loser).stamina - 12, 0);
        DrawAutoBar(loser);
        WaitFrames(1);
    }
    WaitTenthsOrClick(2);
    WaitTenthsOrClick(15);
    return 1;
}
