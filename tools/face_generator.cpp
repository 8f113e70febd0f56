/*
 * Paints a portrait from back to front on one picture: ground, body, ears, head, features, beard,
 * headwear, then fan and bells, so that a later layer covers what lies under it. GenerateFace
 * first has ChooseFace settle the parts in a Face, which the Draw functions read but do not
 * change, placing the parts of the head by its centre cx, cy and radii rx, ry. One SeededRandom
 * runs through DrawBody and then DrawHeadwear, so a draw added or dropped in the body shifts the
 * lots that follow. FaceTraitsOf makes the same choice without painting.
 */
#include "tools/face_generator.h"

#include "tools/face_parts.h"

namespace face_parts {

// The head: an upper half ellipse and a lower half shaped by the jaw.
Shape HeadShape(const Face& f) {
    const Shape upper = Ellipse(f.cx, f.cy, f.rx, f.ry);
    // Jaw 2 narrows only the rows below cy, by 2 columns on each side: with rx 15 they are bounded
    // by a radius of 13, while row cy itself still belongs to the upper half and keeps 15.
    const int lowerRx = f.jaw == 2 ? f.rx - 2 : f.rx;
    const Shape lower = Ellipse(f.cx, f.cy, lowerRx, f.ry);
    const int cx = f.cx, cy = f.cy, rx = f.rx, ry = f.ry, jaw = f.jaw;
    // The closure holds copies of the numbers and of both ellipses, so the shape stays usable
    // after f is gone.
    return [=](int x, int y) {
        if (y <= cy) return upper(x, y);
        if (jaw == 1) {
            // Square: straight sides down to a broad chin.
            const int chin = cy + ry - 1;
            if (y > chin) return false;
            // The sides draw in with the square of the distance below cy, in whole pixels: with ry
            // 20 the inset is 1 at ten rows down and 3 at the chin row, 19 down (361 * 4 / 400).
            // Reading the ellipse two rows higher keeps the chin broad.
            const int inset = (y - cy) * (y - cy) * 4 / (ry * ry);
            return x >= cx - rx + inset && x <= cx + rx - inset && lower(x, y - 2);
        }
        return lower(x, y);
    };
}

}  // namespace face_parts

