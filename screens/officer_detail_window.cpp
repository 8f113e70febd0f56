/*
 * Shows one officer in a modal window, as plain information, in battle, or with decisions on a
 * captive. Create fits the size and buttons to the mode and officer and notes in hasCloseButton,
 * itemsMade and biographyMade which buttons it added, so that Close removes just those.
 * PaintContents reads the officer's values anew at each paint, taking battle figures from the
 * registered services. Clicks reach OnEvent, which opens further windows, ends the wait or stores
 * the decision. A caller goes through Create, the wait and Close, as ShowOfficerDetail does.
 */
#include "screens/officer_detail_window.h"

#include <algorithm>
#include <cstring>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/rank_title.h"
#include "data/ruler_table.h"
#include "screens/battle_texts.h"
#include "screens/biography_window.h"
#include "screens/info_window_texts.h"
#include "screens/item_list.h"
#include "screens/item_windows.h"
#include "screens/officer_face.h"
#include "ui/dialog_result.h"

namespace {

// The recruit, release and execute ids must stay consecutive and in this order, as OnEvent
// computes the result from them.
constexpr int kItemsId = 256, kCloseId = 257, kRecruitId = 258, kReleaseId = 259, kExecuteId = 260,
              kBiographyId = 261, kRecordId = 512;
constexpr uint32_t kFrameNormal = 41664, kFramePressed = 42064;
constexpr uint32_t kRecordIcon = 45376, kItemsIcon = 17344, kBiographyIcon = 35008;
constexpr int kBarWidth = 200;
// The colour of a filled bar.
constexpr int kBarColour = 12;

// In the order of the post numbers 0 to 5, by which PaintContents indexes it.
const char* const kPostNames[6] = {PostMilitaryName,  PostPersonnelName, PostDomesticName,
                                   PostStratagemName, PostDiplomacyName, PostSpecialName};

// The decision buttons of each captive mode, in their row.
struct Decision {
    int id;
    const char* label;
};
const Decision kRecruit{kRecruitId, RecruitLabel}, kRelease{kReleaseId, ReleaseLabel},
    kExecute{kExecuteId, ExecuteLabel};

// The order here sets only the places in the row. Without recruiting, release comes first but
// still gives its own result, 1. Other modes get no decision buttons.
std::vector<Decision> DecisionsOf(int mode) {
    switch (mode) {
        case OfficerDetailCaptive: return {kRecruit, kRelease, kExecute};
        case OfficerDetailCaptiveNoRecruit: return {kRelease, kExecute};
        case OfficerDetailCaptiveExecute: return {kExecute};
        case OfficerDetailCaptiveNoRelease: return {kRecruit, kExecute};
        default: return {};
    }
}

// A service not registered reads as 0, so the window can still be painted.
int UnitValue(int (*read)(int), int officer) { return read != nullptr ? read(officer) : 0; }

}  // namespace

void OfficerDetailWindow::Create(int o, int m) {
    officer = o;
    mode = m;
    kind = InfoOfficerWindow;
    const int h = IsDecisionMode() ? kDecisionHeight : kHeight;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    Point at = Place(kWidth, h);
    // An x of 0xFFFF means that no corner is remembered, and the place is then used as it comes.
    if (InfoWindowPositions[kind].x != 0xFFFF) {
        // A corner remembered on another screen size is pulled back onto it.
        if (at.y < 0) at.y = 0;
        if (at.y + h > screenH) at.y = screenH - h;
        if (at.x < 0) at.x = 0;
        // The division rounds x down to a multiple of 8: 403 free pixels give 50 * 8 = 400.
        if (at.x + kWidth > screenW) at.x = (screenW - kWidth) / 8 * 8;
    }
    CreateModal(0, at.x, at.y, kWidth, h);

    recordButton.InitBounds(kRecordId, 196, 8, 40, 20, kFrameNormal, kFramePressed, kRecordIcon);
    AddChild(&recordButton);
    hasCloseButton = !IsDecisionMode();
    if (hasCloseButton) {
        AddCloseButton(closeButton, kCloseId, 236);
    }
    const bool real = IsOfficerRealPerson(officer);
    // Called without a list, just for the count; ShowItems makes the same call with an array to
    // fill.
    itemsMade = ListHeldItems(officer, nullptr, true) > 0;
    if (itemsMade) {
        // The top buttons stand 40 apart. The biography has x 156 when there is one, and the items
        // button then moves left to 116; otherwise it takes 156 itself.
        itemsButton.InitBounds(kItemsId, real ? 116 : 156, 8, 40, 20, kFrameNormal, kFramePressed, kItemsIcon);
        AddChild(&itemsButton);
    }
    decisions.clear();
    int k = 0;
    for (const Decision& d : DecisionsOf(mode)) {
        // Places run 16, 96, 176, leaving 8 pixels between buttons. The window is given a bare
        // pointer while decisions owns the button; moving the unique_ptr into the vector does not
        // move the button, so the pointer stays good.
        auto b = std::make_unique<TextButton>(d.id, 16 + 80 * k++, 308, 72, 20);
        b->label = d.label;
        b->boxColour = 9;
        b->labelColour = 15;
        AddChild(b.get());
        decisions.push_back(std::move(b));
    }
    biographyMade = real;
    if (biographyMade) {
        biographyButton.InitBounds(kBiographyId, 156, 8, 40, 20, kFrameNormal, kFramePressed, kBiographyIcon);
        AddChild(&biographyButton);
    }
    Open();
}

int OfficerDetailWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&recordButton);
    if (hasCloseButton) RemoveChild(&closeButton);
    if (itemsMade) RemoveChild(&itemsButton);
    if (biographyMade) RemoveChild(&biographyButton);
    // The buttons are taken out of the window before clear destroys them, or it would be left with
    // dangling pointers.
    for (auto& b : decisions) RemoveChild(b.get());
    decisions.clear();
    // With the flags down, a further Close does not remove the optional buttons again.
    hasCloseButton = itemsMade = biographyMade = false;
    return closed;
}

int OfficerDetailWindow::OnLeftClick(PanelEvent& event) {
    if (mode == OfficerDetailInfo) return OnLeftClickClosingBeside(event);
    return GameWindow::OnLeftClick(event);
}

int OfficerDetailWindow::OnRightClick(PanelEvent& event) {
    // A window with decisions has no close button, so there the right click is left to GameWindow;
    // elsewhere it works like the close button.
    if (!hasCloseButton) return GameWindow::OnRightClick(event);
    EndWait();
    return 1;
}

void OfficerDetailWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    const InfoWindowServices& services = GetInfoWindowServices();
    switch (event.id) {
        case kItemsId: ShowItems(); break;
        case kCloseId: EndWait(); break;
        case kRecruitId:
        case kReleaseId:
        // Recruit gives 0, release 1 and execute 2, whichever of them the mode offers.
        case kExecuteId: DialogResult.result = event.id - kRecruitId; break;
        case kBiographyId:
            GameMouse.Hide();
            ShowBiography(officer);
            GameMouse.Show();
            break;
        case kRecordId:
            if (services.showOfficerBattleRecord != nullptr) services.showOfficerBattleRecord(officer);
            break;
        default:
            if (event.id == id) DragAndRemember();
            break;
    }
}

void OfficerDetailWindow::ShowItems() {
    // One place more than there are items, for the end of the list.
    uint32_t list[kItemCount + 1];
    if (ListHeldItems(officer, list, true) <= 0) return;
    GameMouse.Hide();
    // The list comes back after each item viewed, until the choice returns 255.
    for (;;) {
        const int item = ChooseItem(list, 60, 0x80, nullptr);
        if (item == 255) break;
        ShowItemWindow(officer, item);
    }
    GameMouse.Show();
}

void OfficerDetailWindow::PaintContents() {
    Canvas& c = canvas;
    const int s = GetOfficerStatus(officer);
    const bool battle = IsBattleMode();
    const InfoWindowServices& services = GetInfoWindowServices();
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    DrawOfficerFace(c, 8, 28, officer);

    const char* reading = GetOfficerReading(officer);
    // A reading that fills all ten places starts 4 pixels further left.
    c.PrintfAt(std::strlen(reading) == 10 ? 76 : 80, 32, "%-10s", reading);
    c.PrintfAt(80, 52, "%-8s", GetOfficerName(officer));
    c.PrintfAt(80, 92, LocationFormat, GetCityName(GetOfficerCity(officer)));
    if (IsOfficerSage(officer))
        c.PutTextAt(8, 112, AgeUnknownText);
    else
        c.PrintfAt(8, 112, AgeFormat, std::max(0, GetOfficerAge(officer)));
    c.PrintfAt(80, 112, WarFormat, GetOfficerWar(officer));
    c.PrintfAt(80, 132, IntelligenceFormat, GetOfficerIntelligence(officer));
    c.PrintfAt(80, 152, PoliticsFormat, GetOfficerPolitics(officer));
    c.PrintfAt(80, 172, CharmFormat, GetOfficerCharm(officer));
    c.PrintfAt(160, 72, "%s", GetRankTitleName(GetOfficerRank(officer)));
    c.PrintfAt(160, 152, TrainingFormat, GetOfficerTraining(officer));
    c.PrintfAt(160, 172, MoraleFormat, GetOfficerMorale(officer));

    if (battle) {
        c.PrintfAt(152, 132, WoundedFormat, UnitValue(services.unitWounded, officer));
        c.PrintfAt(152, 112, SoldiersFormat, UnitValue(services.unitTroops, officer));
    } else {
        c.PutTextAt(152, 132, NoWoundedText);
        c.PrintfAt(152, 112, SoldiersFormat, GetOfficerSoldiers(officer));
    }
    if (s != OfficerFree && s != OfficerUndiscovered)
        c.PrintfAt(160, 52, ForceFormat, GetOfficerNameOrDashes(GetOfficerLord(officer)));

    // 2 selects the dashes, kept for officers in training, free or undiscovered and for those not
    // under a player; 0 is not yet acted and 1 acted. In battle a missing service counts as not
    // acted.
    int acted = 2;
    if (s != OfficerInTraining && s != OfficerFree && s != OfficerUndiscovered && IsPlayerRuler(GetOfficerRuler(officer))) {
        if (battle)
            acted = services.unitActed != nullptr && services.unitActed(officer) ? 1 : 0;
        else
            acted = HasOfficerActed(officer) ? 1 : 0;
    }
    const char* const actedTexts[3] = {NotActedText, ActedText, "--"};
    c.PrintfAt(8, 172, ActedFormat, actedTexts[acted]);

    if (s == OfficerUndiscovered)
        c.PutTextAt(80, 72, UndiscoveredStandingText);
    else
        c.PrintfAt(80, 72, StandingFormat, GetOfficerStandingName(officer));
    if (s == OfficerRuler || s == OfficerFree || s == OfficerUndiscovered) {
        c.PutTextAt(8, 132, NoLoyaltyText);
        c.PutTextAt(160, 92, NoPostText);
    } else {
        c.PrintfAt(8, 132, LoyaltyFormat, GetOfficerLoyalty(officer));
        const int post = GetOfficerPost(officer);
        // A post number outside the table prints as an empty name.
        c.PrintfAt(160, 92, PostFormat, post >= 0 && post < 6 ? kPostNames[post] : "");
    }

    // An injury colours only the stamina or vigour line. The colour must go back to 15 afterwards,
    // because DrawTactics writes its text without setting one.
    if (GetOfficerInjury(officer) != 0) c.SetColor(10);
    if (battle)
        c.PrintfAt(8, 152, StaminaFormat, UnitValue(services.unitStamina, officer));
    else
        c.PrintfAt(8, 152, VigourFormat, GetOfficerVigour(officer));
    c.SetColor(15);

    DrawTactics();
    DrawFormations();
    c.PutTextAt(8, 192, FameLabel);
    // The bar is 200 pixels long, so fame fills it at 200 * 50 = 10000 and experience at 200 * 300
    // = 60000. The figure beside it is not capped.
    DrawBar(197, GetOfficerFame(officer), 50);
    c.PrintfAt(208, 192, "%5u", GetOfficerFame(officer));
    c.PutTextAt(8, 212, ExperienceLabel);
    DrawBar(217, GetOfficerExperience(officer), 300);
    c.PrintfAt(208, 212, "%5u", GetOfficerExperience(officer));
}

