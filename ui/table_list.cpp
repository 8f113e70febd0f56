/*
 * Opens a list over rows that a subclass describes, keeps its marks, and ends the modal loop with
 * a result. Create takes over the caller's settings and the saved ListState, counts or clears the
 * marks, builds the panel, and hands the geometry to Relayout, which works out sizes, scroll
 * ranges and button places from the column set and the row count. Clicks and keys then change
 * firstRow, cursorRow and the shared marks array, and EndWith puts the outcome into DialogResult.
 * Teardown copies geometry, scroll position and flags back into the ListState, so the next Create
 * can resume from them.
 */
#include "ui/table_list.h"

#include <algorithm>
#include <cstring>

#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "ui/dialog_result.h"
#include "ui/list_menu.h"
#include "ui/scroll_pictures.h"

// Create clears the array unless ListKeepMarks or ListRestore is passed; with either flag the
// marks left by the caller or by an earlier list are counted instead.
uint32_t ListMarks[kListMarkCount] = {};

namespace {

constexpr uint32_t kBuiltInColumns[2] = {0, kColumnListEnd};
constexpr int kListPanelFlags = 0xA800;
constexpr uint32_t kListOptions = 0x3F02;
constexpr int kListPanelId = 0xF3E8;
// Pixels of the window not used by rows: rowsOrigin leaves 24 on the left and 104 on top, and 24
// more remain on the right and at the bottom.
constexpr int kMarginW = 48, kMarginH = 128;
constexpr int kMaxListW = 800, kMaxListH = 600;

enum ButtonId : int {
    kEnlargeId = 256,
    kShrinkId = 257,
    kDetailedId = 258,
    kBriefId = 259,
    kAscendingId = 260,
    kDescendingId = 261,
    kMarkAllId = 262,
    kClearAllId = 263,
    kMapId = 264,
    kSortId = 265,
    kFirstSetId = 266,
    kSecondSetId = 267,
};

// A null or empty set is replaced, so the counting loops have an end mark to find and columnCount
// is at least 1 after Create.
const uint32_t* OrBuiltIn(const uint32_t* columns) {
    return columns == nullptr || columns[0] == kColumnListEnd ? kBuiltInColumns : columns;
}

void SetVisible(PushButton& button, bool visible) {
    if (visible)
        button.state |= PushButtonVisible;
    else
        button.state &= ~PushButtonVisible;
}

bool IsVisible(const PushButton& button) { return (button.state & PushButtonVisible) != 0; }

// Changes the state bit only; the button shows it the next time it is drawn.
void SetOn(PushButton& button, bool on) {
    if (on)
        button.state |= PushButtonPressed;
    else
        button.state &= ~PushButtonPressed;
}

Point ScreenSize() {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    return Point(w, h);
}

// Rounds a window height down so that the rows area holds no partial row: 600 leaves 472 for rows,
// which is 23 rows, so the result is 128 + 460 = 588. A height below the margin is returned
// unchanged.
int WholeRows(int h) { return h < kMarginH ? h : kMarginH + (h - kMarginH) / kListRowHeight * kListRowHeight; }

}  // namespace

