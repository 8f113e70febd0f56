/*
 * Carries out one month of turns, ruler by ruler in turn order, and the battles that arise in
 * them. RunRulerTurns sets the globals CurrentRuler and CurrentRulerOfficer and hands over to the
 * command loop for a person or to the computer's steps for the others. Control flows back through
 * flags: a pending battle is fought within the turn, and a resumed game, a return to the title or
 * a unified realm ends the round early. The steps of the month and of the computer's turn are
 * called through tables of functions, so their order is decided here but their work is done
 * elsewhere.
 */
#include "game/rulers_turns.h"

#include <algorithm>
#include <iterator>

#include "baselib/panel_manager.h"
#include "baselib/platform.h"
#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "baselib/screen.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "game/battle_services.h"
#include "game/command_services.h"
#include "game/game_loop.h"
#include "game/game_texts.h"
#include "game/month_steps.h"
#include "game/startup.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/music.h"
#include "media/sound_effect.h"
#include "screens/city_window.h"
#include "screens/command_panel.h"
#include "screens/command_submenu.h"
#include "screens/corner_panel.h"
#include "screens/info_panel.h"
#include "screens/map_panels.h"
#include "screens/ruler_list.h"
#include "screens/strategic_map.h"
#include "ui/dialog_result.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/popup_window.h"
#include "ui/speech_window.h"
#include "ui/table_list.h"

namespace {

constexpr int kShownBattleHelpContext = 1800;
constexpr int kTurnOpeningSound = 9;
constexpr int kNewYearGreeting = 26050;
constexpr int kRumourNotice = 16009;
constexpr int kRumourRemark = 16010;
constexpr int kFirstCommoner = 403;
constexpr int kCommonerCount = 4;
constexpr int kMaxTakeOver = 8;
// The ruler picker's columns for a take-over: those of the forces list.
constexpr uint32_t kTakeOverColumns = 30;

void ShowInfoPanelPart(int part) {
    if (GetMonthSteps().showInfoPanel != nullptr) GetMonthSteps().showInfoPanel(part);
}

// The command panel comes with its own screen; until then the map lies bare.
void OpenCommandPanel() {
    if (MapPanel* panel = CommandMapPanel(); panel != nullptr && !GamePanelManager.IsOpen(panel)) panel->Open();
}

void CloseCommandPanel() {
    if (MapPanel* panel = CommandMapPanel(); panel != nullptr && GamePanelManager.IsOpen(panel)) panel->Close();
}

// The lord's speech window centred on the screen, until a key or a click.
void ShowCentredSpeech(int officer, const char* text) {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    PopupWindow window;
    window.OpenOfficerSpeechAt((screenW - kSpeechWindowW) / 2, (screenH - kSpeechWindowH) / 2, officer, text, true);
    WaitKeyOrClick();
    window.Close();
}
// The watching player marks up to 'maximum' of the living rulers, who then
// play as persons from their next turn on; false when none was marked.
bool TakeOverRulers(int maximum) {
    // One entry more than there are rulers leaves room for the closing 255, at which the loop
    // below stops.
    uint32_t rulers[kRulerCount + 1];
    if (ListRulers(0, rulers) == 0) return false;
    const int marked =
        PickRulers(CurrentRuler, rulers, static_cast<uint32_t>(maximum), kTakeOverColumns, 0, DemoPlayPickTitleText);
    if (marked == kNoDialogResult || marked == 0) return false;
    // The current ruler is remembered because the loop makes each marked ruler current while he is
    // handed to the player; afterwards the interrupted turn must find its own ruler again.
    const int ruler = CurrentRuler, officer = CurrentRulerOfficer;
    for (int row = 0; row < kRulerCount && rulers[row] != 255; ++row) {
        // The marks go by row, and the rows are those of the list given to the picker, so
        // rulers[row] is the ruler that was marked.
        if (ListMarks[row] == 0) continue;
        CurrentRuler = static_cast<int>(rulers[row]);
        CurrentRulerOfficer = GetRulerOfficer(CurrentRuler);
        SetPlayerControl(CurrentRuler);
    }
    CurrentRuler = ruler;
    CurrentRulerOfficer = officer;
    return true;
}

bool CommandPanelOpen() { return GamePanelManager.IsOpen(&ResidentCommandPanel); }

// A city of the ruler's chain at random.
int RandomRulerCity(int ruler) {
    const int count = CountRulerCities(ruler);
    if (count == 0) return 255;
    int city = GetRulerFirstCity(ruler);
    // Walks a random number of steps along the chain: with three cities, a draw of 0 gives the
    // first and 2 the last. The test for 255 stops the walk should the chain be shorter than the
    // count.
    for (int i = RandomBelow(count); i > 0 && city != 255; --i) city = GetNextCity(city);
    return city;
}

bool AnyLivingPlayerRuler() {
    for (int r = 1; r <= kRulerCount; ++r) {
        // A ruler without an officer is passed over even if he is still marked as a person's.
        if (GetRulerOfficer(r) != 0xFFFF && IsPlayerRuler(r)) return true;
    }
    return false;
}

void FightPendingBattle(bool shown) {
    if (shown) RunShownBattle();
    else RunComputedBattle();
    PlaySeasonMusic();
    // The flag is cleared whichever way the battle was fought; otherwise the command loop would
    // fight it again on its next pass.
    ClearProgressFlag(ProgressBattlePending);
}

}  // namespace

