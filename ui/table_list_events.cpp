// The table list's events: clicks on titles and rows, its buttons and the
// parts of its scroll bars.
#include <algorithm>
#include <vector>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "ui/dialog_result.h"
#include "ui/list_menu.h"
#include "ui/table_list.h"

namespace {

constexpr uint32_t kNoRow = 0xFFFF;
// The literal is split because a hex escape takes every hex digit after it: written as one piece,
// C and F would become part of the \x1B escape.
constexpr const char* kCaptionColour = "\x1B" "CF";
// The size the enlarge button asks for, as far as the screen allows.
constexpr int kEnlargedW = 640, kEnlargedH = 400;

}  // namespace

void TableList::OnEvent(PanelEvent& event) {
    ScrollPanel::OnEvent(event);
    if (event.type == PanelEventPainted) {
        if (caption != nullptr) {
            canvas.SetTextMode(kCanvasTextTransparent);
            canvas.MoveTo(24, 8);
            canvas.PutText(kCaptionColour);
            canvas.PutText(caption);
        }
        DrawTitleRow();
        DrawSortLabel();
        DrawRows();
        return;
    }
    if (event.type != PanelEventLeftClick)
        return;
    if (event.id >= 0xF000 && event.id <= 0xFFFF && event.id != NoTaker) {
        const Point p(event.x, event.y);
        const uint32_t title = TitleColumnAt(p);
        if (title != kNoRow)
            ClickTitle(title);
        else if (RowAt(p) != kNoRow)
            ClickRows(p);
        else if (event.id == id)
            DragWithMouse();
        return;
    }
    if (event.id >= 0xE001 && event.id <= 0xE00F) {
        OnScrollPart(event);
        return;
    }
    OnButton(event.id);
}

// Changes marks and markCount together. At maximumMarks a further row stays unmarked, while
// clearing one still works. The index is not checked, so row must be below rowCount.
void TableList::ToggleMark(uint32_t row) {
    if (marks[row] != 0) {
        marks[row] = 0;
        --markCount;
    } else if (markCount < maximumMarks) {
        marks[row] = 1;
        ++markCount;
    }
    DrawRow(row);
}

// Follows the pointer while the left button is held and toggles each selectable row it enters. The
// first pass uses the press position before the mouse is read, so a quick click still counts.
void TableList::ClickRows(const Point& start) {
    uint32_t lastRow = kNoRow, toggled = kNoRow;
    Point p = start;
    GameMouse.Hide();
    for (;;) {
        uint32_t row = RowAt(p);
        if (row != kNoRow && IsRowSelectable(row) == 0)
            row = kNoRow;
        // A row toggles once per entry, not once per poll. Over a gap or an unselectable row
        // lastRow becomes kNoRow, so coming back to the same row toggles it again.
        if (row != lastRow) {
            lastRow = row;
            if (row != kNoRow) {
                // In a single choice list the row marked earlier in this drag is cleared first.
                // With maximumMarks 1, dragging from row 3 to row 4 takes markCount from 1 to 0
                // and back to 1; otherwise ToggleMark would refuse row 4.
                if (IsSingleChoice() && toggled != kNoRow && toggled != row && marks[toggled] != 0) {
                    marks[toggled] = 0;
                    --markCount;
                    DrawRow(toggled);
                }
                ToggleMark(row);
                toggled = row;
            }
        }
        int x = 0, y = 0, left = 0, right = 0;
        ReadMouseRelative(x, y, left, right);
        if (!left)
            break;
        p = Point(x, y);
    }
    GameMouse.Show();
    if (maximumMarks == 1 && markCount == 1 && (listFlags & ListSingleChoice)) {
        markCount = 0;
        EndWith(1);
    }
    // The row last polled before release is reported, not the first one pressed: ending on marked
    // row 5 gives 5 + kListRowReported, and ending off the rows reports nothing.
    if ((listFlags & ListReportRow) && lastRow != kNoRow && marks[lastRow] != 0)
        EndWith(static_cast<int>(lastRow) + kListRowReported);
}

void TableList::ClickTitle(uint32_t position) {
    GameMouse.Hide();
    DrawCell(0xFFFF, position, true);
    sortColumn = ColumnId(position);
    DrawSortLabel();
    if (SortBy(sortColumn) != 0)
        DrawRows();
    GameMouse.Show();
    // The sort has already run on the press; this wait only delays redrawing the title until
    // release. left starts at 1 so that the mouse is read at least once.
    int x = 0, y = 0, left = 1, right = 0;
    while (left)
        ReadMouseRelative(x, y, left, right);
    GameMouse.Hide();
    DrawCell(0xFFFF, position, false);
    GameMouse.Show();
}

void TableList::ChooseSortColumn() {
    std::vector<const char*> titles;
    std::vector<uint32_t> ids;
    // titles and ids grow in step, so the index the chooser returns picks the matching column id.
    // An index outside the list leaves the sort column alone.
    for (const uint32_t* c = detailedColumns; *c != kColumnListEnd; ++c) {
        titles.push_back(ColumnTitle(*c));
        ids.push_back(*c);
    }
    PushDialogResult();
    const int choice = ChooseFromList(0xFFFF, 0xFFFF, static_cast<int>(titles.size()), titles.data(), nullptr, true,
                                      std::min<int>(static_cast<int>(titles.size()), 10), 0);
    PopDialogResult();
    if (choice < 0 || choice >= static_cast<int>(ids.size()))
        return;
    sortColumn = ids[static_cast<size_t>(choice)];
    DrawSortLabel();
    if (SortBy(sortColumn) != 0)
        DrawRows();
}

