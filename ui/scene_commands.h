// The script commands of message scripts (1 'F' k): music, waits, messages,
// officers' remarks and speech windows, stills and item pictures in the
// four scene window slots, and event flags.
//
// Declared here:
//   SceneWindows, kSceneWindowSlots, RunScriptCommand, RememberMusic,
//   RestoreMusic
//
// Commands (a text is a message word whose message is rendered as a
// sub-message; a value an expression; places relative to the play area):
//    1 m        remember the playing music scene, play scene m
//    2          play the remembered scene again and forget it
//    4 n        wait n display-time units (a key or click cuts it short)
//    5 text     timed message, 2 units, centred     6 text  message box
//   22 text x y o   officer o's remark at (x, y)    23 text o  his remark
//   24 s        clear the balloon area of slot s's window
//   25 s o      officer o's speech window in slot s, standard place
//   26 s x y o  the same at (x, y)
//   27 text s   the text in a balloon of slot s's window
//   28 s        close slot s                        29 n  set event flag n
//   30 n        still n in slot 2                   31    close slot 2
//   32 text y   timed message, its top at y
//   33 i        item picture i in a 96 x 96 pop-up in slot 0
//   34          close slot 0
// Any other command does nothing.
#pragma once

class PopupWindow;

constexpr int kSceneWindowSlots = 4;
// The windows a scene script keeps open between its commands; a slot is
// empty (null) once its window has been closed.
extern PopupWindow* SceneWindows[kSceneWindowSlots];

// What follows 1 'F'.
void RunScriptCommand();
// Remembers the playing music scene unless one is remembered already.
void RememberMusic();
// Plays the remembered scene again and forgets it.
void RestoreMusic();