TableList::TableList() {
    // The embedded buttons start at 0, 0 with their final sizes; Relayout moves them and reads
    // their widths for the minimum window width.
    enlargeButton.InitBounds(kEnlargeId, 0, 0, 24, 24);
    shrinkButton.InitBounds(kShrinkId, 0, 0, 24, 24);
    detailedButton.InitBounds(kDetailedId, 0, 0, 24, 24);
    briefButton.InitBounds(kBriefId, 0, 0, 24, 24);
    ascendingButton.InitBounds(kAscendingId, 0, 0, 24, 24);
    descendingButton.InitBounds(kDescendingId, 0, 0, 24, 24);
    enlargeButton.label = "\x8a\x67";     // enlarge
    shrinkButton.label = "\x8f\x6b";      // shrink
    detailedButton.label = "\x8f\xda";    // detailed
    briefButton.label = "\x97\xaa";       // brief
    ascendingButton.label = "\x8f\xb8";   // ascending
    descendingButton.label = "\x8d\x7e";  // descending
    markAllButton.InitBounds(kMarkAllId, 0, 0, 24, 24);
    clearAllButton.InitBounds(kClearAllId, 0, 0, 24, 24);
    markAllButton.label = "\x91\x49";   // mark all
    clearAllButton.label = "\x8f\xc1";  // clear all
    markAllButton.boxColour = clearAllButton.boxColour = 14;
    mapButton.InitBounds(kMapId, 0, 0, 40, 20, 42464, 42864, 34240);
    sortButton.InitBounds(kSortId, 0, 0, 80, 24);
    sortButton.boxColour = 14;
    firstSetButton.InitBounds(kFirstSetId, 0, 0, 40, 20, 41664, 42064, 33216);
    secondSetButton.InitBounds(kSecondSetId, 0, 0, 40, 20, 41664, 42064, 33472);
    // The first arrow of a bar gets the down or right pictures, the second the up or left ones.
    for (OneAxisScrollBar* bar : {static_cast<OneAxisScrollBar*>(&verticalBar), static_cast<OneAxisScrollBar*>(&horizontalBar)}) {
        const bool vertical = bar == &verticalBar;
        const ScrollArrowPictures a = StandardArrowPictures(vertical ? ArrowDown : ArrowRight);
        const ScrollArrowPictures b = StandardArrowPictures(vertical ? ArrowUp : ArrowLeft);
        bar->firstArrow.normalPicture = a.normal;
        bar->firstArrow.pressedPicture = a.pressed;
        bar->secondArrow.normalPicture = b.normal;
        bar->secondArrow.pressedPicture = b.pressed;
    }
}

TableList::~TableList() {
    delete[] caption;
    caption = nullptr;
}

// The default accepts each row; a subclass returns 0 to refuse one, which stops MarkRow and
// changes how DrawCell writes the row.
int TableList::IsRowSelectable(uint32_t) { return 1; }

// The order matters: the limits and flags must be set before the marks are counted, the columns
// before the layout, and the buttons' visibility before Relayout, which measures only some of them
// when they are visible.
void TableList::Create(ListState* state, const uint32_t* brief, const uint32_t* detailed, uint32_t rows,
                       uint32_t maximum, uint32_t flags, uint32_t sort, const char* text) {
    listState = state;
    briefColumns = OrBuiltIn(brief);
    detailedColumns = OrBuiltIn(detailed);
    // Row numbers index the marks array, so the count is cut to its size: 500 rows become 401.
    rowCount = visibleRows = std::min<uint32_t>(rows, kListMarkCount);
    // The limit also feeds IsSingleChoice: a one-row list with ListSingleChoice counts as single
    // choice even if the caller allowed five marks.
    maximumMarks = std::min(maximum, rowCount);
    marks = ListMarks;
    // Frees the caption of an earlier Create, since the object owns its copy.
    delete[] caption;
    caption = nullptr;
    if (text != nullptr) {
        caption = new char[std::strlen(text) + 1];
        std::strcpy(caption, text);
    }
    // These options belong to the player: in a fresh opening they come from the ListState, and the
    // caller's values for them are ignored.
    const uint32_t kept = ListDetailed | ListAscending | ListEnlarged | ListSecondSet;
    if ((flags & ListRestore) == 0) {
        listFlags = (flags & ~kept) | (state->flags & kept);
        firstRow = 0;
        firstColumn = 1;
        sortColumn = sort;
        markCount = 0;
        if (flags & ListKeepMarks)
            CountSelection();
        else
            std::fill(marks, marks + kListMarkCount, 0u);
    } else {
        // A restored list takes its flags from the ListState, except that the caller still decides
        // whether a click outside closes it.
        listFlags = (state->flags & ~ListCloseOutside) | (flags & ListCloseOutside);
        firstRow = state->firstRow;
        // Column 0 stays fixed at the left, so the scrolled columns start at position 1.
        firstColumn = std::max<uint32_t>(state->firstColumn, 1);
        sortColumn = state->sortColumn;
        CountSelection();
    }
    normalRect = Rect(state->normalX, state->normalY, state->normalW, state->normalH);
    // Relayout looks up the id at firstColumn in the set shown before, so the current set and its
    // count must be valid before the first call.
    currentColumns = (listFlags & ListDetailed) ? detailedColumns : briefColumns;
    columnCount = 0;
    while (currentColumns[columnCount] != kColumnListEnd)
        ++columnCount;
    if (sortColumn != kNoSortColumn)
        SortBy(sortColumn);

    ScrollPanel::Create(state->x, state->y, state->w, state->h, kListPanelFlags, kListOptions);
    id = kListPanelId;
    spareWords[0] = 15;
    spareWords[1] = 0;

    AddChild(&verticalBar);
    AddChild(&horizontalBar);
    for (PushButton* b : std::initializer_list<PushButton*>{&mapButton, &sortButton, &enlargeButton, &shrinkButton,
                                                            &detailedButton, &briefButton, &ascendingButton,
                                                            &descendingButton, &markAllButton, &clearAllButton,
                                                            &firstSetButton, &secondSetButton}) {
        // Visibility is set anew for each opening, because an earlier single-choice or mandatory
        // one may have hidden buttons.
        SetVisible(*b, true);
        AddChild(b);
    }
    embeddedAdded = true;
    SetVisible(mapButton, (listFlags & ListMapButton) != 0);
    const bool sets = (listFlags & ListSetButtons) != 0;
    SetVisible(firstSetButton, sets);
    SetVisible(secondSetButton, sets);
    SetOn(firstSetButton, (listFlags & ListSecondSet) == 0);
    SetOn(secondSetButton, (listFlags & ListSecondSet) != 0);
    // In a single-choice list marking a row ends the dialog, so OK and the buttons for marking or
    // clearing everything are not shown.
    if (IsSingleChoice()) {
        SetVisible(*okButton, false);
        SetVisible(markAllButton, false);
        SetVisible(clearAllButton, false);
    }
    if (IsMandatory())
        SetVisible(*cancelButton, false);

    // The 0xFFFF pair asks Relayout to keep the centre of the present position and size. Its
    // result is split: position holds the place on the screen, rect starts at 0, 0.
    const Rect laid = Relayout(Rect(0xFFFF, 0xFFFF, state->w, state->h));
    position = Point(laid.x, laid.y);
    rect = Rect(0, 0, laid.w, laid.h);
}

