#include "media/mci_notify.h"

#include "host/host.h"
#include "media/cd_audio.h"
#include "media/wave_audio.h"

// A finished music track starts again while its repeat flag is set; a
// finished wave file likewise.
void OnMciNotify(uintptr_t flags, intptr_t device) {
    if (flags != host::NotifySuccessful) return;
    if (TheCdAudio.device != -1 && device == TheCdAudio.device) {
        if (TheCdAudio.repeat) PlayCdTrack(TheCdAudio.currentTrack, 0, 0, 0);
        else StopCd();
    } else if (TheWaveAudio.device != -1 && device == TheWaveAudio.device) {
        if (TheWaveAudio.repeat) PlayWaveFile(TheWaveAudio.currentFile, 1, 0);
    }
}
