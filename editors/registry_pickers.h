// The registration form's two small pickers: the gender of a new officer,
// and his face among the faces kept for user-made officers (508..782),
// which shows the faces other registered officers hold already.
//
// Declared here:
//   GenderPicker, FacePicker, PickGender, PickFace, FacePickerPageFace,
//   FacePickerPageCount, IsFaceTaken, kFacePickerPages
#pragma once

#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

constexpr int kFacePickerPages = 5;
constexpr int kFacesPerPage = 32;

class GenderPicker : public GameWindow {
public:
    ~GenderPicker() override;
    void Start();
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

private:
    TextButton male_, female_;
};

class FacePicker : public GameWindow {
public:
    ~FacePicker() override;
    void Start(bool female, bool cancellable);
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void DrawPage();

    bool male = true;
    bool allowCancel = false;
    int page = 0;

private:
    IconPictureButton previous_, next_;
    PictureButton cancel_;
};

// The face on place i (0..31) of page p, or 0xFFFF past the page's last.
int FacePickerPageFace(bool female, int page, int place);
// Taken: the edited officer's current face, or another registered
// officer's.
bool IsFaceTaken(int face);

// 0 male, 1 female; no cancel.
int PickGender();
// The chosen face, or 0xFFFF when cancelled (only when cancellable).
int PickFace(int female, int cancellable);
