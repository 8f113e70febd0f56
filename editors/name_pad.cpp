/*
 * Runs the on-screen pad that enters an officer's name, his reading or an item's name into the
 * NameEntry() buffer. An entry function starts the shared pad in its mode, takes the dialog result
 * and closes it. Clicked cells and typed characters both end in TakeCode, which writes at the
 * position Cursor() works out from the buffer, so no cursor is stored. In the two name modes the
 * grid shows one page of one reading group, out of a flat code list built by Start; the reading
 * mode shows a fixed kana table instead.
 */
#include "editors/name_pad.h"

#include <algorithm>
#include <cstdio>

#include "baselib/draw.h"
#include "baselib/glyph.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "baselib/text.h"
#include "editors/registry_state.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "ui/button_drawing.h"
#include "ui/dialog_result.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/message_kana.h"

namespace {

constexpr int kPadId = 560;
constexpr int kDeleteButton = 100, kPreviousButton = 101, kNextButton = 102, kOkButton = 200, kCancelButton = 201;
constexpr uint32_t kIconFrame = 43264, kIconFramePressed = 43664;
constexpr uint32_t kPreviousIcon = 40640, kNextIcon = 39104;
constexpr const char* kDeleteLabel = "\x8D\xED\x8F\x9C";  // 削除
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352, kCancelPicture = 14752, kCancelPressed = 15152;
constexpr int kNameTitle = 13045, kReadingTitle = 13046, kEmptyNameNotice = 13077;
constexpr int kGridX = 368, kGridY = 64, kCell = 24, kColumns = 10, kRows = 13;
constexpr int kGroupX = 4, kGroupY = 196, kGroupW = 64, kGroupH = 20, kGroupColumns = 5;
constexpr int kEnter = 13, kEscape = 27, kBackspace = 8;
constexpr int kPanelColour = 9, kPanelBackground = 5;

// The sizes of the first-level kanji runs: the groups あ..よ, then ら..わ.
constexpr uint16_t kKanaGroupSizes[38] = {41, 58, 27, 54, 35, 235, 182, 46, 108, 172, 112, 397, 40, 115, 99, 109, 86, 29, 66,
                                          120, 19, 19, 1, 12, 14, 118, 87, 68, 35, 97, 33, 16, 10, 17, 27, 18, 32, 40};
// The two size tables add up to 2965, the number of first-level kanji in JIS X 0208. Each group
// starts where the one before ended, so changing one size shifts the groups after it.
constexpr uint16_t kLaterKanaGroupSizes[6] = {19, 66, 5, 33, 29, 19};

constexpr const char* kGroupLabels[kReadingGroups] = {
    "\x82\xA0", "\x82\xA2", "\x82\xA4", "\x82\xA6", "\x82\xA8",  // あ い う え お
    "\x82\xA9", "\x82\xAB", "\x82\xAD", "\x82\xAF", "\x82\xB1",  // か き く け こ
    "\x82\xB3", "\x82\xB5", "\x82\xB7", "\x82\xB9", "\x82\xBB",  // さ し す せ そ
    "\x82\xBD", "\x82\xBF", "\x82\xC2", "\x82\xC4", "\x82\xC6",  // た ち つ て と
    "\x82\xC8", "\x82\xC9", "\x82\xCA", "\x82\xCB", "\x82\xCC",  // な に ぬ ね の
    "\x82\xCD", "\x82\xD0", "\x82\xD3", "\x82\xD6", "\x82\xD9",  // は ひ ふ へ ほ
    "\x82\xDC", "\x82\xDD", "\x82\xDE", "\x82\xDF", "\x82\xE0",  // ま み む め も
    "\x82\xE2", "\x82\xE4", "\x82\xE6",                          // や ゆ よ
    "\x95\xBD\x89\xBC\x96\xBC", "\x95\xD0\x89\xBC\x96\xBC",      // 平仮名 片仮名
    "\x82\xE7", "\x82\xE8", "\x82\xE9", "\x82\xEA", "\x82\xEB",  // ら り る れ ろ
    "\x82\xED",                                                  // わ
    "\x89p\x90\x94", "\x8BL\x8D\x86", "\x91\xE6\x93\xF1", "\x8AO\x8E\x9A",  // 英数 記号 第二 外字
};

std::array<ReadingGroup, kReadingGroups> BuildReadingGroups() {
    std::array<ReadingGroup, kReadingGroups> groups{};
    for (int g = 0; g < kReadingGroups; ++g) groups[static_cast<size_t>(g)].label = kGroupLabels[g];
    // The first kanji code, which take carries on from group to group: group 0 takes 41 codes from
    // 0x889F, so group 1 starts at 0x88C8.
    uint16_t code = 0x889F;
    auto take = [&](int g, uint16_t count) {
        groups[static_cast<size_t>(g)].first = code;
        groups[static_cast<size_t>(g)].count = count;
        for (int i = 0; i < count; ++i) code = NextSjisCode(code);
    };
    for (int g = 0; g < 38; ++g) take(g, kKanaGroupSizes[g]);
    // The kanji run goes on at group 40, since 38 and 39 are the two kana alphabets set below;
    // code must not be reset between these loops.
    for (int g = 0; g < 6; ++g) take(40 + g, kLaterKanaGroupSizes[g]);
    groups[38].first = 0x829F, groups[38].count = 83;
    groups[39].first = 0x8340, groups[39].count = 86;
    groups[46].first = 0x824F, groups[46].count = 75;
    groups[47].first = 0x8140, groups[47].count = 108;
    groups[48].first = 0x989F, groups[48].count = 3384;
    groups[49].first = 0xEB9F, groups[49].count = 59;
    return groups;
}

bool IsFullWidthMode(int mode) { return mode != PadOfficerReading; }

// The half-width kana (with a voicing mark when it takes one) of a typed
// full-width kana, katakana or hiragana; 0 bytes for any other code.
int NarrowKana(uint16_t code, uint8_t out[2]) {
    if (code == 0x8140) {
        out[0] = ' ';
        return 1;
    }
    // Inverts WidenKana by trying each half-width kana in both alphabets, bare and with each mark.
    // The katakana ga, 0x834B, comes out as the two bytes 0xB6 and 0xDE.
    for (int kana = 0xA6; kana <= 0xDF; ++kana) {
        for (bool katakana : {true, false}) {
            for (uint8_t mark : {uint8_t{0}, uint8_t{0xDE}, uint8_t{0xDF}}) {
                const KanaCode wide = WidenKana(static_cast<uint8_t>(kana), mark, katakana);
                if (mark != 0 && !wide.usedMark) continue;
                if ((wide.lead << 8 | wide.trail) != code) continue;
                out[0] = static_cast<uint8_t>(kana);
                out[1] = mark;
                return mark != 0 ? 2 : 1;
            }
        }
    }
    return 0;
}

// The pad the entries run; one at a time.
NamePad ThePad;

// The same pad object serves entry after entry, so Start has to reset its state. A result other
// than 1 counts as cancelled.
int RunPad(int mode) {
    ThePad.Start(mode);
    const int result = TakeDialogResult();
    ThePad.Close();
    return result == 1 ? 1 : 0;
}

}  // namespace

