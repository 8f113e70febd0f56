/*
 * Runs a modal list and returns the index of the chosen row. The entry functions all lead to
 * ChooseFromList, which pushes the dialog result, has Setup measure, lay out and open the window,
 * waits, then closes it and pops the result. A choice is written to DialogResult.result and a
 * cancel sets DialogResult.done; either is meant to end the wait. The highlight is shared by mouse
 * and keys, and firstRow has to agree with bar.position.y, since a difference between them is read
 * as scrolling.
 */
#include "ui/list_menu.h"

#include <algorithm>
#include <cstring>

#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "media/input_waits.h"
#include "ui/button_drawing.h"
#include "ui/canvas.h"
#include "ui/dialog_result.h"
#include "ui/list_menu_layout.h"
#include "ui/scroll_pictures.h"

namespace {

constexpr int kListMenuId = 1000;
constexpr int kRowHeight = 20;
constexpr int kRowLeft = 4, kRowTop = 16;
constexpr int kEnter = 13, kEscape = 27;

bool IsScrollEvent(int id) { return id >= ScrollDownArrowId && id <= ScrollPageLeftId; }

}  // namespace

// The bar is a member, so it leaves the child list before it is destroyed.
ListMenuWindow::~ListMenuWindow() { RemoveChild(&bar); }

void ListMenuWindow::Setup(int x, int y, int n, const char* const* textArray, ListTextCallback textCallback,
                           bool cancel, int rows, int minWidth) {
    // Created without a size, since that depends on the texts measured below; MoveResize at the
    // end gives the real one and opens the window.
    CreateModal(kListMenuId, 0, 0, 0, 0);
    AddChild(&bar);
    // A negative count becomes 0, which the pointer range and the loops below rely on.
    count = std::max(0, n);
    highlighted = 0xFFFF;
    firstRow = 0;
    cancelFlag = cancel;
    texts.clear();
    callback = nullptr;
    // An array wins over the callback, which then stays null. Only the pointers are kept, so the
    // strings have to live until the menu is closed.
    if (textArray != nullptr)
        texts.assign(textArray, textArray + count);
    else
        callback = textCallback;
    int widest = 0;
    // Lengths are in bytes and the layout gives each byte 8 pixels, so a two-byte Shift-JIS
    // character counts for 16.
    for (int i = 0; i < count; ++i) widest = std::max(widest, static_cast<int>(std::strlen(ItemText(i))));
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    const ListMenuLayout layout = LayOutListMenu(x, y, count, rows, widest, minWidth, screenW, screenH);
    visibleRows = layout.visibleRows;
    itemWidth = layout.itemWidth;
    bar.enabled = layout.scrollBar ? 1 : 0;
    if (layout.scrollBar) {
        // The bar counts in rows: 25 texts with 10 shown give a maximum of 25 and a span of 10, so
        // position.y can be used directly as the first row.
        bar.position = Point(0, 0);
        bar.span = Point(0, visibleRows);
        bar.minimum = Point(0, 0);
        bar.maximum = Point(0, count);
        const ScrollArrowPictures down = StandardArrowPictures(ArrowDown), up = StandardArrowPictures(ArrowUp);
        bar.firstArrow.normalPicture = down.normal;
        bar.firstArrow.pressedPicture = down.pressed;
        bar.secondArrow.normalPicture = up.normal;
        bar.secondArrow.pressedPicture = up.pressed;
        bar.Layout(layout.bar.x, layout.bar.y, layout.bar.w, layout.bar.h);
    } else {
        // Added above for either case, the bar is taken out again before the window opens when all
        // rows fit.
        RemoveChild(&bar);
    }
    MoveResize(layout.window.x, layout.window.y, layout.window.w, layout.window.h);
}

// Never gives null, so Setup can measure the text and DrawRow can draw it without a test. A
// callback is asked again at each drawing of the row and should keep giving the same text.
const char* ListMenuWindow::ItemText(int i) const {
    if (i < 0 || i >= count) return "";
    const char* text = !texts.empty() ? texts[static_cast<size_t>(i)] : callback != nullptr ? callback(i) : nullptr;
    return text != nullptr ? text : "";
}

int ListMenuWindow::RowAt(const Point& screenPoint) const {
    const int x = screenPoint.x - position.x, y = screenPoint.y - position.y;
    if (x < 0 || y < 0 || x >= rect.w || y >= rect.h) return 0xFFFF;
    const int rx = x - kRowLeft, ry = y - kRowTop;
    if (rx < 0 || ry < 0 || rx >= itemWidth || ry >= visibleRows * kRowHeight) return 0xFFFF;
    // With firstRow 5 and at least 3 rows shown, a point 10 pixels right of and 57 below the
    // window's corner is 57 - 16 = 41 below the first row; 41 / 20 = 2, so it is row 7.
    return firstRow + ry / kRowHeight;
}

void ListMenuWindow::DrawRow(int row) {
    const int k = row - firstRow;
    // Rows outside the visible part are ignored, so callers may pass the 0xFFFF of no highlight or
    // a row that has just scrolled away.
    if (row < 0 || row >= count || k < 0 || k >= visibleRows) return;
    canvas.Select();
    DrawLabelBox(kRowLeft, kRowTop + kRowHeight * k, itemWidth, kRowHeight, ItemText(row), 135,
                 row == highlighted ? 1 : 0, 15);
}

void ListMenuWindow::DrawRows() {
    DeferScreenUpdate(&canvas, 0);
    for (int k = 0; k < visibleRows; ++k) DrawRow(firstRow + k);
    DeferScreenUpdate(&canvas, 1);
}

int ListMenuWindow::Close() {
    const int closed = GameWindow::Close();
    // Drops the pointers to the caller's strings, which need not live on after the menu is closed.
    texts.clear();
    RemoveChild(&bar);
    return closed;
}

