#include "tools/duel_figure.h"

#include <cmath>
#include <vector>

#include "tools/brush.h"

namespace {

constexpr int Ink = 8, Skin = 14, White = 15, Steel = 13, Shaft = 5, Grey = 6, Flash = 11;
constexpr int Ground = 54, Centre = 32;

enum : unsigned {
    Away = 1,         // seen from behind: hair, no face
    Mirror = 2,       // turned to face left
    MouthOpen = 4,
    Struck = 8,       // sparks at the chest
    Arc = 16,         // the swish of the blade
    WeaponBack = 32,  // the halberd upright in the back hand
    Bow = 64,         // a bow in the front hand, the halberd slung
    Drawn = 128,      // the bowstring pulled with an arrow on it
    Dropped = 256,    // the halberd lies on the ground
};

// Angles in degrees from straight down, positive towards the front (+x);
// the bones' directions are absolute, not relative to the bone before.
struct Pose {
    int hipX, drop, lean;           // the hip's offset, how far it sinks, the torso's lean forward
    int frontUpper, frontFore;      // the arm nearer the viewer, holding the halberd
    int backUpper, backFore;
    int frontThigh, frontShin;
    int backThigh, backShin;
    int weapon;                     // the halberd's direction from the front hand to its blade
    int roll;                       // the whole body turned back about the feet (a fall)
    int shift;                      // moved along after the roll
    unsigned flags;
};

constexpr Pose Poses[kDuelFrames] = {
    /* 0 stand */ {0, 0, 0, 20, 70, -5, 20, 8, 2, -8, -2, 178, 0, 0, 0},
    /* 1 walk */ {0, 1, 5, 30, 80, -20, 10, 25, 10, -20, -35, 150, 0, 0, 0},
    /* 2 */ {0, 0, 5, 25, 75, -5, 20, 5, -10, -5, 5, 150, 0, 0, 0},
    /* 3 */ {0, 1, 5, 20, 70, 10, 40, -20, -35, 25, 10, 150, 0, 0, 0},
    /* 4 */ {0, 0, 5, 25, 75, 0, 25, -5, 5, 5, -10, 150, 0, 0, 0},
    /* 5 ready */ {0, 2, 5, 40, 80, 30, 70, 20, 5, -20, -5, 120, 0, 0, 0},
    /* 6 upright */ {0, 0, 0, 15, 45, -5, 10, 6, 0, -6, 0, 180, 0, 0, 0},
    /* 7 guard */ {0, 4, 10, 50, 90, 40, 85, 30, 0, -30, -10, 100, 0, 0, 0},
    /* 8 guard high */ {0, 4, 5, 100, 140, 80, 120, 28, 0, -28, -8, 130, 0, 0, 0},
    /* 9 guard low */ {0, 6, 10, 40, 70, 30, 60, 32, 2, -32, -12, 75, 0, 0, 0},
    /* 10 drawn back */ {-2, 4, -5, 10, 60, -20, 40, 28, 5, -28, -10, 95, 0, 0, 0},
    /* 11 thrust */ {3, 5, 20, 85, 90, 70, 90, 45, 10, -35, -30, 92, 0, 0, 0},
    /* 12 recoil */ {-2, 2, -10, 30, 80, 10, 60, 20, 15, -15, -5, 110, 0, 0, 0},
    /* 13 ready */ {0, 3, 5, 55, 95, 40, 90, 25, 5, -25, -10, 110, 0, 0, 0},
    /* 14 raised */ {0, 2, -8, 150, 170, 140, 165, 25, 5, -25, -10, 200, 0, 0, 0},
    /* 15 slash */ {3, 5, 20, 80, 60, 70, 50, 45, 10, -35, -25, 60, 0, 0, Arc},
    /* 16 parry */ {-1, 3, -5, 120, 160, 110, 150, 25, 5, -30, -15, 95, 0, 0, 0},
    /* 17 hit */ {-3, 1, -25, -30, -10, -40, -20, 30, 20, -10, -5, 200, 0, 0, Struck | MouthOpen},
    /* 18 hit hard */ {-4, 3, -30, 60, 120, -50, -30, 35, 25, -15, -10, 150, 0, 0, Struck | MouthOpen},
    /* 19 victory */ {0, 0, -5, 160, 175, 100, 150, 10, 2, -10, -2, 175, 0, 0, MouthOpen},
    /* 20 victory */ {0, 0, -10, 170, 178, 150, 170, 10, 2, -10, -2, 185, 0, 0, MouthOpen},
    /* 21 reel */ {-2, 2, -25, -20, 0, -40, -20, 30, 15, -10, -5, 140, 10, 0, MouthOpen},
    /* 22 buckle */ {0, 6, -10, -10, 10, -30, -10, 50, -10, 30, -20, 130, 20, 2, 0},
    /* 23 falling */ {0, 4, -10, 30, 60, -60, -40, 40, 10, 20, 0, 110, 45, 6, 0},
    /* 24 landing */ {0, 2, -5, 60, 80, -80, -60, 30, 10, 15, 5, 100, 70, 12, 0},
    /* 25 lying */ {0, 0, 0, 100, 120, -100, -90, 20, 10, 10, 0, 95, 88, 18, Dropped},
    /* 26 stirring */ {0, 0, 0, 130, 150, -100, -90, 25, 15, 10, 0, 95, 85, 18, Dropped},
    /* 27 still */ {0, 0, 0, 90, 100, -90, -90, 15, 5, 5, 0, 95, 90, 18, Dropped},
    /* 28 still */ {0, 0, 0, 80, 90, -90, -90, 10, 5, 5, 0, 95, 90, 18, Dropped},
    /* 29 turning */ {0, 0, 0, 10, 40, -10, 10, 10, 0, -5, 0, 170, 0, 0, Mirror},
    /* 30 turned */ {0, 0, 0, 10, 40, -10, 10, 8, 0, -8, 0, 170, 0, 0, Mirror | Away},
    /* 31 flight */ {0, 1, 15, -30, 10, 40, 70, 35, 15, -30, -60, 220, 0, 0, Mirror},
    /* 32 */ {0, 0, 15, -10, 30, 20, 50, 5, -15, -5, 10, 220, 0, 0, Mirror},
    /* 33 */ {0, 1, 15, 30, 60, -30, 0, -30, -60, 35, 15, 220, 0, 0, Mirror},
    /* 34 */ {0, 0, 15, 10, 40, -10, 20, -5, 10, 5, -15, 220, 0, 0, Mirror},
    /* 35 talk */ {0, 0, 0, 70, 110, -5, 20, 8, 2, -8, -2, 180, 0, 0, WeaponBack | MouthOpen},
    /* 36 */ {0, 0, 0, 50, 80, -5, 20, 8, 2, -8, -2, 180, 0, 0, WeaponBack},
    /* 37 */ {0, 0, 0, 90, 140, -5, 20, 8, 2, -8, -2, 180, 0, 0, WeaponBack | MouthOpen},
    /* 38 overhead */ {0, 2, -10, 165, 185, 155, 180, 22, 5, -22, -8, 190, 0, 0, MouthOpen},
    /* 39 whirl */ {0, 2, 0, 90, 90, 80, 100, 22, 5, -22, -8, 90, 0, 0, Arc | MouthOpen},
    /* 40 sweep */ {2, 4, 15, 70, 40, 60, 40, 40, 10, -30, -20, 30, 0, 0, Arc},
    /* 41 struck */ {0, 4, 30, 20, 100, 10, 90, 20, 10, -20, -10, 150, 0, 0, Struck | MouthOpen},
    /* 42 wind-up */ {-2, 5, -15, 160, 200, 150, 190, 40, 5, -40, -15, 230, 0, 0, MouthOpen},
    /* 43 leap */ {0, -6, 0, 170, 180, 160, 175, 60, -20, 20, -40, 190, 0, 0, MouthOpen},
    /* 44 cleave */ {3, 2, 25, 110, 90, 100, 80, 45, 10, -35, -25, 80, 0, 0, Arc | MouthOpen},
    /* 45 low */ {4, 8, 35, 60, 30, 50, 30, 60, 0, -45, -40, 20, 0, 0, Arc},
    /* 46 recover */ {0, 4, 10, 55, 95, 40, 90, 28, 5, -28, -10, 120, 0, 0, 0},
    /* 47 bow run */ {0, 1, 15, 70, 90, -20, 10, 35, 15, -30, -60, 0, 0, 0, Bow},
    /* 48 */ {0, 0, 15, 70, 90, -5, 25, 5, -15, -5, 10, 0, 0, 0, Bow},
    /* 49 */ {0, 1, 15, 70, 90, 10, 40, -30, -60, 35, 15, 0, 0, 0, Bow},
    /* 50 */ {0, 0, 15, 70, 90, 0, 30, -5, 10, 5, -15, 0, 0, 0, Bow},
    /* 51 turning back */ {0, 1, 10, -20, 20, 30, 60, 30, 10, -25, -45, 220, 0, 0, Mirror},
    /* 52 */ {0, 1, 0, 10, 40, -10, 10, 15, 0, -15, 0, 170, 0, 0, Away},
    /* 53 */ {0, 4, 10, 50, 90, 40, 85, 30, 0, -30, -10, 100, 0, 0, 0},
    /* 54 */ {3, 5, 20, 85, 90, 70, 90, 45, 10, -35, -30, 92, 0, 0, 0},
    /* 55 caught */ {-2, 1, -20, 70, 130, -50, -30, 30, 20, -10, -5, 160, 5, 0, Struck | MouthOpen},
    /* 56 kneeling */ {0, 9, -10, 10, 40, -20, 0, 80, 0, -10, -90, 140, 15, 0, 0},
    /* 57 lying */ {0, 0, 0, 90, 100, -90, -90, 15, 5, 5, 0, 95, 90, 18, Dropped},
    /* 58 bow up */ {0, 0, 0, 80, 85, 60, 80, 20, 2, -20, -5, 0, 0, 0, Bow},
    /* 59 full draw */ {0, 0, -3, 90, 90, 95, -90, 22, 2, -22, -5, 0, 0, 0, Bow | Drawn},
    /* 60 loosed */ {0, 0, -3, 90, 90, 60, -60, 22, 2, -22, -5, 0, 0, 0, Bow},
};

struct P {
    double x, y;
};

P Along(P from, int angle, double length) {
    const double a = angle * M_PI / 180;
    return {from.x + std::sin(a) * length, from.y + std::cos(a) * length};
}

int R(double v) { return static_cast<int>(std::lround(v)); }

class Figure {
public:
    Figure(Picture& p, const Pose& pose) : brush_(p), pose_(pose) {
        pivot_ = {Centre + 0.0, Ground + 0.0};
    }
    // A point of the standing figure, turned by the roll about the feet.
    P Place(P q) const {
        if (pose_.roll == 0) return q;
        const double a = -pose_.roll * M_PI / 180;
        const double dx = q.x - pivot_.x, dy = q.y - pivot_.y;
        return {pivot_.x + dx * std::cos(a) - dy * std::sin(a) + pose_.shift,
                pivot_.y + dx * std::sin(a) + dy * std::cos(a)};
    }
    // A limb of the given colour with an outline of ink.
    void Bone(P a, P b, int colour, int thickness) {
        const P s = Place(a), e = Place(b);
        brush_.Line(R(s.x) - 1, R(s.y) - 1, R(e.x) - 1, R(e.y) - 1, Ink, thickness + 2);
        inner_.push_back({s, e, colour, thickness});
    }
    // Draws the inner strokes after all the outlines of one group.
    void Flush() {
        for (const Stroke& s : inner_) brush_.Line(R(s.a.x), R(s.a.y), R(s.b.x), R(s.b.y), s.colour, s.thickness);
        inner_.clear();
    }
    void Blob(P c, int rx, int ry, int colour) {
        const P q = Place(c);
        brush_.Fill(Ellipse(R(q.x), R(q.y), rx, ry), colour, Ink);
    }
    void Dot(P c, int colour) {
        const P q = Place(c);
        brush_.Dot(R(q.x), R(q.y), colour);
    }
    void Thin(P a, P b, int colour) {
        const P s = Place(a), e = Place(b);
        brush_.Line(R(s.x), R(s.y), R(e.x), R(e.y), colour, 1);
    }

private:
    struct Stroke {
        P a, b;
        int colour, thickness;
    };
    Brush brush_;
    const Pose& pose_;
    P pivot_;
    std::vector<Stroke> inner_;
};

// The halberd: a shaft through the hand, a spear point and a crescent blade.
void Halberd(Figure& f, P hand, int angle, const DuelCostume& c) {
    const P butt = Along(hand, angle + 180, 13), neck = Along(hand, angle, 21), tip = Along(hand, angle, 27);
    f.Bone(butt, neck, Shaft, 1);
    f.Flush();
    f.Thin(neck, tip, White);
    f.Thin(Along(neck, angle + 90, 1), Along(tip, angle + 90, 1), Steel);
    // The crescent on the side away from the wielder's head.
    const P b0 = Along(neck, angle - 90, 1), b1 = Along(Along(neck, angle, -3), angle - 90, 5),
            b2 = Along(Along(neck, angle, 3), angle - 90, 5);
    f.Thin(b0, b1, Steel), f.Thin(b1, b2, White), f.Thin(b2, Along(neck, angle, 4), Steel);
    f.Dot(Along(neck, angle, -2), c.trim);
    f.Dot(Along(neck, angle + 90, 1.5), c.trim);
}

void BowIn(Figure& f, P hand, P pull, bool drawn) {
    // A bow held upright in front of the hand, bending towards the target.
    const P top = {hand.x - 1, hand.y - 11}, bottom = {hand.x - 1, hand.y + 11};
    P last = top;
    for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0, y = top.y + (bottom.y - top.y) * t;
        const P next = {hand.x + 3 * std::sin(t * M_PI), y};
        f.Thin(last, next, Shaft);
        last = next;
    }
    if (drawn) {
        f.Thin(top, pull, White), f.Thin(pull, bottom, White);
        f.Thin(pull, {hand.x + 8, hand.y}, Grey);
        f.Dot({hand.x + 8, hand.y}, White);
    } else {
        f.Thin(top, bottom, White);
    }
}