const std::array<ReadingGroup, kReadingGroups> ReadingGroupTable = BuildReadingGroups();

// Indexed by pad cell, ten to a row, so the order here is the layout on the screen.
const uint8_t PadKanaTable[60] = {
    177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196,
    197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216,
    217, 218, 219, 220, 166, 221, 167, 168, 169, 170, 171, 172, 173, 174, 175, 222, 223, 176, 165, 32,
};

// Steps by the shape of the code and does not ask whether a character is assigned there. 0x7F is
// no trail byte, so 0x817E goes to 0x8180; after trail byte 0xFC the next lead byte starts at
// 0x40, as from 0x88FC to 0x8940. Lead bytes 0xA0 to 0xDF do not exist in Shift-JIS, hence the
// jump from 0x9FFC to 0xE040.
uint16_t NextSjisCode(uint16_t code) {
    if (code == 0x9FFC) return 0xE040;
    const int low = code & 0xFF;
    if (low == 0x7E) return static_cast<uint16_t>(code + 2);
    if (low == 0xFC) return static_cast<uint16_t>(((code >> 8) + 1) << 8 | 0x40);
    return static_cast<uint16_t>(code + 1);
}

// A group outside the table gives 0, which makes PageCount 1.
int ReadingGroupCount(int group) {
    return group >= 0 && group < kReadingGroups ? ReadingGroupTable[static_cast<size_t>(group)].count : 0;
}

// Centres the 640 by 400 pad, but not left of or above the screen, with x rounded down to a
// multiple of 8. On 1300 by 700, x is 330 / 8 * 8 = 328 and y is 150.
Point GameScreenOrigin() {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    return Point(std::max(0, (w - 640) / 2) / 8 * 8, std::max(0, (h - 400) / 2));
}

