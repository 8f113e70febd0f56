// The command panel, its submenu bar and the choice dialog over the
// strategic map on the headless screen: the panel with a ruler's figures and
// officials (data/command_panel.png), minimised into the corner panel
// (data/command_panel_minimised.png), each group's command codes, and a
// choice dialog with a face and a balloon (data/choice_dialog.png).
// OSK_REGENERATE=1 writes the expected frames anew.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/city_rules.h"
#include "data/current_ruler.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "map_fixture.h"
#include "screens/strategic_map.h"
#include "media/swap_memory.h"
#include "screens/choice_dialog.h"
#include "screens/command_panel.h"
#include "screens/command_submenu.h"
#include "screens/corner_panel.h"
#include "screens/officer_face.h"
#include "tools/data_file_output.h"
#include "ui/dialog_result.h"
#include "ui/game_window.h"
#include "ui/game_text_device.h"
#include "ui/window_image_store.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be read marks the test as failed by name but still returns, since a fatal
// assertion needs a function without a return value. Callers then go on with whatever bytes were
// read.
std::vector<uint8_t> BuiltFile(const char* name) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, bytes)) << name;
    return bytes;
}

// Read on first use and kept until the program ends, so that the tests drawing faces share one
// copy.
const std::vector<uint8_t>& Faces() {
    static const std::vector<uint8_t> faces = BuiltFile("KAODATAP.Q7");
    return faces;
}

// Faces as the face window draws them: picture n of the face file, in its
// frame.
void DrawTestFace(Canvas& canvas, int x, int y, int officer) {
    // A picture of 64 x 80 pixels has 640 bytes a plane, 1920 in three planes; officer 2 starts at
    // byte 3840. A number whose picture would pass the end of the file gets the frame alone.
    const size_t at = static_cast<size_t>(officer) * 1920;
    if (at + 1920 <= Faces().size())
        canvas.PutImage3Plane(x, y, 64, 80, 0, Faces().data() + at);
    canvas.DrawStateFrame(x - 4, y - 4);
}

