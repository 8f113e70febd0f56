/*
 * Edits an officer's family links on a working copy and later writes them into the officer tables.
 * The dialogues list candidates from the tables and keep the user's choice in
 * Registry().workProfile and the Kin() lists; CommitKinLinks then dissolves the old family, adopts
 * the children, ties in the parent and detaches the dropped children. Candidates go into one
 * shared scratch array, so a new listing overwrites the last. Parent links are stored as person
 * numbers, while the kin lists hold table slots.
 */
#include "editors/kin_links.h"

#include <algorithm>
#include <cstdio>

#include "baselib/mouse.h"
#include "baselib/random.h"
#include "data/officer_lists.h"
#include "editors/registry_file.h"
#include "editors/registry_state.h"
#include "editors/registry_texts.h"
#include "screens/kept_table.h"
#include "screens/officer_table.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

constexpr uint32_t kAbilityColumns = 0x3C0;
constexpr int kParentQuestion = 13053, kChildQuestion = 13054, kParentListTitle = 13055, kChildListTitle = 13056;
constexpr int kBreakQuestion = 13059;
constexpr int kMinimumGap = 16;
constexpr int kMaxChildren = 5;
constexpr uint32_t kEnd = 0xFFFF;

uint32_t Scratch[kRegistrySlots + 1];
void (*Redraw)() = nullptr;

void RedrawNames() {
    if (Redraw != nullptr) Redraw();
}

// The form's face number doubles as his person number: children's parent fields are compared with
// it and set to it.
int WorkingPerson() { return FormValues().face; }

int AskAbout(int message) {
    char text[256];
    std::snprintf(text, sizeof text, FormatMessage(message), WorkingNameText());
    return AskYesNo(text);
}

int AskFormatted(const char* format, const char* argument) {
    char text[256];
    std::snprintf(text, sizeof text, format, argument);
    return AskYesNo(text);
}

void TellNoCandidate(const char* what) {
    char text[128];
    std::snprintf(text, sizeof text, NoKinCandidateText, what);
    ShowMessage(text, 0xFFFF, 0xFFFF);
}

// In the set-up the question comes only when there is a candidate.
bool PassSetupQuestion(int setup, int kind, int message) {
    // Outside the set-up this passes at once without listing anything, so the callers list the
    // candidates themselves afterwards.
    return !setup || (ListKinCandidates(kind) && AskAbout(message) != 0);
}

// One of two lines of a list menu at the pointer: 0, 1, or 0xFFFF.
int ChooseAtPointer(const char* first, const char* second) {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const char* choices[2] = {first, second};
    return ChooseFromListAt(pointer.x, pointer.y, 2, choices, true, 2, 0);
}

// The registered officers who name the person as parent, and their own
// children, join the family.
bool PassKinToDescendants(int person, int except, int group, int compatibility) {
    // Goes two generations down and no further: the children of person, then the children of each.
    // The slot in except is left out of the first round only. The result tells whether a child was
    // found, which DetachKin uses to decide if the officer still heads a family.
    bool any = false;
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot) {
        if (slot == except || !IsRegistrySlotOccupied(slot) || GetOfficerParent(slot) != person) continue;
        any = true;
        SetOfficerKinGroup(slot, group);
        SetOfficerCompatibility(slot, compatibility);
        const int childPerson = GetOfficerPerson(slot);
        for (int g = kFirstRegistrySlot; g <= kLastRegistrySlot; ++g) {
            if (!IsRegistrySlotOccupied(g) || GetOfficerParent(g) != childPerson) continue;
            SetOfficerKinGroup(g, group);
            SetOfficerCompatibility(g, compatibility);
        }
    }
    return any;
}

bool IsRegisteredOther(int slot) { return slot != Registry().editedSlot && IsRegistrySlotOccupied(slot); }

