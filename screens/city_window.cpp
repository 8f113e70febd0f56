/*
 * Shows one city in a modal window and lets the person move to other cities of the same owner.
 * Create fixes the owner, the list of the owner's cities and the set of buttons. PaintContents
 * then draws the ground, the labels and the owner's figures, and DrawCityPart adds what differs
 * from city to city. Clicks arrive in OnEvent, which ends the wait, moves on through ShowCity or
 * runs another screen. ShowCityWindow ties this together: Create, the wait, Close.
 */
#include "screens/city_window.h"

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/background_fill.h"
#include "screens/command_panel.h"
#include "screens/info_window_texts.h"
#include "screens/map_panels.h"
#include "screens/officer_face.h"
#include "ui/dialog_result.h"

namespace {

// OnEvent switches on these ids, so they must differ from each other and from the window's own id,
// which its default branch tests.
constexpr int kCloseId = 256, kSeatId = 257, kNextId = 258, kOfficersId = 259, kProgressId = 512;
constexpr uint32_t kFrameNormal = 41664, kFramePressed = 42064;
constexpr uint32_t kFamePicture = 60352, kMerchantPicture = 58432;
// The pictures of the city events 8..13: plague, locusts, flood, typhoon,
// good harvest, bad harvest.
constexpr uint32_t kEventPictures[6] = {59872, 59632, 60112, 59392, 59152, 58912};
// Attribute code of the first picture above; picture e shows code 8 + e, so flood, the third, is
// read from code 10.
constexpr int kFirstEvent = 8;
constexpr int kUpperColumns[3] = {8, 112, 184};
constexpr int kLowerColumns[3] = {8, 112, 200};

// The width goes with the format at 8 pixels a character: 56 for %7lu, 24 for %3u.
template <typename T>
void Field(Canvas& c, int x, int y, int width, const char* format, T value) {
    DrawFieldText(c, x, y, width, format, FormatArg(value));
}

}  // namespace

// The owner is read here once. ShowCity changes only the city, so lord, ruler, owned and
// ownerCities keep to the owner at opening.
void CityWindow::Create(int c) {
    city = c;
    kind = InfoCityWindow;
    lord = GetCityLord(city);
    ruler = GetCityRuler(city);
    owned = ruler != 255;
    // 255 ends the list, so an ownerless city leaves it empty and the walk in OnEvent stops behind
    // the last city.
    for (uint32_t& entry : ownerCities) entry = 255;
    if (owned) ListCitiesFromCity(0x01, city, ownerCities);
    const Point at = Place(kWidth, kHeight);
    CreateModal(0, at.x, at.y, kWidth, kHeight);
    closeButton.InitBounds(kCloseId, 224, 8, 40, 20, 14752, 15152, false);
    AddChild(&closeButton);
    // Moving between cities needs an owner. Close tests the same flag to remove just the buttons
    // added here.
    if (owned) {
        seatButton.InitBounds(kSeatId, 144, 8, 40, 20, kFrameNormal, kFramePressed, 35264);
        nextButton.InitBounds(kNextId, 184, 8, 40, 20, kFrameNormal, kFramePressed, 35520);
        AddChild(&seatButton);
        AddChild(&nextButton);
    }
    // Kept as a flag so that Close knows whether the button was added without counting the end
    // conditions again.
    progressMade = owned && CountEndConditions() != 0;
    if (progressMade) {
        progressButton.InitBounds(kProgressId, 104, 8, 40, 20, kFrameNormal, kFramePressed, 45120);
        AddChild(&progressButton);
    }
    officersButton.InitBounds(kOfficersId, 244, 100, 20, 20, 12480, 12720, true);
    AddChild(&officersButton);
    Open();
}

int CityWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    RemoveChild(&officersButton);
    if (owned) {
        RemoveChild(&seatButton);
        RemoveChild(&nextButton);
    }
    if (progressMade) RemoveChild(&progressButton);
    // The destructor calls Close again after ShowCityWindow has done so; with the flags cleared
    // the second pass leaves the optional buttons alone.
    owned = progressMade = false;
    return closed;
}