namespace {

using namespace face_parts;

// The tone is laid over a full ground of Paper; a background other than 1 or 2 stays plain.
void DrawBackground(Brush& b, const Face& f) {
    b.Fill(Box(0, 0, FaceWidth, FaceHeight), Paper);
    switch (f.background) {
    case 1:  // a wash of grey ink at the foot
        b.Dither(Box(0, 56, FaceWidth, 24), Paper, Slate);
        break;
    case 2:  // a faint ochre ground
        b.Speckle(Box(0, 0, FaceWidth, FaceHeight), Tan, 7);
        break;
    default:
        break;
    }
}

void DrawBody(Brush& b, const Face& f, SeededRandom& r) {
    // Three rows above the chin. The shoulders start at top + 4, one row below the chin line, and
    // the neck bridges the gap.
    const int top = f.cy + f.ry - 3;
    // The column where the shoulder line begins, mirrored as 64 - shoulder, so a smaller number
    // means broader shoulders: 16 gives 16 and 48, 12 gives 12 and 52. Only a man takes a lot
    // here, so the later lots of r depend on the sex too.
    const int shoulder = f.female ? 16 : 12 - r.Between(0, 3);
    const Shape body = Polygon({0, 80, 2, top + 14, shoulder, top + 4, 64 - shoulder, top + 4, 62, top + 14, 64, 80});
    // Long hair falls behind the shoulders.
    if (f.head == Headwear::LongHair) b.Fill(Polygon({14, 40, 10, 78, 54, 78, 50, 40}), f.hairColour, Ink);
    // The neck.
    b.Fill(Box(f.cx - 5, f.cy + f.ry - 8, 11, 14), f.skin, Ink);
    // Shade on the right of the neck only, to agree with the shaded right side of the face in
    // DrawHead.
    b.Dither(Box(f.cx + 2, f.cy + f.ry - 6, 3, 10), f.skin, f.shade);
    switch (f.dress) {
    case Dress::Armour: {
        // Slate stands twice, so two of the four lots give it.
        const int plates[] = {Slate, Slate, Tan, Ink};
        const int plate = plates[r.Below(4)];
        // The dots laid over the plate are tested against body, which keeps them off the
        // background, and turn Red on an Ink plate, where ink would not show. Rows are 3 apart, so
        // y / 3 grows by one each time and the first column alternates: y 60 starts at 0, y 63 at
        // 2.
        b.Fill(body, plate, Ink);
        // Rows of lamellae.
        for (int y = top + 8; y < 80; y += 3)
            for (int x = (y / 3) % 2 * 2; x < 64; x += 4)
                if (body(x, y)) b.Dot(x, y, plate == Ink ? Red : Ink);
        // The cape goes over the plates but under the shoulder guards, which are filled next and
        // overlap its upper edge. The right half mirrors the left as 64 - x: 10 becomes 54, 16
        // becomes 48.
        if (f.cape) {
            // A red cape falling from the shoulders.
            b.Fill(Polygon({0, top + 12, 10, top + 6, 16, top + 12, 8, 80, 0, 80}), Red, Ink);
            b.Fill(Polygon({64, top + 12, 54, top + 6, 48, top + 12, 56, 80, 64, 80}), Red, Ink);
        }
        // Shoulder guards and a chest mirror.
        const int guard = r.Below(2) ? Red : f.robe;
        b.Fill(Polygon({1, top + 12, 8, top + 7, 18, top + 9, 16, top + 20, 3, top + 22}), guard, Ink);
        b.Fill(Polygon({63, top + 12, 56, top + 7, 46, top + 9, 48, top + 20, 61, top + 22}), guard, Ink);
        for (int x = 4; x < 16; x += 3) b.Line(x, top + 11, x + 1, top + 19, Ink);
        for (int x = 49; x < 61; x += 3) b.Line(x, top + 11, x - 1, top + 19, Ink);
        // This lot is taken whether or not a mirror comes of it, so armour uses the same number of
        // lots with and without one.
        if (r.Below(2)) {
            b.Fill(Ellipse(32, top + 19, 4, 4), Paper, Ink);
            b.Fill(Ellipse(32, top + 19, 1, 1), Tan);
        }
        // The collar of the robe under the armour.
        b.Fill(Polygon({24, top + 2, 32, top + 10, 40, top + 2, 40, top + 6, 32, top + 13, 24, top + 6}), f.robe, Ink);
        break;
    }
    case Dress::Imperial:
        b.Fill(body, Ink, Ink);
        b.Fill(Polygon({22, top + 3, 32, top + 16, 42, top + 3, 44, top + 6, 32, top + 20, 20, top + 6}), Red, Ink);
        // The specks have the collar's own red, so they stand out on the black cloth and not on
        // the collar's filling.
        b.Speckle(body, Red, 7);
        break;
    case Dress::Plain:
    case Dress::Robe: {
        b.Fill(body, f.robe, Ink);
        // Crossed collars, right over left: the middle robe, then the inner.
        b.Fill(Polygon({23, top + 3, 32, top + 18, 41, top + 3}), f.trim, Ink);
        // The inner wedge is shorter and narrower than the trim wedge and is filled after it,
        // which leaves the trim showing as a band on both sides.
        b.Fill(Polygon({27, top + 3, 32, top + 12, 37, top + 3}), f.inner, Ink);
        // This edge runs on past the point of the collar, while the opposite one stops at column
        // 33, row top + 15, where this line has reached about column 32. That makes one lapel lie
        // over the other.
        b.Line(23, top + 3, 38, top + 24, Ink);
        b.Line(24, top + 3, 39, top + 24, f.trim);
        b.Line(41, top + 3, 33, top + 15, Ink);
        if (f.shawl) {
            // A silk shawl over the shoulders.
            b.Fill(Polygon({2, top + 16, 14, top + 6, 20, top + 8, 10, top + 24, 4, top + 30}), f.ornament, Ink);
            b.Fill(Polygon({62, top + 16, 50, top + 6, 44, top + 8, 54, top + 24, 60, top + 30}), f.ornament, Ink);
        }
        if (f.dress == Dress::Robe) {
            // Broad sleeves' folds.
            b.Line(10, top + 12, 6, 79, Ink);
            b.Line(54, top + 12, 58, 79, Ink);
            // Columns 20 to 43 are cut out so that the pattern stays off the collars. The lot is
            // taken only for a man in a Robe, as the tests before it end the condition early. A
            // Paper trim gives Tan specks.
            if (!f.female && r.Below(3) == 0) b.Speckle(Minus(body, Box(20, 0, 24, 80)), f.trim == Paper ? Tan : f.trim, 9);
        } else {
            b.Line(14, top + 12, 12, 79, Ink);
        }
        break;
    }
    }
}

// The feather fan held before the chest, its white feathers fanning up.
void DrawFan(Brush& b) {
    // The fan has fixed places and does not follow the face. The handle comes first so that the
    // feathers cover its upper end.
    b.Line(50, 79, 46, 68, Tan, 2);
    b.Fill(Polygon({46, 68, 36, 58, 38, 48, 46, 44, 56, 46, 60, 54, 52, 66}), Paper, Ink);
    // Four quills spread from one root: they end at columns 39, 45, 51 and 57, at rows 50 and 47
    // by turns.
    for (int i = 0; i < 4; ++i) b.Line(46, 67, 39 + i * 6, 50 - (i % 2) * 3, Slate);
    b.Line(44, 66, 50, 66, Red);
}

void DrawEars(Brush& b, const Face& f) {
    // Under these two hair styles a woman shows neither ears nor earrings.
    if (f.female && (f.head == Headwear::LongHair || f.head == Headwear::HighBun)) return;
    // Large ears hang their lobes down to the jaw.
    const int earRy = f.largeEars ? 7 : 4, earRx = f.largeEars ? 4 : 3, earY = f.largeEars ? f.cy + 5 : f.cy + 2;
    // The ears are centred on the head's edge and drawn before the head, which then covers their
    // inner halves. Drawn after it, they would lie on the cheeks.
    b.Fill(Ellipse(f.cx - f.rx, earY, earRx, earRy), f.skin, Ink);
    b.Fill(Ellipse(f.cx + f.rx, earY, earRx, earRy), f.skin, Ink);
    if (f.largeEars) {
        // One column outside the head's edge, so DrawHead does not paint over the shading.
        b.Line(f.cx - f.rx - 1, earY - 3, f.cx - f.rx - 1, earY + 3, f.shade);
        b.Line(f.cx + f.rx + 1, earY - 3, f.cx + f.rx + 1, earY + 3, f.shade);
    }
    if (f.earrings) {
        b.Fill(Ellipse(f.cx - f.rx, earY + earRy + 2, 1, 2), f.ornament, Ink);
        b.Fill(Ellipse(f.cx + f.rx, earY + earRy + 2, 1, 2), f.ornament, Ink);
    }
}

void DrawHead(Brush& b, const Face& f) {
    const Shape head = HeadShape(f);
    b.Fill(head, f.skin, Ink);
    // Shade on the right of the face.
    const int edge = f.cx + f.rx * 2 / 3 + 1;
    b.Fill(
        [&](int x, int y) { return head(x, y) && x >= edge && ((x + y) & 1) && head(x + 1, y) && head(x, y + 1); },
        f.shade);
    if (f.scar) b.Line(f.cx - f.rx / 2 - 3, f.cy + 2, f.cx - f.rx / 2 + 2, f.cy + 9, Red);
    if (f.mole) b.Dot(f.cx + 4, f.cy + f.ry / 2 + 3, Ink);
    if (f.age == 2) {
        // Lines of age beside the nose and on the brow.
        b.Line(f.cx - 5, f.cy + 6, f.cx - 7, f.cy + 10, Tan);
        b.Line(f.cx + 5, f.cy + 6, f.cx + 7, f.cy + 10, Tan);
        // The brow line lies at cy - 8, just below the hairline of cy - 9 that several headwears
        // use, so it stays in sight with those. A lower hairline covers it.
        b.Line(f.cx - 4, f.cy - 8, f.cx + 4, f.cy - 8, Tan);
    }
}

// Multiplying an offset by side mirrors it: plus goes towards the temple, minus towards the nose.
// For the left eye x - 3 * side is x + 3, its inner corner.
void DrawEye(Brush& b, const Face& f, int x, int y, int side) {
    // side -1 left eye, +1 right eye; x is the eye's centre.
    switch (f.eyes) {
    case 0:  // calm: a line with the pupil under it
        b.Line(x - 2, y, x + 2, y, Ink);
        b.Dot(x, y + 1, f.eyeColour);
        break;
    case 1:  // open almond eye: the upper lid, the white and the pupil
        b.Line(x - 3, y - 1, x + 3, y - 1, Ink);
        b.Line(x - 2, y, x + 2, y, Paper);
        b.Dot(x - 3 * side, y, Ink);
        b.Dot(x, y, f.eyeColour);
        b.Dot(x + side, y, f.eyeColour);
        break;
    case 2:  // fierce: slanting up to the temple
        b.Line(x - 2 * side, y + 1, x + 3 * side, y - 1, Ink);
        b.Dot(x, y + 1, Ink);
        b.Dot(x + side, y + 1, Ink);
        b.Dot(x - side, y + 2, Paper);
        break;
    case 3:  // narrow, heavy-lidded
        b.Line(x - 2, y, x + 2, y, Ink);
        b.Line(x - 1, y + 1, x + 1, y + 1, Ink);
        break;
    default:  // wide open, glaring
        b.Line(x - 3, y - 1, x + 2, y - 1, Ink);
        b.Line(x - 2, y, x + 2, y, Paper);
        b.Line(x - 2, y + 1, x + 1, y + 1, Paper);
        // A pupil two pixels wide has no middle column, so it takes x - 1 and x on the left and x
        // and x + 1 on the right, which keeps the pair symmetrical.
        b.Fill(Box(side < 0 ? x - 1 : x, y, 2, 2), f.eyeColour);
        break;
    }
    // Laid over whichever eye was drawn: a full upper lid, and a lash one row higher at the outer
    // corner.
    if (f.female) {
        b.Line(x - 3, y - 1, x + 3, y - 1, Ink);
        b.Dot(x + 3 * side, y - 2, Ink);
    }
}

void DrawBrow(Brush& b, const Face& f, int x, int y, int side) {
    const int thick = f.female ? 1 : (f.brows >= 2 ? 2 : 1);
    // Only old age colours the brows. They then follow the hair, or turn Slate where the hair is
    // still Ink.
    const int colour = f.age == 2 ? (f.hairColour == Ink ? Slate : f.hairColour) : Ink;
    // Thickness goes by the full number and shape by the remainder, so a man's brows 5 would have
    // the shape of 1 but be 2 thick.
    switch (f.brows % 4) {
    case 0:  // level
        b.Line(x - 3, y, x + 3, y, colour, thick);
        break;
    case 1:  // raised at the middle: mild
        b.Line(x - 3 * side, y - 1, x + 3 * side, y + 1, colour, thick);
        break;
    case 2:  // angry: low at the middle
        b.Line(x - 3 * side, y + 1, x + 3 * side, y - 2, colour, thick);
        break;
    default:  // arched
        b.Line(x - 3, y, x, y - 1, colour, thick);
        b.Line(x, y - 1, x + 3, y, colour, thick);
        break;
    }
}

void DrawFeatures(Brush& b, const Face& f) {
    const int eyeY = f.cy + f.eyeDrop;
    DrawBrow(b, f, f.cx - f.eyeGap, eyeY - 4, -1);
    DrawBrow(b, f, f.cx + f.eyeGap, eyeY - 4, 1);
    DrawEye(b, f, f.cx - f.eyeGap, eyeY, -1);
    DrawEye(b, f, f.cx + f.eyeGap, eyeY, 1);
    // Both eyes are already drawn; the patch, 4 columns to each side of the centre, hides the one
    // on the picture's right.
    if (f.eyePatch) {
        // The lost eye under a patch on its string.
        b.Line(f.cx - f.rx, eyeY - 7, f.cx + f.rx, eyeY + 1, Ink);
        b.Fill(Ellipse(f.cx + f.eyeGap, eyeY, 4, 3), Ink, Ink);
    }
    // Nose.
    const int noseY = eyeY + f.ry / 2 - (f.female ? 2 : 0);
    b.Line(f.cx + 1, eyeY + 2, f.cx + 1, noseY, Tan);
    b.Dot(f.cx - 1, noseY, Ink);
    b.Dot(f.cx + 2, noseY, Ink);
    // Mouth.
    const int mouthY = noseY + (f.female ? 4 : 5);
    if (f.female) {
        switch (f.mouth) {
        case 0:  // small full lips
            b.Line(f.cx - 2, mouthY, f.cx + 2, mouthY, Red);
            b.Dot(f.cx, mouthY + 1, Red);
            break;
        case 1:  // a bow of red
            b.Dot(f.cx - 1, mouthY - 1, Red);
            b.Dot(f.cx + 1, mouthY - 1, Red);
            b.Line(f.cx - 2, mouthY, f.cx + 2, mouthY, Red);
            b.Line(f.cx - 1, mouthY + 1, f.cx + 1, mouthY + 1, Ink);
            break;
        case 2:  // a smile
            b.Line(f.cx - 3, mouthY - 1, f.cx - 1, mouthY, Red);
            b.Line(f.cx - 1, mouthY, f.cx + 3, mouthY - 1, Red);
            break;
        default:  // a bud of a mouth
            b.Fill(Ellipse(f.cx, mouthY, 1, 1), Red);
            break;
        }
        // Mouths 1 and 3 come with a blush under both eyes.
        if (f.mouth % 2) {
            b.Dither(Box(f.cx - 8, eyeY + 4, 3, 2), f.skin, Red);
            b.Dither(Box(f.cx + 6, eyeY + 4, 3, 2), f.skin, Red);
        }
        return;
    }
    switch (f.mouth) {
    case 0:
        b.Line(f.cx - 3, mouthY, f.cx + 3, mouthY, Ink);
        break;
    case 1:  // shouting
        b.Fill(Ellipse(f.cx, mouthY, 3, 2), Red, Ink);
        break;
    case 2:  // stern, turned down
        b.Line(f.cx - 3, mouthY + 1, f.cx - 1, mouthY, Ink);
        b.Line(f.cx - 1, mouthY, f.cx + 3, mouthY + 1, Ink);
        break;
    default:  // a faint smile
        b.Line(f.cx - 3, mouthY - 1, f.cx - 1, mouthY, Ink);
        b.Line(f.cx - 1, mouthY, f.cx + 3, mouthY - 1, Ink);
        break;
    }
}

void DrawBeard(Brush& b, const Face& f) {
    const int colour = f.beardColour;
    const int ink = Ink;
    const int eyeY = f.cy + f.eyeDrop;
    // Two rows below a man's nose and three above his mouth. It repeats the sums of noseY and
    // mouthY in DrawFeatures, so a change there must be made here too. GenerateFace calls this for
    // men only.
    const int lip = eyeY + f.ry / 2 + 2;
    const int chin = f.cy + f.ry;
    auto moustache = [&] {
        b.Line(f.cx - 1, lip, f.cx - 6, lip + 3, colour, 2);
        b.Line(f.cx + 2, lip, f.cx + 7, lip + 3, colour, 2);
    };
    switch (f.beard) {
    case 1:
        moustache();
        break;
    case 2:  // goatee
        moustache();
        b.Fill(Polygon({f.cx - 3, chin - 3, f.cx + 4, chin - 3, f.cx, chin + 6}), colour, ink);
        break;
    case 3:  // the long flowing beard
        b.Fill(Polygon({f.cx - 7, lip + 3, f.cx + 8, lip + 3, f.cx + 6, chin + 10, f.cx + 1, chin + 22, f.cx - 5,
                        chin + 10}),
               colour, ink);
        b.Line(f.cx, lip + 6, f.cx + 1, chin + 18, ink);
        // Last, because the beard's top edge lies on row lip + 3, where the moustache ends.
        moustache();
        break;
    case 4: {  // the full bushy beard, jaw to jaw
        const Shape head = HeadShape(f);
        // The beard covers the face from lip - 1 down and two rows beyond the jaw. Below that its
        // hem is ragged: (x * 7) % 5 runs through 0 to 4, so column 30 ends at chin + 3, column 31
        // at chin + 5 and column 32 at chin + 7.
        const Shape beard = [=](int x, int y) {
            if (y < lip - 1) return false;
            if (head(x, y - 2) || head(x, y)) return true;
            return y < chin + 8 && x > f.cx - f.rx + 2 && x < f.cx + f.rx - 2 && ((x * 7) % 5) + chin + 4 > y;
        };
        b.Fill(beard, colour, ink);
        // Row lip + 3 is the mouth's row, which the beard has just covered, so a mouth is drawn
        // again on top.
        b.Fill(Ellipse(f.cx, lip + 3, 3, 1), Red, Ink);
        break;
    }
    case 5:  // whiskers down the cheeks and a tuft
        b.Line(f.cx - f.rx + 1, f.cy + 2, f.cx - 5, chin, colour, 2);
        b.Line(f.cx + f.rx - 1, f.cy + 2, f.cx + 5, chin, colour, 2);
        b.Fill(Polygon({f.cx - 4, chin - 2, f.cx + 5, chin - 2, f.cx, chin + 9}), colour, ink);
        moustache();
        break;
    case 6:  // stubble
        b.Speckle([&](int x, int y) { return HeadShape(f)(x, y) && y > lip && y < chin - 1; }, Tan, 3);
        break;
    default:
        break;
    }
}

}  // namespace

