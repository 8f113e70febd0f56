// The program's entry and its one window: the start-up refusals, the menu
// and its commands, the about box, the direction cursors and the close
// confirmation. The error boxes and the help contexts, which every part of
// the game reaches, are in the base library (baselib/platform_boxes.h,
// baselib/platform_help.h).
//   WinMain, CreateMainWindow, ZoneCursors, ZoneCursorIds, ArrowCursor, ShowZoneCursor
//   ConfirmQuit, MainWindowProc, HandleMenuCommand, AboutDialogProc
#pragma once

#include <cstdint>

#include "host/host.h"

// Menu commands of "APPMENU".
enum MenuCommand : int {
    MenuQuit = 1,
    MenuAbout = 2,
    MenuHelpTopics = 102,
    MenuContextHelp = 107,
};

// The eight direction cursors by slot, and their resource ids.
extern host::CursorHandle ZoneCursors[8];
inline constexpr int ZoneCursorIds[8] = {107, 108, 114, 116, 117, 113, 115, 118};
extern host::CursorHandle ArrowCursor;

// The process entry: 0 when start-up is refused; otherwise it never returns.
int WinMain();
// 1 when the window was made and registered as screen 0; 0 when start-up
// is refused or the window cannot be made.
int CreateMainWindow();

// The close callback: asks whether to quit, and quits on OK.
void ConfirmQuit();

intptr_t MainWindowProc(const host::Message& message);
intptr_t HandleMenuCommand(uintptr_t command);

// Shows the cursor of a screen-zone code: 0xFFFF the arrow, the direction
// codes 1, 2, 4, 5, 6, 8, 9, 10 their chevrons; other codes change nothing.
void ShowZoneCursor(unsigned code);

// The about box's procedure: true on its start, and true (the box ends with
// result 1) on the commands OK (1) and cancel (2); false otherwise.
enum class AboutDialogMessage { InitDialog, Command, Other };
bool AboutDialogProc(AboutDialogMessage message, uintptr_t wParam);
