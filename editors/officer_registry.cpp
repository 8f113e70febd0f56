/*
 * Drives the officer registry, in which the player enters, changes and deletes his own officers,
 * as a walk through a table of steps. RunOfficerRegistry loads the officers and then runs the
 * current step, whose return value selects one of two offsets to the next. The menu, the name pads
 * and the form do not call each other but share state through Registry(), NameEntry(),
 * FormValues() and Kin(); the action and loaded fields tell the form step what to do. The menu
 * saves to the file only after the player agrees, on request or when leaving.
 */
#include "editors/officer_registry.h"

#include <algorithm>
#include <vector>

#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "data/custom_files.h"
#include "data/officer_lists.h"
#include "editors/kin_links.h"
#include "editors/name_pad.h"
#include "editors/registration_form.h"
#include "editors/registry_file.h"
#include "editors/registry_state.h"
#include "editors/registry_texts.h"
#include "media/input_waits.h"
#include "screens/kept_table.h"
#include "screens/officer_table.h"
#include "ui/dialog_result.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

// Each row holds a step, its offset after a non-zero result and its offset after 0. From the menu
// (0) a new officer goes through name (1) and reading (2) to the form (3); a 0 from 1, 2 or 3
// lands on the menu. Success in the form goes on to 4 and 5, which change the name and reading and
// lead back to 3. A 0 from the menu gives -1, which ends the loop.
const RegistryStep RegistryStepTable[6] = {
    {RunRegistryMenu, 1, -1},    {EnterOfficerName, 1, -1}, {EnterOfficerReading, 1, -2},
    {RunRegistrationForm, 1, -3}, {EnterOfficerName, 1, -1}, {EnterOfficerReading, -2, -2},
};

namespace {

constexpr int kMenuId = 564;
constexpr int kLeaveButton = 100, kSaveButton = 101, kNewButton = 102, kChangeButton = 103, kDeleteButton = 104;
constexpr int kMenuTitle = 13047, kLeaveQuestion = 13048, kNobodyNotice = 13051, kFullNotice = 13052;
constexpr int kChangeListTitle = 13057, kSaveFailedNotice = 13058, kDeleteListTitle = 13061, kSaveQuestion = 13067;
constexpr int kSavedNotice = 13076, kDeleteQuestion = 13084;
constexpr uint32_t kAbilityColumns = 0x3C0;
constexpr uint32_t kEnd = 0xFFFF;

// Where the player last dragged the menu, for the rest of the run.
Point MenuPlace{0xFFFF, 0};

// The occupied slots in slot order, ended by 0xFFFF.
std::vector<uint32_t> OccupiedSlots() {
    // The end mark makes the list one longer than the number of officers, so a size of 1 means
    // nobody and size - 1 is the count.
    std::vector<uint32_t> list;
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot)
        if (IsRegistrySlotOccupied(slot)) list.push_back(static_cast<uint32_t>(slot));
    list.push_back(kEnd);
    return list;
}

// Runs each time the loop comes back to the menu, so that a name left from one officer does not
// appear for the next. Empty name characters are 0, but empty reading characters are spaces.
void ResetNameBuffers() {
    NameEntryBuffer& entry = NameEntry();
    std::fill(std::begin(entry.name), std::end(entry.name), uint16_t{0});
    std::fill(std::begin(entry.committedName), std::end(entry.committedName), uint16_t{0});
    std::fill(std::begin(entry.reading), std::end(entry.reading), uint8_t{' '});
    std::fill(std::begin(entry.committedReading), std::end(entry.committedReading), uint8_t{' '});
    Registry().newOfficer = 0;
    FormValues().regenerate = 0;
}

// Saves, telling the player how it went; a failed save keeps the edits.
bool SaveTelling() {
    if (SaveCustomOfficers() == 0) {
        ShowMessage(FormatMessage(kSaveFailedNotice), 0xFFFF, 0xFFFF);
        return false;
    }
    ShowMessage(FormatMessage(kSavedNotice), 0xFFFF, 0xFFFF);
    // Cleared only after a successful save, so that Leave goes on asking while there are edits the
    // file does not hold.
    Registry().modified = 0;
    return true;
}

}  // namespace

