// BUDOUKAI: the campaign tournament's bracket board. A painter of ours
// draws a 328 x 312 scroll of pale paper on dark wood, the eight entrants'
// name column at the left and the bracket's three stages and final in dim
// ink where the game lays its lit pieces; the pieces follow the board:
// the horizontal ones of the first stage, of the later stages and of the
// final, and the vertical ones of each stage for the upper and the lower
// side of a group.
#include <filesystem>

#include "tools/brush.h"
#include "tools/map_raster.h"
#include "tools/tournament_builders.h"

namespace {

constexpr int Black = 0, Shadow = 1, Wood = 5, Stone = 6, Pale = 7;
constexpr int Ink = 8, Red = 10, Orange = 11, Sand = 14, White = 15;

// Where the game lays each stage's pieces on the board.
constexpr int kHorizontalX[4] = {80, 136, 184, 232};
constexpr int kHorizontalY[4] = {52, 68, 100, 164};
constexpr int kHorizontalStep[4] = {32, 64, 128, 0};
constexpr int kHorizontalCount[4] = {8, 4, 2, 1};
constexpr int kHorizontalWidth[4] = {48, 40, 40, 24};
constexpr int kVerticalX[3] = {128, 176, 224};
constexpr int kVerticalHeight[3] = {24, 40, 72};
constexpr int kVerticalStep[3] = {64, 128, 256};
constexpr int kVerticalLower[3] = {16, 32, 64};

void Bar(Picture& p, int x, int y, int w, int h, int core, int edge) {
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            const bool horizontal = w > h;
            const int across = horizontal ? yy : xx;
            if (across < 2 || across > 5) continue;
            p.Set(x + xx, y + yy, static_cast<uint8_t>(across == 2 || across == 5 ? edge : core));
        }
}

Picture PaintBoard() {
    Picture p(328, 312, Wood);
    Brush b(p);
    for (int y = 0; y < 312; ++y)
        for (int x = 0; x < 328; ++x)
            if (FractalNoise(x / 5.0f, y / 41.0f, 31) < 0.4f) p.Set(x, y, Shadow);
    // The paper, with its rollers.
    b.Fill(Box(8, 12, 312, 288), Pale, Ink);
    for (int y = 13; y < 299; ++y)
        for (int x = 9; x < 319; ++x)
            if (HashNoise(x, y, 17) < 0.06f) p.Set(x, y, Sand);
    b.Fill(Box(4, 4, 320, 10), Red, Ink);
    b.Fill(Box(4, 298, 320, 10), Red, Ink);
    for (int x : {4, 319}) b.Fill(Box(x, 2, 5, 14), Orange, Ink), b.Fill(Box(x, 296, 5, 14), Orange, Ink);
    // The name column: a shaded slip for each entrant.
    for (int i = 0; i < 8; ++i) b.Fill(Box(12, 46 + 32 * i, 68, 14), Stone, Ink);
    // The bracket in dim ink.
    for (int s = 0; s < 4; ++s)
        for (int j = 0; j < kHorizontalCount[s]; ++j)
            Bar(p, kHorizontalX[s], kHorizontalY[s] + kHorizontalStep[s] * j, kHorizontalWidth[s], 8, Stone, Black);
    for (int s = 0; s < 3; ++s)
        for (int g = 0; g < (8 >> (s + 1)); ++g) {
            const int y = kHorizontalY[s] + kVerticalStep[s] * g;
            Bar(p, kVerticalX[s], y, 8, kVerticalHeight[s], Stone, Black);
            Bar(p, kVerticalX[s], y + kVerticalLower[s], 8, kVerticalHeight[s], Stone, Black);
        }
    // The champion's slip.
    b.Fill(Box(252, 154, 68, 20), Sand, Orange);
    return p;
}

Picture Piece(int w, int h) {
    Picture p(w, h, Pale);
    Bar(p, 0, 0, w, h, Orange, Red);
    return p;
}

}  // namespace

bool BuildEventBracket(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the event bracket takes no sources";
        return false;
    }
    std::vector<Picture> pictures = {PaintBoard()};
    for (size_t i = 1; i < std::size(kEventBracketPieces); ++i)
        pictures.push_back(Piece(kEventBracketPieces[i].width, kEventBracketPieces[i].height));
    file.clear();
    if (!AppendTournamentPieces(file, kEventBracketPieces, pictures.data(), pictures.size(), 0, error)) return false;
    if (file.size() != static_cast<size_t>(kEventBracketBytes)) {
        error = "the event bracket takes " + std::to_string(file.size()) + " bytes, not " + std::to_string(kEventBracketBytes);
        return false;
    }
    std::filesystem::create_directories(input.previewFolder);
    const auto colours = TournamentPreviewColours();
    std::vector<const Picture*> sheet;
    for (const Picture& p : pictures) sheet.push_back(&p);
    if (!WritePreviewFlow(input.previewFolder / "BUDOUKAI.png", sheet, 420, 2, colours.data())) {
        error = "the event bracket's preview cannot be written";
        return false;
    }
    return true;
}
