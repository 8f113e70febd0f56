/*
 * Sorts the rows of a pick list by handing parallel arrays to the shared sort routines, so that an
 * entry and its mark stay on the same row. The direction comes from the table's ListAscending
 * flag, and list must hold at least table.rowCount entries.
 */
#include "screens/list_sorting.h"

#include <algorithm>

#include "data/officer_sorting.h"
#include "media/value_sorting.h"

namespace {

int Order(const TableList& table) { return (table.listFlags & ListAscending) ? 1 : 0; }

}  // namespace

int SortRowsByKey(TableList& table, uint32_t column, uint32_t* list) {
    std::vector<uint32_t> keys(table.rowCount);
    for (uint32_t r = 0; r < table.rowCount; ++r)
        keys[r] = table.CellSortKey(r, column);
    return BubbleSort(static_cast<int>(table.rowCount), Order(table), CompareSwapUnsigned, keys.data(), list,
                      table.marks);
}

int SortRowsByReading(TableList& table, std::vector<uint32_t>& officers, uint32_t* list) {
    // The comparison at the end needs the old order. Two equal entries that change places count as
    // no move.
    const std::vector<uint32_t> before(list, list + table.rowCount);
    officers.resize(table.rowCount);
    // The officers themselves may be the rows: then the list is sorted with
    // the marks alone along.
    if (officers.data() == list || std::equal(before.begin(), before.end(), officers.begin())) {
        SortOfficersByReading(static_cast<int>(table.rowCount), list, Order(table), table.marks, nullptr);
    } else {
        SortOfficersByReading(static_cast<int>(table.rowCount), officers.data(), Order(table), list, table.marks);
    }
    return std::equal(before.begin(), before.end(), list) ? 0 : 1;
}
