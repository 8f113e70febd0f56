/*
 * Paints one item picture in layers: GenerateItemPicture lays a framed ground, then hands the same
 * brush and the same random stream to the painter that suits the kind. The painters work in fixed
 * pixel coordinates from back to front, so the order of their calls decides what covers what. The
 * seed acts only through the draws from that stream, so adding, dropping or moving a draw changes
 * whatever is drawn after it for seeds already in use. Two name lookups serve
 * BuildItemPictureFile, which turns the words of its source list into a kind and a coat before it
 * asks for a picture.
 */
#include "tools/item_generator.h"

#include "tools/brush.h"
#include "tools/seeded_random.h"

namespace {

// The painters' coordinates are written out for a square of 80, so a change of the size alone
// would not rescale the drawings.
constexpr int S = ItemPictureSize;
// The 16 base colours by what they paint.
constexpr int Black = 0, Olive = 1, Brown = 2, Ochre = 3, Moss = 4, Night = 5, Grey = 6, Wood = 7, Ink = 8,
              Blue = 9, Red = 10, Tan = 11, Green = 12, Steel = 13, Skin = 14, Paper = 15;

// Makes the first draw of the stream for every kind. Night stands twice in the list and so has two
// of the four chances.
void DrawGround(Brush& b, SeededRandom& r) {
    const int grounds[] = {Night, Olive, Brown, Night};
    const int ground = grounds[r.Below(4)];
    b.Fill(Box(0, 0, S, S), ground);
    b.Dither(Box(0, 60, S, 20), ground, Black);
    // The two rings share their inner edge: the first is two pixels wide, the second repaints its
    // inner pixel, leaving Ochre outermost and Tan inside it.
    b.Fill(Minus(Box(0, 0, S, S), Box(2, 2, S - 4, S - 4)), Ochre);
    b.Fill(Minus(Box(1, 1, S - 2, S - 2), Box(2, 2, S - 4, S - 4)), Tan);
}

// Short ink strokes standing for written characters.
void Writing(Brush& b, int x, int y, int columns, int rows, int colour) {
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            // Signs stand 6 pixels apart across and 5 down, and odd and even places take different
            // strokes. The largest block, 8 by 6 from (16, 26) in Scroll, has its last sign at
            // (58, 51) and stays on the paper, which ends at x = 67 and y = 57.
            const int px = x + c * 6, py = y + r * 5;
            b.Line(px, py, px + 3, py, colour);
            if ((c + r) % 2) b.Line(px + 1, py, px + 1, py + 3, colour);
            else b.Dot(px + 3, py + 2, colour);
        }
}

// The pages are the cover's outline moved by (2, 2) and must be painted first, so that only a thin
// edge of paper shows at the right and bottom. The caller has already drawn the cover colour when
// the red mark is drawn by lot at the end.
void StitchedBook(Brush& b, SeededRandom& r, int cover, bool herb) {
    b.Fill(Polygon({14, 20, 62, 14, 68, 60, 20, 68}), Paper, Ink);
    b.Fill(Polygon({12, 18, 60, 12, 66, 58, 18, 66}), cover, Ink);
    for (int i = 0; i < 4; ++i) b.Line(16 + i, 24 + i * 11, 20 + i, 24 + i * 11 - 1, Paper, 1);
    b.Line(18, 18, 22, 64, Ink);
    b.Fill(Polygon({40, 20, 50, 19, 54, 46, 44, 47}), Paper, Ink);
    // Each line starts one pixel further right than the one above, to follow the slant of the
    // title slip: y = 24, 30, 36, 42 give x = 45, 46, 47, 48.
    for (int y = 24; y < 44; y += 6) b.Line(45 + (y - 24) / 6, y, 49 + (y - 24) / 6, y, Ink);
    if (herb) {
        b.Line(56, 66, 70, 44, Green, 2);
        for (int i = 0; i < 4; ++i) b.Fill(Ellipse(60 + i * 3, 60 - i * 5, 4, 2), Green, Olive);
        b.Fill(Ellipse(72, 42, 3, 3), Red, Ink);
    }
    if (r.Below(2)) b.Fill(Ellipse(24, 58, 3, 3), Red, Ink);
}

