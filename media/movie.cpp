#include "media/movie.h"

// No movie plays yet, so none of these has anything to do.
bool IsMovieWindowClick(uintptr_t, intptr_t) { return false; }
void CentreMovieWindow() {}
void OnMovieNotify(uintptr_t, intptr_t) {}
void CloseMovie() {}
void RestorePaletteAfterMovie() {}