// Fixture for the resident panels, which are globals, as are the memory blocks, the tables and the
// dialog result they work with. SetUp therefore puts these into a known state and TearDown takes
// them apart again; a test that installs its own panel services must put the empty ones back
// itself.
class CommandScreens : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The area must be open before a region can be taken from it.
        ASSERT_EQ(SwapMemMgr.Open(SwapFileSize), 1);
        ASSERT_EQ(WinExMem.Allocate(WinExMemSize), 1);
        // Freed first so that the block has this size whatever stood there before. The image store
        // is reset along with it: a place recorded for the former block means nothing in the new
        // one.
        WindowMem.Free();
        ASSERT_EQ(WindowMem.Allocate(WindowMemSize(false), 1), 1);
        WindowImageStore = WindowImageStoreState{};
        DialogResult = DialogResultState{};
        ResetGameTextState();
        ASSERT_TRUE(OpenGlyphRendering());
        for (auto [block, size] : {std::pair{&GraphMem, GraphMemSize}, std::pair{&PackMem, PackMemSize},
                                   std::pair{&MainWinMem, MainWinMemSize}}) {
            // A block that is already there is kept; its contents are written below in either
            // case.
            if (!block->IsAllocated()) {
                ASSERT_EQ(block->Allocate(size, 1), 1);
            }
        }
        const auto buttons = BuiltFile("BTNGRP.Q7"), graphics = BuiltFile("GRAPH.Q7"), mainwin = BuiltFile("MAINWIN.Q7");
        // The write below copies MainWinMemSize bytes from this buffer, so a shorter file would be
        // read past its end. The assertion stops the set-up before that.
        ASSERT_EQ(mainwin.size(), static_cast<size_t>(MainWinMemSize));
        GraphMem.Write(GraphMemButtonsOffset, buttons.data(), static_cast<int>(buttons.size()));
        GraphMem.Write(GraphMemGraphicsOffset, graphics.data(), static_cast<int>(graphics.size()));
        MainWinMem.Write(0, mainwin.data(), MainWinMemSize);
        SetOfficerFaceDrawer(DrawTestFace);
        ResetHelpContexts();
        ClearKeyQueue();

        // The tables are emptied before the officers and rulers are entered. Officer copies a name
        // without a terminator and relies on the zeros left here after a short one.
        std::memset(OfficerStateTable, 0, sizeof OfficerStateTable);
        std::memset(OfficerProfileTable, 0, sizeof OfficerProfileTable);
        std::memset(RulerTable, 0, sizeof RulerTable);
        for (int r = 1; r <= kRulerCount; ++r) {
            // A zeroed record would name officer 0 as lord and adviser; 0xFFFF stands for nobody.
            SetRulerOfficer(r, 0xFFFF);
            SetRulerAdviser(r, 0xFFFF);
        }
        SetYear(194);
        // March matters to the group tests: in January the appointment bar has a sixth button.
        SetMonth(3);
        SetSeason(0);
        // Ruler 1 holds two cities with officers in them; ruler 2 one city
        // without a merchant.
        Officer(1, "曹操", 1, kSeat);
        // Adviser and lord are both placed in the seat. The panel shows the adviser while he is
        // there, which a test below checks by moving him away.
        Officer(2, "荀彧", 1, kSeat);
        Officer(3, "夏侯惇", 1, kSeat);
        Officer(4, "郭嘉", 1, kOther);
        SetRulerOfficer(1, 1);
        SetRulerAdviser(1, 2);
        SetRulerGold(1, 12345);
        SetRulerFood(1, 67890);
        SetRulerActions(1, 3);
        Own(kSeat, 1, 3);
        Own(kOther, 1, 3);
        ChangeCityRuler(kSeat, 1);
        ChangeCityRuler(kOther, 1);
        SetFoodSellRate(12);
        SetFoodBuyRate(8);
        CurrentRuler = 1;
        CurrentRulerOfficer = 1;
        DialogResult = DialogResultState{};
    }
    void TearDown() override {
        // Closing puts back the screen a window has saved in WindowMem, so this comes before the
        // blocks are freed and the buttons destroyed. The loop ends because a closed panel leaves
        // the top of the manager.
        while (GamePanelManager.top != nullptr)
            GamePanelManager.top->Close();
        ResidentCommandPanel.DestroyButtons();
        ResidentCornerPanel.DestroyButton();
        SetCommandPanel(nullptr);
        SetCornerPanel(nullptr);
        SetOfficerFaceDrawer(nullptr);
        GamePanelManager = PanelManager{};
        DialogResult = DialogResultState{};
        GameMouse = Mouse{};
        GraphMem.Free();
        PackMem.Free();
        MainWinMem.Free();
        WindowMem.Free();
        SwapMemMgr.Close();
        SwapMemMgr.file.ReleaseImage();
        // The area behind the region is gone, so its start and position are dropped as well; the
        // next SetUp allocates it afresh.
        WinExMem = SwapRegion();
        MapTest::TearDown();
    }
    static void Officer(int n, const char* name, int ruler, int city) {
        const std::string sjis = host::Utf8ToSjis(name);
        // At most 6 bytes are copied, which is three double-byte characters: 夏侯惇 fills them
        // exactly, 曹操 takes 4.
        std::memcpy(GetOfficerProfileRecord(n).name, sjis.data(), std::min<size_t>(sjis.size(), 6));
        SetOfficerRuler(n, ruler);
        SetOfficerCity(n, city);
        SetOfficerStatus(n, 0);
    }
    // Plays a script through the panels' own event loop. The positions in it are screen positions,
    // so callers add the panel's place first.
    static void Run(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host::headless::LoadScript(script, error)) << error;
        PanelEvent event;
        // The loop runs on until the script is done and the buttons are up. The limit of 20000
        // polls keeps a script that does not finish from hanging the test; the 20 polls after it
        // let the last events reach their panel.
        for (int i = 0; i < 20000 && !(host::headless::ScriptFinished() && ButtonState == 0); ++i)
            PollEvent(event);
        for (int i = 0; i < 20; ++i)
            PollEvent(event);
    }
    // Gives the script text of a click and performs nothing: Run or Wait plays it. The pauses keep
    // clicks that follow each other apart.
    static std::string Click(int x, int y) {
        return "wait 20\nclick " + std::to_string(x) + " " + std::to_string(y) + "\nwait 20\n";
    }
    void OpenPanel() {
        // The map is drawn first because the panels stand over it. The corner panel is built too,
        // though not opened here, since minimising hands over to it.
        DrawMapView();
        ResidentCornerPanel.Build();
        ResidentCommandPanel.Build();
        ResidentCommandPanel.Open();
    }
    static constexpr int kSeat = 9, kOther = 10;
};

