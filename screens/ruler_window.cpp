/*
 * Shows one ruler's force in a modal window with one of two layouts, chosen in Create by whether
 * the ruler is the current one. ShowRulerWindow creates it, waits until the close button ends the
 * wait, and closes it. PaintContents draws the shared head and then either the relations to the
 * current ruler or the force's own projects and its standing with the others. The foreign flag and
 * the list of other rulers are fixed in Create, so size, buttons and painting stay in step while
 * the window is open.
 */
#include "screens/ruler_window.h"

#include <string>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/command_panel.h"
#include "screens/info_window_texts.h"
#include "screens/officer_face.h"
#include "ui/dialog_result.h"

namespace {

constexpr int kCloseId = 256, kGoalId = 257, kOfficersId = 258;
constexpr uint32_t kFamePicture = 60352;
const char* const kWeaponNames[6] = {Weapon1Name, Weapon2Name, Weapon3Name, Weapon4Name, Weapon5Name, Weapon6Name};

}  // namespace

// Kinds count from 1 and the array from 0; the range test keeps kind 0, and anything past 6, from
// indexing outside it.
const char* WeaponName(int kind) { return kind >= 1 && kind <= 6 ? kWeaponNames[kind - 1] : ""; }

// The relations stand three to a line, 20 pixels each. One to three others give 176, four give 196
// and 21 give 296.
int RulerWindow::OwnHeight(int count) { return count == 0 ? 136 : 176 + 20 * ((count - 1) / 3); }

void RulerWindow::Create(int r) {
    ruler = r;
    rulerOfficer = GetRulerOfficer(r);
    // Stored rather than compared again later: Close has to remove exactly the buttons added here,
    // and painting has to fit the size chosen here.
    foreign = r != CurrentRuler;
    // The 255 filling leaves an end mark behind the listed rulers, at which the loop in DrawOwn
    // stops.
    for (uint32_t& entry : others) entry = 255;
    otherCount = ListRulersFromRuler(0, r, others);
    kind = foreign ? InfoForeignRulerWindow : InfoOwnRulerWindow;
    const int w = foreign ? kForeignWidth : kOwnWidth;
    const int h = foreign ? kForeignHeight : OwnHeight(otherCount);
    const Point at = Place(w, h);
    CreateModal(0, at.x, at.y, w, h);
    // The buttons stand edge to edge and end 4 pixels before the right border: 260 + 40 = 300 of
    // 304 for a foreign force, 348 + 40 = 388 of 392 for the own one.
    closeButton.InitBounds(kCloseId, foreign ? 260 : 348, 8, 40, 20, 14752, 15152, false);
    AddChild(&closeButton);
    if (!foreign) {
        goalButton.InitBounds(kGoalId, 308, 8, 40, 20, 41664, 42064, 41408);
        AddChild(&goalButton);
    }
    officersButton.InitBounds(kOfficersId, foreign ? 240 : 288, 8, 20, 20, 12480, 12720, true);
    AddChild(&officersButton);
    Open();
}

// Runs a second time from the destructor after ShowRulerWindow has already called it, so each step
// must bear repeating. The goal button is removed only in the layout that added it.
int RulerWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    if (!foreign) RemoveChild(&goalButton);
    RemoveChild(&officersButton);
    return closed;
}

void RulerWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId) {
        // This lets the wait in ShowRulerWindow return; the closing itself happens there, not
        // inside the event.
        EndWait();
    } else if (event.id == kGoalId) {
        GameMouse.Hide();
        // The goal window is reached through a service pointer that may be null, in which case the
        // click does nothing.
        if (const auto show = GetInfoWindowServices().showGoalWindow; show != nullptr) show(ruler);
        GameMouse.Show();
    } else if (event.id == kOfficersId) {
        GameMouse.Hide();
        ShowOfficerList(ruler);
        GameMouse.Show();
    } else if (event.id == id) {
        // The window's own id means the click hit no button, so it moves the window.
        DragAndRemember();
    }
}

// The frame is filled first because it covers the whole window; the face, fame and names are then
// drawn over it, followed by the part that depends on the layout.
void RulerWindow::PaintContents() {
    Canvas& c = canvas;
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    DrawOfficerFace(c, 8, 8, rulerOfficer);
    DrawGraphPicture(c, 8, 90, 24, 20, kFamePicture);
    c.PrintfAt(40, 92, "%4u", GetRulerFame(ruler));
    c.PrintfAt(80, 8, "%-8s", GetOfficerName(rulerOfficer));
    c.PrintfAt(152, 8, "%-10s", GetOfficerReading(rulerOfficer));
    if (foreign)
        DrawForeign();
    else
        DrawOwn();
}

