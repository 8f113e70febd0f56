/*
 * Takes a score's text through parsing, rendering, fade-in and encoding, then decodes the result
 * and measures what comes back. The seam is the exception: it is measured on the rendered samples
 * before the fade-in. Two short previews are cut from the rendered samples last. The first step
 * that fails ends the build.
 */
#include "tools/music/music_track.h"

#include <algorithm>

#include "tools/music/music_ogg.h"
#include "tools/music/music_render.h"
#include "tools/music/music_score.h"

namespace {

constexpr size_t PreviewSeconds = 20;
constexpr size_t SeamSeconds = 5;

// Counts in frames, not samples. from is clamped first so that the subtraction for count cannot
// wrap; a range past the end comes back short or empty.
std::vector<float> Frames(const std::vector<float>& pcm, size_t from, size_t count) {
    from = std::min(from, pcm.size() / MusicChannels);
    count = std::min(count, pcm.size() / MusicChannels - from);
    return std::vector<float>(pcm.begin() + std::ptrdiff_t(from * MusicChannels),
                              pcm.begin() + std::ptrdiff_t((from + count) * MusicChannels));
}

}  // namespace

bool BuildMusicTrack(const std::string& scoreText, const std::string& soundFont, MusicTrack& track, std::string& error) {
    MusicScore score;
    if (!ParseMusicScore(scoreText, MusicSampleRate, score, error)) return false;
    std::vector<float> pcm;
    if (!RenderMusicScore(score, soundFont, pcm, error)) return false;
    track.title = score.title;
    track.loops = score.loops;
    // The seam as the ring of the end runs on into the start, before the
    // fade-in that starting the track from silence needs.
    const double seamStep = MeasureTrack(pcm, MusicChannels, MusicSampleRate).seamStep;
    // Copied before the fade-in, because the seam preview needs the start as it sounds on a
    // repeat.
    const std::vector<float> unfaded = score.loops ? pcm : std::vector<float>();
    FadeInMusic(pcm);
    if (!EncodeOggVorbis(pcm, MusicChannels, MusicSampleRate, track.ogg, error)) return false;

    std::vector<float> decoded;
    int channels = 0, rate = 0;
    if (!DecodeOggVorbis(track.ogg, decoded, channels, rate, error)) return false;
    if (decoded.size() != pcm.size()) {
        error = "the decoded track is not as long as the rendered one";
        return false;
    }
    track.measure = MeasureTrack(decoded, channels, rate);
    // The decoded start is faded in, so its own step would not describe the repeat.
    track.measure.seamStep = seamStep;

    const size_t frames = pcm.size() / MusicChannels;
    std::vector<float> preview = Frames(pcm, 0, PreviewSeconds * MusicSampleRate);
    // A preview under two seconds fades over its whole length; an empty one skips the loop and its
    // division.
    const size_t fade = std::min(preview.size() / MusicChannels, size_t(2 * MusicSampleRate));
    const size_t previewFrames = preview.size() / MusicChannels;
    for (size_t f = previewFrames - fade; f < previewFrames; ++f)
        for (size_t c = 0; c < MusicChannels; ++c) preview[f * MusicChannels + c] *= float(previewFrames - f) / float(fade);
    if (!EncodeOggVorbis(preview, MusicChannels, MusicSampleRate, track.preview, error)) return false;
    track.seamPreview.clear();
    if (score.loops) {
        // At most half the piece, so the two sides never overlap: 6 seconds of music give 3 and 3.
        const size_t side = std::min(frames / 2, SeamSeconds * MusicSampleRate);
        std::vector<float> seam = Frames(pcm, frames - side, side);
        const std::vector<float> start = Frames(unfaded, 0, side);
        seam.insert(seam.end(), start.begin(), start.end());
        if (!EncodeOggVorbis(seam, MusicChannels, MusicSampleRate, track.seamPreview, error)) return false;
    }
    return true;
}
