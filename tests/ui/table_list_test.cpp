// The table list on the headless screen: a list of 400 numbered rows with
// nine columns, sorted by clicks on two titles, scrolled by key and bar,
// marked by a drag, and compared with the committed frame
// (data/table_list.png); its results, its kept ListState and its relayout
// edge cases. OSK_REGENERATE=1 writes the expected frame anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "baselib/named_blocks.h"
#include "tools/data_file_output.h"
#include "ui/table_list.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

// Rows are numbered entries; column c of entry n holds a number that repeats
// often enough to show a sort by two columns.
class NumberList : public TableList {
public:
    // Entry n starts in row n. From then on a row is a place in the list and an entry is what
    // order[row] holds, so sorting moves entries between rows.
    explicit NumberList(uint32_t rows) : order(rows) { std::iota(order.begin(), order.end(), 0u); }
    // Widths count characters. The pixel sizes tested below fit 8 a character plus 8 for the
    // column: 72 for the fixed column and 40 for the others.
    int ColumnWidth(uint32_t position) override { return ColumnId(position) == 0 ? 8 : 4; }
    const char* ColumnTitle(uint32_t column) override {
        static const char* const kTitles[] = {"\x96\xbc\x91\x4f", "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd",
                                              "\x90\xad\x8e\xa1", "\x96\xa3\x97\xcd", "\x95\xba\x8e\x6d",
                                              "\x8b\xe0",         "\x95\xba\x97\xc6", "\x90\x6c\x8c\xfb",
                                              "\x8e\xa1\x88\xc0", "C10", "C11", "C12", "C13", "C14",
                                              "C15", "C16", "C17", "C18", "C19", "C20"};
        // Ids past the 21 titles get a question mark, as 21 and 22 do in the last test.
        return column < std::size(kTitles) ? kTitles[column] : "?";
    }
    // Takes an entry, not a row, so the tests can check the sorted order without the list.
    static uint32_t Value(uint32_t entry, uint32_t column) {
        if (column == 0)
            return entry;
        // From column 2 on the values repeat after 97 entries. In column 2 entry 0 gives 22, entry
        // 1 gives 39 and entry 97 gives 22 again, so 400 entries hold many equal keys.
        return (entry * (column * 7 + 3) + column * 11) % (column == 1 ? 5 : 97);
    }
    uint32_t CellSortKey(uint32_t row, uint32_t column) override { return Value(order[row], column); }
    // Takes a position in the current column set, while CellSortKey and SortBy take a column id.
    // The result points into text and lasts only until the next call.
    const char* CellText(uint32_t row, uint32_t position) override {
        const uint32_t column = ColumnId(position);
        if (column == 0)
            std::snprintf(text, sizeof text, "No.%03u", order[row]);
        else
            std::snprintf(text, sizeof text, "%3u", Value(order[row], column));
        return text;
    }
    // Sorts row numbers first and moves entries and marks afterwards. Returns 1 if the order
    // changed, otherwise 0.
    int SortBy(uint32_t column) override {
        std::vector<uint32_t> rows(order.size());
        std::iota(rows.begin(), rows.end(), 0u);
        const bool ascending = (listFlags & ListAscending) != 0;
        // The sort must be stable: rows with equal keys keep the order of the previous sort, which
        // is how two title clicks give a sort by two columns. CellSortKey reads order, so order
        // stays untouched until the sort is done.
        std::stable_sort(rows.begin(), rows.end(), [&](uint32_t a, uint32_t b) {
            const uint32_t ka = CellSortKey(a, column), kb = CellSortKey(b, column);
            return ascending ? ka < kb : ka > kb;
        });
        std::vector<uint32_t> sorted, keptMarks;
        for (uint32_t r : rows) {
            sorted.push_back(order[r]);
            // Marks belong to rows, so they have to travel with their entries. If row 7 moves to
            // the top, its mark must become that of row 0.
            keptMarks.push_back(marks[r]);
        }
        std::copy(keptMarks.begin(), keptMarks.end(), marks);
        const bool changed = sorted != order;
        order = sorted;
        return changed ? 1 : 0;
    }
    // The refused flags go by entry and so stay right after a sort. The vector is either empty,
    // which refuses nothing, or holds a flag for every entry.
    int IsRowSelectable(uint32_t row) override { return refused.empty() || !refused[order[row]]; }

