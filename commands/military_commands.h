// The military group: raising soldiers into a city's reserve by
// conscription or paid enlistment, training the soldiers of a city's
// officers and plundering a city for gold and food. Every one of them is
// the work of an officer of the military post; the computer rulers use the
// capacity, yield, raising and training pieces directly.
//
// Declared here:
//   RaiseMode, MilitaryItemTable, RunMilitaryCommand, DraftCommand,
//   HireCommand, RaiseSoldiersCommand, TrainingCommand, PlunderCommand,
//   CheckRaiseFunds, CanRaiseIn, GetDraftCapacity, GetEnlistYield, Enlist,
//   Conscript, CountTrainable, TrainCity, CanPlunder, PlunderCity
#pragma once

enum RaiseMode : int {
    RaiseConscription = 0,
    RaiseEnlistment = 1,
};

using MilitaryItemHandler = int (*)(int item);
extern const MilitaryItemHandler MilitaryItemTable[4];

// The group's handler: the item's command; 1 carried out, 0 not.
int RunMilitaryCommand(int item);
int DraftCommand(int item);
int HireCommand(int item);
int RaiseSoldiersCommand(int mode);
int TrainingCommand(int item);
int PlunderCommand(int item);

// 1 when the ruler has no gold, 2 when conscription finds no food, else 0.
int CheckRaiseFunds(int ruler, int mode);
// Not drafted this month, population at least 500 (hundreds), reserve
// below 8,000,000 and a military officer with 30 vigour.
bool CanRaiseIn(int city);
// The most soldiers one raising may bring (0 when it cannot) and the room
// the city's officers have for more soldiers.
void GetDraftCapacity(int city, int mode, int& maximum, int& room);
// The soldiers the gold buys through the officer.
int GetEnlistYield(int ruler, int officer, int gold);
// Carry the raising out; shown adds the messages and the allocation. The
// soldiers raised (0 when too few came).
int Enlist(int ruler, int city, int officer, int gold, bool shown);
int Conscript(int ruler, int city, int officer, int n, bool shown);
// The serving officers of the city with soldiers and training below 100.
int CountTrainable(int city);
void TrainCity(int city, int trainer);
bool CanPlunder(int city);
// The gold and the food taken.
void PlunderCity(int city, int officer, int& gold, int& food);
