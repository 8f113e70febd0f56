/*
 * Runs the game month by month. A pass opens the title screen when it is due, starts the month,
 * lets the rulers take their turns and shows the ending if the land is unified. Steps that belong
 * to other modules are called through the table from GetMonthSteps. System and progress flags
 * carry the state from one pass to the next: the title screen, a resumed game and the ending all
 * hang on them.
 */
#include "game/game_loop.h"

#include <array>

#include "baselib/formatter.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "game/game_texts.h"
#include "game/month_steps.h"
#include "game/rulers_turns.h"
#include "game/screen_geometry.h"
#include "media/frame_pacing.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "media/unification_palette.h"
#include "screens/map_panels.h"
#include "screens/map_files.h"
#include "ui/screen_canvas.h"
#include "ui/message_box.h"

namespace {

constexpr int kVictoryMusicScene = 18;
constexpr int kEndingStrips = 4;
// 640 by 100 pixels at one byte each: 64000 bytes a strip.
constexpr int kEndingStripBytes = 640 * 100;

// Reads the picture in four strips, so PackMem needs room for just one, and overwrites what
// PackMem held. If the file does not open the screen stays black and the ending goes on; a short
// read keeps the strips already drawn.
void DrawEndingPicture(Canvas& screen) {
    FileObject file;
    if (!PackMem.IsAllocated() || !OpenDataFile(file, "A:PRE_END.Q7", FileOpenRead)) return;
    for (int i = 0; i < kEndingStrips; ++i) {
        SeekFile(file.handle, i * kEndingStripBytes, SeekFromStart);
        if (ReadFileBytes(file.handle, PackMem.pointer, kEndingStripBytes) != kEndingStripBytes) break;
        screen.PutImage256(PlayArea.x, PlayArea.y + 100 * i, 640, 100, PackMem.pointer);
    }
    CloseFile(file.handle);
}

}  // namespace

void RunGameLoop() {
    PushHelpContext(kMainLoopHelpContext);
    for (;;) RunGameLoopPass();
}

void RunGameLoopPass() {
    if (TestSystemFlag(SystemFreshStart) || TestProgressFlag(ProgressBackToTitle))
        RunMonthStep(GetMonthSteps().runTitleScreen);
    RunMonthStart();
    RunMonthTurns();
    // Tested after the turns, so a land unified this month gets its ending before the next month
    // begins.
    if (TestProgressFlag(ProgressUnified)) ShowUnificationEnding();
}

void RunMonthStart() {
    // A resumed month has had its start already; running it again would move the calendar on and
    // reshuffle the turn order.
    if (TestSystemFlag(SystemResumedGame)) return;
    AdvanceMonth();
    ShuffleTurnOrder();
    ReseedMonthChance();
    // Left set, this flag would open the title screen again at the next pass.
    ClearSystemFlag(SystemFreshStart);
    RebuildOfficerLinks();
    const MonthSteps& steps = GetMonthSteps();
    RunMonthStep(steps.announceRemainingTime);
    RunMonthStep(steps.runEndConditionAids);
}

void AdvanceMonth() {
    const MonthSteps& steps = GetMonthSteps();
    // The calendar moves first, so that the events below see the new date. The seasonal steps run
    // in months 1, 4, 7 and 10, the yearly ones in month 1.
    CountMonth();
    const int month = NextMonth();
    if (month == 1) NextYear();
    if (month % 3 == 1) NextSeason();
    if (steps.showInfoPanel != nullptr) steps.showInfoPanel(1);
    FadeToSeasonPalette();
    PlaySeasonMusic();
    RunMonthStep(steps.runMonthStartUpdates);
    RunMonthStep(steps.runRulerMonthlyEvents);
    if (month % 3 == 1) RunMonthStep(steps.runSeasonEvents);
    if (month == 1) {
        RunMonthStep(steps.runNewYear);
        RunMonthStep(steps.runYearlyGoals);
    }
    RunMonthStep(steps.runHistoricalEvents);
}

// Takes the cities' lists as the truth and makes the officers' own fields agree with them. The
// head of the serving list becomes governor unless he is a ruler, and any other governor in that
// list loses the post.
void RebuildOfficerLinks() {
    for (int c = 1; c <= kCityCount; ++c) {
        int ruler = GetCityRuler(c);
        const int head = GetCityServingHead(c);
        if (head != 0xFFFF) {
            if (IsCityVacant(c)) {
                // The city passes to its head officer's ruler as every change
                // of hands does, its flag repainted.
                ruler = GetOfficerRuler(head);
                if (ruler != 255) {
                    ChangeCityRuler(c, ruler);
                    if (GetWorldHooks().updateCityFlag != nullptr) GetWorldHooks().updateCityFlag(c);
                }
            }
            if (!IsOfficerGovernor(head) && !IsOfficerRuler(head)) SetOfficerGovernor(head);
        }
        int steps = 0;
        // The step limit ends the walk even if a damaged list runs in a circle.
        for (int o = head; o != 0xFFFF && steps < kMaxOfficerWalk; o = GetOfficerNext(o), ++steps) {
            if (o != head && IsOfficerGovernor(o)) ClearOfficerGovernor(o);
            if (GetOfficerCity(o) != c) SetOfficerCity(o, c);
            if (GetOfficerRuler(o) != ruler) SetOfficerRuler(o, ruler);
        }
        // Officers in these three lists get just their city corrected; their ruler is left alone.
        for (int list : {GetCityFreeHead(c), GetCityHiddenHead(c), GetCityTraineeHead(c)}) {
            steps = 0;
            for (int o = list; o != 0xFFFF && steps < kMaxOfficerWalk; o = GetOfficerNext(o), ++steps) {
                if (GetOfficerCity(o) != c) SetOfficerCity(o, c);
            }
        }
    }
}

void ShowUnificationEnding() {
    FadeToBlack();
    Canvas& screen = ScreenCanvas;
    screen.Clear(0);
    DrawEndingPicture(screen);
    PlaySceneMusic(kVictoryMusicScene);
    // The wait below lasts until the music stops, so the tune must not repeat.
    SetMusicRepeat(0);
    const std::array<uint8_t, kUnificationColours * 3> palette = UnificationPalette();
    FadeInPalette(palette.data(), false);
    // One ruler holds every city by now, so the first city is enough to name the winner.
    const int winner = GetCityRuler(1);
    const int officer = GetRulerOfficer(winner);
    char text[128];
    FormatText(text, UnificationText, GetOfficerName(officer), GetYear());
    ShowMessage(text, 0xFFFF, 0xFFFF);
    while (IsMusicPlaying()) WaitFrame();
    FadeToBlack();
    if (MapPanel* panel = CommandMapPanel(); panel != nullptr && GamePanelManager.IsOpen(panel)) panel->Close();
    screen.Clear(0);
    if (IsPlayerRuler(winner)) {
        PlayEndingSequence();
        return;
    }
    // After a computer ruler's victory the next pass opens the title screen, and clearing
    // ProgressUnified keeps this ending from being shown twice.
    SetProgressFlag(ProgressBackToTitle);
    ClearProgressFlag(ProgressUnified);
    ApplySeasonPalette();
}