// Nine slips of 5 pixels stand 6 apart, every second one a pixel lower. The cords come after the
// loop because they must lie across the slips, and the only draw sets how far the loose end hangs.
void BambooSlips(Brush& b, SeededRandom& r) {
    for (int i = 0; i < 9; ++i) {
        const int x = 14 + i * 6;
        b.Fill(Box(x, 12 + (i % 2), 5, 56), i % 2 ? Wood : Tan, Ink);
        Writing(b, x + 1, 18, 1, 9, Ink);
    }
    b.Line(12, 26, 70, 24, Red, 2);
    b.Line(12, 54, 70, 52, Red, 2);
    b.Line(68, 25, 74, 40 + r.Below(6), Red);
}

void Scroll(Brush& b, SeededRandom& r, bool talisman) {
    b.Fill(Box(12, 22, 56, 36), Paper, Ink);
    // The rods come after the paper and cover its two ends: the left rod reaches x = 13 while the
    // paper starts at 12.
    b.Fill(Box(8, 18, 6, 44), Wood, Ink);
    b.Fill(Box(66, 18, 6, 44), Wood, Ink);
    b.Fill(Ellipse(11, 16, 3, 3), Red, Ink);
    b.Fill(Ellipse(11, 64, 3, 3), Red, Ink);
    b.Fill(Ellipse(69, 16, 3, 3), Red, Ink);
    b.Fill(Ellipse(69, 64, 3, 3), Red, Ink);
    if (talisman) {
        b.Fill(Ellipse(40, 40, 12, 12), Paper, Red);
        b.Line(32, 32, 48, 48, Red);
        b.Line(48, 32, 32, 48, Red);
        b.Fill(Ellipse(40, 40, 4, 4), Black, Red);
        Writing(b, 16, 26, 1, 6, Red);
        Writing(b, 58, 26, 1, 6, Red);
    } else {
        Writing(b, 16, 26, 8, 6, Ink);
    }
    b.Fill(Box(56, 48, 7, 7), Red, Red);
    b.Dot(58 + r.Below(3), 50, Paper);
}

// The river is a chain of ten pieces, each starting where the last one ended and moving up or down
// by at most 5, so it bends without gaps. The hills keep to the upper part of the sheet and the
// red towns to the lower.
void Map(Brush& b, SeededRandom& r) {
    b.Fill(Polygon({8, 16, 72, 12, 74, 66, 6, 70}), Skin, Brown);
    b.Dither(Box(8, 60, 66, 8), Skin, Tan);
    int x = 10, y = 30 + r.Below(10);
    for (int i = 0; i < 10; ++i) {
        const int nx = x + 7, ny = y + r.Between(-5, 5);
        b.Line(x, y, nx, ny, Blue, 2);
        x = nx;
        y = ny;
    }
    for (int i = 0; i < 6; ++i) {
        const int mx = 14 + r.Below(50), my = 16 + r.Below(14);
        b.Line(mx, my + 6, mx + 4, my, Ink);
        b.Line(mx + 4, my, mx + 8, my + 6, Ink);
    }
    for (int i = 0; i < 5; ++i) b.Fill(Box(14 + r.Below(54), 44 + r.Below(18), 3, 3), Red, Ink);
}

// A long arm laid on the diagonal from the lower left to the upper right.
void Shaft(Brush& b, int colour) {
    // The wide dark line goes first and the thin coloured one over it, which leaves a dark edge on
    // both sides. Weapon calls this before the blade so that the head covers the upper end.
    b.Line(10, 72, 58, 24, Ink, 3);
    b.Line(11, 72, 58, 25, colour, 1);
}

// The points are x, y pairs in order round the outline.
void Blade(Brush& b, std::vector<int> points, int metal) {
    b.Fill(Polygon(std::move(points)), metal, Ink);
}

void Tassel(Brush& b, int x, int y, int colour) {
    // The strands spread from one point to x - 4, x - 2, x and x + 2, nine pixels below it.
    for (int i = 0; i < 4; ++i) b.Line(x, y, x - 4 + i * 2, y + 9, colour);
}

