/*
 * Runs the modal screen on which the player marks the rulers he will play. Clicks on ruler buttons
 * and on the map both end in Choose, which toggles an existing ruler, makes a new one for a free
 * slot or a vacant city, or ends the dialog through DialogResult. The choice itself lives in the
 * game's ruler data, and buttons, flags and city marks are redrawn from it after each change.
 * Other code asks for redraws through the view that Start registers and Close withdraws, so the
 * window has to be closed before it goes away.
 */
#include "game/ruler_selection.h"

#include <array>
#include <cstdio>

#include "baselib/keyqueue.h"
#include "baselib/panel_manager.h"
#include "baselib/mouse.h"
#include "baselib/platform_help.h"
#include "baselib/text.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "game/new_game.h"
#include "game/new_rulers.h"
#include "game/title_texts.h"
#include "media/palette_ops.h"
#include "screens/background_fill.h"
#include "screens/city_list.h"
#include "screens/officer_face.h"
#include "screens/overview_map.h"
#include "ui/dialog_result.h"
#include "ui/message_engine.h"
#include "ui/play_area.h"

namespace {

constexpr int kMapX = 8, kMapY = 36, kMapSize = 360;
constexpr int kDetailX = 392, kDetailY = 240, kDetailW = 240, kDetailH = 156;
constexpr int kButtonsLeft = 404, kButtonsTop = 36;
// The scenario whose own rulers cannot be played: only new rulers can.
constexpr int kNewRulersOnlyScenario = 9;
constexpr uint32_t kCityColumns = 0xFD6;
constexpr uint32_t kMandatoryPick = 1;
constexpr int kCityChoiceTitle = 13131;
constexpr int kNoVacantCity = 13132;
constexpr uint32_t kConfirmPicture = 13952, kConfirmPressed = 14352;
constexpr uint32_t kBackPicture = 14752, kBackPressed = 15152;

// The view's callbacks capture nothing, so they reach the window through this pointer. It is null
// while no window is started, and the callbacks then do nothing.
RulerSelectWindow* OpenWindow = nullptr;

// Undoes MakeNewRuler when no city was picked for the new ruler. The officer is read before the
// slot is emptied, since afterwards the slot no longer tells who he was.
void GiveSlotBack(int ruler) {
    const int officer = GetRulerOfficer(ruler);
    SetRulerOfficer(ruler, kNoOfficer);
    if (!IsNoOfficer(officer)) SetOfficerStatus(officer, OfficerDead);
}

// The vacant cities, ended by 255; their count.
int ListVacantCities(std::array<uint32_t, kCityCount + 1>& list) {
    int count = 0;
    for (int city = 1; city <= kCityCount; ++city) {
        if (IsCityVacant(city)) list[static_cast<size_t>(count++)] = static_cast<uint32_t>(city);
    }
    // The array has one entry more than there are cities, so the end mark fits even when all of
    // them are vacant.
    list[static_cast<size_t>(count)] = 255;
    return count;
}

// A new ruler's followers are counted from his member slots, plus one for himself: two filled
// slots give 3. If he has no slot, the loop does not run and the result is 1.
int ServingOfficerCount(int ruler) {
    if (IsNewRulerOfficer(GetRulerOfficer(ruler))) {
        const int slot = NewRulerSlotOf(ruler);
        int members = 0;
        for (int k = 0; slot >= 0 && k < kNewRulerMemberSlots; ++k) members += NewRulerMembers[slot][k] != kNoOfficer;
        return 1 + members;
    }
    return CountRulerOfficers(ruler);
}

}  // namespace

