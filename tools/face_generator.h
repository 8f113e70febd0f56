// The face generator: 64 x 80 portraits of officers and people of the late
// Han composed from parts (head shapes, eyes, brows, noses, mouths, beards,
// hair styles, hats and helmets, robes and armour), each face's choice of
// parts drawn from its number and the seed. A face of the cast is drawn from
// its person: sex, the age players mostly meet him at, his style (warrior,
// strategist, ruler, sage, southern chief ...) and, for the best-known
// figures, the signature look the histories and the popular tradition give
// them. Faces use the 8 colours of the portraits, 8..15 (stored as 0..7 in
// three planes).
#pragma once

#include <cstdint>
#include <string>

#include "tools/pixel_art.h"

enum class FaceRole {
    Person,       // an officer of the cast, drawn from his person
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

// A signature look: the parts a well-known figure is always drawn with; -1
// leaves a part to the generator. Written as words such as "beard=long
// skin=red robe=green head=scarf eyes=narrow" (the words are listed with
// ParseFaceLook).
struct FaceLook {
    int beard = -1, hair = -1, skin = -1, head = -1, dress = -1, eyes = -1, brows = -1, robe = -1;
    int age = -1;  // the age he is drawn at, when the tradition fixes it
    int beardColour = -1, eyeColour = -1;
    bool largeEars = false, fan = false, cape = false, feathers = false, scar = false, eyePatch = false;
    bool earrings = false, bells = false, stout = false;
};

// Reads a look's words; false with the word it cannot read in error.
//   beard=none|moustache|goatee|long|bushy|whiskers|stubble
//   hair=black|grey|white   beardcolour=black|grey|white|red
//   skin=fair|red|dark   eyecolour=green|blue
//   head=topknot|hat|helmet|scarf|turban|wild|kerchief|hood|sagecap|crown
//   dress=robe|armour|plain|imperial   robe=blue|red|green|slate|tan|ink|white
//   eyes=calm|almond|fierce|narrow|glare   brows=level|mild|angry|arched
//   age=N   and the flags ears (large ears), fan, cape, feathers, scar,
//   eyepatch, earrings, bells, stout
bool ParseFaceLook(const std::string& words, FaceLook& look, std::string& error);

// What the cast says of a face's person.
struct FacePerson {
    bool female = false;
    int age = 35;      // the age players mostly meet him at
    char style = 'G';  // the cast's style letter
    const FaceLook* look = nullptr;
};

// What a face was drawn with, for the builder's checks.
struct FaceTraits {
    bool female = false;
    int age = 0;    // the age drawn at
    int stage = 0;  // 0 young, 1 grown, 2 old (grey or white hair)
    int beard = 0;  // 0 none
};

// The face of that number and role; variant redraws the parts left to lot
// (the builder's way out of a face too like another).
Picture GenerateFace(int number, FaceRole role, uint32_t seed, const FacePerson* person = nullptr, int variant = 0);
FaceTraits FaceTraitsOf(int number, FaceRole role, uint32_t seed, const FacePerson* person = nullptr,
                        int variant = 0);
