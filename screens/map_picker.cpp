/*
 * Shows the overview map as a window for choosing cities, choosing rulers through their cities, or
 * using an information menu. ShowCities, ShowRulers or ShowInfoMenu sets the window up through
 * Create; input then arrives in OnEvent, OnKey and OnTick, and the outcome leaves through
 * DialogResult by way of EndWith. Marks live in the shared ListMarks by list index, so a city is
 * turned into an index by IndexOfCity before it is marked. The key cursor is drawn by xor and has
 * to be taken off before the map under it changes. Close takes out the buttons that Create added.
 */
#include "screens/map_picker.h"

#include <algorithm>
#include <cstdlib>

#include "baselib/panel_manager.h"
#include "baselib/keyqueue.h"
#include "baselib/mouse.h"
#include "baselib/platform_help.h"
#include "baselib/primitives.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/overview_map.h"
#include "ui/dialog_result.h"
#include "ui/table_list.h"

// An x of 0xFFFF means not placed yet, and Create then centres the window. A drag stores the new
// place here, so the next picker opens where the last one was left.
Point MapPickerPosition{0xFFFF, 0xFFFF};

namespace {

constexpr int kPanelFlags = 0xA800;
constexpr uint32_t kOptions = 0x302;
constexpr int kButtonX = 312;
constexpr uint32_t kSidePicture = 43264, kSidePressed = 43664;
constexpr uint32_t kSwitchPicture = 42464, kSwitchPressed = 42864, kSwitchIcon = 34240;
constexpr uint32_t kSideIcons[7] = {36032, 36288, 36544, 36800, 37056, 37312, 33472};
// The icon of button 262 by the city event shown: ownership, then 8..13.
constexpr uint32_t kEventIcons[7] = {37312, 38592, 38336, 38848, 38080, 37568, 37824};
constexpr int kFirstSideId = 257, kEventsId = 262, kFormationsId = 263;
constexpr int kFirstEvent = 8, kLastEvent = 13;
constexpr int kFormationHelp = 4500;
constexpr uint32_t kNoIndex = 0xFFFF;
constexpr uint8_t kOwnPattern[8] = {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF};
constexpr uint8_t kAlliedPattern[8] = {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF};

void (*FormationChooser)(int ruler) = nullptr;

void SetVisible(PushButton& button, bool visible) {
    if (visible)
        button.state |= PushButtonVisible;
    else
        button.state &= ~PushButtonVisible;
}

bool IsVisible(const PushButton& button) { return (button.state & PushButtonVisible) != 0; }

// Stops at the end mark 255 or at the size of the mark array, whichever comes first. A null list
// counts as empty.
uint32_t CountEntries(const uint32_t* list) {
    uint32_t n = 0;
    while (list != nullptr && n < kListMarkCount && list[n] != 255)
        ++n;
    return n;
}

}  // namespace

void SetFormationChooser(void (*show)(int ruler)) { FormationChooser = show; }

MapPickerWindow::MapPickerWindow() {
    switchButton.InitBounds(kMapPickerSwitchId, kButtonX, 8, 40, 20, kSwitchPicture, kSwitchPressed, kSwitchIcon);
    // Button i gets id 257 + i and stands 20 pixels below the one before. The last two are thus
    // 262 and 263, which OnEvent treats apart from the first five.
    for (int i = 0; i < 7; ++i)
        sideButtons[i].InitBounds(kFirstSideId + i, kButtonX, 8 + 20 * i, 40, 20, kSidePicture, kSidePressed,
                                  kSideIcons[i]);
}

MapPickerWindow::~MapPickerWindow() {
    // The buttons are members and die with the window, so they must leave the child list first.
    // After Close the flag is false and nothing is removed twice.
    if (partsAdded) {
        RemoveChild(&switchButton);
        for (IconPictureButton& b : sideButtons)
            RemoveChild(&b);
    }
}