RegistryMenu::~RegistryMenu() { Close(); }

void RegistryMenu::Start() {
    const Point origin = GameScreenOrigin();
    // An x of 0xFFFF means the menu has not been dragged yet. The default centres the 240 x 112
    // window on the 640 x 400 game screen: (640 - 240) / 2 = 200 and (400 - 112) / 2 = 144.
    const Point place = MenuPlace.x != 0xFFFF ? MenuPlace : Point(origin.x + 200, origin.y + 144);
    CreateModal(kMenuId, place.x, place.y, 240, 112);
    struct Spec {
        TextButton* button;
        int id, x, y, w, h;
        const char* label;
    };
    const Spec specs[] = {
        {&menu_, kLeaveButton, 184, 8, 48, 24, RegistryMenuLabel},
        {&save_, kSaveButton, 136, 8, 48, 24, RegistrySaveLabel},
        {&new_, kNewButton, 136, 36, 96, 20, RegistryNewLabel},
        {&change_, kChangeButton, 136, 60, 96, 20, RegistryChangeLabel},
        {&delete_, kDeleteButton, 136, 84, 96, 20, RegistryDeleteLabel},
    };
    for (const Spec& s : specs) {
        s.button->InitBounds(s.id, s.x, s.y, s.w, s.h);
        s.button->label = s.label;
        AddChild(s.button);
    }
    GameWindow::Open();
}

int RegistryMenu::Close() {
    const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
    for (TextButton* b : {&menu_, &save_, &new_, &change_, &delete_}) RemoveChild(b);
    return closed;
}

void RegistryMenu::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
    canvas.SetDialogText();
    canvas.PutTextAt(8, 10, FormatMessage(kMenuTitle));
    canvas.PutTextAt(32, 38, RegistryContentsText);
}

int RegistryMenu::OnRightClick(PanelEvent&) {
    Leave();
    return 1;
}

// Ends the menu with result 1, which RunRegistryMenu turns into 0 and the step table into the end
// of the registry. Answering no to the question leaves without saving.
void RegistryMenu::Leave() {
    WaitButtonsReleased();
    if (Registry().modified && AskYesNo(FormatMessage(kLeaveQuestion)) != 0) {
        // A save that failed keeps the menu open, the edits with it.
        if (!SaveTelling()) return;
    }
    DialogResult.result = 1;
    DialogResult.done = 1;
}

void RegistryMenu::Save() {
    if (AskYesNo(FormatMessage(kSaveQuestion)) == 0) return;
    SaveTelling();
}

void RegistryMenu::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    RegistryState& r = Registry();
    switch (event.id) {
    case kLeaveButton: Leave(); return;
    case kSaveButton: Save(); return;
    case kNewButton:
        if (r.count >= kRegistrySlots) {
            ShowMessage(FormatMessage(kFullNotice), 0xFFFF, 0xFFFF);
            return;
        }
        r.action = RegistryNew;
        // A new officer has nothing to fetch. After the form's first showing the action becomes
        // RegistryChange, and with loaded set a return from the name pad does not ask for a slot
        // or overwrite the work in progress.
        r.loaded = 1;
        break;
    case kChangeButton:
    case kDeleteButton:
        r.action = event.id == kChangeButton ? RegistryChange : RegistryDelete;
        r.loaded = 0;
        break;
    default:
        if (event.id == id && DragWithMouse()) MenuPlace = position;
        return;
    }
    DialogResult.result = 0;
    DialogResult.done = 1;
}

int RunRegistryMenu() {
    RegistryMenu menu;
    menu.Start();
    const int result = TakeDialogResult();
    menu.Close();
    return result == 0 ? 1 : 0;
}