    std::vector<uint32_t> order;
    std::vector<bool> refused;
    char text[32] = {};
};

// Column ids by position, ended by 255. Create takes the brief set first and the detailed one
// second; ListDetailed selects the second.
constexpr uint32_t kBrief[] = {0, 1, 2, 3, 255};
constexpr uint32_t kDetailed[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255};

class TableLists : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        UseWindowMem(WindowMemSize(false));
        for (const auto& [name, offset, size] : {std::tuple{"BTNGRP.Q7", GraphMemButtonsOffset, GraphMemButtonsSize},
                                                 std::tuple{"GRAPH.Q7", GraphMemGraphicsOffset, GraphMemGraphicsSize}}) {
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, bytes)) << name;
            // A file of another size would leave part of its region unfilled or run over into what
            // follows.
            ASSERT_EQ(bytes.size(), size);
            GraphMem.Write(offset, bytes.data(), static_cast<int>(bytes.size()));
        }
        // The state belongs to the fixture because it must outlive the lists: one list leaves its
        // layout here and a later one in the same test picks it up.
        state = ListState{};
        state.x = state.normalX = 120;
        state.y = state.normalY = 90;
        state.w = state.normalW = 400;
        state.h = state.normalH = 300;
        state.flags = 0;
    }
    // Builds and opens a list over a cleared screen.
    void Show(NumberList& list, uint32_t maximum, uint32_t flags, uint32_t sort = kNoSortColumn,
              const char* caption = "\x95\x90\x8f\xab\x88\xea\x97\x97") {
        canvas_.Init();
        canvas_.Clear(1);
        // Create fits the rectangle to whole rows, so the tests read places from the list only
        // after Show, not from the numbers in state.
        list.Create(&state, kBrief, kDetailed, static_cast<uint32_t>(list.order.size()), maximum, flags, sort, caption);
        list.Open();
    }
    // What the list leaves in state is read only after this.
    static void Finish(NumberList& list) {
        list.Close();
        list.Teardown();
    }
    // The screen point of a place in the list.
    static std::string At(const NumberList& list, int x, int y) {
        // Places in the list are relative to its window, but scripts click in screen coordinates.
        return std::to_string(list.position.x + x) + " " + std::to_string(list.position.y + y);
    }
    static std::string Click(const NumberList& list, int x, int y) {
        return "wait 20\nclick " + At(list, x, y) + "\nwait 20\n";
    }
    // Counts from the first row shown, not from the top of the list: with firstRow at 8, index 4
    // is row 12. The 10 puts the point inside the row rather than on its edge.
    static int RowY(const NumberList& list, uint32_t visibleIndex) {
        return list.rowsOrigin.y + static_cast<int>(visibleIndex) * kListRowHeight + 10;
    }
    // The middle of the title of a position.
    static int TitleX(NumberList& list, uint32_t position) {
        // Column 0 does not scroll, so the others start to its right. With firstColumn at 1,
        // position 2 lies 72 + 40 + 10 = 122 pixels from the rows' left edge. The position must be
        // in view, and the result holds only until the list scrolls or changes size.
        int x = list.rowsOrigin.x + list.ColumnPixels(0);
        if (position == 0)
            return list.rowsOrigin.x + 20;
        for (uint32_t p = list.firstColumn; p < position; ++p)
            x += list.ColumnPixels(p);
        return x + 10;
    }
    // For scripts that end the list: returns its result code. Where the list should stay open, the
    // tests call RunScript and PollUntilScriptDone instead.
    int Run(const std::string& script) {
        RunScript(script);
        return WaitDialogResult();
    }

    ListState state;
    Canvas canvas_;
};