Picture GenerateFace(int number, FaceRole role, uint32_t seed, const FacePerson* person, int variant) {
    int years = 0;
    const Face f = ChooseFace(number, role, seed, person, variant, years);
    // Unsigned arithmetic wraps without harm. Both factors are prime, so small numbers and
    // variants do not share a start: number 2 with variant 1 adds 15838 + 104729 to the seed.
    SeededRandom r(seed + static_cast<uint32_t>(number) * 7919u + static_cast<uint32_t>(variant) * 104729u);
    Picture picture(FaceWidth, FaceHeight, Paper);
    Brush b(picture);
    DrawBackground(b, f);
    DrawBody(b, f, r);
    DrawEars(b, f);
    DrawHead(b, f);
    DrawFeatures(b, f);
    // Before the headwear, so that cheek guards and the sides of a hood fall over the beard.
    if (!f.female) DrawBeard(b, f);
    DrawHeadwear(b, f, r);
    if (f.fan) DrawFan(b);
    if (f.bells) {
        // Bells at the belt that tell his coming.
        for (int i = 0; i < 3; ++i) {
            b.Line(20 + i * 4, 70, 20 + i * 4, 73, Ink);
            b.Fill(Ellipse(20 + i * 4, 75, 2, 2), Tan, Ink);
        }
    }
    return picture;
}

FaceTraits FaceTraitsOf(int number, FaceRole role, uint32_t seed, const FacePerson* person, int variant) {
    int years = 0;
    const Face f = ChooseFace(number, role, seed, person, variant, years);
    // The stage goes by hair first: any colour but Ink counts as 2, and old age with black hair is
    // held at 1. The traits match a picture only if GenerateFace got the same arguments.
    return FaceTraits{f.female, years, f.hairColour == Ink ? (f.age == 2 ? 1 : f.age) : 2, f.female ? 0 : f.beard};
}