NamePad::~NamePad() { Close(); }

void NamePad::Start(int padMode) {
    mode = padMode;
    // Positions in the entry: 4 or 6 full-width characters for a name, 10 half-width bytes for a
    // reading.
    maximum = mode == PadOfficerName ? 4 : mode == PadOfficerReading ? 10 : 6;
    hoverEnabled = true;
    const Point origin = GameScreenOrigin();
    CreateModal(kPadId, origin.x, origin.y, 640, 400);
    codes.clear();
    if (IsFullWidthMode(mode)) {
        codes.reserve(kPadCodes);
        for (int g = 0; g < kReadingGroups; ++g) {
            // With groupStart, a group and a place within it become an index into codes; the entry
            // after the last group holds the total.
            groupStart[g] = static_cast<int>(codes.size());
            const ReadingGroup& rg = ReadingGroupTable[static_cast<size_t>(g)];
            uint16_t code = rg.first;
            for (int i = 0; i < rg.count; ++i, code = NextSjisCode(code)) codes.push_back(code);
        }
        groupStart[kReadingGroups] = static_cast<int>(codes.size());
    }
    delete_.InitBounds(kDeleteButton, 384, 24, 40, 20);
    delete_.label = kDeleteLabel;
    previous_.InitBounds(kPreviousButton, 424, 24, 40, 20, kIconFrame, kIconFramePressed, kPreviousIcon);
    next_.InitBounds(kNextButton, 464, 24, 40, 20, kIconFrame, kIconFramePressed, kNextIcon);
    ok_.InitBounds(kOkButton, 504, 24, 40, 20, kOkPicture, kOkPressed, false);
    cancel_.InitBounds(kCancelButton, 544, 24, 40, 20, kCancelPicture, kCancelPressed, false);
    for (Control* c : {static_cast<Control*>(&delete_), static_cast<Control*>(&previous_), static_cast<Control*>(&next_),
                       static_cast<Control*>(&ok_), static_cast<Control*>(&cancel_)})
        AddChild(c);
    page = 0;
    group = IsFullWidthMode(mode) ? kHiraganaGroup : kNoGroup;
    hovered = hoverDrawn = 0xFFFF;
    // A lead byte left over from the last entry would swallow the first key of this one.
    leadByte_ = 0;
    GameWindow::Open();
}

int NamePad::Close() {
    hoverEnabled = false;
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (Control* c : {static_cast<Control*>(&delete_), static_cast<Control*>(&previous_), static_cast<Control*>(&next_),
                       static_cast<Control*>(&ok_), static_cast<Control*>(&cancel_)})
        RemoveChild(c);
    return closed;
}

// One past the last filled position, worked out from the buffer at each call; gaps before it do
// not matter. In the reading only bytes 0xA5 to 0xDF count, so the spaces DeleteLast writes are
// free places again. A full entry gives maximum.
int NamePad::Cursor() const {
    const NameEntryBuffer& entry = NameEntry();
    int cursor = 0;
    if (mode == PadOfficerReading) {
        for (int i = 0; i < 10; ++i)
            if (entry.reading[i] >= 0xA5 && entry.reading[i] <= 0xDF) cursor = i + 1;
    } else {
        for (int i = 0; i < maximum; ++i)
            if (entry.name[i] != 0) cursor = i + 1;
    }
    return cursor;
}

// A group smaller than one page gives 1, which StepPage takes as nothing to turn.
int NamePad::PageCount() const { return ReadingGroupCount(group) / kPadCells + 1; }

void NamePad::PaintContents() {
    canvas.FillFramed(324, 0, 316, 400, kPanelColour, kPanelBackground, 0, 0);
    canvas.FillFramed(0, 0, 328, 196, kPanelColour, kPanelBackground, 0, 0);
    canvas.FillFramed(0, 192, 328, 208, kPanelColour, kPanelBackground, 0, 0);
    DrawGroupButtons(group);
    DrawGrid();
    DrawText();
}

void NamePad::DrawCode(int x, int y, uint16_t code, int colour) {
    uint8_t glyph[kFullGlyphBytes];
    // Codes outside the two-byte range, such as the 0 of an empty position, are drawn as JIS
    // 0x2121, the blank full-width space.
    GetGlyph(code < 0x8100 || code > 0xEFFF ? 0x2121 : SjisToJis(code), glyph);
    EmboldenGlyph(glyph, false);
    canvas.PutMonoBitmap(x, y, 16, 16, kCanvasTextTransparent << 8 | colour, glyph);
}

