#include "shell/main_window.h"

#include <algorithm>

#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/platform_boxes.h"
#include "baselib/platform_help.h"
#include "baselib/screen.h"
#include "battle/battle_aftermath.h"
#include "battle/battle_ai.h"
#include "battle/battle_duel.h"
#include "battle/battle_end.h"
#include "battle/battle_hooks.h"
#include "battle/battle_screen_wiring.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_status_bar.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/computed_battle.h"
#include "battle/day_phases.h"
#include "battle/field_battle.h"
#include "battle/formation.h"
#include "battle/persuasion.h"
#include "battle/player_orders.h"
#include "battle/side_turn.h"
#include "battle/tactic_choice.h"
#include "battle/tactics.h"
#include "battle/troop_tactics.h"
#include "commands/computer_city_pipeline.h"
#include "commands/computer_ruler_steps.h"
#include "commands/computer_rulers.h"
#include "commands/main_command_table.h"
#include "commands/war_command.h"
#include "data/march_estimates.h"
#include "duel/duel.h"
#include "duel/duel_services.h"
#include "duel/tournament_event.h"
#include "duel/tournament_mode.h"
#include "editors/data_editor.h"
#include "editors/item_editor.h"
#include "editors/officer_registry.h"
#include "editors/registry_state.h"
#include "events/month_start_updates.h"
#include "events/training_episodes.h"
#include "game/battle_services.h"
#include "game/command_services.h"
#include "game/random_skills.h"
#include "game/resident_files.h"
#include "game/startup.h"
#include "game/system_menu.h"
#include "game/title_screen.h"
#include "media/frame_pacing.h"
#include "media/mci_notify.h"
#include "media/movie.h"
#include "screens/battle_progress_window.h"
#include "screens/battle_texts.h"
#include "screens/city_animation.h"
#include "screens/city_flags.h"
#include "screens/info_panel.h"
#include "screens/map_files.h"
#include "screens/map_panels.h"
#include "screens/map_screen.h"
#include "screens/strategic_map.h"
#include "shell/app_texts.h"
#include "shell/battle_duel_wiring.h"
#include "ui/game_window.h"
#include "ui/help_window.h"
#include "ui/message_box.h"
#include "ui/message_box_layout.h"
#include "ui/message_engine.h"

host::CursorHandle ZoneCursors[8] = {};
host::CursorHandle ArrowCursor = 0;

