// The four officer lists of every city and the governor rule.
//
// Declared here:
//   PushOfficerFront, AppendOfficer, UnlinkOfficer, IsOfficerInList,
//   AddCityOfficer, RemoveCityOfficer, DetachCityOfficer, AddFreeOfficer,
//   RemoveFreeOfficer, AddHiddenOfficer, RemoveHiddenOfficer, AddTrainee,
//   RemoveTrainee, GetCityGovernor, SetCityGovernor, FindCityStrategist,
//   FindOfficerByPerson, FindFreeOfficerSlot, kMaxOfficerWalk
//
// Every officer in play stands in exactly one list of one city: serving
// (ruler, strategists, officers), free, undiscovered or in training. The
// serving list's head is the city's governor; the ruler officer, when he is
// in one of his own cities, heads it. A list is a head word in the city's
// record and the officers' next links; every walk starts at the head and
// takes at most kMaxOfficerWalk steps and ends at a link outside the table,
// so a damaged chain can neither hang it nor lead it to a record by accident.
#pragma once

#include <cstdint>

constexpr int kMaxOfficerWalk = 400;

// List primitives on the address of a list head.
void PushOfficerFront(uint16_t* head, int officer);
void AppendOfficer(uint16_t* head, int officer);
void UnlinkOfficer(uint16_t* head, int officer);
bool IsOfficerInList(const uint16_t* head, int officer);

// The serving list.
void AddCityOfficer(int city, int officer);
void RemoveCityOfficer(int city, int officer);
void DetachCityOfficer(int city, int officer);
// The free, undiscovered and training lists.
void AddFreeOfficer(int city, int officer);
void RemoveFreeOfficer(int city, int officer);
void AddHiddenOfficer(int city, int officer);
void RemoveHiddenOfficer(int city, int officer);
void AddTrainee(int city, int officer);
void RemoveTrainee(int city, int officer);

// The serving list's head, 0xFFFF none; a head without the governor flag
// who is not a ruler officer is given it.
int GetCityGovernor(int city);
// Makes a member of the serving list its head and governor; nothing when the
// list is empty, its head is a ruler officer, or he is not a member.
void SetCityGovernor(int city, int officer);
// The strategist after the head with the best intelligence x 10 + 0..9.
int FindCityStrategist(int city);

// The first living officer in play with that person number, else 0xFFFF.
int FindOfficerByPerson(int person);
// The first dead officer, whose records an arriving officer takes.
int FindFreeOfficerSlot();
