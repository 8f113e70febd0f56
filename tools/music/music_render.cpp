#include "tools/music/music_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// FluidSynth's own reports go nowhere; failures come back through results.
void Quiet(int, const char*, void*) {}

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

// Renders frames more samples onto the end of pcm.
void Render(fluid_synth_t* synth, int64_t frames, std::vector<float>& pcm) {
    float left[1024], right[1024];
    while (frames > 0) {
        const int n = int(std::min<int64_t>(frames, 1024));
        fluid_synth_write_float(synth, n, left, 0, 1, right, 0, 1);
        for (int i = 0; i < n; ++i) {
            pcm.push_back(left[i]);
            pcm.push_back(right[i]);
        }
        frames -= n;
    }
}

void Apply(fluid_synth_t* synth, const MidiEvent& e) {
    switch (e.kind) {
        case MidiEvent::NoteOn: fluid_synth_noteon(synth, e.channel, e.a, e.b); break;
        case MidiEvent::NoteOff: fluid_synth_noteoff(synth, e.channel, e.a); break;
        case MidiEvent::Control: fluid_synth_cc(synth, e.channel, e.a, e.b); break;
        case MidiEvent::Program: fluid_synth_program_change(synth, e.channel, e.a); break;
        case MidiEvent::Bank: fluid_synth_bank_select(synth, e.channel, e.a); break;
    }
}

float Peak(const float* p, size_t n) {
    float m = 0;
    for (size_t i = 0; i < n; ++i) m = std::max(m, std::fabs(p[i]));
    return m;
}

// Holds the peaks at the ceiling: the gain dips over a few milliseconds
// before each peak that would pass it and recovers over a tenth of a second,
// so that plucked attacks do not decide the level of a whole piece.
void LimitPeaks(std::vector<float>& pcm, float ceiling) {
    const size_t frames = pcm.size() / MusicChannels;
    const size_t ahead = MusicSampleRate / 500;  // 2 ms
    std::vector<float> gain(frames, 1.0f);
    for (size_t f = 0; f < frames; ++f) {
        float loudest = 0;
        for (int c = 0; c < MusicChannels; ++c) loudest = std::max(loudest, std::fabs(pcm[f * MusicChannels + c]));
        if (loudest <= ceiling) continue;
        const float need = ceiling / loudest;
        for (size_t k = 0; k <= ahead && k <= f; ++k)
            gain[f - k] = std::min(gain[f - k], need + (1 - need) * float(k) / float(ahead));
    }
    const float release = 1.0f - std::exp(-1.0f / (0.1f * MusicSampleRate));
    float g = 1.0f;
    for (size_t f = 0; f < frames; ++f) {
        g = std::min(gain[f], g + (1 - g) * release);
        for (int c = 0; c < MusicChannels; ++c) pcm[f * MusicChannels + c] *= g;
    }
}

}  // namespace

bool RenderMusicScore(const MusicScore& score, const std::string& soundFont, std::vector<float>& pcm, std::string& error) {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, Quiet, nullptr);
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", MusicSampleRate);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);  // one thread: the same sound every time
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.62);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.8);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) {
        error = "cannot start the synthesiser";
        return false;
    }
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the SoundFont " + soundFont;
        return false;
    }

    pcm.clear();
    pcm.reserve(size_t(score.lengthSamples + 10 * MusicSampleRate) * MusicChannels);
    int64_t now = 0;
    for (const MidiEvent& e : score.events) {
        if (e.sample > now) {
            Render(synth.get(), e.sample - now, pcm);
            now = e.sample;
        }
        Apply(synth.get(), e);
    }
    if (score.lengthSamples > now) {
        Render(synth.get(), score.lengthSamples - now, pcm);
        now = score.lengthSamples;
    }
    // The ring of the last notes and of the hall, until it has died away.
    const int64_t block = MusicSampleRate / 10;
    for (int quiet = 0, blocks = 0; quiet < 3 && blocks < 120; ++blocks) {
        const size_t from = pcm.size();
        Render(synth.get(), block, pcm);
        quiet = Peak(pcm.data() + from, pcm.size() - from) < 2e-5f ? quiet + 1 : 0;
    }

    const size_t written = size_t(score.lengthSamples) * MusicChannels;
    if (score.loops) {
        // Round the ring back onto the start, as it sounds when the piece repeats.
        for (size_t i = written; i < pcm.size(); ++i) pcm[(i - written) % written] += pcm[i];
        pcm.resize(written);
    } else {
        const size_t fade = std::min<size_t>(pcm.size() / MusicChannels, MusicSampleRate / 2);
        const size_t frames = pcm.size() / MusicChannels;
        for (size_t f = frames - fade; f < frames; ++f) {
            const float g = float(frames - f) / float(fade);
            for (int c = 0; c < MusicChannels; ++c) pcm[f * MusicChannels + c] *= g;
        }
    }

    double sum = 0;
    for (float v : pcm) sum += double(v) * v;
    const double rms = std::sqrt(sum / double(std::max<size_t>(1, pcm.size())));
    const float peak = Peak(pcm.data(), pcm.size());
    if (rms <= 0 || peak <= 0) {
        error = "the score makes no sound";
        return false;
    }
    // To the loudness the score asks for, with at most 6 dB of the peaks held
    // down by the limiter, and never past -1.4 dBFS, which leaves the encoder
    // room for its own overshoot.
    constexpr float Ceiling = 0.85f;
    const double gain = std::min(std::pow(10.0, score.loudnessDb / 20.0) / rms, 2.0 * Ceiling / peak);
    for (float& v : pcm) v = float(v * gain);
    LimitPeaks(pcm, Ceiling);
    return true;
}

void FadeInMusic(std::vector<float>& pcm) {
    for (size_t f = 0; f < size_t(MusicFadeInFrames) && f < pcm.size() / MusicChannels; ++f) {
        const float g = 0.5f - 0.5f * std::cos(3.14159265f * float(f) / float(MusicFadeInFrames));
        for (int c = 0; c < MusicChannels; ++c) pcm[f * MusicChannels + c] *= g;
    }
}
