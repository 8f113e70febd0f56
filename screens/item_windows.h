// The item windows: one of the 32 treasures (items 0..31), with its kind,
// bonus, special power, tactics and description; and a user-made item
// (items 32..99), with its kind, bonus and tactics.
//
// Declared here:
//   ItemInfoWindow, TreasureItemWindow, ItemWindow,
//   TreasureDescriptionMessages, ShowItemWindow
#pragma once

#include "screens/info_window.h"
#include "ui/text_button.h"

// What the two windows share: the item and the officer it is shown for,
// the close button and the close rules.
class ItemInfoWindow : public InfoWindow {
public:
    // Closed first, so that no child outlives the window in the panel tree.
    ~ItemInfoWindow() override { ItemInfoWindow::Close(); }
    void Create(int officer, int item, int windowKind, int w, int h, int closeX);
    int Close() override;
    void OnEvent(PanelEvent& event) override;

    int officer = 0xFFFF;
    int item = 255;
    TextButton closeButton;

protected:
    // The bonus line: the intelligence bonus for the officer, else the
    // politics bonus, else the item's power, else nothing.
    void DrawBonusLine(int x, int y);
    // The names of the tactics the item grants, three to a row.
    void DrawTactics(int x, int y);
};

class TreasureItemWindow : public ItemInfoWindow {
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 184;
    void Create(int officer, int item) { ItemInfoWindow::Create(officer, item, InfoTreasureWindow, kWidth, kHeight, 212); }
    void PaintContents() override;
};

class ItemWindow : public ItemInfoWindow {
public:
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 116;
    void Create(int officer, int item) { ItemInfoWindow::Create(officer, item, InfoItemWindow, kWidth, kHeight, 204); }
    void PaintContents() override;
};

// The description message of each treasure, in item order.
extern const int TreasureDescriptionMessages[32];

// Nothing for item 255; the treasure window for items 0..31, the item
// window for the others; opens, waits, closes; leaves the done flag
// cleared.
void ShowItemWindow(int officer, int item);