void TableList::OnButton(int buttonId) {
    const Rect here(position.x, position.y, rect.w, rect.h);
    switch (buttonId) {
    case 256:
        // The bounds are saved only on entering the enlarged state; a second press would otherwise
        // overwrite normalRect with the enlarged bounds. On a 640 x 350 screen the size asked for
        // is 640 x 350.
        if ((listFlags & ListEnlarged) == 0) {
            listFlags |= ListEnlarged;
            normalRect = here;
            int sw = 0, sh = 0;
            GetScreenSize(sw, sh);
            MoveResizeTo(Relayout(Rect(0xFFFF, 0xFFFF, std::min(kEnlargedW, sw), std::min(kEnlargedH, sh))));
        }
        break;
    case 257:
        if (listFlags & ListEnlarged) {
            listFlags &= ~ListEnlarged;
            MoveResizeTo(Relayout(normalRect));
        }
        break;
    case 258:
    case 259: {
        const uint32_t wanted = buttonId == 258 ? static_cast<uint32_t>(ListDetailed) : 0u;
        if ((listFlags & ListDetailed) != wanted) {
            listFlags = (listFlags & ~ListDetailed) | wanted;
            MoveResizeTo(Relayout(Rect(0xFFFF, 0xFFFF, rect.w, rect.h)));
        }
        break;
    }
    case 260:
    case 261: {
        const uint32_t wanted = buttonId == 260 ? static_cast<uint32_t>(ListAscending) : 0u;
        if ((listFlags & ListAscending) != wanted) {
            listFlags = (listFlags & ~ListAscending) | wanted;
            Relayout(here);
            ascendingButton.Draw();
            descendingButton.Draw();
        }
        break;
    }
    case 262:
        // With maximumMarks 3 and only row 5 marked, rows 0 and 1 are added if selectable, and the
        // loop stops at three.
        for (uint32_t row = 0; row < rowCount && markCount < maximumMarks; ++row)
            if (marks[row] == 0 && IsRowSelectable(row)) {
                marks[row] = 1;
                ++markCount;
            }
        DrawRows();
        break;
    case 263:
        // A marked row that is not selectable keeps its mark and stays in markCount.
        for (uint32_t row = 0; row < rowCount; ++row)
            if (marks[row] != 0 && IsRowSelectable(row)) {
                marks[row] = 0;
                --markCount;
            }
        DrawRows();
        break;
    case 264:
        EndWith(kListMapViewResult);
        break;
    case 265:
        ChooseSortColumn();
        break;
    case kScrollPanelGripId: {
        // Resizing by hand ends the enlarged state, so the next enlarge saves the new bounds.
        // Relayout may return another size than the grip asked for, so the grip is given the
        // result.
        listFlags &= ~ListEnlarged;
        const Rect laid = Relayout(Rect(position.x, position.y, grip->newSize.x, grip->newSize.y));
        grip->SetSize(Point(laid.w, laid.h));
        if (laid.w != rect.w || laid.h != rect.h)
            MoveResizeTo(laid);
        break;
    }
    case kScrollPanelOkId:
        if (IsMandatory() && markCount == 0) {
            // A mandatory list with nothing it could mark still closes.
            bool any = false;
            for (uint32_t row = 0; row < rowCount && !any; ++row)
                any = IsRowSelectable(row) != 0;
            if (any) {
                DialogResult.result = kNoDialogResult;
                DialogResult.done = 0;
                break;
            }
        }
        EndWith(static_cast<int>(markCount));
        break;
    case kScrollPanelCancelId:
        DialogResult.result = kNoDialogResult;
        DialogResult.done = IsMandatory() ? 0 : 1;
        break;
    default:
        break;
    }
}

void TableList::OnScrollPart(PanelEvent& event) {
    switch (event.id) {
    // A hint of 0 still moves by 1; a hint of 20 gives 20 / 4 + 1 = 6.
    case 0xE001: ScrollDown(static_cast<uint32_t>(verticalBar.stepHint / 4 + 1)); break;
    case 0xE002: ScrollUp(static_cast<uint32_t>(verticalBar.stepHint / 4 + 1)); break;
    case 0xE003: ScrollRight(); break;
    case 0xE004: ScrollLeft(); break;
    case 0xE006:
    case 0xE009: SetFirstRow(static_cast<uint32_t>(std::max(0, verticalBar.position.y))); break;
    case 0xE007:
    case 0xE00A: SetFirstColumn(ColumnAtOffset(static_cast<uint32_t>(std::max(0, horizontalBar.position.x)))); break;
    // The inner min keeps the unsigned subtraction from wrapping when all rows fit on one page.
    // With 25 rows, 10 visible and row 12 first, the result is min(15, 22) = 15, so the last page
    // stays full.
    case 0xE00C: SetFirstRow(std::min(rowCount - std::min(rowCount, visibleRows), firstRow + visibleRows)); break;
    case 0xE00D: SetFirstRow(firstRow > visibleRows ? firstRow - visibleRows : 0); break;
    case 0xE00E: SetFirstColumn(NextPageColumn(firstColumn)); break;
    case 0xE00F: SetFirstColumn(FirstColumnBefore(firstColumn)); break;
    default: break;
    }
    if (event.id >= 0xE001 && event.id <= 0xE004)
        event.id = NoTaker;
}
