/*
 * Builds one officer in shared working state and writes him to his slot: form values, registry
 * records, kin lists and the typed name. A new officer first goes through StartFreshOfficer, where
 * traits decide the type and the type decides which ability rolls apply. RunFormWindow then shows
 * the modal form; its buttons and arrows change the working state and redraw the areas affected.
 * OK calls RegisterOfficer, which copies the working state into the slot, while the name button,
 * cancel and a right click end the form without that call.
 */
#include "editors/registration_form.h"

#include <algorithm>
#include <cstdio>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/random.h"
#include "editors/kin_links.h"
#include "editors/name_pad.h"
#include "editors/registry_file.h"
#include "editors/registry_pickers.h"
#include "editors/registry_state.h"
#include "editors/registry_texts.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "ui/button_drawing.h"
#include "ui/dialog_result.h"
#include "ui/face_cache.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"

// A value is base plus a random number below range, so base 30 with range 41 gives 30 to 70. The
// derived type picks the row.
const AbilityRoll RollTable[3] = {
    {{30, 35, 30, 25, 40}, {41, 41, 41, 41, 21}},
    {{20, 40, 40, 30, 40}, {21, 41, 41, 41, 21}},
    {{60, 30, 20, 30, 40}, {21, 41, 21, 41, 21}},
};

// The limit for raising an ability is its cap plus a random allowance: cap 85 with range 10 ends
// between 85 and 94. RaiseAbility applies it; RerollAbilities does not look at it and can set 100.
const AbilityCap AbilityCaps[3] = {
    {{85, 90, 85, 80}, {10, 5, 10, 10}},
    {{55, 95, 95, 85}, {30, 5, 5, 5}},
    {{95, 85, 55, 85}, {5, 10, 30, 5}},
};

namespace {

constexpr int kFormId = 563;
constexpr int kNameButton = 100, kAgeButton = 101, kGenderButton = 102, kRerollButton = 103, kParentButton = 104,
              kChildButton = 105, kFaceButton = 106, kOkButton = 1000, kCancelButton = 1001;
constexpr uint32_t kOkPicture = 13952, kOkPressed = 14352, kCancelPicture = 14752, kCancelPressed = 15152;
constexpr int kAgeTitle = 13049, kBonusLeftQuestion = 13063;
constexpr int kBonus = 4;
// A streak re-roll takes this off the bonus points at its end and adds it back before the next
// climb, so the deduction does not pile up.
constexpr int kStreakBonusStep = 15;
constexpr int kFullStreak = 8;
constexpr int kFormW = 416, kFormH = 192;

// The kin redraw callback receives no form and finds it here. Start sets the pointer and Close
// clears it.
RegistrationForm* OpenForm = nullptr;
// Where the player last dragged the form, for the rest of the run.
Point FormPlace{0xFFFF, 0};

void RedrawOpenFormNames() {
    if (OpenForm != nullptr) OpenForm->DrawNames();
}

// An entry of 0xFFFF counts as no answer. With mustAnswer the question is repeated after a
// message; otherwise -1 tells the caller to keep the old age.
int AskAge(bool mustAnswer) {
    for (;;) {
        const uint32_t age = InputNumber(1, 49, FormatMessage(kAgeTitle), 0xFFFF, true);
        if (age != 0xFFFF) return static_cast<int>(age);
        if (!mustAnswer) return -1;
        ShowMessage(FormNoInputText, 0xFFFF, 0xFFFF);
    }
}

// Gender is held twice, as a form value and as bit 0x4000 of the trait word, and both must change
// together.
void SetFemale(int female) {
    FormValues().female = female;
    OfficerProfile& profile = Registry().workProfile;
    profile.traits = static_cast<uint16_t>((profile.traits & ~0x4000) | (female ? 0x4000 : 0));
}

}  // namespace

int SignatureAbility(int type) { return type == TypeStrategist ? 1 : type == TypeWarrior ? 0 : 3; }

// Bits 8..10 minus bits 11..13 of the trait word: 5 and 3 give 2, a strategist; 3 and 5 give -2, a
// warrior; 4 and 3 give 1, an all-rounder. The type is also stored, because the ability rolls
// index their tables by it.
int DeriveOfficerType() {
    const uint16_t traits = Registry().workProfile.traits;
    const int d = ((traits >> 8) & 7) - ((traits >> 11) & 7);
    const int type = d >= 2 ? TypeStrategist : d <= -2 ? TypeWarrior : TypeAllRound;
    FormValues().type = type;
    return type;
}