void Weapon(Brush& b, SeededRandom& r, ItemKind kind) {
    // All three draws are made before the switch, whether the kind uses them or not: the twin
    // swords need only the metal, and the serpent spear and the glaive have a red tassel whatever
    // the lot says. Steel has two chances in three.
    const int metal = r.Below(3) ? Steel : Grey;
    const int shaftColour = r.Below(2) ? Brown : Red;
    const int tassel = r.Below(2) ? Red : Tan;
    switch (kind) {
    case ItemKind::Sword:
        Blade(b, {18, 66, 22, 62, 68, 12, 70, 10, 68, 16, 24, 68}, metal);
        b.Line(24, 62, 64, 16, Paper);
        b.Fill(Polygon({12, 60, 16, 56, 28, 68, 24, 72}), Tan, Ink);
        b.Line(8, 76, 18, 66, Brown, 3);
        Tassel(b, 8, 74, tassel);
        break;
    case ItemKind::TwinSwords:
        Blade(b, {14, 64, 18, 60, 62, 14, 64, 16, 20, 66}, metal);
        // The second sword mirrors the first, each x becoming 80 - x (14 becomes 66, 62 becomes
        // 18), and so do its guard and grip below. A change to one side needs the same change on
        // the other.
        Blade(b, {66, 64, 62, 60, 18, 14, 16, 16, 60, 66}, metal);
        b.Fill(Polygon({10, 58, 14, 56, 22, 66, 18, 68}), Tan, Ink);
        b.Fill(Polygon({70, 58, 66, 56, 58, 66, 62, 68}), Tan, Ink);
        b.Line(6, 74, 14, 66, Brown, 3);
        b.Line(74, 74, 66, 66, Brown, 3);
        break;
    case ItemKind::Spear:
        Shaft(b, shaftColour);
        Blade(b, {56, 26, 64, 12, 74, 6, 68, 16, 58, 28}, metal);
        Tassel(b, 56, 28, tassel);
        break;
    case ItemKind::SerpentSpear:
        Shaft(b, shaftColour);
        Blade(b, {56, 26, 60, 22, 58, 18, 64, 14, 62, 10, 72, 4, 68, 12, 70, 16, 64, 20, 66, 24, 58, 28}, metal);
        Tassel(b, 56, 28, Red);
        break;
    case ItemKind::Halberd:
        Shaft(b, shaftColour);
        Blade(b, {56, 26, 64, 14, 72, 8, 66, 18, 58, 28}, metal);
        Blade(b, {50, 30, 40, 22, 38, 12, 46, 20, 56, 26}, metal);
        Tassel(b, 54, 32, tassel);
        break;
    case ItemKind::Glaive:
        Shaft(b, shaftColour);
        Blade(b, {54, 28, 50, 16, 56, 6, 70, 2, 66, 12, 64, 24, 58, 30}, metal);
        b.Line(56, 24, 62, 8, Paper);
        b.Fill(Ellipse(56, 28, 3, 3), Tan, Ink);
        Tassel(b, 54, 32, Red);
        break;
    case ItemKind::Axe:
        Shaft(b, shaftColour);
        Blade(b, {50, 34, 38, 26, 40, 12, 50, 20, 60, 30}, metal);
        Blade(b, {58, 26, 66, 14, 70, 20, 62, 28}, metal);
        break;
    case ItemKind::Mace:
        b.Line(14, 72, 48, 36, Ink, 3);
        b.Line(15, 72, 48, 37, Wood);
        b.Fill(Ellipse(56, 28, 12, 12), metal, Ink);
        for (int i = 0; i < 8; ++i) b.Dot(50 + (i % 4) * 4, 22 + (i / 4) * 10, Ink);
        b.Fill(Ellipse(52, 24, 3, 3), Paper);
        Tassel(b, 14, 70, tassel);
        break;
    case ItemKind::Bow:
        // The limb is what remains of a large ellipse without a smaller one, 4 pixels thick at the
        // middle. The box cuts away everything left of x = 17, where the string then runs.
        b.Fill(Minus(Ellipse(16, 40, 44, 34), Union(Ellipse(16, 40, 40, 31), Box(0, 0, 17, S))), shaftColour, Ink);
        b.Line(17, 7, 17, 73, Paper);
        b.Line(17, 40, 68, 40, Wood, 1);
        Blade(b, {66, 37, 75, 40, 66, 43}, metal);
        b.Line(18, 38, 24, 36, Red);
        b.Line(18, 42, 24, 44, Red);
        b.Fill(Box(56, 36, 4, 9), Paper, Ink);
        break;
    case ItemKind::Crossbow:
        b.Fill(Polygon({10, 44, 66, 36, 68, 42, 14, 52}), Wood, Ink);
        // The bow is a band along an ellipse round (74, 39), twice as high as wide because dx
        // counts fourfold. On the middle row d is 900 at x = 59 and 784 at x = 60, both within
        // 781..960, so the band is two pixels thick there. The test x < 68 keeps only the side
        // that bulges left.
        b.Fill([&](int x, int y) {
                   const int dx = x - 74, dy = y - 39;
                   const int d = dx * dx * 4 + dy * dy;
                   return x < 68 && d > 30 * 30 - 120 && d <= 30 * 30 + 60;
               },
               Brown, Ink);
        b.Line(60, 10, 60, 68, Paper);
        b.Fill(Box(22, 46, 6, 12), Steel, Ink);
        Blade(b, {66, 36, 74, 38, 66, 40}, metal);
        break;
    default:
        break;
    }
}