// The officers counted as his children: those naming his person number,
// and the edited officer when his working parent is he.
int ChildCount(int officer) {
    // The edited officer's table entry may differ from the form, so the loop skips his slot and
    // his working parent is compared instead; he counts once at most.
    const int person = GetOfficerPerson(officer);
    int count = 0;
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot)
        if (slot != Registry().editedSlot && IsRegistrySlotOccupied(slot) && GetOfficerParent(slot) == person) ++count;
    if (Registry().workProfile.parent == person) ++count;
    return count;
}

bool IsChild(int slot) {
    const KinLists& kin = Kin();
    return std::find(std::begin(kin.children), std::end(kin.children), slot) != std::end(kin.children);
}

int ChildrenSet() {
    const KinLists& kin = Kin();
    return static_cast<int>(std::count_if(std::begin(kin.children), std::end(kin.children), [](int c) { return c != kNoSlot; }));
}

// Relies on the end mark; a list without one would be read past its end.
int ListLength(const uint32_t* list) {
    int n = 0;
    while (list[n] != kEnd) ++n;
    return n;
}

void AdoptChild(int child) {
    RegistryState& registry = Registry();
    const int kin = registry.workProfile.kin, compatibility = registry.workProfile.compatibility;
    // A child who already belongs to a family brings his own descendants along. The work profile
    // must hold its final group and compatibility by now, since they are copied as they stand.
    if (GetOfficerKinGroup(child) != kNoKinGroup) PassKinToDescendants(GetOfficerPerson(child), child, kin, compatibility);
    SetOfficerKinGroup(child, kin);
    SetOfficerCompatibility(child, compatibility);
    SetOfficerParent(child, WorkingPerson());
}

// Whether an officer other than 'except' names him as parent.
bool HasOtherChild(int officer, int except) {
    const int person = GetOfficerPerson(officer);
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot)
        if (slot != except && IsRegistrySlotOccupied(slot) && GetOfficerParent(slot) == person) return true;
    return false;
}

void LinkParent() {
    RegistryState& registry = Registry();
    KinLists& kin = Kin();
    if (kin.parentSlot != kNoSlot) {
        // Read before the loop, because the loop also renumbers the parent himself.
        const int parentKin = GetOfficerKinGroup(kin.parentSlot);
        // Group 0 means no family; a sweep for it would draw in the registered officers without
        // kin.
        if (parentKin != kNoKinGroup) {
            for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot) {
                if (slot == registry.editedSlot || !IsRegistrySlotOccupied(slot) || GetOfficerKinGroup(slot) != parentKin)
                    continue;
                SetOfficerKinGroup(slot, registry.workProfile.kin);
                SetOfficerCompatibility(slot, registry.workProfile.compatibility);
            }
        }
        // Still needed after the sweep, which does not reach a parent who had no group.
        SetOfficerKinGroup(kin.parentSlot, registry.workProfile.kin);
        SetOfficerCompatibility(kin.parentSlot, registry.workProfile.compatibility);
        return;
    }
    if (kin.parentChanged) registry.workProfile.parent = 0xFFFF;
    const int former = kin.formerParent;
    // The former parent loses his group only when he has no parent of his own and no child besides
    // the edited officer.
    if (former != kNoSlot && GetOfficerParent(former) == 0xFFFF && !HasOtherChild(former, registry.editedSlot))
        SetOfficerKinGroup(former, kNoKinGroup);
}

}  // namespace

uint32_t* KinScratchList() { return Scratch; }

void SetKinRedraw(void (*redraw)()) { Redraw = redraw; }

void ClearKinLists() {
    KinLists& kin = Kin();
    kin.parentSlot = kNoSlot;
    std::fill(std::begin(kin.children), std::end(kin.children), kNoSlot);
    std::fill(std::begin(kin.dropped), std::end(kin.dropped), kNoSlot);
}

// Looks at the tables alone: a number held only in the work profile does not count as used, so two
// calls with no table write between them give the same answer. With 101 and 103 in use, the result
// is 102.
int NewKinGroupNumber() {
    for (int group = kFirstKinGroup; group <= kLastKinGroup; ++group) {
        bool used = false;
        for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot && !used; ++slot) used = GetOfficerKinGroup(slot) == group;
        if (!used) return group;
    }
    return kLastKinGroup + 1;
}