// Needs the type to be derived first. A range of 5 gives an allowance of 0 to 4.
void RollAbilityAllowances() {
    RegistrationValues& v = FormValues();
    for (int i = 0; i < 4; ++i) v.allowances[i] = RandomBelow(static_cast<uint32_t>(AbilityCaps[v.type].allowanceRange[i]));
}

// The result is kept twice: abilities takes the player's changes, while rolled stays as the floor
// for LowerAbility and the starting point of a streak climb.
void RollAbilities() {
    RegistrationValues& v = FormValues();
    const AbilityRoll& roll = RollTable[v.type];
    for (int i = 0; i < kRegistryAbilities; ++i) {
        v.abilities[i] = roll.base[i] + RandomBelow(static_cast<uint32_t>(roll.range[i]));
        v.rolled[i] = v.abilities[i];
    }
}

// Fills bits 0 to 13 of the trait word afresh and keeps only the gender bit, so gender may be set
// beforehand. The type must be derived again afterwards.
void RollTraits() {
    RegistryState& r = Registry();
    uint16_t traits = static_cast<uint16_t>(r.workProfile.traits & 0x4000);
    traits |= static_cast<uint16_t>(RandomBelow(16));
    traits |= static_cast<uint16_t>(RandomBelow(16) << 4);
    traits |= static_cast<uint16_t>(RandomBelow(8) << 8);
    traits |= static_cast<uint16_t>(RandomBelow(8) << 11);
    r.workProfile.traits = traits;
    // The lifespan field takes 5 to 7 in bits 3 to 5; the other status bits stay.
    r.work.status = static_cast<uint16_t>((r.work.status & ~StatusLifespanMask) | ((5 + RandomBelow(3)) << 3));
    r.work.posts = static_cast<uint8_t>((r.work.posts & ~MoralityMask) | (RandomBelow(4) << 6));
    r.workProfile.compatibility = static_cast<uint8_t>(RandomBelow(151));
}

// Without a streak the chance is 1 percent. After the first hit it is 80, then 60, 40 and 20, and
// 10 from the fifth hit on.
int StreakChance() {
    const RegistrationValues& v = FormValues();
    if (!v.streak) return 1;
    static constexpr int kChances[5] = {80, 60, 40, 20, 10};
    return kChances[std::clamp(v.streakCount, 1, 5) - 1];
}

// Replaces the abilities, dropping points moved with the arrows. Abilities ahead of the signature
// one in the loop still see the streak state of the previous re-roll; those after it, the bonus
// points included, see the state just decided.
void RerollAbilities() {
    RegistrationValues& v = FormValues();
    v.regenerate = 1;
    const AbilityRoll& roll = RollTable[v.type];
    const int signature = SignatureAbility(v.type);
    for (int i = 0; i < kRegistryAbilities; ++i) {
        if (i == signature) {
            // A hit starts or extends the streak and sets a fixed value instead of a table roll; a
            // miss ends the streak and rolls normally.
            if (PercentChance(static_cast<uint32_t>(StreakChance()))) {
                v.streak = 1;
                ++v.streakCount;
                v.abilities[i] = v.type == TypeAllRound ? 90 : 100;
                continue;
            }
            v.streak = 0;
            v.streakCount = 0;
            v.abilities[i] = roll.base[i] + RandomBelow(static_cast<uint32_t>(roll.range[i]));
            continue;
        }
        if (v.streak) {
            // hi is one past the highest value the table can give, so hi - 1 is the ceiling of the
            // climb.
            const int hi = roll.base[i] + roll.range[i];
            int previous = v.rolled[i];
            // Restores the earlier deduction before climbing. Rolled points of 40 become 55, climb
            // to 56..60 and end as 41..45 once 15 is taken off again.
            if (i == kBonus) previous = std::min(previous + kStreakBonusStep, 60);
            if (previous >= hi - 1) {
                v.abilities[i] = hi - 1;
            } else {
                // In a streak the value climbs by at least one from the last roll. With 50 rolled
                // and hi at 71, the sum is 51 to 71 and is held to 70.
                v.abilities[i] = std::min(previous + 1 + RandomBelow(static_cast<uint32_t>(hi - previous)), hi - 1);
            }
        } else {
            v.abilities[i] = roll.base[i] + RandomBelow(static_cast<uint32_t>(roll.range[i]));
        }
    }
    if (v.streak) v.abilities[kBonus] = std::max(0, v.abilities[kBonus] - kStreakBonusStep);
    // The eighth hit in a row overrides everything rolled above: four abilities at 100, no bonus
    // points, and the streak starts over.
    if (v.streakCount >= kFullStreak) {
        for (int i = 0; i < 4; ++i) v.abilities[i] = 100;
        v.abilities[kBonus] = 0;
        v.streak = 0;
        v.streakCount = 0;
    }
    // The new values become the floor for the down arrows and the base of the next climb.
    std::copy(std::begin(v.abilities), std::end(v.abilities), v.rolled);
}

