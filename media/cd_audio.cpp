/*
 * Keeps the one CD-audio device and plays single tracks on it through the host layer. OpenCdAudio
 * must succeed first: while device is -1 the queries give 0 and no track starts. Whether the disc
 * plays is asked of the host each time, while currentTrack and repeat are remembered between
 * calls.
 */
#include "media/cd_audio.h"

#include "host/host.h"

CdAudioState TheCdAudio;

int OpenCdAudio() {
    if (TheCdAudio.device != -1) return 1;
    host::AudioDevice id = host::OpenCdAudioDevice();
    // The host reports failure as 0, while a closed device is -1 here, so a failed open leaves the
    // state closed.
    if (id == 0) return 0;
    TheCdAudio.device = id;
    return 1;
}

void CloseCdAudio() {
    host::CloseCdAudioDevice();
    TheCdAudio.device = -1;
}

int IsCdPresent() { return TheCdAudio.device != -1 && host::IsCdMediaPresent() ? 1 : 0; }

int GetCdTrackCount() { return TheCdAudio.device == -1 ? 0 : host::GetCdTrackCount() & 0xFF; }

int GetCdTrackLength(int track, int& minutes, int& seconds, int& frames) {
    minutes = seconds = frames = 0;
    if (TheCdAudio.device == -1 || track == 0 || track > GetCdTrackCount()) return 0;
    host::CdTime length;
    if (!host::GetCdTrackLength(track, length)) return 0;
    minutes = length.minutes;
    seconds = length.seconds;
    frames = length.frames;
    return 1;
}

int GetCdMode() {
    if (TheCdAudio.device == -1) return 0;
    switch (host::GetCdAudioMode()) {
    case host::AudioMode::Playing: return CdModePlay;
    case host::AudioMode::Stopped: return CdModeStop;
    default: return CdModeNotReady;
    }
}

int IsCdPlaying() { return GetCdMode() == CdModePlay ? 1 : 0; }

int GetCdPlaySeconds() {
    if (!IsCdPlaying()) return 0;
    int track = 0;
    host::CdTime position;
    if (!host::GetCdAudioPosition(track, position)) return 0;
    return position.minutes * 60 + position.seconds;
}

int StopCd() {
    if (TheCdAudio.device == -1) return 0;
    // Cleared before the host is asked, so repeat is off even when stopping the disc fails.
    TheCdAudio.repeat = 0;
    if (IsCdPlaying() && !host::StopCdAudio()) return 0;
    return 1;
}

int PlayCdTrack(int track, int minutes, int seconds, int frames) {
    if (IsCdPlaying()) {
        if (track == TheCdAudio.currentTrack) return 0;
        StopCd();
    }
    if (!IsCdPresent()) return 0;
    if (track > 0 && track <= GetCdTrackCount()) {
        if (minutes == 0 && seconds == 0 && frames == 0) {
            GetCdTrackLength(track, minutes, seconds, frames);
            // The end is cut to whole seconds: a track of 3:25 and 40 frames is played to 3:25 and
            // 0 frames.
            frames = 0;
        }
        if (host::PlayCdAudio(track, host::CdTime{}, host::CdTime{minutes, seconds, frames}, true)) {
            TheCdAudio.repeat = 1;
            TheCdAudio.currentTrack = static_cast<uint8_t>(track);
            return 1;
        }
    }
    // Reached for a track the disc lacks or a start the host refused; StopCd also clears repeat.
    StopCd();
    return 0;
}