void DrawFigure(Picture& p, const Pose& pose, const DuelCostume& c) {
    Figure f(p, pose);
    const P hip = {Centre + pose.hipX + 0.0, Ground - 20.0 + pose.drop};
    const int up = 180 - pose.lean;
    const P neck = Along(hip, up, 15), head = Along(neck, up, 5);
    const P backShoulder = Along(neck, up + 90, 1), frontShoulder = Along(neck, up - 90, 1);
    const P backElbow = Along(backShoulder, pose.backUpper, 8), backHand = Along(backElbow, pose.backFore, 7);
    const P frontElbow = Along(frontShoulder, pose.frontUpper, 8), frontHand = Along(frontElbow, pose.frontFore, 7);
    const P backKnee = Along(hip, pose.backThigh, 10), backFoot = Along(backKnee, pose.backShin, 10);
    const P frontKnee = Along(hip, pose.frontThigh, 10), frontFoot = Along(frontKnee, pose.frontShin, 10);
    const bool bow = (pose.flags & Bow) != 0;

    // Behind the body: the slung halberd, the back arm and leg.
    if (bow) Halberd(f, Along(neck, up + 150, 2), up + 35, c);
    if (pose.flags & WeaponBack) Halberd(f, backHand, 180, c);
    if (pose.flags & Dropped) Halberd(f, {Centre - 16.0, Ground - 1.0}, 90, c);
    f.Bone(backShoulder, backElbow, c.armour, 3), f.Bone(backElbow, backHand, c.armour, 2);
    f.Bone(hip, backKnee, c.cloth, 3), f.Bone(backKnee, backFoot, c.cloth, 3);
    f.Flush();
    f.Dot(backHand, Skin);
    f.Bone(backFoot, Along(backFoot, 90, 3), Ink, 1);
    f.Flush();
    // The front leg, the body in its armour with a skirt, the head.
    f.Bone(hip, frontKnee, c.cloth, 3), f.Bone(frontKnee, frontFoot, c.cloth, 3);
    f.Flush();
    f.Bone(frontFoot, Along(frontFoot, 90, 3), Ink, 1);
    f.Bone(Along(hip, up, 1), Along(neck, up, -1), c.armour, 6);
    f.Flush();
    f.Bone(Along(hip, up + 90, 3), Along(Along(hip, up - 90, 3), up, -4), c.trim, 2);
    f.Flush();
    f.Thin(Along(hip, up, 5), Along(Along(hip, up, 5), up + 90, 2), Grey);
    f.Thin(Along(hip, up, 9), Along(Along(hip, up, 9), up - 90, 2), Grey);
    f.Blob(head, 4, 4, (pose.flags & Away) ? Ink : Skin);
    // The helmet with its crest, the eye and the mouth.
    f.Bone(Along(head, up, 3), Along(Along(head, up, 3), up + 90, 3), Grey, 1);
    f.Flush();
    f.Dot(Along(head, up, 6), c.trim), f.Dot(Along(Along(head, up, 6), up + 90, 1), c.trim);
    if (!(pose.flags & Away)) {
        f.Dot(Along(Along(head, up, 1), up - 90, 2), Ink);
        if (pose.flags & MouthOpen) f.Dot(Along(Along(head, up, -2), up - 90, 2), Ink);
        f.Dot(Along(Along(head, up, -3), up - 90, 1), Ink);  // the beard
    }
    // The front arm and what it holds.
    if (!(pose.flags & (WeaponBack | Dropped)) && !bow) Halberd(f, frontHand, pose.weapon, c);
    f.Bone(frontShoulder, frontElbow, c.armour, 3), f.Bone(frontElbow, frontHand, c.armour, 2);
    f.Flush();
    f.Dot(frontHand, Skin);
    if (bow) BowIn(f, frontHand, backHand, (pose.flags & Drawn) != 0);
    if (pose.flags & Struck) {
        const P chest = Along(neck, up + 180, 5);
        for (int a = 30; a < 360; a += 60) f.Thin(Along(chest, a, 3), Along(chest, a, 6), a % 120 == 30 ? White : Flash);
    }
    if (pose.flags & Arc) {
        // The path the blade has swept, a few pale dots behind it.
        for (int a = pose.weapon + 20; a <= pose.weapon + 110; a += 10) f.Dot(Along(frontShoulder, a, 26), Steel);
    }
}

}  // namespace

