// The face generator: 64 x 80 portraits of officers and people of the late
// Han composed from parts (head shapes, eyes, brows, noses, mouths, beards,
// hair styles, hats and helmets, robes and armour), each face's choice of
// parts drawn from its number and the seed. Faces use the 8 colours of the
// portraits, 8..15 (stored as 0..7 in three planes).
#pragma once

#include <cstdint>

#include "tools/pixel_art.h"

enum class FaceRole {
    Person,       // an officer of the cast: soldier or civil official, drawn by lot
    Male,         // a man offered to registered officers
    Female,       // a woman
    Sage,         // an old hermit scholar
    Court,        // the throne
    Noble,        // a high lord of the court
    Townsman,     // a man of the people
    Townswoman,   // a woman of the people
    Envoy,        // a messenger of the court
    Soldier,      // a common soldier
};

constexpr int FaceWidth = 64;
constexpr int FaceHeight = 80;
constexpr int FaceBytes = FaceWidth * FaceHeight * 3 / 8;
static_assert(FaceBytes == 1920);

Picture GenerateFace(int number, FaceRole role, uint32_t seed);