// Moves one point from the bonus to an ability, so their sum stays the same. With cap 85 and
// allowance 7 it stops at 92; an ability already above its limit is left alone.
bool RaiseAbility(int ability) {
    RegistrationValues& v = FormValues();
    if (ability < 0 || ability > 3) return false;
    if (v.abilities[kBonus] <= 0 || v.abilities[ability] >= AbilityCaps[v.type].cap[ability] + v.allowances[ability]) return false;
    ++v.abilities[ability];
    --v.abilities[kBonus];
    return true;
}

// Gives back only points added since the last roll or since the form opened. Testing for equality
// is enough, as both values start equal and move by single steps.
bool LowerAbility(int ability) {
    RegistrationValues& v = FormValues();
    if (ability < 0 || ability > 3) return false;
    if (v.abilities[ability] == v.rolled[ability]) return false;
    --v.abilities[ability];
    ++v.abilities[kBonus];
    return true;
}

// Sets bit 0 and two different bits from 1 to 11, and keeps the top four bits of the word.
void RollFormations() {
    int first = 1 + RandomBelow(11);
    int second = 1 + RandomBelow(10);
    // Shifting past the first pick keeps the two apart without drawing again: first 4 and second 4
    // give 4 and 5, while second 3 stays 3.
    if (second >= first) ++second;
    Registry().workProfile.formations = static_cast<uint16_t>(1u | (1u << first) | (1u << second) |
                                                              (Registry().workProfile.formations & ~0x0FFFu));
}

// The order matters. Gender comes before the traits, which keep its bit, and before the face,
// which is picked by it; traits come before the type, and the type before allowances and
// abilities.
void StartFreshOfficer() {
    RegistryState& r = Registry();
    RegistrationValues& v = FormValues();
    KinLists& kin = Kin();
    kin.parentChanged = kin.childrenChanged = 0;
    kin.rememberedKin = 0;
    kin.chosenCount = 0;
    kin.formerParent = kNoSlot;
    ClearKinLists();
    v.age = 0;
    v.female = 0;
    std::fill(std::begin(v.abilities), std::end(v.abilities), 0);
    std::fill(std::begin(v.allowances), std::end(v.allowances), 0);
    v.face = 0;
    r.workProfile.parent = 0xFFFF;
    r.workProfile.kin = 0;
    // Makes RegisterOfficer give him formations and tactics as well.
    v.regenerate = 1;
    r.newOfficer = 1;
    r.editedSlot = FindFreeRegistrySlot();
    v.age = AskAge(true);
    SetFemale(PickGender());
    RollTraits();
    DeriveOfficerType();
    RollAbilityAllowances();
    v.face = PickFace(v.female, 0);
    RollAbilities();
    EditParent(1);
    EditChildren(1);
}