TEST_F(CommandScreens, ThePanelShowsTheRulersFiguresAndOfficials) {
    OpenPanel();
    // A panel 304 pixels wide stands flush with the right edge of the screen, at x = 336.
    EXPECT_EQ(ResidentCommandPanel.position.x, 640 - 304);
    ExpectFrame("command_panel");
}

TEST_F(CommandScreens, MinimisingHandsTheWaitBackAndLeavesTheCornerPanel) {
    OpenPanel();
    const Point p = ResidentCommandPanel.position;
    Run(Click(p.x + 254, p.y + 18));
    // The button itself only ends the player's wait, with 0xFFFF as the result. Taking the panel
    // away is left to the call of MinimizeCommandPanel that follows.
    EXPECT_EQ(DialogResult.done, 1);
    EXPECT_EQ(DialogResult.result, 0xFFFF);
    MinimizeCommandPanel();
    EXPECT_FALSE(ResidentCommandPanel.state & PanelOpen);
    ExpectFrame("command_panel_minimised");
}

TEST_F(CommandScreens, AnAdviserAwayFromTheSeatIsNotShownAndItsPlaceDrags) {
    SetOfficerCity(2, kOther);
    OpenPanel();
    // The point is relative to the panel. 0 means that no picture took the press, which leaves it
    // for dragging; 1 means that it was used up. The adviser's city is looked up at the press, so
    // moving him back counts without opening the panel again.
    EXPECT_EQ(ResidentCommandPanel.HitOfficialPicture(Point(160, 160)), 0);
    SetOfficerCity(2, kSeat);
    EXPECT_EQ(ResidentCommandPanel.HitOfficialPicture(Point(160, 160)), 1);
}

// What the officer list was asked to show. The record is global because the lambda that fills it
// captures nothing.
struct DutyPick {
    int calls = 0;
    std::vector<uint32_t> list;
    uint32_t columns = 0, flags = 0;
    std::string title;
};
DutyPick Picked;

TEST_F(CommandScreens, ADutyPictureListsItsOfficials) {
    SetOfficerPostFlags(3, PostMilitary);
    OpenPanel();
    Picked = DutyPick{};
    CommandPanelServices services;
    services.chooseOfficer = [](const uint32_t* list, uint32_t columns, uint32_t flags, const char* title) {
        ++Picked.calls;
        // The list carries no count: it ends at 0xFFFF, which is also the answer for no officer
        // chosen.
        for (const uint32_t* p = list; *p != 0xFFFF; ++p)
            Picked.list.push_back(*p);
        Picked.columns = columns;
        Picked.flags = flags;
        Picked.title = title != nullptr ? title : "";
        return 0xFFFF;
    };
    SetCommandPanelServices(services);
    // The military officials' picture.
    EXPECT_EQ(ResidentCommandPanel.HitOfficialPicture(Point(168 + 16, 184 + 16)), 1);
    EXPECT_EQ(Picked.calls, 1);
    EXPECT_EQ(Picked.list, std::vector<uint32_t>{3});
    EXPECT_EQ(Picked.columns, 0x3F0u);
    EXPECT_EQ(Picked.flags, 0x180u);
    EXPECT_EQ(Picked.title, host::Utf8ToSjis("軍事担当官一覧"));
    // No diplomacy officials: no list at all.
    EXPECT_EQ(ResidentCommandPanel.HitOfficialPicture(Point(72, 184)), 1);
    // The press counts as taken, yet the count of calls stays at 1.
    EXPECT_EQ(Picked.calls, 1);
    SetCommandPanelServices(CommandPanelServices{});
}

