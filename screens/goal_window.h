// The yearly-goal window: the ruler officer's face, the question of this
// year's goal, and in a balloon the goal with what is still missing, or
// that it is reached or out of reach; a button opens the end-condition
// progress while conditions are set.
//
// Declared here:
//   GoalWindow, ShowGoalWindow, GoalText
#pragma once

#include <cstddef>

#include "screens/info_window.h"
#include "ui/picture_button.h"

class GoalWindow : public InfoWindow {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 112;
    ~GoalWindow() override { GoalWindow::Close(); }

    void Create(int ruler);
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    int ruler = 255;
    bool withProgress = false;
    PictureButton closeButton;
    IconPictureButton progressButton;
};

// Nothing for 255; edge scrolling is off while the window waits and on
// afterwards.
void ShowGoalWindow(int ruler);

// The ruler's goal as a sentence, with its values written in, into out.
const char* GoalText(int ruler, char* out, size_t size);