TEST_F(TableLists, SortedScrolledAndMarkedAsThePlayerSeesIt) {
    NumberList list(400);
    state.flags = ListDetailed;  // the set comes from the kept state
    Show(list, 400, 0);
    ASSERT_EQ(list.rect.w, 400);
    // Of the 300 pixels asked for, 128 go to the parts around the rows. The other 172 hold 8 rows
    // of 20, and the 12 left over are dropped.
    ASSERT_EQ(list.rect.h, 128 + 8 * 20);
    EXPECT_EQ(list.visibleRows, 8u);
    // Sort by the third column, then by the second: the second orders the
    // rows and the third orders equal keys.
    std::string script = Click(list, TitleX(list, 2), list.rowsOrigin.y - 10) +
                         Click(list, TitleX(list, 1), list.rowsOrigin.y - 10);
    // A page down by the bar's track, one column right by the bar's arrow.
    const int barX = list.rowsOrigin.x + list.rowsSize.x + 8;
    // 24 pixels above the bar's end is still track, which pages; 8 pixels above it is the arrow,
    // which moves one row. Both title clicks come before the scrolling because their places were
    // worked out for the unscrolled list.
    script += Click(list, barX, list.rowsOrigin.y + list.rowsSize.y - 24);
    script += Click(list, list.horizontalBar.rect.x + list.horizontalBar.rect.w - 8, list.horizontalBar.rect.y + 8);
    // A drag over the fifth to seventh rows shown marks each once; a click
    // on the eighth marks it; the key cursor goes to the third and space
    // marks it.
    script += "wait 20\ndown " + At(list, 60, RowY(list, 4)) + "\nwait 20\nmove " + At(list, 60, RowY(list, 5)) +
              "\nwait 20\nmove " + At(list, 60, RowY(list, 6)) + "\nwait 20\nup " + At(list, 60, RowY(list, 6)) +
              "\n" + Click(list, 60, RowY(list, 7));
    // The first Down puts the cursor on the first row shown, row 8, so three presses reach row 10.
    script += "key Down\nwait 10\nkey Down\nwait 10\nkey Down\nwait 10\nchar 32\nwait 20\n";
    RunScript(script);
    PollUntilScriptDone();

    EXPECT_EQ(list.sortColumn, 1u);
    for (size_t i = 1; i < list.order.size(); ++i) {
        const uint32_t a = list.order[i - 1], b = list.order[i];
        const auto ka = std::pair(NumberList::Value(a, 1), NumberList::Value(a, 2));
        const auto kb = std::pair(NumberList::Value(b, 1), NumberList::Value(b, 2));
        // Pairs compare by the first key and then by the second. The order falls because
        // ListAscending is not set.
        ASSERT_GE(ka, kb) << i;
    }
    // One page is the 8 visible rows, so the indexes 4 to 7 used above are rows 12 to 15.
    EXPECT_EQ(list.firstRow, 8u);
    EXPECT_EQ(list.firstColumn, 2u);
    EXPECT_EQ(list.cursorRow, 10u);
    EXPECT_EQ(list.markCount, 5u);
    for (uint32_t r : {10u, 12u, 13u, 14u, 15u})
        EXPECT_NE(ListMarks[r], 0u) << r;
    // The cursor stopped short of row 11 and the drag began below it, so it shows that neither
    // marked a neighbour.
    EXPECT_EQ(ListMarks[11], 0u);
    ExpectFrameMatchesPng(std::string(OSK_TEST_DATA) + "/table_list.png");
    Finish(list);
}

TEST_F(TableLists, OkEndsWithTheNumberOfMarksAndEscCancels) {
    NumberList list(40);
    Show(list, 40, 0);
    const int okX = list.okButton->rect.x + 20, okY = list.okButton->rect.y + 10;
    EXPECT_EQ(Run(Click(list, 60, RowY(list, 0)) + Click(list, 60, RowY(list, 2)) + Click(list, okX, okY)), 2);
    // A result does not close the list. It is still open with its two marks, so Enter gives 2
    // again.
    EXPECT_EQ(Run("wait 20\nkey Enter\nchar 13\nwait 20\n"), 2);
    EXPECT_EQ(Run("wait 20\nkey Escape\nchar 27\nwait 20\n"), 0xFFFF);
    EXPECT_EQ(Run("wait 20\nclick " + At(list, 60, RowY(list, 0)) + " right\nwait 20\n"), 0xFFFF);
    Finish(list);
}