// A window standing on the screen keeps its saved area at the start of
// WindowMem while the panel redraws its officials: the screen under it
// comes back whole when it closes.
TEST_F(CommandScreens, TheOfficialsRedrawLeavesTheSavedAreaOfAnOpenWindow) {
    OpenPanel();
    class Cover : public GameWindow {
    public:
        Cover() { CreateModal(1, 0, 0, 0, 0); }
        void PaintContents() override { canvas.Clear(7); }
    } cover;
    // Takes just the left 320 columns. The panel begins at x = 336, so its own redraw cannot alter
    // the comparison; the window covers columns 0 to 319, and what comes back there is its saved
    // area.
    auto shown = [] {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 320; ++x) pixels.push_back(*PixelAddress(x, y));
        return pixels;
    };
    const std::vector<uint8_t> before = shown();
    cover.MoveResize(0, 40, 320, 300);
    // The test depends on this: with the saved area at offset 0, a redraw that used the start of
    // WindowMem as working space would overwrite it.
    ASSERT_EQ(cover.imageOffset, 0);
    // Drawn pressed and then released, the pictures go through two redraws while the window is
    // still open. Its Close then restores the screen from the saved area.
    ResidentCommandPanel.DrawOfficialButtons(CommandPanel::kAllPressed);
    ResidentCommandPanel.DrawOfficialButtons(CommandPanel::kNonePressed);
    cover.Close();
    EXPECT_EQ(shown(), before);
}

TEST_F(CommandScreens, TheOfficersButtonLetsThePlayersWaitGoOn) {
    OpenPanel();
    static int picks = 0;
    // The initialiser of a static runs once in the program, so the count is set back here for a
    // repeated run.
    picks = 0;
    CommandPanelServices services;
    services.chooseOfficer = [](const uint32_t* list, uint32_t, uint32_t, const char*) {
        // The first list answers with its first officer and the second with none. Two calls thus
        // show that the list comes again after a choice and that the empty answer ends it.
        return ++picks == 1 ? static_cast<int>(list[0]) : 0xFFFF;
    };
    SetCommandPanelServices(services);
    const Point p = ResidentCommandPanel.position;
    Run(Click(p.x + 234, p.y + 18));
    EXPECT_EQ(picks, 2);
    // Unlike the minimise button, this one leaves the wait without a result, and scrolling at the
    // screen's edge is on again afterwards.
    EXPECT_EQ(DialogResult.done, 0);
    EXPECT_EQ(DialogResult.result, kNoDialogResult);
    EXPECT_TRUE(EdgeScrollEnabled);
    SetCommandPanelServices(CommandPanelServices{});
}

// A group of the panel and the number of buttons its submenu bar has in the state the code test
// sets up.
struct GroupCase {
    int group;
    int buttons;  // 0: the code comes at once
};
// Where the group buttons stand on the panel.
constexpr int kGroupPlaces[13][2] = {{10, 120}, {46, 120},  {82, 120},  {118, 120}, {154, 120}, {190, 120}, {226, 120},
                                     {20, 196}, {216, 196}, {12, 228}, {224, 228}, {4, 260},   {232, 260}};
// Group 3 stands here with the five buttons of an ordinary month; January or the first month would
// give it six.
constexpr GroupCase kGroups[] = {{0, 0}, {1, 0}, {2, 5}, {3, 5}, {4, 0},  {5, 5}, {6, 0},
                                 {7, 6}, {8, 4}, {9, 5}, {10, 2}, {11, 4}, {12, 0}};

