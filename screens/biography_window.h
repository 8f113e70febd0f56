// The biography window: a real person's life in a few lines (a numbered
// message of the biography groups), under his name and reading.
//
// Declared here:
//   BiographyWindow, BiographyMessage, ShowBiography
#pragma once

#include "screens/info_window.h"
#include "ui/text_button.h"

class BiographyWindow : public InfoWindow {
public:
    // Closed first, so that no child outlives the window in the panel tree.
    ~BiographyWindow() override { BiographyWindow::Close(); }
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 144;

    void Create(int officer);
    int Close() override;
    int OnLeftClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    int officer = 0xFFFF;
    TextButton closeButton;
};

// The message of person p's biography: 1000 x (p / 50 + 1) + p mod 50; 0
// (no message) for a person past the real ones.
int BiographyMessage(int person);

// Opens, waits, closes; leaves the done flag cleared.
void ShowBiography(int officer);
