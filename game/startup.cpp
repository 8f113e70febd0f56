#include "game/startup.h"

#include "baselib/platform.h"
#include "data/game_state.h"
#include "media/frame_pacing.h"
#include "ui/message_box.h"

int QuittingFlag = 0;

void StartGame() {
    StartBaseLibrary();
    InstallMessageHooks();
    SetDisplayTimeSource(GetDisplayTime);
    for (;;) PumpMessages();
}

void QuitGame(int exitCode) {
    QuittingFlag = 1;
    StopBaseLibrary(exitCode, 1);
}
