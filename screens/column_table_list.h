// A table list whose columns come from a table of titles and widths, as
// every pick list's do.
//
// Declared here:
//   ListColumn, ColumnTableList
#pragma once

#include <cstdint>

#include "ui/table_list.h"

struct ListColumn {
    const char* title;  // Shift-JIS
    int width;          // in characters
    int code;           // the attribute code the column shows, -1 for a rule of its own
};

class ColumnTableList : public TableList {
public:
    ColumnTableList(const ListColumn* table, uint32_t size) : columnTable(table), columnTableSize(size) {}
    // The table's width of the column at a position; 4 for an id beyond it.
    int ColumnWidth(uint32_t position) override;
    // The table's title; the empty text for an id beyond it.
    const char* ColumnTitle(uint32_t column) override;

    const ListColumn* columnTable;
    uint32_t columnTableSize;
};