namespace {

// A decided battle: the beaten camp withdraws and the aftermath settles the
// rest.
void SettleBattle() {
    if (GetBattleWinner() == kBattleNone) return;
    WithdrawBeatenCamp();
    BattleAftermath();
}

void RestoreMapAfterDuel();

// Set while a field battle has drawn its pictures over the strategic map's;
// a battle decided before it was fought (a city given up) drew nothing.
bool BattleMapDrawn = false;

void FightOnBattleMap() {
    BattleMapDrawn = true;
    RunFieldBattle();
}

// A shown battle drew its pictures over the strategic map's: the map is
// read again with its flags, drawn, the open panels drawn over it again
// (a repaint of the whole screen would clear the map where no panel
// covers it, as in a computer ruler's turn, whose map panel the invasion
// closed) and the screen faded in the season's colours. Where no battle
// map was drawn the strategic map still stands.
void RestoreMapAfterBattle(bool shown) {
    if (!shown || !BattleMapDrawn) return;
    BattleMapDrawn = false;
    std::string error;
    ReloadMapWithFlags(error);
    DrawMapView();
    int w = 0, h = 0;
    GetScreenSize(w, h);
    GamePanelManager.RedrawArea(Rect(0, 0, w, h), nullptr);
    FadeToSeasonPalette();
}

// Under the windows of the strategic map lies the map: a window that closes
// without its area saved (one opened over a command scene) has the map drawn
// back there before the panels. Over a battle the area is cleared as before.
bool PaintMapUnderWindows(const Rect& area) {
    if (BattleMapDrawn || !MGMem.IsAllocated()) return false;
    const Rect view = MapViewRect();
    Rect part(0, 0, 0, 0);
    RectIntersect(part, area, view);
    if (!RectEquals(part, area)) return false;
    RedrawMapRect(area.x - view.x, area.y - view.y, area.w, area.h);
    return true;
}

// What a shown side turn of the battle's computer shows.
void WireBattleComputer() {
    BattleAiServices& ai = GetBattleAiServices();
    ai.sideNotice = [](const char* text) { BattleMessage(text, 0xFFFF, 1, 0xFFFF); };
    ai.openUnitBox = [](int officer, const char* text) {
        ScrollToUnit(officer);
        FlashUnit(officer);
        OpenMessageBox(text, kTimedBox, 0xFFFF);
    };
    ai.closeUnitBox = [] {
        WaitTenthsOrClick(2);
        CloseMessageBox();
    };
    ai.speak = [](int message, int officer) { UnitBattleMessage(officer, FormatMessageWithOfficer(message, officer)); };
}

void WireBattle() {
    BattleServices battle;
    battle.checkResidentFiles = CheckBattleResidentFiles;
    battle.openResidentFiles = OpenBattleResidentFiles;
    battle.closeResidentFiles = CloseBattleResidentFiles;
    battle.setupView = SetupBattleView;
    battle.isUnseen = IsBattleUnseen;
    battle.setUnseen = SetBattleUnseen;
    battle.getWinner = GetBattleWinner;
    battle.getSideRuler = GetSideRuler;
    battle.runFieldBattle = FightOnBattleMap;
    battle.autoBattle = AutoBattle;
    battle.aftermath = SettleBattle;
    SetBattleServices(battle);
    RegisterBattleScreen();
    RegisterBattleScreenServices();
    GetAftermathServices().restoreMap = RestoreMapAfterBattle;
    RegisterBattleHooks();
    WireBattleDuel();
    WireBattleComputer();
    ProgressView& progress = GetProgressView();
    progress.open = OpenBattleProgress;
    progress.clear = ClearBattleProgress;
    progress.print = PrintBattleProgress;
    progress.wait = [](int units) { WaitDisplayTime(units); };
    progress.showResult = [](const char* text) { ShowTimedMessage(text, 0xFFFF, 2, 0xFFFF); };
    progress.close = CloseBattleProgress;
    // The battle map's edge zones choose the pointer while a pop-up waits.
    SetBattleViewEdgeZone([] { return static_cast<uint16_t>(GetBattleViewCursorZone()); });
}

// The computer rulers' turn steps, and what their turn shows. Their
// ruler-level round and city pipeline (RunAiRulerRound, RunAiCityTurns)
// join the turn once the shell's scripted plays of a person's months are
// played against rulers that act: those rulers invade the person, whose
// defence (the sortie list, the battle map) the plays do not yet answer.
void WireComputerRulers() {
    ComputerTurnSteps steps;
    steps.assessRulers = AssessRulers;
    steps.startGame = ResetAiWarThreshold;
    steps.freeRulerAiScratch = FreeRulerAiScratch;
    steps.runAiRulerRound = RunAiRulerRound;
    steps.runAiCityTurns = RunAiCityTurns;
    SetComputerTurnSteps(steps);
    ComputerTurnScenes& scenes = GetComputerTurnScenes();
    scenes.timed = [](const char* text, int units, int sound) {
        ShowTimedMessage(text, sound < 0 ? 0xFFFF : sound, units, 0xFFFF);
    };
    scenes.confirm = [](const char* text, int sound) { ShowMessage(text, sound < 0 ? 0xFFFF : sound, 0xFFFF); };
    scenes.showCity = ShowInfoPanelCity;
    scenes.updateFlag = UpdateCityFlag;
    scenes.cityAnimation = PlayCityAnimation;
}

// A registered officer's tactic plan: by his war and intelligence, with
// the tactics his experience already reaches.
void PlanRegisteredOfficerTactics(int officer, int war, int intelligence) {
    AssignSkillsForAbilities(officer, war, intelligence);
    CatchUpTactics(officer);
}
// The game's windows can open: its memory blocks are there, no film plays
// and the game is not ending.
bool GameScreensUp() { return WindowMem.IsAllocated() && MoviePlayingFlag == 0 && QuittingFlag == 0; }

void ShowAbout() {
    host::AboutBox box;
    box.caption = AboutCaption;
    box.lines[0] = AppTitle;
    box.lines[1] = AboutVersionText;
    box.lines[2] = AboutEditionText;
    AboutDialogProc(AboutDialogMessage::InitDialog, 0);
    int command = host::ShowAboutBox(box);
    AboutDialogProc(AboutDialogMessage::Command, static_cast<uintptr_t>(command));
}

// The strategic map and its panels again after a duel of the month's event.
void RestoreMapAfterDuel() {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    GamePanelManager.RepaintArea(Rect(0, 0, w, h));
    FadeToSeasonPalette();
}

}  // namespace

