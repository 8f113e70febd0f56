// The CD-audio and wave-audio devices: their ids, the virtual disc's
// tracks, end points and the notices of finished plays, over the running
// backend's audio output.
#include <algorithm>
#include <string>
#include <vector>

#include "host/audio_output.h"
#include "host/backend.h"

namespace host {
namespace {

// A relative path, so the folder is looked up from the process's current directory.
constexpr const char* MusicFolder = "music";
constexpr int FramesPerSecond = 75;

// An id of 0 means closed. The two vectors are indexed by track number and have the same size,
// with entry 0 unused.
struct CdDevice {
    AudioDevice id = 0;
    std::vector<std::string> tracks;  // entry n: the file of track n
    std::vector<int64_t> lengths;     // milliseconds; -1 not yet read, -2 unknown
    int playingTrack = 0;             // 0: stopped
    uint64_t endPoint = 0;            // milliseconds within the track
    bool notify = false;
};

struct WaveDevice {
    AudioDevice id = 0;
    bool playing = false;
    bool notify = false;
};

CdDevice cd;
WaveDevice wave;

detail::AudioOutput& Output() { return detail::CurrentBackend().Audio(); }

void Notify(uintptr_t flags, AudioDevice device) {
    PostMessage(Message{MessageId::MediaNotify, flags, device});
}

// Minute 2, second 30, frame 45 gives 150000 + 600 = 150600 ms. A negative total becomes 0.
uint64_t ToMilliseconds(const CdTime& t) {
    int64_t ms = (static_cast<int64_t>(t.minutes) * 60 + t.seconds) * 1000 +
                 static_cast<int64_t>(t.frames) * 1000 / FramesPerSecond;
    return ms < 0 ? 0 : static_cast<uint64_t>(ms);
}

// Rounds down to a whole frame: 150600 ms gives 2:30 and 600 * 75 / 1000 = 45 frames, while 13 ms
// is still frame 0.
CdTime ToCdTime(uint64_t ms) {
    CdTime t;
    uint64_t seconds = ms / 1000;
    t.minutes = static_cast<int>(seconds / 60);
    t.seconds = static_cast<int>(seconds % 60);
    t.frames = static_cast<int>(ms % 1000 * FramesPerSecond / 1000);
    return t;
}

// The track's length in milliseconds, or false for a track without a
// file or of an unknown length.
bool TrackLength(int track, uint64_t& ms) {
    if (cd.id == 0 || track < 1 || track >= static_cast<int>(cd.tracks.size()) || cd.tracks[track].empty())
        return false;
    // A reference into the cache, so the result below is kept until the device is closed. A failed
    // reading is kept too, as -2, and is not tried again.
    int64_t& known = cd.lengths[track];
    if (known == -1) {
        uint64_t read = 0;
        // The headers are tried first; the output is asked only about files they give no length
        // for.
        bool ok = detail::ReadAudioFileLength(cd.tracks[track], read) || Output().ProbeLength(cd.tracks[track], read);
        known = ok ? static_cast<int64_t>(read) : -2;
    }
    if (known < 0) return false;
    ms = static_cast<uint64_t>(known);
    return true;
}

// Ends the CD's play with a notice of how it ended; the output is stopped
// unless the music ran out by itself.
void EndCdPlay(uintptr_t flags, bool stopOutput = true) {
    // Nothing happens when no track is playing, so one play cannot give two notices.
    if (cd.playingTrack == 0) return;
    if (stopOutput) Output().StopMusic();
    cd.playingTrack = 0;
    if (cd.notify) Notify(flags, cd.id);
    cd.notify = false;
}

void EndWavePlay(uintptr_t flags, bool stopOutput = true) {
    if (!wave.playing) return;
    if (stopOutput) Output().StopWave();
    wave.playing = false;
    if (wave.notify) Notify(flags, wave.id);
    wave.notify = false;
}

}  // namespace

AudioDevice OpenCdAudioDevice() {
    // Opening again returns the same id and does not search the folder anew.
    if (cd.id != 0) return cd.id;
    if (!Output().Start()) return 0;
    cd = CdDevice{};
    cd.id = detail::NextMediaDevice();
    cd.tracks = detail::FindCdTrackFiles(MusicFolder);
    cd.lengths.assign(cd.tracks.size(), -1);
    return cd.id;
}

void CloseCdAudioDevice() {
    // The play has to end before the reset, since its notice needs the id and the notify flag.
    EndCdPlay(NotifyAborted);
    cd = CdDevice{};
}

bool IsCdMediaPresent() { return cd.id != 0; }

// This is the highest track number, not the number of files: with files for tracks 2 and 3 only,
// the vector has four entries and the count is 3.
int GetCdTrackCount() { return cd.id == 0 || cd.tracks.empty() ? 0 : static_cast<int>(cd.tracks.size()) - 1; }

bool GetCdTrackLength(int track, CdTime& length) {
    uint64_t ms = 0;
    if (!TrackLength(track, ms)) return false;
    length = ToCdTime(ms);
    return true;
}

bool PlayCdAudio(int track, CdTime from, CdTime to, bool notify) {
    uint64_t length = 0;
    if (!TrackLength(track, length)) return false;
    // An end past the track is cut to its length, so 4:00 on a track of 180000 ms ends at 180000.
    // A range left empty is refused.
    uint64_t start = ToMilliseconds(from), end = std::min(ToMilliseconds(to), length);
    if (start >= end) return false;
    // The checks above come first so that a refused request leaves the current music playing. From
    // here on the old play is over, even if the new one fails to start.
    EndCdPlay(NotifySuperseded);
    if (!Output().PlayMusic(track, cd.tracks[track], start, end)) return false;
    cd.playingTrack = track;
    cd.endPoint = end;
    cd.notify = notify;
    return true;
}

AudioMode GetCdAudioMode() {
    if (cd.id == 0) return AudioMode::NotReady;
    return cd.playingTrack != 0 ? AudioMode::Playing : AudioMode::Stopped;
}

bool GetCdAudioPosition(int& track, CdTime& position) {
    if (cd.playingTrack == 0) return false;
    track = cd.playingTrack;
    // The end point is only checked when the devices are polled, so the output may have run past
    // it; the reported position never does.
    position = ToCdTime(std::min(Output().MusicPosition(), cd.endPoint));
    return true;
}

bool StopCdAudio() {
    if (cd.id == 0) return false;
    EndCdPlay(NotifyAborted);
    return true;
}

AudioDevice OpenWaveAudioDevice(std::string_view file) {
    if (!Output().Start()) return 0;
    // The old wave is closed before the new one is loaded, so a failed load leaves no wave device
    // open. If the output cannot start, the old one is kept.
    CloseWaveAudioDevice();
    if (!Output().LoadWave(std::string(file))) return 0;
    wave.id = detail::NextMediaDevice();
    return wave.id;
}

void CloseWaveAudioDevice() {
    if (wave.id == 0) return;
    // Ending the play first stops the output before its wave is freed, and sends the notice while
    // the id is still set.
    EndWavePlay(NotifyAborted);
    Output().FreeWave();
    wave = WaveDevice{};
}

bool PlayWaveAudio(bool notify) {
    if (wave.id == 0) return false;
    EndWavePlay(NotifySuperseded);
    if (!Output().PlayWave()) return false;
    wave.playing = true;
    wave.notify = notify;
    return true;
}

AudioMode GetWaveAudioMode() {
    if (wave.id == 0) return AudioMode::NotReady;
    return wave.playing ? AudioMode::Playing : AudioMode::Stopped;
}

bool StopWaveAudio() {
    if (wave.id == 0) return false;
    EndWavePlay(NotifyAborted);
    return true;
}

namespace detail {

void PollAudioDevices() {
    if (cd.playingTrack != 0) {
        // Music that ran out needs no stop, hence the false. Reaching the end point earlier in the
        // file does need one. The else keeps it to one ending per poll.
        if (Output().MusicEnded()) EndCdPlay(NotifySuccessful, false);
        else if (Output().MusicPosition() >= cd.endPoint) EndCdPlay(NotifySuccessful);
    }
    if (wave.playing && Output().WaveEnded()) EndWavePlay(NotifySuccessful, false);
}

int NextMediaDevice() {
    // One count for every kind of media device, so that a notice always
    // names the one device it is about.
    static int lastId = 0;
    // The first id is 1, which leaves 0 to mean no device. ResetAudioDevices does not restart the
    // count.
    return ++lastId;
}

void ResetAudioDevices() {
    // The output is stopped directly because EndCdPlay and EndWavePlay could post a notice.
    if (cd.playingTrack != 0) Output().StopMusic();
    if (wave.id != 0) {
        if (wave.playing) Output().StopWave();
        Output().FreeWave();
    }
    cd = CdDevice{};
    wave = WaveDevice{};
}

}  // namespace detail
}  // namespace host
