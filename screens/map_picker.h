// The map picker: the 360 x 360 window with the overview map and a mark on
// every city, in which the player picks cities, or rulers by their cities,
// with the mouse (or the keys). It is the map view of the city and ruler
// pick lists and the menu of the information command, whose seven side
// buttons choose what to list; a name box in its top left corner names the
// city under the mouse and its ruler.
//
// Declared here:
//   MapPickerWindow, MapPickerMode, MapPickerPosition, kMapPickerSize,
//   kMapPickerSwitchId, SetFormationChooser
//
// Results of the wait: the marked count (OK); 0xFFFF (cancel, right click,
// a click outside with flag 0x100); 1 (a single choice made); index +
// 0x8000 (flag 0x80, a marked entry clicked); 0x4000 (the switch to the
// table view); 256..260 (the information menu's buttons).
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "ui/picture_button.h"
#include "ui/scroll_panel.h"

constexpr int kMapPickerSize = 360;
constexpr int kMapPickerSwitchId = 264;

enum MapPickerMode : int { MapPickCities = 0, MapPickRulers = 1, MapInfoMenu = 2 };

// The corner the window opens at; x 0xFFFF centres it at the next opening.
extern Point MapPickerPosition;

// What button 263 of the information menu shows: the formation chooser of
// a ruler. Nothing until the formation window registers it.
void SetFormationChooser(void (*show)(int ruler));

class MapPickerWindow : public ScrollPanel {
public:
    MapPickerWindow();
    ~MapPickerWindow() override;

    void Create(uint32_t entries, uint32_t maximum, uint32_t flags);
    // city list / ruler list: 255-terminated, the caller's.
    void ShowCities(const uint32_t* cities, uint32_t maximum, uint32_t flags);
    void ShowRulers(const uint32_t* rulers, uint32_t maximum, uint32_t flags);
    void ShowInfoMenu(const uint32_t* cities, uint32_t maximum, uint32_t flags);

    // The list index under a point of the window, or 0xFFFF.
    uint32_t HitTest(const Point& p);
    void RedrawEntry(uint32_t index);
    void DrawCity(int city);
    void DrawCityBackground(int city);

    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    // The arrow keys move a key cursor from city to city, space marks the
    // entry under it as a click would, Enter is OK (or the choice in a
    // single-choice pick), Esc cancels.
    int OnKey(PanelEvent& event) override;
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void OnTick(PanelEvent& event) override;
    void PaintContents() override;

    // The list index of a city: the city's own (cities, menu) or its
    // owner's (rulers); 0xFFFF when not listed.
    uint32_t IndexOfCity(int city) const;

    int mode = MapPickCities;
    const uint32_t* list = nullptr;
    uint32_t entryCount = 0;
    uint32_t maximumMarks = 0;
    uint32_t markCount = 0;
    uint32_t listFlags = 0;
    uint32_t* marks = nullptr;
    uint32_t shownAttribute = 0xFFFF;  // 0xFFFF ownership, else a city event 8..13
    int hoveredCity = 255;
    bool hover = true;
    // The city the keys stand on, 255 before the first key.
    int keyCity = 255;
    IconPictureButton switchButton;
    IconPictureButton sideButtons[7];

private:
    void ClickEntries(const Point& start);
    void ToggleEntry(uint32_t index);
    void AfterMarking(uint32_t lastIndex);
    void CycleShownAttribute();
    void MoveKeyCity(int dx, int dy);
    void EndWith(int result);
    // The key cursor: an exclusive-or outline around the key city.
    void ShowKeyCursor(bool on);
    bool keyCursorShown = false;
    bool partsAdded = false;
};