TEST_F(TableLists, ASingleChoiceEndsAtTheFirstClickWithItsMarkSet) {
    NumberList list(40);
    Show(list, 1, ListSingleChoice);
    EXPECT_FALSE(list.okButton->state & PushButtonVisible);
    EXPECT_FALSE(list.markAllButton.state & PushButtonVisible);
    EXPECT_FALSE(list.clearAllButton.state & PushButtonVisible);
    // The result is the number of marks, not the row; the caller finds the row in ListMarks.
    EXPECT_EQ(Run(Click(list, 60, RowY(list, 3))), 1);
    EXPECT_NE(ListMarks[3], 0u);
    Finish(list);
    // By key: the cursor to the second row, Enter chooses it.
    NumberList again(40);
    Show(again, 1, ListSingleChoice);
    EXPECT_EQ(Run("wait 20\nkey Down\nwait 10\nkey Down\nwait 10\nkey Enter\nchar 13\nwait 20\n"), 1);
    EXPECT_NE(ListMarks[1], 0u);
    // Row 3 was marked in the list before, so this shows that a new list starts without old marks.
    EXPECT_EQ(ListMarks[3], 0u);
    Finish(again);
}

TEST_F(TableLists, AReportingListEndsWithTheRowItMarked) {
    NumberList list(40);
    Show(list, 5, ListReportRow);
    // The row comes with 0x8000 added, 0x8004 here, which keeps it apart from a plain count of
    // marks.
    EXPECT_EQ(Run(Click(list, 60, RowY(list, 4))), 4 + 0x8000);
    Finish(list);
}

TEST_F(TableLists, TheMapButtonAsksForTheMapView) {
    NumberList list(40);
    Show(list, 40, 0);
    EXPECT_FALSE(list.mapButton.state & PushButtonVisible);
    Finish(list);
    NumberList withMap(40);
    Show(withMap, 40, ListMapButton);
    ASSERT_TRUE(withMap.mapButton.state & PushButtonVisible);
    // The map button stands to the left of OK with a gap of 4 pixels.
    EXPECT_EQ(withMap.mapButton.rect.x + withMap.mapButton.rect.w + 4, withMap.okButton->rect.x);
    EXPECT_EQ(Run(Click(withMap, withMap.mapButton.rect.x + 20, withMap.mapButton.rect.y + 10)), kListMapViewResult);
    Finish(withMap);
}

TEST_F(TableLists, AMandatoryListIgnoresCancelUntilAMarkIsMade) {
    NumberList list(40);
    Show(list, 3, ListMandatory);
    EXPECT_FALSE(list.cancelButton->state & PushButtonVisible);
    const int okX = list.okButton->rect.x + 20, okY = list.okButton->rect.y + 10;
    // Right click, Esc and OK without a mark do nothing; the mark then lets
    // OK end the list.
    const int result = Run("wait 20\nclick " + At(list, 60, RowY(list, 0)) + " right\nwait 20\nkey Escape\nchar 27\n" +
                           Click(list, okX, okY) + "wait 20\n" + Click(list, 60, RowY(list, 1)) + Click(list, okX, okY));
    // Run returns when the list ends, so a cancel that got through would give 0xFFFF and an early
    // OK would give 0.
    EXPECT_EQ(result, 1);
    EXPECT_NE(ListMarks[1], 0u);
    Finish(list);
}

TEST_F(TableLists, AMandatoryListWithNothingToMarkStillCloses) {
    NumberList list(5);
    // No row can take a mark, so waiting for one would hold the player here for good. OK therefore
    // ends the list with 0.
    list.refused.assign(5, true);
    Show(list, 3, ListMandatory);
    const int okX = list.okButton->rect.x + 20, okY = list.okButton->rect.y + 10;
    EXPECT_EQ(Run(Click(list, 60, RowY(list, 0)) + Click(list, okX, okY)), 0);
    EXPECT_EQ(list.markCount, 0u);
    Finish(list);
}

TEST_F(TableLists, TheDirectionButtonsSortNothingUntilTheNextTitleClick) {
    NumberList list(40);
    Show(list, 40, 0, 2);
    // The order is kept to show that the button changes only the flag. A click on the title
    // already sorted by then applies the new direction.
    const std::vector<uint32_t> before = list.order;
    RunScript(Click(list, list.ascendingButton.rect.x + 12, list.ascendingButton.rect.y + 12));
    PollUntilScriptDone();
    EXPECT_TRUE(list.listFlags & ListAscending);
    EXPECT_EQ(list.order, before);
    RunScript(Click(list, TitleX(list, 2), list.rowsOrigin.y - 10));
    PollUntilScriptDone();
    for (size_t i = 1; i < list.order.size(); ++i)
        EXPECT_LE(NumberList::Value(list.order[i - 1], 2), NumberList::Value(list.order[i], 2));
    Finish(list);
}

