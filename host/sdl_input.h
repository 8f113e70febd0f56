// Inside host/: what the SDL backend makes of the player's input, as plain
// functions: a key press (with Num Lock and the left Alt of the menu's
// access keys), typed text (UTF-8 into the game's Shift-JIS bytes, or a
// menu key), and a pointer position (window pixels, at any scale and in the
// letterbox of full screen, into the game's pixels below the menu strip).
#pragma once

#include <cstdint>
#include <string>

#include "host/host.h"

namespace host::detail {

// SDL's code of a key by its name ("F2", "Keypad 8", "Return", "X"); 0
// when the name is unknown. For tables of cases.
int32_t SdlKeyFromName(const char* name);

// The key of the menu that a character stands for: a Latin letter in upper
// case, a half-width katakana as its Shift-JIS byte (a full-width katakana
// as the half-width one); 0 for anything else.
char MenuKeyOfCharacter(uint32_t codepoint);

struct KeyPress {
    enum class Kind { None, Game, ToggleFullScreen, MenuKey, CloseMenu } kind = Kind::None;
    Key key = Key::Other;  // Kind::Game
    char menuKey = 0;      // Kind::MenuKey, with Alt
};

// A key-down: sdlKey is SDL's key code; leftAlt the left Alt (the right one
// may be AltGr, which types); numLock the Num Lock state, under which the
// keypad's digits and point type characters (they arrive as text) instead
// of moving; popupOpen whether the menu's pop-up is open (it takes the
// letters as text, Escape closes it).
KeyPress InterpretKeyDown(int32_t sdlKey, bool leftAlt, bool numLock, bool repeat, bool popupOpen);

struct TextInput {
    enum class Kind { None, Game, MenuKey } kind = Kind::None;
    std::string bytes;  // Kind::Game: the Shift-JIS bytes, one Char message each
    char menuKey = 0;   // Kind::MenuKey
    bool alt = false;   // Kind::MenuKey: typed with Alt (a top-level item)
};

// Typed text (UTF-8): with the left Alt only a kana access key of the
// menu (the letters come as key-downs); while the pop-up is open its
// access key; else the game's characters.
TextInput InterpretTextInput(const char* utf8, bool leftAlt, bool popupOpen);

// A pointer position in the window (window pixels) as a position in the
// content (the menu strip's top row is 0) for a frame of frameWidth x
// frameHeight under the strip, shown at the whole scale that fits the
// window, centred. The game's y is the content's y less MenuStripHeight.
void WindowToContentPixel(int windowWidth, int windowHeight, int frameWidth, int frameHeight, int windowX,
                          int windowY, int& contentX, int& contentY);

}  // namespace host::detail
