/*
 * Boils a rendered track's samples down to a few numbers and judges those against the limits for
 * its kind of piece. MeasureTrack only measures and CheckTrack only compares, naming the first
 * limit broken, so the same numbers can be printed as well as tested. CheckMusicFolder needs
 * neither: it reads finished files, looks at presence, format and length alone, and gathers its
 * findings instead of stopping at the first.
 */
#include "tools/music/music_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/music/music_ogg.h"

TrackMeasure MeasureTrack(const std::vector<float>& pcm, int channels, int rate) {
    TrackMeasure m;
    const size_t frames = pcm.size() / size_t(channels);
    m.seconds = double(frames) / rate;
    // A single frame has no neighbour to step to, so steps would be empty and *at below would
    // point at nothing. The defaults returned here still fail CheckTrack, whose shortest length is
    // 8 s.
    if (frames < 2) return m;
    double sum = 0;
    std::vector<float> steps;
    steps.reserve(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) {
        m.peak = std::max(m.peak, double(std::fabs(pcm[i])));
        sum += double(pcm[i]) * pcm[i];
        if (i + size_t(channels) < pcm.size()) steps.push_back(std::fabs(pcm[i + size_t(channels)] - pcm[i]));
    }
    // Mean square to decibels: samples of 0.1 throughout give 0.01, so -20. The fixed -200 avoids
    // the logarithm of zero.
    m.rmsDb = sum > 0 ? 10 * std::log10(sum / double(pcm.size())) : -200;
    for (int c = 0; c < channels; ++c) {
        m.seamStep = std::max(m.seamStep, double(std::fabs(pcm[size_t(c)] - pcm[(frames - 1) * size_t(channels) + size_t(c)])));
        m.firstFrame = std::max(m.firstFrame, double(std::fabs(pcm[size_t(c)])));
    }
    // The division rounds down, so the index stays inside steps: of 10000 it is 9990, with nine
    // steps at or above it.
    auto at = steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), at, steps.end());
    m.stepLimit = *at;
    return m;
}

LengthRange TrackLengthRange(bool loops) {
    return loops ? LengthRange{60, 180} : LengthRange{8, 60};
}

bool CheckTrack(const TrackMeasure& m, bool loops, std::string& error) {
    char text[160];
    const LengthRange range = TrackLengthRange(loops);
    if (m.seconds < range.minSeconds || m.seconds > range.maxSeconds) {
        std::snprintf(text, sizeof text, "lasts %.1f s, outside %.0f to %.0f s", m.seconds, range.minSeconds, range.maxSeconds);
    } else if (m.rmsDb < -40) {
        std::snprintf(text, sizeof text, "is silent: %.1f dBFS", m.rmsDb);
    } else if (m.peak >= 0.999) {
        std::snprintf(text, sizeof text, "clips: peak %.4f", m.peak);
    } else if (m.firstFrame > 0.002) {
        std::snprintf(text, sizeof text, "starts with a click: its first sample is %.4f, not a fade-in from silence",
                      m.firstFrame);
    } else if (loops && m.seamStep > m.stepLimit) {
        std::snprintf(text, sizeof text, "clicks where it repeats: a step of %.4f, the music's own steps reach %.4f", m.seamStep,
                      m.stepLimit);
    } else {
        return true;
    }
    error = text;
    return false;
}

std::vector<std::string> CheckMusicFolder(const std::filesystem::path& folder, int first, int last) {
    std::vector<std::string> faults;
    for (int n = first; n <= last; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "track%02d.ogg", n);
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) {
            faults.push_back((folder / name).string() + " is missing");
            continue;
        }
        const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        int64_t frames = 0;
        int rate = 0;
        if (!ReadOggVorbisLength(file, frames, rate, error)) {
            faults.push_back(std::string(name) + ": " + error);
            continue;
        }
        const double seconds = double(frames) / rate;
        // The file does not tell whether its piece loops, so the outer ends of both ranges apply:
        // 8 to 180 s.
        if (seconds < TrackLengthRange(false).minSeconds || seconds > TrackLengthRange(true).maxSeconds) {
            char text[80];
            std::snprintf(text, sizeof text, "%s lasts %.1f s", name, seconds);
            faults.push_back(text);
        }
    }
    return faults;
}
