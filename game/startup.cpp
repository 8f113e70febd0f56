/*
 * Brings the program up, ties its layers together through function-pointer hooks, and takes it
 * down again. StartGame runs InitGame and hands control to the game loop, which from then on
 * reaches screens and events through the hooks that RegisterGameHooks filled in. QuitGame,
 * FatalExit and PlayEndingMovie are the ways out; they share QuittingFlag and end the program
 * through StopBaseLibrary. QuitGame(0) alone returns, so that the ending film can follow it.
 */
#include "game/startup.h"

#include <cstdint>
#include <string>
#include <vector>

#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "data/game_state.h"
#include "data/route_tables.h"
#include "data/ruler_table.h"
#include "data/saved_games.h"
#include "data/world_hooks.h"
#include "data/yearly_goal_rules.h"
#include "events/end_condition_hints.h"
#include "events/historical_events.h"
#include "events/month_start_updates.h"
#include "events/new_year.h"
#include "events/ruler_succession.h"
#include "events/season_events.h"
#include "events/standing_effects.h"
#include "events/yearly_goals.h"
#include "game/display_size.h"
#include "game/end_conditions.h"
#include "game/game_loop.h"
#include "game/game_memory.h"
#include "game/month_steps.h"
#include "game/resident_files.h"
#include "game/resident_panels.h"
#include "game/screen_geometry.h"
#include "game/title_screen.h"
#include "media/display_kind.h"
#include "media/frame_pacing.h"
#include "media/movie.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "media/sound_effect.h"
#include "screens/city_flags.h"
#include "screens/command_forms.h"
#include "screens/command_panel.h"
#include "screens/formation_window.h"
#include "screens/info_panel.h"
#include "screens/map_files.h"
#include "screens/map_picker.h"
#include "screens/end_condition_progress.h"
#include "screens/goal_window.h"
#include "screens/info_window.h"
#include "screens/officer_detail_window.h"
#include "screens/officer_table.h"
#include "screens/target_list.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/save_commands.h"

// The three ways out raise it as their first step, so the code they call while closing down
// already sees it.
int QuittingFlag = 0;

namespace {

constexpr int kMainWinBytes = MainWinMemSize;

void QuitOnOutOfMemory() { QuitGame(1); }

// The order matters: QuitGame(0) takes down panels and files but leaves game memory and the base
// library up, and PlayEndingMovie then ends the program without returning.
void EndAfterUnification() {
    QuitGame(0);
    PlayEndingMovie();
}

// The command panel's officer lists open the officer table, whose choices
// open the officer detail window.
int ChooseOfficerFromList(const uint32_t* list, uint32_t columns, uint32_t flags, const char* title) {
    std::vector<uint32_t> copy;
    // The size test comes first, so a list without the 0xFFFF end mark is read for 401 entries and
    // no further. The mark is added again below: {5, 9, 0xFFFF} gives a copy of three entries, and
    // an empty list gives the mark alone.
    for (const uint32_t* entry = list; copy.size() < 401 && *entry != 0xFFFF; ++entry) copy.push_back(*entry);
    copy.push_back(0xFFFF);
    return ChooseOfficer(copy.data(), columns, flags, title);
}

// The hooks through which the lower layers reach the toolkit, the map and
// the game flow.
void RegisterGameHooks() {
    InstallMessageHooks();
    SetDisplayTimeSource(GetDisplayTime);
    InstallSaveGameHooks();
    InstallEndConditionSteps();
    RegisterMapHooks();
    RegisterCommandFormHooks();
    RegisterFormationWindow();
    SetSeasonPaletteHook(FadeToSeasonPalette);
    GetWorldHooks().quitGame = QuitGame;
    GetWorldHooks().reloadMainMapGraphics = ReloadMainMapGraphics;
    SetEndingSequenceHandler(EndAfterUnification);
    InstallTitleScreen();
    GetMonthSteps().showInfoPanel = ShowInfoPanel;
    GetMonthSteps().showInfoPanelCity = ShowInfoPanelCity;
    GetMonthSteps().runMonthStartUpdates = RunMonthStartUpdates;
    GetMonthSteps().runSeasonEvents = RunSeasonEvents;
    GetMonthSteps().runRulerMonthlyEvents = RunRulerMonthlyEvents;
    GetMonthSteps().runNewYear = RunNewYear;
    GetMonthSteps().runHistoricalEvents = RunHistoricalEvents;
    CommandPanelServices panel;
    panel.chooseOfficer = ChooseOfficerFromList;
    panel.showOfficerDetail = ShowOfficerDetail;
    panel.showGoalWindow = ShowGoalWindow;
    SetCommandPanelServices(panel);
    GetMonthSteps().runYearlyGoals = RunYearlyGoals;
    // The goal is a local copy, so a change made by VoidGoalOnRulerRemoved must be written back;
    // when that reports no change the stored goal is left alone.
    GetWorldHooks().yearlyGoalRulerGone = [](int ruler, int removed) {
        YearlyGoal goal = GetRulerYearlyGoal(ruler);
        if (VoidGoalOnRulerRemoved(goal, removed)) SetRulerYearlyGoal(ruler, goal);
    };
    GetInfoWindowServices().showGoalWindow = ShowGoalWindow;
    GetInfoWindowServices().showEndConditionProgress = ShowEndConditionProgress;
    GetInfoWindowServices().showOfficerBattleRecord = ShowOfficerBattleRecord;
    SetEvaluationScreen(ShowEndConditionProgress);
    GetMonthSteps().announceRemainingTime = AnnounceRemainingTime;
    GetMonthSteps().giveEndConditionHint = GiveEndConditionHint;
    GetMonthSteps().runEndConditionAids = [] {
        // The end order draws for the computer rulers only when aids are due.
        if (GetMonthCount() == 1 || CountEndConditions() == 0) return;
        uint32_t rulers[22];
        ListEndRulers(rulers);
        RunEndConditionAids(rulers);
    };
    // A ruler officer's death runs the succession; his heir leaves the
    // end-condition targets.
    InstallRulerSuccession();
    GetSuccessionHooks().officerBecameRuler = [](int officer) { ReplaceTargetOfficer(officer, 1); };
}

}  // namespace

