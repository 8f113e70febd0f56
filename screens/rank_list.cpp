/*
 * Shows rank titles in a table and returns the one the player marks. ChooseRankTitle builds a
 * window on the stack, opens it, waits, tears it down and then looks up the marked entry in the
 * same array the table was sorting. Cell texts and sort keys are worked out on demand from the
 * title in a row and the ruler whose officers may hold it. Position and size persist in
 * RankListState between showings.
 */
#include "screens/rank_list.h"

#include <algorithm>
#include <vector>

#include "baselib/formatter.h"
#include "data/officer_table.h"
#include "data/rank_title.h"
#include "data/ruler_rules.h"
#include "screens/kept_table.h"
#include "screens/list_sorting.h"
#include "ui/dialog_result.h"

ListState RankListState;

const ListColumn RankColumnTable[kRankColumnCount] = {
    {"\x8F\xAB\x8C\x52", 10, -1},                  // 将軍
    {"\x8D\xC5\x91\xE5\x95\xBA\x8E\x6D", 8, -1},  // 最大兵士
    {"\x95\x4B\x97\x76\x97\x45\x96\xBC", 8, -1},  // 必要勇名
    {"\x95\x90\x8F\xAB\x96\xBC", 8, -1},          // 武将名
};

namespace {

constexpr uint32_t kRankColumns[5] = {0, 1, 2, 3, kColumnListEnd};
constexpr uint32_t kFameColumn = 2;
constexpr const char* kNobody = "\x81\x7C\x81\x7C\x81\x7C\x81\x7C";  // －－－－

}  // namespace

// The members are set before the base Create, since the cell methods read them. Rows are counted
// up to the end entry or kListMarkCount, and the table starts out sorted by the fame column.
void RankTableWindow::Create(int viewing, uint32_t* titles, ListState* state, uint32_t maximum, uint32_t flags,
                             const uint32_t* brief, const uint32_t* detailed, const char* caption) {
    ruler = viewing;
    list = titles;
    uint32_t rows = 0;
    while (rows < kListMarkCount && list[rows] != kNoRankTitle)
        ++rows;
    TableList::Create(state, brief, detailed, rows, maximum, flags, kFameColumn, caption);
}

void RankTableWindow::DestroyAndFree(int flags) { TableList::DestroyAndFree(flags); }

RankTableWindow::RankTableWindow() : ColumnTableList(RankColumnTable, kRankColumnCount) {}

// The name column shares the soldiers key, so sorting by title orders the rows by the soldiers
// allowed, not alphabetically.
uint32_t RankTableWindow::CellSortKey(uint32_t row, uint32_t column) {
    const int title = static_cast<int>(list[row]);
    switch (column) {
    case 0:
    case 1: return static_cast<uint32_t>(GetRankMaxSoldiers(title));
    case 2: return static_cast<uint32_t>(GetRankFameNeeded(title));
    case 3: return static_cast<uint32_t>(FindRankHolder(ruler, title));
    default: return 0;
    }
}

// The numbers share one static buffer, so a returned text must be used before the next call. The
// position is where the column stands on screen, which ColumnId turns into the column's own
// number.
const char* RankTableWindow::CellText(uint32_t row, uint32_t position) {
    static char text[64];
    const int title = static_cast<int>(list[row]);
    const int width = ColumnWidth(position);
    switch (ColumnId(position)) {
    case 0: return GetRankTitleName(title);
    case 1: FormatText(text, "%*u", width, GetRankMaxSoldiers(title)); return text;
    case 2: FormatText(text, "%*u", width, GetRankFameNeeded(title)); return text;
    case 3: {
        const int holder = FindRankHolder(ruler, title);
        return holder == kNoOfficer ? kNobody : GetOfficerName(holder);
    }
    default: return "";
    }
}

// Holders sort by the reading of their names, not by officer number. They are gathered in the
// present row order, so holders[r] belongs to list[r] when the sort begins.
int RankTableWindow::SortBy(uint32_t column) {
    if (column != 3)
        return SortRowsByKey(*this, column, list);
    std::vector<uint32_t> holders(rowCount);
    for (uint32_t r = 0; r < rowCount; ++r)
        holders[r] = static_cast<uint32_t>(FindRankHolder(ruler, static_cast<int>(list[r])));
    return SortRowsByReading(*this, holders, list);
}

int ChooseRankTitle(int ruler, uint32_t* titles, uint32_t flags, const char* caption) {
    RankTableWindow window;
    window.Create(ruler, titles, &RankListState, 1, flags | ListSingleChoice, kRankColumns, kRankColumns, caption);
    // Brief and detailed use the same columns here, so switching between them would change
    // nothing.
    window.detailedButton.enabled = window.briefButton.enabled = 0;
    window.Open();
    const int result = WaitDialogResult();
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    window.Close();
    window.Teardown();
    // Sorting may have reordered titles, so the choice is read from the array by its marks and not
    // from a row number.
    return result == kNoDialogResult ? kNoRankTitle : static_cast<int>(FirstMarkedEntry(titles, kNoRankTitle));
}

int ChooseAnyRankTitle(int ruler, uint32_t flags, const char* caption) {
    // The extra slot holds the end entry. Sorting rearranges this local copy alone.
    uint32_t titles[kRankTitleCount + 1];
    for (int t = 0; t < kRankTitleCount; ++t)
        titles[t] = static_cast<uint32_t>(t);
    titles[kRankTitleCount] = kNoRankTitle;
    return ChooseRankTitle(ruler, titles, flags, caption);
}
