// The number pad on the headless screen: an entry as shown (compared with a
// committed frame), numbers entered by its buttons, keys and slider, the
// cancel rules, the clicks that are not on the pad, and GraphMem given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "ui/number_pad.h"

namespace {

// The pad stands centred on the 640 x 480 screen.
constexpr int kPadX = 224, kPadY = 152;

std::string ClickOnPad(int x, int y, const char* extra = "") {
    return "wait 20\nclick " + std::to_string(kPadX + x) + " " + std::to_string(kPadY + y) + extra + "\n";
}
// The middle of digit button d (1..9).
std::string Digit(int d) { return ClickOnPad(16 + 32 * ((d - 1) % 3) + 16, 108 - 20 * ((d - 1) / 3) + 10); }
const std::string kOk = ClickOnPad(28, 30);
const std::string kCancel = ClickOnPad(68, 30);

class NumberPadTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        caption_ = Sjis("兵数を入力して下さい");
    }
    uint32_t Enter(const std::string& script, uint32_t minimum = 0, uint32_t maximum = 1000, bool cancel = true) {
        Script("wait 20\n" + script);
        const uint32_t value = InputNumber(minimum, maximum, caption_.c_str(), 0xFFFF, cancel);
        EXPECT_TRUE(host::headless::ScriptFinished()) << script;
        return value;
    }
    std::string caption_;
};

TEST_F(NumberPadTest, AnEntryAsShown) {
    std::vector<uint8_t> before(GraphMem.pointer, GraphMem.pointer + NumberPadFileSize);
    Script("wait 20\ntext 72\nwait 20\n" + ClickOnPad(8 + 96, 8) + "shot number_pad.png\nkey Enter\n");
    EXPECT_EQ(InputNumber(0, 1000, caption_.c_str(), 0xFFFF, true), 540u);
    ExpectShot("number_pad.png");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), GraphMem.pointer));
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

TEST_F(NumberPadTest, NumbersEnteredByButtonsAndKeys) {
    struct Case {
        std::string script;
        uint32_t value;
    } cases[] = {
        {Digit(1) + Digit(2) + ClickOnPad(128, 118) + kOk, 120},         // "0"
        {Digit(1) + ClickOnPad(128, 98) + kOk, 100},                      // "00"
        {Digit(1) + ClickOnPad(128, 78) + kOk, 1000},                     // "000"
        {Digit(9) + ClickOnPad(160, 78) + kOk, 1000},                     // the maximum
        {Digit(5) + Digit(5) + ClickOnPad(160, 98) + Digit(3) + kOk, 53},  // delete the last digit
        {Digit(7) + ClickOnPad(160, 118) + Digit(4) + kOk, 4},             // clear
        {"text 99\nkey Backspace\nkey Enter\n", 9},
        {"text 12345\nkey Enter\nkey Escape\n", kNumberPadCancelled},  // out of range: Enter does nothing
        {"text 8\ntext x\nkey Enter\n", 1000},
        {kCancel, kNumberPadCancelled},
        {"click 10 10 right\n", kNumberPadCancelled},
    };
    for (const Case& c : cases) EXPECT_EQ(Enter(c.script), c.value) << c.script;
}

TEST_F(NumberPadTest, CancellingOnlyWhenAllowed) {
    EXPECT_EQ(Enter(kCancel + "key Escape\n" + ClickOnPad(100, 100, " right") + "text 7\nkey Enter\n", 3, 60, false),
                    7u);
}

TEST_F(NumberPadTest, OnlyClicksOnThePadCount) {
    // Above the pad's slider line but beside the pad: nothing changes.
    EXPECT_EQ(Enter("text 20\nclick 40 100\nwait 20\nclick 600 160\nwait 20\nkey Enter\n"), 20u);
    EXPECT_EQ(Enter(ClickOnPad(2, 8) + "key Enter\n", 5, 60), 5u);       // left of the slider: the minimum
    EXPECT_EQ(Enter(ClickOnPad(189, 8) + "key Enter\n", 5, 60), 60u);    // right of it: the maximum
}

TEST_F(NumberPadTest, EqualLimitsAnswerAtOnceAndNoEntryLooksLikeTheCancel) {
    EXPECT_EQ(InputNumber(5, 5, nullptr, 0xFFFF, true), 5u);
    EXPECT_EQ(InputNumber(9, 5, nullptr, 0xFFFF, true), 5u);
    EXPECT_EQ(InputNumber(0xFFFF, 0xFFFF, nullptr, 0xFFFF, true), kNumberPadLargest);
    EXPECT_EQ(Enter("text x\nkey Enter\n", 0, 99999), kNumberPadLargest);
}

}  // namespace