void StartGame() {
    InitGame();
    RunGameLoop();
}

void InitGame() {
    StartBaseLibrary();
    GamePanelManager.stirRandom = 1;
    RegisterGameHooks();
    SetupScreenGeometry();
    PlayOpeningMovie();
    // A machine without music goes on silent: the game does not end here.
    PrepareAudio();
    OpenCdAudioOrQuit();
    AllocateGameMemory();
    ClearSystemFlag(SystemMusicOption);
    ClearWholeScreen();
    SetBasePalette();
    OpenResourceFiles();
    RemoveStaleSavedGamesTemporaries();
    ChooseDisplaySize();
    // Asked only after ChooseDisplaySize, since the choice may change the answer.
    if (IsLowResDisplay()) CheckDisplayResidentFiles();
    CreateResidentPanels();
    ResetMessageEngine();
    RebuildDistanceTables();
    // Installed once panels and files are up, because QuitGame(1), which it leads to, takes those
    // down.
    OutOfMemoryCallback = QuitOnOutOfMemory;
    FadeToBlack();
}

// Code 0 returns before game memory and the base library go; other codes run through to
// StopBaseLibrary, which does not return.
void QuitGame(int code) {
    QuittingFlag = 1;
    // The logo comes before the teardown, while the panels, files and game memory are still there.
    if (code == 1) ShowCompanyLogo();
    // Cleared before the teardown, so that running out of memory there cannot enter QuitGame a
    // second time.
    OutOfMemoryCallback = nullptr;
    ShutdownSoundEffects();
    DestroyResidentPanels();
    CloseResidentFiles();
    RestoreUserGlyphs();
    if (code == 0) return;
    FreeGameMemory();
    StopBaseLibrary(code, 1);
}

// Follows QuitGame's order but leaves out the sound effects, and shows the logo although the exit
// code is 0.
void FatalExit() {
    QuittingFlag = 1;
    ShowCompanyLogo();
    OutOfMemoryCallback = nullptr;
    DestroyResidentPanels();
    CloseResidentFiles();
    RestoreUserGlyphs();
    FreeGameMemory();
    StopBaseLibrary(0, 1);
}

// Reads the command panel's picture into PackMem first and copies it to MainWinMem only after a
// full-length read. A file that does not open, a short read or an unallocated block therefore
// keeps the old panel picture. Whatever PackMem held before is overwritten.
void ReloadMainMapGraphics() {
    std::string error;
    ReloadMapWithFlags(error);
    FileObject file;
    if (!OpenDataFile(file, "A:MAINWIN.Q7", FileOpenRead)) return;
    if (PackMem.IsAllocated() && MainWinMem.IsAllocated() &&
        ReadFileBytes(file.handle, PackMem.pointer, kMainWinBytes) == kMainWinBytes)
        MainWinMem.Write(0, PackMem.pointer, kMainWinBytes);
    CloseFile(file.handle);
}

void PlayOpeningMovie() {
    InitMoviePlayback();
    PlayMovie("OPEN.AVI", 0, 1, 30);
}

// Runs after QuitGame(0), so it may rely on the base library but not on the resident panels or
// files. The exit code is 1, as after an ordinary quit.
void PlayEndingMovie() {
    QuittingFlag = 1;
    PlayMovie("END.AVI", 0, 0, 30);
    QuittingFlag = 1;
    FadeToBlack();
    ShowCompanyLogo();
    StopBaseLibrary(1, 1);
}
