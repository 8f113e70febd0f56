// What the information windows share: the corner each kind of window was
// last dragged to (kept for the program run), their placement, the look of
// their background, and the close rules (a right click, a press beside the
// window's controls, a drag by the background); and the services they call
// in the layers above the screens (battle units, the battle record, the
// end-condition progress, the yearly goal).
//
// Declared here:
//   InfoWindowKind, InfoWindowPositions, ResetInfoWindowPositions,
//   CentredInfoWindowPlace, InfoWindow, InfoWindowServices,
//   GetInfoWindowServices, InfoFormationName, DrawGraphPicture
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "ui/game_window.h"
#include "ui/text_button.h"

enum InfoWindowKind : int {
    InfoOfficerWindow = 0,
    InfoCityWindow,
    InfoOwnRulerWindow,
    InfoForeignRulerWindow,
    InfoBiographyWindow,
    InfoTreasureWindow,
    InfoItemWindow,
    InfoGoalWindow,
    kInfoWindowKinds,
};

// The remembered top-left corner of each kind; x 0xFFFF centres the next
// opening.
extern Point InfoWindowPositions[kInfoWindowKinds];
void ResetInfoWindowPositions();

// The centred place of a w x h window: ((screen size - size) / 2 + 7)
// rounded down to multiples of 8 in each direction.
Point CentredInfoWindowPlace(int w, int h);

class InfoWindow : public GameWindow {
public:
    // The remembered corner of the window's kind, or the centre.
    Point Place(int w, int h) const;
    // Drags the window by its background and remembers where it ended.
    void DragAndRemember();
    // The left click of the windows that a press beside them closes: the
    // panel's handling, and when nothing of the window took the press, the
    // window closes and the wait ends at once.
    int OnLeftClickClosingBeside(PanelEvent& event);
    // Adds the small close button: "消", 20 x 20, on colour 10, at (x, 8).
    void AddCloseButton(TextButton& button, int buttonId, int x);
    // Ends the wait by the done flag.
    static void EndWait();

    // What every information window does unless its kind says otherwise:
    // closes before it is freed, a press beside its controls closes it, a
    // right click ends the wait.
    void DestroyAndFree(int flags) override;
    int OnLeftClick(PanelEvent& event) override { return OnLeftClickClosingBeside(event); }
    int OnRightClick(PanelEvent&) override {
        EndWait();
        return 1;
    }

    int kind = InfoOfficerWindow;
};

struct InfoWindowServices {
    // The battle unit of an officer during a field battle.
    int (*unitStamina)(int officer) = nullptr;
    int (*unitWounded)(int officer) = nullptr;
    int (*unitTroops)(int officer) = nullptr;
    bool (*unitActed)(int officer) = nullptr;
    void (*showOfficerBattleRecord)(int officer) = nullptr;
    void (*showEndConditionProgress)(int ruler, int mode) = nullptr;
    void (*showGoalWindow)(int ruler) = nullptr;
};
// Every service is empty until the layer that owns it registers it: a
// unit value reads 0, a window is not shown.
InfoWindowServices& GetInfoWindowServices();

// The formation's name from the battle's table, or "" until it is there.
const char* InfoFormationName(int formation);

// A w x h four-plane picture of GraphMem at offset, colour 0 left
// transparent; nothing when it does not lie whole in the block.
void DrawGraphPicture(Canvas& canvas, int x, int y, int w, int h, uint32_t offset);
