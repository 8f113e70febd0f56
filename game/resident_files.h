// The data files the game keeps from start-up to the end: checked, opened
// in a fixed order, and closed again; the button and graphic pictures read
// into GraphMem; the game's user glyphs put in place of the system's.
//
// Declared here:
//   ResidentFile, kResidentFiles, CheckResidentFiles, OpenResourceFiles,
//   CheckDisplayResidentFiles,
//   CloseResidentFiles, LoadButtonGraphics, InstallUserGlyphs,
//   RestoreUserGlyphs, NumberPadFile,
//   kUserGlyphFirst, kGameUserGlyphCount
#pragma once

#include <string>

#include "baselib/file.h"

// The user glyphs the game brings, at JIS 0x7621 onwards.
constexpr unsigned kUserGlyphFirst = 0x7621;
constexpr int kGameUserGlyphCount = 92;

// A resident file and the size its layout gives it: exactly that size, or
// at least it where the file's own contents say how long it is.
struct ResidentFile {
    const char* name;
    int size;
    bool exact;
    // Only on the 400-line display (true), only on the others (false), or
    // on both.
    enum Display { Both, LowRes, NotLowRes } display;
};
// In the order start-up opens them; the scenario files last, checked only.
extern const ResidentFile kResidentFiles[];
extern const int kResidentFileCount;

// The number pad's pictures, kept open.
extern FileObject NumberPadFile;

// Looks at every resident file of the display in order; false at the first
// that is missing or not of its size, with its name (no drive) in 'name' and
// whether it was missing in 'missing'.
bool CheckResidentFiles(std::string& name, bool& missing);
// Checks the files, then reads and opens them in order. A file that fails
// its check is named in the error box and the game ends through FatalExit.
void OpenResourceFiles();
// The check again, for the display the player's size has given (a short
// screen reads other map files): a failing file ends the game the same way.
void CheckDisplayResidentFiles();
// Closes what OpenResourceFiles opened; nothing when it opened nothing.
void CloseResidentFiles();

// Reads "A:BTNGRP.Q7" and "A:GRAPH.Q7" whole into their places in GraphMem
// (also after a screen that borrowed GraphMem).
void LoadButtonGraphics();
// Saves the system's glyphs under the game's codes into FontMem and puts the
// 92 glyphs of "A:FONT.Q7" in their place.
void InstallUserGlyphs();
// Puts the saved glyphs back; nothing when none were saved.
void RestoreUserGlyphs();