void ListMenuWindow::PaintContents() {
    canvas.FillRect(0, 0, rect.w, 16, 13);
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 3, 0);
    DrawRows();
}

int ListMenuWindow::OnLeftClick(PanelEvent& event) {
    // A click the base class does not take counts as one outside the menu and may cancel it.
    // Inside, a press on a row is left for TrackPointer, and one beside the rows drags the window.
    if (GameWindow::OnLeftClick(event)) {
        if (event.id != id) return 1;  // the scroll bar
        Point pointer(0, 0);
        GameMouse.Position(pointer);
        if (RowAt(pointer) != 0xFFFF) return 1;
        DragWithMouse();
        return 0;
    }
    if (!cancelFlag) return 0;
    DialogResult.done = 1;
    return 1;
}

int ListMenuWindow::OnRightClick(PanelEvent&) {
    if (!cancelFlag) return 0;
    DialogResult.done = 1;
    return 1;
}

// Only tells whether the key has a use now; OnEvent does the work. Enter needs a highlighted row
// and Escape the cancel flag. GameWindow::OnKey is not called, so Escape is not turned into a
// right click here.
int ListMenuWindow::OnKey(PanelEvent& event) {
    switch (event.id) {
    case KeyUp:
    case KeyDown: return 1;
    case kEnter: return highlighted != 0xFFFF ? 1 : 0;
    case kEscape: return cancelFlag ? 1 : 0;
    default: return 0;
    }
}

void ListMenuWindow::OnEvent(PanelEvent& event) {
    if (event.type == PanelEventKey) {
        if (event.id == KeyUp || event.id == KeyDown)
            MoveHighlight(event.id == KeyUp ? -1 : 1);
        else if (event.id == kEnter && highlighted != 0xFFFF)
            DialogResult.result = highlighted;
        else if (event.id == kEscape && cancelFlag)
            DialogResult.done = 1;
        return;
    }
    if (event.type != PanelEventLeftClick) return;
    if (IsScrollEvent(event.id)) {
        const int shown = bar.position.y;
        // Equal positions mean the bar did not move the list, so there is nothing to redraw.
        if (shown == firstRow) {
            WaitButtonsReleased();
        } else {
            firstRow = shown;
            GameMouse.Hide();
            DrawRows();
            GameMouse.Show();
        }
    } else if (event.id == id) {
        TrackPointer();
    }
}

void ListMenuWindow::TrackPointer() {
    // The highlight is passed by reference and holds the row of the release afterwards. DrawRow
    // compares with it to pick the row's look, so it has to change before the rows are redrawn.
    TrackRowUnderPointer(highlighted, [this](const Point& p) { return RowAt(p); }, [this](int row) { DrawRow(row); });
    // A release off the rows leaves the menu open.
    if (highlighted != 0xFFFF) DialogResult.result = highlighted;
}

void ListMenuWindow::MoveHighlight(int delta) {
    if (count == 0) return;
    const int old = highlighted;
    // Without a highlight either arrow starts at the top visible row; otherwise the ends stop the
    // movement and it does not wrap round.
    highlighted = old == 0xFFFF ? firstRow : std::clamp(old + delta, 0, count - 1);
    // Scrolls just far enough: with rows 0 to 9 shown, moving to row 10 makes 10 - 10 + 1 = 1 the
    // first row.
    if (highlighted < firstRow)
        ScrollTo(highlighted);
    else if (highlighted >= firstRow + visibleRows)
        ScrollTo(highlighted - visibleRows + 1);
    GameMouse.Hide();
    DrawRow(old);
    DrawRow(highlighted);
    GameMouse.Show();
}

// Takes the row unchecked, so the caller keeps it in range. The bar is moved along, or its next
// event would be taken for a scroll.
void ListMenuWindow::ScrollTo(int row) {
    firstRow = row;
    bar.position.y = row;
    if (bar.enabled) bar.Draw();
    GameMouse.Hide();
    DrawRows();
    GameMouse.Show();
}

void ListMenuWindow::DestroyAndFree(int flags) {
    // The bar is part of this object and is taken out before the base class destroys the window.
    RemoveChild(&bar);
    GameWindow::DestroyAndFree(flags);
}

int ChooseFromList(int x, int y, int count, const char* const* texts, ListTextCallback callback, bool cancelFlag,
                   int rows, int minWidth) {
    ListMenuWindow menu;
    PushDialogResult();
    menu.Setup(x, y, count, texts, callback, cancelFlag, rows, minWidth);
    // Copied before PopDialogResult brings back the result of the dialog below.
    const int result = WaitDialogResult();
    menu.Close();
    PopDialogResult();
    return result;
}

int ChooseFromListAt(int x, int y, int count, const char* const* texts, bool cancelFlag, int rows, int minWidth) {
    return ChooseFromList(x, y, count, texts, nullptr, cancelFlag, rows, minWidth);
}

// With 0xFFFF as x the layout works out both coordinates itself and ignores y.
int ChooseFromStrings(int count, const char* const* texts, bool cancelFlag, int rows, int minWidth) {
    return ChooseFromList(0xFFFF, 0xFFFF, count, texts, nullptr, cancelFlag, rows, minWidth);
}

int ChooseFromTextCallbackAt(int x, int y, int count, ListTextCallback callback, bool cancelFlag, int rows,
                             int minWidth) {
    return ChooseFromList(x, y, count, nullptr, callback, cancelFlag, rows, minWidth);
}

int ChooseFromTextCallback(int count, ListTextCallback callback, bool cancelFlag, int rows, int minWidth) {
    return ChooseFromList(0xFFFF, 0xFFFF, count, nullptr, callback, cancelFlag, rows, minWidth);
}