// Turns away the shown city, no city and numbers outside the table, so callers may pass on what a
// lookup gave them. A realm of one city steps to itself and nothing is redrawn.
void CityWindow::ShowCity(int other) {
    if (other == city || IsNoCity(other) || !IsCityInTable(other)) return;
    city = other;
    DrawCityPart();
}

void CityWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    switch (event.id) {
        case kCloseId: EndWait(); break;
        case kSeatId: ShowCity(GetRulerSeat(GetCityRuler(city))); break;
        case kNextId: {
            // Finds the shown city and takes the one behind it, wrapping at the end. With 5, 9,
            // 12, 255 the city 9 leads to 12, and 12 leads back to 5. A city that is not in the
            // list stops at the 255 and nothing happens.
            int at = 0;
            while (at < 48 && ownerCities[at] != 255 && static_cast<int>(ownerCities[at]) != city) ++at;
            if (at < 48 && ownerCities[at] != 255) {
                // The bound is tested first, as entry 48 does not exist.
                const bool last = at + 1 >= 48 || ownerCities[at + 1] == 255;
                ShowCity(static_cast<int>(last ? ownerCities[0] : ownerCities[at + 1]));
            }
            break;
        }
        case kOfficersId: {
            // The setting is remembered, so that scrolling comes back after the list only if it
            // was on before.
            const bool wasEnabled = EdgeScrollEnabled;
            EdgeScrollEnabled = false;
            UpdateEdgeScrollCursor();
            GameMouse.Hide();
            ShowCityOfficerList(city);
            GameMouse.Show();
            if (wasEnabled) {
                EdgeScrollEnabled = true;
                UpdateEdgeScrollCursor();
            }
            break;
        }
        case kProgressId: {
            const int owner = GetCityRuler(city);
            if (owner == 255) break;
            EdgeScrollEnabled = false;
            UpdateEdgeScrollCursor();
            GameMouse.Hide();
            if (const auto show = GetInfoWindowServices().showEndConditionProgress; show != nullptr) show(owner, 0);
            GameMouse.Show();
            // Puts the shared result back to its waiting state, so that this window's own wait
            // goes on after the progress screen.
            DialogResult.result = kNoDialogResult;
            DialogResult.done = 0;
            EdgeScrollEnabled = true;
            UpdateEdgeScrollCursor();
            break;
        }
        default:
            // A click on the window itself, outside its buttons, drags it.
            if (event.id == id) DragAndRemember();
            break;
    }
}

// The ground is filled first, since it wipes the whole window; labels and figures must follow it.
void CityWindow::PaintContents() {
    Canvas& c = canvas;
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    c.DrawFrame(0, 92, 272, 136, 0);
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.PutTextAt(8, 32, RulerLabel);
    c.PutTextAt(120, 32, AdviserLabel);
    DrawGraphPicture(c, 8, 8, 24, 20, kFamePicture);
    const char* const upper[2][3] = {{GoldLabel, OfficersLabel, AllianceLabel}, {FoodLabel, CitiesLabel, HostilityLabel}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) c.PutTextAt(kUpperColumns[col], 52 + 20 * row, upper[row][col]);
    c.PutTextAt(80, 124, CityLabel);
    c.PutTextAt(160, 124, GovernorLabel);
    c.PutTextAt(80, 144, CitySoldiersLabel);
    c.PutTextAt(200, 144, DevelopmentLabel);
    c.PutTextAt(80, 164, ReserveLabel);
    c.PutTextAt(200, 164, FloodControlLabel);
    const char* const lower[2][3] = {{PopulationLabel, ServingLabel, CommerceLabel},
                                     {LoyaltyLabel, FreeLabel, DefenceLabel}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) c.PutTextAt(kLowerColumns[col], 184 + 20 * row, lower[row][col]);
    DrawOwnerPart();
    DrawCityPart();
}

