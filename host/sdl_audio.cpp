// The SDL backend's sound, over SDL_mixer: the CD's track as the mixer's
// music stream, the wave device as its one channel. The mixer reports the
// ends of plays on its own thread; there they only set flags, which the
// game's thread reads when it polls.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

#include "host/audio_output.h"
#include "host/movie_decoder.h"

namespace host::detail {
namespace {

// The number of the mixer channel waves play on. Start allocates exactly one channel, so 0 is the
// only valid index.
constexpr int WaveChannel = 0;

// SDL_mixer's end callbacks carry no user pointer, so these flags live at file scope instead of in
// the class, and are atomic because the mixer's thread writes them.
std::atomic<bool> musicEnded{false};
std::atomic<bool> waveEnded{false};

// The sound of a playing movie, waiting for the mixer's thread, which adds
// it to everything else it has mixed.
std::mutex movieSoundLock;
// Interleaved 16-bit samples, pushed at the back by QueueMovieSound and taken from the front by
// the mixer; touch it only with movieSoundLock held.
std::deque<int16_t> movieSound;

// Runs on the mixer's thread after music and wave are mixed. The length is in bytes, so 8192 bytes
// hold 4096 samples. When the queue runs dry, the rest of the buffer keeps its mix unchanged.
void MixInMovieSound(void*, Uint8* stream, int length) {
    std::lock_guard<std::mutex> hold(movieSoundLock);
    auto* samples = reinterpret_cast<int16_t*>(stream);
    for (int i = 0; i < length / 2 && !movieSound.empty(); ++i) {
        // The sum is made in int and then clamped, so 30000 + 5000 gives 32767 instead of wrapping
        // to a negative sample.
        samples[i] = static_cast<int16_t>(std::clamp(samples[i] + movieSound.front(), -32768, 32767));
        movieSound.pop_front();
    }
}

void OnMusicFinished() { musicEnded = true; }
void OnChannelFinished(int channel) {
    if (channel == WaveChannel) waveEnded = true;
}

class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override { Shutdown(); }

    bool Start() override {
        // A failed opening is remembered as well: later calls return false at once and the message
        // is printed only once.
        if (tried_) return ready_;
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "oskavel: no sound can be played (%s); the game goes on silent\n", SDL_GetError());
            return false;
        }
        Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_OPUS | MIX_INIT_MP3);
        // A buffer of 2048 frames at 44100 Hz is about 46 ms of sound.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
            std::fprintf(stderr, "oskavel: no sound can be played (%s); the game goes on silent\n", Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(1);
        Mix_HookMusicFinished(OnMusicFinished);
        Mix_ChannelFinished(OnChannelFinished);
        ready_ = true;
        return true;
    }

    bool ProbeLength(const std::string& path, uint64_t& milliseconds) override {
        if (!Start()) return false;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) return false;
        // The duration is negative when the mixer cannot tell it, which counts as failure. A
        // length of 12.3456 seconds becomes 12345 ms.
        double seconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
        if (seconds <= 0) return false;
        milliseconds = static_cast<uint64_t>(seconds * 1000);
        return true;
    }

    bool PlayMusic(int, const std::string& path, uint64_t from, uint64_t) override {
        StopMusic();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) return false;
        // Cleared before the play starts, so that the end of a very short track is not wiped out
        // afterwards.
        musicEnded = false;
        // The count of 1 plays the track once, with no fade. The position is in seconds: from =
        // 2500 starts at 2.5.
        if (Mix_FadeInMusicPos(music_, 1, 0, static_cast<double>(from) / 1000) != 0) {
            FreeMusic();
            return false;
        }
        musicFrom_ = from;
        musicStart_ = SDL_GetTicks64();
        return true;
    }
    void StopMusic() override {
        if (!music_) return;
        Mix_HaltMusic();  // reports the end at once on this thread: not an end of its own
        musicEnded = false;
        FreeMusic();
    }
    bool MusicEnded() override { return music_ && musicEnded; }
    uint64_t MusicPosition() override {
        if (!music_) return 0;
        double seconds = Mix_GetMusicPosition(music_);
        if (seconds >= 0) return static_cast<uint64_t>(seconds * 1000);
        // Where the decoder cannot tell its position, the clock stands in: started from 2000 ms
        // and 500 ms ago gives 2500.
        return musicFrom_ + (SDL_GetTicks64() - musicStart_);
    }

    bool LoadWave(const std::string& path) override {
        FreeWave();
        chunk_ = Mix_LoadWAV(path.c_str());
        return chunk_ != nullptr;
    }
    void FreeWave() override {
        if (!chunk_) return;
        // The channel must be silent before its chunk is freed, since the mixer reads the samples
        // while it plays.
        StopWave();
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    bool PlayWave() override {
        if (!chunk_) return false;
        // Halting a playing wave calls OnChannelFinished, which sets the flag. Clearing it after
        // the halt and before the new play leaves only the new wave's end to be seen.
        Mix_HaltChannel(WaveChannel);
        waveEnded = false;
        return Mix_PlayChannel(WaveChannel, chunk_, 0) == WaveChannel;
    }
    void StopWave() override {
        if (!ready_) return;
        Mix_HaltChannel(WaveChannel);
        waveEnded = false;
    }
    bool WaveEnded() override { return waveEnded; }

    void QueueMovieSound(const int16_t* samples, size_t count) override {
        if (!Start()) return;
        if (!movieSoundChecked_) {
            movieSoundChecked_ = true;
            int rate = 0, channels = 0;
            Uint16 format = 0;
            // The device may have opened with another format than the one asked for. Movie samples
            // are added without conversion, so unless rate, format and channels all match, the
            // movie stays silent.
            movieSoundFits_ = Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == MovieSoundRate &&
                              format == AUDIO_S16SYS && channels == MovieSoundChannels;
            if (movieSoundFits_) Mix_SetPostMix(MixInMovieSound, nullptr);
        }
        if (!movieSoundFits_) return;
        std::lock_guard<std::mutex> hold(movieSoundLock);
        movieSound.insert(movieSound.end(), samples, samples + count);
    }
    void StopMovieSound() override {
        std::lock_guard<std::mutex> hold(movieSoundLock);
        movieSound.clear();
    }

    void Shutdown() override {
        if (!ready_) return;
        // The mixing hook goes first, then the queue is emptied. StopMusic and FreeWave follow
        // while ready_ is still true, because StopWave does nothing without it.
        if (movieSoundFits_) Mix_SetPostMix(nullptr, nullptr);
        movieSoundChecked_ = movieSoundFits_ = false;
        StopMovieSound();
        StopMusic();
        FreeWave();
        Mix_HookMusicFinished(nullptr);
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Clearing tried_ too lets a later Start open the device again.
        ready_ = tried_ = false;
    }

private:
    void FreeMusic() {
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    bool tried_ = false, ready_ = false;
    bool movieSoundChecked_ = false, movieSoundFits_ = false;
    Mix_Music* music_ = nullptr;
    Mix_Chunk* chunk_ = nullptr;
    uint64_t musicFrom_ = 0, musicStart_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSdlAudioOutput() { return std::make_unique<SdlAudioOutput>(); }

}  // namespace host::detail