// Writes whole records first and single values after them, since the record copy would overwrite
// anything set earlier.
int RegisterOfficer() {
    RegistryState& r = Registry();
    RegistrationValues& v = FormValues();
    // Asked before anything is changed, so answering no leaves the working state as it was.
    if (v.abilities[kBonus] > 0 && AskYesNo(FormatMessage(kBonusLeftQuestion)) == 0) return 0;
    // Clearing the flag here keeps a later registration of the same officer from counting him
    // twice.
    if (r.newOfficer) {
        ++r.count;
        r.newOfficer = 0;
    }
    const NameEntryBuffer& entry = NameEntry();
    OfficerProfile& profile = r.workProfile;
    std::fill(std::begin(profile.name), std::end(profile.name), uint8_t{0});
    // Each of the four 16-bit character codes is stored high byte first: 0x8140 becomes 0x81,
    // 0x40.
    for (int i = 0; i < 4; ++i) {
        profile.name[2 * i] = static_cast<uint8_t>(entry.name[i] >> 8);
        profile.name[2 * i + 1] = static_cast<uint8_t>(entry.name[i] & 0xFF);
    }
    std::fill(std::begin(profile.reading), std::end(profile.reading), uint8_t{0});
    // The reading is padded with blanks to ten characters; trailing ones are cut and the rest of
    // the field stays zero.
    int length = 10;
    while (length > 0 && entry.reading[length - 1] == ' ') --length;
    std::copy_n(entry.reading, length, profile.reading);
    // Runs before the records are copied, so that changes it makes to the working profile go into
    // the slot too.
    CommitKinLinks();
    profile.person = static_cast<uint16_t>(v.face);
    const int slot = r.editedSlot;
    // Formations, and below them tactics, are drawn anew only for a new or re-rolled officer;
    // other edits keep the old ones.
    if (v.regenerate) RollFormations();
    GetOfficerStateRecord(slot) = r.work;
    GetOfficerProfileRecord(slot) = profile;
    if (v.regenerate) SetOfficerFormation(slot, 255);
    // Age is stored as a birth year: 20 becomes 64.
    SetOfficerBirthYear(slot, 84 - v.age);
    SetOfficerWar(slot, v.abilities[0]);
    SetOfficerIntelligence(slot, v.abilities[1]);
    SetOfficerPolitics(slot, v.abilities[2]);
    SetOfficerCharm(slot, v.abilities[3]);
    SetOfficerStatus(slot, OfficerGeneral);
    AssignOfficerPosts(slot, PostSpecial);
    if (v.regenerate && GetRegistryServices().planTactics != nullptr)
        GetRegistryServices().planTactics(slot, v.abilities[0], v.abilities[1]);
    // The working records follow what the slot now holds.
    r.work = GetOfficerStateRecord(slot);
    r.workProfile = GetOfficerProfileRecord(slot);
    r.modified = 1;
    return 1;
}

// The buttons are members and are destroyed before the base window, so they must be detached here.
// RunFormWindow has usually called Close already.
RegistrationForm::~RegistrationForm() { Close(); }

void RegistrationForm::Start() {
    const Point origin = GameScreenOrigin();
    // An x of 0xFFFF means the form has not been dragged yet, and it opens at its default offset
    // from the screen origin.
    const Point place = FormPlace.x != 0xFFFF ? FormPlace : Point(origin.x + 112, origin.y + 104);
    CreateModal(kFormId, place.x, place.y, kFormW, kFormH);
    struct Spec {
        TextButton* button;
        int id, x, y, w;
        const char* label;
    };
    const Spec specs[] = {
        {&name_, kNameButton, 80, 48, 56, FormNameLabel},      {&age_, kAgeButton, 80, 70, 56, FormAgeLabel},
        {&gender_, kGenderButton, 80, 92, 56, FormGenderLabel}, {&reroll_, kRerollButton, 240, 32, 168, FormRerollLabel},
        {&parent_, kParentButton, 8, 140, 32, FormParentLabel}, {&child_, kChildButton, 8, 164, 32, FormChildLabel},
        {&face_, kFaceButton, 8, 116, 64, FormFaceLabel},
    };
    for (const Spec& s : specs) {
        s.button->InitBounds(s.id, s.x, s.y, s.w, 20);
        s.button->label = s.label;
        AddChild(s.button);
    }
    ok_.InitBounds(kOkButton, 332, 8, 40, 20, kOkPicture, kOkPressed, false);
    cancel_.InitBounds(kCancelButton, 372, 8, 40, 20, kCancelPicture, kCancelPressed, false);
    AddChild(&ok_);
    AddChild(&cancel_);
    OpenForm = this;
    SetKinRedraw(RedrawOpenFormNames);
    GameWindow::Open();
}

// May run twice, from RunFormWindow and from the destructor: the base window is closed only while
// open, and the shared pointer is cleared only if it is still this form.
int RegistrationForm::Close() {
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (Control* c : {static_cast<Control*>(&name_), static_cast<Control*>(&age_), static_cast<Control*>(&gender_),
                       static_cast<Control*>(&reroll_), static_cast<Control*>(&parent_), static_cast<Control*>(&child_),
                       static_cast<Control*>(&face_), static_cast<Control*>(&ok_), static_cast<Control*>(&cancel_)})
        RemoveChild(c);
    if (OpenForm == this) {
        OpenForm = nullptr;
        SetKinRedraw(nullptr);
    }
    return closed;
}

