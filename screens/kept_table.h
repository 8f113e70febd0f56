// The run of a pick list that can stay open between calls: with list flag
// 0x80 a click that leaves a row marked ends the wait with the row +
// 0x8000 and the window stays on the screen while the caller reacts; the
// next call goes on waiting in it. The officer and item tables run this
// way.
//
// Declared here:
//   ListCompactMarks, ListWindowKept, KeptTable, ReuseKeptTable,
//   WaitKeptTable, CompactMarkedEntries, FirstMarkedEntry, RowOfEntry
#pragma once

#include <cstdint>

#include "ui/table_list.h"

// The callers' bits on top of the table list's flags. The marked entries
// move to the front of the list:
constexpr uint32_t ListCompactMarks = 0x40;
// In the ListState: the window of the last call was left open.
constexpr uint32_t ListWindowKept = 0x4000;

struct KeptTable {
    TableList* window = nullptr;
    uint32_t lastRow = 0xFFFF;    // the row reported last
    uint32_t lastEntry = 0xFFFF;  // the entry reported last in a single choice
};

// The row of an entry of a list ended by end, or 0xFFFF.
uint32_t RowOfEntry(const uint32_t* list, uint32_t end, uint32_t entry);
// The first entry whose row is marked in ListMarks, or end.
uint32_t FirstMarkedEntry(const uint32_t* list, uint32_t end);
// The marked entries moved to the front in their order, then end.
void CompactMarkedEntries(uint32_t* list, uint32_t end);

// When the window of the last call was left open: with a maximum of 1
// every marked row and the row of the entry reported last are unmarked,
// else the row reported last is redrawn; true then, and the window is
// reused as it stands.
bool ReuseKeptTable(KeptTable& kept, ListState& state, uint32_t maximum, const uint32_t* list, uint32_t end);
// Opens the window (unless reused), runs the modal loop and resets it. A
// row result keeps the window open (0x4000 in the state) and gives 1 in a
// single choice (the first marked entry is remembered) or the result;
// any other result closes, tears down and deletes the window.
int WaitKeptTable(KeptTable& kept, ListState& state, uint32_t maximum, const uint32_t* list, uint32_t end,
                  bool reused);
