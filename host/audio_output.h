// Inside host/: what a backend plays sound through, under the CD-audio and
// wave-audio devices of host.h (host/audio_devices.cpp), which keep the
// devices' state, end points and notices the same for every backend.
//   AudioOutput, MakeSdlAudioOutput, HeadlessAudioOutput,
//   ReadAudioFileLength, FindCdTrackFiles, NextMediaDevice, PollAudioDevices,
//   ResetAudioDevices
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host::detail {

// One stream of music (the CD's track) and one channel of wave sound.
// Everything is called on the game's thread; an output that plays on a
// thread of its own only sets flags there that the calls below read.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Gets the output ready on first use; false when no sound can play.
    virtual bool Start() = 0;
    // A length the file reader does not know (a format it cannot parse).
    virtual bool ProbeLength(const std::string& path, uint64_t& milliseconds) = 0;

    // Plays a music file from 'from' milliseconds; 'to' is where the devices
    // will stop it (an output may ignore it).
    virtual bool PlayMusic(int track, const std::string& path, uint64_t from, uint64_t to) = 0;
    virtual void StopMusic() = 0;
    // The music ran to the end of its file since PlayMusic.
    virtual bool MusicEnded() = 0;
    // Milliseconds from the file's start.
    virtual uint64_t MusicPosition() = 0;

    virtual bool LoadWave(const std::string& path) = 0;
    virtual void FreeWave() = 0;
    virtual bool PlayWave() = 0;
    virtual void StopWave() = 0;
    // The wave ran to its end since PlayWave.
    virtual bool WaveEnded() = 0;

    // The sound of a playing movie (interleaved 16-bit samples at
    // MovieSoundRate, MovieSoundChannels), played as it comes over whatever
    // else plays; an output that cannot mix it in drops it.
    virtual void QueueMovieSound(const int16_t* samples, size_t count) {
        (void)samples;
        (void)count;
    }
    virtual void StopMovieSound() {}

    virtual void Shutdown() {}
};

std::unique_ptr<AudioOutput> MakeSdlAudioOutput();
// The headless backend's output: virtual time, and the records of
// host/headless.h.
AudioOutput& HeadlessAudioOutput();
void ResetHeadlessAudio();

// The length of a WAV, Ogg (Vorbis or Opus) or FLAC file from its headers;
// false for any other file or a damaged one.
bool ReadAudioFileLength(const std::string& path, uint64_t& milliseconds);

// The CD's tracks in a folder: entry n the file of track n ("" when there
// is none; entry 0 is always ""). Empty when the folder is missing.
std::vector<std::string> FindCdTrackFiles(const std::string& folder);

// A new id for a media device (audio or movie): every open gives a new one.
int NextMediaDevice();

// Turns the ends of plays into notices; PeekMessage calls it.
void PollAudioDevices();
// Closes both devices without notices (a new backend, a fresh headless start).
void ResetAudioDevices();

}  // namespace host::detail
