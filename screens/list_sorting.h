// The two sorts of the pick lists' rows: by one unsigned key a row in the
// list's direction, or by the reading of one officer's name a row; the
// list's entries and the marks move with the rows.
//
// Declared here:
//   SortRowsByKey, SortRowsByReading
#pragma once

#include <cstdint>
#include <vector>

#include "ui/table_list.h"

// The table's CellSortKey of every row for the column; 1 when anything moved.
int SortRowsByKey(TableList& table, uint32_t column, uint32_t* list);
// officers: one a row (0xFFFF none), sorted along; 1 when anything moved.
int SortRowsByReading(TableList& table, std::vector<uint32_t>& officers, uint32_t* list);
