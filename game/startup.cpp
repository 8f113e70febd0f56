#include "game/startup.h"

#include "baselib/platform.h"
#include "media/music.h"
#include "media/sound_effect.h"
#include "ui/message_box.h"
#include "ui/save_commands.h"

int QuittingFlag = 0;

void StartGame() {
    StartBaseLibrary();
    InstallMessageHooks();
    InstallSaveGameHooks();
    PrepareAudio();
    OpenCdAudioOrQuit();
    for (;;) PumpMessages();
}

void QuitGame(int exitCode) {
    QuittingFlag = 1;
    ShutdownSoundEffects();
    StopBaseLibrary(exitCode, 1);
}
