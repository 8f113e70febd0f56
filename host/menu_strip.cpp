/*
 * Lays out, hit-tests and paints a menu held in two fixed tables, drawing into a caller's 32-bit
 * picture. The constructor measures the top entries once; the pop-up's boxes are worked out anew
 * from its table on each request, so painting and hit-testing share one geometry. Press and
 * AccessKey return the id of the chosen command and post nothing themselves, leaving the caller to
 * act on it. Changes to the pop-up or the highlight raise the version, which tells the owner of
 * the picture when another Draw is due.
 */
#include "host/menu_strip.h"

#include <algorithm>
#include <cstring>

#include "host/host.h"

namespace host::detail {
namespace {

// 終了(X ﾔ), ヘルプ(H ﾍ), 解説(K ｶ); in the pop-up トピックの検索(H ｷ),
// バージョン情報...(A ﾊ).
const std::vector<MenuEntry> topEntries = {
    {"\x8FI\x97\xB9(X \xD4)", 1, 'X', '\xD4'},
    {"\x83w\x83\x8B\x83v(H \xCD)", 0, 'H', '\xCD'},
    {"\x89\xF0\x90\xE0(K \xB6)", 107, 'K', '\xB6'},
};
// The first literal is split before "b" because a hex escape swallows every hex digit after it:
// \x83b would be read as one escape.
const std::vector<MenuEntry> popupEntries = {
    {"\x83g\x83s\x83" "b\x83N\x82\xCC\x8C\x9F\x8D\xF5(H \xB7)", 102, 'H', '\xB7'},
    {"", 0, 0, 0},
    {"\x83o\x81[\x83W\x83\x87\x83\x93\x8F\xEE\x95\xF1...(A \xCA)", 2, 'A', '\xCA'},
};

// Blank pixels on either side of a label.
constexpr int Padding = 8;
// A 16-pixel glyph with 2 pixels above and 2 below.
constexpr int PopupRow = 20;
constexpr int SeparatorRow = 8;
constexpr uint32_t Face = 0xFFD4D0C8, Ink = 0xFF000000, Shadow = 0xFF808080, Light = 0xFFFFFFFF;
constexpr uint32_t Selected = 0xFF000080, SelectedInk = 0xFFFFFFFF;

// Bytes 0xA1 to 0xDF fall between the two ranges: they are half-width katakana, one byte each.
bool IsLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Clips to the picture, so a box may hang over any edge. The pitch counts 32-bit words, not bytes.
void Fill(uint32_t* picture, int width, int height, int pitch, int x, int y, int w, int h, uint32_t colour) {
    for (int row = y; row < y + h; ++row) {
        if (row < 0 || row >= height) continue;
        for (int col = x; col < x + w; ++col)
            if (col >= 0 && col < width) picture[static_cast<ptrdiff_t>(row) * pitch + col] = colour;
    }
}

void DrawText(uint32_t* picture, int width, int height, int pitch, int x, int y, const char* sjis, uint32_t colour) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(sjis);
    size_t length = std::strlen(sjis);
    for (size_t i = 0; i < length;) {
        // A lead byte at the very end is taken as a single byte, so the terminator is never read
        // as its trail byte.
        int count = IsLeadByte(p[i]) && i + 1 < length ? 2 : 1;
        uint8_t bitmap[64];
        RenderCharacter(p + i, count, bitmap);
        int cellWidth = count == 2 ? 16 : 8;
        for (int row = 0; row < 16; ++row) {
            for (int col = 0; col < cellWidth; ++col) {
                // Four bytes a row, leftmost pixel in the top bit: row 3, column 10 is byte 13,
                // mask 0x20.
                if (!(bitmap[row * 4 + col / 8] & (0x80 >> (col % 8)))) continue;
                int px = x + col, py = y + row;
                if (px >= 0 && px < width && py >= 0 && py < height)
                    picture[static_cast<ptrdiff_t>(py) * pitch + px] = colour;
            }
        }
        x += cellWidth;
        i += static_cast<size_t>(count);
    }
}

}  // namespace

// Must split the text exactly as DrawText does, or boxes and labels drift apart. The 解説 label has
// two double-byte characters and five single bytes: 2 * 16 + 5 * 8 = 72.
int TextWidth(const char* sjis) {
    int width = 0;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(sjis);
    size_t length = std::strlen(sjis);
    for (size_t i = 0; i < length;) {
        bool two = IsLeadByte(p[i]) && i + 1 < length;
        width += two ? 16 : 8;
        i += two ? 2 : 1;
    }
    return width;
}

const std::vector<MenuEntry>& MenuStrip::TopEntries() { return topEntries; }
const std::vector<MenuEntry>& MenuStrip::PopupEntries() { return popupEntries; }

// With label widths of 72, 88 and 72 plus padding, the boxes start at x = 2, 90 and 194.
MenuStrip::MenuStrip() {
    int x = 2;
    for (const MenuEntry& e : topEntries) {
        int w = TextWidth(e.label) + 2 * Padding;
        top_.push_back(Box{x, 0, w, MenuStripHeight});
        x += w;
    }
}

// Hangs below top entry 1, so the ヘルプ entry has to keep that index. The extra 4 in each direction
// is a 2-pixel margin on both sides: height 4 + 20 + 8 + 20 = 52.
MenuStrip::Box MenuStrip::PopupBox() const {
    int w = 0;
    for (const MenuEntry& e : popupEntries) w = std::max(w, TextWidth(e.label));
    int h = 4;
    for (const MenuEntry& e : popupEntries) h += e.command ? PopupRow : SeparatorRow;
    return Box{top_[1].x, MenuStripHeight, w + 2 * Padding + 4, h};
}

