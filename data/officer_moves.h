// Every change of an officer's status: joining, leaving, moving, training,
// changing sides, death and a new ruler. Each leaves him in exactly one
// city list, or in none once he is dead.
//
// Declared here:
//   JoinHow, MoveOfficer, DismissOfficer, HireFreeOfficer,
//   RevealHiddenOfficer, SendOfficerToTraining, ReturnFromTraining,
//   TraineeToFree, ComputeJoiningLoyalty, TransferOfficer,
//   TransferOfficerToCity, KillOfficer, InstallRuler
#pragma once

// How an officer comes to a new ruler (ComputeJoiningLoyalty,
// TransferOfficer).
enum JoinHow : int {
    JoinFromServing = 0,   // from another ruler's serving list
    JoinFromFree = 1,      // from a free list
    JoinPersuaded = 3,     // a unit persuaded to change sides in battle
    JoinSuccession = 4,    // the officers of a dead ruler under his successor
    JoinCaptive = 5,       // a captive recruited after a battle
};

// Within his own kind of list to the city: free, training or serving.
void MoveOfficer(int officer, int city);
// From the serving list of his city to the free list of city.
void DismissOfficer(int officer, int city);
// From the free list of his city into the serving list of city, status 2
// under the city's owner; the loyalty is the caller's.
void HireFreeOfficer(int officer, int city);
void RevealHiddenOfficer(int officer);
void SendOfficerToTraining(int officer, int city);
void ReturnFromTraining(int officer, int city);
void TraineeToFree(int officer);

int ComputeJoiningLoyalty(int officer, int ruler, int how);
// He changes sides to ruler. How 0 and 1 take him from his lists and place
// him in city's serving list; how 3 and 5 leave the lists to the battle
// code and only set his city.
void TransferOfficer(int officer, int ruler, int city, int how);
void TransferOfficerToCity(int officer, int city, int how);

void KillOfficer(int officer);
// The officer becomes ruler officer of the emptied ruler slot.
void InstallRuler(int ruler, int officer);