int ChooseRegisteredOfficer() {
    std::vector<uint32_t> list = OccupiedSlots();
    if (list.size() <= 1) return kNoSlot;
    const int chosen = ChooseOfficer(list.data(), kAbilityColumns, 0, FormatMessage(kChangeListTitle));
    return chosen >= kFirstRegistrySlot && chosen <= kLastRegistrySlot ? chosen : kNoSlot;
}

int LoadOfficerForEditing() {
    RegistryState& r = Registry();
    if (r.count == 0) {
        ShowMessage(FormatMessage(kNobodyNotice), 0xFFFF, 0xFFFF);
        return 0;
    }
    const int slot = ChooseRegisteredOfficer();
    if (slot == kNoSlot) return 0;
    ClearKinLists();
    r.editedSlot = slot;
    r.work = GetOfficerStateRecord(slot);
    r.workProfile = GetOfficerProfileRecord(slot);
    NameEntryBuffer& entry = NameEntry();
    // Two stored bytes make one code, high byte first: 0x88 and 0xC0 give 0x88C0. The buffer has
    // room for six characters, so the two beyond an officer's name are set to 0.
    for (int i = 0; i < 4; ++i)
        entry.name[i] = static_cast<uint16_t>(r.workProfile.name[2 * i] << 8 | r.workProfile.name[2 * i + 1]);
    std::fill(entry.name + 4, entry.name + 6, uint16_t{0});
    std::copy_n(entry.name, 6, entry.committedName);
    for (int i = 0; i < 10; ++i) entry.reading[i] = r.workProfile.reading[i] == 0 ? ' ' : r.workProfile.reading[i];
    // Past the stored reading's end the pad sees spaces.
    for (int i = 0; i < 10; ++i)
        if (r.workProfile.reading[i] == 0) {
            std::fill(entry.reading + i, entry.reading + 10, uint8_t{' '});
            break;
        }
    std::copy_n(entry.reading, 10, entry.committedReading);
    RegistrationValues& v = FormValues();
    v.face = r.workProfile.person;
    KinLists& kin = Kin();
    int children = 0;
    // Kinship is stored as person numbers, while the lists hold slots, so both directions need a
    // search. At most five children are taken, in slot order.
    for (int other = kFirstRegistrySlot; other <= kLastRegistrySlot && children < 5; ++other)
        if (other != slot && IsRegistrySlotOccupied(other) && GetOfficerParent(other) == v.face) kin.children[children++] = other;
    kin.parentSlot = kNoSlot;
    if (r.workProfile.parent != 0xFFFF) {
        for (int other = kFirstRegistrySlot; other <= kLastRegistrySlot; ++other)
            if (other != slot && IsRegistrySlotOccupied(other) && GetOfficerPerson(other) == r.workProfile.parent) {
                kin.parentSlot = other;
                break;
            }
    }
    // A birth value of 60 gives an age of 24.
    v.age = 84 - r.workProfile.birth;
    v.female = (r.workProfile.traits & 0x4000) != 0 ? 1 : 0;
    v.abilities[0] = r.work.war;
    v.abilities[1] = r.work.intelligence;
    v.abilities[2] = r.work.politics;
    v.abilities[3] = r.work.charm;
    v.abilities[4] = 0;
    DeriveOfficerType();
    RollAbilityAllowances();
    return 1;
}

