// The settings windows of a new game and of a game in progress: the
// fictional options opened by choosing the mode or by the options button,
// what cancel puts back, what OK stores, the two forms as shown, and the
// keys of every set-up screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/game_state.h"
#include "game/end_condition_setup.h"
#include "game/ruler_selection.h"
#include "game/game_settings.h"
#include "game/virtual_mode_window.h"
#include "game_fixture.h"
#include "baselib/panel_manager.h"
#include "host/headless.h"
#include "ui/dialog_result.h"

namespace {

// The options window opens centred on the 640 x 480 screen at (216, 144).
constexpr int kOptionsX = 216, kOptionsY = 144;

// Play here hides the fixture's own Play of the same body. Scripts are loaded before the call that
// opens a window, because that call waits inside for the player's input and returns only when the
// window ends.
class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The click helpers count on the options window standing at kOptionsX and kOptionsY, so a
        // place left by an earlier test must not carry over.
        VirtualModePosition = Point(0xFFFF, 0);
        OpenedFromSettingsButton = false;
        DialogResult.result = kNoDialogResult;
        DialogResult.done = 0;
    }
    // The player's clicks, played while the options window waits.
    static void Play(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
    }
    // Gives the script line that clicks one side of an option's row. Option 1 on the fictional
    // side lands at x = 216 + 100 + 48 + 24 = 388 and y = 144 + 32 + 20 + 10 = 206; the other side
    // is 48 pixels to the left, at 340.
    static std::string OptionClick(int option, bool fictional) {
        return "click " + std::to_string(kOptionsX + 100 + 48 * (fictional ? 1 : 0) + 24) + " " +
               std::to_string(kOptionsY + 32 + 20 * option + 10) + "\n";
    }
    // The cancel is a right click, here at (316, 244).
    static std::string CancelClick() {
        return "click " + std::to_string(kOptionsX + 100) + " " + std::to_string(kOptionsY + 100) + " right\n";
    }
};

// Cancelling after the first choice of the mode gives up the mode alone: the flags, 0 before, stay
// at 0xFF afterwards.
TEST_F(SettingsTest, ChoosingTheFictionalModeShowsEveryOptionOnAndItsCancelGivesTheModeUp) {
    SetStartOptionFlags(0);
    GameSettingsWindow window(true);
    window.Start();
    ExpectFrame("settings-start");
    // Must come before Choose, which opens the options window and waits there for this right
    // click.
    Play("wait 50\n" + CancelClick());
    window.Choose(GameSettingsWindow::kFictional);
    EXPECT_EQ(GetStartOptionFlags(), 0xFF) << "every option on at the first choice";
    EXPECT_FALSE(window.fictional) << "back to the historical mode";
    window.Close();
}

TEST_F(SettingsTest, TheOptionsButtonsCancelPutsTheOptionsBackAndKeepsTheMode) {
    SetStartOptionFlags(0x05);
    SetSystemFlag(SystemFictionalMode);
    GameSettingsWindow window(true);
    window.Start();
    // A choice is made before the cancel, so the flags are compared after the window has been
    // used, not merely opened and shut.
    Play("wait 50\n" + OptionClick(1, true) + "wait 50\n" + CancelClick());
    window.Choose(GameSettingsWindow::kOptions);
    EXPECT_EQ(GetStartOptionFlags(), 0x05);
    EXPECT_TRUE(window.fictional);
    window.Close();
}

TEST_F(SettingsTest, AnOptionChangesAtOnceAndOkKeepsIt) {
    SetStartOptionFlags(0);
    // Set before Start: opened this way the window keeps the flags as they are, here 0, whereas a
    // first choice of the mode turns every option on.
    OpenedFromSettingsButton = true;
    VirtualModeWindow window;
    window.Start();
    // An option's code is 100 + 2 * option + side, with side 1 for fictional: option 6 gives 113,
    // and option 3 below gives 107.
    window.Choose(100 + 2 * 6 + 1);
    EXPECT_EQ(GetStartOptionFlags(), StartHostility);
    window.Choose(100 + 2 * 3 + 1);
    ExpectFrame("fictional-options");
    window.Choose(VirtualModeWindow::kOk);
    EXPECT_EQ(DialogResult.result, 1);
    EXPECT_EQ(GetStartOptionFlags(), StartHostility | StartPersonality);
    window.Close();
}

