// Measurements of a rendered track and the limits a track of the game must
// keep: its length, that it sounds, that it does not clip, that it starts
// from silence (its fade-in), and for a piece that repeats, that the jump
// from its last sample to its first is no larger than the steps the music
// takes anyway (measured on the rendering before the fade-in, where the
// ring of the end runs on into the start).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TrackMeasure {
    double seconds = 0;
    double peak = 0;      // largest sample, 1 = full scale
    double rmsDb = -200;  // level over the whole track, dBFS
    double seamStep = 0;  // largest jump from the last frame to the first
    double firstFrame = 0; // the first frame's largest sample: silence after a fade-in
    double stepLimit = 0; // the step that one in a thousand samples of the track takes
};

TrackMeasure MeasureTrack(const std::vector<float>& pcm, int channels, int rate);

// The lengths a track may have: a piece that repeats (the strategic map,
// battles, the title) lasts one to three minutes, a piece played once is short.
struct LengthRange {
    double minSeconds, maxSeconds;
};
LengthRange TrackLengthRange(bool loops);

// False, with the reason, when the track breaks a limit.
bool CheckTrack(const TrackMeasure& m, bool loops, std::string& error);

// The faults of a folder of finished tracks trackFIRST.ogg .. trackLAST.ogg:
// each missing one, each that is not a whole Ogg Vorbis file, and each whose
// length no track may have. Empty when all are there.
std::vector<std::string> CheckMusicFolder(const std::filesystem::path& folder, int first, int last);
