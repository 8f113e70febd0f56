/*
 * Supplies the ruler table and its columns to the shared place picker. A pick stores the viewing
 * ruler, prepares the column sets and hands over to PickPlaces, which calls back MakeRulerTable
 * whenever the table view has to be opened. The table then asks CellSortKey and CellText for its
 * cells, most figures coming from the same key that sorts them. The picker, the column sets and
 * the viewing ruler are kept for the whole program, because a window may stay open between calls.
 */
#include "screens/ruler_list.h"

#include <algorithm>
#include <vector>

#include "baselib/formatter.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/list_sorting.h"
#include "screens/place_picker.h"

ListState RulerListState;

const ListColumn RulerColumnTable[kRulerColumnCount] = {
    {"\x8C\x4E\x8E\xE5\x96\xBC", 10, -1},  // 君主名
    {"\x8F\x8A\x8D\xDD", 4, -1},           // 所在
    {"\x96\xBC\x90\xBA", 4, -1},           // 名声
    {"\x8B\xE0", 7, -1},                   // 金
    {"\x95\xBA\x97\xC6", 7, -1},           // 兵糧
    {"\x95\xBA\x8E\x6D", 7, -1},           // 兵士
    {"\x93\x47\x91\xCE", 5, -1},           // 敵対
    {"\x93\xAF\x96\xBF", 9, -1},           // 同盟
    {"\x97\xD7\x90\xDA", 5, -1},           // 隣接
    {"\x93\x73\x8E\x73", 5, -1},           // 都市
    {"\x95\x90\x8F\xAB", 5, -1},           // 武将
};

namespace {

constexpr uint32_t kHostilityColumn = 6, kBorderColumn = 8;
// Without a viewing ruler: name, place, gold, food, soldiers, cities, officers.
constexpr uint32_t kUnviewedColumns[8] = {0, 1, 3, 4, 5, 9, 10, kColumnListEnd};
constexpr const char* kYes = "\x81\x9B";  // ○
constexpr const char* kNo = "\x81\x7E";   // ×

uint32_t ShownSet[kRulerColumnCount + 2];
uint32_t OfferedSet[kRulerColumnCount + 2];
// The picker's makeTable takes just the list, so the viewing ruler reaches MakeRulerTable through
// this variable. It must be set before the picker runs.
int Viewing = 255;

TableList* MakeRulerTable(uint32_t* list) {
    auto* table = new RulerTableWindow;
    table->Setup(list, Viewing);
    return table;
}

// One picker serves all calls, so a window left open by one pick is found again by the next. It
// starts with no window and no remembered choice or row.
PlacePicker& Picker() {
    static PlacePicker picker{&RulerListState, MapPickRulers, nullptr, nullptr, 255, 0xFFFF, MakeRulerTable};
    return picker;
}

}  // namespace

RulerTableWindow::RulerTableWindow() : ColumnTableList(RulerColumnTable, kRulerColumnCount) {}

uint32_t RulerTableWindow::CellSortKey(uint32_t row, uint32_t column) {
    const int r = static_cast<int>(list[row]);
    switch (column) {
    case 0: return static_cast<uint32_t>(GetRulerOfficer(r));
    // The city number is turned round: city 0 gives key 255 and city 40 gives 215. Anything from
    // 255 up is cut to 255 and gives 0; without the cut, 256 would wrap to a huge unsigned key.
    case 1: return 255u - static_cast<uint32_t>(std::min(GetOfficerCity(GetRulerOfficer(r)), 255));
    case 2: return static_cast<uint32_t>(GetRulerFame(r));
    case 3: return static_cast<uint32_t>(GetRulerGold(r));
    case 4: return static_cast<uint32_t>(GetRulerFood(r));
    case 5: return static_cast<uint32_t>(GetRulerTroops(r));
    // The viewing ruler's own row takes the fixed key 101 in place of a hostility toward itself;
    // CellText shows dashes there, so the 101 is not seen.
    case kHostilityColumn: return r == viewingRuler ? 101u : static_cast<uint32_t>(GetHostility(r, viewingRuler));
    case 7: return static_cast<uint32_t>(GetAllianceMonths(r, viewingRuler));
    case kBorderColumn: return AreRulersAdjacent(r, viewingRuler) ? 1u : 0u;
    case 9: return static_cast<uint32_t>(CountRulerCities(r));
    case 10: return static_cast<uint32_t>(CountRulerOfficers(r));
    default: return 0;
    }
}

