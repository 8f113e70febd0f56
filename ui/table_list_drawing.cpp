// The table list's drawing, hit tests, column arithmetic and scrolling.
#include <algorithm>

#include "baselib/formatter.h"
#include "baselib/mouse.h"
#include "ui/table_list.h"

namespace {

// The check mark of a marked row: 16 x 16, one bit a pixel, bit 15 leftmost.
constexpr uint16_t kCheckMark[16] = {0x0000, 0x0000, 0x0004, 0x0004, 0x0008, 0x0008, 0x0818, 0x0410,
                                     0x0630, 0x0660, 0x06C0, 0x07C0, 0x0780, 0x0700, 0x0000, 0x0000};
// Lies above the largest real row number, 400, so it can share the row parameter of the drawing
// methods.
constexpr uint32_t kTitleRow = 0xFFFF;
// Returned by both hit tests, for a row and for a title column alike.
constexpr uint32_t kNoRow = 0xFFFF;
constexpr const char* kSortLabel = "\x95\xc0\x82\xd1\x8f\x87";          // order
constexpr const char* kNoSortTitle = "\x81\x7c\x81\x7c\x81\x7c\x81\x7c";  // dashes

// A canvas for one cell: the part of (x, y, w, h) of the window that lies
// within the given right edge.
bool CellCanvas(const Canvas& window, int x, int y, int w, int h, int right, Canvas& cell) {
    // Cuts the cell at the right edge: a cell at 500, 100 wide, with the edge at 560 keeps 60
    // pixels. With nothing left the caller skips the drawing.
    const int clipped = std::min(x + w, right) - x;
    if (clipped <= 0 || h <= 0)
        return false;
    // Copying the window's canvas first gives the cell its settings; afterwards 0, 0 is the cell's
    // own corner.
    cell = window;
    cell.SetAreaWithin(window, x, y, clipped, h);
    return true;
}

}  // namespace

// Gives the cell's place before clipping. Row 7 with firstRow 5 lies at 104 + 2 * 20 = 144, and
// the title row one row height above the rows. A position other than 0 must not be below
// firstColumn; columnCount itself stands for the strip left over at the right.
Rect TableList::CellRect(uint32_t row, uint32_t position) {
    const int y = row == kTitleRow ? rowsOrigin.y - kListRowHeight
                                   : rowsOrigin.y + static_cast<int>(row - firstRow) * kListRowHeight;
    int x = rowsOrigin.x;
    if (position != 0) {
        x += ColumnPixels(0);
        for (uint32_t p = firstColumn; p < position && p < columnCount; ++p)
            x += ColumnPixels(p);
    }
    const int right = rowsOrigin.x + rowsSize.x;
    const int w = position < columnCount ? ColumnPixels(position) : std::max(0, right - x);
    return Rect(x, y, w, kListRowHeight);
}