RulerSelectWindow::RulerSelectWindow() {
    rulerCount = GetRulerCount();
    const Rect area = PlayArea();
    CreateModal(0, area.x, area.y, 640, 400);
    const bool newOnly = GetScenario() == kNewRulersOnlyScenario;
    for (int i = 0; i < kRulerCount; ++i) {
        TextButton& button = buttons_[static_cast<size_t>(i)];
        const bool newSlot = i >= rulerCount;
        // In the scenario for new rulers only, the new slots move up to the start of the grid.
        // Three buttons go in a row: place 4 is column 1, row 1, at x = 404 + 80 = 484 and y = 36
        // + 28 = 64.
        const int place = newOnly && newSlot ? i - rulerCount : i;
        button.InitBounds(kFirstRulerButton + i, kButtonsLeft + 80 * (place % 3), kButtonsTop + 28 * (place / 3), 68,
                          28);
        button.boxColour = 9;
        button.labelColour = 15;
        button.label = labels_[static_cast<size_t>(i)].data();
        // Unused buttons are hidden but keep their place in the array, so that index i still
        // stands for ruler i + 1 everywhere else.
        if (i >= rulerCount + kNewRulerSlots || (newOnly && !newSlot)) button.state &= ~PushButtonVisible;
        AddChild(&button);
    }
    confirm_.InitBounds(kConfirm, 640 - 96, 4, 40, 20, kConfirmPicture, kConfirmPressed, false);
    back_.InitBounds(kBack, 640 - 56, 4, 40, 20, kBackPicture, kBackPressed, false);
    // Enter confirms and Escape cancels, as a click on the buttons does.
    confirm_.accessKey = KeyEnter;
    back_.accessKey = KeyEscape;
    AddChild(&confirm_);
    AddChild(&back_);
}

RulerSelectWindow::~RulerSelectWindow() { Close(); }

// The view is registered before the window opens. Each callback tests OpenWindow again, because
// the view may be called at a time when no window is there.
void RulerSelectWindow::Start() {
    OpenWindow = this;
    RulerSelectionView view;
    view.redrawRuler = [](int ruler) {
        if (OpenWindow == nullptr) return;
        OpenWindow->DrawRulerButton(ruler);
        OpenWindow->DrawDetail(ruler);
    };
    view.redrawCity = [](int city) {
        if (OpenWindow != nullptr) OpenWindow->DrawCity(city);
    };
    view.pauseNameBoxes = [](bool paused) {
        if (OpenWindow != nullptr) OpenWindow->nameBoxesPaused = paused;
    };
    SetRulerSelectionView(view);
    GameWindow::Open();
}

// Runs twice in the normal course, once from ChoosePlayerRulers and once from the destructor. The
// base class is therefore closed just while the panel is open, and the view is withdrawn just by
// the window that registered it.
int RulerSelectWindow::Close() {
    if (OpenWindow == this) {
        OpenWindow = nullptr;
        SetRulerSelectionView(RulerSelectionView{});
    }
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (TextButton& button : buttons_) RemoveChild(&button);
    RemoveChild(&confirm_);
    RemoveChild(&back_);
    return closed;
}

// The map's canvas is set up before anything else, because DrawCity and the overview drawing below
// work in coordinates relative to it.
void RulerSelectWindow::PaintContents() {
    map_.SetAreaWithin(canvas, kMapX, kMapY, kMapSize, kMapSize);
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.DrawFrame(kMapX - 4, kMapY - 4, kMapSize + 8, kMapSize + 8, 2);
    canvas.FillFramed(kDetailX, kDetailY, kDetailW, kDetailH, 9, 5, 2, 0);
    canvas.FillRect(8, 8, 240, 20, 0);
    canvas.SetColors(15, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PutTextAt(12, 10, ScenarioTitle(GetScenario() - 1));
    DrawOverviewMap(map_, 0, 0);
    for (int city = 1; city <= kCityCount; ++city) DrawCity(city);
    DrawOverviewCityBox(map_, 255);
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        TextButton& button = buttons_[static_cast<size_t>(ruler - 1)];
        const int officer = GetRulerOfficer(ruler);
        CopyText(labels_[static_cast<size_t>(ruler - 1)].data(), 12,
                 IsNoOfficer(officer) ? NewRulerText : GetOfficerName(officer));
        // The pressed look mirrors the player-control flag, so a chosen ruler's button stays down.
        button.state = (button.state & ~PushButtonPressed) | (TestPlayerControl(ruler) ? PushButtonPressed : 0);
    }
    DrawChosenCount();
}

