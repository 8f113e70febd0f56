// Kin links between registered officers: a family shares one kin group
// (101..200) and one compatibility, and a child names his parent's person
// number. The form's parent and child dialogues fill the kin lists
// (editors/registry_state.h); the registration writes them into the tables.
//
// Declared here:
//   ConfirmKinBreak, EditParent, EditChildren, CutChildren, CommitKinLinks,
//   DetachKin, ListKinCandidates, NewKinGroupNumber, HasLiveKinLink,
//   ClearKinLists, KinScratchList, SetKinRedraw, kNoKinGroup
#pragma once

#include <cstdint>

constexpr int kNoKinGroup = 0;
constexpr int kFirstKinGroup = 101;
constexpr int kLastKinGroup = 200;

// The parent, the children and the dropped children set to none.
void ClearKinLists();
// The lowest of 101..200 that no officer 293..392 uses; 201 when all are.
int NewKinGroupNumber();
// kind 0 parents, 1 children, into KinScratchList() ended by 0xFFFF; the
// current children are marked (career flag 0x400), the others unmarked.
bool ListKinCandidates(int kind);
uint32_t* KinScratchList();

int ConfirmKinBreak();
void EditParent(int setup);
void EditChildren(int setup);
void CutChildren();
void CommitKinLinks();
void DetachKin(int officer);
bool HasLiveKinLink();

// What redraws the form's names after a dialogue changed them.
void SetKinRedraw(void (*redraw)());