void RunMonthTurns() {
    RunRulerTurns();
    // RunRulerTurns clears the resumed flag on entry, so finding it set here means that a game was
    // loaded during the turns. The end conditions are then left alone, as they are on the way back
    // to the title.
    if (!TestSystemFlag(SystemResumedGame) && !TestProgressFlag(ProgressBackToTitle))
        RunMonthStep(GetMonthSteps().checkEndConditions);
}

void RunRulerTurns() {
    bool resumed = false;
    if (TestSystemFlag(SystemResumedGame)) {
        // Consumed at once, so that the same flag can report another load later in this round. A
        // resumed game keeps its stored turn index instead of starting at 0.
        ClearSystemFlag(SystemResumedGame);
        resumed = true;
    } else {
        SetTurnIndex(0);
    }
    PlaySeasonMusic();
    for (;;) {
        CurrentRuler = GetTurnRuler();
        // 255 marks the end of the turn order.
        if (CurrentRuler == 255) break;
        CurrentRulerOfficer = GetRulerOfficer(CurrentRuler);
        // A ruler without an officer or without cities is skipped, but the index still moves on
        // below.
        if (CurrentRulerOfficer != 0xFFFF && CountRulerCities(CurrentRuler) > 0) {
            ShowInfoPanelPart(2);
            if (GetMonthSteps().showInfoPanelCity != nullptr)
                GetMonthSteps().showInfoPanelCity(GetRulerFirstCity(CurrentRuler));
            const bool person = IsPlayerRuler(CurrentRuler);
            if (person) {
                // The turn opens on the ruler's seat; a ruler whose officer
                // stands in none of his cities opens on the first of them.
                int seat = GetRulerSeat(CurrentRuler);
                if (seat == kNoCity) seat = GetRulerFirstCity(CurrentRuler);
                OpenPlayerTurn(seat, resumed);
                PushHelpContext(kMainLoopHelpContext);
                RunPlayerCommandLoop();
                PopHelpContext();
            } else {
                RunComputerTurn();
            }
            // Just the first turn played after loading opens as resumed; later ones get the full
            // opening.
            resumed = false;
            if (!person) OfferDemoPlayMenu();
            // Leaves before NextTurnIndex, so that the turn index of a game just loaded is not
            // moved past the ruler whose turn it is.
            if (TestSystemFlag(SystemResumedGame) || TestProgressFlag(ProgressBackToTitle)) break;
            if (IsRealmUnified()) {
                SetProgressFlag(ProgressUnified);
                break;
            }
        }
        NextTurnIndex();
    }
    // Outside the turns no ruler is current.
    CurrentRuler = 255;
    CurrentRulerOfficer = 0xFFFF;
}

