// Start-up and shutdown of the game: the start-up sequence, the ways out of
// the program, the company logo shown on the way out, the re-reading of the
// strategic map's pictures, and the opening and ending films.
//
// Declared here:
//   QuittingFlag, StartGame, InitGame, QuitGame, FatalExit,
//   ShowCompanyLogo, ReloadMainMapGraphics, PlayOpeningMovie,
//   PlayEndingMovie, kLogoFileSize
#pragma once

// Set once the program is ending.
extern int QuittingFlag;

// The company logo file: a 16-entry palette and two compressed pictures.
constexpr int kLogoFileSize = 8090;

// InitGame, then the main loop; never returns.
[[noreturn]] void StartGame();
// Brings the game up: geometry, opening film, audio, memory, resident
// files, display size, resident panels, message engine, route tables.
void InitGame();
// 1: the logo, then the end with exit code 1. 0: the game's screens and
// files are taken down and the call returns (before the ending film). Any
// other code: the end with that exit code, without the logo.
void QuitGame(int code);
// The end after a start-up failure (exit code 0), taking down only what
// start-up had built.
[[noreturn]] void FatalExit();
// The logo on a black screen until a click.
void ShowCompanyLogo();
// The strategic map's picture with the cities' flags and the command
// panel's picture, read again (after a load, a scenario and a duel).
void ReloadMainMapGraphics();
void PlayOpeningMovie();
// The ending after a person's unification; ends the program.
[[noreturn]] void PlayEndingMovie();