// Label and pressed state are brought up to date even while the window is closed; just the drawing
// waits for an open panel. The pointer is hidden meanwhile so that it is not drawn over.
void RulerSelectWindow::DrawRulerButton(int ruler) {
    if (ruler < 1 || ruler > kRulerCount) return;
    TextButton& button = buttons_[static_cast<size_t>(ruler - 1)];
    const int officer = GetRulerOfficer(ruler);
    CopyText(labels_[static_cast<size_t>(ruler - 1)].data(), 12,
             IsNoOfficer(officer) ? NewRulerText : GetOfficerName(officer));
    button.state = (button.state & ~PushButtonPressed) | (TestPlayerControl(ruler) ? PushButtonPressed : 0);
    if ((state & PanelOpen) == 0) return;
    canvas.Select();
    GameMouse.Hide();
    button.Draw();
    GameMouse.Show();
}

void RulerSelectWindow::DrawCity(int city) {
    if (city < 1 || city > kCityCount || (state & PanelOpen) == 0) return;
    // 255 means that nobody holds the city. It must be tested before the number is used as a
    // ruler, and such a city gets no flag and no chosen mark.
    const int ruler = GetCityRuler(city);
    if (ruler != 255) DrawOverviewFlag(map_, city);
    DrawOverviewCityMarker(map_, city, ruler != 255 && TestPlayerControl(ruler) ? MarkerMarked : MarkerUnmarked);
}