void TableList::Teardown() {
    // Without an earlier Create there is no ListState to write to.
    if (listState == nullptr)
        return;
    listState->x = position.x;
    listState->y = position.y;
    listState->w = rect.w;
    listState->h = rect.h;
    listState->normalX = normalRect.x;
    listState->normalY = normalRect.y;
    listState->normalW = normalRect.w;
    listState->normalH = normalRect.h;
    listState->firstRow = firstRow;
    listState->firstColumn = firstColumn;
    listState->sortColumn = sortColumn;
    listState->flags = listFlags;
    delete[] caption;
    caption = nullptr;
    // The controls are members of this object, so they are unhooked and not deleted; the flag
    // keeps a second call from removing them again.
    if (embeddedAdded) {
        for (Control* c : std::initializer_list<Control*>{&verticalBar, &horizontalBar, &mapButton, &sortButton,
                                                          &enlargeButton, &shrinkButton, &detailedButton, &briefButton,
                                                          &ascendingButton, &descendingButton, &markAllButton,
                                                          &clearAllButton, &firstSetButton, &secondSetButton})
            RemoveChild(c);
        embeddedAdded = false;
    }
    RemoveParts();
}

// Works from the columns to the size, then the place, the scroll ranges and the buttons, each step
// using the one before. It neither draws nor moves the window; the caller applies the returned
// rectangle.
Rect TableList::Relayout(const Rect& wanted) {
    // The scrolled column shown first stays in view across a change of set:
    // the same id when the new set has it, else the nearest id above it.
    const uint32_t keptId = firstColumn < columnCount ? currentColumns[firstColumn] : 0xFFFFFFFFu;
    currentColumns = (listFlags & ListDetailed) ? detailedColumns : briefColumns;
    uint32_t count = 0;
    while (currentColumns[count] != kColumnListEnd)
        ++count;
    uint32_t c = firstColumn;
    // A position past the end of the new set counts as the largest id, so an id above the kept one
    // can replace it. Kept id 7 at position 5 against the set 0, 3, 9, 8 moves to 9 and then to 8,
    // giving position 3.
    auto entryAt = [&](uint32_t p) { return p < count ? currentColumns[p] : 0xFFFFFFFFu; };
    for (uint32_t p = 1; p < count; ++p) {
        if (currentColumns[p] == keptId) {
            c = p;
            break;
        }
        if (currentColumns[p] > keptId && currentColumns[p] < entryAt(c))
            c = p;
    }
    firstColumn = std::max<uint32_t>(c, 1);
    columnCount = count;

    int widest = 0, all = 0;
    for (uint32_t p = 0; p < columnCount; ++p) {
        all += ColumnPixels(p);
        if (p > 0)
            widest = std::max(widest, ColumnPixels(p));
    }
    const int column0 = columnCount > 0 ? ColumnPixels(0) : 0;
    // Width needed by the button rows. With the constructor's sizes and both optional groups shown
    // it is 80 + 72 + 72 + 24 + 40 = 288 pixels.
    const int buttons = sortButton.rect.w + 3 * enlargeButton.rect.w + 72 +
                        (IsVisible(markAllButton) ? markAllButton.rect.w : 0) +
                        (IsVisible(firstSetButton) ? firstSetButton.rect.w : 0);
    // Eight pixels per byte, so a two-byte Shift-JIS character counts as sixteen.
    const int captionW = caption != nullptr ? static_cast<int>(std::strlen(caption)) * 8 : 0;
    // The smallest window holds one row, and column 0 beside the widest scrolled column, so that
    // whichever column is scrolled to can be shown whole.
    const Point minimum(std::max({buttons, captionW, column0 + widest}) + kMarginW, kListRowHeight + kMarginH);
    const Point full(std::max({buttons, captionW, all}) + kMarginW,
                     static_cast<int>(rowCount) * kListRowHeight + kMarginH);
    const Point screen = ScreenSize();
    // The largest window shows everything if the screen and the 800 x 600 cap allow it. Forty rows
    // want 928 pixels; on a 480-pixel screen that becomes 468, which is 17 rows.
    Point largest(std::min({full.x, screen.x, kMaxListW}), WholeRows(std::min({full.y, screen.y, kMaxListH})));
    if (grip != nullptr) {
        grip->SetMinimum(minimum);
        grip->SetMaximum(largest);
    }

    // An enlarged list ignores the wanted size. The minimum is applied last and so wins over the
    // largest size.
    Point size = (listFlags & ListEnlarged) ? largest : Point(std::min(largest.x, wanted.w), std::min(largest.y, wanted.h));
    size.x = std::max(size.x, minimum.x);
    size.y = WholeRows(std::max(size.y, minimum.y));

    Point place(wanted.x, wanted.y);
    if (wanted.x == 0xFFFF && wanted.y == 0xFFFF)
        place = Point(position.x + rect.w / 2 - size.x / 2, position.y + rect.h / 2 - size.y / 2);
    // The place is pulled back onto the screen, then x is rounded down to a multiple of 8: 150
    // becomes 144. A window wider than the screen starts at 0.
    place.x = std::max(0, std::min(screen.x - size.x, place.x)) / 8 * 8;
    place.y = std::max(0, std::min(screen.y - size.y, place.y));

    // The flag follows the size really taken, so dragging the list to its largest size enlarges
    // it, and a list too short to be smaller counts as enlarged.
    if (size.x == largest.x && size.y == largest.y)
        listFlags |= ListEnlarged;
    else
        listFlags &= ~ListEnlarged;

    rowsSize = Point(size.x - kMarginW, size.y - kMarginH);
    visibleRows = static_cast<uint32_t>(std::max(0, rowsSize.y / kListRowHeight));
    // Keeps the last page full: with 30 rows and 17 in view, firstRow is at most 13.
    firstRow = rowCount <= visibleRows ? 0 : std::min(rowCount - visibleRows, firstRow);

    // The vertical bar counts in rows. When every row fits it is disabled and its rectangle
    // emptied.
    barsShown[0] = rowCount > visibleRows;
    verticalBar.enabled = barsShown[0] ? 1 : 0;
    if (barsShown[0]) {
        verticalBar.minimum = Point(0, 0);
        verticalBar.maximum = Point(0, static_cast<int>(rowCount));
        verticalBar.span = Point(0, static_cast<int>(visibleRows));
        verticalBar.position = Point(0, static_cast<int>(firstRow));
        verticalBar.Layout(rowsOrigin.x + rowsSize.x, rowsOrigin.y, 16, std::max(rowsSize.y, 64));
    } else {
        verticalBar.rect = Rect(0, 0, 0, 0);
    }
    // Depends on rowsSize and columnCount, so it must follow their assignment above; a wider
    // window may lower the last useful first column.
    const uint32_t last = LastFirstColumn();
    firstColumn = std::min(firstColumn, last);
    visibleColumns = ColumnsFitting(firstColumn);
    barsShown[1] = last > 1;
    horizontalBar.enabled = barsShown[1] ? 1 : 0;
    if (barsShown[1]) {
        const int w = std::max(rowsSize.x - column0, 64);
        // The horizontal bar counts in units of 8 pixels measured from the left of column 0, so
        // its range starts where column 0 ends. ColumnAtOffset uses the same units.
        horizontalBar.minimum = Point(static_cast<int>(WidthOfColumns(1)), 0);
        horizontalBar.maximum = Point(static_cast<int>(WidthOfColumns(columnCount)), 0);
        horizontalBar.span = Point(w / 8, 0);
        horizontalBar.position = Point(static_cast<int>(WidthOfColumns(firstColumn)), 0);
        horizontalBar.Layout(rowsOrigin.x + column0, rowsOrigin.y + rowsSize.y, w, 16);
    } else {
        horizontalBar.rect = Rect(0, 0, 0, 0);
    }

    const bool enlarged = (listFlags & ListEnlarged) != 0;
    SetOn(enlargeButton, enlarged);
    SetOn(shrinkButton, !enlarged);
    SetOn(detailedButton, (listFlags & ListDetailed) != 0);
    SetOn(briefButton, (listFlags & ListDetailed) == 0);
    SetOn(ascendingButton, (listFlags & ListAscending) != 0);
    SetOn(descendingButton, (listFlags & ListAscending) == 0);
    auto placeAt = [](Control& c, int x, int y) { c.rect = Rect(x, y, c.rect.w, c.rect.h); };
    placeAt(enlargeButton, 72, 32);
    placeAt(shrinkButton, 72, 56);
    placeAt(detailedButton, 48, 32);
    placeAt(briefButton, 48, 56);
    placeAt(ascendingButton, 24, 32);
    placeAt(descendingButton, 24, 56);
    const bool markButtons = IsVisible(markAllButton);
    placeAt(markAllButton, 96, 32);
    placeAt(clearAllButton, 96, 56);
    // The set buttons move left into the place of the mark buttons when those are hidden.
    placeAt(firstSetButton, markButtons ? 120 : 96, 34);
    placeAt(secondSetButton, markButtons ? 120 : 96, 58);
    const int right = rowsOrigin.x + rowsSize.x;
    placeAt(sortButton, right - sortButton.rect.w, 58);
    // The top buttons are packed from the right: a hidden Cancel lets OK take its place, and a
    // hidden OK does the same for the map button, with 4 pixels between neighbours.
    int okRight = right;
    if (cancelButton != nullptr) {
        placeAt(*cancelButton, right - cancelButton->rect.w, 34);
        if (IsVisible(*cancelButton))
            okRight = cancelButton->rect.x;
    }
    int mapRight = okRight;
    if (okButton != nullptr) {
        placeAt(*okButton, okRight - 4 - okButton->rect.w, 34);
        if (IsVisible(*okButton))
            mapRight = okButton->rect.x;
    }
    placeAt(mapButton, mapRight - 4 - mapButton.rect.w, 34);
    if (grip != nullptr) {
        grip->rect = Rect(size.x - 24, size.y - 24, 24, 24);
        grip->SetSize(size);
    }
    return Rect(place.x, place.y, size.x, size.y);
}

