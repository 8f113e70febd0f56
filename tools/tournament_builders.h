// The builders of the tournament's data files, one file each:
//   tournamentpictures  IMODE.Q7, the tournament mode's bracket screens:
//                       four background quarters, the strips and frame
//                       pieces of the displays, and the bracket pieces
//                       (entrants' marks, lit and dim lines)
//   eventbracket        BUDOUKAI.Q7, the campaign tournament's bracket
//                       board and its lit line pieces
// with the tournament's 16 colours for the previews.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/data_kinds.h"
#include "tools/picture_preview.h"

// A raw four-plane piece: offset, width, height.
struct TournamentPiece {
    int offset, width, height;
};

// IMODE.Q7: the screen pictures, then the bracket pieces at 236,800.
constexpr int kTournamentBracketPiecesAt = 236800;
constexpr int kTournamentDimShift = 3040;
constexpr TournamentPiece kTournamentScreenPieces[] = {
    {0, 320, 200},      {32000, 320, 200},  {64000, 320, 200},  {96000, 320, 200},  {128000, 640, 40},
    {140800, 640, 40},  {153600, 80, 296},  {165440, 80, 296},  {177280, 80, 296},  {189120, 80, 296},
    {200960, 640, 56},  {218880, 640, 56},
};
// Offsets within the bracket block: the two marks, then the lit lines
// (each with its dim twin kTournamentDimShift further on).
constexpr TournamentPiece kTournamentMarks[] = {{0, 24, 20}, {240, 24, 20}};
constexpr TournamentPiece kTournamentLitLines[] = {
    {480, 32, 8},   {608, 8, 24},   {704, 8, 24},   {800, 8, 24},   {896, 8, 24},   {992, 8, 44},
    {1168, 8, 44},  {1344, 8, 44},  {1520, 8, 44},  {1696, 8, 80},  {2016, 8, 80},  {2336, 8, 80},
    {2656, 8, 80},  {2976, 48, 8},  {3168, 16, 20}, {3328, 48, 8},
};
constexpr int kTournamentBracketBytes = 6560;
constexpr int kTournamentPicturesBytes = kTournamentBracketPiecesAt + kTournamentBracketBytes;
static_assert(kTournamentPicturesBytes == 243360);

// BUDOUKAI.Q7: the board of 328 x 312, then its lit pieces.
constexpr TournamentPiece kEventBracketPieces[] = {
    {0, 328, 312},   {51168, 48, 8},  {51360, 40, 8},  {51520, 24, 8},  {51616, 8, 24},
    {51712, 8, 24},  {51808, 8, 40},  {51968, 8, 40},  {52128, 8, 72},  {52416, 8, 72},
};
constexpr int kEventBracketBytes = 52704;

// The tournament's own 8 colours, then the battle's 8 fixed ones.
std::array<PreviewColour, 16> TournamentPreviewColours();

bool BuildTournamentPictures(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
bool BuildEventBracket(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);

// Lays the pictures one after another, each checked against its piece.
bool AppendTournamentPieces(std::vector<uint8_t>& file, const TournamentPiece* pieces, const Picture* pictures, size_t count,
                            int base, std::string& error);
