// The wave-audio device: one wave file at a time, the sound effects.
//
// Declared here:
//   WaveAudioState, TheWaveAudio, OpenWaveDevice, CloseWaveDevice,
//   IsWavePlaying, StopWave, PlayWaveFile
//
// Every failure is silent: the call returns 0.
#pragma once

#include <cstdint>

struct WaveAudioState {
    int device = -1;                   // -1 closed
    const char* currentFile = nullptr;  // the file last started
    uint16_t repeat = 0;               // the file starts again at its end
};

extern WaveAudioState TheWaveAudio;

// Opens the device on a file of the current folder (only when closed).
// The buffer size is kept for the callers; the device needs none.
int OpenWaveDevice(const char* file, int bufferSeconds);
void CloseWaveDevice();
int IsWavePlaying();
// Stops the file and closes the device.
int StopWave();
// Plays a file from its start with a notice to the main window at its end;
// the file that already plays plays on (0). Files are told apart by their
// pointer.
int PlayWaveFile(const char* file, int repeat, int bufferSeconds);