void OfficerDetailWindow::DrawTactics() {
    Canvas& c = canvas;
    for (int x : {176, 216, 256}) c.DrawLine(x, 232, x, 291, 15);
    for (int y : {232, 252, 272, 292}) c.DrawLine(176, y, 255, y, 15);
    int cell = 0;
    // Fills a grid of two columns and three rows with the first six tactics the officer has; cell
    // 3 lands at x 220, y 254. For an enemy unit the names are replaced, but the number of filled
    // cells still shows.
    for (int n = 0; n < kSkillCount && cell < 6; ++n) {
        if (!HasOfficerTactic(officer, n)) continue;
        c.PutTextAt(180 + 40 * (cell % 2), 234 + 20 * (cell / 2),
                    mode == OfficerDetailEnemyUnit ? HiddenTacticText : SkillNames[n]);
        ++cell;
    }
    // Goes on from the cell where the loop above stopped, so the rest of the grid is marked empty.
    for (; cell < 6; ++cell) c.PutTextAt(180 + 40 * (cell % 2), 234 + 20 * (cell / 2), EmptyTacticText);
}

void OfficerDetailWindow::DrawFormations() {
    Canvas& c = canvas;
    for (int x : {8, 48, 88, 128, 168}) c.DrawLine(x, 232, x, 291, 15);
    for (int y : {232, 252, 272, 292}) c.DrawLine(8, y, 167, y, 15);
    const int known = GetOfficerFormations(officer);
    for (int i = 1; i <= 12; ++i) {
        // Bit i stands for formation i and bit 0 is not read. All twelve names are written, the
        // unknown ones in colour 10; formation 6 goes to column 1, row 1, at x 52, y 254.
        c.SetColor((known >> i & 1) != 0 ? 15 : 10);
        c.PutTextAt(12 + 40 * ((i - 1) % 4), 234 + 20 * ((i - 1) / 4), InfoFormationName(i));
    }
    // PaintContents goes on writing after this call and counts on colour 15.
    c.SetColor(15);
}

void OfficerDetailWindow::DrawBar(int y, int value, int divisor) {
    // A value past the bar's end fills it whole.
    const int filled = std::clamp(value / divisor, 0, kBarWidth);
    if (filled > 0) canvas.FillRect(48, y, filled, 6, kBarColour);
    // The remainder is painted as well, so the whole length is covered: fame 1234 gives 24 filled
    // pixels and 176 in colour 0.
    if (filled < kBarWidth) canvas.FillRect(48 + filled, y, kBarWidth - filled, 6, 0);
}

void ShowOfficerDetail(int officer) {
    // 0xFFFF stands for no officer: nothing opens and there is no wait.
    if (officer == 0xFFFF) return;
    OfficerDetailWindow window;
    window.Create(officer, OfficerDetailInfo);
    WaitDialogResult();
    window.Close();
}