bool ListKinCandidates(int kind) {
    const RegistryState& registry = Registry();
    const KinLists& kin = Kin();
    const int age = FormValues().age;
    int n = 0;
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot) {
        if (!IsRegisteredOther(slot)) continue;
        // Positive when the candidate is older. With a form age of 30, a parent must be at least
        // 46 and a child at most 14.
        const int d = RegistryAge(slot) - age;
        bool candidate = false;
        if (kind == 0) {
            const int group = GetOfficerKinGroup(slot);
            // Five children fill a parent, but the remembered group is exempt, so members of the
            // family being edited stay on offer. A parent without a group is not treated as full.
            const bool full = group != kNoKinGroup && group != kin.rememberedKin && ChildCount(slot) == kMaxChildren;
            candidate = d >= kMinimumGap && !full;
        } else {
            const int parent = GetOfficerParent(slot);
            // A child must have no parent, name the edited officer already, or come from the
            // remembered family, whose links CommitKinLinks dissolves before adopting.
            candidate = d <= -kMinimumGap &&
                        (parent == 0xFFFF || parent == WorkingPerson() ||
                         (kin.rememberedKin != kNoKinGroup && GetOfficerKinGroup(slot) == kin.rememberedKin));
        }
        if (!candidate) continue;
        // The mark sits in the officer's career flags and outlasts the list, so an old one is
        // cleared from the other candidates.
        if (kind == 1 && IsChild(slot)) SetOfficerCareerFlags(slot, CareerSelected);
        else ClearOfficerCareerFlags(slot, CareerSelected);
        Scratch[n++] = static_cast<uint32_t>(slot);
    }
    Scratch[n] = kEnd;
    (void)registry;
    return n > 0;
}

// Returns 1 when there is no link or the user agrees to break it, and 0 on a refusal. The officer
// tables stay as they are until the commit.
int ConfirmKinBreak() {
    RegistryState& registry = Registry();
    KinLists& kin = Kin();
    // Kept from the first call that finds a group: the profile's own number is cleared below, and
    // CommitKinLinks needs the old one to find the family's members.
    if (kin.rememberedKin == kNoKinGroup) kin.rememberedKin = registry.workProfile.kin;
    if (registry.workProfile.kin == kNoKinGroup) return 1;
    if (AskAbout(kBreakQuestion) == 0) return 0;
    registry.workProfile.kin = kNoKinGroup;
    registry.workProfile.parent = 0xFFFF;
    kin.parentSlot = kNoSlot;
    std::fill(std::begin(kin.children), std::end(kin.children), kNoSlot);
    return 1;
}

void EditParent(int setup) {
    RegistryState& registry = Registry();
    KinLists& kin = Kin();
    if (!PassSetupQuestion(setup, 0, kParentQuestion)) return;
    if (registry.workProfile.parent != 0xFFFF) {
        const int choice = ChooseAtPointer(ParentChangeText, ParentCutText);
        if (choice == 1) {
            if (AskYesNo(ParentCutQuestion) == 0) return;
            // Saved before parentSlot is cleared; LinkParent needs it to take the group off a
            // parent left without family.
            kin.formerParent = kin.parentSlot;
            kin.parentSlot = kNoSlot;
            kin.parentChanged = 1;
            RedrawNames();
            return;
        }
        if (choice != 0) return;
        kin.parentChanged = 1;
        kin.formerParent = kin.parentSlot;
    }
    if (!ListKinCandidates(0)) {
        TellNoCandidate(FormParentLabel);
        return;
    }
    const int chosen = ChooseOfficer(Scratch, kAbilityColumns, 0, FormatMessage(kParentListTitle));
    if (chosen == kNoSlot || chosen < kFirstRegistrySlot || chosen > kLastRegistrySlot) return;
    // The working group is kept unless the parent changed; then a free number separates the
    // officer from the former family.
    const int group = registry.workProfile.kin != kNoKinGroup && !kin.parentChanged ? registry.workProfile.kin
                                                                                  : NewKinGroupNumber();
    if (!setup && AskYesNo(ParentConfirmText) == 0) return;
    registry.workProfile.kin = static_cast<uint8_t>(group);
    // The profile keeps the parent's person number, the kin list his slot.
    registry.workProfile.parent = static_cast<uint16_t>(GetOfficerPerson(chosen));
    kin.parentSlot = chosen;
    if (!setup) RedrawNames();
}