void MapPickerWindow::Create(uint32_t entries, uint32_t maximum, uint32_t flags) {
    hoveredCity = 255;
    keyCity = 255;
    Point place = MapPickerPosition;
    if (place.x == 0xFFFF) {
        int w = 0, h = 0;
        GetScreenSize(w, h);
        // Centres the window and rounds each coordinate up to a multiple of 8: 107 becomes 112,
        // while 104 stays.
        place = Point(((w - kMapPickerSize) / 2 + 7) / 8 * 8, ((h - kMapPickerSize) / 2 + 7) / 8 * 8);
    }
    ScrollPanel::Create(place.x, place.y, kMapPickerSize, kMapPickerSize, kPanelFlags, kOptions);
    maximumMarks = maximum;
    listFlags = flags;
    marks = ListMarks;
    hover = true;
    shownAttribute = 0xFFFF;
    // A longer list is cut to the size of the mark array, since each entry needs its own mark.
    entryCount = std::min<uint32_t>(entries, kListMarkCount);
    markCount = 0;
    if (flags & ListKeepMarks) {
        for (uint32_t i = 0; i < entryCount; ++i) {
            if (marks[i] == 0)
                continue;
            // A single choice starts with no mark at all. Otherwise the first marks up to the
            // maximum stay and the rest are cleared: with a maximum of 2 and marks on 0, 3 and 5,
            // entry 5 loses its mark and markCount ends at 2.
            if ((maximum == 1 && (flags & ListSingleChoice)) || markCount >= maximum)
                marks[i] = 0;
            else
                ++markCount;
        }
    } else {
        std::fill(marks, marks + kListMarkCount, 0u);
    }
    AddChild(&switchButton);
    for (IconPictureButton& b : sideButtons)
        AddChild(&b);
    partsAdded = true;
    SetVisible(switchButton, (flags & ListMapButton) != 0);
    SetVisible(*okButton, (flags & ListSingleChoice) == 0);
    SetVisible(*cancelButton, (flags & ListMandatory) == 0);
    int y = 8;
    for (PushButton* b : {static_cast<PushButton*>(okButton), static_cast<PushButton*>(cancelButton),
                          static_cast<PushButton*>(&switchButton)}) {
        // Hidden buttons leave no gap in the column. Without the OK button, cancel moves up to y =
        // 8 and the switch button to 28.
        if (!IsVisible(*b))
            continue;
        b->rect = Rect(kButtonX, y, b->rect.w, b->rect.h);
        y += 20;
    }
    for (IconPictureButton& b : sideButtons)
        SetVisible(b, false);
    sideButtons[kEventsId - kFirstSideId].icon = kEventIcons[0];
}

void MapPickerWindow::ShowCities(const uint32_t* cities, uint32_t maximum, uint32_t flags) {
    Create(CountEntries(cities), maximum, flags);
    list = cities;
    mode = MapPickCities;
    MoveResizeRect(Rect(position.x, position.y, rect.w, rect.h));
}

void MapPickerWindow::ShowRulers(const uint32_t* rulers, uint32_t maximum, uint32_t flags) {
    Create(CountEntries(rulers), maximum, flags);
    list = rulers;
    mode = MapPickRulers;
    MoveResizeRect(Rect(position.x, position.y, rect.w, rect.h));
}

void MapPickerWindow::ShowInfoMenu(const uint32_t* cities, uint32_t maximum, uint32_t flags) {
    Create(kCityCount, maximum, flags);
    list = cities;
    mode = MapInfoMenu;
    for (IconPictureButton& b : sideButtons)
        SetVisible(b, true);
    // The seven side buttons reach down to 8 + 7 * 20 = 148, so cancel goes right below them.
    cancelButton->rect = Rect(kButtonX, 148, cancelButton->rect.w, cancelButton->rect.h);
    MoveResizeRect(Rect(position.x, position.y, rect.w, rect.h));
}

// In a ruler list all cities of one ruler share that ruler's index, so a click on one of them
// marks the ruler. A city number outside the range, such as the 255 for no city, gives kNoIndex,
// and so does a ruler number of 255, because that value ends the list.
uint32_t MapPickerWindow::IndexOfCity(int city) const {
    if (city < 1 || city > kCityCount || list == nullptr)
        return kNoIndex;
    const uint32_t wanted = static_cast<uint32_t>(mode == MapPickRulers ? GetCityRuler(city) : city);
    // The information menu counts 47 entries whatever list it shows; the
    // list's own end stops the search.
    for (uint32_t i = 0; i < entryCount && list[i] != 255; ++i)
        if (list[i] == wanted)
            return i;
    return kNoIndex;
}

uint32_t MapPickerWindow::HitTest(const Point& p) { return IndexOfCity(FindOverviewCity(p)); }

