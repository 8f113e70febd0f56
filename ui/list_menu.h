// The list menu: one modal choice among texts, in rows of 20 pixels, with a
// vertical scroll bar when the list is longer than the menu.
//
// Declared here:
//   ListMenuWindow (Setup, ItemText, RowAt, DrawRow, DrawRows, Close,
//                   PaintContents, OnLeftClick, OnRightClick, OnKey, OnEvent,
//                   DestroyAndFree),
//   ChooseFromList, ChooseFromListAt, ChooseFromStrings,
//   ChooseFromTextCallbackAt, ChooseFromTextCallback, kListMenuCancelled
//
// A row is chosen by releasing the left button on it (the highlight follows
// the pointer while the button is held), or with the arrow keys and Enter.
// With the cancel flag a right click, a click outside the menu or Esc ends
// it without a choice.
#pragma once

#include <vector>

#include "ui/game_window.h"
#include "ui/scroll_bar.h"

constexpr int kListMenuCancelled = 0xFFFF;

using ListTextCallback = const char* (*)(int index);

class ListMenuWindow : public GameWindow {
public:
    ListMenuWindow() = default;
    ~ListMenuWindow() override;

    // Creates, sizes, places and opens the menu (x 0xFFFF centres it in the
    // play area).
    void Setup(int x, int y, int count, const char* const* texts, ListTextCallback callback, bool cancel,
               int rows, int minWidth);
    // The text of row i: from the copied pointers, else the callback, else
    // empty.
    const char* ItemText(int i) const;
    // The row at a screen point, 0xFFFF off the rows.
    int RowAt(const Point& screenPoint) const;
    void DrawRow(int row);
    void DrawRows();

    int Close() override;
    void PaintContents() override;
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void DestroyAndFree(int flags) override;

    int count = 0;
    int highlighted = 0xFFFF;
    std::vector<const char*> texts;  // the caller's texts, not copied
    int itemWidth = 0;
    int visibleRows = 0;
    int firstRow = 0;
    bool cancelFlag = false;
    ListTextCallback callback = nullptr;
    VScrollBar bar;

private:
    void TrackPointer();
    // Moves the highlight by delta rows, scrolling to keep it shown.
    void MoveHighlight(int delta);
    void ScrollTo(int row);
};

// Offers count rows at (x, y) (x 0xFFFF centres the menu), their texts from
// texts or, when texts is null, from callback(index); cancelFlag lets a
// right click, a click outside or Esc end the menu without a choice; rows
// is the number of rows shown at once, minWidth the least width in pixels.
// The chosen index, or 0xFFFF when cancelled.
int ChooseFromList(int x, int y, int count, const char* const* texts, ListTextCallback callback, bool cancelFlag,
                   int rows, int minWidth);
int ChooseFromListAt(int x, int y, int count, const char* const* texts, bool cancelFlag, int rows, int minWidth);
int ChooseFromStrings(int count, const char* const* texts, bool cancelFlag, int rows, int minWidth);
int ChooseFromTextCallbackAt(int x, int y, int count, ListTextCallback callback, bool cancelFlag, int rows,
                             int minWidth);
int ChooseFromTextCallback(int count, ListTextCallback callback, bool cancelFlag, int rows, int minWidth);
