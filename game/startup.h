// Start-up and shutdown of the game.
//
// What is here so far: the game starts the base library, registers the
// message boxes with the data layer, opens the audio devices and waits on
// its blank screen until the player closes the window; the end stops the
// sound effects.
//   QuittingFlag, StartGame, QuitGame
#pragma once

// Set once the game is ending.
extern int QuittingFlag;

// Initialises the game and runs it; never returns.
[[noreturn]] void StartGame();
// Ends the game and the process with the exit code.
[[noreturn]] void QuitGame(int exitCode);