void TableList::DrawCell(uint32_t row, uint32_t position, bool highlighted) {
    // Columns scrolled out to the left have no place on the screen; column 0 is exempt because it
    // does not scroll.
    if (position != 0 && position < firstColumn)
        return;
    const Rect r = CellRect(row, position);
    Canvas cell;
    if (!CellCanvas(canvas, r.x, r.y, r.w, r.h, rowsOrigin.x + rowsSize.x, cell))
        return;
    // Each way out from here must make the matching call with 1.
    DeferScreenUpdate(&canvas, 0);
    // Past the last column only the background is drawn, so no column id or width is looked up
    // there.
    if (position >= columnCount) {
        if (row == kTitleRow)
            cell.FillBackground(0, 0, r.w, r.h, 9, 5, 0);
        else
            cell.FillRect(0, 0, r.w, r.h, 5);
        DeferScreenUpdate(&canvas, 1);
        return;
    }
    // One character more than the column width, which makes the text exactly as wide as
    // ColumnPixels: 10 characters give 11 * 8 = 88 pixels.
    const int chars = ColumnWidth(position) + 1;
    char text[256];
    cell.SetTextMode(kCanvasTextTransparent);
    if (row == kTitleRow) {
        FormatText(text, "%=*s", chars, ColumnTitle(ColumnId(position)));
        const int lift = highlighted ? 1 : 0;
        cell.FillBackground(0, 0, r.w, r.h, 9, 5, highlighted ? 2 : 0);
        cell.SetColors(highlighted ? 9 : 15, 5);
        // An odd character count moves the title by half a character; a highlighted title also
        // shifts one pixel right and down.
        cell.PutTextAt((chars % 2 == 1 ? 4 : 0) + lift, 2 + lift, text);
        if (highlighted) {
            cell.DrawLine(0, 0, r.w - 1, 0, 0);
            cell.DrawLine(0, 0, 0, r.h - 1, 0);
        } else {
            cell.DrawLine(0, 0, r.w - 1, 0, 15);
            cell.DrawLine(0, 0, 0, r.h - 1, 15);
            cell.DrawLine(0, r.h - 1, r.w - 1, r.h - 1, 0);
            cell.DrawLine(r.w - 1, 0, r.w - 1, r.h - 1, 0);
        }
    } else {
        const bool marked = marks[row] != 0;
        const bool refused = IsRowSelectable(row) == 0;
        // The literals are split after \x1A because the A that follows is a hex digit and would
        // otherwise be read as part of the escape.
        FormatText(text, " %s%-*s\x1A" "A0", refused ? "\x1A" "A1" : "", chars, CellText(row, position));
        cell.FillRect(0, 0, r.w, r.h, 5);
        cell.SetColors(marked ? 10 : 15, 5);
        int textX = 0;
        // Only column 0 carries the check mark, and its text moves right by the mark's 16 pixels;
        // the other cells of a marked row differ by colour alone.
        if (position == 0 && marked) {
            uint8_t bits[32];
            for (int i = 0; i < 16; ++i) {
                // The high byte goes first so that bit 15 stays leftmost: 0x0818 becomes 0x08,
                // 0x18.
                bits[i * 2] = static_cast<uint8_t>(kCheckMark[i] >> 8);
                bits[i * 2 + 1] = static_cast<uint8_t>(kCheckMark[i] & 0xFF);
            }
            cell.PutMonoBitmap(0, 2, 16, 16, kCanvasTextTransparent << 8 | 10, bits);
            textX = 16;
        }
        cell.PutTextAt(textX, 2, text);
    }
    DeferScreenUpdate(&canvas, 1);
}

// Rows out of view are ignored, so callers may pass a row without checking; the title row passes
// this test by its special number.
void TableList::DrawRow(uint32_t row) {
    if (row != kTitleRow && (row < firstRow || row >= firstRow + visibleRows))
        return;
    DeferScreenUpdate(&canvas, 0);
    DrawCell(row, 0, false);
    const uint32_t end = firstColumn + visibleColumns;
    // Goes one position past the columns that fit whole: that is either a column cut off at the
    // edge or, at columnCount, the blank strip that must be cleared.
    for (uint32_t p = firstColumn; p <= end; ++p)
        DrawCell(row, p, false);
    // The key cursor: an outline around its row.
    if (row == cursorRow) {
        // Drawn after the cells, which would otherwise paint over the outline.
        const int y = rowsOrigin.y + static_cast<int>(row - firstRow) * kListRowHeight;
        canvas.DrawBox(rowsOrigin.x, y, rowsSize.x, kListRowHeight, 1, 14);
    }
    DeferScreenUpdate(&canvas, 1);
}

void TableList::DrawTitleRow() { DrawRow(kTitleRow); }

void TableList::DrawColumn(uint32_t position) {
    DeferScreenUpdate(&canvas, 0);
    DrawCell(kTitleRow, position, false);
    // Both limits are needed, as a short list has fewer rows than the window has room for.
    for (uint32_t i = 0; i < visibleRows && firstRow + i < rowCount; ++i)
        DrawCell(firstRow + i, position, false);
    DeferScreenUpdate(&canvas, 1);
}

void TableList::DrawRows() {
    DeferScreenUpdate(&canvas, 0);
    uint32_t i = 0;
    for (; i < visibleRows && firstRow + i < rowCount; ++i)
        DrawRow(firstRow + i);
    const int used = static_cast<int>(i) * kListRowHeight;
    // Clears the space below the last row: 10 rows in a 340-pixel area leave 140 pixels to fill.
    if (used < rowsSize.y)
        canvas.FillRect(rowsOrigin.x, rowsOrigin.y + used, rowsSize.x, rowsSize.y - used, 5);
    DeferScreenUpdate(&canvas, 1);
}

