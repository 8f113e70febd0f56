// The corner panel: the 32 x 32 button that stands in for the command panel
// while it is minimised, at the command panel's top-right corner. It
// carries the map's city clicks, edge scrolling and right click meanwhile;
// its button (or a right click) brings the command panel back.
//
// Declared here:
//   CornerPanel, ResidentCornerPanel, MinimizeCommandPanel
#pragma once

#include "screens/map_panels.h"
#include "ui/canvas.h"
#include "ui/picture_button.h"

class CornerPanel : public MapPanel {
public:
    static constexpr int kButtonId = 513;
    void Build();
    int Open() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void DestroyButton();

private:
    Canvas canvas_;
    PictureButton button_;
};

extern CornerPanel ResidentCornerPanel;

// Shrinks the command panel's outline into its top-right corner, closes it
// and opens the corner panel in its place.
void MinimizeCommandPanel();
