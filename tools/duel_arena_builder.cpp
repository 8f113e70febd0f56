// IKKIHAI: the duel's arena. A painter of ours draws the 640 x 400 scene
// twice, as a field of battle and as the tournament's paved ground, and the
// file keeps the field's two halves, the paved ground's two bands (drawn
// over the field outside a battle) and the frame pieces of both displays.
// The scene: a dark panel above for the fighters' faces, names and bars,
// hills under a pale sky, and a trodden road along the diagonal the
// fighters stand on (their feet at y = 459 - x / 2), the blue camp's
// banners at its lower end and the red camp's at its upper.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tools/battle_pictures.h"
#include "tools/brush.h"
#include "tools/duel_builders.h"
#include "tools/map_raster.h"

namespace {

constexpr int Black = 0, DarkTeal = 1, Pine = 2, Grass = 3, Teal = 4, Earth = 5, Stone = 6, Pale = 7;
constexpr int Ink = 8, Blue = 9, Red = 10, Orange = 11, Leaf = 12, Mist = 13, Sand = 14, White = 15;
constexpr int PanelBottom = 152;

int RoadY(int x) { return 459 - x / 2; }


void Banner(Brush& b, int x, int foot, int colour) {
    b.Line(x, foot - 40, x, foot, Ink, 1);
    b.Fill(Polygon({x + 1, foot - 40, x + 12, foot - 37, x + 10, foot - 28, x + 1, foot - 25}), colour, Ink);
    b.Dot(x, foot - 41, Sand);
}

void Tree(Brush& b, int x, int foot, int size) {
    b.Line(x, foot - size, x, foot, Earth, 2);
    b.Fill(Ellipse(x, foot - size, size / 2 + 2, size / 2), Pine, Ink);
    b.Speckle(Ellipse(x - 1, foot - size - 1, size / 2, size / 2 - 2), Leaf, 3);
}

Picture PaintArena(bool tournament) {
    Picture p(640, 400, 0);
    Brush b(p);
    // The panel of faces and bars.
    PaintLacquer(p, 0, 0, 640, PanelBottom);
    for (int x = 44; x < 596; ++x) p.Set(x, 134, Earth), p.Set(x, 143, Earth);
    // The sky and the far hills.
    for (int y = PanelBottom; y < 200; ++y)
        for (int x = 0; x < 640; ++x) p.Set(x, y, static_cast<uint8_t>(y < 166 ? Mist : ((x + y) % 2 && y < 172) ? Mist : Pale));
    for (int x = 0; x < 640; ++x) {
        const int far = 186 - static_cast<int>(10 * std::sin(x / 47.0) + 6 * std::sin(x / 13.0 + 1));
        const int near = 200 - static_cast<int>(8 * std::sin(x / 71.0 + 2) + 4 * std::sin(x / 19.0));
        for (int y = far; y < 400; ++y) p.Set(x, y, static_cast<uint8_t>(y < near ? Teal : DarkTeal));
    }
    // The plain: grass in patches.
    for (int y = 196; y < 400; ++y)
        for (int x = 0; x < 640; ++x) {
            if (p.At(x, y) == Teal && y < 205) continue;
            const float n = FractalNoise(x / 23.0f, y / 11.0f, tournament ? 7 : 3);
            int c = n < 0.42f ? Pine : n < 0.62f ? Grass : Pine;
            if (HashNoise(x, y, 5) < 0.04f) c = Leaf;
            p.Set(x, y, static_cast<uint8_t>(c));
        }
    // The road or the paved ground along the fighters' diagonal.
    for (int x = 60; x < 620; ++x) {
        const int centre = RoadY(x) - 6;
        const int half = tournament ? 26 : 14 + static_cast<int>(4 * FractalNoise(x / 9.0f, 0, 11));
        for (int y = centre - half; y <= centre + half; ++y) {
            if (y < 200 || y >= 400) continue;
            int c;
            if (tournament) {
                const int u = x + 2 * (y - centre), v = y - centre + 40;
                c = (u % 24 == 0 || v % 12 == 0) ? Stone : ((u / 24 + v / 12) % 2 ? Sand : Pale);
                if (std::abs(y - centre) >= half - 1) c = Ink;
            } else {
                c = HashNoise(x, y, 9) < 0.08f ? Stone : HashNoise(x / 3, y / 2, 12) < 0.3f ? Sand : Earth;
                if (std::abs(y - centre) >= half - 1) c = Ink;
            }
            p.Set(x, y, static_cast<uint8_t>(c));
        }
    }
    // Around it: trees and banners in a battle; a fence of posts and the
    // officials' canopy at the tournament.
    if (tournament) {
        for (int x = 70; x < 620; x += 24) {
            const int y = RoadY(x) - 6;
            b.Line(x, y - 38, x, y - 28, Earth, 2), b.Line(x, y + 28, x, y + 36, Earth, 2);
            b.Line(x, y - 34, x + 24, y - 46, Orange), b.Line(x, y + 32, x + 24, y + 20, Orange);
        }
        b.Fill(Box(40, 240, 90, 50), Red, Ink);
        b.Fill(Polygon({30, 240, 85, 214, 140, 240}), Orange, Ink);
        b.Fill(Box(520, 318, 100, 40), Blue, Ink);
        b.Fill(Polygon({510, 318, 570, 296, 630, 318}), Orange, Ink);
    } else {
        for (int k = 0; k < 9; ++k) {
            // Trees stand beside the road, never on it.
            const int x = 30 + k * 70 + (k % 2) * 20;
            int foot = k < 5 ? 250 + k * 16 : 236 - (k - 5) * 12;
            if (std::abs(foot - (RoadY(x) - 6)) < 40) foot = RoadY(x) - 6 + (k % 2 ? 60 : -40);
            Tree(b, x, std::clamp(foot, 224, 396), 14 + k % 3 * 4);
        }
        for (int k = 0; k < 4; ++k) Banner(b, 70 + k * 16, 392 - k * 4, Blue);
        for (int k = 0; k < 4; ++k) Banner(b, 560 + k * 16, 236 - k * 4, Red);
    }
    return p;
}



}  // namespace

