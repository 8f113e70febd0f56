// The stills of the wars and the court: sieges and river battles, marches
// and passes, the hall of a banquet and the tent of a council, the
// accession at the altar, the realm's cities, the falling star over a
// camp, the hermit's hut.
#include "tools/still_parts.h"

namespace {

using namespace still_parts;

// A soldier seen from the side at (x, y) (his feet), facing right.
void DrawSoldier(Brush& b, int x, int y, int coat) {
    b.Fill(Box(x - 3, y - 12, 6, 9), coat, Ink);
    b.Fill(Ellipse(x, y - 15, 2, 2), Skin, Ink);
    b.Line(x - 2, y - 3, x - 3, y, Ink);
    b.Line(x + 2, y - 3, x + 3, y, Ink);
    b.Line(x + 4, y - 2, x + 6, y - 22, Ink);
}

// A horse and rider at (x, y) (the hooves), galloping to the right.
void DrawRider(Brush& b, int x, int y, int coat, int horse) {
    b.Fill(Ellipse(x, y - 10, 11, 5), horse, Ink);
    b.Fill(Polygon({x + 8, y - 13, x + 16, y - 22, x + 20, y - 19, x + 13, y - 9}), horse, Ink);
    b.Line(x - 8, y - 7, x - 14, y, Ink, 2);
    b.Line(x - 4, y - 7, x - 2, y, Ink, 2);
    b.Line(x + 5, y - 7, x + 12, y - 1, Ink, 2);
    b.Line(x + 8, y - 7, x + 4, y, Ink, 2);
    b.Line(x - 11, y - 12, x - 18, y - 6, Ink);
    b.Fill(Box(x - 3, y - 24, 6, 10), coat, Ink);
    b.Fill(Ellipse(x, y - 27, 2, 2), Skin, Ink);
    b.Line(x + 2, y - 22, x + 18, y - 34, Ink);
}

void DrawShip(Brush& b, int x, int y, int size, bool burning, SeededRandom& r) {
    b.Fill(Polygon({x - 2 * size, y, x + 2 * size, y, x + 3 * size / 2, y + size / 2, x - 3 * size / 2, y + size / 2}),
           Ink, Ink);
    b.Fill(Box(x - size, y - size / 2, 2 * size, size / 2), Tan, Ink);
    b.Line(x, y - size / 2, x, y - 2 * size, Ink);
    if (burning) {
        DrawFire(b, r, x, y - size / 2, size / 2 + 2);
    } else {
        b.Fill(Box(x - size / 2 - 2, y - 2 * size + 2, size + 4, size), Paper, Ink);
    }
}

// A wooden tower of a few storeys with a curved roof.
void DrawTower(Brush& b, int x, int base, int storeys) {
    for (int s = 0; s < storeys; ++s) {
        const int y = base - (s + 1) * 14;
        b.Fill(Box(x - 12 + s * 2, y, 24 - s * 4, 14), Paper, Ink);
        b.Fill(Polygon({x - 18 + s * 2, y + 2, x - 12 + s * 2, y - 4, x + 12 - s * 2, y - 4, x + 18 - s * 2, y + 2}), Ink,
               Ink);
    }
}

void DrawLantern(Brush& b, int x, int y) {
    b.Line(x, y - 8, x, y - 4, Ink);
    b.Fill(Ellipse(x, y, 4, 5), Red, Ink);
    b.Dot(x, y, Tan);
}

void DrawSnow(Brush& b) {
    for (int i = 0; i < 220; ++i) b.Dot((i * 97) % W, (i * 53) % H, Paper);
}

}  // namespace

