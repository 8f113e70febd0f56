/*
 * Runs one wave file at a time and tracks whether the device is open. Playing opens the device
 * when needed, and closes it first when another file takes over.
 */
#include "media/wave_audio.h"

#include "host/host.h"

WaveAudioState TheWaveAudio;

int OpenWaveDevice(const char* file, int) {
    if (TheWaveAudio.device != -1) return 0;
    host::AudioDevice id = host::OpenWaveAudioDevice(file);
    // The host reports failure as 0, while a closed device is -1 here.
    if (id == 0) return 0;
    TheWaveAudio.device = id;
    return 1;
}

void CloseWaveDevice() {
    host::CloseWaveAudioDevice();
    TheWaveAudio.device = -1;
}

int IsWavePlaying() {
    return TheWaveAudio.device != -1 && host::GetWaveAudioMode() == host::AudioMode::Playing ? 1 : 0;
}

int StopWave() {
    if (TheWaveAudio.device == -1) return 0;
    // If the host cannot stop the wave, the device stays open and the state unchanged.
    if (IsWavePlaying() && !host::StopWaveAudio()) return 0;
    CloseWaveDevice();
    TheWaveAudio.repeat = 0;
    return 1;
}

int PlayWaveFile(const char* file, int repeat, int bufferSeconds) {
    if (!file) return 0;
    // The same file, once ended, is played again on the device if that is still open.
    if (file == TheWaveAudio.currentFile) {
        if (IsWavePlaying()) return 0;
        if (TheWaveAudio.device == -1 && !OpenWaveDevice(file, bufferSeconds)) return 0;
    } else {
        if (TheWaveAudio.device != -1 && !StopWave()) return 0;
        if (!OpenWaveDevice(file, bufferSeconds)) return 0;
    }
    if (!host::PlayWaveAudio(true)) {
        StopWave();
        return 0;
    }
    TheWaveAudio.currentFile = file;
    TheWaveAudio.repeat = static_cast<uint16_t>(repeat);
    return 1;
}