void CutChildren() {
    RegistryState& registry = Registry();
    KinLists& kin = Kin();
    uint32_t picked[kMaxChildren + 1];
    int n = 0;
    for (int c : kin.children)
        if (c != kNoSlot) picked[n++] = static_cast<uint32_t>(c);
    picked[n] = kEnd;
    if (n == 1) {
        if (AskFormatted(CutOneChildText, GetOfficerName(static_cast<int>(picked[0]))) == 0) return;
    } else {
        for (int i = 0; i < n; ++i) ClearOfficerCareerFlags(static_cast<int>(picked[i]), CareerSelected);
        const int marked = PickOfficersUnsorted(picked, kMaxChildren, kAbilityColumns, ListCompactMarks, CutWhichText);
        if (marked == 0xFFFF || marked <= 0) return;
        if (AskYesNo(CutManyQuestion) == 0) return;
    }
    // From here picked is read as the children to cut, and both lists are rebuilt from the tables
    // in slot order. With children 300, 304 and 310 and 304 picked, dropped becomes {304} and
    // children {300, 310}.
    std::fill(std::begin(kin.children), std::end(kin.children), kNoSlot);
    std::fill(std::begin(kin.dropped), std::end(kin.dropped), kNoSlot);
    int children = 0, dropped = 0;
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot) {
        if (!IsRegisteredOther(slot) || GetOfficerParent(slot) != WorkingPerson()) continue;
        bool cut = false;
        for (int i = 0; picked[i] != kEnd; ++i) cut = cut || static_cast<int>(picked[i]) == slot;
        if (cut && dropped < kMaxChildren) kin.dropped[dropped++] = slot;
        else if (!cut && children < kMaxChildren) kin.children[children++] = slot;
    }
    if (children == 0 && registry.workProfile.parent == 0xFFFF) registry.workProfile.kin = kNoKinGroup;
    // These are detached in the tables at once, ahead of the commit, so a search for the officer's
    // children no longer finds them.
    for (int d : kin.dropped)
        if (d != kNoSlot) DetachKin(d);
}

void EditChildren(int setup) {
    RegistryState& registry = Registry();
    KinLists& kin = Kin();
    if (!PassSetupQuestion(setup, 1, kChildQuestion)) return;
    const int had = ChildrenSet();
    if (had > 0) {
        ListKinCandidates(1);
        bool cut = false;
        // No candidate beyond the present children leaves only the cut: with 2 children, a list of
        // 2 offers just that, and a list of 3 opens the menu.
        if (ListLength(Scratch) <= had) {
            if (AskYesNo(NoOtherChildText) == 0) return;
            cut = true;
        } else {
            const int choice = ChooseAtPointer(ChildChangeText, ChildCutText);
            if (choice == 1) cut = true;
            else if (choice != 0) return;
            else if (AskYesNo(ChildChangeQuestion) == 0) return;
        }
        kin.childrenChanged = 1;
        if (cut) {
            CutChildren();
            RedrawNames();
            return;
        }
    }
    if (!ListKinCandidates(1)) {
        TellNoCandidate(FormChildLabel);
        return;
    }
    const int marked = PickOfficersUnsorted(Scratch, kMaxChildren, kAbilityColumns, ListCompactMarks | ListRestore,
                                            FormatMessage(kChildListTitle));
    if (marked == 0xFFFF) return;
    kin.chosenCount = marked;
    if (kin.childrenChanged) {
        // Old children missing from the new choice are noted for DetachKin, before the children
        // list is overwritten below. Going from {300, 301} to {301, 305} drops only 300.
        int d = 0;
        std::fill(std::begin(kin.dropped), std::end(kin.dropped), kNoSlot);
        for (int c : kin.children) {
            if (c == kNoSlot) continue;
            bool kept = false;
            for (int i = 0; i < marked && Scratch[i] != kEnd; ++i) kept = kept || static_cast<int>(Scratch[i]) == c;
            if (!kept && d < kMaxChildren) kin.dropped[d++] = c;
        }
    }
    if (marked == 0 && had > 0) {
        if (AskYesNo(KinCutQuestion) == 0) {
            kin.childrenChanged = 0;
            return;
        }
    } else if (marked > 0 && !setup && AskYesNo(ChildConfirmText) == 0) {
        kin.childrenChanged = 0;
        return;
    }
    if (registry.workProfile.kin == kNoKinGroup) registry.workProfile.kin = static_cast<uint8_t>(NewKinGroupNumber());
    std::fill(std::begin(kin.children), std::end(kin.children), kNoSlot);
    for (int i = 0; i < marked && i < kMaxChildren && Scratch[i] != kEnd; ++i) kin.children[i] = static_cast<int>(Scratch[i]);
    if (!setup) RedrawNames();
}