Picture MirrorPicture(const Picture& p) {
    Picture m(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) m.Set(p.width - 1 - x, y, p.At(x, y));
    return m;
}

Picture DrawDuelFrame(int frame, const DuelCostume& costume) {
    Picture p(kDuelFrameWidth, kDuelFrameHeight, 0);
    const Pose& pose = Poses[frame];
    DrawFigure(p, pose, costume);
    return (pose.flags & Mirror) ? MirrorPicture(p) : p;
}

Picture DrawDuelArrow() {
    Picture p(24, 16, 0);
    Brush b(p);
    b.Line(3, 8, 19, 8, Shaft);
    b.Fill(Polygon({18, 5, 23, 8, 18, 11}), White, Ink);
    for (int i = 0; i < 3; ++i) b.Dot(1 + i, 6 + i, White), b.Dot(1 + i, 10 - i, White), b.Dot(4 + i, 7, 10);
    return p;
}

Picture DrawDuelDart() {
    Picture p(8, 8, 0);
    Brush b(p);
    b.Line(0, 4, 5, 4, Shaft);
    b.Dot(6, 3, White), b.Dot(6, 5, White), b.Dot(7, 4, White), b.Dot(6, 4, White), b.Dot(0, 3, 10), b.Dot(0, 5, 10);
    return p;
}
