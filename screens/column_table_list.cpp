/*
 * Answers a table list's questions about column widths and titles from a fixed table.
 */
#include "screens/column_table_list.h"

// Takes a position, which ColumnId turns into an id; ColumnTitle is given the id itself.
int ColumnTableList::ColumnWidth(uint32_t position) {
    const uint32_t column = ColumnId(position);
    return column < columnTableSize ? columnTable[column].width : 4;
}

const char* ColumnTableList::ColumnTitle(uint32_t column) {
    return column < columnTableSize ? columnTable[column].title : "";
}