void RegistrationForm::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(8, 8, FormTitleText);
    canvas.PutTextAt(144, 8, FormTypeText);
    DrawType();
    DrawNameAndReading();
    DrawAge();
    DrawGender();
    canvas.SetDialogText();
    for (int i = 0; i < kRegistryAbilities; ++i) canvas.PutTextAt(240, 56 + 20 * i, AbilityRowLabels[i]);
    DrawAbilities();
    for (int arrow = 0; arrow < 8; ++arrow) DrawArrow(arrow, 0);
    DrawNames();
    DrawFaceArea();
}

void RegistrationForm::DrawType() {
    canvas.Select();
    canvas.FillBackground(184, 8, 64, 16, 9, 5, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(184, 8, OfficerTypeLabels[FormValues().type]);
}

// The reading has a fixed width and may lack a terminator, so each character is drawn as its own
// string in an 8-pixel column. Blanks keep their column.
void RegistrationForm::DrawNameAndReading() {
    canvas.Select();
    canvas.FillBackground(144, 32, 88, 36, 9, 5, 0);
    canvas.SetDialogText();
    const NameEntryBuffer& entry = NameEntry();
    for (int i = 0; i < 10; ++i) {
        if (entry.reading[i] == ' ' || entry.reading[i] == 0) continue;
        const char text[2] = {static_cast<char>(entry.reading[i]), '\0'};
        canvas.PutTextAt(144 + 8 * i, 32, text);
    }
    canvas.PutTextAt(144, 50, WorkingNameText());
}

void RegistrationForm::DrawAge() {
    canvas.Select();
    canvas.FillBackground(144, 72, 32, 16, 9, 5, 0);
    canvas.SetDialogText();
    char text[8];
    // Age 0 means not yet given.
    if (FormValues().age == 0) std::snprintf(text, sizeof text, "--");
    else std::snprintf(text, sizeof text, "%2u", static_cast<unsigned>(FormValues().age));
    canvas.PutTextAt(144, 72, text);
    canvas.PutTextAt(160, 72, FormYearsText);
}

void RegistrationForm::DrawGender() {
    canvas.Select();
    canvas.FillBackground(144, 94, 16, 16, 9, 5, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(144, 94, FormValues().female ? FormFemaleText : FormMaleText);
}

// Shows the current value with the rolled one in brackets beside it, so the player sees how far
// the down arrow can go.
void RegistrationForm::DrawAbilities() {
    const RegistrationValues& v = FormValues();
    canvas.Select();
    GameMouse.Hide();
    canvas.SetDialogText();
    char text[16];
    for (int i = 0; i < 4; ++i) {
        canvas.FillBackground(296, 56 + 20 * i, 64, 16, 9, 5, 0);
        std::snprintf(text, sizeof text, "%3u", static_cast<unsigned>(v.abilities[i]));
        canvas.PutTextAt(296, 56 + 20 * i, text);
        std::snprintf(text, sizeof text, "(%3u)", static_cast<unsigned>(v.rolled[i]));
        canvas.PutTextAt(320, 56 + 20 * i, text);
    }
    // The bonus points sit on the fifth row, 56 + 20 * 4 = 136.
    canvas.FillBackground(336, 136, 16, 16, 9, 5, 0);
    std::snprintf(text, sizeof text, "%2u", static_cast<unsigned>(v.abilities[kBonus]));
    canvas.PutTextAt(336, 136, text);
    GameMouse.Show();
}

void RegistrationForm::DrawNames() {
    const KinLists& kin = Kin();
    canvas.Select();
    GameMouse.Hide();
    // The parent's name stops short of the bonus points beside it.
    canvas.FillBackground(48, 142, 184, 16, 9, 5, 0);
    canvas.FillBackground(48, 166, 360, 16, 9, 5, 0);
    canvas.SetDialogText();
    if (kin.parentSlot != kNoSlot) canvas.PutTextAt(48, 142, GetOfficerName(kin.parentSlot));
    for (int k = 0; k < 5; ++k)
        if (kin.children[k] != kNoSlot) canvas.PutTextAt(48 + 72 * k, 166, GetOfficerName(kin.children[k]));
    GameMouse.Show();
}

void RegistrationForm::DrawFaceArea() {
    canvas.Select();
    GameMouse.Hide();
    canvas.FillBackground(8, 32, 64, 80, 9, 5, 0);
    // Face 0 means none chosen; the area is then just cleared.
    if (FormValues().face != 0) DrawFace(canvas, 8, 32, FormValues().face, 0, false);
    GameMouse.Show();
}

// Arrows 0..3 raise and 4..7 lower the ability of row arrow % 4, so arrow 6 lowers ability 2 at x
// 392, y 96. ArrowAtPointer repeats this geometry and must change with it.
void RegistrationForm::DrawArrow(int arrow, int pressed) {
    canvas.Select();
    const int x = arrow < 4 ? 368 : 392, y = 56 + 20 * (arrow % 4);
    GameMouse.Hide();
    DrawLabelBox(x, y, 16, 16, arrow < 4 ? "\x81\xA3" : "\x81\xA5", 14, pressed, 0);  // ▲ ▼
    GameMouse.Show();
}

// The arrows are painted, not child controls, so clicks are matched by position relative to the
// form.
int RegistrationForm::ArrowAtPointer() const {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const int x = pointer.x - position.x, y = pointer.y - position.y;
    for (int arrow = 0; arrow < 8; ++arrow) {
        const int ax = arrow < 4 ? 368 : 392, ay = 56 + 20 * (arrow % 4);
        if (x >= ax && x < ax + 16 && y >= ay && y < ay + 16) return arrow;
    }
    return -1;
}

// Steps once at once, waits up to ten frames, then repeats every three frames while the button is
// held. A short click thus moves one point.
void RegistrationForm::RunArrow(int arrow) {
    DrawArrow(arrow, 1);
    auto step = [&] {
        if (arrow < 4 ? RaiseAbility(arrow) : LowerAbility(arrow - 4)) DrawAbilities();
    };
    step();
    int held = 0;
    while (IsLeftButtonDown() && held < 10) {
        WaitFrame();
        ++held;
    }
    while (IsLeftButtonDown()) {
        step();
        WaitFrames(3);
    }
    DrawArrow(arrow, 0);
}

// Only marks the dialog as done; RunFormWindow collects the result and closes the window.
void RegistrationForm::End(int result) {
    DialogResult.result = result;
    DialogResult.done = 1;
}

int RegistrationForm::OnRightClick(PanelEvent&) {
    End(1);
    return 1;
}

void RegistrationForm::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    RegistrationValues& v = FormValues();
    switch (event.id) {
    // The only way to end with 0; changes made so far remain in the working state.
    case kNameButton: End(0); return;
    case kAgeButton: {
        // Age, gender and face can all break kin links, so each asks first and redraws the kin
        // names afterwards.
        if (!ConfirmKinBreak()) return;
        const int age = AskAge(false);
        if (age > 0) v.age = age;
        DrawAge();
        DrawNames();
        return;
    }
    case kGenderButton:
        if (!ConfirmKinBreak()) return;
        SetFemale(1 - v.female);
        // The old face belonged to the other gender, so a new one is picked at once.
        v.face = PickFace(v.female, 0);
        DrawGender();
        DrawFaceArea();
        DrawNames();
        return;
    case kFaceButton: {
        if (!ConfirmKinBreak()) return;
        const int face = PickFace(v.female, 1);
        // 0xFFFF means no face was picked, and the old one stays.
        if (face != 0xFFFF) v.face = face;
        DrawFaceArea();
        DrawNames();
        return;
    }
    case kRerollButton: RerollAbilities(); DrawAbilities(); return;
    case kParentButton: EditParent(0); return;
    case kChildButton: EditChildren(0); return;
    case kOkButton:
        if (RegisterOfficer()) End(1);
        return;
    case kCancelButton: End(1); return;
    default: break;
    }
    const int arrow = ArrowAtPointer();
    if (arrow >= 0) {
        RunArrow(arrow);
        return;
    }
    // A press on the form's own surface drags it, and the new place is remembered for the next
    // opening.
    if (event.id == id && DragWithMouse()) FormPlace = position;
}

int RunFormWindow() {
    RegistrationValues& v = FormValues();
    // What the officer has on opening becomes the floor for the down arrows, even points raised
    // before a detour through the name button. A streak does not outlive the form either.
    std::copy(std::begin(v.abilities), std::end(v.abilities), v.rolled);
    v.streak = 0;
    v.streakCount = 0;
    RegistrationForm form;
    form.Start();
    const int result = TakeDialogResult();
    form.Close();
    return result == 0 ? 0 : 1;
}
