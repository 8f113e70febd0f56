// The common frame of the data editor's windows: their OK and close
// buttons, a right click that closes without applying, and the place the
// player last dragged each window to.
//
// Declared here: DataEditWindow, RunEditWindow
#pragma once

#include "editors/data_editor.h"
#include "editors/registry_state.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"

class DataEditWindow : public GameWindow {
public:
    int OnRightClick(PanelEvent& event) override;

protected:
    // Creates the modal window at its remembered place with the OK and
    // close buttons at (okX, 8) and (okX + 40, 8); not opened yet.
    void CreateAt(EditorPlace& place, int id, int w, int h, int okX);
    // Removes the two buttons after closing the window.
    int CloseFrame();
    // OK (result 1) and close (result 0) end the wait: true when the event
    // was one of them.
    bool EndOnButtons(const PanelEvent& event);
    // A click on the window itself drags it and remembers the place.
    void DragAndRemember(const PanelEvent& event);

private:
    EditorPlace* place_ = nullptr;
    PictureButton ok_, close_;
};

// Builds, runs and closes an editor window; 1 when it ended by OK.
template <typename Window>
int RunEditWindow(Window& window) {
    window.Start();
    const int result = TakeDialogResult();
    window.Close();
    return result == 1 ? 1 : 0;
}