TEST_F(CommandScreens, EachGroupGivesItsCommandCodes) {
    // With March from SetUp this is neither January nor the first month, as the table's five
    // appointment buttons need.
    GameState.monthsPlayed = 5;
    OpenPanel();
    for (const GroupCase& c : kGroups) {
        SCOPED_TRACE(c.group);
        DialogResult = DialogResultState{};
        const Point p = ResidentCommandPanel.position;
        Run(Click(p.x + kGroupPlaces[c.group][0] + 18, p.y + kGroupPlaces[c.group][1] + 12));
        CommandSubmenu& bar = ResidentCommandSubmenu;
        if (c.buttons == 0) {
            EXPECT_FALSE(bar.state & PanelOpen);
            // A command code is 256 + 16 * group + item. A group without a bar gives item 0 at
            // once, so group 4 gives 320.
            EXPECT_EQ(DialogResult.result, 256 + 16 * c.group);
            continue;
        }
        ASSERT_TRUE(bar.state & PanelOpen);
        EXPECT_EQ(bar.buttonCount, c.buttons);
        EXPECT_EQ(CurrentHelpContext(), SubmenuHelpContexts[c.group]);
        EXPECT_EQ(DialogResult.result, kNoDialogResult);
        // The last button is the one pressed, which checks the count as well as the code. In group
        // 7 it is item 5: 12 + 160 + 16 puts the click at x = 188 on the bar, and the code is 256
        // + 112 + 5 = 373.
        const int item = c.buttons - 1;
        Run(Click(bar.position.x + 12 + 32 * item + 16, bar.position.y + 24));
        EXPECT_FALSE(bar.state & PanelOpen);
        EXPECT_EQ(DialogResult.result, 256 + 16 * c.group + item);
        // Closing the bar must also take its help context away, or help would go on describing the
        // submenu.
        EXPECT_NE(CurrentHelpContext(), SubmenuHelpContexts[c.group]);
    }
}

// Every bar as the player sees it over the panel, one under the other in
// the group order (data/command_submenus.png): each icon names its item as
// the group's handler orders them (personnel: reward, items, posts,
// soldiers, banquet; appointment: the posts 軍事 人事 内政 外交 計略 and
// none; system: settings, save, load, editor, end; ...), inside its frame.
TEST_F(CommandScreens, EachBarNamesItsCommandsInTheirOrder) {
    // January brings out the sixth appointment, so the sheet shows it too. The button counts of
    // the table serve here just to pass over the groups without a bar.
    SetMonth(1);
    OpenPanel();
    // The sheet starts as a copy of the frame with the panel, and the bars are pasted over it at x
    // = 8, one every 52 rows. Eight groups have a bar, so the last begins at y = 364.
    host::headless::FrameShot sheet = host::headless::CurrentFrame();
    int row = 0;
    for (const GroupCase& c : kGroups) {
        if (c.buttons == 0)
            continue;
        SubmenuPosition = Point(8, 0);
        OpenCommandGroup(c.group);
        // The shot is taken while the bar is open. The bar is closed before the next group opens,
        // so each is copied from a screen with one bar.
        const host::headless::FrameShot shot = host::headless::CurrentFrame();
        CommandSubmenu& bar = ResidentCommandSubmenu;
        for (int y = 0; y < bar.rect.h; ++y)
            for (int x = 0; x < bar.rect.w; ++x)
                sheet.pixels[static_cast<size_t>(row * 52 + y) * sheet.width + 8 + x] =
                    shot.pixels[static_cast<size_t>(bar.position.y + y) * shot.width + bar.position.x + x];
        bar.Close();
        ++row;
    }
    ExpectShotMatches(sheet, "command_submenus");
}

TEST_F(CommandScreens, AppointmentsHaveASixthCommandInJanuaryAndTheFirstMonth) {
    struct {
        int month, played, buttons;
    } cases[] = {{1, 7, 6}, {3, 1, 6}, {3, 7, 5}};
    for (auto c : cases) {
        SetMonth(c.month);
        GameState.monthsPlayed = static_cast<uint16_t>(c.played);
        OpenCommandGroup(3);
        EXPECT_EQ(ResidentCommandSubmenu.buttonCount, c.buttons) << c.month << " " << c.played;
        ResidentCommandSubmenu.Close();
    }
}

