// The headless backend's sound: nothing is heard; music and waves play in
// virtual time for as long as their files last, and every play and stop is
// recorded for the tests.
#include "host/audio_output.h"
#include "host/headless.h"

namespace host {
namespace {

using Record = headless::AudioRecord;

// What is playing is held as start times and lengths in milliseconds. No timer runs: position and
// end are worked out from the clock whenever they are asked for.
struct State {
    bool available = true;
    std::vector<Record> records;
    bool musicOn = false;
    uint64_t musicStart = 0, musicFrom = 0, musicLength = 0;
    bool waveLoaded = false, waveOn = false;
    std::string wavePath;
    uint64_t waveStart = 0, waveLength = 0;
    size_t movieSound = 0;
};

State state;

// Keeps one music track and one wave apart, so each can play, end and stop without touching the
// other.
class VirtualAudioOutput final : public detail::AudioOutput {
public:
    bool Start() override { return state.available; }
    bool ProbeLength(const std::string&, uint64_t&) override { return false; }
    // The samples are dropped and only their number is kept.
    void QueueMovieSound(const int16_t*, size_t count) override { state.movieSound += count; }

    bool PlayMusic(int track, const std::string& path, uint64_t from, uint64_t to) override {
        uint64_t length = 0;
        // When the file's length cannot be read, the requested end point serves as the length.
        if (!detail::ReadAudioFileLength(path, length)) length = to;
        state.musicOn = true;
        state.musicStart = Milliseconds();
        state.musicFrom = from;
        state.musicLength = length;
        state.records.push_back(Record{Record::Kind::CdPlay, track, path, from, to, state.musicStart});
        return true;
    }
    void StopMusic() override {
        // Stopping silence records nothing. Music that has run out still counts as on, so stopping
        // it then is recorded.
        if (!state.musicOn) return;
        state.musicOn = false;
        state.records.push_back(Record{Record::Kind::CdStop, 0, "", 0, 0, Milliseconds()});
    }
    bool MusicEnded() override { return state.musicOn && MusicPosition() >= state.musicLength; }
    uint64_t MusicPosition() override {
        // Starting at 30000 in a file of 180000, the end is reached after 150000 on the clock.
        return state.musicOn ? state.musicFrom + (Milliseconds() - state.musicStart) : 0;
    }

    bool LoadWave(const std::string& path) override {
        uint64_t length = 0;
        // A file that cannot be read leaves the wave loaded before in place.
        if (!detail::ReadAudioFileLength(path, length)) return false;
        state.waveLoaded = true;
        state.wavePath = path;
        state.waveLength = length;
        return true;
    }
    // Ends a playing wave without recording a stop.
    void FreeWave() override { state.waveLoaded = state.waveOn = false; }
    bool PlayWave() override {
        if (!state.waveLoaded) return false;
        state.waveOn = true;
        // Playing again while the wave sounds restarts it, with a second play record and no stop
        // between.
        state.waveStart = Milliseconds();
        state.records.push_back(Record{Record::Kind::WavePlay, 0, state.wavePath, 0, state.waveLength, state.waveStart});
        return true;
    }
    void StopWave() override {
        if (!state.waveOn) return;
        state.waveOn = false;
        state.records.push_back(Record{Record::Kind::WaveStop, 0, state.wavePath, 0, 0, Milliseconds()});
    }
    // A wave that is not playing never counts as ended.
    bool WaveEnded() override { return state.waveOn && Milliseconds() - state.waveStart >= state.waveLength; }
};

VirtualAudioOutput output;

}  // namespace

namespace detail {
AudioOutput& HeadlessAudioOutput() { return output; }
void ResetHeadlessAudio() { state = State{}; }
}  // namespace detail

namespace headless {
const std::vector<AudioRecord>& AudioRecords() { return state.records; }
// Only the list is emptied: sounds play on and the movie sample count is kept.
void ClearAudioRecords() { state.records.clear(); }
void SetAudioOutputAvailable(bool available) { state.available = available; }
size_t MovieSoundPlayed() { return state.movieSound; }
}  // namespace headless

}  // namespace host
