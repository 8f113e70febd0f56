/*
 * Turns a ruler's goal for the year into a sentence and shows it as the ruler officer's spoken
 * thought. GoalText picks a numbered message from the goal's flags, its type and the present state
 * of cities, officers and items; Plain and Formatted render that message into the caller's buffer.
 * GoalWindow paints the result with a tail suited to the speaker. ShowGoalWindow runs the window
 * modally through DialogResult, which the nested end-condition progress window shares.
 */
#include "screens/goal_window.h"

#include <cstdio>
#include <cstring>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "data/yearly_goal_rules.h"
#include "screens/goal_window_texts.h"
#include "screens/map_panels.h"
#include "screens/officer_face.h"
#include "screens/ruler_window.h"
#include "ui/dialog_result.h"
#include "ui/message_engine.h"
#include "ui/rendered_format.h"
#include "ui/speech_balloon.h"

namespace {

constexpr int kCloseId = 256, kProgressId = 512;
constexpr int kReached = 44080, kVoid = 44081, kNoGoal = 44079;

// Keeps the "no ruler" value away from the ruler table and turns it into "no officer", which Plain
// can pass on.
int RulerOfficerOf(int ruler) { return IsNoRuler(ruler) ? 0xFFFF : GetRulerOfficer(ruler); }

// Message n with officer 0 and city 0, as the text it renders to, where
// the '%' of a name stays a character.
const char* Plain(int n, int officer, int city, char* out, size_t size) {
    uint32_t officers[20];
    uint32_t cities[10];
    // The argument arrays are filled with the "none" values 0xFFFF and 255 first, so a message
    // that refers to another slot meets a defined value.
    for (uint32_t& o : officers) o = 0xFFFF;
    for (uint32_t& c : cities) c = 255;
    officers[0] = static_cast<uint32_t>(officer);
    cities[0] = static_cast<uint32_t>(city);
    // The rendered text is copied through "%s", so a '%' in it is not read as a conversion;
    // snprintf cuts a long text to size and ends it with a zero.
    std::snprintf(out, size, "%s", FormatMessageWithArgs(n, officers, cities, nullptr, nullptr, nullptr, nullptr));
    return out;
}

// Message n rendered as a format and filled with the value.
template <typename Value>
const char* Formatted(int n, int officer, int city, Value value, char* out, size_t size) {
    // Works in two passes: Plain writes the names into a buffer of its own, then the value fills
    // the conversion left in that text. The type of value must match that conversion, which is why
    // callers cast amounts to int and pass names as strings.
    char rendered[MessageDefaultOutputSize];
    return FormatRenderedMessage(out, size, [&] { return Plain(n, officer, city, rendered, sizeof rendered); }, value);
}

}  // namespace

// Flags are judged before the goal's type. After them, goals that can be measured are checked
// against the present state, so the text can say "reached" before the achieved flag is set;
// alliance, joint weapon, calming, splitting and riot goals rest on the flag alone.
const char* GoalText(int r, char* out, size_t size) {
    const YearlyGoal g = GetRulerYearlyGoal(r);
    const bool achieved = (g.flags & kGoalAchieved) != 0;
    // For these two types achievement outranks the void flag; for the others void wins. With both
    // flags set, a riot goal gives 44080 but a troop goal gives 44081.
    if (achieved && (g.type == GoalStirRiot || g.type == GoalSplitRealm)) return Plain(kReached, 0xFFFF, 255, out, size);
    if ((g.flags & kGoalVoid) != 0) return Plain(kVoid, 0xFFFF, 255, out, size);
    if (achieved) return Plain(kReached, 0xFFFF, 255, out, size);
    const int target = RulerOfficerOf(g.ruler);
    switch (g.type) {
    case GoalNone: return Plain(kNoGoal, 0xFFFF, 255, out, size);
    case GoalTakeCity:
        if (GetCityRuler(g.city) == r) return Plain(kReached, 0xFFFF, 255, out, size);
        // Names the city's holder of the moment, not one stored with the goal; an unowned city
        // passes 0xFFFF as the officer.
        return Plain(44067, RulerOfficerOf(GetCityRuler(g.city)), g.city, out, size);
    case GoalTroops: {
        const int missing = GoalMissingSoldiers(g, r);
        return missing == 0 ? Plain(kReached, 0xFFFF, 255, out, size) : Formatted(44068, 0xFFFF, 255, missing, out, size);
    }
    case GoalOfficers: {
        const int missing = GoalMissingOfficers(g, r);
        return missing == 0 ? Plain(kReached, 0xFFFF, 255, out, size) : Formatted(44078, 0xFFFF, 255, missing, out, size);
    }
    case GoalRecruit: {
        // The goal stores a person, so the officer's index is looked up anew each time. Not
        // finding one means the target is dead, which has a fixed text instead of a numbered
        // message.
        const int officer = FindOfficerByPerson(g.person);
        if (IsNoOfficer(officer)) {
            std::snprintf(out, size, "%s", GoalTargetDeadText);
            return out;
        }
        if (GetOfficerRuler(officer) == r) return Plain(kReached, 0xFFFF, 255, out, size);
        return Plain(44077, officer, 255, out, size);
    }
    case GoalCityAttribute: {
        const int missing = GoalMissingAttribute(g);
        if (missing == 0) return Plain(kReached, 0xFFFF, 255, out, size);
        // Every attribute other than these three falls to 44076.
        const int n = g.attribute == CityAttrDevelopment    ? 44073
                      : g.attribute == CityAttrFloodControl ? 44074
                      : g.attribute == CityAttrCommerce     ? 44075
                                                            : 44076;
        return Formatted(n, 0xFFFF, g.city, missing, out, size);
    }
    case GoalAlliance: return Formatted(44063, target, 255, static_cast<int>(g.amount), out, size);
    case GoalJointWeapon: return Formatted(44064, target, 255, WeaponName(g.amount), out, size);
    case GoalCalmRuler: return Formatted(44065, target, 255, static_cast<int>(g.amount), out, size);
    case GoalSplitRealm: return Plain(44071, target, 255, out, size);
    case GoalObtainItem:
        if (IsGoalItemHeld(g.amount, r)) return Plain(kReached, 0xFFFF, 255, out, size);
        // An item number outside the table is printed as an empty name and not looked up.
        return Formatted(44070, 0xFFFF, 255, IsItemInTable(g.amount) ? GetItemName(g.amount) : "", out, size);
    case GoalStirRiot: return Plain(44072, 0xFFFF, g.city, out, size);
    default:
        // An unknown type yields an empty string, written only if the buffer has room for the
        // terminator.
        if (size > 0) out[0] = '\0';
        return out;
    }
}