void DetachKin(int officer) {
    // Fetched while the officer still holds his old group, so that number counts as used and
    // cannot come back.
    const int group = NewKinGroupNumber();
    const int compatibility = RandomBelow(151);
    SetOfficerParent(officer, 0xFFFF);
    SetOfficerKinGroup(officer, group);
    SetOfficerCompatibility(officer, compatibility);
    // With children he heads a family of his own under the new group; without any, the group is
    // taken off again.
    if (!PassKinToDescendants(GetOfficerPerson(officer), officer, group, compatibility))
        SetOfficerKinGroup(officer, kNoKinGroup);
}

// A group number alone is no link: there must be a parent found in the officer table with a
// nonzero base charm, or a registered child naming the edited officer.
bool HasLiveKinLink() {
    const RegistryState& registry = Registry();
    if (registry.workProfile.kin == kNoKinGroup) return false;
    if (registry.workProfile.parent != 0xFFFF) {
        const int parent = FindOfficerByPerson(registry.workProfile.parent);
        if (parent != kNoOfficer && parent >= 1 && parent <= kOfficerCount && GetOfficerBaseCharm(parent) != 0) return true;
    }
    for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot)
        if (slot != registry.editedSlot && IsRegistrySlotOccupied(slot) && GetOfficerParent(slot) == WorkingPerson()) return true;
    return false;
}

// The order matters. The old family is dissolved first so that its members can be linked afresh;
// the new group and compatibility come next because AdoptChild and LinkParent copy them;
// HasLiveKinLink comes last because it reads the parent fields written by the steps before.
void CommitKinLinks() {
    RegistryState& registry = Registry();
    KinLists& kin = Kin();
    if (kin.rememberedKin != kNoKinGroup) {
        for (int slot = kFirstRegistrySlot; slot <= kLastRegistrySlot; ++slot) {
            if (!IsRegisteredOther(slot) || GetOfficerKinGroup(slot) != kin.rememberedKin) continue;
            SetOfficerKinGroup(slot, kNoKinGroup);
            SetOfficerParent(slot, 0xFFFF);
            SetOfficerCompatibility(slot, RandomBelow(151));
        }
    }
    if (kin.parentChanged) {
        registry.workProfile.kin = static_cast<uint8_t>(NewKinGroupNumber());
        registry.workProfile.compatibility = static_cast<uint8_t>(RandomBelow(151));
    }
    for (int c : kin.children) {
        // The lists are filled from the front, so the first empty entry ends them.
        if (c == kNoSlot) break;
        AdoptChild(c);
    }
    LinkParent();
    if (kin.childrenChanged) {
        for (int d : kin.dropped) {
            if (d == kNoSlot) break;
            DetachKin(d);
        }
    }
    if (!HasLiveKinLink()) {
        registry.workProfile.kin = kNoKinGroup;
        registry.workProfile.parent = 0xFFFF;
    }
}