void RulerWindow::DrawForeign() {
    Canvas& c = canvas;
    c.PutTextAt(80, 32, RulerGoldLabel);
    c.PutTextAt(192, 32, FoodLabel);
    c.PutTextAt(80, 52, SoldiersLabel);
    c.PutTextAt(192, 52, HostilityOfLabel);
    c.PutTextAt(80, 72, OfficerCountLabel);
    c.PutTextAt(192, 72, AllianceLabel);
    c.PutTextAt(80, 92, CityCountLabel);
    c.PutTextAt(192, 92, BorderLabel);
    c.PrintfAt(120, 32, "%7lu", GetRulerGold(ruler));
    c.PrintfAt(240, 32, "%7lu", GetRulerFood(ruler));
    c.PrintfAt(120, 52, "%7lu", GetRulerTroops(ruler));
    c.PrintfAt(152, 72, "%3u", CountRulerOfficers(ruler));
    c.PrintfAt(160, 92, "%2u", CountRulerCities(ruler));
    // Outside a ruler's turn there is no one to be related to.
    const bool related = !IsNoRuler(CurrentRuler);
    // Three dashes fill the place of the three-digit number.
    if (related)
        c.PrintfAt(272, 52, "%3u", GetHostility(ruler, CurrentRuler));
    else
        c.PutTextAt(272, 52, "---");
    // The test of related comes first, so AreAllied is not asked about a current ruler that does
    // not exist.
    if (related && AreAllied(ruler, CurrentRuler))
        c.PrintfAt(248, 72, MonthsFormat, GetAllianceMonths(ruler, CurrentRuler));
    else
        c.PutTextAt(248, 72, NoMonthsText);
    // The && binds before the ?:, so without a current ruler the border reads as none.
    c.PutTextAt(280, 92, related && AreRulersAdjacent(ruler, CurrentRuler) ? HaveText : NoneText);
}

void RulerWindow::DrawOwn() {
    Canvas& c = canvas;
    if (IsEmperorRuler(ruler)) c.PutTextAt(240, 8, EmperorText);
    // Labels form a grid with rows at 32, 52, 72 and 92. The empty text holds the place of the
    // missing first label in the last row, so the loop needs no special case.
    const char* const labels[4][3] = {{RulerGoldLabel, FoodLabel, SoldiersLabel},
                                      {OfficerCountLabel, JointLabel, ResearchLabel},
                                      {CityCountLabel, TargetCityLabel, WeaponLabel},
                                      {"", TermLabel, CompletionLabel}};
    const int columns[3] = {80, 168, 280};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) c.PutTextAt(columns[col], 32 + 20 * row, labels[row][col]);
    c.PrintfAt(104, 32, "%7lu", GetRulerGold(ruler));
    c.PrintfAt(216, 32, "%7lu", GetRulerFood(ruler));
    c.PrintfAt(328, 32, "%7lu", GetRulerTroops(ruler));
    c.PrintfAt(136, 52, "%3u", CountRulerOfficers(ruler));
    c.PrintfAt(136, 72, "%3u", CountRulerCities(ruler));

    const int jointPartner = GetJointOpPartner(ruler);
    // With no partner, 0xFFFF is passed as the officer so that dashes appear instead of a name.
    c.PrintfAt(208, 52, "%8s", GetOfficerNameOrDashes(IsNoRuler(jointPartner) ? 0xFFFF : GetRulerOfficer(jointPartner)));
    const int target = GetJointOpTargetCity(ruler);
    // The target must be a city of the table before its name is looked up. Otherwise the
    // placeholder texts appear, even if a partner's name stands above them.
    if (IsNoCity(target) || !IsCityInTable(target)) {
        c.PutTextAt(240, 72, HiddenTacticText);
        c.PutTextAt(224, 92, NoMonthsText);
    } else {
        c.PrintfAt(240, 72, "%4s", GetCityName(target));
        c.PrintfAt(224, 92, MonthsFormat, GetJointOpMonths(ruler));
    }

    const int weaponPartner = GetWeaponDevPartner(ruler);
    // The partner alone decides whether a development is running; the weapon kind and the months
    // are read only when there is one.
    const bool developing = !IsNoRuler(weaponPartner);
    c.PrintfAt(320, 52, "%8s", GetOfficerNameOrDashes(developing ? GetRulerOfficer(weaponPartner) : 0xFFFF));
    if (!developing) {
        c.PutTextAt(320, 72, NoWeaponPartnerText);
        c.PutTextAt(320, 92, NoCompletionText);
    } else {
        c.PrintfAt(320, 72, "%8s", WeaponName(GetWeaponDevKind(ruler)));
        c.PrintfAt(320, 92, CompletionFormat, GetWeaponDevMonths(ruler));
    }

    c.PutTextAt(8, 112, WeaponsHeldLabel);
    // Each held weapon adds its name and a space, so an empty string means that none of the six is
    // held.
    std::string held;
    for (int k = 1; k <= 6; ++k)
        if (RulerHasWeapon(ruler, k)) held += std::string(WeaponName(k)) + " ";
    c.PutTextAt(80, 112, held.empty() ? NoWeaponsText : held.c_str());

    // With no other force the window is just 136 high, which leaves no room for a header at 132
    // and lines from 152 on.
    if (otherCount == 0) return;
    for (int col = 0; col < 3; ++col) c.PutTextAt(88 + 128 * col, 132, RelationsHeader);
    for (int i = 0; i < otherCount && others[i] != 255; ++i) {
        const int other = static_cast<int>(others[i]);
        const int x = 8 + 128 * (i % 3), y = 152 + 20 * (i / 3);
        c.PrintfAt(x, y, "%-8s %3u", GetOfficerName(GetRulerOfficer(other)), GetHostility(other, ruler));
        if (AreAllied(other, ruler))
            c.PrintfAt(112 + 128 * (i % 3), y, "%2u", GetAllianceMonths(other, ruler));
        else
            c.PutTextAt(112 + 128 * (i % 3), y, "--");
    }
}

// The window lives on the stack for one showing, and the call returns only after it has been
// closed.
void ShowRulerWindow(int ruler) {
    if (ruler == 255) return;
    RulerWindow window;
    window.Create(ruler);
    WaitDialogResult();
    window.Close();
}
