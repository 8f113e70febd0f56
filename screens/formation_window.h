// The formation window: the twelve battle formations one at a time, with
// name, ground, the weapon that strengthens it (when the ruler owns it), a
// description, a six-axis chart of its values over a picture, its mobility
// and its range. For one officer a click on a formation he knows makes it
// the one he takes into battle; for a ruler every formation can be viewed
// with that ruler's weapons and nothing changes.
//
// Declared here:
//   FormationChooser, FormationWindowPosition, FormationWeaponKind,
//   kFormationPictureOffset, kFormationPictureBytes, ShowOfficerFormations,
//   ShowFormationChooser, RegisterFormationWindow
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "screens/info_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

// The chart's backdrop: a 160 x 128 four-plane picture in "A:MAPANM.Q7".
constexpr int kFormationPictureOffset = 12096;
constexpr int kFormationPictureBytes = 10240;

// The corner the window was last dragged to; x 0xFFFF until then.
extern Point FormationWindowPosition;

// The weapon kind 1..6 that strengthens the formation, or 0xFFFF.
int FormationWeaponKind(int formation);

class FormationChooser : public InfoWindow {
public:
    static constexpr int kWidth = 312;
    static constexpr int kHeight = 236;
    static constexpr int kFormationButtons = 12;

    ~FormationChooser() override { FormationChooser::Close(); }
    // Officer mode (ruler 255) or ruler mode (officer 0xFFFF); opens the
    // window.
    void Create(int officer, int ruler);
    int Close() override;
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void ShowFormation(int formation);

    ToggleTextButton formationButtons[kFormationButtons];
    PictureButton okButton, cancelButton;
    int officer = 0xFFFF;
    int ruler = 255;
    int formationAtOpening = 0;
    int shownFormation = 1;

private:
    bool InOfficerMode() const { return officer != 0xFFFF; }
    // The ruler whose weapons count: the given one, or the officer's.
    int WeaponRuler() const;
    void ClearField(int x, int y, int w, int h);
    void DrawChart(int formation);
    void RestoreFormation();
    bool partsAdded_ = false;
};

// Nothing for 0xFFFF; the officer's formations, where a click on one he
// knows sets the formation he takes into battle.
void ShowOfficerFormations(int officer);
// Nothing for 255; every formation with the ruler's weapon bonuses.
void ShowFormationChooser(int ruler);
// The information menu's formation button opens the ruler's window; once
// at start.
void RegisterFormationWindow();
