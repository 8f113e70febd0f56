// The tournament's picture files as the bracket screens read them: at
// their sizes, made again byte for byte, every piece at its offset, the
// lit and dim lines told apart, and the campaign board's dim bracket lying
// exactly where the lit pieces go.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/planar_probe.h"
#include "tools/data_kinds.h"
#include "tools/tournament_builders.h"

namespace {

using Bytes = std::vector<uint8_t>;



int Bytes4(const TournamentPiece& p) { return p.width * p.height / 2; }

TEST(TournamentPictures, TheModesPicturesLieBackToBackAtTheirOffsets) {
    const Bytes file = BuildKind("tournamentpictures", "IMODE.Q7");
    ASSERT_EQ(file.size(), 243360u);
    EXPECT_EQ(BuildKind("tournamentpictures", "IMODE.Q7"), file);
    int last = 0;
    for (const TournamentPiece& p : kTournamentScreenPieces) {
        EXPECT_EQ(p.offset, last);
        last = p.offset + Bytes4(p);
    }
    EXPECT_EQ(last, kTournamentBracketPiecesAt);
    last = 0;
    for (const TournamentPiece& p : kTournamentMarks) last = p.offset + Bytes4(p);
    for (const TournamentPiece& p : kTournamentLitLines) {
        EXPECT_EQ(p.offset, last);
        last = p.offset + Bytes4(p);
    }
    EXPECT_EQ(last, kTournamentDimShift + 480) << "the dim twins follow the lit lines";
    // A lit line and its dim twin are of one shape in other colours; the
    // two marks differ.
    const uint8_t* block = file.data() + kTournamentBracketPiecesAt;
    for (const TournamentPiece& p : kTournamentLitLines) {
        const uint8_t* lit = block + p.offset;
        const uint8_t* dim = lit + kTournamentDimShift;
        EXPECT_FALSE(std::equal(lit, lit + Bytes4(p), dim)) << p.offset;
        const int x = p.width / 2, y = p.height / 2;
        EXPECT_NE(PlanarPixel(lit, p.width, x, y), PlanarPixel(dim, p.width, x, y)) << p.offset;
    }
    EXPECT_FALSE(std::equal(block, block + 240, block + 240));
}

TEST(TournamentPictures, TheCampaignBoardHasItsDimBracketWhereTheLitPiecesGo) {
    const Bytes file = BuildKind("eventbracket", "BUDOUKAI.Q7");
    ASSERT_EQ(file.size(), 52704u);
    EXPECT_EQ(BuildKind("eventbracket", "BUDOUKAI.Q7"), file);
    int last = 0;
    for (const TournamentPiece& p : kEventBracketPieces) {
        EXPECT_EQ(p.offset, last);
        last = p.offset + Bytes4(p);
    }
    EXPECT_EQ(last, kEventBracketBytes);
    // The middle of each stage's horizontal line on the board is the dim
    // ink; the lit piece's middle is another colour.
    struct Line {
        int x, y, w, piece;
    };
    const uint8_t* board = file.data();
    for (const Line& l : {Line{80, 52, 48, 1}, Line{80, 276, 48, 1}, Line{136, 68, 40, 2}, Line{184, 228, 40, 2},
                          Line{232, 164, 24, 3}}) {
        const int dim = PlanarPixel(board, 328, l.x + l.w / 2, l.y + 3);
        const TournamentPiece& p = kEventBracketPieces[l.piece];
        EXPECT_EQ(dim, 6) << l.x << "," << l.y;
        EXPECT_NE(PlanarPixel(board + p.offset, p.width, p.width / 2, 3), dim);
    }
    // The vertical lines of the first stage, upper and lower side of group 3.
    EXPECT_EQ(PlanarPixel(board, 328, 131, 52 + 3 * 64 + 4), 6);
    EXPECT_EQ(PlanarPixel(board, 328, 131, 52 + 3 * 64 + 16 + 20), 6);
}

}  // namespace