// Columns with no text of their own fall through to the sort key printed as a number, so what is
// shown and what is sorted agree. The static buffer is overwritten by the next call that formats a
// cell.
const char* RulerTableWindow::CellText(uint32_t row, uint32_t position) {
    static char text[64];
    const int r = static_cast<int>(list[row]);
    const uint32_t column = ColumnId(position);
    const int width = ColumnWidth(position);
    switch (column) {
    case 0: FormatText(text, "%*s", width, GetOfficerNameOrDashes(GetRulerOfficer(r))); return text;
    case 1: FormatText(text, "%*s", width, GetCityName(GetOfficerCity(GetRulerOfficer(r)))); return text;
    case kHostilityColumn:
        if (r == viewingRuler)
            return " ---";
        break;
    case kBorderColumn: FormatText(text, "%*s", width, CellSortKey(row, column) != 0 ? kYes : kNo); return text;
    default: break;
    }
    FormatText(text, "%*lu", width, static_cast<unsigned long>(CellSortKey(row, column)));
    return text;
}

// The name column sorts by the reading of the ruler's officer. Key 0 is that officer's number, so
// the vector lines up with the rows before they move.
int RulerTableWindow::SortBy(uint32_t column) {
    if (column != 0)
        return SortRowsByKey(*this, column, list);
    std::vector<uint32_t> officers(rowCount);
    for (uint32_t r = 0; r < rowCount; ++r)
        officers[r] = CellSortKey(r, 0);
    return SortRowsByReading(*this, officers, list);
}

// A single opening with the caller's own columns, first sorted by column 0. A switch of view comes
// back as a result, and the caller has to run it again.
int RunRulerPicker(int viewingRuler, uint32_t* list, uint32_t maximum, uint32_t flags, const uint32_t* shown,
                   const uint32_t* offered, const char* title) {
    Viewing = viewingRuler;
    return RunPlacePicker(Picker(), list, maximum, flags, 0, shown, offered, title);
}

int PickRulers(int viewingRuler, uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags,
               const char* title) {
    PlacePicker& picker = Picker();
    // A kept window goes on with the column sets it was opened with; they are rebuilt only when
    // neither window exists.
    if (picker.map == nullptr && picker.table == nullptr) {
        BuildShownColumns(columnMask, kRulerColumnCount, ShownSet);
        if (viewingRuler != 255) {
            for (uint32_t c = 0; c < kRulerColumnCount; ++c)
                OfferedSet[c] = c;
            OfferedSet[kRulerColumnCount] = kColumnListEnd;
        } else {
            // Fame, hostility, alliance and border are not offered without a viewing ruler.
            // ShownSet still follows columnMask as passed.
            std::copy(std::begin(kUnviewedColumns), std::end(kUnviewedColumns), OfferedSet);
        }
    }
    Viewing = viewingRuler;
    return PickPlaces(picker, list, maximum, flags, 0, ShownSet, OfferedSet, title);
}

// The answer comes from the marks, not from the result, which for a single choice says no more
// than that something was picked. A cancelled pick gives 255.
int ChooseRuler(int viewingRuler, uint32_t* list, uint32_t columnMask, uint32_t flags, const char* title) {
    return FirstMarkedPlace(PickRulers(viewingRuler, list, 1, columnMask, flags | ListSingleChoice, title), list);
}
