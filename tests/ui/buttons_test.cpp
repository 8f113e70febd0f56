// The buttons on scripted input and as drawn: pressed, held, released
// outside, greyed, hidden and toggled; the colour words and patterns; the
// picture ids and the greyed and icon pictures.
#include <gtest/gtest.h>

#include <vector>

#include "media/planar_image.h"
#include "tools/planar_picture.h"
#include "ui/button_drawing.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"
#include "window_fixture.h"

namespace {

using Buttons = WindowTest;

// A window at (80, 80) holding one button at (20, 20), 80 x 24, so the
// button's screen centre is (140, 112).
template <typename Button>
struct ButtonScene {
    ButtonScene() : window(5) {
        button.InitBounds(300, 20, 20, 80, 24);
        button.label = "\x8c\x88";  // 決
        window.AddChild(&button);
        window.MoveResize(80, 80, 200, 100);
    }
    // The events the window received from the button.
    int Reports() const {
        int n = 0;
        for (const PanelEvent& e : window.events)
            n += e.type == PanelEventLeftClick && e.id == 300;
        return n;
    }
    PlainWindow window;
    Button button;
};

TEST_F(Buttons, APressReleasedOutsideReportsNothingAndLooksUnpressed) {
    ButtonScene<TextButton> s;
    const int raised = At(81 + 20, 81 + 20);  // the white line inside the outline
    PressAt(140, 112);
    RunScript("wait 5\nmove 250 170\nwait 5\nup 250 170\n");
    PollUntilScriptDone();
    EXPECT_EQ(s.Reports(), 0);
    EXPECT_EQ(s.button.state & PushButtonPressed, 0);
    EXPECT_EQ(At(81 + 20, 81 + 20), raised);
    // Dragged off and back on, it reports.
    PressAt(140, 112);
    RunScript("wait 5\nmove 250 170\nwait 5\nmove 141 113\nwait 5\nup 141 113\n");
    PollUntilScriptDone();
    EXPECT_EQ(s.Reports(), 1);
}

TEST_F(Buttons, WhileHeldTheButtonIsDrawnSunken) {
    ButtonScene<TextButton> s;
    EXPECT_EQ(At(101, 101), 16 + 15);  // raised: white top-left inner line
    s.button.DrawState(1);
    EXPECT_EQ(At(101, 101), 16 + 0);  // sunken: black
    EXPECT_EQ(At(80 + 20 + 78, 80 + 20 + 22), 16 + 14);  // no shadow line
}

TEST_F(Buttons, DisabledAndHiddenButtonsDoNotReact) {
    ButtonScene<TextButton> s;
    s.button.enabled = 0;
    RunScript("wait 5\nclick 140 112\n");
    PollUntilScriptDone();
    EXPECT_EQ(s.Reports(), 0);
    s.button.enabled = 1;
    s.button.state &= ~PushButtonVisible;
    s.window.canvas.Clear(3);
    s.button.Draw();
    EXPECT_EQ(At(140, 112), 16 + 3);  // nothing drawn
    RunScript("wait 5\nclick 140 112\n");
    PollUntilScriptDone();
    EXPECT_EQ(s.Reports(), 0);
}

TEST_F(Buttons, ADisabledLabelIsDimmed) {
    ButtonScene<TextButton> s;
    auto inked = [] {
        int n = 0;
        for (int y = 104; y < 120; ++y)
            for (int x = 132; x < 148; ++x)
                n += At(x, y) == 16 + 0;
        return n;
    };
    const int full = inked();
    s.button.enabled = 0;
    s.button.Draw();
    const int dimmed = inked();
    EXPECT_GT(full, 0);
    EXPECT_GT(dimmed, 0);
    EXPECT_LT(dimmed, full);
}

struct ColourCase {
    const char* name;
    int word;
    int normal[2], pressed[2];  // the two pixels at the box's first two columns of an inner row
};

const ColourCase ColourCases[] = {
    {"plain_with_pressed_colour", 0x0E07, {7, 7}, {14, 14}},
    {"pattern_seven_both_states", 135, {9, 12}, {9, 12}},
    {"pattern_two", 0x82, {11, 12}, {11, 12}},
};

class ButtonColours : public WindowTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(ButtonColours, FillTheBoxAsTheWordSays) {
    const ColourCase& c = GetParam();
    ButtonScene<TextButton> s;
    s.button.label = nullptr;
    s.button.boxColour = c.word;
    s.button.Draw();
    // Row 3 of the box from its top (odd from the first row 0... row 4 is even).
    EXPECT_EQ(At(104, 104) - 16, c.normal[0]);
    EXPECT_EQ(At(105, 104) - 16, c.normal[1]);
    EXPECT_EQ(At(104, 105) - 16, c.normal[1]);  // the second row starts with the second colour
    s.button.DrawState(1);
    EXPECT_EQ(At(104, 104) - 16, c.pressed[0]);
    EXPECT_EQ(At(105, 104) - 16, c.pressed[1]);
}

INSTANTIATE_TEST_SUITE_P(Words, ButtonColours, testing::ValuesIn(ColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A press and its release in one instant press a button and a toggle once,
// landing on each read of a poll.
TEST_F(Buttons, ATapPressesAButtonAndAToggleOnce) {
    ButtonScene<TextButton> plain;
    for (const char* wait : {"wait 5\n", "wait 6\n", "wait 7\n"}) {
        RunScript(std::string(wait) + "tap 140 112\n");
        PollUntilScriptDone();
    }
    EXPECT_EQ(plain.Reports(), 3);
    EXPECT_EQ(plain.button.state & PushButtonPressed, 0);
    plain.window.Close();
    for (const char* wait : {"wait 5\n", "wait 6\n", "wait 7\n"}) {
        ButtonScene<ToggleTextButton> toggle;
        RunScript(std::string(wait) + "tap 140 112\n");
        PollUntilScriptDone();
        EXPECT_EQ(toggle.Reports(), 1) << wait;
        EXPECT_EQ(toggle.button.state & PushButtonPressed, 1) << wait;
    }
}

TEST_F(Buttons, AToggleStaysOnAndIgnoresASecondClick) {
    ButtonScene<ToggleTextButton> s;
    RunScript("wait 5\nclick 140 112\n");
    PollUntilScriptDone();
    EXPECT_EQ(s.Reports(), 1);
    EXPECT_EQ(s.button.state & PushButtonPressed, 1);
    RunScript("wait 5\nclick 140 112\n");
    PollUntilScriptDone();
    EXPECT_EQ(s.Reports(), 1);
    // Released outside, an off toggle stays off.
    s.button.state &= ~PushButtonPressed;
    PressAt(140, 112);
    RunScript("wait 5\nmove 300 300\nwait 5\nup 300 300\n");
    PollUntilScriptDone();
    EXPECT_EQ(s.Reports(), 1);
    EXPECT_EQ(s.button.state & PushButtonPressed, 0);
}

// GraphMem with a 40 x 20 picture of one colour at 0 and another at 400, a
// 44 x 20 one at 800, and a 32 x 16 icon of colour 9 with a hole of colour
// 0 at 2000.
void PutPictures() {
    auto solid = [](int w, int h, int colour) {
        return EncodePlanar(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h), static_cast<uint8_t>(colour)));
    };
    const std::vector<uint8_t> normal = solid(40, 20, 14), pressed = solid(40, 20, 13), wide = solid(48, 20, 14);
    std::vector<uint8_t> iconPixels(32 * 16, 9);
    iconPixels[0] = 0;
    const std::vector<uint8_t> icon = EncodePlanar(32, 16, iconPixels);
    GraphMem.Write(0, normal.data(), static_cast<int>(normal.size()));
    GraphMem.Write(400, pressed.data(), static_cast<int>(pressed.size()));
    GraphMem.Write(800, wide.data(), static_cast<int>(wide.size()));
    GraphMem.Write(2000, icon.data(), static_cast<int>(icon.size()));
}

TEST_F(Buttons, PictureButtonsReportTheLowTwelveBitsAndGreyWhenDisabled) {
    PutPictures();
    PlainWindow w(5);
    PictureButton b;
    b.InitBounds(0x1101, 8, 8, 40, 20, 0, 400, false);
    w.AddChild(&b);
    w.MoveResize(0, 0, 100, 60);
    EXPECT_EQ(At(10, 10), 16 + 14);
    RunScript("wait 5\nclick 20 15\n");
    PollUntilScriptDone();
    ASSERT_FALSE(w.events.empty());
    EXPECT_EQ(w.events.back().id, 0x101);
    b.enabled = 0;
    b.Draw();
    // A checkerboard of the picture and grey: even rows keep even columns.
    EXPECT_EQ(At(8, 8), 16 + 14);
    EXPECT_EQ(At(9, 8), 16 + 8);
    EXPECT_EQ(At(8, 9), 16 + 8);
    EXPECT_EQ(At(9, 9), 16 + 14);
    RunScript("wait 5\nclick 20 15\n");
    const size_t before = w.events.size();
    PollUntilScriptDone();
    for (size_t i = before; i < w.events.size(); ++i)
        EXPECT_NE(w.events[i].id, 0x101);
}

TEST_F(Buttons, GreyingATransparentPictureKeepsItsEdgeTransparent) {
    // 12 pixels of colour 14 and 4 of colour 0 a row, greyed as 12 wide.
    std::vector<uint8_t> pixels(32, 14);
    for (int y = 0; y < 2; ++y)
        for (int x = 12; x < 16; ++x)
            pixels[static_cast<size_t>(y * 16 + x)] = 0;
    std::vector<uint8_t> picture = EncodePlanar(16, 2, pixels);
    GreyButtonPicture(picture.data(), 12, 2, true);
    for (int row = 0; row < 2; ++row) {
        const uint8_t* g = picture.data() + row * 8 + 4;  // the last group of the row
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(g[k] & 0x0F, 0) << "beyond the width stays colour 0, plane " << k;
        // Inside: colour 14 (planes 1-3) where the mask keeps, 8 (plane 3) elsewhere.
        EXPECT_EQ(g[1] & 0xF0, row == 0 ? 0xA0 : 0x50);
        EXPECT_EQ(g[3] & 0xF0, 0xF0);
        EXPECT_EQ(g[0] & 0xF0, 0);
    }
}

struct IconCase {
    int w, h, pressed;
    IconPlacement at;
};

TEST(IconPlacements, CentreTheIconOnItsPicture) {
    const IconCase cases[] = {
        {32, 16, 0, {0, 0, 0}},  {48, 20, 0, {0, 8, 2}}, {44, 20, 0, {6, 0, 2}},
        {40, 24, 0, {4, 0, 4}},  {40, 24, 1, {4, 0, 6}}, {40, 16, 1, {4, 0, 0}},
    };
    for (const IconCase& c : cases) {
        const IconPlacement at = PlaceIcon(c.w, c.h, c.pressed);
        EXPECT_EQ(at.shift, c.at.shift) << c.w;
        EXPECT_EQ(at.x, c.at.x) << c.w;
        EXPECT_EQ(at.y, c.at.y) << c.w << " " << c.h;
    }
}

TEST_F(Buttons, AnIconButtonDrawsItsIconOverThePictureWithColourZeroClear) {
    PutPictures();
    PlainWindow w(5);
    IconPictureButton b;
    b.InitBounds(264, 0, 0, 48, 20, 800, 800, 2000);
    w.AddChild(&b);
    w.MoveResize(0, 0, 100, 60);
    EXPECT_EQ(At(8, 2), 16 + 14);   // the icon's hole shows the picture
    EXPECT_EQ(At(9, 2), 16 + 9);    // the icon at (8, 2)
    EXPECT_EQ(At(7, 2), 16 + 14);
    EXPECT_EQ(At(39, 17), 16 + 9);
    EXPECT_EQ(At(40, 17), 16 + 14);
}

}  // namespace
