// IMODE: the tournament mode's bracket screens. A painter of ours draws the
// 640 x 400 hall once: a dark lacquered frame round a board of green cloth
// with a paler field in the middle where the bracket lines run; the file
// keeps its four quarters, the lacquer strips and frame pieces of the
// displays, and the bracket's pieces: a grey helmet marking a computer-
// played entrant, a red banner marking the player's, and every line piece
// twice, lit in gold and dim in the cloth's shadow.
#include <algorithm>
#include <filesystem>

#include "tools/battle_palette.h"
#include "tools/battle_pictures.h"
#include "tools/brush.h"
#include "tools/map_raster.h"
#include "tools/tournament_builders.h"

namespace {

constexpr int Black = 0, Shadow = 1, Cloth = 2, LightCloth = 3, Teal = 4, Wood = 5, Stone = 6, Pale = 7;
constexpr int Ink = 8, Red = 10, Orange = 11, Sand = 14, White = 15;

Picture PaintHall() {
    Picture p(640, 400, Black);
    PaintLacquer(p, 0, 0, 640, 400);
    // The cloth, woven in two greens.
    for (int y = 16; y < 384; ++y)
        for (int x = 16; x < 624; ++x) {
            const float n = FractalNoise(x / 31.0f, y / 17.0f, 21);
            int c = n < 0.45f ? Shadow : Cloth;
            if ((x + 2 * y) % 7 == 0 && HashNoise(x, y, 4) < 0.3f) c = LightCloth;
            p.Set(x, y, static_cast<uint8_t>(c));
        }
    // The field of the bracket and the columns of the names, edged in wood.
    Brush b(p);
    b.Fill(Box(144, 56, 352, 288), Cloth, Wood);
    for (int y = 58; y < 342; ++y)
        for (int x = 146; x < 494; ++x)
            if ((x / 2 + y / 2) % 2 == 0 && HashNoise(x, y, 8) < 0.5f) p.Set(x, y, LightCloth);
    b.Fill(Box(40, 56, 96, 288), Shadow, Wood);
    b.Fill(Box(504, 56, 96, 288), Shadow, Wood);
    // Teal tassels at the four corners of the field.
    for (auto [x, y] : {std::pair{144, 56}, std::pair{495, 56}, std::pair{144, 343}, std::pair{495, 343}})
        b.Fill(Ellipse(x, y, 4, 4), Teal, Ink);
    return p;
}

// The computer's mark: a grey helmet; the player's: a red banner on a pole.
Picture Mark(bool player) {
    Picture p(24, 20, Shadow);
    Brush b(p);
    if (player) {
        b.Line(5, 2, 5, 18, Wood, 2);
        b.Fill(Polygon({7, 2, 20, 4, 18, 12, 7, 14}), Red, Ink);
        b.Dot(12, 7, White), b.Dot(13, 8, White);
    } else {
        b.Fill(Ellipse(12, 11, 8, 7), Stone, Ink);
        b.Fill(Box(4, 13, 17, 3), Pale, Ink);
        b.Dot(12, 4, White);
    }
    return p;
}

// A line piece: a bar three pixels thick along its length (across its
// middle), the joint a T of both.
Picture Line(int w, int h, bool lit, bool joint) {
    Picture p(w, h, Cloth);
    const int core = lit ? Orange : Shadow, edge = lit ? Sand : Black;
    auto bar = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const bool rim = (w > h || joint) ? (y == y0 || y == y1) : (x == x0 || x == x1);
                p.Set(x, y, static_cast<uint8_t>(rim && !joint ? edge : core));
            }
    };
    if (joint) {
        bar(0, h / 2 - 1, w - 1, h / 2 + 1);
        bar(w / 2 - 1, 0, w / 2 + 1, h - 1);
    } else if (w > h) {
        bar(0, h / 2 - 1, w - 1, h / 2 + 1);
    } else {
        bar(w / 2 - 1, 0, w / 2 + 1, h - 1);
    }
    return p;
}

}  // namespace