// Sums the rows above the item: item 2 starts at 22 + 20 + 8 = 50. The index must be within the
// pop-up table.
MenuStrip::Box MenuStrip::PopupItemBox(int index) const {
    Box popup = PopupBox();
    int y = popup.y + 2;
    for (int i = 0; i < index; ++i) y += popupEntries[i].command ? PopupRow : SeparatorRow;
    return Box{popup.x + 2, y, popup.w - 4, popupEntries[index].command ? PopupRow : SeparatorRow};
}

int MenuStrip::HitTop(int x, int y) const {
    for (size_t i = 0; i < top_.size(); ++i)
        if (top_[i].Contains(x, y)) return static_cast<int>(i);
    return -1;
}

// Separators give -1 like empty space, so they can be neither chosen nor highlighted.
int MenuStrip::HitPopup(int x, int y) const {
    if (!popupOpen_) return -1;
    for (size_t i = 0; i < popupEntries.size(); ++i)
        if (popupEntries[i].command && PopupItemBox(static_cast<int>(i)).Contains(x, y)) return static_cast<int>(i);
    return -1;
}

// The blank part of the strip beside the last item counts as the menu's too.
bool MenuStrip::Owns(int x, int y) const {
    return y < MenuStripHeight || (popupOpen_ && PopupBox().Contains(x, y));
}

// Returns early when already closed so that the version does not grow for nothing.
void MenuStrip::ClosePopup() {
    if (!popupOpen_) return;
    popupOpen_ = false;
    hoverPopup_ = -1;
    Changed();
}

int MenuStrip::Press(int x, int y) {
    // The open pop-up is tested first. The index stays good after closing because the table is
    // fixed.
    if (int item = HitPopup(x, y); item >= 0) {
        ClosePopup();
        return popupEntries[item].command;
    }
    int top = HitTop(x, y);
    if (top < 0) {
        ClosePopup();  // a press anywhere else only closes the pop-up
        return 0;
    }
    if (topEntries[top].command) {
        ClosePopup();
        return topEntries[top].command;
    }
    // Pressing the ヘルプ entry again closes its pop-up.
    popupOpen_ = !popupOpen_;
    hoverPopup_ = -1;
    Changed();
    return 0;
}

void MenuStrip::Hover(int x, int y) {
    int top = HitTop(x, y), popup = HitPopup(x, y);
    // Movement within one item leaves the version alone; a position off the menu clears both
    // highlights.
    if (top != hoverTop_ || popup != hoverPopup_) {
        hoverTop_ = top;
        hoverPopup_ = popup;
        Changed();
    }
}

// An open pop-up takes plain keys for its own items, while Alt goes to the top entries. H is used
// in both: Alt+H opens ヘルプ, then H alone returns 102.
int MenuStrip::AccessKey(char key, bool alt) {
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    if (key == 27) {
        ClosePopup();
        return 0;
    }
    if (popupOpen_ && !alt) {
        for (const MenuEntry& e : popupEntries) {
            if (e.command && e.HasKey(key)) {
                ClosePopup();
                return e.command;
            }
        }
        return 0;
    }
    if (!alt) return 0;
    for (const MenuEntry& e : topEntries) {
        if (!e.HasKey(key)) continue;
        if (e.command) {
            ClosePopup();
            return e.command;
        }
        // Opens without toggling, unlike a press: Alt+H on an open pop-up leaves it open.
        popupOpen_ = true;
        Changed();
        return 0;
    }
    return 0;
}

void MenuStrip::Draw(uint32_t* picture, int width, int height, int pitch) const {
    Fill(picture, width, height, pitch, 0, 0, width, MenuStripHeight, Face);
    Fill(picture, width, height, pitch, 0, MenuStripHeight - 1, width, 1, Shadow);
    for (size_t i = 0; i < top_.size(); ++i) {
        const Box& b = top_[i];
        bool lit = static_cast<int>(i) == hoverTop_ || (i == 1 && popupOpen_);
        // Covers rows 1 to 17, clear of the shadow line on row 19.
        if (lit) Fill(picture, width, height, pitch, b.x, b.y + 1, b.w, b.h - 3, Selected);
        DrawText(picture, width, height, pitch, b.x + Padding, 2, topEntries[i].label, lit ? SelectedInk : Ink);
    }
    if (!popupOpen_) return;
    Box p = PopupBox();
    // Three nested fills make the raised edge: shadow survives at the right and bottom, light at
    // the left and top, and the face fills the rest.
    Fill(picture, width, height, pitch, p.x, p.y, p.w, p.h, Shadow);
    Fill(picture, width, height, pitch, p.x, p.y, p.w - 1, p.h - 1, Light);
    Fill(picture, width, height, pitch, p.x + 1, p.y + 1, p.w - 2, p.h - 2, Face);
    for (size_t i = 0; i < popupEntries.size(); ++i) {
        Box b = PopupItemBox(static_cast<int>(i));
        if (!popupEntries[i].command) {
            Fill(picture, width, height, pitch, b.x + 2, b.y + b.h / 2 - 1, b.w - 4, 1, Shadow);
            Fill(picture, width, height, pitch, b.x + 2, b.y + b.h / 2, b.w - 4, 1, Light);
            continue;
        }
        bool lit = static_cast<int>(i) == hoverPopup_;
        if (lit) Fill(picture, width, height, pitch, b.x, b.y, b.w, b.h, Selected);
        DrawText(picture, width, height, pitch, b.x + Padding, b.y + 2, popupEntries[i].label,
                 lit ? SelectedInk : Ink);
    }
}

}  // namespace host::detail
