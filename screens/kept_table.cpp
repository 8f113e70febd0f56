/*
 * Carries one table window across several calls of a pick list. ReuseKeptTable prepares a window
 * that the previous call left standing, the caller hands its answer to WaitKeptTable as reused,
 * and that runs the wait and then either keeps the window or deletes it. The two agree through
 * ListWindowKept and kept.window. The list helpers match ListMarks to the list by row number, so
 * the two must be in step when they run.
 */
#include "screens/kept_table.h"

#include "baselib/mouse.h"
#include "ui/dialog_result.h"

uint32_t RowOfEntry(const uint32_t* list, uint32_t end, uint32_t entry) {
    for (uint32_t row = 0; row < kListMarkCount && list[row] != end; ++row)
        if (list[row] == entry)
            return row;
    return 0xFFFF;
}

uint32_t FirstMarkedEntry(const uint32_t* list, uint32_t end) {
    for (uint32_t row = 0; row < kListMarkCount && list[row] != end; ++row)
        if (ListMarks[row] != 0)
            return list[row];
    return end;
}

void CompactMarkedEntries(uint32_t* list, uint32_t end) {
    uint32_t kept = 0;
    for (uint32_t row = 0; row < kListMarkCount && list[row] != end; ++row)
        if (ListMarks[row] != 0)
            list[kept++] = list[row];
    // Entries 5, 9, 12 with rows 0 and 2 marked become 5, 12, end. ListMarks itself is left alone
    // and still describes the old rows.
    list[kept] = end;
}

bool ReuseKeptTable(KeptTable& kept, ListState& state, uint32_t maximum, const uint32_t* list, uint32_t end) {
    if ((state.flags & ListWindowKept) == 0 || kept.window == nullptr)
        return false;
    TableList& table = *kept.window;
    GameMouse.Hide();
    if (maximum == 1) {
        // The entry is remembered rather than its row, so it is found again even when the list has
        // been sorted in between.
        const uint32_t last = RowOfEntry(list, end, kept.lastEntry);
        for (uint32_t row = 0; row < table.rowCount; ++row) {
            if (table.marks[row] == 0 && row != last)
                continue;
            if (table.marks[row] != 0)
                table.marks[row] = 0;
            table.DrawRow(row);
        }
        table.markCount = 0;
    } else if (kept.lastRow < table.rowCount) {
        table.DrawRow(kept.lastRow);
    }
    GameMouse.Show();
    return true;
}

int WaitKeptTable(KeptTable& kept, ListState& state, uint32_t maximum, const uint32_t* list, uint32_t end,
                  bool reused) {
    TableList& table = *kept.window;
    if (!reused)
        table.Open();
    const int result = WaitDialogResult();
    DialogResult.done = 0;
    DialogResult.result = kNoDialogResult;
    // The test for no result comes first, so that its bits are not taken for a row. A result of
    // 0x8003 stores row 3 and returns 0x8003.
    if (result != kNoDialogResult && (result & kListRowReported) != 0) {
        state.flags |= ListWindowKept;
        if (maximum == 1) {
            kept.lastEntry = FirstMarkedEntry(list, end);
            return 1;
        }
        kept.lastRow = static_cast<uint32_t>(result & ~kListRowReported);
        return result;
    }
    table.Close();
    table.Teardown();
    state.flags &= ~ListWindowKept;
    delete kept.window;
    kept.window = nullptr;
    return result;
}