// Prints without clearing, so it relies on the fresh ground PaintContents has just laid. The
// dashes stand where the figures would.
void CityWindow::DrawOwnerPart() {
    Canvas& c = canvas;
    c.PrintfAt(48, 32, "%s", GetOfficerNameOrDashes(lord));
    c.PrintfAt(160, 32, "%s", GetOfficerNameOrDashes(owned ? GetRulerAdviser(ruler) : 0xFFFF));
    if (!owned) {
        c.PutTextAt(40, 8, "----");
        c.PutTextAt(48, 52, "-------");
        c.PutTextAt(48, 72, "-------");
        c.PutTextAt(152, 52, "---");
        c.PutTextAt(152, 72, "---");
    } else {
        c.PrintfAt(40, 8, "%4u", GetRulerFame(ruler));
        c.PrintfAt(48, 52, "%7lu", GetRulerGold(ruler));
        c.PrintfAt(48, 72, "%7lu", GetRulerFood(ruler));
        c.PrintfAt(152, 52, "%3u", CountRulerOfficers(ruler));
        c.PrintfAt(152, 72, "%3u", CountRulerCities(ruler));
    }
    // Outside a ruler's turn there is no one to be related to.
    if (!owned || ruler == CurrentRuler || IsNoRuler(CurrentRuler)) {
        c.PutTextAt(232, 52, "--");
        c.PutTextAt(224, 72, "---");
    } else {
        if (AreAllied(ruler, CurrentRuler))
            c.PrintfAt(232, 52, "%2u", GetAllianceMonths(ruler, CurrentRuler));
        else
            c.PutTextAt(232, 52, NoneText);
        c.PrintfAt(224, 72, "%3u", GetHostility(ruler, CurrentRuler));
    }
}

// ShowCity calls this without repainting the window, so each item has to clear or cover what the
// previous city left in its place.
void CityWindow::DrawCityPart() {
    Canvas& c = canvas;
    GameMouse.Hide();
    const int head = GetCityServingHead(city);
    // A head outside the officer table becomes 0xFFFF, which gives dashes for the name and an
    // empty face box.
    const int governor = IsOfficerInTable(head) ? head : 0xFFFF;
    if (IsNoOfficer(GetCityLord(city)) || IsNoOfficer(governor)) {
        c.FillRect(8, 100, 64, 80, 0);
    } else {
        DrawOfficerFace(c, 8, 100, governor);
    }
    Field(c, 120, 124, 32, "%s", GetCityName(city));
    Field(c, 200, 124, 64, "%s", GetOfficerNameOrDashes(governor));
    // The figure is held in hundreds and the two zeros are text: 1234 is shown as 123400.
    Field(c, 48, 184, 56, "%5lu00", GetCityPopulation(city));
    Field(c, 136, 144, 56, "%7lu", GetCityTroops(city));
    Field(c, 136, 164, 56, "%7lu", GetCityReserve(city));
    Field(c, 80, 204, 24, "%3u", GetCityLoyalty(city));
    // Codes 2 to 5 stand beside the labels at the same heights: development, flood control,
    // commerce, defence.
    const int attributeY[4] = {144, 164, 184, 204};
    for (int a = 0; a < 4; ++a) Field(c, 240, attributeY[a], 24, "%3u", GetCityAttribute(city, 2 + a));
    // Without a list to fill, only the count is used.
    Field(c, 168, 184, 24, "%3u", ListCityOfficers(31, city, nullptr));
    Field(c, 168, 204, 24, "%3u", ListCityOfficers(64, city, nullptr));
    c.PaintBackground(136, 100, 100, 20, kPatternColour, kPatternBackground, 0);
    int x = 136;
    for (int e = 0; e < 6; ++e) {
        // Only events that are present take up room: with codes 9 and 12 set, the pictures stand
        // at x 136 and 152. Each is 24 wide and the step is 16, so neighbours overlap.
        if (GetCityAttribute(city, kFirstEvent + e) == 0) continue;
        DrawGraphPicture(c, x, 100, 24, 20, kEventPictures[e]);
        x += 16;
    }
    c.PaintBackground(80, 100, 40, 20, kPatternColour, kPatternBackground, 0);
    if (HasCityMerchant(city)) DrawGraphPicture(c, 80, 100, 40, 20, kMerchantPicture);
    GameMouse.Show();
}

void ShowCityWindow(int city) {
    if (city == 255) return;
    CityWindow window;
    window.Create(city);
    WaitDialogResult();
    window.Close();
}
