// The move command: any number of a ruler's officers sent from its cities
// to one of its own cities, or to a vacant city its own cities reach, which
// the first of them to arrive takes for his ruler.
//
// Declared here:
//   RunMoveCommand, HasMovableOfficers, IsMoveDestination,
//   ListMoveDestinationsFrom, ListMoveDestinations, ListMovableOfficers,
//   MoveOfficers
#pragma once

#include <cstdint>

int RunMoveCommand(int item);
// The officers of the city with the vigour to move.
uint32_t HasMovableOfficers(int city);
// The test of ListMoveDestinationsFrom for the city last given to it.
bool IsMoveDestination(int destination);
// The cities the city reaches through its ruler's own cities that are
// vacant or its ruler's, 255-ended; their count.
int ListMoveDestinationsFrom(int city, uint32_t* output);
// Every vacant or own city that some other of the sources reaches.
int ListMoveDestinations(int ruler, const uint32_t* sources, uint32_t* output);
// The able officers of every source that reaches the destination, the
// destination's own aside; listAll adds those short of vigour, unchoosable.
int ListMovableOfficers(int destination, const uint32_t* sources, bool listAll, uint32_t* output);
// The officers (0xFFFF-ended) move, each charged for it; their ruler
// spends one action.
void MoveOfficers(int destination, const uint32_t* officers);