void TableList::MoveResize(int x, int y, int w, int h) { ScrollPanel::MoveResize(x, y, w, h); }

void TableList::MoveResizeRect(const Rect& r) { MoveResize(r.x, r.y, r.w, r.h); }

void TableList::MoveResizeTo(const Rect& r) {
    GameWindow::Relocate(r);
    // The place goes into position while rect stays relative to the window; the repaint takes the
    // screen rectangle.
    position = Point(r.x, r.y);
    rect = Rect(0, 0, r.w, r.h);
    GamePanelManager.RepaintArea(r);
}

// Recounts the marks and drops the surplus in row order: with a maximum of 3 and rows 2, 5, 8 and
// 9 marked, row 9 loses its mark. A maximum of 0 clears every row of the list.
void TableList::CountSelection() {
    markCount = 0;
    for (uint32_t row = 0; row < rowCount; ++row) {
        if (marks[row] == 0)
            continue;
        if ((IsSingleChoice() && markCount >= 1) || markCount >= maximumMarks)
            marks[row] = 0;
        else
            ++markCount;
    }
}

// Only records the result and sets done; closing the window and calling Teardown are left to the
// caller.
void TableList::EndWith(int result) {
    DialogResult.result = result;
    DialogResult.done = 1;
}

int TableList::OnLeftClick(PanelEvent& event) {
    const int taken = ScrollPanel::OnLeftClick(event);
    // The panel gets the click first; only one it did not take can close the list, and a mandatory
    // list stays open.
    if (taken == 0 && (listFlags & ListCloseOutside) && !IsMandatory()) {
        SkipReleaseWait();
        EndWith(kNoDialogResult);
    }
    return taken;
}

