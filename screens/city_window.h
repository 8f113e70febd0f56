// The city window: the owning force's figures in the upper part and the
// city's own figures in the framed lower part; two buttons step through the
// owner's cities without closing the window, one opens the city's officer
// list and, when the game has end conditions, one the owner's progress.
//
// Declared here:
//   CityWindow, ShowCityWindow
#pragma once

#include <cstdint>

#include "screens/info_window.h"
#include "ui/picture_button.h"

class CityWindow : public InfoWindow {
public:
    // Closed first, so that no child outlives the window in the panel tree.
    ~CityWindow() override { CityWindow::Close(); }
    static constexpr int kWidth = 272;
    static constexpr int kHeight = 228;

    void Create(int city);
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    // The lower part, for the shown city.
    void DrawCityPart();
    // Shows another city of the owner's; nothing when it is the shown one.
    void ShowCity(int other);

    int city = 255;
    int lord = 0xFFFF;   // the owner's ruler officer at opening
    int ruler = 255;     // the owner at opening
    uint32_t ownerCities[48] = {};
    bool owned = false, progressMade = false;
    PictureButton closeButton, officersButton;
    IconPictureButton seatButton, nextButton, progressButton;

private:
    void DrawOwnerPart();
};

// Nothing for 255; opens, waits, closes.
void ShowCityWindow(int city);
