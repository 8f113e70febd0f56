// The appointment of officials: the ruler's officers given their posts.
// At the turn of the year (and in a game's first month) any officer but
// the ruler may change his post and a sixth button takes posts away; in
// other months only officers without a post are appointed. It costs
// nothing.
//
// Declared here:
//   AppointOfficialsCommand, GetAppointFilter, CanAppoint,
//   CountCityCandidates
#pragma once

#include <cstdint>

int AppointOfficialsCommand(int item);
// The officer filter of the candidates for the post (0..5, 5 no post).
uint32_t GetAppointFilter(int post);
bool CanAppoint(int ruler, int post);
// The city's candidates for the post being appointed.
uint32_t CountCityCandidates(int city);