void Horse(Brush& b, SeededRandom& r, int coat) {
    // The mane of a black horse is grey, since ink strokes would vanish on an ink coat.
    const int mane = coat == Ink ? Grey : Ink;
    // The neck and head, turned to the left.
    b.Fill(Polygon({40, 76, 34, 50, 30, 34, 22, 30, 10, 40, 8, 46, 16, 50, 26, 46, 30, 56, 28, 76}), coat, Ink);
    b.Fill(Polygon({26, 76, 36, 56, 44, 40, 58, 32, 72, 40, 76, 76}), coat, Ink);
    b.Fill(Polygon({30, 34, 42, 20, 50, 26, 58, 32, 44, 40, 36, 50}), coat, Ink);
    b.Fill(Polygon({24, 28, 28, 16, 32, 28}), coat, Ink);
    // Takes one draw for each of the eight strokes, to vary the lower end by 0 to 2 pixels.
    for (int i = 0; i < 8; ++i) b.Line(34 + i * 4, 24 + i * 2, 40 + i * 4, 30 + i * 3 + r.Below(3), mane, 2);
    b.Fill(Ellipse(22, 36, 2, 2), Paper, Ink);
    b.Dot(22, 36, Black);
    b.Dot(11, 44, Black);
    // The dapples are scattered by remainders instead of draws, so they lie alike for every seed:
    // i = 3 gives x = 34 + 3 and y = 50 + 21.
    if (coat == Grey || coat == Paper)
        for (int i = 0; i < 10; ++i) b.Fill(Ellipse(34 + (i * 13) % 36, 50 + (i * 7) % 24, 2, 1), Steel);
    // Bridle and a red tassel.
    b.Line(14, 44, 30, 34, Red);
    b.Line(30, 34, 32, 28, Red);
    b.Line(20, 48, 26, 38, Red);
    Tassel(b, 36, 48, Red);
}

// The top and right faces are shaded to match the stone, and only Green has its own shades. Any
// other stone gets Steel and Grey, which suit the Paper stone that the caller offers.
void Seal(Brush& b, SeededRandom& r, int stone) {
    b.Fill(Box(20, 40, 40, 26), stone, Ink);
    b.Fill(Polygon({20, 40, 28, 34, 68, 34, 60, 40}), stone == Green ? Moss : Steel, Ink);
    b.Fill(Polygon({60, 40, 68, 34, 68, 60, 60, 66}), stone == Green ? Olive : Grey, Ink);
    // The coiled beast of the knob.
    b.Fill(Ellipse(42, 28, 14, 8), stone, Ink);
    b.Fill(Ellipse(32, 22, 6, 5), stone, Ink);
    b.Dot(30, 21, Red);
    b.Line(46, 24, 56, 28, Ink);
    b.Line(38, 30, 50, 32, Ink);
    b.Fill(Ellipse(42, 26, 4, 2), Tan);
    // The red imprint beside it.
    b.Fill(Box(8, 66, 18, 10), Paper, Ink);
    b.Fill(Box(10, 67, 14, 8), Red, Red);
    b.Line(12, 69, 22, 69, Paper);
    b.Line(17, 69, 17, 74, Paper);
    b.Line(12, 73, 22, 73, Paper);
    if (r.Below(2)) Tassel(b, 64, 46, Red);
}

// Takes no random stream, so only the ground differs from one seed to another.
void Mirror(Brush& b) {
    b.Fill(Ellipse(40, 40, 28, 28), Tan, Ink);
    b.Fill(Ellipse(40, 40, 22, 22), Ochre, Brown);
    b.Fill(Ellipse(40, 40, 6, 6), Tan, Ink);
    for (int i = 0; i < 8; ++i) {
        const int xs[] = {0, 14, 20, 14, 0, -14, -20, -14};
        const int ys[] = {-20, -14, 0, 14, 20, 14, 0, -14};
        // Three quarters of the table's offsets put the bosses 15 pixels out on the axes and 10 by
        // 10 on the diagonals, between the knob and the inner rim. Division truncates towards
        // zero, so 14 and -14 give 10 and -10 and the ring stays even.
        b.Fill(Ellipse(40 + xs[i] * 3 / 4, 40 + ys[i] * 3 / 4, 2, 2), Brown);
    }
    b.Line(26, 24, 34, 18, Paper);
}

}  // namespace

