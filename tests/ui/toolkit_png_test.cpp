// The look of the toolkit's controls on the headless screen: a framed game
// window holding every kind of button (text, toggle text, picture, icon
// picture, toggle picture) in its normal, pressed, on and greyed looks, both
// scroll bars with the standard arrows and the size grip, and a message box
// of two text buttons over it; compared with the committed frame
// (data/toolkit.png). OSK_REGENERATE=1 writes the expected frame anew.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "tools/planar_picture.h"
#include "ui/game_text_device.h"
#include "ui/picture_button.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_pictures.h"
#include "ui/size_grip.h"
#include "ui/text_button.h"
#include "window_fixture.h"

namespace {

// Where the test's button pictures lie in GraphMem: the standard OK and
// cancel pictures and an icon button's frame with its icons.
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352, kCancelPicture = 14752, kCancelPressed = 15152;
constexpr uint32_t kFramePicture = 41664, kFramePressed = 42064;
constexpr uint32_t kMapIcon = 34240, kBannerIcon = 34496;

// A 40 x 20 lacquered key with a two-character brush label: a dark rim, a
// raised face, the label in ink (lowered a pixel when pressed).
std::vector<uint8_t> KeyPicture(const char* utf8, int face, int ink, bool pressed) {
    constexpr int w = 40, h = 20;
    std::vector<uint8_t> px(w * h, static_cast<uint8_t>(face));
    for (int x = 0; x < w; ++x)
        px[x] = px[(h - 1) * w + x] = 0;
    for (int y = 0; y < h; ++y)
        px[y * w] = px[y * w + w - 1] = 0;
    for (int x = 1; x < w - 1; ++x) {
        px[w + x] = pressed ? 8 : 15;
        if (!pressed)
            px[(h - 2) * w + x] = 8;
    }
    for (int y = 1; y < h - 1; ++y) {
        px[y * w + 1] = pressed ? 8 : 15;
        if (!pressed)
            px[y * w + w - 2] = 8;
    }
    const std::string sjis = host::Utf8ToSjis(utf8);
    const int p = pressed ? 1 : 0;
    for (size_t i = 0; i + 1 < sjis.size(); i += 2) {
        uint8_t glyph[32];
        const unsigned code = static_cast<uint8_t>(sjis[i]) << 8 | static_cast<uint8_t>(sjis[i + 1]);
        RenderGameGlyph(code, glyph);
        const int left = 4 + static_cast<int>(i / 2) * 16 + p;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((glyph[y * 2 + x / 8] >> (7 - x % 8)) & 1) {
                    const int sy = 2 + y + p, sx = left + x;
                    if (sy < h - 1 && sx < w - 1)
                        px[static_cast<size_t>(sy * w + sx)] = static_cast<uint8_t>(ink);
                }
    }
    return EncodePlanar(w, h, px);
}

// 32 x 16 icons, one character a pixel, hexadecimal colours, '.' clear.
constexpr const char* kMapIconArt[16] = {
    "................................", "......2222222222222222222.......", ".....2eeeeeeeeeeeeeeeeeee2......",
    ".....2ee11eeeeeeeeeeee9ee2.....", ".....2e1111eeeeeee99999ee2.....", "....2ee11111eeee999eeeeee2.....",
    "....2eee1111ee999eeeeaeee2.....", "....2eeee11ee99eeeeeeaaee2.....", "...2eeeeeeee99eeee11eeeeee2....",
    "...2eeaaeee99eeee1111eeeee2....", "...2eaaaee99eeeee11111eeee2....", "..2eeeeee99eeeeeee11eeeeeee2...",
    "..2eeeeee9eeeeeeeeeeeeeeeee2...", "..22222222222222222222222222....", "................................",
    "................................",
};
constexpr const char* kBannerIconArt[16] = {
    "................................", "...........0....................", "...........0aaaaaaaaaaaa........",
    "...........0aaaaaaaaaaaaa.......", "...........0aa3aaaaaa3aaaa......", "...........0aaa3aaaa3aaaaa......",
    "...........0aaaa3aa3aaaaaa......", "...........0aaaaa33aaaaaa.......", "...........0aaaa3aa3aaaa........",
    "...........0aaa3aaaa3aaa........", "...........0aaaaaaaaaaaa........", "...........0.....................",
    "...........0.....................", "..........000....................", ".........00000...................",
    "................................",
};

std::vector<uint8_t> Icon(const char* const art[16]) {
    std::vector<uint8_t> px(32 * 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const char c = art[y][x];
            px[static_cast<size_t>(y * 32 + x)] =
                static_cast<uint8_t>(c == '.' ? 0 : c >= 'a' ? c - 'a' + 10 : c - '0');
        }
    return EncodePlanar(32, 16, px);
}

void Put(uint32_t offset, const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(GraphMem.Write(offset, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
}

void PutButtonPictures() {
    Put(kOkPicture, KeyPicture("決定", 14, 0, false));
    Put(kOkPressed, KeyPicture("決定", 14, 0, true));
    Put(kCancelPicture, KeyPicture("取消", 7, 0, false));
    Put(kCancelPressed, KeyPicture("取消", 7, 0, true));
    Put(kFramePicture, KeyPicture("", 13, 0, false));
    Put(kFramePressed, KeyPicture("", 13, 0, true));
    Put(kMapIcon, Icon(kMapIconArt));
    Put(kBannerIcon, Icon(kBannerIconArt));
}

// The game's dialog: frame style 0 over the season's pattern, with a
// caption, a list beside its scroll bar and every control.
class SampleWindow : public GameWindow {
public:
    void PaintContents() override {
        canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
        canvas.SetColors(15, 5);
        canvas.SetTextMode(kCanvasTextTransparent);
        canvas.PutTextAt(16, 12, host::Utf8ToSjis("軍議　諸将の配置").c_str());
        const char* rows[] = {"劉備　　新野", "関羽　　襄陽", "張飛　　江陵", "趙雲　　長沙", "諸葛亮　隆中"};
        for (int i = 0; i < 5; ++i) {
            canvas.FillRect(16, 40 + 20 * i, 176, 20, i == 1 ? 9 : 5);
            canvas.PutTextAt(24, 42 + 20 * i, host::Utf8ToSjis(rows[i]).c_str());
        }
    }
};

// Every control of the window, built as the screens build theirs.
struct Scene {
    Scene() {
        SetSeason(1);
        Canvas screen;
        screen.Init();
        screen.FillBackground(0, 0, 640, 480, 4, 1, 3);

        window.CreateModal(1000, 0, 0, 0, 0);
        // Text buttons: the dialogs' patterned keys, a plain key, one held
        // down, one greyed; the toggles on and off.
        const int textX = 216;
        Text(yes, textX, 40, "可", 135, 15);
        Text(no, textX, 64, "否", 136, 15);
        Text(plain, textX + 104, 40, "確認", 14, 0);
        Text(held, textX + 104, 64, "確認", 0x0E07, 0);
        Text(greyed, textX + 104, 88, "中止", 14, 0);
        greyed.enabled = 0;
        Text(toggleOn, textX, 88, "徴兵", 0x0B82, 0);
        toggleOn.state |= PushButtonPressed;
        Text(toggleOff, textX, 112, "練兵", 0x0B82, 0);
        Text(dimmedToggle, textX + 104, 112, "輸送", 0x0B82, 0);
        dimmedToggle.enabled = 0;
        // Picture buttons: OK and cancel, OK held, a greyed transparent one;
        // icon buttons normal, held and greyed; an icon toggle on.
        ok.InitBounds(2456, 216, 152, 40, 20, kOkPicture, kOkPressed, false);
        cancel.InitBounds(2457, 264, 152, 40, 20, kCancelPicture, kCancelPressed, false);
        okHeld.InitBounds(2458, 312, 152, 40, 20, kOkPicture, kOkPressed, false);
        greyedPicture.InitBounds(2459, 360, 152, 40, 20, kCancelPicture, kCancelPressed, true);
        greyedPicture.enabled = 0;
        icon.InitBounds(264, 216, 184, 40, 20, kFramePicture, kFramePressed, kMapIcon);
        iconHeld.InitBounds(265, 264, 184, 40, 20, kFramePicture, kFramePressed, kMapIcon);
        iconGreyed.InitBounds(266, 312, 184, 40, 20, kFramePicture, kFramePressed, kBannerIcon);
        iconGreyed.enabled = 0;
        iconToggle.InitBounds(267, 360, 184, 40, 20, kFramePicture, kFramePressed, kBannerIcon);
        iconToggle.state |= PushButtonPressed;
        for (PushButton* b : std::initializer_list<PushButton*>{&ok, &cancel, &okHeld, &greyedPicture, &icon, &iconHeld,
                                                                &iconGreyed, &iconToggle})
            window.AddChild(b);
        // The list's bar, a horizontal bar under it and the grip.
        Bar(vertical, Point(0, 12), Point(0, 5), Point(0, 1), ArrowDown, ArrowUp, Rect(192, 40, 16, 100));
        Bar(horizontal, Point(30, 0), Point(8, 0), Point(14, 0), ArrowRight, ArrowLeft, Rect(16, 144, 176, 16));
        window.AddChild(&vertical);
        window.AddChild(&horizontal);
        grip.id = 2454;
        grip.picture = SizeGripPicture();
        window.AddChild(&grip);
        window.MoveResize(88, 72, 424, 232);
        // Three buttons and an arrow drawn held, in the window's drawing context.
        DrawingStateRecord* kept = SaveDrawingState();
        window.SelectDrawing();
        held.DrawState(1);
        okHeld.DrawState(1);
        iconHeld.DrawState(1);
        vertical.firstArrow.pressed = 1;
        vertical.Draw();
        RestoreDrawingState(kept);

        // A question over it, as the message boxes lay theirs out.
        box.CreateModal(0, 0, 0, 0, 0);
        Text(boxYes, 16, 44, "可", 135, 15, &box);
        Text(boxNo, 16, 68, "否", 136, 15, &box);
        boxYes.rect.w = boxNo.rect.w = 128;
        box.MoveResize(112, 280, 160, 100);
        box.canvas.SetColors(15, 5);
        box.canvas.SetTextMode(kCanvasTextTransparent);
        box.canvas.PutTextAt(16, 16, host::Utf8ToSjis("出陣しますか").c_str());
    }
    void Text(TextButton& b, int x, int y, const char* utf8, int boxWord, int labelWord, GameWindow* in = nullptr) {
        labels.push_back(host::Utf8ToSjis(utf8));
        b.InitBounds(300 + static_cast<int>(labels.size()), x, y, 96, 20);
        b.label = labels.back().c_str();
        b.boxColour = boxWord;
        b.labelColour = labelWord;
        (in != nullptr ? in : &window)->AddChild(&b);
    }
    static void Bar(OneAxisScrollBar& bar, Point maximum, Point span, Point position, ArrowDirection first,
                    ArrowDirection second, const Rect& r) {
        bar.maximum = maximum;
        bar.span = span;
        bar.position = position;
        const ScrollArrowPictures a = StandardArrowPictures(first), b = StandardArrowPictures(second);
        bar.firstArrow.normalPicture = a.normal;
        bar.firstArrow.pressedPicture = a.pressed;
        bar.secondArrow.normalPicture = b.normal;
        bar.secondArrow.pressedPicture = b.pressed;
        bar.Layout(r.x, r.y, r.w, r.h);
    }

    std::list<std::string> labels;
    class Box : public GameWindow {
    public:
        void PaintContents() override { canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 7, 0); }
    } box;
    SampleWindow window;
    TextButton yes, no, plain, held, greyed, boxYes, boxNo;
    ToggleTextButton toggleOn, toggleOff, dimmedToggle;
    PictureButton ok, cancel, okHeld, greyedPicture;
    IconPictureButton icon, iconHeld, iconGreyed;
    TogglePictureButton iconToggle;
    VScrollBar vertical;
    HScrollBar horizontal;
    SizeGrip grip;
};

using ToolkitPng = WindowTest;

TEST_F(ToolkitPng, MatchesTheCommittedFrame) {
    PutButtonPictures();
    TextConsoleState.bold = 1;
    {
        Scene scene;
        EXPECT_EQ(DeferDepth(), 0);
        ExpectFrameMatchesPng(std::string(OSK_TEST_DATA) + "/toolkit.png");
        scene.box.Close();
        scene.window.Close();
    }
    EXPECT_EQ(WindowImageStore.fill, 0u);
}

}  // namespace
