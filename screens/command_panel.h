// The command panel: the 272 x 304 panel on the right of the strategic map
// during a person's turn, with the ruler's face and figures, the date, the
// pictures of the ruler's officials, the thirteen command-group buttons and
// the two small buttons (the ruler's officers, minimise). A group button
// opens its submenu bar; the official pictures open lists and windows on the
// spot without ending the player's wait.
//
// Declared here:
//   CommandPanel, ResidentCommandPanel, ShowOfficerList, ShowCityOfficerList,
//   CommandPanelServices, SetCommandPanelServices
#pragma once

#include <cstdint>

#include "screens/map_panels.h"
#include "ui/canvas.h"
#include "ui/picture_button.h"

class CommandPanel : public MapPanel {
public:
    static constexpr int kOfficersButtonId = 512;
    static constexpr int kMinimizeButtonId = 513;
    static constexpr int kOfficialCount = 8;
    static constexpr int kAllPressed = 8;
    static constexpr int kNonePressed = 0xFFFF;

    void Build();
    void DestroyButtons();
    void PaintContents() override;
    void OnEvent(PanelEvent& event) override;
    void DestroyAndFree(int flags) override;

    void DrawRulerFigures();
    // pressed 0..7: that picture pressed; 8: all but the adviser; 0xFFFF
    // none.
    void DrawOfficialButtons(int pressed);
    // Runs the action of the picture under a panel point; 1 when one was hit.
    int HitOfficialPicture(const Point& point);
    void ShowOfficialList(int index);

    Canvas canvas;
    PictureButton groupButtons[13];
    PictureButton officersButton, minimizeButton;
    bool built = false;

private:
    // The ruler's adviser when he is in the ruler's seat city, else 0xFFFF.
    int AdviserAtSeat() const;
};

extern CommandPanel ResidentCommandPanel;

// Officer tables whose choices open the officer detail window: the
// ruler's officers (255: the officers of every ruler, free and training
// ones too) and a city's serving and free officers.
void ShowOfficerList(int ruler);
void ShowCityOfficerList(int city);

// What the panel hands to the windows built beside it: the officer table
// pick, the officer detail window and the yearly-goal window. Unset ones
// do nothing (a pick is cancelled).
struct CommandPanelServices {
    // The chosen officer, or 0xFFFF when cancelled.
    int (*chooseOfficer)(const uint32_t* list, uint32_t columns, uint32_t flags, const char* title) = nullptr;
    void (*showOfficerDetail)(int officer) = nullptr;
    void (*showGoalWindow)(int ruler) = nullptr;
};
void SetCommandPanelServices(const CommandPanelServices& services);
