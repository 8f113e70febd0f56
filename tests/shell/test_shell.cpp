// The shell: start-up refusals, the help-context stack, the menu commands,
// the cursor choice, the close confirmation and a click on the movie.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "baselib/platform.h"
#include "baselib/platform_boxes.h"
#include "baselib/platform_help.h"
#include "baselib/screen.h"
#include "game/startup.h"
#include "host/headless.h"
#include "media/movie.h"
#include "shell/app_texts.h"
#include "shell/main_window.h"

namespace {

// Runs the real window code against the headless host: a test starts the shell, injects input or
// queues a box answer, pumps messages and then reads what the host recorded, such as boxes, help
// requests and cursor changes. The host's records and the game's globals outlive a test, so SetUp
// puts both back, and the table tests call it again for each case. An answer has to be queued
// before the pump that brings up its box. StartShell comes first wherever a test needs the window,
// the cursors or the close callback.
class Shell : public testing::Test {
protected:
    void SetUp() override {
        host::headless::Reset();
        // Without borders or a caption to subtract, the screen height follows straight from the
        // work area: 452 rows give a screen of 452.
        host::headless::SetWindowMetrics({0, 0, 0, 0});
        ReleaseScreens();
        ScreenCount = 0;
        QuittingFlag = 0;
        SetCloseCallback(nullptr);
    }
    // The start of WinMain without the game: window, cursors, close callback.
    void StartShell() {
        // A failed ASSERT only returns from this function, so the calling test would still go on.
        ASSERT_EQ(CreateMainWindow(), 1);
        // ShowZoneCursor picks from these slots, so they are filled before a test asks for a
        // chevron.
        for (int slot = 0; slot < 8; ++slot) ZoneCursors[slot] = host::LoadCursor(ZoneCursorIds[slot]);
        ArrowCursor = host::LoadArrowCursor();
        SetCloseCallback(ConfirmQuit);
        CreateScreens();
    }
    static void Pump() {
        // A fixed number of rounds leaves room for messages that handling another message brings
        // about, and ends even when nothing arrives.
        for (int i = 0; i < 50; ++i) PumpMessages();
    }
};

TEST_F(Shell, WorkAreaDecidesWhetherAndHowHighTheScreenStarts) {
    struct Case {
        int width, height;
        bool accepted;
        int screenHeight;
    };
    // The width has to be at least 640 and the height above 400: 401 passes, 400 does not. An
    // accepted screen is 640 wide and takes the height there is, up to 480, so 452 stays 452 and
    // 1000 becomes 480.
    const Case cases[] = {
        {640, 401, true, 401}, {640, 400, false, 0}, {639, 600, false, 0},
        {1024, 1000, true, 480}, {1280, 480, true, 480}, {800, 452, true, 452},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh host, or the window and boxes of the case before would be
        // counted with it.
        SetUp();
        host::headless::SetWorkArea(c.width, c.height);
        EXPECT_EQ(CreateMainWindow(), c.accepted ? 1 : 0) << c.width << "x" << c.height;
        if (c.accepted) {
            int w, h;
            GetScreenSize(w, h);
            EXPECT_EQ(w, 640);
            EXPECT_EQ(h, c.screenHeight);
            EXPECT_TRUE(host::headless::Boxes().empty());
        } else {
            ASSERT_EQ(host::headless::Boxes().size(), 1u);
            // The game's texts are Shift-JIS and the host records UTF-8, so the expected text is
            // converted first.
            EXPECT_EQ(host::headless::Boxes()[0].text, host::SjisToUtf8(NeedLargerDisplayText));
            EXPECT_EQ(host::headless::Boxes()[0].caption, host::SjisToUtf8(ErrorBoxCaption));
            EXPECT_EQ(host::headless::Boxes()[0].icon, host::BoxIcon::Exclamation);
            EXPECT_FALSE(host::HasMainWindow());
        }
    }
}

TEST_F(Shell, OnlyAPaletteDisplayOf256EntriesIsAccepted) {
    struct Case {
        host::DisplayInfo display;
        bool accepted;
    };
    // A palette of 256 entries passes; one of 16 and a 24-bit display without a palette are
    // refused.
    const Case cases[] = {
        {{true, true, 256, 8}, true},
        {{true, false, 0, 24}, false},
        {{true, true, 16, 4}, false},
        {{false, false, 0, 0}, true},  // the display cannot be asked: the test is skipped
    };
    for (const Case& c : cases) {
        SetUp();
        host::headless::SetDisplayInfo(c.display);
        EXPECT_EQ(CreateMainWindow(), c.accepted ? 1 : 0);
        if (!c.accepted) {
            ASSERT_EQ(host::headless::Boxes().size(), 1u);
            EXPECT_EQ(host::headless::Boxes()[0].text, host::SjisToUtf8(NeedPaletteDisplayText));
        }
    }
}

TEST_F(Shell, WindowHasTheGameTitle) {
    StartShell();
    auto window = host::headless::Window();
    EXPECT_EQ(window.title, "\xE3\x80\x8E\xE3\x82\xAA\xE3\x82\xB9\xE3\x82\xAB\xE3\x83\xB4\xE3\x82\xA7\xE3\x83\xAB "
                            "\xE3\x83\x9F\xE3\x83\xAB\xE3\x83\x80\xE3\x83\xB3\xE3\x80\x8F for Windows95");
    EXPECT_EQ(window.width, 640);
}

TEST_F(Shell, MenuCommandsReachHelpAboutAndQuit) {
    StartShell();
    PushHelpContext(1300);
    host::headless::ChooseMenu(MenuContextHelp);
    host::headless::ChooseMenu(MenuHelpTopics);
    host::headless::ChooseMenu(MenuAbout);
    // Pumped before the contexts are reset, so that the first help request is handled while 1300
    // is still on the stack.
    Pump();
    ResetHelpContexts();
    host::headless::ChooseMenu(MenuContextHelp);
    host::headless::ChooseMenu(MenuQuit);  // asks the quit question; unanswered it is cancelled
    Pump();
    const auto& helps = host::headless::HelpRequests();
    // Two context requests and one for the topics; the about box and the quit question ask nothing
    // of the help viewer.
    ASSERT_EQ(helps.size(), 3u);
    EXPECT_EQ(helps[0].command, host::HelpCommand::Context);
    EXPECT_EQ(helps[0].context, 1300u);
    EXPECT_EQ(helps[0].file, "Q7MDW95.HLP");
    EXPECT_EQ(helps[1].command, host::HelpCommand::Finder);
    // With the stack empty, context help falls back to 380.
    EXPECT_EQ(helps[2].context, 380u);
    ASSERT_EQ(host::headless::AboutBoxes().size(), 1u);
    EXPECT_EQ(host::headless::AboutBoxes()[0].caption, host::SjisToUtf8(AboutCaption));
    EXPECT_EQ(host::headless::AboutBoxes()[0].lines[1], host::SjisToUtf8(AboutVersionText));
    ASSERT_EQ(host::headless::Boxes().size(), 1u);
    EXPECT_EQ(host::headless::Boxes()[0].text, host::SjisToUtf8(QuitQuestionText));
    EXPECT_EQ(host::headless::Boxes()[0].buttons, host::BoxButtons::OkCancel);
}

TEST_F(Shell, AboutBoxEndsOnOkOrCancelOnly) {
    EXPECT_TRUE(AboutDialogProc(AboutDialogMessage::InitDialog, 0));
    // 1 and 2 are the Windows ids of OK and Cancel. They count only in a Command message: the same
    // 1 in another message is not handled.
    EXPECT_TRUE(AboutDialogProc(AboutDialogMessage::Command, 1));
    EXPECT_TRUE(AboutDialogProc(AboutDialogMessage::Command, 2));
    EXPECT_FALSE(AboutDialogProc(AboutDialogMessage::Command, 3));
    EXPECT_FALSE(AboutDialogProc(AboutDialogMessage::Other, 1));
}

TEST_F(Shell, CursorCodesChooseTheirChevronsAndIgnoreOthers) {
    StartShell();
    struct Case {
        unsigned code;
        int resourceId;  // -1: nothing shown
    };
    // The accepted codes are the sums of 1, 2, 4 and 8 that name a side or a corner, such as 9 = 1
    // + 8. Sums of opposite sides, such as 3 and 12, show nothing. 0xFFFF brings back the arrow,
    // recorded as 0, but its neighbour 0xFFFE does not.
    const Case cases[] = {
        {1, 107}, {2, 108}, {4, 114}, {5, 116}, {6, 117}, {8, 113}, {9, 115}, {10, 118}, {0xFFFF, 0},
        {0, -1},  {3, -1},  {7, -1},  {11, -1}, {12, -1}, {15, -1}, {16, -1}, {0xFFFE, -1},
    };
    for (const Case& c : cases) {
        // Cleared for each code, so that an ignored one leaves an empty list and not the last
        // cursor.
        host::headless::ClearRecords();
        ShowZoneCursor(c.code);
        if (c.resourceId < 0) EXPECT_TRUE(host::headless::CursorChanges().empty()) << c.code;
        else EXPECT_EQ(host::headless::CursorChanges(), std::vector<int>{c.resourceId}) << c.code;
    }
}

TEST_F(Shell, MouseMovesShowTheZoneCursor) {
    StartShell();
    host::headless::MovePointer(100, 100);
    Pump();
    EXPECT_EQ(host::headless::CursorChanges(), std::vector<int>{0});  // no map yet: the arrow
}

TEST_F(Shell, CancelInTheQuitQuestionLeavesEverythingAsItWas) {
    StartShell();
    host::headless::QueueBoxAnswer(host::BoxResult::Cancel);
    host::headless::RequestClose();
    Pump();
    ASSERT_EQ(host::headless::Boxes().size(), 1u);
    EXPECT_EQ(host::headless::Boxes()[0].caption, host::SjisToUtf8(QuitCaption));
    EXPECT_EQ(host::headless::Boxes()[0].icon, host::BoxIcon::Information);
    EXPECT_TRUE(host::HasMainWindow());
    EXPECT_EQ(QuittingFlag, 0);
    // Drops the first question from the records as well, so the count of 1 at the end is the
    // second question alone.
    host::headless::ClearRecords();
    ShowZoneCursor(4);  // the cursors are still there
    EXPECT_EQ(host::headless::CursorChanges(), std::vector<int>{114});
    // No answer is queued this time, which counts as a cancel and lets the pump return.
    host::headless::RequestClose();  // and the question comes again
    Pump();
    EXPECT_EQ(host::headless::Boxes().size(), 1u);
}

TEST_F(Shell, ClosingWhileTheGameEndsAsksNothing) {
    StartShell();
    // With the flag set, the close request brings up no question and does not destroy the window
    // either.
    QuittingFlag = 1;
    host::headless::RequestClose();
    Pump();
    EXPECT_TRUE(host::headless::Boxes().empty());
    EXPECT_TRUE(host::HasMainWindow());
}

TEST_F(Shell, OkInTheQuitQuestionEndsWithExitCodeOne) {
    // In this style the child process runs the test again from its start, so the window and the
    // queued answer exist there too. Only the child runs the pump that ends the program; the
    // parent just checks the exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StartShell();
    host::headless::QueueBoxAnswer(host::BoxResult::Ok);
    host::headless::RequestClose();
    EXPECT_EXIT(Pump(), testing::ExitedWithCode(1), "");
}

TEST_F(Shell, DestroyingTheWindowTellsTheHelpViewerToQuit) {
    StartShell();
    // The wrapper passes every message on to MainWindowProc, but for Destroy it drops the result
    // and returns 0 to the host.
    host::SetWindowProc([](const host::Message& m) -> intptr_t {
        if (m.id == host::MessageId::Destroy) {
            MainWindowProc(m);
            return 0;
        }
        return MainWindowProc(m);
    });
    host::DestroyMainWindow();
    ASSERT_EQ(host::headless::HelpRequests().size(), 1u);
    EXPECT_EQ(host::headless::HelpRequests()[0].command, host::HelpCommand::Quit);
    ReleaseScreens();  // reached a second time on the way out: harmless
}

}  // namespace