void MapPickerWindow::DrawCityBackground(int city) {
    if (city < 1 || city > kCityCount)
        return;
    const uint8_t* pattern = GetRulerColourPattern(GetCityRuler(city));
    // When the list offers as many cities as the map has and a current ruler is set, the
    // background shows relation instead of ruler: own and allied cities get their patterns, and
    // vacant or other cities get none. The vacant test comes first, so that such a city is not
    // compared by ruler.
    if (mode == MapPickCities && entryCount == kCityCount && CurrentRuler != 255) {
        if (IsCityVacant(city))
            pattern = nullptr;
        else if (GetCityRuler(city) == CurrentRuler)
            pattern = kOwnPattern;
        else if (AreAllied(GetCityRuler(city), CurrentRuler))
            pattern = kAlliedPattern;
        else
            pattern = nullptr;
    }
    if (pattern == nullptr)
        return;
    const Point p = GetCityOverviewPos(city);
    canvas.FillPatterned(p.x - 2, p.y - 2, 24, 24, pattern, 2);
}

void MapPickerWindow::DrawCity(int city) {
    if (city < 1 || city > kCityCount)
        return;
    const uint32_t index = IndexOfCity(city);
    int kind = MarkerBlack;
    // In the normal view the marker shows whether a listed city is marked, and an unlisted one
    // stays black. While an event is shown, marks and flags are not drawn; the marker is the
    // attribute less 5, so event 8 gives kind 3 and event 13 gives kind 8.
    if (shownAttribute == 0xFFFF) {
        if (index != kNoIndex) {
            DrawOverviewFlag(canvas, city);
            kind = marks[index] != 0 ? MarkerMarked : MarkerUnmarked;
        }
    } else if (GetCityAttribute(city, static_cast<int>(shownAttribute)) != 0) {
        kind = static_cast<int>(shownAttribute) - 5;
    }
    DrawOverviewCityMarker(canvas, city, kind);
}

void MapPickerWindow::RedrawEntry(uint32_t index) {
    if (index >= entryCount || list == nullptr)
        return;
    // The two deferring calls belong together around the drawing, which is why the check for a bad
    // index returns before the first.
    DeferScreenUpdate(&canvas, 0);
    if (mode == MapPickRulers) {
        const int ruler = static_cast<int>(list[index]);
        int guard = 0;
        // The walk follows the ruler's chain of cities until a number falls outside 1..kCityCount.
        // The guard ends it after kCityCount steps, so a chain that runs in a circle cannot hang
        // the window.
        for (int c = GetRulerFirstCity(ruler); c >= 1 && c <= kCityCount && guard < kCityCount; c = GetNextCity(c), ++guard)
            DrawCity(c);
    } else {
        DrawCity(static_cast<int>(list[index]));
    }
    DeferScreenUpdate(&canvas, 1);
}

