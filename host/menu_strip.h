// Inside host/: the game's menu, drawn by host/ as a strip above the game
// picture: "終了", the "ヘルプ" pop-up ("トピックの検索", a separator,
// "バージョン情報...") and "解説", each with its access key.
#pragma once

#include <cstdint>
#include <vector>

namespace host::detail {

constexpr int MenuStripHeight = 20;

struct MenuEntry {
    const char* label;  // Shift-JIS
    int command;        // 0: the pop-up (top level) or a separator (in the pop-up)
    char accessKey;     // upper-case Latin letter; 0 for a separator
    char kanaKey;       // the half-width katakana key beside it (a Shift-JIS byte)
    bool HasKey(char key) const { return key != 0 && (key == accessKey || key == kanaKey); }
};

class MenuStrip {
public:
    MenuStrip();

    // Pointer and keys, in the strip's pixels (y < MenuStripHeight is the
    // strip, below it the pop-up over the game picture). Each returns the
    // command chosen, or 0.
    int Press(int x, int y);
    void Hover(int x, int y);
    // Alt with a letter or its half-width kana (a Shift-JIS byte), or either
    // while the pop-up is open; Escape (27) closes the pop-up.
    int AccessKey(char key, bool alt);
    bool PopupOpen() const { return popupOpen_; }
    void ClosePopup();
    // Whether (x, y) belongs to the menu (the strip, or the open pop-up).
    bool Owns(int x, int y) const;

    // Draws the strip (MenuStripHeight rows) and the open pop-up into a
    // picture of 0xAARRGGBB words whose first row is the strip's top.
    void Draw(uint32_t* picture, int width, int height, int pitch) const;
    // Grows whenever the look of the menu changes.
    uint64_t Version() const { return version_; }

    struct Box {
        int x, y, w, h;
        bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    };
    Box TopItemBox(int index) const { return top_[index]; }
    Box PopupItemBox(int index) const;
    static const std::vector<MenuEntry>& TopEntries();
    static const std::vector<MenuEntry>& PopupEntries();

private:
    Box PopupBox() const;
    int HitTop(int x, int y) const;
    int HitPopup(int x, int y) const;
    void Changed() { ++version_; }

    std::vector<Box> top_;
    bool popupOpen_ = false;
    int hoverTop_ = -1;
    int hoverPopup_ = -1;
    uint64_t version_ = 1;
};

// Width in pixels of a Shift-JIS text drawn with the glyph font.
int TextWidth(const char* sjis);

}  // namespace host::detail