// Music is switched while the window is still open, so cancel has to restore it; level, display
// time and watching must read as before. A second window then makes similar choices and ends with
// OK, to show that they are stored.
TEST_F(SettingsTest, CancelPutsMusicBackAndLosesTheOtherChoices) {
    SetSystemFlag(SystemMusicOn);
    SetDifficulty(0);
    SetDisplayTime(3);
    ClearSystemFlag(SystemWatchBattles);
    {
        GameSettingsWindow window(true);
        window.Start();
        window.Choose(GameSettingsWindow::kMusicOff);
        EXPECT_FALSE(TestSystemFlag(SystemMusicOn)) << "switched at once";
        // The offset from the first code is the value that OK stores: + 2 gives difficulty 2, + 5
        // gives display time 5.
        window.Choose(GameSettingsWindow::kFirstLevel + 2);
        window.Choose(GameSettingsWindow::kFirstDisplayTime + 5);
        window.Choose(GameSettingsWindow::kWatchYes);
        window.Choose(GameSettingsWindow::kCancel);
        EXPECT_EQ(DialogResult.done, 1);
        window.Close();
    }
    EXPECT_TRUE(TestSystemFlag(SystemMusicOn));
    EXPECT_EQ(GetDifficulty(), 0);
    EXPECT_EQ(GetDisplayTime(), 3);
    EXPECT_FALSE(TestSystemFlag(SystemWatchBattles));
    // The cancelled window left this at 1; the second window starts from a cleared state.
    DialogResult.done = 0;
    {
        GameSettingsWindow window(true);
        window.Start();
        window.Choose(GameSettingsWindow::kFirstLevel + 2);
        window.Choose(GameSettingsWindow::kFirstDisplayTime + 5);
        window.Choose(GameSettingsWindow::kRegisteredNo);
        window.Choose(GameSettingsWindow::kOk);
        EXPECT_EQ(DialogResult.result, 1);
        window.Close();
    }
    EXPECT_EQ(GetDifficulty(), 2);
    EXPECT_EQ(GetDisplayTime(), 5);
    EXPECT_FALSE(TestProgressFlag(ProgressCustomOfficers));
    EXPECT_FALSE(TestSystemFlag(SystemFictionalMode));
}

TEST_F(SettingsTest, InAGameOnlyTheFourLowerRowsAreShown) {
    SetDifficulty(1);
    GameSettingsWindow window(false);
    window.Start();
    ExpectFrame("settings-in-game");
    // Choose is handed the code directly, although this form does not show the level row. OK must
    // still leave the difficulty at 1 and not store 2.
    window.Choose(GameSettingsWindow::kFirstLevel + 2);
    window.Choose(GameSettingsWindow::kOk);
    EXPECT_EQ(GetDifficulty(), 1) << "the level is not the game's to change now";
    window.Close();
}


// Enter ends every set-up screen as its OK button does and Escape as its
// cancel does: the game settings, the fictional options, the end
// conditions and the ruler selection.
struct KeyedScreen {
    const char* name;
    // Functions rather than a window pointer, since the screens open differently: the end
    // conditions use one shared window whose values must be reset before Open, the others are
    // locals of the test.
    std::function<void()> open, close;
    // The expected DialogResult.result. Where it is kNoDialogResult, the screen reports its end
    // through DialogResult.done alone. The numbers have no common meaning: 0 is a cancel for the
    // options but a confirmation for the rulers.
    int okResult, cancelResult;
};

TEST_F(SettingsTest, EnterConfirmsAndEscapeCancelsEverySetUpScreen) {
    GameSettingsWindow settings(true);
    VirtualModeWindow options;
    RulerSelectWindow rulers;
    const KeyedScreen screens[] = {
        {"settings", [&] { settings.Start(); }, [&] { settings.Close(); }, 1, kNoDialogResult},
        {"options", [&] { options.Start(); }, [&] { options.Close(); }, 1, 0},
        {"end conditions", [] { TheEndConditionSetupWindow.ResetValues(); TheEndConditionSetupWindow.Open(); },
         [] { TheEndConditionSetupWindow.Close(); }, 1, kNoDialogResult},
        {"rulers", [&] { rulers.Start(); }, [&] { rulers.Close(); }, 0, kNoDialogResult},
    };
    for (const KeyedScreen& screen : screens) {
        for (const char* key : {"Enter", "Escape"}) {
            SCOPED_TRACE(std::string(screen.name) + " " + key);
            OpenedFromSettingsButton = false;
            screen.open();
            Play(std::string("wait 50\nkey ") + key + "\n");
            // Cleared after opening and before the first poll, so that the loop ends on what the
            // key does and not on a value left by the previous screen.
            DialogResult.done = 0;
            DialogResult.result = kNoDialogResult;
            PanelEvent event;
            // Stops on either sign of an end. The limit of 5000 polls turns a key that is not
            // taken into a failed expectation instead of a test that hangs.
            for (int i = 0; i < 5000 && DialogResult.done == 0 && DialogResult.result == kNoDialogResult; ++i)
                PollEvent(event);
            const bool ended = DialogResult.done != 0 || DialogResult.result != kNoDialogResult;
            screen.close();
            EXPECT_TRUE(ended);
            EXPECT_EQ(DialogResult.result, std::string(key) == "Enter" ? screen.okResult : screen.cancelResult);
        }
    }
}

}  // namespace