int TableList::OnRightClick(PanelEvent& event) {
    if (!IsMandatory()) {
        EndWith(kNoDialogResult);
        return 1;
    }
    return ScrollPanel::OnRightClick(event);
}

int TableList::OnKey(PanelEvent& event) {
    const int page = static_cast<int>(std::max<uint32_t>(visibleRows, 1));
    switch (event.id) {
    case KeyDown: MoveCursor(1); break;
    case KeyUp: MoveCursor(-1); break;
    case KeyRight: ScrollRight(); break;
    case KeyLeft: ScrollLeft(); break;
    case KeyPageDown: MoveCursor(page); break;
    case KeyPageUp: MoveCursor(-page); break;
    case ' ':
        // An unset cursor is 0xFFFF, above the largest possible rowCount of 401, so this test also
        // covers the case of no cursor.
        if (cursorRow < rowCount)
            MarkRow(cursorRow);
        break;
    case 13:
        if (cursorRow < rowCount && IsSingleChoice())
            MarkRow(cursorRow);
        else
            OnButton(kScrollPanelOkId);
        break;
    case 27: OnButton(kScrollPanelCancelId); break;
    default: return ScrollPanel::OnKey(event);
    }
    // Reached only for keys handled above; the default case has already passed the event on with
    // its id intact.
    event.id = NoTaker;
    return 1;
}