void RulerSelectWindow::DrawChosenCount() {
    if ((state & PanelOpen) == 0) return;
    // Builds one full-width Shift-JIS digit: 0x82 0x4F is zero, so three chosen rulers give 0x82
    // 0x52. This works for a single digit, 0 to 9.
    const char digit[3] = {'\x82', static_cast<char>(0x4F + ChosenRulerCount), '\0'};
    canvas.FillRect(255, 8, 112, 20, 0);
    canvas.SetColors(15, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PrintfAt(259, 10, ChosenRulersText, digit);
}

void RulerSelectWindow::DrawDetail(int ruler) {
    if ((state & PanelOpen) == 0) return;
    canvas.Select();
    // The box is cleared before the tests below, so a ruler who has just been deselected leaves it
    // blank.
    canvas.FillBackground(kDetailX + 4, kDetailY + 4, kDetailW - 8, kDetailH - 8, 9, 5, 0);
    const int officer = ruler >= 1 && ruler <= kRulerCount ? GetRulerOfficer(ruler) : kNoOfficer;
    if (IsNoOfficer(officer) || !TestPlayerControl(ruler)) return;
    DrawOfficerFace(canvas, 400, 248, officer);
    canvas.SetColors(15, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    const int x = 472;
    char name[12], reading[12];
    CopyText(name, GetOfficerName(officer));
    CopyText(reading, GetOfficerReading(officer));
    canvas.PrintfAt(x, 250, NameAndReadingFormat, static_cast<const char*>(name), static_cast<const char*>(reading));
    canvas.PrintfAt(x, 270, WarPoliticsFormat, GetOfficerWar(officer), GetOfficerPolitics(officer));
    canvas.PrintfAt(x, 290, IntelligenceCharmFormat, GetOfficerIntelligence(officer), GetOfficerCharm(officer));
    const int cities = CountRulerCities(ruler);
    const int officers = ServingOfficerCount(ruler);
    // A new ruler's fame, gold and food are shown as unknown; the counts of cities and officers
    // are real for both kinds.
    if (IsNewRulerOfficer(officer)) {
        canvas.PutTextAt(x, 310, UnknownFameText);
        canvas.PrintfAt(400, 336, UnknownGoldFormat, cities, officers);
        canvas.PutTextAt(400, 356, UnknownFoodText);
    } else {
        canvas.PrintfAt(x, 310, FameFormat, GetRulerFame(ruler));
        canvas.PrintfAt(400, 336, GoldCitiesOfficersFormat, GetRulerGold(ruler), cities, officers);
        canvas.PrintfAt(400, 356, FoodSoldiersFormat, GetRulerFood(ruler), GetRulerTroops(ruler));
    }
}

int RulerSelectWindow::OnLeftClick(PanelEvent& event) {
    const int taken = GameWindow::OnLeftClick(event);
    return taken != 0 ? 1 : 0;
}

int RulerSelectWindow::OnRightClick(PanelEvent& event) {
    // A right click anywhere in the window backs out, with the same flag as the back button.
    DialogResult.done = 1;
    return GameWindow::OnRightClick(event);
}

// In the new-rulers-only scenario a city held by one of the scenario's own rulers cannot be
// picked. The vacancy test comes first, so the 255 of a vacant city is not looked up as a ruler.
bool RulerSelectWindow::CityGivesId(int city) const {
    if (city < 1 || city > kCityCount) return false;
    if (GetScenario() != kNewRulersOnlyScenario) return true;
    return IsCityVacant(city) || IsNewRulerOfficer(GetRulerOfficer(GetCityRuler(city)));
}

// Numbers outside the map's cities are ignored, which lets TrackMapClick pass its starting value
// 255 without a test of its own.
void RulerSelectWindow::HighlightCity(int city, bool on) {
    if (city < 1 || city > kCityCount) return;
    const int ruler = GetCityRuler(city);
    if (ruler == 255) {
        if (on) DrawOverviewCityMarker(map_, city, MarkerMarked);
        else DrawCity(city);
        return;
    }
    TextButton& button = buttons_[static_cast<size_t>(ruler - 1)];
    canvas.Select();
    // The pressed look is drawn without changing the button's state, so DrawRulerButton can bring
    // back the true one when the pointer moves on.
    if (on) button.DrawState(1);
    else DrawRulerButton(ruler);
    if (on && TestPlayerControl(ruler)) DrawDetail(ruler);
}

// Follows the pointer until the left button is released. The city that counts is the one under the
// pointer at release, so the player can slide to another city, or off them all to cancel.
void RulerSelectWindow::TrackMapClick(int x, int y) {
    int shown = 255;
    int city = 255;
    GameMouse.Hide();
    for (;;) {
        city = FindOverviewCity(Point(x - kMapX, y - kMapY));
        // Redraws just when the pointer has reached a different city, which avoids flicker while
        // it rests.
        if (city != shown) {
            HighlightCity(shown, false);
            HighlightCity(city, true);
            shown = city;
        }
        int left = 0, right = 0;
        ReadMouseRelative(x, y, left, right);
        if (!left) break;
    }
    // The highlight is taken off before the choice is made, so that Choose draws on a map in its
    // normal state.
    HighlightCity(shown, false);
    GameMouse.Show();
    city = FindOverviewCity(Point(x - kMapX, y - kMapY));
    if (CityGivesId(city)) Choose(kFirstCityId + city);
}

void RulerSelectWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    // The window's own id means a click on its bare surface, where just the map reacts. Other ids
    // come from the buttons and go straight to Choose.
    if (event.id == id) {
        if (PointInRect(Point(event.x, event.y), Rect(kMapX, kMapY, kMapSize, kMapSize)))
            TrackMapClick(event.x, event.y);
        return;
    }
    Choose(event.id);
}

void RulerSelectWindow::OnTick(PanelEvent&) {
    // While another window lies over this one, the name boxes must not be drawn through it.
    if (nameBoxesPaused || (state & PanelOpen) == 0) return;
    SelectDrawing();
    int x = 0, y = 0, left = 0, right = 0;
    ReadMouseRelative(x, y, left, right);
    const int city = FindOverviewCity(Point(x - kMapX, y - kMapY));
    if (city == hoveredCity) return;
    hoveredCity = city;
    GameMouse.Hide();
    DrawOverviewCityBox(map_, city);
    GameMouse.Show();
}

void RulerSelectWindow::ChooseFreeSlot() {
    // The limit and the vacant cities are tested before MakeNewRuler, so that no slot is taken for
    // a ruler who could not be placed.
    if (ChosenRulerCount >= kMaxChosenRulers) return;
    std::array<uint32_t, kCityCount + 1> vacant{};
    if (ListVacantCities(vacant) == 0) {
        // No city is left for a new ruler: the player is told before he
        // picks its officer, and the choice goes on without it.
        WorldShowMessage(WorldMessageText(kNoVacantCity), 0xFFFF, 0xFFFF);
        return;
    }
    const int ruler = MakeNewRuler();
    if (ruler == 255) return;
    char title[64];
    CopyText(title, FormatMessage(kCityChoiceTitle));
    // The former value is put back rather than false, in case the boxes were already paused by
    // someone else.
    const bool paused = nameBoxesPaused;
    nameBoxesPaused = true;
    const int city = ChooseCity(vacant.data(), kCityColumns, kMandatoryPick, title);
    nameBoxesPaused = paused;
    // A cancelled city choice leaves no half-made ruler behind: slot and officer are released.
    if (city < 1 || city > kCityCount) {
        GiveSlotBack(ruler);
        return;
    }
    SetOfficerCity(GetRulerOfficer(ruler), city);
    ChangeCityRuler(city, ruler);
    ToggleRulerChoice(ruler);
    DrawRulerButton(ruler);
    DrawCity(city);
}

// Here the city is known first, so a new ruler is placed without the city list. The placing steps
// are the same as in ChooseFreeSlot and should stay in step with them. The early exits redraw the
// city to its plain state.
void RulerSelectWindow::ChooseCityOnMap(int city) {
    if (IsCityVacant(city)) {
        if (ChosenRulerCount >= kMaxChosenRulers) {
            DrawCity(city);
            return;
        }
        const int ruler = MakeNewRuler();
        if (ruler == 255) {
            DrawCity(city);
            return;
        }
        SetOfficerCity(GetRulerOfficer(ruler), city);
        ChangeCityRuler(city, ruler);
        ToggleRulerChoice(ruler);
        DrawRulerButton(ruler);
    } else {
        const int ruler = GetCityRuler(city);
        ToggleRulerChoice(ruler);
        DrawRulerButton(ruler);
        // Every city of the ruler changes its mark.
        for (int other = 1; other <= kCityCount; ++other) {
            if (GetCityRuler(other) == ruler) DrawCity(other);
        }
    }
    DrawCity(city);
}

void RulerSelectWindow::Choose(int choice) {
    if (choice == kConfirm) {
        // Storing a result ends the wait as a confirmation, while 'done' ends it without a result;
        // ChoosePlayerRulers turns the two into 1 and 0.
        DialogResult.result = 0;
        return;
    }
    if (choice == kBack) {
        DialogResult.done = 1;
        return;
    }
    if (choice >= kFirstRulerButton && choice < kFirstRulerButton + kRulerCount) {
        // Button ids start at 256 for ruler 1, so 258 is ruler 3. City ids start one above their
        // base: 513 is city 1.
        const int ruler = choice - kFirstRulerButton + 1;
        if (IsRulerGone(ruler)) {
            ChooseFreeSlot();
        } else {
            ToggleRulerChoice(ruler);
            for (int city = 1; city <= kCityCount; ++city) {
                if (GetCityRuler(city) == ruler) DrawCity(city);
            }
        }
        // The clicked button is redrawn even if the new ruler went into another slot or none was
        // made.
        DrawRulerButton(ruler);
    } else if (choice > kFirstCityId && choice <= kFirstCityId + kCityCount) {
        ChooseCityOnMap(choice - kFirstCityId);
    } else {
        return;
    }
    canvas.Select();
    DrawChosenCount();
}

// The window is drawn while the screen is black and shown by setting the palette; the same is done
// in reverse on leaving. The help context is pushed and popped in pairs, so no return may be added
// between them.
int ChoosePlayerRulers() {
    PushHelpContext(kRulerSelectHelpContext);
    FadeToBlack();
    FillScreenBackground();
    RulerSelectWindow window;
    window.Start();
    ApplySeasonPalette();
    const int result = WaitDialogResult();
    FadeToBlack();
    window.Close();
    ApplySeasonPalette();
    PopHelpContext();
    return result != kNoDialogResult ? 1 : 0;
}
