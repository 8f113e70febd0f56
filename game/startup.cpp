#include "game/startup.h"

#include "baselib/platform.h"

int QuittingFlag = 0;

void StartGame() {
    StartBaseLibrary();
    for (;;) PumpMessages();
}

void QuitGame(int exitCode) {
    QuittingFlag = 1;
    StopBaseLibrary(exitCode, 1);
}