// A resumed turn just restores the map view and the panel. The sound, the greeting or rumour and
// the hint belong to a fresh turn and are not repeated after loading.
void OpenPlayerTurn(int seatCity, bool resumed) {
    if (resumed) {
        InfoPanelShown = false;
        ResetMapView();
        CenterMapOnCity(seatCity, 1);
        OpenCommandPanel();
        return;
    }
    DrawMapView();
    InfoPanelShown = false;
    CenterMapOnCity(seatCity, 1);
    OpenCommandPanel();
    PlayEffect(kTurnOpeningSound);
    const int ruler = GetCityRuler(seatCity);
    const int lord = GetCityLord(seatCity);
    // In January the lord gives his greeting and no rumour is tried; in other months a rumour
    // comes up with a chance of 8 in 100.
    if (GetMonth() == 1) {
        ShowCentredSpeech(lord, FormatMessageWithOfficer(kNewYearGreeting, lord));
    } else if (PercentChance(8)) {
        // Picks one of four speakers with consecutive numbers: 403 plus a draw of 0 to 3 gives 403
        // to 406.
        const int speaker = kFirstCommoner + RandomBelow(kCommonerCount);
        // The engine takes whole slot arrays: 20 officers and 10 cities.
        uint32_t officers[20];
        uint32_t cities[10];
        std::fill(std::begin(officers), std::end(officers), 0xFFFFu);
        std::fill(std::begin(cities), std::end(cities), 255u);
        officers[0] = static_cast<uint32_t>(lord);
        cities[0] = static_cast<uint32_t>(RandomRulerCity(ruler));
        ShowTimedMessage(FormatMessageWithLists(kRumourNotice, officers, cities), 0xFFFF, 2, 0xFFFF);
        ShowOfficerRemark(speaker, FormatMessageWithOfficer(kRumourRemark, lord));
    }
    if (GetMonthSteps().giveEndConditionHint != nullptr) GetMonthSteps().giveEndConditionHint(ruler);
}

int WaitPlayerCommand() { return WaitDialogResult(); }

// The result's range tells what was asked for: kNoCommandResult folds or unfolds the panel, 1 to
// kCityCount opens a city, and kCommandCodeBase upwards carries a command code. The loop goes on
// until a rest or system command succeeds or the ruler is gone.
void RunPlayerCommandLoop() {
    bool minimised = false;
    for (;;) {
        ShowInfoPanelPart(3);
        // Edge scrolling is on just while the player is choosing or looking at a city, so the map
        // does not move under a running command.
        EdgeScrollEnabled = true;
        UpdateEdgeScrollCursor();
        const int result = WaitPlayerCommand();
        EdgeScrollEnabled = false;
        UpdateEdgeScrollCursor();
        // 'minimised' has to follow the panel's true state: this branch both changes the panel and
        // flips the flag.
        if (result == kNoCommandResult) {
            if (minimised) {
                if (GamePanelManager.IsOpen(&ResidentCornerPanel)) ResidentCornerPanel.Close();
                // The strip drawn while the panel was folded goes with it.
                WipeInfoPanel();
                OpenCommandPanel();
            } else {
                MinimizeCommandPanel();
            }
            minimised = !minimised;
            continue;
        }
        if (result >= 1 && result <= kCityCount) {
            EdgeScrollEnabled = true;
            ShowCityWindow(result);
            EdgeScrollEnabled = false;
        } else if (result >= kCommandCodeBase && result < 2 * kCommandCodeBase) {
            const int code = result - kCommandCodeBase;
            // Zero means that nothing came of the command, and the turn goes on. The command's
            // group is the code divided by 16: code 35 belongs to group 2.
            if (RunCommandCode(code) != 0) {
                if (code / 16 == CommandRest) {
                    ResidentCommandPanel.DrawOfficialButtons(CommandPanel::kAllPressed);
                    WaitDisplayTime(1);
                    ResidentCommandPanel.DrawOfficialButtons(6);
                    WaitDisplayTime(1);
                    CloseCommandPanel();
                    return;
                }
                // Ends the loop without the rest command's button display; RunRulerTurns then
                // looks at the flags to see whether the round goes on.
                if (code / 16 == CommandSystem) {
                    CloseCommandPanel();
                    return;
                }
                if (CommandPanelOpen()) ResidentCommandPanel.DrawRulerFigures();
            }
        }
        // Fought before the ruler is tested below, because the battle may have cost him his
        // officer. The map and the panel are put back first for the case that the turn continues.
        if (TestProgressFlag(ProgressBattlePending)) {
            FightPendingBattle(true);
            DrawMapView();
            InfoPanelShown = false;
            OpenCommandPanel();
        }
        if (GetRulerOfficer(CurrentRuler) == 0xFFFF) {
            CloseCommandPanel();
            return;
        }
    }
}

