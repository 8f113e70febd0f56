// The ruler selection of a new game: the overview map and a grid of ruler
// buttons on one screen, on which the player chooses up to eight rulers for
// persons, among them up to three new rulers made from registered officers,
// each at a vacant city of its own.
//
// Declared here:
//   RulerSelectWindow, ChoosePlayerRulers, kRulerSelectHelpContext
#pragma once

#include <array>

#include "ui/canvas.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

constexpr int kRulerSelectHelpContext = 490;

class RulerSelectWindow : public GameWindow {
public:
    static constexpr int kFirstRulerButton = 256;
    static constexpr int kFirstCityId = 512;
    static constexpr int kConfirm = 4094;
    static constexpr int kBack = 4095;

    RulerSelectWindow();
    ~RulerSelectWindow() override;

    void Start();
    int Close() override;
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void OnTick(PanelEvent& event) override;
    void PaintContents() override;

    // A click on a ruler button (256..276) or a city of the map (513..559),
    // as the window takes it; also for tests.
    void Choose(int id);

    void DrawRulerButton(int ruler);
    void DrawCity(int city);
    void DrawChosenCount();
    // The face and figures of a chosen ruler; blank for another.
    void DrawDetail(int ruler);

    int rulerCount = 0;
    bool nameBoxesPaused = false;
    int hoveredCity = 255;

private:
    void ChooseFreeSlot();
    void ChooseCityOnMap(int city);
    // While the button is held over the map: the ruler's button of the city
    // under the pointer drawn pressed, or a vacant city's own box marked.
    void HighlightCity(int city, bool on);
    void TrackMapClick(int x, int y);
    bool CityGivesId(int city) const;

    Canvas map_;
    std::array<TextButton, 21> buttons_;
    std::array<std::array<char, 12>, 21> labels_{};
    PictureButton confirm_, back_;
};

// 1 when the player confirmed his choice, 0 when he backed out.
int ChoosePlayerRulers();
