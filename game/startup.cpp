#include "game/startup.h"

#include "baselib/platform.h"
#include "data/game_state.h"
#include "media/frame_pacing.h"
#include "media/music.h"
#include "media/sound_effect.h"
#include "screens/city_flags.h"
#include "ui/message_box.h"
#include "ui/save_commands.h"
#include "ui/screen_canvas.h"

int QuittingFlag = 0;

void StartGame() {
    StartBaseLibrary();
    FitScreenCanvasToScreen();
    InstallMessageHooks();
    SetDisplayTimeSource(GetDisplayTime);
    InstallSaveGameHooks();
    RegisterMapHooks();
    PrepareAudio();
    OpenCdAudioOrQuit();
    for (;;) PumpMessages();
}

void QuitGame(int exitCode) {
    QuittingFlag = 1;
    ShutdownSoundEffects();
    StopBaseLibrary(exitCode, 1);
}
