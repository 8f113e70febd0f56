// The table list: the sortable, scrollable, multi-column list every pick
// list of the game is built from. A subclass gives the columns (width,
// title, sort key, cell text), the sort and the row test; the caller gives
// the row count, a ListState that keeps the window's geometry and options
// between openings, the brief and detailed column sets, the most marks, the
// list flags and the caption. The list runs in the modal loop and ends it
// with the number of marks, a row + 0x8000, 0x4000 (map view) or 0xFFFF.
//
// Declared here:
//   ListState, ListMarks, kListMarkCount, TableListFlag, TableList
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "ui/picture_button.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_panel.h"
#include "ui/text_button.h"

// What a list keeps between openings (14 words, all 32-bit).
struct ListState {
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t normalX = 0, normalY = 0, normalW = 0, normalH = 0;
    Point spare{0, 0};
    uint32_t firstRow = 0;
    uint32_t firstColumn = 1;
    uint32_t sortColumn = 0;
    uint32_t flags = 0;
};

// The one array of row marks every pick list shares: non-zero = marked.
constexpr int kListMarkCount = 401;
extern uint32_t ListMarks[kListMarkCount];

enum TableListFlag : uint32_t {
    ListMandatory = 0x1,
    ListRestore = 0x2,
    ListDetailed = 0x4,
    ListAscending = 0x8,
    ListEnlarged = 0x10,
    ListMapButton = 0x20,
    ListReportRow = 0x80,
    ListCloseOutside = 0x100,
    ListSetButtons = 0x200,
    ListSecondSet = 0x1000,
    ListKeepMarks = 0x2000,
    ListSingleChoice = 0x8000,
};

constexpr uint32_t kColumnListEnd = 255;
constexpr uint32_t kNoSortColumn = 0xFFFF;
constexpr int kListRowHeight = 20;
// The result that asks the caller for the map view.
constexpr int kListMapViewResult = 0x4000;
constexpr int kListRowReported = 0x8000;

class TableList : public ScrollPanel {
public:
    TableList();
    ~TableList() override;

    void Create(ListState* state, const uint32_t* brief, const uint32_t* detailed, uint32_t rows,
                uint32_t maximumMarks, uint32_t flags, uint32_t sortColumn, const char* caption);
    // Writes the geometry and options back into the ListState and takes the
    // embedded controls off. The caller closes the window first.
    void Teardown();

    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    // Up and down move the key cursor over the rows (scrolling to keep it
    // in view), left and right scroll the columns, the page keys scroll a
    // page; space marks the cursor's row as a click would; Enter chooses the
    // cursor's row in a single-choice list and is OK otherwise; Esc cancels.
    int OnKey(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void MoveResize(int x, int y, int w, int h) override;
    void MoveResizeRect(const Rect& r) override;

    // What a subclass supplies.
    virtual int ColumnWidth(uint32_t position) = 0;         // in characters
    virtual const char* ColumnTitle(uint32_t column) = 0;   // Shift-JIS
    virtual uint32_t CellSortKey(uint32_t row, uint32_t column) = 0;
    virtual const char* CellText(uint32_t row, uint32_t position) = 0;
    // Non-zero when the row order changed.
    virtual int SortBy(uint32_t column) = 0;
    virtual int IsRowSelectable(uint32_t row);

    // Lays the list out for a wanted rectangle (x = y = 0xFFFF keeps the
    // centre) and gives the rectangle it takes.
    Rect Relayout(const Rect& wanted);
    void MoveResizeTo(const Rect& r);
    void CountSelection();

    void DrawCell(uint32_t row, uint32_t position, bool highlighted);
    void DrawRow(uint32_t row);
    void DrawTitleRow();
    void DrawColumn(uint32_t position);
    void DrawRows();
    void DrawSortLabel();

    uint32_t RowAt(const Point& p);
    uint32_t TitleColumnAt(const Point& p);

    uint32_t WidthOfColumns(uint32_t n);
    uint32_t ColumnsFitting(uint32_t first);
    uint32_t FirstColumnBefore(uint32_t n);
    uint32_t LastFirstColumn();
    uint32_t NextPageColumn(uint32_t first);
    uint32_t ColumnAtOffset(uint32_t units);

    void ScrollDown(uint32_t n);
    void ScrollUp(uint32_t n);
    void ScrollLeft();
    void ScrollRight();

    // The column id at a position of the current set.
    uint32_t ColumnId(uint32_t position) const { return currentColumns[position]; }
    int ColumnPixels(uint32_t position) { return ColumnWidth(position) * 8 + 8; }
    bool IsMandatory() const { return (listFlags & ListMandatory) != 0; }
    bool IsSingleChoice() const { return maximumMarks < 2 && (listFlags & ListSingleChoice) != 0; }

    ListState* listState = nullptr;
    Rect normalRect{0, 0, 0, 0};
    Point rowsOrigin{24, 104};
    Point rowsSize{0, 0};
    VScrollBar verticalBar;
    HScrollBar horizontalBar;
    ToggleTextButton enlargeButton, shrinkButton, detailedButton, briefButton, ascendingButton, descendingButton;
    TextButton markAllButton, clearAllButton;
    IconPictureButton mapButton;
    TextButton sortButton;
    TogglePictureButton firstSetButton, secondSetButton;
    uint32_t firstRow = 0;
    uint32_t firstColumn = 1;
    uint32_t visibleRows = 0;
    uint32_t visibleColumns = 0;
    uint32_t rowCount = 0;
    uint32_t columnCount = 0;
    const uint32_t* currentColumns = nullptr;
    const uint32_t* briefColumns = nullptr;
    const uint32_t* detailedColumns = nullptr;
    uint32_t maximumMarks = 0;
    uint32_t markCount = 0;
    uint32_t* marks = nullptr;
    uint32_t listFlags = 0;
    uint32_t sortColumn = kNoSortColumn;
    char* caption = nullptr;
    // The row the keys work on; 0xFFFF until a cursor key is pressed.
    uint32_t cursorRow = 0xFFFF;

private:
    void MoveCursor(int delta);
    void MarkRow(uint32_t row);
    void ClickRows(const Point& start);
    void ClickTitle(uint32_t position);
    void OnButton(int id);
    void OnScrollPart(PanelEvent& event);
    void SetFirstRow(uint32_t row);
    void SetFirstColumn(uint32_t column);
    void ToggleMark(uint32_t row);
    void UpdateVerticalBar();
    void UpdateHorizontalBar();
    void ChooseSortColumn();
    void EndWith(int result);
    Rect CellRect(uint32_t row, uint32_t position);
    bool barsShown[2] = {false, false};
    bool embeddedAdded = false;
};