void TableList::DrawSortLabel() {
    // Nothing is drawn until the panel is open.
    if ((state & PanelOpen) == 0)
        return;
    const int right = rowsOrigin.x + rowsSize.x;
    DeferScreenUpdate(&canvas, 0);
    canvas.SetTextMode(kCanvasTextOpaque);
    canvas.SetColors(15, 5);
    canvas.PutTextAt(right - sortButton.rect.w - 48, 60, kSortLabel);
    // sortColumn is a column id, so it goes to ColumnTitle directly and not through ColumnId.
    sortButton.label = sortColumn != kNoSortColumn ? ColumnTitle(sortColumn) : kNoSortTitle;
    sortButton.Draw();
    DeferScreenUpdate(&canvas, 1);
}

uint32_t TableList::RowAt(const Point& p) {
    // Points above the rows must be turned away before the division, which rounds toward zero and
    // would count the 19 pixels above as row 0.
    if (p.x < rowsOrigin.x || p.x >= rowsOrigin.x + rowsSize.x || p.y < rowsOrigin.y)
        return kNoRow;
    const uint32_t index = static_cast<uint32_t>((p.y - rowsOrigin.y) / kListRowHeight);
    // The second test refuses the empty space below the last row of a short list.
    if (index >= visibleRows || firstRow + index >= rowCount)
        return kNoRow;
    return firstRow + index;
}

// Gives a position in the current set, not a column id. Points to the right of the last column
// give kNoRow.
uint32_t TableList::TitleColumnAt(const Point& p) {
    if (p.y < rowsOrigin.y - kListRowHeight || p.y >= rowsOrigin.y || p.x < rowsOrigin.x ||
        p.x >= rowsOrigin.x + rowsSize.x || columnCount == 0)
        return kNoRow;
    int x = rowsOrigin.x + ColumnPixels(0);
    if (p.x < x)
        return 0;
    // Adds widths from firstColumn on, since the columns between 0 and firstColumn are not on the
    // screen.
    for (uint32_t q = firstColumn; q < columnCount; ++q) {
        x += ColumnPixels(q);
        if (p.x < x)
            return q;
    }
    return kNoRow;
}

// Width of the first n columns in units of 8 pixels, without a remainder because ColumnPixels is a
// multiple of 8. Widths of 10 and 6 characters give (88 + 56) / 8 = 18.
uint32_t TableList::WidthOfColumns(uint32_t n) {
    uint32_t pixels = 0;
    for (uint32_t p = 0; p < n && p < columnCount; ++p)
        pixels += static_cast<uint32_t>(ColumnPixels(p));
    return pixels / 8;
}

// Counts the scrolled columns that fit whole beside column 0. In 300 pixels, with column 0 of 88
// and others of 96, 96 and 56, starting at 1 gives 2, since the third would reach 336.
uint32_t TableList::ColumnsFitting(uint32_t first) {
    if (columnCount == 0)
        return 0;
    int total = ColumnPixels(0);
    uint32_t count = 0;
    for (uint32_t p = first; p < columnCount && total + ColumnPixels(p) <= rowsSize.x; ++p) {
        total += ColumnPixels(p);
        ++count;
    }
    return count;
}

// Finds the lowest first column from which everything up to position n - 1 still fits, adding
// widths backwards. With the widths above and n = 4, columns 3 and 2 reach 240 and column 1 would
// make 336, so the answer is 2. The result is at least 1.
uint32_t TableList::FirstColumnBefore(uint32_t n) {
    if (columnCount == 0)
        return 1;
    int total = ColumnPixels(0);
    uint32_t lowest = n;
    for (uint32_t p = std::min(n, columnCount); p-- > 1;) {
        if (total + ColumnPixels(p) > rowsSize.x)
            break;
        total += ColumnPixels(p);
        lowest = p;
    }
    return std::max<uint32_t>(lowest, 1);
}

uint32_t TableList::LastFirstColumn() { return FirstColumnBefore(columnCount); }

uint32_t TableList::NextPageColumn(uint32_t first) { return std::min(first + ColumnsFitting(first), LastFirstColumn()); }

// Turns a bar offset back into a first column, switching at the middle of each column. With column
// 0 of 88 and column 1 of 96 pixels, offset 15 is 120 pixels, below the middle at 136, and gives
// 1; offset 20 passes it and goes on. The result does not exceed LastFirstColumn.
uint32_t TableList::ColumnAtOffset(uint32_t units) {
    const uint32_t last = LastFirstColumn();
    if (columnCount == 0)
        return last;
    uint32_t running = static_cast<uint32_t>(ColumnPixels(0));
    for (uint32_t p = 1; p < columnCount && p < last; ++p) {
        const uint32_t w = static_cast<uint32_t>(ColumnPixels(p));
        if (running + w / 2 >= units * 8)
            return p;
        running += w;
    }
    return last;
}

