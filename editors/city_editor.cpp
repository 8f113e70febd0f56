/*
 * Lets the player change one city's nine figures in a modal window and writes them to the city's
 * tables only on OK. EditCityData builds the window, whose constructor copies the figures into
 * fields; clicks then change that copy through EditField or FillUp, and DrawField shows the new
 * values. Once the window has ended by OK, Apply sends the whole copy back. The field number ties
 * the parts together: it indexes the copy, the buttons, the labels and the attribute table, and
 * decides where a value is drawn.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "baselib/formatter.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "editors/data_editor.h"
#include "editors/edit_window.h"
#include "editors/editor_texts.h"
#include "editors/name_pad.h"
#include "editors/registry_state.h"
#include "ui/dialog_result.h"
#include "ui/game_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

namespace {

constexpr int kCityEditorId = 565;
constexpr int kFullButton = 202, kFirstField = 100;
constexpr int kTitle = 13117, kNoReserve = 13118;
constexpr int kFields = 9, kPopulation = 0, kReserve = 2, kTraining = 3, kMorale = 4;
constexpr int kWidth = 256, kHeight = 208;
// The number pad takes the reserve in hundreds while the field holds single men, so an entry of
// 50000 gives the same 5000000 that the full button sets.
constexpr int kReserveMaxEntry = 50000, kFullReserve = 5000000;

// The city attribute each field stands for; the reserve has its own call.
constexpr int FieldAttribute[kFields] = {0, 1, -1, 7, 6, 2, 3, 4, 5};

EditorPlace CityPlace;

class CityEditWindow : public DataEditWindow {
public:
    explicit CityEditWindow(int city);
    ~CityEditWindow() override;
    void Start();
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void Apply() const;

    int city;
    std::array<int, kFields> fields{};

private:
    // Population is held in hundreds, as the two fixed zeros in DrawField show, so the least entry
    // of 500 reads as 50000 people.
    int Minimum(int f) const { return f == kPopulation ? 500 : 0; }
    int Maximum(int f) const;
    void DrawField(int f);
    void EditField(int f);
    void FillUp();

    std::array<TextButton, kFields> buttons_;
    TextButton full_;
};

CityEditWindow::CityEditWindow(int c) : city(c) {
    for (int f = 0; f < kFields; ++f)
        fields[static_cast<size_t>(f)] = f == kReserve ? GetCityReserve(c) : GetCityAttribute(c, FieldAttribute[f]);
    // With no reserve there is nothing to train or cheer, so both values start at 0. Apply writes
    // all the fields, so these zeros reach the table on OK even if the player changed nothing.
    if (fields[kReserve] == 0) fields[kTraining] = fields[kMorale] = 0;
}

// RunEditWindow has already called Close by now; CloseFrame tests the open state, so this second
// call does not close the window again.
CityEditWindow::~CityEditWindow() { Close(); }

int CityEditWindow::Maximum(int f) const {
    // The reserve's limit is in hundreds, the unit of the pad. The default branch serves fields 0,
    // 5 and 7, whose limits depend on the city; the reserve must not reach it, because its entry
    // in FieldAttribute is -1.
    switch (f) {
    case kReserve: return kReserveMaxEntry;
    case 1: case 3: case 4: case 6: return 100;
    case 8: return 999;
    default: return GetCityAttributeMax(city, FieldAttribute[f]);
    }
}

void CityEditWindow::Start() {
    const bool full = IsFullKeyWaiting();
    CreateAt(CityPlace, kCityEditorId, kWidth, kHeight, 168);
    for (int f = 0; f < kFields; ++f) {
        TextButton& b = buttons_[static_cast<size_t>(f)];
        // Fields 0 to 4 stand in the left column and 5 to 8 in the right, so field 6 gets y 80 +
        // 24 * 1 = 104. DrawField repeats this split with y 4 pixels lower; change both together.
        if (f < 5) b.InitBounds(kFirstField + f, 8, 80 + 24 * f, 72, 24);
        else b.InitBounds(kFirstField + f, 152, 80 + 24 * (f - 5), 56, 24);
        b.label = CityFieldLabels[f];
        AddChild(&b);
    }
    if (full) {
        full_.InitBounds(kFullButton, 152, 176, 56, 24);
        full_.label = FullLabel;
        AddChild(&full_);
    }
    GameWindow::Open();
}

int CityEditWindow::Close() {
    const int closed = CloseFrame();
    RemoveChild(&full_);
    for (TextButton& b : buttons_) RemoveChild(&b);
    return closed;
}

void CityEditWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(8, 8, FormatMessage(kTitle));
    canvas.PutTextAt(8, 32, GetCityName(city));
    canvas.PutTextAt(48, 32, GetCityReading(city));
    char text[48];
    const int lord = GetCityLord(city);
    FormatText(text, RulerLineFormat, GetOfficerNameOrDashes(lord));
    canvas.PutTextAt(8, 56, text);
    FormatText(text, GovernorLineFormat, GetOfficerNameOrDashes(GetCityGovernor(city)));
    canvas.PutTextAt(128, 56, text);
    for (int f = 0; f < kFields; ++f) DrawField(f);
}

void CityEditWindow::DrawField(int f) {
    int x = 0, y = 0, w = 24;
    if (f == kPopulation || f == kReserve) {
        x = 88;
        y = 84 + 24 * f;
        w = 56;
    } else if (f < 5) {
        x = 120;
        y = 84 + 24 * f;
    } else {
        x = 216;
        y = 84 + 24 * (f - 5);
    }
    canvas.Select();
    GameMouse.Hide();
    canvas.FillBackground(x, y, w, 16, 9, 5, 0);
    canvas.SetDialogText();
    char text[16];
    const int v = fields[static_cast<size_t>(f)];
    // A held 1234 is shown as 123400: the zeros are text, not part of the value.
    if (f == kPopulation) std::snprintf(text, sizeof text, "%5u00", static_cast<unsigned>(v));
    else if (f == kReserve) std::snprintf(text, sizeof text, "%7lu", static_cast<unsigned long>(v));
    else std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(v));
    canvas.PutTextAt(x, y, text);
    GameMouse.Show();
}

void CityEditWindow::EditField(int f) {
    if ((f == kTraining || f == kMorale) && fields[kReserve] == 0) {
        ShowMessage(FormatMessage(kNoReserve), 0xFFFF, 0xFFFF);
        return;
    }
    char prompt[96];
    FormatText(prompt, EnterFieldFormat, CityFieldLabels[f]);
    if (f == kPopulation || f == kReserve) std::strncat(prompt, PeopleUnitText, sizeof prompt - std::strlen(prompt) - 1);
    const uint32_t entry = InputNumber(static_cast<uint32_t>(Minimum(f)), static_cast<uint32_t>(Maximum(f)), prompt, 0xFFFF, true);
    // Cancelling keeps the old value; the test has to come before the entry is scaled or stored.
    if (entry == kNumberPadCancelled) return;
    if (f == kReserve) {
        // An entry of 250 becomes 25000 men. An entry of 0 also clears training and morale, which
        // are redrawn here because the last line redraws field f alone.
        fields[kReserve] = static_cast<int>(entry) * 100;
        if (fields[kReserve] == 0) {
            fields[kTraining] = fields[kMorale] = 0;
            DrawField(kTraining);
            DrawField(kMorale);
        }
    } else {
        fields[static_cast<size_t>(f)] = static_cast<int>(entry);
    }
    DrawField(f);
}

void CityEditWindow::FillUp() {
    // The reserve becomes non-zero here, so training and morale can be filled along with it
    // without the check in EditField. Only the copy changes; the close button still discards it.
    for (int f = 0; f < kFields; ++f)
        fields[static_cast<size_t>(f)] = f == kReserve ? kFullReserve : GetCityAttributeMax(city, FieldAttribute[f]);
    for (int f = 0; f < kFields; ++f) DrawField(f);
}

void CityEditWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    if (event.id >= kFirstField && event.id < kFirstField + kFields) {
        EditField(event.id - kFirstField);
        return;
    }
    switch (event.id) {
    case kFullButton: FillUp(); return;
    default:
        if (EndOnButtons(event)) return;
        break;
    }
    DragAndRemember(event);
}

void CityEditWindow::Apply() const {
    for (int f = 0; f < kFields; ++f) {
        if (f == kReserve) SetCityReserve(city, fields[kReserve]);
        else SetCityAttribute(city, FieldAttribute[f], fields[static_cast<size_t>(f)]);
    }
}

}  // namespace

void EditCityData(int city) {
        CityEditWindow window(city);
    // Apply may run after the window has closed, since the copy lives in the window object and
    // closing leaves it alone.
    if (RunEditWindow(window) == 1) window.Apply();
}
