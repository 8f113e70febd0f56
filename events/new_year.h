// The turn of the year: children of age and officers of later years enter
// play, people leave badly governed cities for well-governed neighbours,
// the year's typhoons, floods and harvests are marked on the cities, and
// every city grows.
//
// Declared here:
//   RunNewYear, RunNewArrivals, ComeOfAge, PlaceArrival, PlaceByAllegiance,
//   ReadWaitingOfficer, JoinRuler, HideOfficer, ArrivalRemarks, ArrivalWay,
//   RunMigrations, Migrate, StartTyphoons, StartFloods, StartGoodHarvest,
//   StartBadHarvest, GrowPopulations, kWaitingRecordSize
#pragma once

#include <cstdint>

// One officer of a later year in the officers-of-later-years file: his
// state, then his profile.
constexpr int kWaitingRecordSize = 69;

// How an officer comes to a ruler, and the words he says on arriving.
enum ArrivalWay : int { ArriveByAllegiance = 0, ArriveWithParent = 1, ArriveToDevotedParent = 2, ArriveToTrainee = 3 };
extern const int ArrivalRemarks[4];

void RunNewYear();

void RunNewArrivals();
void ComeOfAge(int officer);
void PlaceArrival(int officer);
void PlaceByAllegiance(int officer);
// Copies the next record of the current scenario's entry into the two
// buffers; false, with nothing copied, when the file has no such record.
bool ReadWaitingOfficer(uint8_t* state, uint8_t* profile);
void JoinRuler(int officer, int ruler, int city, int way);
void HideOfficer(int officer);

void RunMigrations();
// n of a's people move to b; n is their number.
int Migrate(int a, int b);

// 1 when a typhoon was marked.
int StartTyphoons();
// A river's cities are marked for a flood with p percent.
void StartFloods(int p);
// 1 when some city was marked.
int StartGoodHarvest();
void StartBadHarvest();
void GrowPopulations();
