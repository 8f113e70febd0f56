// The random traits an officer may be given: at a fictional game's set-up,
// and at New Year to a newcomer under the kinship option.
//
// Declared here:
//   RandomCompatibility, RandomTemperament, RandomizeTraits
#pragma once

// Compatibility 0..150.
void RandomCompatibility(int officer);
// Lifespan 3..7, ambition and duty 0..15, calm and bravery 0..7.
void RandomTemperament(int officer);
// RandomCompatibility, then RandomTemperament.
void RandomizeTraits(int officer);
