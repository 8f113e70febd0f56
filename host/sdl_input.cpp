/*
 * Turns raw SDL key codes, typed UTF-8 text and window coordinates into the small values the rest
 * of the host acts on. Key-downs and text are interpreted separately, yet both pass through
 * MenuKeyOfCharacter, so a menu key has the same one-byte form whichever way it arrived. Nothing
 * is remembered between calls: Alt, Num Lock and pop-up state come in as arguments. The two
 * interpreters must stay in step, since what one ignores the other is expected to deliver.
 */
#include "host/sdl_input.h"

#include <SDL.h>

#include <string_view>

#include "host/menu_strip.h"
#include "host/viewport.h"

namespace host::detail {
namespace {

// With Num Lock on, the keypad's digit and point keys type their characters
// (which arrive as text input) and are not cursor or editing keys.
bool IsKeypadDigitOrPoint(SDL_Keycode code) {
    switch (code) {
    case SDLK_KP_0: case SDLK_KP_1: case SDLK_KP_2: case SDLK_KP_3: case SDLK_KP_4:
    case SDLK_KP_5: case SDLK_KP_6: case SDLK_KP_7: case SDLK_KP_8: case SDLK_KP_9:
    case SDLK_KP_PERIOD: return true;
    default: return false;
    }
}

Key GameKey(SDL_Keycode code, bool numLock) {
    // This test must come before the switch, whose cases also list the keypad codes: with Num Lock
    // on, keypad 8 gives Other, with it off, Up. Keypad Enter is not in the tested set and stays
    // Enter either way.
    if (numLock && IsKeypadDigitOrPoint(code)) return Key::Other;
    switch (code) {
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    case SDLK_F8: return Key::F8;
    case SDLK_F9: return Key::F9;
    case SDLK_F10: return Key::F10;
    case SDLK_HOME: case SDLK_KP_7: return Key::Home;
    case SDLK_UP: case SDLK_KP_8: return Key::Up;
    case SDLK_PAGEUP: case SDLK_KP_9: return Key::PageUp;
    case SDLK_LEFT: case SDLK_KP_4: return Key::Left;
    case SDLK_RIGHT: case SDLK_KP_6: return Key::Right;
    case SDLK_END: case SDLK_KP_1: return Key::End;
    case SDLK_DOWN: case SDLK_KP_2: return Key::Down;
    case SDLK_PAGEDOWN: case SDLK_KP_3: return Key::PageDown;
    case SDLK_INSERT: case SDLK_KP_0: return Key::Insert;
    case SDLK_DELETE: case SDLK_KP_PERIOD: return Key::Delete;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    default: return Key::Other;
    }
}

// The full-width katakana of the half-width ones U+FF61..U+FF9D, in order.
constexpr char32_t FullWidthOfHalfWidth[] =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";

// The one character of a UTF-8 text, or 0 when it holds none or several.
uint32_t OnlyCharacter(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<uint8_t>(text[0]);
    // The lead byte's top bits give the sequence length; a continuation byte or other invalid lead
    // gives 0. Comparing that length with the whole size also rejects text of several characters.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || text.size() != length) return 0;
    // Shifting 0x7F by the length leaves just the lead byte's payload bits. For E3 82 A2, the lead
    // gives 3, the next byte makes 0xC2 and the last 0x30A2.
    uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto b = static_cast<uint8_t>(text[i]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (b & 0x3F);
    }
    return cp;
}

}  // namespace

int32_t SdlKeyFromName(const char* name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name);
    return code == SDLK_UNKNOWN ? 0 : code;
}

char MenuKeyOfCharacter(uint32_t cp) {
    if (cp >= 'a' && cp <= 'z') return static_cast<char>(cp - 'a' + 'A');
    if (cp >= 'A' && cp <= 'Z') return static_cast<char>(cp);
    // Half-width katakana U+FF61..U+FF9F are Shift-JIS 0xA1..0xDF.
    if (cp >= 0xFF61 && cp <= 0xFF9F) return static_cast<char>(cp - 0xFF61 + 0xA1);
    // The table index is the distance from U+FF61, so full-width ア at index 16 gives 0xB1, the
    // same byte as half-width U+FF71. The loop stops at the terminator before comparing it, so a
    // cp of 0 returns 0.
    for (size_t i = 0; FullWidthOfHalfWidth[i] != 0; ++i) {
        if (FullWidthOfHalfWidth[i] == cp) return static_cast<char>(0xA1 + i);
    }
    return 0;
}

KeyPress InterpretKeyDown(int32_t sdlKey, bool leftAlt, bool numLock, bool repeat, bool popupOpen) {
    KeyPress press;
    if (leftAlt && (sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER)) {
        // The game never sees Alt+Enter.
        if (!repeat) press.kind = KeyPress::Kind::ToggleFullScreen;
        return press;
    }
    // Checked before the pop-up, so Alt with a letter is a menu key even while a pop-up is open.
    // Alt with a key that has no menu character, such as F4, falls through to the tests below.
    if (leftAlt) {
        // SDL's key codes of characters are their code points.
        if (char key = MenuKeyOfCharacter(static_cast<uint32_t>(sdlKey)); key != 0 && !(sdlKey & SDLK_SCANCODE_MASK)) {
            press.kind = KeyPress::Kind::MenuKey;
            press.menuKey = key;
            return press;
        }
    }
    if (popupOpen) {
        if (sdlKey == SDLK_ESCAPE) press.kind = KeyPress::Kind::CloseMenu;
        return press;  // letters arrive as text input
    }
    if (sdlKey == SDLK_LALT || sdlKey == SDLK_RALT) return press;
    press.kind = KeyPress::Kind::Game;
    press.key = GameKey(sdlKey, numLock);
    return press;
}

TextInput InterpretTextInput(const char* utf8, bool leftAlt, bool popupOpen) {
    TextInput input;
    const std::string_view text = utf8 ? utf8 : "";
    const char menuKey = MenuKeyOfCharacter(OnlyCharacter(text));
    if (leftAlt) {
        // Alt with a letter came as a key-down; a kana key may come as text.
        if (static_cast<uint8_t>(menuKey) >= 0xA1) {
            input.kind = TextInput::Kind::MenuKey;
            input.menuKey = menuKey;
            input.alt = true;
        }
        return input;
    }
    if (popupOpen) {
        // The kind is MenuKey even when the text has no menu character; menuKey is then 0, and the
        // text does not reach the game.
        input.kind = TextInput::Kind::MenuKey;
        input.menuKey = menuKey;
        return input;
    }
    input.bytes = Utf8ToSjis(text);
    input.kind = input.bytes.empty() ? TextInput::Kind::None : TextInput::Kind::Game;
    return input;
}

void WindowToContentPixel(int windowWidth, int windowHeight, int frameWidth, int frameHeight, int windowX,
                          int windowY, int& contentX, int& contentY) {
    // The strip is counted as part of the picture, so it scales and is centred together with the
    // frame.
    const int contentHeight = frameHeight + MenuStripHeight;
    WindowToContent(FitViewport(windowWidth, windowHeight, frameWidth, contentHeight), windowX, windowY, contentX,
                    contentY);
}

}  // namespace host::detail
