// The message boxes on the headless screen: one of each kind as the player
// sees it (compared with committed frames), questions answered by scripted
// clicks and keys, the timed box's wait, and the caller's loop state kept
// across a box.
#include <gtest/gtest.h>

#include <string>

#include "baselib/platform.h"
#include "dialog_fixture.h"
#include "ui/dialog_result.h"
#include "data/world_hooks.h"
#include "ui/message_box.h"
#include "ui/save_commands.h"

namespace {

using MessageBoxTest = DialogTest;

TEST_F(MessageBoxTest, AnInformationBoxAsShown) {
    Script("wait 20\nshot message_box_information.png\nwait 50\nkey Enter\n");
    ShowMessage(Sjis("曹操軍が許昌に攻め寄せてまいりました。\n急ぎ備えを固めねばなりませぬ。").c_str(), 0xFFFF,
                0xFFFF);
    ExpectShot("message_box_information.png");
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(MessageBoxTest, AQuestionAsShownAnsweredByAClickOnItsFirstButton) {
    host::headless::MovePointer(320, 240);
    PumpMessages();
    Script("wait 20\nshot message_box_question.png\nwait 50\nclick 320 240\n");
    EXPECT_EQ(AskYesNo(Sjis("出陣いたしますか？").c_str()), 1);
    ExpectShot("message_box_question.png");
}

TEST_F(MessageBoxTest, ATimedBoxAsShownEndsAfterItsTime) {
    Script("wait 20\nshot message_box_timed.png\n");
    const uint64_t start = GetTick();
    ShowTimedMessage(Sjis("計略は見事に成功いたしました！").c_str(), 0xFFFF, 2, 0xFFFF);
    // Two units of the default display time: 24 tenths of a second.
    EXPECT_GE(GetTick() - start, 2u * 3 * 4 * 2);
    ExpectShot("message_box_timed.png");
}

TEST_F(MessageBoxTest, QuestionsAnsweredByScript) {
    struct Case {
        const char* script;
        int answer;
    } cases[] = {
        {"click 320 240", 1},       // the first button, under the pointer
        {"click 320 264", 0},       // the second button
        {"key Enter", 1},
        {"key Escape", 0},
        {"click 320 240 right", 0},
        {"click 10 10\nwait 50\nkey Escape", 0},  // a click off the buttons answers nothing
        // A press and its release in one instant, landing on either read of
        // a poll; Escape long after answers no to a box that passed it by.
        {"tap 320 240\nwait 500\nkey Escape", 1},
        {"wait 1\ntap 320 240\nwait 500\nkey Escape", 1},
        {"wait 2\ntap 320 240\nwait 500\nkey Escape", 1},
    };
    for (const Case& c : cases) {
        host::headless::MovePointer(320, 240);
        PumpMessages();
        Script(std::string("wait 50\n") + c.script + "\n");
        EXPECT_EQ(AskYesNo(Sjis("降伏を受け入れますか？").c_str()), c.answer) << c.script;
        EXPECT_EQ(WindowImageStore.fill, 0u);
    }
}

TEST_F(MessageBoxTest, InformationBoxesCloseOnEnterEscOrARightClick) {
    for (const char* step : {"key Enter", "key Escape", "click 300 300 right"}) {
        Script(std::string("wait 50\n") + step + "\n");
        ShowMessage(Sjis("兵糧が足りませぬ。").c_str(), 0xFFFF, 0xFFFF);
        EXPECT_TRUE(host::headless::ScriptFinished()) << step;
    }
}

TEST_F(MessageBoxTest, ABoxIsDraggedByItsBackgroundOnEightPixelColumns) {
    // The box of 18 bytes and one line stands at (232, 204).
    Script("wait 20\ndown 240 210\nwait 20\nmove 253 230\nwait 20\nup 253 230\nwait 20\nkey Enter\n");
    ShowMessage(Sjis("兵糧が足りませぬ。").c_str(), 0xFFFF, 0xFFFF);
    EXPECT_EQ(ResidentMessageBox().position.x, 248);
    EXPECT_EQ(ResidentMessageBox().position.y, 224);
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(MessageBoxTest, AClickCutsTheTimedBoxShort) {
    for (const char* click : {"click 300 300", "tap 300 300", "wait 1\ntap 300 300", "wait 2\ntap 300 300"}) {
        Script(std::string("wait 300\n") + click + "\n");
        const uint64_t start = GetTick();
        ShowTimedMessage(Sjis("敵将を討ち取りました！").c_str(), 0xFFFF, 5, 0xFFFF);
        EXPECT_LT(GetTick() - start, 20u) << click;
    }
    Script("");
    ShowTimedMessage(Sjis("即座に閉じます").c_str(), 0xFFFF, 0, 0xFFFF);
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(MessageBoxTest, TheCallersLoopStateSurvivesABox) {
    DialogResult.result = 42;
    DialogResult.done = 0;
    Script("wait 50\nkey Enter\n");
    ShowMessage(Sjis("内側の箱").c_str(), 0xFFFF, 0xFFFF);
    EXPECT_EQ(DialogResult.result, 42);
    EXPECT_EQ(DialogResult.done, 0);
    EXPECT_EQ(DialogResult.depth, 0);
}

}  // namespace

namespace {

// The conversion of old saves shows its progress in a framed window: 0 %
// when it opens, the tens written before the "0%" as the slots are done,
// and the screen as it was once it closes.
TEST_F(MessageBoxTest, TheConversionProgressWindowCountsInTens) {
    InstallSaveGameHooks();
    const std::vector<uint8_t> before = Screen();
    GetWorldHooks().conversionProgress(0);
    for (int percent = 10; percent <= 70; percent += 10) GetWorldHooks().conversionProgress(percent);
    ExpectFrameMatchesPng(std::string(OSK_TEST_DATA) + "/conversion_progress.png");
    GetWorldHooks().conversionProgress(-1);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(WindowImageStore.fill, 0u);
    GetWorldHooks() = WorldHooks{};
}

}  // namespace
