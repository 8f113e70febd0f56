// The small tests and moves the historical events share: a ruler still in
// play, a real city, the first empty ruler slot, and an officer joining the
// owner of a city through its free list.
//
// Declared here:
//   RulerInPlay, IsRealCity, FirstEmptyRulerSlot, CanJoinInCity, JoinInCity
#pragma once

// A ruler 1..21 whose slot has a ruler officer.
bool RulerInPlay(int ruler);
bool IsRealCity(int city);
// The first ruler slot without a ruler officer, 255 when every slot is taken.
int FirstEmptyRulerSlot();
// Whether the officer (serving but not a ruler officer, free or
// undiscovered) can be taken to the city's free list and hired there by its
// owner.
bool CanJoinInCity(int officer, int city);
// He leaves his ruler or his hiding, is taken to the city's free list and
// is hired there at once: he serves the city's owner.
void JoinInCity(int officer, int city);
