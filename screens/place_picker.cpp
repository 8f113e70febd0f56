/*
 * Runs one pick over a caller's list in a map window or a table window, whichever the ListState's
 * flags select. RunPlacePicker does a single opening: it reuses a kept window or makes a new one,
 * waits for the dialog result, then leaves the window open after a reported row or closes and
 * frees it. PickPlaces repeats that while the player switches views. The marks in ListMarks run
 * parallel to the list by row, and the PlacePicker carries the open window and the last choice
 * from one call to the next.
 */
#include "screens/place_picker.h"

#include <algorithm>
#include <vector>

#include "baselib/mouse.h"
#include "screens/city_list.h"
#include "screens/kept_table.h"
#include "ui/dialog_result.h"

namespace {

constexpr uint32_t kEnd = 255;

// The cap at kListMarkCount keeps the count within the rows that ListMarks can hold, even if no
// end entry turns up.
uint32_t CountEntries(const uint32_t* list) {
    uint32_t n = 0;
    while (n < kListMarkCount && list[n] != kEnd)
        ++n;
    return n;
}

void RedrawKept(PlacePicker& picker, uint32_t index) {
    if (picker.map != nullptr)
        picker.map->RedrawEntry(index);
    else if (picker.table != nullptr)
        picker.table->DrawRow(index);
}

}  // namespace

// Bit 0 is ignored because column 0 is put in regardless. Mask 0x0A with count 4 gives 0, 1, 3 and
// the end entry, so out needs room for count + 1 entries.
void BuildShownColumns(uint32_t mask, uint32_t count, uint32_t* out) {
    int n = 0;
    out[n++] = 0;
    for (uint32_t c = 1; c < count; ++c)
        if (mask & (1u << c))
            out[n++] = c;
    out[n] = kColumnListEnd;
}

int RunPlacePicker(PlacePicker& picker, uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn,
                   const uint32_t* shown, const uint32_t* offered, const char* title) {
    ListState& state = *picker.state;
    // The flag alone is not enough: the state belongs to the list and the window to the picker, so
    // both must agree before a window is reused.
    const bool kept = (state.flags & ListWindowKept) != 0 && (picker.map != nullptr || picker.table != nullptr);
    if (kept) {
        GameMouse.Hide();
        if (maximum == 1) {
            const uint32_t count = CountEntries(list);
            // A single choice starts afresh, so old marks are cleared and their rows redrawn. The
            // remembered entry's row is redrawn even when its mark is already 0.
            for (uint32_t i = 0; i < count; ++i) {
                if (ListMarks[i] == 0 && list[i] != picker.rememberedChoice)
                    continue;
                ListMarks[i] = 0;
                RedrawKept(picker, i);
            }
            if (picker.map != nullptr)
                picker.map->markCount = 0;
            if (picker.table != nullptr)
                picker.table->markCount = 0;
        } else {
            // With several choices the marks stay, and just the row reported last time is drawn
            // again.
            RedrawKept(picker, picker.rememberedRow);
        }
        GameMouse.Show();
        if (picker.map != nullptr)
            picker.map->hover = true;
    } else if (state.flags & kListMapView) {
        picker.map = new MapPickerWindow;
        if (picker.mode == MapPickRulers)
            picker.map->ShowRulers(list, maximum, flags);
        else
            picker.map->ShowCities(list, maximum, flags);
    } else {
        picker.table = picker.makeTable(list);
        picker.table->Create(&state, shown, offered, CountEntries(list), maximum, flags, sortColumn, title);
        picker.table->Open();
    }
    const int result = WaitDialogResult();
    // The shared result goes back to idle before any of the returns below, so that a later wait
    // does not find this one's outcome.
    DialogResult.result = kNoDialogResult;
    DialogResult.done = 0;
    // The cancel value has to be ruled out first: 0xFFFF also contains the 0x8000 bit of a
    // reported row.
    if (result != kNoDialogResult && (result & kListRowReported) != 0) {
        if (picker.map != nullptr)
            picker.map->hover = false;
        state.flags |= ListWindowKept;
        if (maximum == 1) {
            picker.rememberedChoice = static_cast<uint32_t>(FirstMarkedPlace(1, list));
            return 1;
        }
        // Taking the bit off leaves the row: 0x8005 is remembered as row 5, while the caller still
        // gets 0x8005.
        picker.rememberedRow = static_cast<uint32_t>(result & ~kListRowReported);
        return result;
    }
    if (picker.map != nullptr) {
        picker.map->Close();
        delete picker.map;
        picker.map = nullptr;
    } else if (picker.table != nullptr) {
        picker.table->Close();
        picker.table->Teardown();
        delete picker.table;
        picker.table = nullptr;
    }
    state.flags &= ~ListWindowKept;
    if (result == kListMapViewResult) {
        // Flipping the view bit makes the next call open the other window; PickPlaces makes that
        // call at once.
        state.flags ^= kListMapView;
        return result;
    }
    if (result != kNoDialogResult && (flags & ListCompactMarks))
        CompactMarkedEntries(list, kEnd);
    return result;
}

int PickPlaces(PlacePicker& picker, uint32_t* list, uint32_t maximum, uint32_t flags, uint32_t sortColumn,
               const uint32_t* shown, const uint32_t* offered, const char* title) {
    flags |= ListMapButton;
    // A cancelled pick leaves the caller's list in the order it came in,
    // though the table sorted it meanwhile.
    const std::vector<uint32_t> before(list, list + CountEntries(list) + 1);
    int pass = 0;
    int result = 0;
    do {
        result = RunPlacePicker(picker, list, maximum, flags, sortColumn, shown, offered, title);
        ++pass;
        // The second opening gets ListKeepMarks, so marks set in one view reach the other. The
        // third gets ListRestore too, being the first that returns to a view already opened in
        // this pick.
        flags |= ListKeepMarks;
        if (pass >= 2)
            flags |= ListRestore;
    } while (result == kListMapViewResult);
    if (result == kNoDialogResult)
        std::copy(before.begin(), before.end(), list);
    return result;
}

int FirstMarkedPlace(int result, const uint32_t* list) {
    if (result == kNoDialogResult)
        return kEnd;
    return static_cast<int>(FirstMarkedEntry(list, kEnd));
}