void MapPickerWindow::PaintContents() {
    canvas.SetColors(15, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    DrawOverviewMap(canvas, 0, 0);
    for (int c = 1; c <= kCityCount; ++c) {
        DrawCityBackground(c);
        DrawCity(c);
    }
    DrawOverviewCityBox(canvas, hoveredCity);
    // The fresh map has painted over the xor box. Without this reset ShowKeyCursor would believe
    // the box still stands and return without drawing it.
    keyCursorShown = false;
    ShowKeyCursor(true);
}

void MapPickerWindow::ShowKeyCursor(bool on) {
    // Drawing the box a second time wipes it, so a call that changes nothing must not draw. For
    // the same reason keyCity may change only while the box is off.
    if (keyCity == 255 || keyCursorShown == on)
        return;
    const Point p = GetCityOverviewPos(keyCity);
    canvas.DrawBox(p.x - 2, p.y - 2, 24, 24, BoxOutline, RasterXor << 8 | 15);
    keyCursorShown = on;
}

void MapPickerWindow::EndWith(int result) {
    DialogResult.result = result;
    DialogResult.done = 1;
}

// The index must be valid, as it is not checked here. Mark and markCount change together, and at
// the maximum a new mark is refused without a message.
void MapPickerWindow::ToggleEntry(uint32_t index) {
    if (marks[index] != 0) {
        marks[index] = 0;
        --markCount;
    } else if (markCount < maximumMarks) {
        marks[index] = 1;
        ++markCount;
    }
    RedrawEntry(index);
}

void MapPickerWindow::AfterMarking(uint32_t lastIndex) {
    if (maximumMarks == 1 && markCount == 1 && (listFlags & ListSingleChoice)) {
        // The count goes back to 0 but the entry's mark stays set, so the chosen entry can still
        // be found in ListMarks.
        markCount = 0;
        EndWith(1);
    }
    // This comes second on purpose of the result: with both flags set, the row replaces the 1
    // given above. Entry 4 is reported as 4 + kListRowReported.
    if ((listFlags & ListReportRow) && lastIndex != kNoIndex && marks[lastIndex] != 0)
        EndWith(static_cast<int>(lastIndex) + kListRowReported);
}

void MapPickerWindow::ClickEntries(const Point& start) {
    const bool single = maximumMarks == 1 && (listFlags & ListSingleChoice) != 0;
    uint32_t last = kNoIndex;
    bool first = true;
    Point p = start;
    GameMouse.Hide();
    ShowKeyCursor(false);
    for (;;) {
        const uint32_t index = HitTest(p);
        if (first || index != last) {
            // In a single choice the mark follows the held pointer. The old mark must go before
            // the new entry is toggled, or the maximum of 1 would refuse it. Pressing on entry 2
            // and releasing on 5 leaves 5 marked; releasing on empty map leaves none, and the
            // window stays open.
            if (!first && last != kNoIndex && single && marks[last] != 0) {
                marks[last] = 0;
                --markCount;
                RedrawEntry(last);
            }
            // In a multiple choice each entry the pointer enters is toggled, and one it leaves and
            // enters again is toggled back. Resting on an entry does nothing more.
            if (index != kNoIndex)
                ToggleEntry(index);
            last = index;
            first = false;
        }
        int x = 0, y = 0, left = 0, right = 0;
        ReadMouseRelative(x, y, left, right);
        if (!left)
            break;
        p = Point(x, y);
    }
    ShowKeyCursor(true);
    GameMouse.Show();
    AfterMarking(last);
}

void MapPickerWindow::CycleShownAttribute() {
    if (shownAttribute == 0xFFFF)
        shownAttribute = kFirstEvent;
    else if (shownAttribute >= kLastEvent)
        shownAttribute = 0xFFFF;
    else
        ++shownAttribute;
    IconPictureButton& button = sideButtons[kEventsId - kFirstSideId];
    // The icon index is 0 for ownership and 1 to 6 for events 8 to 13. After 13 the cycle returns
    // to ownership.
    button.icon = kEventIcons[shownAttribute == 0xFFFF ? 0 : shownAttribute - kFirstEvent + 1];
    button.Draw();
    GameMouse.Hide();
    ShowKeyCursor(false);
    DeferScreenUpdate(&canvas, 0);
    for (int c = 1; c <= kCityCount; ++c)
        DrawCity(c);
    DeferScreenUpdate(&canvas, 1);
    ShowKeyCursor(true);
    GameMouse.Show();
}

void MapPickerWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick)
        return;
    switch (event.id) {
    case 257:
    case 258:
    case 259:
    case 260:
    // The first five side buttons end the wait with their id less one: 257 gives 256 and 261 gives
    // 260.
    case 261: EndWith(event.id - 1); return;
    case kEventsId: CycleShownAttribute(); return;
    case kFormationsId: {
        const bool kept = hover;
        // With hover off, OnTick draws no city box while the chooser runs. The former value is put
        // back afterwards, not simply true.
        hover = false;
        PushHelpContext(kFormationHelp);
        if (FormationChooser != nullptr)
            FormationChooser(CurrentRuler);
        PopHelpContext();
        hover = kept;
        return;
    }
    case kMapPickerSwitchId: EndWith(kListMapViewResult); return;
    case kScrollPanelOkId: EndWith(static_cast<int>(markCount)); return;
    case kScrollPanelCancelId: EndWith(kNoDialogResult); return;
    default: break;
    }
    if (event.id != id)
        return;
    const Point p(event.x, event.y);
    // A press that hits no listed entry drags the window, so even a city outside the list can
    // serve as a handle.
    if (HitTest(p) == kNoIndex) {
        if (DragWithMouse() != 0)
            MapPickerPosition = position;
        return;
    }
    ClickEntries(p);
}

int MapPickerWindow::OnRightClick(PanelEvent& event) {
    if ((listFlags & ListMandatory) == 0)
        EndWith(kNoDialogResult);
    return ScrollPanel::OnRightClick(event);
}

int MapPickerWindow::OnLeftClick(PanelEvent& event) {
    const int taken = ScrollPanel::OnLeftClick(event);
    // A click that the panel did not take counts as cancel, provided the list may be left without
    // a choice and asks to close this way.
    if (taken == 0 && (listFlags & ListMandatory) == 0 && (listFlags & ListCloseOutside)) {
        SkipReleaseWait();
        EndWith(kNoDialogResult);
    }
    return taken;
}

