#include "tools/anim_scenery_generator.h"

#include "tools/brush.h"
#include "ui/command_animation_tables.h"

namespace {

constexpr int Ink = 8, Floor = 7, Wood = 2, Lacquer = 10, Stone = 6, Grass = 12, Earth = 3, Sky = 13, Roof = 5,
              Paper = 15, Gold = 3, Pine = 4;

void Floorboards(Picture& p, int top) {
    Brush b(p);
    b.Fill(Box(0, top, p.width, p.height - top), Floor);
    for (int y = top + 6; y < p.height; y += 12) b.Line(0, y, p.width - 1, y, Wood);
}

void HallWall(Picture& p, int bottom) {
    Brush b(p);
    b.Fill(Box(0, 0, p.width, bottom), Paper);
    for (int x = 0; x < p.width; x += 32) b.Fill(Box(x, 0, 6, bottom), Lacquer, Ink);
    b.Fill(Box(0, 0, p.width, 10), Wood, Ink);
}

void Pillar(Brush& b, int x, int y, int w, int h) {
    b.Fill(Box(x, y, w, h), Lacquer, Ink);
    b.Fill(Box(x - 2, y + h - 6, w + 4, 6), Stone, Ink);
}

void Field(Picture& p, int horizon, SeededRandom& r) {
    Brush b(p);
    b.Fill(Box(0, 0, p.width, horizon), Sky);
    b.Fill(Box(0, horizon, p.width, p.height - horizon), Grass);
    b.Speckle(Box(0, horizon, p.width, p.height - horizon), Pine, 5);
    for (int i = 0; i < 5; ++i) {
        const int x = r.Between(10, p.width - 10);
        b.Fill(Ellipse(x, horizon - 6, 10, 8), Pine, Ink);
        b.Fill(Box(x - 1, horizon - 2, 3, 6), Wood);
    }
}

}  // namespace

AnimScenery DrawAnimScenery(int layout) {
    const AnimLayout& l = AnimLayoutTable[static_cast<size_t>(layout)];
    AnimScenery s{Picture(l.width, l.height, 0), Picture(l.width, l.height, 0)};
    Picture& bg = s.background;
    Picture& fg = s.foreground;
    Brush b(bg), f(fg);
    SeededRandom r(static_cast<uint32_t>(1000 + layout));
    switch (layout) {
    case 0:  // the council hall: a low table in the middle
        HallWall(bg, 80);
        Floorboards(bg, 80);
        f.Fill(Box(98, 110, 52, 14), Wood, Ink);
        f.Fill(Box(102, 124, 6, 16), Wood, Ink);
        f.Fill(Box(140, 124, 6, 16), Wood, Ink);
        break;
    case 1:  // the court: a low wall at the lower right
        Floorboards(bg, 60);
        b.Fill(Box(0, 0, l.width, 60), Paper);
        b.Fill(Box(0, 44, l.width, 16), Roof, Ink);
        f.Fill(Box(144, 168, 112, 40), Stone, Ink);
        f.Fill(Box(144, 160, 112, 8), Roof, Ink);
        break;
    case 2:  // the city gate: its wall and arch in front of the road
        b.Fill(Box(0, 0, l.width, l.height), Sky);
        b.Fill(Box(0, 150, l.width, 58), Earth);
        f.Fill(Minus(Box(0, 40, l.width, 120), Ellipse(128, 160, 40, 70)), Stone, Ink);
        f.Fill(Box(60, 20, 136, 20), Roof, Ink);
        break;
    case 3:  // the field: a hill at the upper left
        Field(bg, 70, r);
        f.Fill(Ellipse(40, 120, 120, 44), Pine, Ink);
        break;
    case 4:  // the palace: pillars at the left and a balustrade in front
        HallWall(bg, 90);
        Floorboards(bg, 90);
        for (int x : {8, 48}) Pillar(f, x, 0, 24, 208);
        f.Fill(Box(88, 176, 168, 8), Lacquer, Ink);
        for (int x = 92; x < 256; x += 16) f.Fill(Box(x, 184, 4, 24), Lacquer, Ink);
        break;
    case 5:  // the garden: a hedge at the lower right
        Field(bg, 50, r);
        f.Fill(Ellipse(188, 186, 70, 24), Pine, Ink);
        break;
    case 6:  // the camp: two tents
        Field(bg, 60, r);
        f.Fill(Polygon({0, 168, 44, 92, 88, 168}), Paper, Ink);
        f.Fill(Polygon({104, 200, 180, 92, 255, 200}), Paper, Ink);
        break;
    default:  // the wide halls of the council and of audiences
        HallWall(bg, 96);
        Floorboards(bg, 96);
        b.Fill(Box(150, 60, 100, 36), Wood, Ink);
        b.Fill(Box(170, 40, 60, 20), layout == 7 ? Gold : Lacquer, Ink);
        break;
    }
    PastePicture(bg, fg, 0, 0, 0);
    return s;
}
