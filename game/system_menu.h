// The system command group of a person's turn: the game settings, saving,
// loading, the data editor and the end-of-game menu, which quits, goes
// back to the title, hands every ruler to the computer or only the current
// one.
//
// Declared here:
//   RunSystemMenu, LoadGameFromMenu, RunEndGameMenu, HandRulerToComputer,
//   SystemMenuServices, SetSystemMenuServices, GetSystemMenuServices,
//   kEndGameMenuHelpContext,
//   kDataEditorHelpContext
#pragma once

constexpr int kEndGameMenuHelpContext = 531;
constexpr int kDataEditorHelpContext = 6300;

enum SystemMenuItem : int {
    SystemSettings = 0, SystemSave, SystemLoad, SystemDataEditor, SystemEndGame,
};

// Item 0..4; a nonzero result ends the person's turn.
int RunSystemMenu(int item);
// 1 after a successful load.
int LoadGameFromMenu();
// 1 when the turn is to end.
int RunEndGameMenu();
void HandRulerToComputer(int ruler);

// The screens the menu opens that live elsewhere: the game settings in
// their in-game mode and the data editor. Empty ones show a short notice.
struct SystemMenuServices {
    void (*runGameSettings)() = nullptr;
    void (*runDataEditor)() = nullptr;
};
void SetSystemMenuServices(const SystemMenuServices& services);
const SystemMenuServices& GetSystemMenuServices();