// Only a horse looks at the coat, which is a colour number; any negative value leaves the choice
// to the lot.
Picture GenerateItemPicture(ItemKind kind, uint32_t seed, int coat) {
    SeededRandom r(seed);
    Picture picture(S, S);
    Brush b(picture);
    DrawGround(b, r);
    const int covers[] = {Blue, Red, Moss, Night, Brown};
    switch (kind) {
    case ItemKind::MilitaryBook:
        if (r.Below(2)) BambooSlips(b, r);
        else StitchedBook(b, r, covers[r.Below(5)], false);
        break;
    case ItemKind::HistoryBook:
        Scroll(b, r, false);
        break;
    case ItemKind::StrangeBook:
        if (r.Below(2)) {
            Scroll(b, r, true);
        } else {
            // A book of the arts of the Way: the eight trigrams on its cover.
            StitchedBook(b, r, Ink, false);
            for (int i = 0; i < 3; ++i) {
                // Three bars go over the finished cover. The middle one gets a short stroke in
                // Ink, the cover's own colour, which makes it look broken in two.
                b.Line(24, 28 + i * 5, 36, 28 + i * 5 - 1, Tan, 2);
                if (i != 1) continue;
                b.Line(29, 27 + i * 5, 31, 27 + i * 5, Ink, 2);
            }
            b.Fill(Ellipse(30, 52, 5, 5), Paper, Tan);
            b.Fill(Ellipse(30, 52, 2, 2), Ink);
        }
        break;
    case ItemKind::Map:
        Map(b, r);
        break;
    case ItemKind::MedicalBook:
        StitchedBook(b, r, covers[r.Below(5)], true);
        break;
    case ItemKind::Horse: {
        const int coats[] = {Red, Paper, Ink, Grey, Brown, Wood};
        // The lot is drawn even when a coat is given, so the mane strokes that follow are the same
        // for a seed with or without a named coat.
        const int drawn = coats[r.Below(6)];
        Horse(b, r, coat >= 0 ? coat : drawn);
        break;
    }
    case ItemKind::Seal:
        Seal(b, r, r.Below(2) ? Green : Paper);
        break;
    case ItemKind::Mirror:
        Mirror(b);
        break;
    // Kinds without a case above go to Weapon, and one that Weapon does not know either leaves the
    // bare ground. UseOfKind in the file builder likewise counts unlisted kinds as weapons.
    default:
        Weapon(b, r, kind);
        break;
    }
    return picture;
}

// Compares names exactly, capitals included. The colours are the same six that GenerateItemPicture
// draws from by lot, and "black" means Ink here, not the constant Black.
int HorseCoat(const std::string& name) {
    static const struct {
        const char* name;
        int colour;
    } coats[] = {{"red", Red}, {"white", Paper}, {"black", Ink}, {"grey", Grey}, {"bay", Brown}, {"dun", Wood}};
    for (const auto& c : coats)
        if (name == c.name) return c.colour;
    return -1;
}

// Leaves 'kind' untouched when the name is unknown. A new ItemKind needs a row here before a
// source list can name it.
bool ParseItemKind(const std::string& name, ItemKind& kind) {
    static const struct {
        const char* name;
        ItemKind kind;
    } kinds[] = {
        {"military-book", ItemKind::MilitaryBook}, {"history-book", ItemKind::HistoryBook},
        {"strange-book", ItemKind::StrangeBook},   {"map", ItemKind::Map},
        {"medical-book", ItemKind::MedicalBook},   {"sword", ItemKind::Sword},
        {"twin-swords", ItemKind::TwinSwords},     {"spear", ItemKind::Spear},
        {"serpent-spear", ItemKind::SerpentSpear}, {"halberd", ItemKind::Halberd},
        {"glaive", ItemKind::Glaive},              {"axe", ItemKind::Axe},
        {"mace", ItemKind::Mace},                  {"bow", ItemKind::Bow},
        {"crossbow", ItemKind::Crossbow},          {"horse", ItemKind::Horse},
        {"seal", ItemKind::Seal},                  {"mirror", ItemKind::Mirror},
    };
    for (const auto& k : kinds)
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    return false;
}
