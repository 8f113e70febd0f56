// The parts a generated face is composed of, chosen per face by the face
// generator, and the drawing of the hats, helmets and hair styles.
#pragma once

#include "tools/brush.h"
#include "tools/face_generator.h"
#include "tools/seeded_random.h"

namespace face_parts {

// The portrait colours.
inline constexpr int Ink = 8, Blue = 9, Red = 10, Tan = 11, Green = 12, Slate = 13, Skin = 14, Paper = 15;

enum class Dress { Robe, Armour, Plain, Imperial };
enum class Headwear {
    Topknot, OfficialHat, Helmet, Scarf, Turban, Wild, SageCap, Crown, StrawHat, Hood,
    HighBun, TwinBuns, LongHair, FlowerBun, Ornamented, TiltedBun, Veil, Ribbon,
    Kerchief,  // the silk kerchief cap of a scholar
};

struct Face {
    bool female = false;
    int age = 1;  // 0 young, 1 grown, 2 old
    Dress dress = Dress::Robe;
    Headwear head = Headwear::Topknot;
    int beard = 0;      // 0 none .. 6
    int robe = Blue, trim = Paper, hairColour = Ink;
    int cx = 32, cy = 36, rx = 12, ry = 16, jaw = 0;  // jaw 0 round, 1 square, 2 narrow
    int eyes = 0, brows = 0, mouth = 0, eyeGap = 6, eyeDrop = 0;
    int background = 0;
    int skin = Skin, shade = Tan;  // the face's colour and its shadow
    int ornament = Red;            // hairpins, flowers, beads
    int inner = Paper;             // the innermost collar
    bool shawl = false, earrings = false, mole = false, scar = false, feathers = false;
    bool fan = false, cape = false;  // a strategist's feather fan; a cape over armour
    bool largeEars = false, eyePatch = false, bells = false, stout = false;
    int eyeColour = Ink, beardColour = Ink;
};

// The parts of face 'number' of that role (and person); years is the age
// it is drawn at.
Face ChooseFace(int number, FaceRole role, uint32_t seed, const FacePerson* person, int variant, int& years);

// The head's outline (the jaw shapes the lower half).
Shape HeadShape(const Face& f);
void DrawHeadwear(Brush& b, const Face& f, SeededRandom& r);

}  // namespace face_parts
