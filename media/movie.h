// Movies: the opening film "OPEN.AVI" and the ending film "END.AVI", played
// over the main window from the movie place, in a window of their own
// centred on the game picture or full screen as the setting MoviePlaySize
// says. While one plays, the palette gives up its animated entries, a
// message hook watches for clicks on the movie, and the main window's media
// notice ends the wait.
//
// The movie place stands in for the CD-ROM's root: it is the folder
// "movies" of the data folder, which the game sees as drive D.
//   MoviePlaySize, InitMoviePlayback, ReadRegistryDword, FindCdDrive,
//   PlayMovie, OpenMovie, StartMovie, CloseMovie, CentreMovieWindow,
//   MovieDeviceId, MovieOpenFlag, MoviePlayingFlag, MovieSkippable,
//   MovieSkipRequested, OnMovieNotify, IsMovieWindowClick, MovieMessageHook,
//   ReleasePaletteForMovie, RestorePaletteAfterMovie, MovieDrive
#pragma once

#include <cstdint>

#include "host/host.h"

// 0: in a window; 1: full screen.
extern uint32_t MoviePlaySize;
// The movie device, and whether a movie is open and playing.
extern host::MovieDevice MovieDeviceId;
extern int MovieOpenFlag;
extern int MoviePlayingFlag;
// Whether the current movie may be cut short, and whether a click asked to.
extern int MovieSkippable;
extern int MovieSkipRequested;
// The drive letter of the movie place is 'A' + MovieDrive.
constexpr int MovieDrive = 3;

// Reads MoviePlaySize from the settings (a value above 1 counts as 0) and
// makes sure movies can be played; 1 when they can.
int InitMoviePlayback();
// The number kept under the program's key of the settings; a value missing
// or not a number is replaced by the default, which is written back. When
// the settings cannot be reached the default is returned.
uint32_t ReadRegistryDword(const char* name, uint32_t defaultValue);
// The drive of the movie place (MovieDrive) when the data folder holds it,
// else -1.
int FindCdDrive();

// Plays a movie of the movie place to its end (name: a file name such as
// "OPEN.AVI"), 'repeat' times over while repeat is set, with a pause of
// 'tenths' tenths of a second after each play. A skippable movie is cut
// short by a key or a click. A movie that cannot be opened is reported in a
// warning box and skipped.
void PlayMovie(const char* name, int repeat, int skippable, int tenths);
// Opens "X:\NAME" as the movie (up to 5 attempts), shows its window centred
// and installs the click hook; 0, after the warning box, when it cannot.
int OpenMovie(const char* path);
// Plays the open movie from its start, with a notice to the main window.
void StartMovie();
void CloseMovie();
// Keeps the movie's window centred over the main window.
void CentreMovieWindow();
// The media notice of the main window: 1 when it ended the movie's play.
int OnMovieNotify(uintptr_t flags, intptr_t device);
// Whether a set-cursor message came from a press on the movie's own window.
bool IsMovieWindowClick(uintptr_t wParam, intptr_t lParam);
// The hook on the messages while a movie is open.
void MovieMessageHook(const host::Message& message);

void ReleasePaletteForMovie();
void RestorePaletteAfterMovie();