TEST_F(TableLists, TheListStateKeepsWhatThePlayerLeft) {
    {
        NumberList list(400);
        state.flags = ListDetailed;  // the set comes from the kept state
        Show(list, 400, 0);
        // The click on the enlarge button comes last because it moves the controls whose places
        // were worked out before it. The first click hits the bar's down arrow, which gives the
        // firstRow of 1 expected below.
        RunScript(Click(list, list.rowsOrigin.x + list.rowsSize.x + 8, list.rowsOrigin.y + list.rowsSize.y - 8) + Click(list, TitleX(list, 3), list.rowsOrigin.y - 10) +
                  Click(list, list.enlargeButton.rect.x + 12, list.enlargeButton.rect.y + 12));
        PollUntilScriptDone();
        EXPECT_TRUE(list.listFlags & ListEnlarged);
        Finish(list);
    }
    EXPECT_EQ(state.flags & (ListEnlarged | ListDetailed), ListEnlarged | ListDetailed);
    EXPECT_EQ(state.sortColumn, 3u);
    // The normal size stays at 400 while the list is enlarged; the shrink button needs it later.
    EXPECT_EQ(state.normalW, 400);
    NumberList again(400);
    Show(again, 400, ListRestore);
    // 48 pixels around the rows, 72 for the fixed column and 9 x 40 for the rest make 480.
    EXPECT_EQ(again.rect.w, 480);  // every column fits
    // 17 rows make 468 pixels; one more would pass the screen's height of 480.
    EXPECT_EQ(again.rect.h, 128 + 17 * 20);
    EXPECT_EQ(again.sortColumn, 3u);
    EXPECT_EQ(again.firstRow, 1u);
    // Shrinking goes back to the normal rectangle.
    RunScript(Click(again, again.shrinkButton.rect.x + 12, again.shrinkButton.rect.y + 12));
    PollUntilScriptDone();
    EXPECT_EQ(again.rect.w, 400);
    EXPECT_EQ(again.rect.h, 128 + 8 * 20);
    Finish(again);
    // A new list of another kind keeps the direction, set and size but
    // starts at the top with its own sort column.
    NumberList fresh(400);
    Show(fresh, 400, 0, 1);
    EXPECT_EQ(fresh.firstRow, 0u);
    EXPECT_EQ(fresh.sortColumn, 1u);
    EXPECT_TRUE(fresh.listFlags & ListDetailed);
    Finish(fresh);
}

TEST_F(TableLists, AGripResizeIsKeptInWholeRows) {
    NumberList list(400);
    state.flags = ListDetailed;  // the set comes from the kept state
    Show(list, 400, 0);
    // Stands in for a drag of the grip: the new size is set by hand and the grip's event is then
    // sent straight to the list.
    list.grip->newSize = Point(360, 250);
    PanelEvent event;
    event.type = PanelEventLeftClick;
    event.id = kScrollPanelGripId;
    list.SendEvent(event);
    EXPECT_EQ(list.rect.w, 360);
    // 250 - 128 leaves 122 pixels, which is 6 whole rows, so the height becomes 248. The width is
    // kept as given.
    EXPECT_EQ(list.rect.h, 128 + 6 * 20);
    Finish(list);
    EXPECT_EQ(state.h, 128 + 6 * 20);
    NumberList again(400);
    Show(again, 400, ListRestore);
    EXPECT_EQ(again.rect.h, 128 + 6 * 20);
    EXPECT_EQ(again.visibleRows, 6u);
    Finish(again);
}