int WinMain() {
    if (!CreateMainWindow()) return 0;
    for (int slot = 0; slot < 8; ++slot) ZoneCursors[slot] = host::LoadCursor(ZoneCursorIds[slot]);
    ArrowCursor = host::LoadArrowCursor();
    SetZoneCursorHook(ShowZoneCursor);
    GetBattleTexts().formationName = FormationName;
    GetBattleTexts().formationFullName = FormationFullName;
    SetFormationTeacher(PickFormationToLearn);
    UseInvasionScreens();
    UseAftermathScreens();
    GetBattleTexts().marchDaysToBattle = GetMarchDaysToBattle;
    RegisterFormationServices();
    WireBattle();
    // The commands' dispatcher, with the game flow's system menu in its table.
    MainCommandTable[CommandSystem] = RunSystemMenu;
    SetMainCommandRunner(RunMainCommand);
    WireComputerRulers();
    SetUnsavedAreaPainter(PaintMapUnderWindows);
    // The start menu's officer registry.
    StartMenuTools tools;
    tools.runOfficerRegistry = RunOfficerRegistry;
    tools.runItemEditor = [] { RunItemEditor(); };
    tools.runTournamentMode = RunTournamentMode;
    SetStartMenuTools(tools);
    // The system menu's data editor.
    SystemMenuServices services = GetSystemMenuServices();
    services.runDataEditor = RunDataEditor;
    SetSystemMenuServices(services);
    // The campaign's tournament at the month start.
    GetMonthStartServices().runTournamentEvent = RunTournamentEvent;
    GetDuelServices().loadButtonGraphics = LoadButtonGraphics;
    GetDuelServices().restoreMapScreen = RestoreMapAfterDuel;
    GetRegistryServices().planTactics = PlanRegisteredOfficerTactics;
    SetCloseCallback(ConfirmQuit);
    StartGame();
}

int CreateMainWindow() {
    ResetHelpContexts();
    host::DisplayInfo display = host::GetDisplayInfo();
    if (display.available && !(display.hasPalette && display.paletteSize == 256)) {
        ShowErrorBox("%s", NeedPaletteDisplayText);
        return 0;
    }
    int width = 0, height = 0;
    GetWorkArea(width, height);
    if (!(width >= 640 && height > 400)) {
        ShowErrorBox("%s", NeedLargerDisplayText);
        return 0;
    }
    host::SetWindowProc(MainWindowProc);
    if (!host::CreateMainWindow(AppTitle)) return 0;
    if (!AddScreen(640, std::min(height, 480), true)) return 0;
    return 1;
}

void ConfirmQuit() {
    if (QuittingFlag) return;
    host::BoxResult answer =
        host::ShowMessageBox(QuitQuestionText, QuitCaption, host::BoxButtons::OkCancel, host::BoxIcon::Information);
    if (answer != host::BoxResult::Ok) return;
    CloseMovie();
    RestorePaletteAfterMovie();
    for (host::CursorHandle& cursor : ZoneCursors) {
        host::DestroyCursor(cursor);
        cursor = 0;
    }
    QuitGame(1);
}

void ShowZoneCursor(unsigned code) {
    if (code == 0xFFFF) {
        host::SetCursor(ArrowCursor);
        return;
    }
    switch (code) {
    case 1: case 2: case 4: case 5: case 6: case 8: case 9: case 10:
        host::SetCursor(ZoneCursors[code - code / 4 - 1]);
        break;
    default:
        break;
    }
}

intptr_t MainWindowProc(const host::Message& message) {
    using host::MessageId;
    switch (message.id) {
    case MessageId::Destroy:
        host::RequestHelp(host::HelpCommand::Quit, HelpFile, 0);
        break;
    case MessageId::SetCursor:
        if (IsMovieWindowClick(message.wParam, message.lParam)) {
            // The click reaches the game as a whole click, release included,
            // so that no button is left down.
            host::PostMessage(host::Message{MessageId::LButtonDown, 0, 0});
            host::PostMessage(host::Message{MessageId::LButtonUp, 0, 0});
        }
        break;
    case MessageId::PositionChanged:
        CentreMovieWindow();
        break;
    case MessageId::Command:
        return HandleMenuCommand(message.wParam);
    case MessageId::MouseMove:
        ShowZoneCursor(CurrentCursorIndex());
        break;
    case MessageId::MediaNotify:
        OnMciNotify(message.wParam, message.lParam);
        OnMovieNotify(message.wParam, message.lParam);
        break;
    default:
        break;
    }
    return BaseWindowProc(message);
}

intptr_t HandleMenuCommand(uintptr_t command) {
    switch (command) {
    case MenuQuit: host::PostMessage(host::Message{host::MessageId::Close, 0, 0}); break;
    case MenuHelpTopics:
        // The game's own help once its screens are up; the host's viewer
        // otherwise (or when the data folder holds no help).
        if (!GameScreensUp() || !ShowHelpTopicSearch()) host::RequestHelp(host::HelpCommand::Finder, HelpFile, 0);
        break;
    case MenuAbout: ShowAbout(); break;
    case MenuContextHelp: {
        const auto context = static_cast<uint32_t>(CurrentHelpContext());
        if (!GameScreensUp() || !ShowHelpTopic(context)) host::RequestHelp(host::HelpCommand::Context, HelpFile, context);
        break;
    }
    default: break;
    }
    return 0;
}

bool AboutDialogProc(AboutDialogMessage message, uintptr_t wParam) {
    switch (message) {
    case AboutDialogMessage::InitDialog: return true;
    case AboutDialogMessage::Command: return wParam == 1 || wParam == 2;
    default: return false;
    }
}
