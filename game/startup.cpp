#include "game/startup.h"

#include "baselib/platform.h"
#include "ui/message_box.h"
#include "ui/save_commands.h"

int QuittingFlag = 0;

void StartGame() {
    StartBaseLibrary();
    InstallMessageHooks();
    InstallSaveGameHooks();
    for (;;) PumpMessages();
}

void QuitGame(int exitCode) {
    QuittingFlag = 1;
    StopBaseLibrary(exitCode, 1);
}