void TableList::MoveCursor(int delta) {
    if (rowCount == 0)
        return;
    const uint32_t old = cursorRow;
    // Without a cursor the start is chosen so that the first step lands in view: Down goes to
    // firstRow, and Page Down with 17 rows from row 0 gives -1 + 17 = 16, the last row shown.
    const int from = cursorRow < rowCount ? static_cast<int>(cursorRow) : static_cast<int>(firstRow) - (delta > 0 ? 1 : 0);
    cursorRow = static_cast<uint32_t>(std::clamp(from + delta, 0, static_cast<int>(rowCount) - 1));
    // The cursor is already moved here, so rows drawn by the scrolling get their outline. Cursor
    // 17 with rows 0 to 16 in view scrolls by one.
    if (cursorRow < firstRow)
        ScrollUp(firstRow - cursorRow);
    else if (visibleRows > 0 && cursorRow >= firstRow + visibleRows)
        ScrollDown(cursorRow - (firstRow + visibleRows) + 1);
    GameMouse.Hide();
    // Redrawing the old row wipes its outline, which scrolling may have copied along with the row.
    if (old < rowCount && old != cursorRow && old >= firstRow && old < firstRow + visibleRows)
        DrawRow(old);
    DrawRow(cursorRow);
    GameMouse.Show();
}

// Toggles a row the way a click or the space key does, and ends the dialog when the flags ask for
// it. Refused rows change nothing.
void TableList::MarkRow(uint32_t row) {
    if (IsRowSelectable(row) == 0)
        return;
    GameMouse.Hide();
    if (IsSingleChoice())
        for (uint32_t r = 0; r < rowCount; ++r)
            if (r != row && marks[r] != 0) {
                // The other marks go first, with markCount kept in step, so that ToggleMark starts
                // with no other row marked.
                marks[r] = 0;
                --markCount;
                if (r >= firstRow && r < firstRow + visibleRows)
                    DrawRow(r);
            }
    ToggleMark(row);
    GameMouse.Show();
    // The count is reset but the mark stays in the array, where the caller can find the chosen
    // row.
    if (maximumMarks == 1 && markCount == 1 && (listFlags & ListSingleChoice)) {
        markCount = 0;
        EndWith(1);
    }
    // Reports only a row that has just become marked, not one unmarked. Row 5 gives 0x8005, and
    // this replaces a result of 1 set just above.
    if ((listFlags & ListReportRow) && marks[row] != 0)
        EndWith(static_cast<int>(row) + kListRowReported);
}
