/*
 * Draws what sits on the head, after face and beard are painted, so its pieces hide the skin, brow
 * and ears they overlap. DrawHeadwear picks one case by f.head and measures from the crown row
 * top, the centre row cy and the half width rx; rows grow downwards, so top - 8 is above the
 * crown. Caps and buns usually start from DrawHairCap, while closed coverings such as the helmet
 * and hood fill a cut-off ellipse instead and may hang SidePieces from its lower edge. Within a
 * case the order of fills decides what lies in front.
 */
#include "tools/face_parts.h"

namespace face_parts {

namespace {

// A pair of pieces hanging at both sides of the face (cheek guards, side
// locks, the sides of a hood): four corners, each as a distance outward from
// the face's edge and a row, mirrored to the right.
void SidePieces(Brush& b, const Face& f, std::initializer_list<std::pair<int, int>> corners, int colour) {
    // Corners become flat x, y pairs for Polygon. With cx 32 and rx 15 a distance of 3 gives
    // columns 14 and 50; a negative one reaches into the face, so -1 gives 18 and 46.
    std::vector<int> left, right;
    for (const auto& [out, y] : corners) {
        left.insert(left.end(), {f.cx - f.rx - out, y});
        right.insert(right.end(), {f.cx + f.rx + out, y});
    }
    b.Fill(Polygon(left), colour, Ink);
    b.Fill(Polygon(right), colour, Ink);
}

// The hair over the top of the head down to the hairline.
void DrawHairCap(Brush& b, const Face& f, int hairline) {
    // One pixel larger than the head each way, so the hair also covers the head's ink outline.
    const Shape head = Ellipse(f.cx, f.cy, f.rx + 1, f.ry + 1);
    // The hairline sinks towards the temples with the square of the distance from the centre: 0
    // rows within 4 columns, 6 rows at 12. A hairline of cy - 6 therefore leaves less forehead
    // than cy - 9.
    b.Fill([&](int x, int y) { return head(x, y) && y < hairline + (x - f.cx) * (x - f.cx) / 24; }, f.hairColour, Ink);
}

}  // namespace

// The number of lots taken from r differs by case, but GenerateFace draws nothing by lot after
// this call, so a new lot here changes only the headwear itself.
void DrawHeadwear(Brush& b, const Face& f, SeededRandom& r) {
    const int top = f.cy - f.ry;
    const int hair = f.hairColour;
    switch (f.head) {
    case Headwear::Topknot:
        DrawHairCap(b, f, f.cy - 9);
        b.Fill(Ellipse(f.cx, top - 3, 5, 4), hair, Ink);
        // The cap covers the knot's upper part, and the pin comes last so that it crosses both.
        b.Fill(Box(f.cx - 4, top - 6, 9, 5), r.Below(2) ? Tan : Ink, Ink);
        b.Line(f.cx - 9, top - 3, f.cx + 9, top - 5, Tan);
        break;
    case Headwear::OfficialHat:
        DrawHairCap(b, f, f.cy - 9);
        b.Fill(Ellipse(f.cx, top + 2, f.rx, 6), Ink, Ink);
        // The front board slanting up and back.
        b.Fill(Polygon({f.cx - 9, top + 1, f.cx - 6, top - 12, f.cx + 10, top - 7, f.cx + 9, top + 1}), Ink, Ink);
        // Slate, as a line of ink would be lost on the black board.
        b.Line(f.cx - 5, top - 9, f.cx + 8, top - 5, Slate);
        b.Line(f.cx - f.rx, f.cy, f.cx - f.rx + 2, f.cy + f.ry, Ink);
        b.Line(f.cx + f.rx, f.cy, f.cx + f.rx - 2, f.cy + f.ry, Ink);
        break;
    case Headwear::Helmet: {
        // Below(3) is zero for one of its three values, so Slate comes up for two and Tan for one.
        const int metal = r.Below(3) ? Slate : Tan;
        b.Fill([&](int x, int y) { return Ellipse(f.cx, f.cy - 2, f.rx + 3, f.ry)(x, y) && y < f.cy - 6; }, metal, Ink);
        // Width 2 * rx + 7 makes the band end 3 columns beyond the face on both sides: with rx 15
        // and cx 32 it spans 14 to 50. Its rows, cy - 8 to cy - 6, hide the cut edge of the bowl
        // and meet the top of the cheek guards.
        b.Fill(Box(f.cx - f.rx - 3, f.cy - 8, 2 * f.rx + 7, 3), Red, Ink);
        SidePieces(b, f, {{3, f.cy - 6}, {-1, f.cy - 6}, {-1, f.cy + 8}, {4, f.cy + 10}}, metal);
        if (f.feathers) {
            // Two long pheasant feathers sweeping back from the crown.
            for (int i = 0; i < 2; ++i) {
                // The first feather goes left, the second right, each in three strokes that start
                // where the last one ended. They come before the crest, which stands in front of
                // them.
                const int side = i ? 1 : -1;
                b.Line(f.cx + 3 * side, top - 2, f.cx + 12 * side, top - 14, Tan, 2);
                b.Line(f.cx + 12 * side, top - 14, f.cx + 22 * side, top - 16, Tan, 2);
                b.Line(f.cx + 22 * side, top - 16, f.cx + 28 * side, top - 12, Paper);
            }
        }
        // The crest and its red tassel.
        b.Fill(Box(f.cx - 1, top - 8, 3, 8), metal, Ink);
        b.Fill(Polygon({f.cx - 2, top - 8, f.cx + 3, top - 8, f.cx + 7 + r.Below(4), top - 16, f.cx - 4, top - 14}), Red,
               Ink);
        break;
    }
    case Headwear::Scarf: {
        // The cloth of the robe when it is one of a headscarf's colours.
        const int drawn = r.Below(2) ? Green : Blue;
        const int cloth = f.robe == Green || f.robe == Red || f.robe == Tan ? f.robe : drawn;
        b.Fill([&](int x, int y) { return Ellipse(f.cx, f.cy - 1, f.rx + 2, f.ry + 1)(x, y) && y < f.cy - 7; }, cloth,
               Ink);
        // The knot's loose end hangs on the right only.
        b.Fill(Polygon({f.cx + f.rx - 2, f.cy - 9, f.cx + f.rx + 8, f.cy + 2, f.cx + f.rx + 5, f.cy + 4, f.cx + f.rx - 3,
                        f.cy - 5}),
               cloth, Ink);
        b.Line(f.cx - f.rx, f.cy - 9, f.cx + f.rx, f.cy - 9, Ink);
        break;
    }
    case Headwear::Turban:
        b.Fill([&](int x, int y) { return Ellipse(f.cx, f.cy - 2, f.rx + 3, f.ry + 1)(x, y) && y < f.cy - 6; }, Tan, Ink);
        // Slanting folds every 3 rows. With ry 20 they start at cy - 22 and the sixth and last at
        // cy - 7, the turban's lowest row.
        for (int y = top - 2; y < f.cy - 6; y += 3) b.Line(f.cx - f.rx, y, f.cx + f.rx, y + 2, Ink);
        break;
    case Headwear::Wild:
        DrawHairCap(b, f, f.cy - 7);
        for (int i = 0; i < 9; ++i) {
            // Nine locks from edge to edge. Multiplying before dividing matters: with rx 15 the
            // last offset is 8 * 15 / 4 = 30, the full width, while 8 * (15 / 4) would stop at 24.
            const int x = f.cx - f.rx + i * f.rx / 4;
            // Rooted three rows below the crown, inside the hair cap, so no gap shows under the
            // lock.
            b.Line(x, top + 3, x + r.Between(-4, 4), top - r.Between(2, 7), hair, 2);
        }
        b.Line(f.cx - f.rx - 1, f.cy - 4, f.cx - f.rx - 3, f.cy + 10, hair, 2);
        b.Line(f.cx + f.rx + 1, f.cy - 4, f.cx + f.rx + 3, f.cy + 10, hair, 2);
        break;
    case Headwear::SageCap:
        DrawHairCap(b, f, f.cy - 8);
        b.Fill(Ellipse(f.cx, top - 2, 6, 5), hair, Ink);
        b.Fill(Polygon({f.cx - 6, top - 1, f.cx - 4, top - 9, f.cx + 4, top - 9, f.cx + 6, top - 1}), Tan, Ink);
        b.Line(f.cx - 9, top - 5, f.cx + 9, top - 5, Ink);
        break;
    case Headwear::Crown:
        DrawHairCap(b, f, f.cy - 9);
        // The flat board of the throne's crown with its strings of beads.
        b.Fill(Box(f.cx - 8, top - 5, 17, 8), Ink, Ink);
        b.Fill(Box(f.cx - 16, top - 9, 33, 4), Ink, Ink);
        // Eight strings, from 14 columns left to 14 right, hanging from row top - 5, directly
        // under the board, with a bead one row below each.
        for (int x = f.cx - 14; x <= f.cx + 14; x += 4) {
            b.Line(x, top - 5, x, top + 3, Red);
            b.Dot(x, top + 4, Tan);
        }
        break;
    case Headwear::StrawHat:
        DrawHairCap(b, f, f.cy - 8);
        // The brim hides the hair at the forehead, but the hairline's curve brings it down to cy -
        // 3 at 12 columns out, so it shows below the hat at the temples.
        b.Fill(Polygon({f.cx - f.rx - 10, f.cy - 6, f.cx, top - 10, f.cx + f.rx + 10, f.cy - 6}), Tan, Ink);
        for (int i = -2; i <= 2; ++i) b.Line(f.cx, top - 8, f.cx + i * 8, f.cy - 7, Ink);
        break;
    case Headwear::Hood:
        b.Fill([&](int x, int y) { return Ellipse(f.cx, f.cy, f.rx + 4, f.ry + 3)(x, y) && y < f.cy - 5; }, f.robe, Ink);
        // These start at cy - 6, the last row of the hood's top, so the two fills join without a
        // gap.
        SidePieces(b, f, {{4, f.cy - 6}, {0, f.cy - 6}, {1, f.cy + 16}, {6, f.cy + 18}}, f.robe);
        break;
    case Headwear::Kerchief: {
        // A soft cap of dark silk tied at the back, its two ends falling.
        const int silk = f.robe == Paper || f.robe == Blue ? Slate : Blue;
        DrawHairCap(b, f, f.cy - 9);
        // Cut at the same row as the hairline, so the hair shows only where it curves down at the
        // temples.
        b.Fill([&](int x, int y) { return Ellipse(f.cx, top + 1, f.rx - 1, 9)(x, y) && y < f.cy - 9; }, silk, Ink);
        b.Fill(Polygon({f.cx - 7, top - 1, f.cx - 4, top - 8, f.cx + 5, top - 8, f.cx + 8, top - 1}), silk, Ink);
        for (int x = f.cx - 4; x <= f.cx + 4; x += 4) b.Line(x, top - 7, x, top - 1, Ink);
        b.Line(f.cx + f.rx - 2, f.cy - 10, f.cx + f.rx + 6, f.cy + 6, silk, 2);
        b.Line(f.cx + f.rx - 4, f.cy - 10, f.cx + f.rx + 2, f.cy + 8, silk, 2);
        break;
    }
    case Headwear::HighBun:
        DrawHairCap(b, f, f.cy - 6);
        b.Fill(Ellipse(f.cx - 4, top - 6, 5, 6), hair, Ink);
        b.Fill(Ellipse(f.cx + 5, top - 8, 5, 6), hair, Ink);
        b.Line(f.cx - 12, top - 4, f.cx + 13, top - 10, Tan);
        b.Dot(f.cx + 14, top - 11, Red);
        // These locks hang where the ears would be; DrawEars leaves them out for a woman with this
        // style.
        SidePieces(b, f, {{1, f.cy - 6}, {-2, f.cy - 6}, {-1, f.cy + 12}, {2, f.cy + 12}}, hair);
        break;
    case Headwear::TwinBuns:
        DrawHairCap(b, f, f.cy - 6);
        b.Fill(Ellipse(f.cx - f.rx + 1, top + 1, 5, 5), hair, Ink);
        b.Fill(Ellipse(f.cx + f.rx - 1, top + 1, 5, 5), hair, Ink);
        b.Line(f.cx - f.rx - 3, top + 3, f.cx - f.rx + 5, top - 1, Red);
        b.Line(f.cx + f.rx + 3, top + 3, f.cx + f.rx - 5, top - 1, Red);
        break;
    case Headwear::LongHair:
        DrawHairCap(b, f, f.cy - 5);
        // The parting ends at cy - 6, the last row of hair in the middle for a hairline of cy - 5.
        // The hair behind the shoulders was already laid by DrawBody.
        b.Line(f.cx, top, f.cx, f.cy - 6, Paper);
        b.Fill(Ellipse(f.cx, top - 1, 4, 3), Tan, Ink);
        break;
    case Headwear::FlowerBun:
        DrawHairCap(b, f, f.cy - 6);
        b.Fill(Ellipse(f.cx + 2, top - 5, 7, 5), hair, Ink);
        b.Fill(Ellipse(f.cx + f.rx - 1, top + 2, 3, 3), Red, Ink);
        b.Dot(f.cx + f.rx - 1, top + 2, Paper);
        b.Line(f.cx - 8, top - 7, f.cx - 12, top - 1, Tan);
        break;
    case Headwear::TiltedBun:
        // The bun that falls to one side.
        DrawHairCap(b, f, f.cy - 6);
        b.Fill(Ellipse(f.cx - 8, top - 3, 8, 6), hair, Ink);
        b.Fill(Ellipse(f.cx - 14, top + 3, 5, 5), hair, Ink);
        b.Line(f.cx - 2, top - 8, f.cx + 8, top - 12, f.ornament);
        b.Fill(Ellipse(f.cx + 9, top - 12, 2, 2), f.ornament, Ink);
        break;
    case Headwear::Veil:
        DrawHairCap(b, f, f.cy - 6);
        b.Fill([&](int x, int y) { return Ellipse(f.cx, f.cy - 2, f.rx + 4, f.ry + 2)(x, y) && y < f.cy - 7; }, f.robe,
               Ink);
        // Long sides down past the chin. The trim line drawn next runs along their top row and
        // covers the seam with the cloth above.
        SidePieces(b, f, {{4, f.cy - 8}, {0, f.cy - 8}, {2, f.cy + 22}, {8, f.cy + 24}}, f.robe);
        b.Line(f.cx - f.rx, f.cy - 8, f.cx + f.rx, f.cy - 8, f.trim);
        break;
    case Headwear::Ribbon:
        DrawHairCap(b, f, f.cy - 6);
        b.Fill(Ellipse(f.cx, top - 4, 6, 5), hair, Ink);
        b.Line(f.cx - f.rx, f.cy - 9, f.cx + f.rx, f.cy - 11, f.ornament, 2);
        b.Line(f.cx + f.rx, f.cy - 11, f.cx + f.rx + 6, f.cy + 4, f.ornament, 2);
        b.Line(f.cx + f.rx + 2, f.cy - 10, f.cx + f.rx + 9, f.cy, f.ornament);
        // A single lock on the left, since the ribbon's ends take up the right side.
        b.Fill(Polygon({f.cx - f.rx - 1, f.cy - 6, f.cx - f.rx + 2, f.cy - 6, f.cx - f.rx + 1, f.cy + 14, f.cx - f.rx - 2,
                        f.cy + 14}),
               hair, Ink);
        break;
    case Headwear::Ornamented:
        DrawHairCap(b, f, f.cy - 6);
        b.Fill(Ellipse(f.cx, top - 6, 8, 6), hair, Ink);
        // The swaying ornament: a golden spray with hanging beads.
        b.Fill(Polygon({f.cx - 10, top - 4, f.cx, top - 13, f.cx + 10, top - 4, f.cx, top - 7}), Tan, Ink);
        // Five strings, 8 columns left to 8 right, each with its bead at top + 1, over the hair.
        for (int x = f.cx - 8; x <= f.cx + 8; x += 4) {
            b.Line(x, top - 4, x, top, Tan);
            b.Dot(x, top + 1, Red);
        }
        break;
    }
}

}  // namespace face_parts
