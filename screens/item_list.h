// The item list: the pick list of items, a table list whose rows are item
// numbers, with their kind, owner, grades and abilities. SelectItems and
// its short forms are how the item commands and events pick items;
// RunItemTable keeps the window open between calls as the officer table
// does.
//
// Declared here:
//   ItemListState, ItemColumnTable, kItemColumnCount, BuildItemBriefColumns,
//   CopyItemDetailColumns, ItemListWindow, RunItemTable, SelectItems,
//   SelectItemsByNumber, ChooseItemSorted, ChooseItem, ChooseItemWithOwner,
//   FirstMarkedItem, ItemKindName
//
// Lists are the caller's 32-bit entries of items 0..99, ended by 255.
#pragma once

#include <cstdint>

#include "screens/column_table_list.h"
#include "screens/kept_table.h"
#include "ui/table_list.h"

// Kept between showings; start-up fills it.
extern ListState ItemListState;

constexpr int kItemColumnCount = 7;
extern const ListColumn ItemColumnTable[kItemColumnCount];

// Column 0, then each of 0..6 whose bit is set in the mask; ended by 255
// (out holds 9 entries).
void BuildItemBriefColumns(uint32_t mask, uint32_t* out);
// 0..6, 255 (out holds 8 entries).
void CopyItemDetailColumns(uint32_t* out);

class ItemListWindow : public ColumnTableList {
public:
    ItemListWindow();
    void Create(uint32_t* items, ListState* state, uint32_t maximum, uint32_t flags, uint32_t sortColumn,
                const uint32_t* brief, const uint32_t* detailed, const char* caption);
    void DestroyAndFree(int flags) override;
    uint32_t CellSortKey(uint32_t row, uint32_t column) override;
    const char* CellText(uint32_t row, uint32_t position) override;
    int SortBy(uint32_t column) override;

    uint32_t* list = nullptr;
};

int RunItemTable(uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn, const uint32_t* brief,
                 const uint32_t* detailed, const char* caption);
// The number of marks, 0xFFFF when cancelled, or a row result (flag 0x80).
int SelectItems(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, uint32_t sortColumn,
                const char* caption);
int SelectItemsByNumber(uint32_t* list, uint32_t maximum, uint32_t columnMask, uint32_t flags, const char* caption);
// One item, or 255.
int ChooseItemSorted(uint32_t* list, uint32_t columnMask, uint32_t flags, uint32_t sortColumn, const char* caption);
int ChooseItem(uint32_t* list, uint32_t columnMask, uint32_t flags, const char* caption);
// With the owner, war, intelligence and politics columns.
int ChooseItemWithOwner(uint32_t* list);
// The name of an item kind 0..4 (others as 4).
const char* ItemKindName(int kind);
// The first item of the list whose row is marked, or 255.
int FirstMarkedItem(const uint32_t* list);
