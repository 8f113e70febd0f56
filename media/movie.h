// Movies: the opening and ending films, played in a window of their own
// over the main window.
//
// What is here so far is what the main window calls; the player itself
// comes with the movies.
//   IsMovieWindowClick, CentreMovieWindow, OnMovieNotify, CloseMovie, RestorePaletteAfterMovie
#pragma once

#include <cstdint>

// Whether a set-cursor message came from a click on the movie's own window.
bool IsMovieWindowClick(uintptr_t wParam, intptr_t lParam);
// Keeps the movie's window centred over the main window.
void CentreMovieWindow();
// The media notification of the movie device.
void OnMovieNotify(uintptr_t flags, intptr_t device);
void CloseMovie();
void RestorePaletteAfterMovie();
