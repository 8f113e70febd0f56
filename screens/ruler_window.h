// The ruler window: one force. A foreign force (any but the one whose turn
// runs) shows its resources and its relations to the current ruler; the
// current ruler's own force shows its joint operation, its joint weapon
// development, the weapons it holds and every other force's hostility and
// alliance toward it, with a button for its yearly goal. Both open the
// force's officer list.
//
// Declared here:
//   RulerWindow, ShowRulerWindow, WeaponName
#pragma once

#include <cstdint>

#include "screens/info_window.h"
#include "ui/picture_button.h"

class RulerWindow : public InfoWindow {
public:
    // Closed first, so that no child outlives the window in the panel tree.
    ~RulerWindow() override { RulerWindow::Close(); }
    static constexpr int kForeignWidth = 304;
    static constexpr int kForeignHeight = 116;
    static constexpr int kOwnWidth = 392;
    static constexpr int kRulerSlots = 22;

    void Create(int ruler);
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    // The own-force window's height: 136 with no other force, else 176 +
    // 20 x ((others - 1) / 3).
    static int OwnHeight(int others);

    int ruler = 255;
    int rulerOfficer = 0xFFFF;
    bool foreign = true;
    uint32_t others[kRulerSlots] = {};
    int otherCount = 0;
    PictureButton closeButton, officersButton;
    IconPictureButton goalButton;

private:
    void DrawForeign();
    void DrawOwn();
};

// Nothing for 255; opens, waits, closes.
void ShowRulerWindow(int ruler);

// The name of weapon kind 1..6; the empty text for any other.
const char* WeaponName(int kind);