TEST_F(CommandScreens, ABarDraggedToTheEdgeStaysOnTheScreenForAWiderGroup) {
    OpenCommandGroup(10);
    ResidentCommandSubmenu.Close();
    // 88 is the width of a bar with two buttons, 2 * 32 + 24, so its right edge was at 630. Six
    // buttons need 216 pixels, and from x = 542 they would reach 758.
    SubmenuPosition = Point(630 - 88, 200);  // where a drag of the two-button bar ended
    OpenCommandGroup(7);
    EXPECT_EQ(ResidentCommandSubmenu.rect.w, 32 * 6 + 24);
    // The bar moves left to 640 - 216 = 424. The division rounds down to a multiple of 8, which
    // 424 already is.
    EXPECT_EQ(ResidentCommandSubmenu.position.x, (640 - 216) / 8 * 8);
    EXPECT_EQ(ResidentCommandSubmenu.position.x % 8, 0);
    ResidentCommandSubmenu.Close();
}

// A right click, or Escape, closes only the bar.
TEST_F(CommandScreens, ARightClickOrEscapeClosesOnlyTheBar) {
    OpenPanel();
    // The panel is opened once for both inputs, so the second round also shows that the first left
    // it usable.
    for (const char* input : {"click 300 300 right", "key Escape"}) {
        SCOPED_TRACE(input);
        OpenCommandGroup(2);
        ASSERT_TRUE(ResidentCommandSubmenu.state & PanelOpen);
        Run(std::string("wait 20\n") + input + "\nwait 20\n");
        EXPECT_FALSE(ResidentCommandSubmenu.state & PanelOpen);
        EXPECT_TRUE(ResidentCommandPanel.state & PanelOpen);
        // The input is used up by the bar: the player's wait is not ended, and the help goes back
        // to the base context.
        EXPECT_EQ(DialogResult.done, 0);
        EXPECT_EQ(CurrentHelpContext(), BaseHelpContext);
    }
}

// Labels and words of a test step: two choices with a speaker and his
// words, and one without either.
const std::string kLabels[3] = {host::Utf8ToSjis("攻撃"), host::Utf8ToSjis("守備"), host::Utf8ToSjis("撤退")};
// These point into the strings above, which must stay ahead of them: objects of one file are
// initialised in the order they stand.
const char* const kLabelTexts[3] = {kLabels[0].c_str(), kLabels[1].c_str(), kLabels[2].c_str()};
const std::string kWords = host::Utf8ToSjis("殿、いかがなさいますか。");
const std::string kSide = host::Utf8ToSjis("兵を出す\n城を守る\n兵を退く");

// The menu holds bare pointers, so its texts are objects of the whole file and outlive the
// returned value. Officer 2 is the speaker, and the last 1 asks for the second button.
ChoiceMenu SpeakerMenu() {
    return ChoiceMenu{3, nullptr, nullptr, kLabelTexts, nullptr, nullptr, 336, 128, 0, 2, kSide.c_str(),
                      kWords.c_str(), 1};
}
// Two of the three labels are used. The width of 300 is narrower than the dialog gets, which a
// test below relies on.
ChoiceMenu PlainMenu() {
    return ChoiceMenu{2, nullptr, nullptr, kLabelTexts, nullptr, nullptr, 300, 100, 0, kNoSpeaker, nullptr, nullptr, 0};
}

class ChoiceDialogs : public CommandScreens {
protected:
    void SetUp() override {
        CommandScreens::SetUp();
        // The place is shared and outlasts a dialog, so one test's position would otherwise decide
        // where the next test's dialog opens.
        ChoicePosition = Point(0xFFFF, 0);
        ResidentChoiceDialog.Build();
    }
    void TearDown() override {
        // Closed first, while its buttons still exist and before the base class frees the window
        // memory.
        ResidentChoiceDialog.Close();
        ResidentChoiceDialog.DestroyButtons();
        CommandScreens::TearDown();
    }
    // Unlike Run, the script is played inside the wait itself, and the call returns with the
    // dialog's result. A script must therefore contain an input that gives one.
    static int Wait(const std::string& script) {
        std::string error;
        EXPECT_TRUE(host::headless::LoadScript(script, error)) << error;
        return WaitDialogResult();
    }
};