void MapPickerWindow::OnTick(PanelEvent&) {
    if (!hover || (state & PanelOpen) == 0)
        return;
    SelectDrawing();
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseRelative(x, y, left, right);
    const int city = FindOverviewCity(Point(x, y));
    // While the pointer stays on one city the tick ends here, so the mouse is hidden and the box
    // redrawn on a change alone.
    if (city == hoveredCity)
        return;
    hoveredCity = city;
    GameMouse.Hide();
    DrawOverviewCityBox(canvas, city);
    GameMouse.Show();
}

void MapPickerWindow::MoveKeyCity(int dx, int dy) {
    // The move starts from the key cursor, else from the city under the mouse. With neither, the
    // first press picks a starting city and the direction is ignored.
    int from = keyCity;
    if (from == 255)
        from = hoveredCity;
    int best = 255;
    if (from == 255) {
        // The first listed city, else city 1.
        for (int c = 1; c <= kCityCount && best == 255; ++c)
            if (IndexOfCity(c) != kNoIndex)
                best = c;
        if (best == 255)
            best = 1;
    } else {
        const Point o = GetCityOverviewPos(from);
        long bestScore = 0;
        for (int c = 1; c <= kCityCount; ++c) {
            const Point q = GetCityOverviewPos(c);
            const int along = (q.x - o.x) * dx + (q.y - o.y) * dy;
            const int across = std::abs((q.x - o.x) * dy) + std::abs((q.y - o.y) * dx);
            if (c == from || along <= 0)
                continue;
            // Distance sideways counts double, which favours cities lying straight ahead. Going
            // right from (100,100), a city at (140,110) scores 40 + 2 * 10 = 60 and beats one at
            // (120,130) with 20 + 2 * 30 = 80, though the latter is nearer. On equal scores the
            // lower city number wins.
            const long score = static_cast<long>(along) + 2L * across;
            if (best == 255 || score < bestScore)
                best = c, bestScore = score;
        }
        if (best == 255)
            return;
    }
    GameMouse.Hide();
    // The old box must be wiped while keyCity still names its city; otherwise the xor would hit
    // the new place and leave the old box standing.
    ShowKeyCursor(false);
    keyCity = best;
    ShowKeyCursor(true);
    hoveredCity = best;
    DrawOverviewCityBox(canvas, best);
    GameMouse.Show();
}

int MapPickerWindow::OnKey(PanelEvent& event) {
    switch (event.id) {
    case KeyUp: MoveKeyCity(0, -1); break;
    case KeyDown: MoveKeyCity(0, 1); break;
    case KeyLeft: MoveKeyCity(-1, 0); break;
    case KeyRight: MoveKeyCity(1, 0); break;
    case ' ':
    case 13: {
        const uint32_t index = IndexOfCity(keyCity);
        const bool single = maximumMarks == 1 && (listFlags & ListSingleChoice) != 0;
        // Enter finishes a multiple choice with the number of marks. In a single choice, or on a
        // listed city of the information menu, it goes on and acts like the space bar.
        if (event.id == 13 && !single && !(mode == MapInfoMenu && index != kNoIndex)) {
            EndWith(static_cast<int>(markCount));
            break;
        }
        if (index == kNoIndex)
            break;
        GameMouse.Hide();
        ShowKeyCursor(false);
        // Other marks are dropped first so that the toggle has room under the maximum of 1. If the
        // entry was itself marked, the toggle clears it and the wait goes on.
        if (single)
            for (uint32_t i = 0; i < entryCount; ++i)
                if (i != index && marks[i] != 0) {
                    marks[i] = 0;
                    --markCount;
                    RedrawEntry(i);
                }
        ToggleEntry(index);
        ShowKeyCursor(true);
        GameMouse.Show();
        AfterMarking(index);
        break;
    }
    case 27:
        if ((listFlags & ListMandatory) == 0)
            EndWith(kNoDialogResult);
        break;
    default: return ScrollPanel::OnKey(event);
    }
    // Keys handled above lose their id here, while the default case has already returned with the
    // id intact.
    event.id = NoTaker;
    return 1;
}

int MapPickerWindow::Close() {
    const int closed = ScrollPanel::Close();
    if (partsAdded) {
        RemoveChild(&switchButton);
        for (IconPictureButton& b : sideButtons)
            RemoveChild(&b);
        // Cleared so that neither a second Close nor the destructor removes the buttons again;
        // Create adds them anew.
        partsAdded = false;
    }
    RemoveParts();
    return closed;
}