void GoalWindow::Create(int r) {
    ruler = r;
    kind = InfoGoalWindow;
    // Decided once, before the buttons are built. Close relies on the same value to know whether
    // the progress button was added, so it must not change while the window is open.
    withProgress = CountEndConditions() != 0;
    const Point at = Place(kWidth, kHeight);
    CreateModal(0, at.x, at.y, kWidth, kHeight);
    closeButton.InitBounds(kCloseId, 352, 8, 40, 20, 14752, 15152, false);
    AddChild(&closeButton);
    if (withProgress) {
        progressButton.InitBounds(kProgressId, 312, 8, 40, 20, 41664, 42064, 45120);
        AddChild(&progressButton);
    }
    Open();
}

int GoalWindow::Close() {
    const int closed = GameWindow::Close();
    RemoveChild(&closeButton);
    if (withProgress) RemoveChild(&progressButton);
    return closed;
}

int GoalWindow::OnRightClick(PanelEvent&) {
    EndWait();
    return 1;
}

void GoalWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id == kCloseId) {
        EndWait();
    } else if (event.id == kProgressId && ruler != 255) {
        GameMouse.Hide();
        // The progress window is reached through a service pointer that may be unset; then the
        // click only hides and shows the mouse.
        if (const auto show = GetInfoWindowServices().showEndConditionProgress; show != nullptr) show(ruler, 0);
        GameMouse.Show();
        // The nested window leaves its own end in the shared DialogResult. Without this reset the
        // wait in ShowGoalWindow would take it for the end of this window.
        DialogResult.done = 0;
        DialogResult.result = kNoDialogResult;
    } else if (event.id == id) {
        DragAndRemember();
    }
}

void GoalWindow::PaintContents() {
    Canvas& c = canvas;
    const int lord = RulerOfficerOf(ruler);
    c.SetColor(15);
    c.SetTextMode(kCanvasTextTransparent);
    c.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    c.PrintfAt(80, 8, GoalQuestionFormat, GetOfficerName(lord));
    DrawOfficerFace(c, 8, 24, lord);
    char text[MessageDefaultOutputSize + 32];
    GoalText(ruler, text, MessageDefaultOutputSize);
    // GoalText fills at most MessageDefaultOutputSize bytes including its zero. The tail adds at
    // most 31 characters and a new zero, which fits the 32 extra bytes of the buffer; a longer
    // tail needs both numbers raised.
    std::strncat(text, IsOfficerFemale(lord) ? GoalMusingTailFemale : GoalMusingTail, 31);
    DrawSpeechBalloon(c, 72, 52, text);
}

void ShowGoalWindow(int ruler) {
    if (ruler == 255) return;
    EdgeScrollEnabled = false;
    UpdateEdgeScrollCursor();
    {
        GoalWindow window;
        window.Create(ruler);
        WaitDialogResult();
        window.Close();
    }
    EdgeScrollEnabled = true;
    UpdateEdgeScrollCursor();
    DialogResult.done = 0;
}
