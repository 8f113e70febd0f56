// The CD-audio device: the disc whose audio tracks are the game's music.
//
// Declared here:
//   CdAudioState, TheCdAudio, CdMode, OpenCdAudio, CloseCdAudio, IsCdPresent,
//   GetCdTrackCount, GetCdTrackLength, GetCdMode, IsCdPlaying,
//   GetCdPlaySeconds, StopCd, PlayCdTrack
//
// Every failure is silent: the call returns 0.
#pragma once

#include <cstdint>

struct CdAudioState {
    int device = -1;           // -1 closed
    uint8_t currentTrack = 1;  // the track last started
    uint16_t repeat = 0;       // the track starts again at its end
};

extern CdAudioState TheCdAudio;

// The device's modes as GetCdMode reports them.
enum CdMode : int { CdModeNotReady = 524, CdModeStop = 525, CdModePlay = 526 };

int OpenCdAudio();
void CloseCdAudio();
int IsCdPresent();
int GetCdTrackCount();
// 0s and 0 when the device is closed or the disc has no such track.
int GetCdTrackLength(int track, int& minutes, int& seconds, int& frames);
// 0 when the device is closed.
int GetCdMode();
int IsCdPlaying();
// Seconds into the playing track; 0 when nothing plays.
int GetCdPlaySeconds();
int StopCd();
// Plays one track from its start to (minutes, seconds, frames) within it,
// or to its end when all three are 0, with a notice to the main window at
// the end. A track that already plays plays on (0).
int PlayCdTrack(int track, int minutes, int seconds, int frames);