void DeleteRegisteredOfficers() {
    RegistryState& r = Registry();
    r.editedSlot = kNoSlot;
    if (r.count == 0) {
        ShowMessage(FormatMessage(kNobodyNotice), 0xFFFF, 0xFFFF);
        return;
    }
    std::vector<uint32_t> list = OccupiedSlots();
    for (uint32_t slot : list)
        if (slot != kEnd) ClearOfficerCareerFlags(static_cast<int>(slot), CareerSelected);
    const int marked = PickOfficersUnsorted(list.data(), static_cast<uint32_t>(list.size() - 1), kAbilityColumns,
                                            ListCompactMarks, FormatMessage(kDeleteListTitle));
    if (marked == 0xFFFF || marked <= 0) return;
    if (AskYesNo(FormatMessage(kDeleteQuestion)) == 0) return;
    r.modified = 1;
    // The tournament records change with the file, at the next save; the
    // record file must be there for that.
    if (!CanOpenTournamentRecords()) return;
    int deleted = 0;
    for (int i = 0; i < marked && list[static_cast<size_t>(i)] != kEnd; ++i) {
        const int p = static_cast<int>(list[static_cast<size_t>(i)]);
        if (p < kFirstRegistrySlot || p > kLastRegistrySlot || !IsRegistrySlotOccupied(p)) continue;
        const int parentPerson = GetOfficerParent(p);
        // If p was the parent's only registered child and the parent has no parent of his own, the
        // parent's kin group goes back to 0. p itself is excluded from the search because its link
        // is still in place.
        if (parentPerson != 0xFFFF) {
            const int q = FindOfficerByPerson(parentPerson);
            if (q >= kFirstRegistrySlot && q <= kLastRegistrySlot && GetOfficerParent(q) == 0xFFFF) {
                bool otherChild = false;
                for (int s = kFirstRegistrySlot; s <= kLastRegistrySlot && !otherChild; ++s)
                    otherChild = s != p && IsRegistrySlotOccupied(s) && GetOfficerParent(s) == parentPerson;
                if (!otherChild) SetOfficerKinGroup(q, 0);
            }
        }
        // The children's parent field holds p's person number, not its slot, so that is what the
        // search compares before detaching them.
        const int person = GetOfficerPerson(p);
        for (int s = kFirstRegistrySlot; s <= kLastRegistrySlot; ++s)
            if (s != p && IsRegistrySlotOccupied(s) && GetOfficerParent(s) == person) DetachKin(s);
        SetOfficerCharm(p, 0);
        SetOfficerParent(p, 0xFFFF);
        r.deletedSinceSave[p - kFirstRegistrySlot] = true;
        ++deleted;
    }
    r.count -= deleted;
}

int RunRegistrationForm() {
    RegistryState& r = Registry();
    KinLists& kin = Kin();
    switch (r.action) {
    case RegistryNew:
        StartFreshOfficer();
        break;
    case RegistryChange:
        // Loading and the reset of the kin notes happen once per choice in the menu, so kin
        // changes made in the form survive a trip to the name pad. When nobody is chosen, the 0
        // leads back to the menu.
        if (!r.loaded) {
            kin.rememberedKin = 0;
            kin.parentChanged = kin.childrenChanged = 0;
            kin.chosenCount = 0;
            kin.formerParent = kNoSlot;
            if (LoadOfficerForEditing() == 0) return 0;
            r.loaded = 1;
        }
        DeriveOfficerType();
        break;
    default:
        DeleteRegisteredOfficers();
        // Deleting shows no form: the 0 sends the loop back to the menu.
        return 0;
    }
    const int result = RunFormWindow();
    r.action = RegistryChange;
    return result == 0 ? 1 : 0;
}

void RunOfficerRegistry() {
    // Returns before the help context is pushed, so push and pop stay paired.
    if (LoadCustomOfficers() == 0) return;
    PushHelpContext(kRegistryHelpContext);
    RegistryState& r = Registry();
    FormValues().regenerate = 0;
    r.newOfficer = 0;
    r.modified = 0;
    r.action = RegistryNew;
    r.editedSlot = kFirstRegistrySlot;
    r.count = CountRegisteredOfficers();
    std::fill(std::begin(r.deletedSinceSave), std::end(r.deletedSinceSave), false);
    ClearKinLists();
    int step = 0;
    while (step >= 0 && step < 6) {
        if (step == 0) ResetNameBuffers();
        const RegistryStep& s = RegistryStepTable[step];
        if (s.run() != 0) {
            step += s.onSuccess;
            // Only success in the menu can land on step 1; changing and deleting skip both pads
            // and go straight to the form, 1 + 2 = 3.
            if (step == 1 && r.action != RegistryNew) step += 2;
        } else {
            step += s.onFailure;
        }
    }
    PopHelpContext();
}
