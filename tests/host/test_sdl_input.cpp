// The real window's input: key presses with Num Lock and the menu's Alt,
// typed text into Shift-JIS bytes and menu keys, and the pointer at every
// scale and in the letterbox of full screen.
#include <gtest/gtest.h>

#include "host/menu_strip.h"
#include "host/sdl_input.h"

namespace {

using namespace host::detail;
using host::Key;
using Kind = KeyPress::Kind;

TEST(SdlInput, KeyPresses) {
    struct Case {
        const char* key;
        bool alt, numLock, repeat, popup;
        Kind kind;
        Key gameKey;
        char menuKey;
    };
    const Case cases[] = {
        {"F1", false, false, false, false, Kind::Game, Key::F1, 0},
        {"F10", false, false, false, false, Kind::Game, Key::F10, 0},
        {"Up", false, false, false, false, Kind::Game, Key::Up, 0},
        {"PageDown", false, true, false, false, Kind::Game, Key::PageDown, 0},
        // The keypad moves without Num Lock and types with it.
        {"Keypad 8", false, false, false, false, Kind::Game, Key::Up, 0},
        {"Keypad 0", false, false, false, false, Kind::Game, Key::Insert, 0},
        {"Keypad .", false, false, false, false, Kind::Game, Key::Delete, 0},
        {"Keypad 8", false, true, false, false, Kind::Game, Key::Other, 0},
        {"Keypad .", false, true, false, false, Kind::Game, Key::Other, 0},
        {"Keypad Enter", false, true, false, false, Kind::Game, Key::Enter, 0},
        {"Return", false, false, false, false, Kind::Game, Key::Enter, 0},
        {"Escape", false, false, false, false, Kind::Game, Key::Escape, 0},
        {"A", false, false, false, false, Kind::Game, Key::Other, 0},
        // Alt with a letter is the menu's; Alt+Enter switches the screen once.
        {"X", true, false, false, false, Kind::MenuKey, Key::Other, 'X'},
        {"H", true, true, false, true, Kind::MenuKey, Key::Other, 'H'},
        {"Return", true, false, false, false, Kind::ToggleFullScreen, Key::Other, 0},
        {"Keypad Enter", true, false, false, false, Kind::ToggleFullScreen, Key::Other, 0},
        {"Return", true, false, true, false, Kind::None, Key::Other, 0},
        {"F1", true, false, false, false, Kind::Game, Key::F1, 0},
        // The open pop-up takes letters as text and closes on Escape.
        {"Escape", false, false, false, true, Kind::CloseMenu, Key::Other, 0},
        {"Up", false, false, false, true, Kind::None, Key::Other, 0},
        {"Left Alt", false, false, false, false, Kind::None, Key::Other, 0},
        {"Right Alt", false, false, false, false, Kind::None, Key::Other, 0},
    };
    for (const Case& c : cases) {
        const int32_t code = SdlKeyFromName(c.key);
        ASSERT_NE(code, 0) << c.key;
        KeyPress press = InterpretKeyDown(code, c.alt, c.numLock, c.repeat, c.popup);
        EXPECT_EQ(press.kind, c.kind) << c.key;
        EXPECT_EQ(press.key, c.gameKey) << c.key;
        EXPECT_EQ(press.menuKey, c.menuKey) << c.key;
    }
}

TEST(SdlInput, MenuKeysOfCharacters) {
    struct Case {
        uint32_t codepoint;
        char key;
    };
    const Case cases[] = {
        {'x', 'X'},      {'K', 'K'},      {'1', 0},        {0xFF94, '\xD4'},  // ﾔ
        {0x30E4, '\xD4'},  // ヤ
        {0x30D8, '\xCD'},  // ヘ
        {0x30AD, '\xB7'},  // キ
        {0x30CF, '\xCA'},  // ハ
        {0x30AB, '\xB6'},  // カ
        {0xFF61, '\xA1'},  {0xFF9F, '\xDF'}, {0x3042, 0},  // あ is no key
    };
    for (const Case& c : cases) EXPECT_EQ(MenuKeyOfCharacter(c.codepoint), c.key) << std::hex << c.codepoint;
}

TEST(SdlInput, TypedText) {
    struct Case {
        const char* utf8;
        bool alt, popup;
        TextInput::Kind kind;
        std::string bytes;
        char menuKey;
    };
    const Case cases[] = {
        {"a", false, false, TextInput::Kind::Game, "a", 0},
        {"\xE3\x81\x82", false, false, TextInput::Kind::Game, "\x82\xA0", 0},  // あ
        {"\xEF\xBE\x94", false, false, TextInput::Kind::Game, "\xD4", 0},      // ﾔ typed in the game
        {"ok\xE6\xBC\xA2", false, false, TextInput::Kind::Game, "ok\x8A\xBF", 0},
        {"", false, false, TextInput::Kind::None, "", 0},
        // With Alt: only a kana key of the menu; the letters came as key-downs.
        {"\xEF\xBE\x94", true, false, TextInput::Kind::MenuKey, "", '\xD4'},
        {"\xE3\x83\xA4", true, false, TextInput::Kind::MenuKey, "", '\xD4'},  // ヤ
        {"x", true, false, TextInput::Kind::None, "", 0},
        // The open pop-up takes its access keys, letters or kana.
        {"a", false, true, TextInput::Kind::MenuKey, "", 'A'},
        {"\xEF\xBD\xB7", false, true, TextInput::Kind::MenuKey, "", '\xB7'},  // ｷ
    };
    for (const Case& c : cases) {
        TextInput input = InterpretTextInput(c.utf8, c.alt, c.popup);
        EXPECT_EQ(input.kind, c.kind) << c.utf8;
        EXPECT_EQ(input.bytes, c.bytes) << c.utf8;
        EXPECT_EQ(input.menuKey, c.menuKey) << c.utf8;
        if (c.kind == TextInput::Kind::MenuKey) {
            EXPECT_EQ(input.alt, c.alt) << c.utf8;
        }
    }
}

TEST(SdlInput, PointerAtEveryScaleAndInTheLetterbox) {
    struct Case {
        int windowW, windowH, frameW, frameH, wx, wy, gameX, gameY;
    };
    const int strip = MenuStripHeight;
    const Case cases[] = {
        // Windows that fit the picture exactly, at scales 1 to 4.
        {640, 500, 640, 480, 0, strip, 0, 0},
        {640, 500, 640, 480, 639, 499, 639, 479},
        {1280, 1000, 640, 480, 1, 2 * strip + 1, 0, 0},
        {1280, 1000, 640, 480, 1279, 999, 639, 479},
        {1920, 1500, 640, 480, 3 * 100 + 2, 3 * (strip + 50) + 2, 100, 50},
        {2560, 2000, 640, 480, 4 * 639 + 3, 4 * (strip + 479) + 3, 639, 479},
        // The strip itself lies above the game (negative game rows).
        {1280, 1000, 640, 480, 10, 0, 5, -strip},
        // Full screen: scale 2 in 1920 x 1080, centred with bars around.
        {1920, 1080, 640, 480, 320, 40 + 2 * strip, 0, 0},
        {1920, 1080, 640, 480, 319, 40 + 2 * strip, -1, 0},
        {1920, 1080, 640, 480, 1600, 1040, 640, 480},
        // A screen of 400 lines and one 800 wide.
        {1280, 840, 640, 400, 1279, 839, 639, 399},
        {1600, 1000, 800, 480, 800, 500, 400, 250 - strip},
        // A window smaller than the picture still maps at scale 1.
        {600, 400, 640, 480, 10, 30, 10 + 20, 30 + 50 - strip},
    };
    for (const Case& c : cases) {
        int cx = 0, cy = 0;
        WindowToContentPixel(c.windowW, c.windowH, c.frameW, c.frameH, c.wx, c.wy, cx, cy);
        EXPECT_EQ(cx, c.gameX) << c.windowW << "x" << c.windowH << " at " << c.wx << "," << c.wy;
        EXPECT_EQ(cy - strip, c.gameY) << c.windowW << "x" << c.windowH << " at " << c.wx << "," << c.wy;
    }
}

}  // namespace