bool DrawEventScene(Brush& b, SeededRandom& r, StillScene scene) {
    switch (scene) {
    case StillScene::Siege:
        // Ladders against the wall, attackers climbing, arrows across.
        DrawSky(b, Sky::Smoke, 60);
        DrawCityWall(b, 40, 110, false);
        b.Fill(Box(0, 110, W, 50), Tan);
        b.Dither(Box(0, 110, W, 50), Tan, Slate);
        for (int i = 0; i < 4; ++i) {
            const int x = 30 + i * 55;
            b.Line(x, 112, x + 14, 36, Ink, 2);
            b.Line(x + 8, 112, x + 22, 36, Ink, 2);
            for (int y = 104; y > 40; y -= 10) b.Line(x + (112 - y) * 14 / 76, y, x + 8 + (112 - y) * 14 / 76, y, Ink);
            DrawSoldier(b, x + 8, 80 - i % 2 * 10, Red);
        }
        for (int x = 6; x < W; x += 14) DrawSoldier(b, x, 150 - (x / 14) % 3 * 6, x % 28 ? Red : Slate);
        for (int i = 0; i < 24; ++i) {
            const int x = (i * 41) % W, y = 10 + (i * 17) % 70;
            b.Line(x, y, x + 8, y + 4, Ink);
        }
        return true;
    case StillScene::FireShips:
        // Ships ablaze on the river at night, the fire on the water.
        DrawSky(b, Sky::Night, 70);
        DrawMountains(b, r, 70, 20, Ink, Slate);
        DrawWater(b, 70);
        b.Dither(Box(0, 70, W, 20), Blue, Red);
        for (int i = 0; i < 6; ++i) DrawShip(b, 20 + i * 40, 100 + (i % 3) * 18, 10 + (i % 2) * 3, true, r);
        b.Dither(Box(0, 0, W, 30), Ink, Red);
        return true;
    case StillScene::Bridge:
        // A lone rider holds the bridge over a river below the hills.
        DrawSky(b, Sky::Day, 70);
        DrawMountains(b, r, 70, 30, Slate, Ink);
        b.Fill(Box(0, 70, W, 30), Green);
        DrawWater(b, 100);
        b.Fill(Polygon({0, 96, 60, 92, 180, 92, W, 96, W, 104, 180, 100, 60, 100, 0, 104}), Tan, Ink);
        for (int x = 20; x < W; x += 40) b.Line(x, 100, x, 130, Ink, 2);
        DrawRider(b, 120, 92, Slate, Ink);
        for (int x = 16; x < 70; x += 12) DrawTree(b, x, 82, 2);
        return true;
    case StillScene::SnowMarch:
        // A column marching through snow under a grey sky.
        b.Fill(Box(0, 0, W, 90), Slate);
        b.Dither(Box(0, 60, W, 30), Slate, Paper);
        DrawMountains(b, r, 90, 34, Paper, Slate);
        b.Fill(Box(0, 100, W, 60), Paper);
        for (int i = 0; i < 18; ++i) DrawSoldier(b, 10 + i * 13, 118 + (i % 3) * 12, i % 4 ? Blue : Red);
        DrawBanner(b, 60, 84, Red, 24);
        DrawBanner(b, 170, 88, Red, 24);
        DrawSnow(b);
        return true;
    case StillScene::MountainPass:
        // Cliffs close in on a road, a fort's gate across it.
        DrawSky(b, Sky::Dusk, 60);
        b.Fill(Polygon({0, 0, 80, 10, 96, 160, 0, 160}), Ink, Slate);
        b.Fill(Polygon({W, 0, 160, 16, 144, 160, W, 160}), Ink, Slate);
        b.Fill(Polygon({96, 160, 108, 70, 132, 70, 144, 160}), Tan, Ink);
        b.Fill(Box(88, 52, 64, 22), Tan, Ink);
        b.Fill(Ellipse(120, 74, 8, 12), Ink);
        DrawTower(b, 120, 52, 2);
        DrawBanner(b, 96, 20, Red, 20);
        DrawBanner(b, 140, 20, Red, 20);
        for (int y = 20; y < 150; y += 12) {
            b.Line(20 + y / 4, y, 50 + y / 5, y + 6, Slate);
            b.Line(W - 20 - y / 4, y + 4, W - 50 - y / 5, y + 10, Slate);
        }
        return true;
    case StillScene::Cavalry:
        // Horsemen at the gallop across a plain, dust behind them.
        DrawSky(b, Sky::Day, 80);
        DrawMountains(b, r, 80, 18, Slate, Ink);
        b.Fill(Box(0, 80, W, 80), Tan);
        b.Dither(Box(0, 86, W, 24), Tan, Paper);
        for (int i = 0; i < 9; ++i) DrawRider(b, 20 + i * 26, 120 + (i % 3) * 14, i % 2 ? Red : Slate, i % 3 ? Tan : Ink);
        DrawBanner(b, 70, 70, Red, 30);
        return true;
    case StillScene::Banquet:
        // A hall at night: low tables, lanterns, a dancer between them.
        b.Fill(Box(0, 0, W, H), Ink);
        b.Fill(Box(0, 90, W, 70), Red);
        b.Dither(Box(0, 90, W, 70), Red, Tan);
        for (int x = 20; x < W; x += 40) DrawLantern(b, x, 22);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i) {
                const int x = side ? 170 + i * 20 : 20 + i * 20, y = 100 + i * 18;
                b.Fill(Box(x, y, 34, 6), Tan, Ink);
                b.Fill(Ellipse(x + 10, y - 8, 4, 6), side ? Blue : Green, Ink);
                b.Fill(Ellipse(x + 10, y - 16, 3, 3), Skin, Ink);
                b.Fill(Ellipse(x + 26, y - 2, 3, 2), Paper, Ink);
            }
        b.Fill(Polygon({112, 140, 116, 110, 124, 110, 128, 140}), Skin, Ink);
        b.Fill(Ellipse(120, 104, 4, 4), Skin, Ink);
        b.Line(106, 112, 96, 96, Red, 2);
        b.Line(134, 112, 146, 98, Red, 2);
        return true;
    case StillScene::Council:
        // A tent's inside: a map on the table, the officers around it.
        b.Fill(Box(0, 0, W, H), Tan);
        b.Fill(Polygon({0, 0, 120, 0, 0, 60}), Paper, Ink);
        b.Fill(Polygon({W, 0, 120, 0, W, 60}), Paper, Ink);
        b.Fill(Box(60, 80, 120, 40), Ink, Ink);
        b.Fill(Box(66, 84, 108, 32), Paper, Ink);
        for (int i = 0; i < 5; ++i) b.Line(70 + i * 20, 90 + (i % 2) * 12, 84 + i * 20, 100, Blue);
        b.Fill(Ellipse(100, 96, 3, 3), Red);
        for (int i = 0; i < 6; ++i) {
            const int x = 40 + i * 32, y = i % 2 ? 150 : 70;
            b.Fill(Box(x - 7, y - 14, 14, 18), i % 3 ? Blue : Red, Ink);
            b.Fill(Ellipse(x, y - 20, 4, 4), Skin, Ink);
        }
        DrawBanner(b, 200, 10, Red, 40);
        return true;
    case StillScene::Accession:
        // The altar of the accession: three terraces, the new lord atop
        // under parasols, banners either side.
        DrawSky(b, Sky::Day, 120);
        DrawSun(b, 200, 26, 12, Red);
        for (int t = 0; t < 3; ++t) b.Fill(Box(40 + t * 24, 130 - t * 22, 160 - t * 48, 22), Paper, Ink);
        b.Fill(Box(110, 56, 20, 14), Ink, Ink);
        b.Fill(Ellipse(120, 52, 4, 4), Skin, Ink);
        for (int side = -1; side <= 1; side += 2) {
            b.Line(120 + side * 16, 70, 120 + side * 16, 40, Ink);
            b.Fill(Ellipse(120 + side * 16, 40, 9, 3), Tan, Ink);
        }
        for (int x = 8; x < 40; x += 14) DrawBanner(b, x, 90, Red, 40);
        for (int x = 206; x < W; x += 14) DrawBanner(b, x, 90, Red, 40);
        b.Fill(Box(0, 152, W, 8), Tan);
        return true;
    case StillScene::Assembly:
        // The generals gathered under one great standard.
        DrawSky(b, Sky::Day, 60);
        b.Fill(Box(0, 60, W, 100), Green);
        b.Line(120, 6, 120, 70, Ink, 2);
        b.Fill(Polygon({121, 6, 170, 10, 164, 26, 170, 42, 121, 38}), Red, Ink);
        b.Fill(Box(136, 16, 16, 16), Paper);
        for (int row = 0; row < 5; ++row)
            for (int i = 0; i < 12 - row; ++i) {
                const int x = 14 + row * 10 + i * 18, y = 90 + row * 15;
                b.Fill(Box(x - 5, y, 10, 12), row % 2 ? Slate : Red, Ink);
                b.Fill(Ellipse(x, y - 3, 3, 3), Ink);
                b.Fill(Box(x - 3, y - 8, 6, 3), Tan);
            }
        return true;
    case StillScene::Realm:
        // The land held: walled towns on the hills along a river.
        DrawSky(b, Sky::Day, 50);
        DrawMountains(b, r, 50, 20, Slate, Ink);
        b.Fill(Box(0, 50, W, 110), Green);
        b.Fill(Polygon({0, 120, 60, 104, 140, 116, W, 96, W, 108, 140, 128, 60, 116, 0, 132}), Blue, Ink);
        for (int i = 0; i < 7; ++i) {
            const int x = 20 + i * 34, y = 70 + (i * 37) % 70;
            b.Fill(Box(x - 12, y - 8, 24, 10), Tan, Ink);
            for (int c = x - 12; c < x + 12; c += 4) b.Dot(c, y - 9, Ink);
            b.Fill(Polygon({x - 8, y - 8, x, y - 16, x + 8, y - 8}), Ink, Ink);
            DrawBanner(b, x + 6, y - 26, Red, 12);
        }
        return true;
    case StillScene::Formation:
        // An army drawn up in the crane's wing, seen from a height.
        b.Fill(Box(0, 0, W, H), Green);
        b.Dither(Box(0, 0, W, 30), Green, Slate);
        for (int i = -5; i <= 5; ++i) {
            const int x = 120 + i * 18, y = 110 - (5 - (i < 0 ? -i : i)) * 10;
            b.Fill(Box(x - 7, y - 5, 14, 10), i ? Blue : Red, Ink);
            for (int k = 0; k < 3; ++k) b.Dot(x - 4 + k * 4, y, Paper);
        }
        b.Fill(Box(112, 120, 16, 12), Red, Ink);
        DrawBanner(b, 120, 124, Red, 16);
        for (int x = 30; x < W; x += 60) b.Line(x, 150, x + 30, 150, Tan);
        return true;
    case StillScene::Procession:
        // A lord's carriage under its parasol on the road, the people bowing.
        DrawSky(b, Sky::Dusk, 70);
        DrawMountains(b, r, 70, 20, Slate, Ink);
        b.Fill(Box(0, 70, W, 90), Green);
        b.Fill(Polygon({0, 110, W, 100, W, 126, 0, 136}), Tan);
        b.Fill(Box(100, 92, 36, 20), Red, Ink);
        b.Fill(Ellipse(110, 116, 7, 7), Ink);
        b.Fill(Ellipse(128, 116, 7, 7), Ink);
        b.Line(118, 92, 118, 72, Ink);
        b.Fill(Ellipse(118, 70, 16, 5), Tan, Ink);
        for (int x = 20; x < 90; x += 14) DrawSoldier(b, x, 124, Slate);
        for (int x = 150; x < W; x += 14) DrawSoldier(b, x, 118, Slate);
        for (int x = 10; x < W; x += 16) {
            b.Fill(Ellipse(x, 150, 6, 4), x % 32 ? Blue : Tan, Ink);
            b.Fill(Ellipse(x + 5, 148, 2, 2), Skin, Ink);
        }
        return true;
    case StillScene::NightPalace:
        // The palace at night: the moon, lanterns along its eaves.
        DrawSky(b, Sky::Night, 120);
        b.Fill(Ellipse(40, 30, 12, 12), Paper, Slate);
        b.Fill(Box(30, 80, 180, 40), Ink, Slate);
        b.Fill(Polygon({10, 82, 30, 64, 210, 64, 230, 82, 210, 76, 30, 76}), Slate, Ink);
        b.Fill(Polygon({60, 64, 80, 44, 160, 44, 180, 64}), Slate, Ink);
        for (int x = 44; x < 200; x += 24) DrawLantern(b, x, 88);
        for (int x = 40; x < 200; x += 20) b.Fill(Box(x, 100, 8, 12), Tan);
        b.Fill(Box(0, 120, W, 40), Slate);
        for (int y = 124; y < H; y += 6) b.Line(0, y, W, y, Ink);
        return true;
    case StillScene::NavalBattle:
        // Ships closing on the river by day, arrows between them.
        DrawSky(b, Sky::Day, 60);
        DrawMountains(b, r, 60, 18, Slate, Ink);
        DrawWater(b, 60);
        for (int i = 0; i < 3; ++i) DrawShip(b, 40 + i * 30, 100 + i * 20, 14, i == 2, r);
        for (int i = 0; i < 3; ++i) DrawShip(b, 150 + i * 30, 90 + i * 22, 14, false, r);
        for (int i = 0; i < 30; ++i) {
            const int x = 80 + (i * 29) % 80, y = 40 + (i * 13) % 60;
            b.Line(x, y, x + 7, y - 3, Ink);
        }
        return true;
    case StillScene::BurningCamp:
        // The enemy's camp set alight by night, its tents in flames.
        DrawSky(b, Sky::Night, 90);
        b.Dither(Box(0, 40, W, 50), Ink, Red);
        b.Fill(Box(0, 90, W, 70), Slate);
        for (int i = 0; i < 7; ++i) {
            const int x = 18 + i * 34, y = 110 + (i % 3) * 14;
            b.Fill(Polygon({x - 14, y + 10, x, y - 8, x + 14, y + 10}), Tan, Ink);
            DrawFire(b, r, x, y + 4, 7 + (i % 3) * 2);
        }
        for (int x = 0; x < W; x += 3) b.Line(x, 88, x, 90, Ink);
        return true;
    case StillScene::FallingStar:
        // A great star falls over the camp at night; one lamp burns.
        DrawSky(b, Sky::Night, 120);
        b.Line(40, 10, 150, 70, Paper, 2);
        b.Line(44, 12, 150, 70, Slate);
        b.Fill(Ellipse(152, 71, 4, 4), Paper, Tan);
        DrawMountains(b, r, 120, 40, Ink, Slate);
        b.Fill(Box(0, 130, W, 30), Ink);
        b.Fill(Polygon({90, 150, 120, 118, 150, 150}), Slate, Ink);
        b.Fill(Box(116, 136, 8, 14), Tan);
        b.Dot(120, 140, Paper);
        return true;
    case StillScene::HermitHut:
        // A thatched hut among bamboo in the snowy hills.
        DrawSky(b, Sky::Day, 80);
        DrawMountains(b, r, 80, 40, Slate, Ink);
        b.Fill(Box(0, 90, W, 70), Paper);
        b.Fill(Box(90, 96, 60, 30), Tan, Ink);
        b.Fill(Polygon({80, 100, 120, 70, 160, 100}), Tan, Ink);
        for (int x = 86; x < 158; x += 6) b.Line(x, 100, 120, 72, Ink);
        b.Fill(Box(112, 108, 14, 18), Ink);
        for (int x = 10; x < 80; x += 9) {
            b.Line(x, 150, x + 2, 60, Green, 2);
            for (int y = 70; y < 140; y += 20) b.Line(x + 2, y, x + 12, y - 6, Green);
        }
        for (int x = 170; x < W; x += 11) b.Line(x, 150, x - 2, 70, Green, 2);
        DrawSnow(b);
        return true;
    case StillScene::CapitalGate:
        // The capital's great gate seen from the road, the people streaming in.
        DrawSky(b, Sky::Day, 60);
        b.Fill(Box(0, 50, W, 60), Slate, Ink);
        for (int x = 0; x < W; x += 8) b.Fill(Box(x, 45, 5, 6), Slate, Ink);
        b.Fill(Ellipse(120, 110, 24, 34), Ink);
        DrawTower(b, 120, 50, 3);
        DrawTower(b, 30, 50, 1);
        DrawTower(b, 210, 50, 1);
        b.Fill(Polygon({96, 110, 144, 110, 200, 160, 40, 160}), Tan, Ink);
        b.Fill(Box(0, 110, 96, 50), Green);
        b.Fill(Box(144, 110, 96, 50), Green);
        DrawCrowd(b, r, 118, 3, false);
        return true;
    default:
        return false;
    }
}