void TableList::UpdateVerticalBar() {
    if (!barsShown[0])
        return;
    // The position is kept current even while the panel is closed; only the drawing waits for it
    // to open.
    verticalBar.position = Point(0, static_cast<int>(firstRow));
    if (state & PanelOpen)
        verticalBar.Draw();
}

void TableList::UpdateHorizontalBar() {
    if (!barsShown[1])
        return;
    horizontalBar.position = Point(static_cast<int>(WidthOfColumns(firstColumn)), 0);
    if (state & PanelOpen)
        horizontalBar.Draw();
}

void TableList::ScrollDown(uint32_t n) {
    if (firstRow + visibleRows >= rowCount)
        return;
    // The test above ensures that the subtraction cannot wrap. With 30 rows, 17 in view and
    // firstRow 10, a page of 17 is cut to 3.
    const uint32_t count = std::min(n, rowCount - visibleRows - firstRow);
    firstRow += count;
    UpdateVerticalBar();
    GameMouse.Hide();
    DeferScreenUpdate(&canvas, 0);
    // The rows still in view move up on the screen; only the new ones are
    // drawn.
    const int moved = static_cast<int>(visibleRows - count) * kListRowHeight;
    // A jump of a page or more leaves nothing to copy; the difference is then zero or negative,
    // and the loop below draws the whole view.
    if (moved > 0)
        canvas.CopyArea(rowsOrigin.x, rowsOrigin.y + static_cast<int>(count) * kListRowHeight, rowsSize.x, moved,
                        rowsOrigin.x, rowsOrigin.y);
    for (uint32_t i = visibleRows - std::min(count, visibleRows); i < visibleRows; ++i)
        DrawRow(firstRow + i);
    DeferScreenUpdate(&canvas, 1);
    GameMouse.Show();
}

void TableList::ScrollUp(uint32_t n) {
    if (firstRow == 0)
        return;
    // Stops at row 0, so the unsigned subtraction cannot wrap.
    const uint32_t count = std::min(n, firstRow);
    firstRow -= count;
    UpdateVerticalBar();
    GameMouse.Hide();
    DeferScreenUpdate(&canvas, 0);
    // The kept rows move down by the scrolled count, and the loop below fills the gap at the top.
    const int moved = static_cast<int>(visibleRows - std::min(count, visibleRows)) * kListRowHeight;
    if (moved > 0)
        canvas.CopyArea(rowsOrigin.x, rowsOrigin.y, rowsSize.x, moved, rowsOrigin.x,
                        rowsOrigin.y + static_cast<int>(count) * kListRowHeight);
    for (uint32_t i = 0; i < std::min(count, visibleRows); ++i)
        DrawRow(firstRow + i);
    DeferScreenUpdate(&canvas, 1);
    GameMouse.Show();
}

void TableList::ScrollLeft() {
    if (firstColumn <= 1)
        return;
    SetFirstColumn(firstColumn - 1);
}

void TableList::ScrollRight() {
    if (firstColumn >= LastFirstColumn())
        return;
    SetFirstColumn(firstColumn + 1);
}

void TableList::SetFirstRow(uint32_t row) {
    // Limits the row so that the last page stays full; a list that fits is held at row 0.
    row = rowCount > visibleRows ? std::min(row, rowCount - visibleRows) : 0;
    if (row == firstRow)
        return;
    firstRow = row;
    UpdateVerticalBar();
    GameMouse.Hide();
    DrawTitleRow();
    DrawRows();
    GameMouse.Show();
}

void TableList::SetFirstColumn(uint32_t column) {
    // LastFirstColumn gives at least 1, so the clamp's bounds are in order even with a single
    // column.
    column = std::clamp<uint32_t>(column, 1, LastFirstColumn());
    if (column == firstColumn)
        return;
    firstColumn = column;
    // Must be renewed before drawing, because DrawRow uses visibleColumns to decide how far right
    // to go.
    visibleColumns = ColumnsFitting(firstColumn);
    UpdateHorizontalBar();
    GameMouse.Hide();
    DrawTitleRow();
    DrawRows();
    GameMouse.Show();
}
