// The patrol of the special duties group: an officer without a post walks
// a city of the realm and meets what the month holds there, a disaster's
// victims, a harvest festival, bandits, volunteers, a plea for alms or the
// people's everyday word, and answers it as the person chooses. What he
// meets is decided by the month, so the same patrol in the same month
// meets the same.
//
// Declared here:
//   PatrolIncident, PatrolIncidentTable, PatrolCommand, CanPatrolCity,
//   ListPatrolOfficers, ChoosePatrolIncident, RunPatrol, PatrolGiftGain
#pragma once

#include <cstdint>

enum PatrolIncident : int {
    PatrolLocusts = 0,
    PatrolPlague = 1,
    PatrolBadHarvest = 2,
    PatrolFloodOrTyphoon = 3,
    PatrolFestival = 4,
    PatrolBandits = 5,
    PatrolVolunteers = 6,
    PatrolAlmsRequest = 7,
    PatrolOrdinary = 8,
};

// Each incident's handler, by PatrolIncident: the experience it earns the
// patrolling officer.
using PatrolIncidentHandler = int (*)(int city, int officer);
extern const PatrolIncidentHandler PatrolIncidentTable[9];

int PatrolCommand(int item);
// Not patrolled this month, and an officer without a post there who has
// not acted and has 30 vigour.
bool CanPatrolCity(int city);
// The city's officers without a post who have not acted, with 30 vigour
// (with markAll those short of it listed, marked), 0xFFFF-ended; their
// count.
int ListPatrolOfficers(int city, bool markAll, uint32_t* out);
// The first incident the month and the city call for.
PatrolIncident ChoosePatrolIncident(int city, int officer);
// The incident, then the officer's charge, the action of the city's ruler
// and the city's patrol mark for the month.
void RunPatrol(int city, int officer);
// What a gift of the amount is worth to the people, per head of a divisor
// that grows with the city's people and their loyalty: nothing when the
// city has neither.
int PatrolGiftGain(int amount, int city, int scale);