std::array<PreviewColour, 16> TournamentPreviewColours() {
    constexpr uint8_t Own[8][3] = {{0, 0, 0}, {2, 4, 3}, {3, 5, 4}, {3, 7, 5}, {0, 8, 6}, {5, 4, 2}, {6, 6, 6}, {3, 9, 8}};
    std::array<PreviewColour, 16> colours = BattlePreviewColours(0);
    for (int i = 0; i < 8; ++i)
        colours[static_cast<size_t>(i)] = {static_cast<uint8_t>(Own[i][0] * 16), static_cast<uint8_t>(Own[i][1] * 16),
                                           static_cast<uint8_t>(Own[i][2] * 16)};
    return colours;
}

bool AppendTournamentPieces(std::vector<uint8_t>& file, const TournamentPiece* pieces, const Picture* pictures, size_t count,
                            int base, std::string& error) {
    for (size_t i = 0; i < count; ++i) {
        const TournamentPiece& piece = pieces[i];
        if (file.size() != static_cast<size_t>(base + piece.offset) || pictures[i].width != piece.width ||
            pictures[i].height != piece.height) {
            error = "piece " + std::to_string(i) + " does not lie at " + std::to_string(base + piece.offset) + " in its size";
            return false;
        }
        AppendPlanarPicture(file, pictures[i]);
    }
    return true;
}

bool BuildTournamentPictures(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!input.sources.empty()) {
        error = "the tournament pictures take no sources";
        return false;
    }
    const Picture hall = PaintHall();
    const Picture strip = LacqueredBand(640, 40), side = LacqueredBand(80, 296), wide = LacqueredBand(640, 56);
    const Picture screen[] = {
        CutPicture(hall, 0, 0, 320, 200),   CutPicture(hall, 0, 200, 320, 200), CutPicture(hall, 320, 0, 320, 200),
        CutPicture(hall, 320, 200, 320, 200), strip, strip, side, side, side, side, wide, wide,
    };
    file.clear();
    if (!AppendTournamentPieces(file, kTournamentScreenPieces, screen, std::size(screen), 0, error)) return false;
    const Picture marks[] = {Mark(false), Mark(true)};
    if (!AppendTournamentPieces(file, kTournamentMarks, marks, std::size(marks), kTournamentBracketPiecesAt, error)) return false;
    std::vector<Picture> lit, dim;
    std::vector<TournamentPiece> dimPieces;
    for (const TournamentPiece& piece : kTournamentLitLines) {
        const bool joint = piece.width == 16 && piece.height == 20;
        lit.push_back(Line(piece.width, piece.height, true, joint));
        dim.push_back(Line(piece.width, piece.height, false, joint));
        dimPieces.push_back({piece.offset + kTournamentDimShift, piece.width, piece.height});
    }
    if (!AppendTournamentPieces(file, kTournamentLitLines, lit.data(), lit.size(), kTournamentBracketPiecesAt, error) ||
        !AppendTournamentPieces(file, dimPieces.data(), dim.data(), dim.size(), kTournamentBracketPiecesAt, error))
        return false;
    if (file.size() != static_cast<size_t>(kTournamentPicturesBytes)) {
        error = "the tournament pictures take " + std::to_string(file.size()) + " bytes, not " +
                std::to_string(kTournamentPicturesBytes);
        return false;
    }
    std::filesystem::create_directories(input.previewFolder);
    const auto colours = TournamentPreviewColours();
    std::vector<const Picture*> sheet = {&hall, &marks[0], &marks[1]};
    for (const Picture& p : lit) sheet.push_back(&p);
    for (const Picture& p : dim) sheet.push_back(&p);
    if (!WritePreviewFlow(input.previewFolder / "IMODE.png", sheet, 660, 2, colours.data())) {
        error = "the tournament pictures' preview cannot be written";
        return false;
    }
    return true;
}