void RunComputerTurn() {
    const ComputerTurnSteps& steps = GetComputerTurnSteps();
    RunMonthStep(steps.assessRulers);
    RunMonthStep(steps.runAiRulerRound);
    if (TestProgressFlag(ProgressBattlePending)) {
        // Asked before the battle and kept, since the answer is needed again afterwards to decide
        // whether the map must be redrawn.
        const bool shown = IsBattleShown();
        FightPendingBattle(shown);
        // The battle map gives the strategic map back for the rest of the
        // turns and the month's news.
        if (shown) DrawMapView();
        // The battle may have changed the balance, so the rulers are assessed afresh before the
        // city turns, provided the current one is still there.
        if (GetRulerOfficer(CurrentRuler) != 0xFFFF) RunMonthStep(steps.assessRulers);
    }
    if (GetRulerOfficer(CurrentRuler) != 0xFFFF) {
        RunMonthStep(steps.runAiCityTurns);
        ShowInfoPanelPart(3);
    }
    // Stands outside the tests, so it runs even when the ruler fell in his own battle.
    RunMonthStep(steps.freeRulerAiScratch);
}

bool IsBattleShown() {
    if (TestSystemFlag(SystemWatchBattles)) return true;
    for (int side = 1; side <= 4; ++side) {
        // 255 is a side that no ruler holds. One side led by a person is enough for the battle to
        // be shown.
        const int ruler = GetBattleServices().getSideRuler(side);
        if (ruler != 255 && IsPlayerRuler(ruler)) return true;
    }
    return false;
}

void RunShownBattle() {
    PushHelpContext(kShownBattleHelpContext);
    const BattleServices& battle = GetBattleServices();
    battle.setUnseen(0);
    // If a winner is already set, the fighting is skipped and just the aftermath runs;
    // RunComputedBattle keeps to the same rule.
    if (battle.getWinner() == kNoBattleWinner) battle.runFieldBattle();
    battle.aftermath();
    PopHelpContext();
}

void RunComputedBattle() {
    const BattleServices& battle = GetBattleServices();
    // Tells the battle code that nobody is watching before anything is computed.
    battle.setUnseen(1);
    if (battle.getWinner() == kNoBattleWinner) battle.autoBattle();
    battle.aftermath();
}

void OfferDemoPlayMenu() {
    // Offered just when no living ruler is played by a person, and just if both mouse buttons are
    // held down as a computer's turn ends.
    if (AnyLivingPlayerRuler() || !AreBothButtonsDown()) return;
    static const char* const entries[3] = {DemoPlayAnyRulerText, DemoPlayContinueText, DemoPlayQuitText};
    int x = 0, y = 0, buttons = 0;
    ReadMouse(x, y, buttons);
    for (;;) {
        const int choice = ChooseFromList(x + 8, y, 3, entries, nullptr, false, 10, 0);
        if (choice == 0) {
            int living = 0;
            for (int r = 1; r <= kRulerCount; ++r) living += GetRulerOfficer(r) != 0xFFFF ? 1 : 0;
            if (living == 0) return;
            // Without a mark the menu comes back instead of closing. The limit is the smaller of
            // the living rulers and eight: with five alive, up to five can be marked.
            if (!TakeOverRulers(std::min(living, kMaxTakeOver))) continue;
            return;
        }
        // A menu that could not be shown leaves the demonstration going on.
        if (choice == 1 || choice == 0xFFFF) return;
        if (choice == 2) {
            // Declining the question returns to the menu as well.
            if (!AskYesNo(QuitConfirmText)) continue;
            ShowMessage(ThanksText, 0xFFFF, 0xFFFF);
            StopMusic();
            QuitGame(1);
            return;
        }
    }
}
