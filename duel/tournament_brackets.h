// The bracket screens of a tournament and the team set-up dialog: the
// tournament pictures, the entrants' names with their marks, the lines lit
// along each winner's path, the buttons that start, abort or run on
// without stopping, the champion's still, and the dialog in which the
// eight teams of five are made up or, between stages, reordered.
//
// Declared here:
//   kTournamentPicturesFile, kTournamentPicturesSize, TournamentPaletteTriplets,
//   LoadTournamentPictures, BracketPiece, BracketPieceAt, DrawBracketProgress,
//   RunIndividualBracket, RunTeamBracket, RunTeamSetupDialog,
//   ShowTournamentStill, ResetBracketScreens, TeamName
#pragma once

#include <cstdint>

#include "ui/canvas.h"

inline constexpr const char* kTournamentPicturesFile = "A:IMODE.Q7";
constexpr int kTournamentPicturesSize = 243360;
constexpr int kBracketPiecesAt = 236800;
constexpr int kDimTwin = 3040;
extern const uint8_t TournamentPaletteTriplets[16 * 3];

bool LoadTournamentPictures();

// A line piece of the bracket: its offset in the pieces and its place.
struct BracketPiece {
    int offset, x, y, w, h;
};
// The pieces of a slot's path in one stage (up to three), in the order
// they are drawn; team picks the team bracket.
int BracketPiecesFor(int slot, int stage, bool team, BracketPiece* out);
void DrawBracketProgress(Canvas& canvas, int slot, int stage, bool lit);

// The first showing (winner kNoEntrant) draws the bracket dim; later ones
// add the winner's path. 1, or 0 when the player aborted.
int RunIndividualBracket(int winner, int stage);
int RunTeamBracket(int winner, int stage);
// 1 for OK, 0 for cancel.
int RunTeamSetupDialog(bool editable);
void ShowTournamentStill(int still);
// Forgets the saved bracket and the dialog's place (a new tournament mode).
void ResetBracketScreens();
// The leader's name followed by "組".
const char* TeamName(int slot);
