// The step engine of the command forms through the choice dialog (forward,
// back, to the summary and out of it, cancelled) and the slots of the
// command reports.
#include <string>

#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/ruler_table.h"
#include "info_window_fixture.h"
#include "screens/choice_dialog.h"
#include "screens/command_forms.h"
#include "ui/message_engine.h"

namespace {

const std::string kStepLabels[3] = {host::Utf8ToSjis("都市"), host::Utf8ToSjis("武将"), host::Utf8ToSjis("陣形")};
const char* const kStepLabelTexts[3] = {kStepLabels[0].c_str(), kStepLabels[1].c_str(), kStepLabels[2].c_str()};
constexpr uint8_t kBackSteps[3] = {255, 0, 1};
constexpr uint8_t kRevisits[3] = {0, 1, 0};

ChoiceMenu StepMenu(uint32_t summary) {
    return ChoiceMenu{3,   kBackSteps, kRevisits, kStepLabelTexts, nullptr,    nullptr, 336,
                      120, summary,    kNoSpeaker, nullptr,        nullptr,    0};
}

class CommandForms : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        ChoicePosition = Point(0xFFFF, 0);
        ResidentChoiceDialog.Build();
    }
    void TearDown() override {
        ResidentChoiceDialog.Close();
        ResidentChoiceDialog.DestroyButtons();
        InfoWindowTest::TearDown();
    }
    static bool DialogOpen() { return (ResidentChoiceDialog.state & PanelOpen) != 0; }
    // A click on the open dialog, at a place of its own.
    static std::string ClickDialog(int x, int y) {
        const Point p = ResidentChoiceDialog.position;
        return Click(p.x + x, p.y + y);
    }
};

TEST_F(CommandForms, StepsGoForwardAndBackWithoutASummary) {
    ChoiceMenu menu = StepMenu(0);
    const std::string words = host::Utf8ToSjis("前の文");
    menu.text = words.c_str();
    menu.secondButton = 0;
    EXPECT_EQ(NextCommandStep(menu, 2, StepRestart), 0);
    EXPECT_EQ(menu.text, nullptr);
    EXPECT_EQ(menu.secondButton, 1u);
    EXPECT_EQ(NextCommandStep(menu, 0, StepNext), 1);
    EXPECT_EQ(NextCommandStep(menu, 1, StepBack), 0);
    EXPECT_EQ(NextCommandStep(menu, 1, StepNext), 2);
    EXPECT_EQ(NextCommandStep(menu, 2, StepNext), StepDone);
    EXPECT_EQ(NextCommandStep(menu, 0, StepBack), StepCancelled);  // no step before the first
    EXPECT_EQ(NextCommandStep(menu, 1, 7), 7);                     // other codes pass
    ChoiceMenu bare = menu;
    bare.backSteps = nullptr;
    EXPECT_EQ(NextCommandStep(bare, 2, StepBack), StepCancelled);
}

TEST_F(CommandForms, TheSummaryReopensStepsAndEndsOnOkOrCancel) {
    LoadOnTheMap(1);
    ChoiceMenu menu = StepMenu(1);
    EXPECT_EQ(NextCommandStep(menu, 0, StepRestart), 0);
    EXPECT_EQ(NextCommandStep(menu, 0, StepNext), 1);
    EXPECT_EQ(NextCommandStep(menu, 1, StepNext), 2);
    EXPECT_EQ(NextCommandStep(menu, 2, StepNext), StepSummary);
    EXPECT_TRUE(DialogOpen());

    // A step's button on the summary gives that step; after it the summary
    // comes back, or the next step follows where the step allows it.
    Script(ClickDialog(64 + 40, 36 + 10));
    EXPECT_EQ(NextCommandStep(menu, StepSummary, StepNext), 0);
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(NextCommandStep(menu, 0, StepNext), StepSummary);
    EXPECT_EQ(NextCommandStep(menu, 1, StepNext), 2);
    // Back from a step shown from the summary waits on the summary again.
    Script(ClickDialog(64 + 40, 36 + 28 + 10));
    EXPECT_EQ(NextCommandStep(menu, 2, StepBack), 1);
    // OK closes the dialog: done.
    Script(ClickDialog(184 + 20, 18));
    EXPECT_EQ(NextCommandStep(menu, StepSummary, StepSummary), StepDone);
    EXPECT_FALSE(DialogOpen());

    // Once more, to the summary and out with a right click: cancelled.
    EXPECT_EQ(NextCommandStep(menu, 0, StepRestart), 0);
    EXPECT_EQ(NextCommandStep(menu, 2, StepNext), StepSummary);
    const Point p = ResidentChoiceDialog.position;
    Script("wait 20\nclick " + std::to_string(p.x + 300) + " " + std::to_string(p.y + 100) + " right\nwait 20\n");
    EXPECT_EQ(NextCommandStep(menu, StepSummary, StepNext), StepCancelled);
    EXPECT_FALSE(DialogOpen());
}

TEST_F(CommandForms, ReportsFillTheOfficerSlotsAndFindTheLord) {
    Load(1);
    const int city = GetRulerFirstCity(1);
    const int lord = GetRulerOfficer(1);
    EXPECT_STREQ(FormatCommandText(18091, city, 0xFFFF, 5), "");
    const std::string text = FormatCommandTextPair(18091, city, 5, 6, 7);
    EXPECT_EQ(text, std::string(GetOfficerName(5)) + host::Utf8ToSjis("に預ける兵数"));
    const MessageArgs& args = GetMessageArgs();
    EXPECT_EQ(args.officers[0], 5u);
    EXPECT_EQ(args.officers[1], 6u);
    EXPECT_EQ(args.officers[2], 7u);
    EXPECT_EQ(args.officers[3], static_cast<uint32_t>(lord));
    EXPECT_EQ(args.officers[4], 0xFFFFu);
    EXPECT_EQ(args.cities[0], static_cast<uint32_t>(city));
    // A vacant city: the lord of the second officer.
    int vacant = 1;
    while (!IsCityVacant(vacant)) ++vacant;
    FormatCommandTextPair(18091, vacant, 5, 6, lord);
    EXPECT_EQ(GetMessageArgs().officers[3], static_cast<uint32_t>(lord));
    FormatCommandTextFull(18091, city, 5, 6, 7, 9, 10);
    EXPECT_EQ(GetMessageArgs().officers[3], 9u);
    EXPECT_EQ(GetMessageArgs().officers[4], 10u);
}

}  // namespace