TEST_F(ChoiceDialogs, ASpeakerStepShowsFaceBalloonAndChoices) {
    DrawMapView();
    const ChoiceMenu menu = SpeakerMenu();
    ResidentChoiceDialog.SetContent(menu);
    ChoiceDialog& d = ResidentChoiceDialog;
    // The speaker's part adds 96 pixels above the 128 asked for, and the choices and OK move down
    // by the same 96.
    EXPECT_EQ(d.rect.h, 128 + 96);
    EXPECT_EQ(d.choices[0]->rect.y, 96 + 36);
    EXPECT_EQ(d.okButton.rect.y, 96 + 8);
    EXPECT_EQ(d.position.x % 8, 0);
    ExpectFrame("choice_dialog");
    const Point p = d.position;
    // Choices stand 28 pixels apart and count from 0, so a click 28 below the first gives 1. The
    // three waits use the dialog opened by one SetContent: a result does not close it.
    EXPECT_EQ(Wait(Click(p.x + 64 + 40, p.y + 96 + 36 + 28 + 10)), 1);
    EXPECT_EQ(Wait(Click(p.x + 184 + 20, p.y + 96 + 18)), kChoiceOk);
    EXPECT_EQ(Wait("wait 20\nclick " + std::to_string(p.x + 300) + " " + std::to_string(p.y + 200) + " right\nwait 20\n"),
              kChoiceCancel);
}

TEST_F(ChoiceDialogs, AStepWithoutSecondButtonHasOnlyOkAndPassesRightClicksOn) {
    const ChoiceMenu menu = PlainMenu();
    ResidentChoiceDialog.SetContent(menu);
    ChoiceDialog& d = ResidentChoiceDialog;
    // The menu asks for 300 and gets 336. Without a second button OK stands at x = 248, not at the
    // 184 it has beside one.
    EXPECT_EQ(d.rect.w, 336);
    EXPECT_EQ(d.okButton.rect.x, 248);
    EXPECT_EQ(d.okButton.rect.y, 8);
    EXPECT_FALSE(d.cancelButton.state & PushButtonVisible);
    PanelEvent event;
    event.type = PanelEventRightClick;
    DialogResult = DialogResultState{};
    // Handed straight to the dialog, the event is not taken: 0 passes it on, and no result is set.
    // With a second button the same click cancels.
    EXPECT_EQ(d.OnRightClick(event), 0);
    EXPECT_EQ(DialogResult.result, kNoDialogResult);
}

TEST_F(ChoiceDialogs, ADialogDraggedToTheCornerComesBackOnTheScreen) {
    ChoicePosition = Point(600, 440);
    const ChoiceMenu menu = SpeakerMenu();
    ResidentChoiceDialog.SetContent(menu);
    // From (600, 440) a dialog of 336 x 224 would end at (936, 664), so it is moved back to (304,
    // 256), where it just fits.
    EXPECT_EQ(ResidentChoiceDialog.position.x, 640 - 336);
    EXPECT_EQ(ResidentChoiceDialog.position.y, 480 - 224);
}

TEST_F(ChoiceDialogs, AnOpenDialogKeepsItsChoicesWhenTheTextsChange) {
    ChoiceMenu menu = SpeakerMenu();
    ResidentChoiceDialog.SetContent(menu);
    // A bare pointer kept to compare identity. Were the choices built anew by the second
    // SetContent, it would point to a destroyed button.
    TextButton* first = ResidentChoiceDialog.choices[0].get();
    menu.secondText = kLabelTexts[2];
    ResidentChoiceDialog.SetContent(menu);
    EXPECT_EQ(ResidentChoiceDialog.choices[0].get(), first);
    // The label is changed on the button itself, and RedrawChoice shows it without touching the
    // other choices, so there are still three.
    first->label = kLabelTexts[2];
    ResidentChoiceDialog.RedrawChoice(0);
    EXPECT_EQ(ResidentChoiceDialog.choices.size(), 3u);
}

}  // namespace
