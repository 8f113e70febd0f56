// The title screen and its start menu: a new game, a saved game, or one of
// the stand-alone tools (the officer registry, the music room, the
// tournament mode, the item editor, the conversion of the old edition's
// saves), which always come back to the menu.
//
// Declared here:
//   RunTitleScreen, RunStartMenu, ChooseStartMenuEntry, StartMenuTools,
//   SetStartMenuTools, StartMenuLabel, InstallTitleScreen, kTitleHelpContext, kStartMenuEntries,
//   kStartMenuLabelBytes
#pragma once

#include "screens/music_room.h"

constexpr int kTitleHelpContext = 390;
constexpr int kStartMenuEntries = 7;
// A label's buffer: at most 30 bytes of text.
constexpr int kStartMenuLabelBytes = 31;

enum StartMenuEntry : int {
    StartNewGame = 0, StartLoadGame, StartOfficerRegistry, StartSoundMode, StartTournamentMode,
    StartItemEditor, StartConvertSaves,
};

// The tools of the menu that live with other parts of the game; an empty
// one tells the player it is not available and the menu comes back.
struct StartMenuTools {
    void (*runOfficerRegistry)() = nullptr;
    void (*runMusicRoom)() = RunMusicRoom;
    void (*runTournamentMode)() = nullptr;
    void (*runItemEditor)() = nullptr;
};
void SetStartMenuTools(const StartMenuTools& tools);

// The title into the main loop's steps (unless one is there already) and
// the in-game settings into the system menu.
void InstallTitleScreen();

// Returns when a new game is set up or a saved game is loaded.
void RunTitleScreen();
// The menu, until a new game or a successful load.
void RunStartMenu();
// Entry 0..6 of the menu, which a right click does not cancel.
int ChooseStartMenuEntry();
// The label of entry 0..6 as the menu last built it.
const char* StartMenuLabel(int entry);