bool BuildDuelArena(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the duel arena takes no sources";
        return false;
    }
    const Picture field = PaintArena(false), ground = PaintArena(true);
    const Picture side = LacqueredBand(80, 296), wide = LacqueredBand(640, 56), strip = LacqueredBand(640, 40);
    const Picture pieces[] = {
        side, side, side, side, wide, strip, CutPicture(field, 0, 0, 320, 400), CutPicture(field, 320, 0, 320, 400),
        strip, wide, CutPicture(ground, 8, 160, 624, 116), CutPicture(ground, 8, 276, 624, 116),
    };
    file.clear();
    for (size_t i = 0; i < std::size(pieces); ++i) {
        const DuelArenaPiece& piece = kDuelArenaPieces[i];
        if (file.size() != static_cast<size_t>(piece.offset) || pieces[i].width != piece.width || pieces[i].height != piece.height) {
            error = "arena piece " + std::to_string(i) + " does not lie at " + std::to_string(piece.offset) + " in its size";
            return false;
        }
        AppendPlanarPicture(file, pieces[i]);
    }
    if (file.size() != static_cast<size_t>(kDuelArenaBytes)) {
        error = "the arena takes " + std::to_string(file.size()) + " bytes, not " + std::to_string(kDuelArenaBytes);
        return false;
    }
    std::filesystem::create_directories(input.previewFolder);
    const auto colours = DuelPreviewColours();
    std::vector<const Picture*> sheet = {&field, &ground};
    if (!WritePreviewFlow(input.previewFolder / "IKKIHAI.png", sheet, 1300, 1, colours.data())) {
        error = "the arena's preview cannot be written";
        return false;
    }
    return true;
}
