/*
 * Lets the player edit one officer's data in a window that works on a copy. The window's
 * constructor reads the officer's values from the tables into an OfficerCopy; the click handlers
 * change and redraw that copy, and Apply writes it back once the window ends with result 1.
 * EditOfficerData owns the window and lets it take turns with the face painter and the face
 * selection, closing and restarting the same object, so values already entered survive a visit to
 * the painter. An officer's standing decides which fields are refused or shown as dashes.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "baselib/formatter.h"
#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "editors/data_editor.h"
#include "editors/edit_window.h"
#include "editors/face_files.h"
#include "editors/editor_texts.h"
#include "media/input_waits.h"
#include "screens/battle_texts.h"
#include "ui/dialog_result.h"
#include "ui/face_cache.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/text_button.h"

namespace {

constexpr int kOfficerEditorId = 566;
// Field f has the button id 100 + f, so the twenty fields fill 100 to 119 and the face button
// starts right after them; another field would collide with it.
constexpr int kFirstField = 100, kFaceButton = 120, kFullButton = 121, kSkillArea = 150, kFormationArea = 160;
constexpr int kTitle = 13110, kNoLoyalty = 13111, kFreeTroops = 13112, kNoSoldiers = 13113, kValuePrompt = 13114,
              kSkillLimit = 13115, kLastFormation = 13116;
constexpr int kWidth = 464, kHeight = 296;
// Indices into OfficerCopy::fields, which also fix the place on screen: f / 5 is the column and f
// % 5 the row. Training, 11, therefore stands in the third column, second row. The handlers and
// Apply rely on this order.
constexpr int kFields = 20, kLoyalty = 4, kSoldiers = 10, kTraining = 11, kMorale = 12, kMorality = 15, kPost = 18,
              kActed = 19, kVigour = 9;
constexpr int kMaxSkills = 6, kFormations = 13;
constexpr int kStrategistSoldiers = 8000;
// The editor's result that moves on to the face painter (OK is 1, close 0).
constexpr int kFaceEditResult = 2;

// The entry limits of the number fields (the choices have none).
constexpr int FieldMinimum[kFields] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The 0 for soldiers is not a limit in use: EditNumber asks GetOfficerMaxSoldiers for that field.
// The entries for morality, post and acted are not reached either, as OnEvent sends those fields
// elsewhere.
constexpr int FieldMaximum[kFields] = {100, 100, 100, 100, 100, 15, 15, 7, 7, 100, 0, 100, 100, 10000, 60000, 3, 150, 7, 5, 1};
// The attribute each of fields 4..14 is loaded from.
constexpr int FieldAttribute[kFields] = {-1, -1, -1, -1, AttrLoyalty, AttrDuty, AttrAmbition, AttrCalm, AttrBravery,
                                         AttrVigour, AttrSoldiers, AttrTraining, AttrMorale, AttrFame, AttrExperience,
                                         -1, -1, -1, -1, -1};

EditorPlace OfficerPlace;

struct OfficerCopy {
    std::array<int, kFields> fields{};
    std::array<int, 4> bonus{};
    std::array<bool, kSkillCount> skills{};
    std::array<bool, kFormations> formations{};
};

class OfficerEditWindow : public DataEditWindow {
public:
    explicit OfficerEditWindow(int officer);
    ~OfficerEditWindow() override;
    void Start();
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void Apply() const;

    int officer;
    OfficerCopy copy;

private:
    bool IsRuler() const { return GetOfficerStatus(officer) == StandingRuler; }
    bool IsFree() const { return GetOfficerStatus(officer) == StandingFree; }
    void DrawField(int f);
    void DrawSkills();
    void DrawFormations();
    void DrawCell(int x, int y, bool marked, const char* name);
    void EditNumber(int f);
    void ChooseMorality();
    void ChoosePost();
    void ToggleSkill(int x, int y);
    void ToggleFormation(int x, int y);
    void FillUp();

    std::array<TextButton, kFields> buttons_;
    TextButton face_, full_;
};

// The four abilities are read as base values and their bonuses kept apart, so the number offered
// for editing does not include the bonus. The charm bonus is a difference: an effective 95 over a
// base of 90 gives 5.
OfficerEditWindow::OfficerEditWindow(int o) : officer(o) {
    std::array<int, kFields>& f = copy.fields;
    f[0] = GetOfficerBaseWar(o);
    f[1] = GetOfficerBaseIntelligence(o);
    f[2] = GetOfficerBasePolitics(o);
    f[3] = GetOfficerBaseCharm(o);
    for (int i = kLoyalty; i <= 14; ++i) f[static_cast<size_t>(i)] = GetOfficerAttribute(o, FieldAttribute[i]);
    f[kMorality] = GetOfficerMorality(o);
    f[16] = GetOfficerCompatibility(o);
    f[17] = GetOfficerLifespan(o);
    f[kPost] = GetOfficerPost(o);
    f[kActed] = HasOfficerActed(o) ? 1 : 0;
    copy.bonus = {GetBestItemPower(o), GetBestIntelBonus(o), GetBestPoliticsBonus(o),
                  GetOfficerAttribute(o, AttrCharm) - GetOfficerBaseCharm(o)};
    for (int s = 0; s < kSkillCount; ++s) copy.skills[static_cast<size_t>(s)] = HasOfficerTactic(o, s);
    // The formations arrive as a bit mask, bit j for formation j: a mask of 5 marks formations 0
    // and 2.
    for (int j = 0; j < kFormations; ++j) copy.formations[static_cast<size_t>(j)] = (GetOfficerFormations(o) >> j) & 1;
}

OfficerEditWindow::~OfficerEditWindow() { Close(); }

// Called again after Close when the player comes back from the painter. The key for the full
// button is looked at anew each time, so the button can be present in one showing and absent in
// the next.
void OfficerEditWindow::Start() {
    const bool full = IsFullKeyWaiting();
    CreateAt(OfficerPlace, kOfficerEditorId, kWidth, kHeight, 376);
    constexpr int columnX[4] = {8, 112, 192, 288};
    for (int f = 0; f < kFields; ++f) {
        TextButton& b = buttons_[static_cast<size_t>(f)];
        b.InitBounds(kFirstField + f, columnX[f / 5], 64 + 24 * (f % 5), 40, 24);
        b.label = OfficerFieldLabels[f];
        AddChild(&b);
    }
    face_.InitBounds(kFaceButton, 384, 136, 64, 24);
    face_.label = FaceEditLabel;
    AddChild(&face_);
    if (full) {
        full_.InitBounds(kFullButton, 384, 160, 64, 24);
        full_.label = FullLabel;
        AddChild(&full_);
    }
    GameWindow::Open();
}

// Undoes Start's AddChild calls, so that a later Start does not add the same buttons twice. full_
// is removed even if this showing never added it.
int OfficerEditWindow::Close() {
    const int closed = CloseFrame();
    RemoveChild(&face_);
    RemoveChild(&full_);
    for (TextButton& b : buttons_) RemoveChild(&b);
    return closed;
}

void OfficerEditWindow::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(8, 8, FormatMessage(kTitle));
    char text[48];
    std::snprintf(text, sizeof text, "%-8s  %-10s", GetOfficerName(officer), GetOfficerReading(officer));
    canvas.PutTextAt(8, 32, text);
    DrawOfficerFace(canvas, 384, 40, officer, 1);
    for (int f = 0; f < kFields; ++f) DrawField(f);
    DrawSkills();
    DrawFormations();
}

// Redraws a single field from the copy, so a handler can call it without repainting the window.
// The cell is cleared first, so that a shorter text leaves nothing of a longer one.
void OfficerEditWindow::DrawField(int f) {
    const int v = copy.fields[static_cast<size_t>(f)];
    char text[16];
    int x = 0, y = 68 + 24 * (f % 5), w = 24;
    if (f < 5) {
        x = 56;
        w = 48;
        if (f == kLoyalty && (IsRuler() || IsFree())) std::snprintf(text, sizeof text, " ---");
        else std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(v));
    } else if (f < 10) {
        x = 160;
        std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(v));
    } else if (f < 15) {
        x = 240;
        w = 40;
        if (f <= kMorale && IsFree()) std::snprintf(text, sizeof text, "  ---");
        else std::snprintf(text, sizeof text, "%5u", static_cast<unsigned>(v));
    } else {
        x = f == kActed ? 352 : (f == 16 || f == 17 ? 344 : 336);
        w = 40;
        // Morality is held to the four words, and a post above 5 gets NoPostText, so a larger
        // value from the tables cannot index past the names.
        if (f == kMorality) std::snprintf(text, sizeof text, "%s", MoralityWords[std::clamp(v, 0, 3)]);
        else if (f == kPost) std::snprintf(text, sizeof text, "%s", IsRuler() || IsFree() || v > 5 ? NoPostText : PostNames[v]);
        else if (f == kActed) std::snprintf(text, sizeof text, "%s", v != 0 ? ActedText : NotActedText);
        else std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(v));
    }
    canvas.Select();
    GameMouse.Hide();
    canvas.FillBackground(x, y, w, 16, 9, 5, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(x, y, text);
    if (f < 4) {
        std::snprintf(text, sizeof text, "+%2u", static_cast<unsigned>(copy.bonus[static_cast<size_t>(f)]));
        canvas.PutTextAt(80, y, text);
    }
    GameMouse.Show();
}

// Cells stand 40 by 24 apart but only 39 by 23 is filled, which leaves one pixel of the caller's
// colour 0 fill as grid lines. A null name gives an unlabelled cell.
void OfficerEditWindow::DrawCell(int x, int y, bool marked, const char* name) {
    if (marked) canvas.FillRect(x + 1, y + 1, 39, 23, 13);
    else canvas.FillBackground(x + 1, y + 1, 39, 23, 9, 5, 0);
    canvas.SetColor(marked ? 15 : 10);
    canvas.SetTextMode(kCanvasTextTransparent);
    if (name != nullptr) canvas.PutTextAt(x + 4, y + 5, name);
}

void OfficerEditWindow::DrawSkills() {
    canvas.Select();
    GameMouse.Hide();
    canvas.FillRect(8, 192, 321, 97, 0);
    for (int s = 0; s < kSkillCount; ++s)
        DrawCell(8 + 40 * (s % 8), 192 + 24 * (s / 8), copy.skills[static_cast<size_t>(s)], SkillNames[s]);
    GameMouse.Show();
}

// Formation j sits in cell j - 1 of a grid three wide: j = 5 is cell 4, so column 1, row 1, at x
// 376, y 216. ToggleFormation reverses this sum and must change along with it.
void OfficerEditWindow::DrawFormations() {
    canvas.Select();
    GameMouse.Hide();
    canvas.FillRect(336, 192, 121, 97, 0);
    const auto name = GetBattleTexts().formationName;
    for (int j = 1; j < kFormations; ++j)
        DrawCell(336 + 40 * ((j - 1) % 3), 192 + 24 * ((j - 1) / 3), copy.formations[static_cast<size_t>(j)],
                 name != nullptr ? name(j) : nullptr);
    GameMouse.Show();
}

void OfficerEditWindow::EditNumber(int f) {
    std::array<int, kFields>& v = copy.fields;
    char text[96];
    if (f == kLoyalty && (IsRuler() || IsFree())) {
        FormatText(text, FormatMessage(kNoLoyalty), IsRuler() ? RulerWord : FreeOfficerWord);
        ShowMessage(text, 0xFFFF, 0xFFFF);
        return;
    }
    if (f >= kSoldiers && f <= kMorale && IsFree()) {
        FormatText(text, FormatMessage(kFreeTroops), OfficerFieldLabels[f]);
        ShowMessage(text, 0xFFFF, 0xFFFF);
        return;
    }
    if ((f == kTraining || f == kMorale) && v[kSoldiers] == 0) {
        ShowMessage(FormatMessage(kNoSoldiers), 0xFFFF, 0xFFFF);
        return;
    }
    const int maximum = f == kSoldiers ? GetOfficerMaxSoldiers(officer) : FieldMaximum[f];
    FormatText(text, FormatMessage(kValuePrompt), OfficerFieldLabels[f]);
    const uint32_t entry = InputNumber(static_cast<uint32_t>(FieldMinimum[f]), static_cast<uint32_t>(maximum), text, 0xFFFF, true);
    if (entry == kNumberPadCancelled) return;
    const int before = v[static_cast<size_t>(f)];
    v[static_cast<size_t>(f)] = static_cast<int>(entry);
    if (f == 1 || f == 2) copy.bonus[static_cast<size_t>(f)] = GetBestDivisorBonusFor(officer, f == 2, v[static_cast<size_t>(f)]);
    // A seal holder's charm is topped up to 100: a base of 70 gets a bonus of 30.
    if (f == 3 && HoldsSeal(officer)) copy.bonus[3] = 100 - v[3];
    // Losing the last soldiers takes training and morale to 0 with them, matching the refusal
    // above to set either while there are no soldiers.
    if (f == kSoldiers && before != 0 && v[kSoldiers] == 0) {
        v[kTraining] = v[kMorale] = 0;
        DrawField(kTraining);
        DrawField(kMorale);
    }
    DrawField(f);
}

void OfficerEditWindow::ChooseMorality() {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int choice = ChooseFromListAt(pointer.x, pointer.y, 4, MoralityWords, true, 4, 0);
    if (choice < 0 || choice > 3) return;
    copy.fields[kMorality] = choice;
    DrawField(kMorality);
}

void OfficerEditWindow::ChoosePost() {
    const char* refused = IsFree() ? FreeOfficerWord
                        : IsRuler() ? RulerWord
                        : GetOfficerStatus(officer) == StandingInTraining ? InTrainingWord
                        : IsOfficerDevoted(officer) ? PlantedWord : nullptr;
    if (refused != nullptr) {
        char text[64];
        FormatText(text, CannotChangeFormat, refused);
        ShowMessage(text, 0xFFFF, 0xFFFF);
        return;
    }
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int choice = ChooseFromListAt(pointer.x, pointer.y, 6, PostNames, true, 6, 0);
    if (choice < 0 || choice > 5) return;
    copy.fields[kPost] = choice;
    DrawField(kPost);
}

// x and y are relative to the grid, eight cells to a row: x 95, y 30 gives 95 / 40 = 2 and 30 / 24
// = 1, so skill 10. The limit is tested only when a skill is being switched on; an officer loaded
// with more than six can still lose some.
void OfficerEditWindow::ToggleSkill(int x, int y) {
    const size_t s = static_cast<size_t>(x / 40 + 8 * (y / 24));
    if (!copy.skills[s] && std::count(copy.skills.begin(), copy.skills.end(), true) >= kMaxSkills) {
        ShowMessage(FormatMessage(kSkillLimit), 0xFFFF, 0xFFFF);
    } else {
        copy.skills[s] = !copy.skills[s];
        DrawSkills();
    }
    WaitButtonsReleased();
}

void OfficerEditWindow::ToggleFormation(int x, int y) {
    const size_t j = static_cast<size_t>(x / 40 + 3 * (y / 24) + 1);
    copy.formations[j] = !copy.formations[j];
    // Formation 0 is left out of the test because the grid does not show it. If the toggle removed
    // the last visible formation, it is put back, so a click never leaves 1 to 12 all unmarked.
    if (std::none_of(copy.formations.begin() + 1, copy.formations.end(), [](bool b) { return b; })) {
        copy.formations[j] = true;
        ShowMessage(FormatMessage(kLastFormation), 0xFFFF, 0xFFFF);
    }
    DrawFormations();
    WaitButtonsReleased();
}

// Raises the copy only, so closing the window still discards it. Fields shown as dashes are left
// alone: a ruler's loyalty, and a free officer's loyalty, soldiers, training and morale.
void OfficerEditWindow::FillUp() {
    std::array<int, kFields>& v = copy.fields;
    if (!IsFree() && !IsRuler()) v[kLoyalty] = 100;
    v[kVigour] = 100;
    if (!IsFree()) {
        v[kSoldiers] = GetOfficerMaxSoldiers(officer);
        v[kTraining] = v[kMorale] = 100;
    }
    v[kActed] = 0;
    for (int f = 0; f < kFields; ++f) DrawField(f);
}

void OfficerEditWindow::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    const int f = event.id - kFirstField;
    if (f >= 0 && f < kFields) {
        if (f == kMorality) ChooseMorality();
        else if (f == kPost) ChoosePost();
        else if (f == kActed) copy.fields[kActed] ^= 1, DrawField(kActed);
        else EditNumber(f);
        return;
    }
    if (event.id == kFullButton) {
        FillUp();
        return;
    }
    if (event.id == kFaceButton) {
        EndDialogWith(kFaceEditResult);
        return;
    }
    if (EndOnButtons(event)) return;
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    // The two grids are painted cells, not buttons, so a click there is recognised by the
    // pointer's position within the window. Only clicks outside both go on to dragging.
    const int x = pointer.x - position.x, y = pointer.y - position.y;
    if (x >= 8 && x < 328 && y >= 192 && y < 288) {
        ToggleSkill(x - 8, y - 192);
        return;
    }
    if (x >= 336 && x < 456 && y >= 192 && y < 288) {
        ToggleFormation(x - 336, y - 192);
        return;
    }
    DragAndRemember(event);
}

// Writes the copy to the tables. The standing is dealt with last: IsStrategistMaterial receives
// just the officer's number and so judges what is stored, which must already be the new values.
void OfficerEditWindow::Apply() const {
    const int o = officer;
    const std::array<int, kFields>& v = copy.fields;
    SetOfficerWar(o, v[0]);
    SetOfficerIntelligence(o, v[1]);
    SetOfficerPolitics(o, v[2]);
    SetOfficerCharm(o, v[3]);
    SetOfficerLoyalty(o, v[4]);
    SetOfficerDuty(o, v[5]);
    SetOfficerAmbition(o, v[6]);
    SetOfficerCalm(o, v[7]);
    SetOfficerBravery(o, v[8]);
    SetOfficerVigour(o, v[9]);
    SetOfficerSoldiers(o, v[10]);
    SetOfficerTraining(o, v[11]);
    SetOfficerMorale(o, v[12]);
    SetOfficerFame(o, v[13]);
    SetOfficerExperience(o, v[14]);
    SetOfficerMorality(o, v[15]);
    SetOfficerCompatibility(o, v[16]);
    SetOfficerLifespan(o, v[17]);
    const int status = GetOfficerStatus(o);
    // The post is handed over as a bit, post 2 as 1 << 2 = 4. For a ruler, or a value outside 0 to
    // 5, nothing is assigned here.
    if (status != StandingRuler && v[kPost] >= 0 && v[kPost] <= 5) AssignOfficerPosts(o, 1 << v[kPost]);
    if (v[kActed] != 0) SetOfficerActed(o);
    else ClearOfficerActed(o);
    int marked = 0;
    for (int s = 0; s < kSkillCount; ++s) {
        if (copy.skills[static_cast<size_t>(s)]) {
            LearnOfficerTactic(o, s);
            ++marked;
        } else {
            ForgetOfficerTactic(o, s);
        }
    }
    SetOfficerTacticSteps(o, marked);
    // Starts at 0, unlike the grid, so formation 0 is written back as it was loaded.
    for (int j = 0; j < kFormations; ++j) {
        if (copy.formations[static_cast<size_t>(j)]) LearnOfficerFormation(o, j);
        else ForgetOfficerFormation(o, j);
    }
    // A strategist who no longer qualifies becomes an ordinary officer and keeps at most 8000
    // soldiers. With 10000, the other 2000 go to his city's reserve, along with his training and
    // morale, before his own number is cut.
    if (status == StandingStrategist && !IsStrategistMaterial(o)) {
        SetOfficerStatus(o, StandingOfficer);
        const int soldiers = GetOfficerAttribute(o, AttrSoldiers);
        if (soldiers > kStrategistSoldiers) {
            MergeCityReserve(GetOfficerCity(o), soldiers - kStrategistSoldiers, GetOfficerAttribute(o, AttrTraining),
                             GetOfficerAttribute(o, AttrMorale));
            SetOfficerSoldiers(o, kStrategistSoldiers);
        }
    } else if (status != StandingRuler && status != StandingStrategist && status != StandingFree &&
               IsStrategistMaterial(o)) {
        SetOfficerStatus(o, StandingStrategist);
        SetOfficerRank(o, 255);
    }
}

}  // namespace

// Returns 1 on either way out, whether the changes were applied or dropped, so the caller cannot
// tell them apart by the result.
int EditOfficerData(int officer) {
    // The editor, the face painter and the face selection take turns: the
    // painter's "exchange" goes on to the selection, which always comes
    // back to the painter; closing the painter comes back to the editor.
    OfficerEditWindow window(officer);
    int page = 0;
    for (;;) {
        if (page == 0) {
            FaceWorkSlotFilled = false;
            window.Start();
            window.canvas.SetColor(15);
            window.canvas.SetTextMode(kCanvasTextTransparent);
            const int result = TakeDialogResult();
            window.Close();
            if (result != kFaceEditResult) {
                if (result == 1) window.Apply();
                return 1;
            }
            page = 1;
        } else if (page == 1) {
            page = PaintFace(officer) == 0 ? 2 : 0;
        } else {
            SelectFace(officer);
            page = 1;
        }
    }
}