namespace {

TEST_F(Shell, AClickOnThePlayingMovieReachesTheGameAsALeftClick) {
    StartShell();
    // The movie place is the data folder's movies/ folder, here the build's.
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working folder is changed only around the opening, which looks the movie up from it, and
    // is put back before anything else runs.
    std::filesystem::current_path(OSK_DATA_DIR);
    ASSERT_EQ(OpenMovie("D:\\OPEN.AVI"), 1);
    std::filesystem::current_path(previous);
    StartMovie();
    host::headless::ButtonDown(320, 240);  // on the movie, centred on the screen
    int sawDown = 0;
    for (int i = 0; i < 50; ++i) {
        PumpMessages();
        // Press and release can both be handled within the loop, so the left button's bit is
        // gathered after every round; a look at the end alone would find 0.
        sawDown |= ButtonState & 1;
    }
    // The press came as a whole click, its release with it, though the
    // button is still held over the movie.
    EXPECT_EQ(sawDown, 1);
    EXPECT_EQ(ButtonState, 0);
    // The real release comes after the click is complete and must not change the button state
    // again.
    host::headless::ButtonUp(320, 240);
    Pump();
    EXPECT_EQ(ButtonState, 0);
    // The click is only passed on to the game; it does not stop the movie by itself.
    EXPECT_EQ(MoviePlayingFlag, 1);
    CloseMovie();
}

}  // namespace
