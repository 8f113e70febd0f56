#include "tools/anim_sprite_generator.h"

#include "tools/brush.h"
#include "ui/command_animation_tables.h"

namespace {

// The game's colours as the figures use them.
constexpr int Ink = 8, Skin = 11, Hair = 8, Grey = 6, Gold = 3, Brown = 2, Tan = 7, White = 15, Pale = 14;

struct Dress {
    int robe, trim, hat;
    bool armour, spear;
};

Dress DressOf(int variant) {
    switch (variant) {
    case 0: return {10, Brown, Brown, true, false};   // a warrior in red armour
    case 1: return {9, 13, Ink, false, false};        // an official in a blue robe
    case 2: return {5, Grey, Grey, true, true};       // soldiers in blue
    case 3: return {10, Grey, Grey, true, true};      // in red
    case 4: return {12, Grey, Grey, true, true};      // in green
    case 5: return {Gold, Pale, Gold, false, false};  // a lord in gold
    case 7: return {Grey, White, Ink, false, false};  // an attendant
    case 8: return {4, Brown, Brown, true, true};     // a horseman
    default: return {Tan, Brown, Tan, false, false};  // common folk
    }
}

// The poses of the kinds: 0 standing or walking, 1 bowing, 2 kneeling,
// 3 an arm raised, 4 seated, 5 striding.
int PoseOf(int kind) { return kind % 6; }

void DrawPerson(Picture& p, int cx, int ground, int kind, int variant, int frame, bool away) {
    Brush b(p);
    const Dress d = DressOf(variant);
    const int pose = PoseOf(kind);
    const int swing = frame % 2 == 0 ? 2 : -2;
    const int crouch = pose == 2 ? 10 : pose == 4 ? 8 : 0;
    const int bow = pose == 1 ? 4 : 0;
    const int top = ground - 44 + crouch;
    // Legs, apart and together as the figure walks.
    if (pose == 2 || pose == 4) {
        b.Fill(Box(cx - 7, ground - 8, 14, 6), d.trim, Ink);
    } else {
        b.Line(cx - 3, top + 30, cx - 3 - swing, ground - 2, Ink, 3);
        b.Line(cx + 3, top + 30, cx + 3 + swing, ground - 2, Ink, 3);
    }
    // The body: a robe to the knees, or armour over a short tunic.
    b.Fill(Polygon({cx - 5, top + 14 + bow, cx + 5, top + 14 + bow, cx + 8, top + 32, cx - 8, top + 32}), d.robe, Ink);
    if (d.armour) b.Fill(Box(cx - 5, top + 18 + bow, 10, 6), d.trim, Ink);
    b.Fill(Box(cx - 6, top + 25, 12, 2), d.trim);
    // Arms; the right one raised in pose 3, reaching forward while walking.
    const int raise = pose == 3 ? -14 + 2 * (frame % 3) : 0;
    b.Line(cx - 6, top + 16 + bow, cx - 8, top + 26 + bow, d.robe, 3);
    b.Line(cx + 6, top + 16 + bow, cx + 9 + (pose == 5 ? 2 : 0), top + 26 + bow + raise, d.robe, 3);
    b.Dot(cx + 9, top + 27 + bow + raise, Skin);
    // A spear in the right hand.
    if (d.spear) b.Line(cx + 10, top + 2 + raise, cx + 10, ground - 6 + raise / 2, Brown, 1);
    // The head: a face toward the viewer, the hair away from him.
    const int hx = cx + (bow ? 1 : 0), hy = top + 8 + bow;
    b.Fill(Ellipse(hx, hy, 4, 5), away ? Hair : Skin, Ink);
    if (!away) {
        b.Dot(hx - 2, hy, Ink);
        b.Dot(hx + 2, hy, Ink);
    }
    b.Fill(Box(hx - 4, hy - 7, 9, 3), d.hat, Ink);
    if (variant == 5) b.Fill(Box(hx - 1, hy - 10, 3, 3), Gold, Ink);
}

void DrawHorse(Picture& p, int cx, int ground, int frame, bool away, bool rider, int kind) {
    Brush b(p);
    const int swing = frame % 2 == 0 ? 3 : -3;
    const int body = ground - 20;
    for (int leg : {-9, -5, 5, 9}) b.Line(cx + leg, body + 4, cx + leg + (leg < 0 ? swing : -swing), ground - 1, Ink, 2);
    b.Fill(Ellipse(cx, body, 13, 7), Brown, Ink);
    const int head = away ? -12 : 12;
    b.Fill(Polygon({cx + head - 2, body - 4, cx + head + 3, body - 14, cx + head + 7, body - 11, cx + head + 2, body}),
           Brown, Ink);
    b.Line(cx - head, body - 2, cx - head - (head > 0 ? 4 : -4), body + 8, Ink, 2);
    if (rider) DrawPerson(p, cx, body + 4, kind, 8, frame, away);
}

}  // namespace

Picture DrawAnimSprite(int kind, int variant, int image) {
    const AnimFrameKind& k = AnimFrameKindTable[static_cast<size_t>(kind)];
    Picture p(k.width, k.height, 0);
    const int frame = image % k.frames;
    const bool away = image / k.frames == 1;
    const int cx = k.width / 2;
    if (variant == 6) {
        DrawHorse(p, cx, k.height - 1, frame, away, false, kind);
    } else if (variant == 8 && k.width >= 48) {
        DrawHorse(p, cx, k.height - 1, frame, away, true, kind);
    } else if (k.height < 40) {
        // A figure lying on the ground.
        Brush b(p);
        b.Fill(Box(6, k.height - 10, k.width - 18, 7), DressOf(variant).robe, Ink);
        b.Fill(Ellipse(k.width - 9, k.height - 7, 4, 4), Skin, Ink);
        b.Line(8, k.height - 3, 20 + 2 * frame, k.height - 3, Ink, 2);
    } else {
        DrawPerson(p, k.width >= 64 ? cx - 14 : cx, k.height - 1, kind, variant, frame, away);
        if (k.width >= 64) DrawPerson(p, cx + 14, k.height - 1, kind + 1, variant, frame + 1, away);
    }
    return p;
}
