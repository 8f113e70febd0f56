// The commands of the saved games: save, load and the conversion of the
// base edition's saves, as the system menu and the start menu run them.
//
// Declared here:
//   RunSaveCommand, RunLoadCommand, RunConvertCommand, InstallSaveGameHooks
#pragma once

// Saves the running game (help context 510); a saved game is confirmed by
// a timed notice. Returns 0.
int RunSaveCommand();
// Loads a saved game (help context 520); the loaded game resumes in the
// middle of its month at the ruler whose turn it was. 1 when loaded.
int RunLoadCommand();
// Asks message 13085 and converts "SAVEDATA.Q7" into "SAVEDATA.Q7P" on the
// current drive; success shows message 13086.
void RunConvertCommand();

// Registers the slot chooser with the data layer's hooks.
void InstallSaveGameHooks();