// The pressed group is passed in because RunGroupPress shows the one under the pointer before it
// becomes the current group.
void NamePad::DrawGroupButtons(int pressedGroup) {
    canvas.Select();
    for (int g = 0; g < kReadingGroups; ++g) {
        const int x = kGroupX + kGroupW * (g % kGroupColumns), y = kGroupY + kGroupH * (g / kGroupColumns);
        DrawLabelBox(x, y, kGroupW, kGroupH, ReadingGroupTable[static_cast<size_t>(g)].label, 14, g == pressedGroup ? 1 : 0, 0);
    }
}

void NamePad::DrawGrid() {
    canvas.FillBackground(kGridX - 4, kGridY - 16, 250, 330, kPanelColour, kPanelBackground, 0);
    canvas.SetColors(11, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    if (mode == PadOfficerReading) {
        for (int i = 0; i < 60; ++i) {
            const char text[2] = {static_cast<char>(PadKanaTable[i]), '\0'};
            // Half-width characters are 8 pixels wide, so a margin of 8 centres them in the
            // 24-pixel cell: 368 + 8 = 376. The full-width ones below need 4, hence 372.
            if (PadKanaTable[i] != ' ') canvas.PutTextAt(376 + kCell * (i % kColumns), 68 + kCell * (i / kColumns), text);
        }
        return;
    }
    const int count = ReadingGroupCount(group);
    for (int i = 0; i < kPadCells && page * kPadCells + i < count; ++i) {
        const uint16_t code = codes[static_cast<size_t>(groupStart[group] + page * kPadCells + i)];
        DrawCode(372 + kCell * (i % kColumns), 68 + kCell * (i / kColumns), code, 11);
    }
    canvas.SetDialogText();
    char number[8];
    std::snprintf(number, sizeof number, "%2u", static_cast<unsigned>(page + 1));
    canvas.PutTextAt(328, 48, number);
    canvas.PutTextAt(344, 48, "/");
    std::snprintf(number, sizeof number, "%2u", static_cast<unsigned>(PageCount()));
    canvas.PutTextAt(352, 48, number);
}

void NamePad::DrawText() {
    const NameEntryBuffer& entry = NameEntry();
    canvas.Select();
    canvas.FillBackground(8, 8, 312, 20, kPanelColour, kPanelBackground, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(8, 8, FormatMessage(mode == PadOfficerReading ? kReadingTitle : kNameTitle));
    const int nameX = mode == PadItemName ? 100 : 132;
    const int positions = mode == PadItemName ? 6 : 4;
    // One fill covers the reading at y 72, the name at 96 and the cursor line at 116, as it
    // reaches down to 118.
    canvas.FillBackground(nameX, 72, 16 * 6 + 8, 46, kPanelColour, kPanelBackground, 0);
    for (int i = 0; i < positions; ++i) {
        DrawCode(nameX + 16 * i, 96, entry.name[i], 15);
    }
    // Both officer modes show the reading above the name; a 0 byte ends it and a space leaves a
    // gap.
    if (mode != PadItemName) {
        for (int i = 0; i < 10 && entry.reading[i] != 0; ++i) {
            if (entry.reading[i] == ' ') continue;
            const char text[2] = {static_cast<char>(entry.reading[i]), '\0'};
            canvas.PutTextAt(132 + 8 * i, 72, text);
        }
    }
    const int cursor = Cursor();
    // A full entry has no free place to underline. With two characters in an officer's name, the
    // line starts at 132 + 16 * 2 = 164.
    if (cursor < maximum) {
        if (mode == PadOfficerReading) canvas.FillRect(132 + 8 * cursor, 92, 8, 1, 15);
        else canvas.FillRect(nameX + 16 * cursor, 116, 16, 1, 15);
    }
}

int NamePad::CellAtPointer() const {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x - kGridX, y = pointer.y - position.y - kGridY;
    if (x < 0 || y < 0 || x >= kCell * kColumns || y >= kCell * kRows) return 0xFFFF;
    // Counts along the row first: 50 across and 30 down give 50 / 24 + 10 * (30 / 24) = 12.
    return x / kCell + kColumns * (y / kCell);
}

int NamePad::GroupAtPointer() const {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x - kGroupX, y = pointer.y - position.y - kGroupY;
    if (x < 0 || y < 0 || x >= kGroupW * kGroupColumns || y >= kGroupH * 10) return kNoGroup;
    return x / kGroupW + kGroupColumns * (y / kGroupH);
}

void NamePad::DrawHover(int cell, int colour) {
    if (cell == 0xFFFF) return;
    canvas.Select();
    // The frame covers -1 to 25 relative to the cell and so runs between the glyphs: its own
    // starts no earlier than 4, the next cell's no earlier than 28. OnTick can thus erase it in
    // the panel colour without repainting the grid.
    const int x = kGridX + kCell * (cell % kColumns) - 1, y = kGridY + kCell * (cell / kColumns) - 1;
    GameMouse.Hide();
    canvas.FillRect(x, y, 27, 1, colour);
    canvas.FillRect(x, y + 26, 27, 1, colour);
    canvas.FillRect(x, y, 1, 27, colour);
    canvas.FillRect(x + 26, y, 1, 27, colour);
    GameMouse.Show();
}

void NamePad::OnTick(PanelEvent&) {
    if (!hoverEnabled || (state & PanelOpen) == 0) return;
    hovered = CellAtPointer();
    if (hovered == hoverDrawn) return;
    // The old frame goes under the panel's own colour again.
    DrawHover(hoverDrawn, kPanelBackground);
    DrawHover(hovered, 15);
    hoverDrawn = hovered;
}

void NamePad::TakeCode(uint16_t code) {
    NameEntryBuffer& entry = NameEntry();
    const int cursor = Cursor();
    // A full entry takes nothing more; its last character is not overwritten.
    if (cursor >= maximum) return;
    if (mode == PadOfficerReading) entry.reading[cursor] = static_cast<uint8_t>(code);
    else entry.name[cursor] = code;
    GameMouse.Hide();
    DrawText();
    GameMouse.Show();
}

void NamePad::TakeCell(int cell) {
    if (cell < 0 || cell >= kPadCells) return;
    if (mode == PadOfficerReading) {
        // The grid has more cells than the kana table, and those past 59 give its last entry.
        TakeCode(PadKanaTable[std::min(cell, 59)]);
        return;
    }
    // Cells after the group's last code are empty; without this test they would take codes of the
    // next group.
    if (page * kPadCells + cell >= ReadingGroupCount(group)) return;
    TakeCode(codes[static_cast<size_t>(groupStart[group] + page * kPadCells + cell)]);
}

void NamePad::DeleteLast() {
    NameEntryBuffer& entry = NameEntry();
    const int cursor = Cursor();
    if (cursor == 0) return;
    if (mode == PadOfficerReading) entry.reading[cursor - 1] = ' ';
    else entry.name[cursor - 1] = 0;
    GameMouse.Hide();
    DrawText();
    GameMouse.Show();
}

void NamePad::StepPage(int step) {
    if (!IsFullWidthMode(mode) || group == kNoGroup) return;
    const int pages = PageCount();
    if (pages <= 1) return;
    // Adding pages keeps a step back from page 0 positive: with 3 pages, (0 + 3 - 1) % 3 = 2, the
    // last one.
    page = (page + pages + step) % pages;
    GameMouse.Hide();
    DrawGrid();
    GameMouse.Show();
}

void NamePad::SelectGroup(int newGroup) {
    if (!IsFullWidthMode(mode) || newGroup < 0 || newGroup >= kReadingGroups) return;
    const bool changed = newGroup != group;
    group = newGroup;
    GameMouse.Hide();
    DrawGroupButtons(group);
    if (changed) {
        page = 0;
        DrawGrid();
    }
    GameMouse.Show();
}

void NamePad::RunGroupPress() {
    // The group under the pointer shows pressed while the button is held;
    // the last one it was over is taken at the release.
    int last = GroupAtPointer();
    // A start value that no group has makes the first pass draw the pressed group.
    int shown = 0xFFFF;
    for (;;) {
        const int under = GroupAtPointer();
        if (under != kNoGroup) last = under;
        if (last != shown) {
            GameMouse.Hide();
            DrawGroupButtons(last);
            GameMouse.Show();
            shown = last;
        }
        if (!IsLeftButtonDown()) break;
        WaitFrame();
    }
    if (last == kNoGroup) last = group;
    const int before = group;
    // Makes SelectGroup see a change even when the current group is pressed again, so that press
    // leads back to its first page.
    group = kNoGroup;
    SelectGroup(last);
    if (last == before) group = before;
}

void NamePad::Confirm() {
    NameEntryBuffer& entry = NameEntry();
    // An empty name is refused in the reading mode too, while the reading itself is not tested.
    // Hovering is off as long as the notice is up, so ticks draw no frame meanwhile.
    if (std::all_of(std::begin(entry.name), std::end(entry.name), [](uint16_t c) { return c == 0; })) {
        hoverEnabled = false;
        ShowMessage(FormatMessage(kEmptyNameNotice), 0xFFFF, 0xFFFF);
        hoverEnabled = true;
        return;
    }
    // Only the reading pad moves the entry into the committed copies. After the other modes
    // committedName still holds the older text, and that is what Cancel puts back.
    if (mode == PadOfficerReading) {
        std::copy_n(entry.name, 4, entry.committedName);
        std::copy_n(entry.reading, 10, entry.committedReading);
    }
    DialogResult.result = 1;
    DialogResult.done = 1;
}

void NamePad::Cancel() {
    NameEntryBuffer& entry = NameEntry();
    if (mode == PadOfficerReading) {
        std::copy_n(entry.committedName, 4, entry.name);
        std::copy_n(entry.committedReading, 10, entry.reading);
    } else {
        std::copy_n(entry.committedName, mode == PadItemName ? 6 : 4, entry.name);
    }
    DialogResult.result = 0;
    DialogResult.done = 1;
}

int NamePad::OnRightClick(PanelEvent&) {
    Cancel();
    return 1;
}

int NamePad::OnKey(PanelEvent& event) {
    // Typed characters arrive byte by byte, as the host turned them into
    // Shift-JIS; the pad takes them and its page keys, and leaves the rest
    // (the help key among them) to the game.
    return event.id < 0x100 || event.id == KeyPageUp || event.id == KeyPageDown || leadByte_ != 0 ? 1 : 0;
}

void NamePad::OnEvent(PanelEvent& event) {
    if (event.type == PanelEventKey) {
        const int key = event.id;
        // Must come before the other tests, because a trail byte can itself look like a lead byte,
        // as the 0x8A of 0x838A does.
        if (leadByte_ != 0) {
            const uint16_t code = static_cast<uint16_t>(leadByte_ << 8 | (key & 0xFF));
            leadByte_ = 0;
            if (IsFullWidthMode(mode)) {
                if (code >= 0x8140 && code <= 0xEFFC) TakeCode(code);
                return;
            }
            // Kana typed full-width go into the reading half-width.
            uint8_t narrow[2];
            const int n = NarrowKana(code, narrow);
            // Kana and mark go in one by one, so with a single place left the kana is taken and
            // the mark refused.
            for (int i = 0; i < n; ++i) TakeCode(narrow[i]);
            return;
        }
        switch (key) {
        case kEnter: Confirm(); return;
        case kEscape: Cancel(); return;
        case kBackspace: DeleteLast(); return;
        case KeyPageUp: StepPage(-1); return;
        case KeyPageDown: StepPage(1); return;
        default: break;
        }
        // Shift-JIS lead bytes lie below 0xA0 or from 0xE0 up, so the half-width kana 0xA5 to 0xDF
        // fall through to the reading test. In the name modes a lone single byte is dropped.
        if (key < 0x100 && IsSjisLeadByte(static_cast<uint8_t>(key))) {
            leadByte_ = static_cast<uint8_t>(key);
        } else if (mode == PadOfficerReading && ((key >= 0xA5 && key <= 0xDF) || key == ' ')) {
            TakeCode(static_cast<uint16_t>(key));
        }
        return;
    }
    if (event.type != PanelEventLeftClick) return;
    switch (event.id) {
    case kDeleteButton: DeleteLast(); return;
    case kPreviousButton: StepPage(-1); return;
    case kNextButton: StepPage(1); return;
    case kOkButton: Confirm(); return;
    case kCancelButton: Cancel(); return;
    default: break;
    }
    const int cell = CellAtPointer();
    if (cell != 0xFFFF) {
        // One character a press, however long the button is held.
        TakeCell(cell);
        WaitButtonsReleased();
        return;
    }
    // The reading pad draws the group buttons as well but does not react to them.
    if (IsFullWidthMode(mode) && GroupAtPointer() != kNoGroup) RunGroupPress();
}

// These return 1 when confirmed and 0 when cancelled; the text itself stays in NameEntry().
int EnterOfficerName() { return RunPad(PadOfficerName); }
int EnterOfficerReading() { return RunPad(PadOfficerReading); }
int EnterItemName() { return RunPad(PadItemName); }
