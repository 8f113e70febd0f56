// The month's messages that take more than one city or number parameters:
// a migration names the two cities and the people who moved, a price or a
// gift its amounts.
//
// Declared here:
//   EventMessageWithNumbers
#pragma once

#include <initializer_list>

// Message n with the officers, the cities and the numbers in their slots
// from 0; the engine's output buffer, good until the next message.
const char* EventMessageWithNumbers(int n, std::initializer_list<int> officers, std::initializer_list<int> cities,
                                    std::initializer_list<int> numbers);