TEST_F(TableLists, EnlargingAScrolledListWhoseRowsThenFitShowsThemAll) {
    NumberList list(12);
    // Leaves room for 4 of the 12 rows, so the list has to scroll.
    state.h = 128 + 4 * 20;
    Show(list, 12, 0);
    RunScript("key PageDown\nwait 20\nkey PageDown\nwait 20\n");
    PollUntilScriptDone();
    EXPECT_EQ(list.firstRow, 4u);
    EXPECT_TRUE(list.verticalBar.enabled);
    RunScript(Click(list, list.enlargeButton.rect.x + 12, list.enlargeButton.rect.y + 12));
    PollUntilScriptDone();
    EXPECT_EQ(list.visibleRows, 12u);
    // With the bar disabled, a firstRow still at 4 would put the top four rows out of its reach.
    EXPECT_EQ(list.firstRow, 0u);
    EXPECT_FALSE(list.verticalBar.enabled);
    Finish(list);
}

// A list whose columns are wide enough that only two scrolled columns fit.
class WideList : public NumberList {
public:
    WideList() : NumberList(10) {}
    // 12 characters make the 104 pixels that the numbers in the next test rest on.
    int ColumnWidth(uint32_t) override { return 12; }
};

TEST_F(TableLists, TheHorizontalBarPagesByWholeColumns) {
    // Ten columns of 104 pixels, two scrolled ones beside the fixed one.
    WideList list;
    state.flags = ListDetailed;
    Show(list, 10, 0);
    ASSERT_EQ(list.rowsSize.x, 352);
    // 352 - 104 for the fixed column leaves 248 pixels: two columns take 208, and the 40 left are
    // too few for a third.
    EXPECT_EQ(list.ColumnsFitting(1), 2u);
    // Positions 8 and 9 fill the last page, so scrolling ends with 8 at the left.
    EXPECT_EQ(list.LastFirstColumn(), 8u);
    EXPECT_EQ(list.NextPageColumn(1), 3u);
    EXPECT_EQ(list.FirstColumnBefore(3), 1u);
    EXPECT_EQ(list.ColumnAtOffset(list.WidthOfColumns(3)), 3u);
    // The nine scrolled columns are 936 pixels wide, so 1000 lies past their end and is held to
    // the last page.
    EXPECT_EQ(list.ColumnAtOffset(1000), list.LastFirstColumn());
    PanelEvent event;
    event.type = PanelEventLeftClick;
    event.id = 0xE00E;  // page right
    list.SendEvent(event);
    EXPECT_EQ(list.firstColumn, 3u);
    // The list sets the id to NoTaker once it has handled the event, so it must be filled in again
    // before each send.
    event.id = 0xE00F;  // page left
    list.SendEvent(event);
    EXPECT_EQ(list.firstColumn, 1u);
    event.id = 0xE003;  // right arrow
    list.SendEvent(event);
    EXPECT_EQ(list.firstColumn, 2u);
    EXPECT_EQ(event.id, NoTaker);
    Finish(list);
}

TEST_F(TableLists, AColumnSetChangeKeepsTheScrolledColumnInView) {
    static const uint32_t kFirst[] = {0, 2, 5, 14, 20, 21, 22, 255};
    static const uint32_t kSecond[] = {0, 6, 7, 10, 14, 19, 255};
    WideList list;
    // This test lays the list out without opening it, so it does not use Show and readies the
    // canvas itself.
    canvas_.Init();
    list.Create(&state, kFirst, kSecond, 10, 10, 0, kNoSortColumn, nullptr);
    // Position 4 of the first set is column 20, which the second set does not have.
    list.firstColumn = 4;
    list.Relayout(Rect(0xFFFF, 0xFFFF, list.rect.w, list.rect.h));
    ASSERT_EQ(list.ColumnId(list.firstColumn), 20u);
    list.listFlags |= ListDetailed;
    list.Relayout(Rect(0xFFFF, 0xFFFF, list.rect.w, list.rect.h));
    // The second set has six columns, so 4 is the last position that still fills the view, with
    // columns 14 and 19.
    EXPECT_EQ(list.firstColumn, 4u);
    EXPECT_EQ(list.ColumnId(list.firstColumn), 14u);
    list.listFlags &= ~ListDetailed;
    list.Relayout(Rect(0xFFFF, 0xFFFF, list.rect.w, list.rect.h));
    // Column 14 is in both sets, at position 4 in the second and 3 in the first. The list follows
    // the column; keeping position 4 would have shown column 20.
    EXPECT_EQ(list.firstColumn, 3u);
    EXPECT_EQ(list.ColumnId(list.firstColumn), 14u);
    list.Teardown();
}

}  // namespace
