/*
 * Turns a text description of a sound effect into 16-bit samples and a wave file. Each tone, noise
 * or melody line is parsed into one or more Voice records, and Render adds every repeat of a voice
 * into one shared mix of doubles. The mix is then trimmed, brought to a common loudness under a
 * peak ceiling, faded at both ends and rounded to integers. BuildSoundEffect runs that path and
 * measures the finished samples again with CheckSoundEffect before it encodes them. Random choices
 * come from seeds held in the voices, so the order in which numbers are drawn is part of the
 * result.
 */
#include "tools/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>

#include "tools/loudness.h"
#include "tools/wave_writer.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Rate = kSoundEffectRate;
constexpr double MinFrequency = 10;
// Kept below half the sample rate, where the tangent in the filter would run to infinity.
constexpr double MaxFrequency = Rate * 0.45;
constexpr int MaxRepeats = 64;
constexpr int MaxNotes = 64;
// A tail under the peak's fiftieth decibel down is silence.
constexpr double kTailLevel = 0.0031623;

enum class Wave { Sine, Square, Saw, Triangle };
enum class NoiseKind { White, Brown, Crackle };
enum class FilterMode { None, Low, High, Band };

struct Filter {
    FilterMode mode = FilterMode::None;
    double from = 0, to = 0;
};

// The settings of one line, with the defaults for keys it leaves out. Zero switches off to, hold,
// decay, vibrato, tremolo and fm, so Render tests each for being above zero before using it.
struct Voice {
    bool noise = false;
    Wave wave = Wave::Sine;
    NoiseKind noiseKind = NoiseKind::White;
    double freq = 440, to = 0;
    double hold = 0, density = 30;
    double at = 0, dur = 0.1, vol = 0.5;
    double attack = 0.002, decay = 0, release = 0.01;
    double vibratoRate = 0, vibratoDepth = 0, tremoloRate = 0, tremoloDepth = 0;
    double fmRatio = 0, fmIndex = 0;
    Filter filters[2];  // a low or band pass and a high pass may be layered
    double q = 0.707;
    int repeat = 1;
    double every = 0, spread = 0, vary = 0, fade = 1;
    uint32_t seed = 1;       // the repeats' random times and pitches: voices
                             // with the same seed keep in step
    uint32_t noiseSeed = 1;  // the noise itself, one stream a line
};

// The generator of every random choice: the same numbers on every run.
struct Random {
    uint32_t state;
    explicit Random(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    // The top 24 bits of the state give 0 to just under 2, less 1, so 1 itself is never returned.
    // The low bits are dropped because in this kind of generator they repeat after short periods.
    double Unit() {  // -1 .. 1
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

// The filter of one voice: a state-variable filter, stable at every cutoff.
class StateVariableFilter {
public:
    // Takes one sample and carries the two integrator states on to the next, so each filter of
    // each sounding copy needs its own object and must see its samples in order. The tangent makes
    // the cutoff land on the wanted frequency despite the sampling. q must be above zero; ParseKey
    // sees to that.
    double Run(FilterMode mode, double cutoff, double q, double in) {
        const double g = std::tan(Pi * std::clamp(cutoff, MinFrequency, MaxFrequency) / Rate);
        const double k = 1.0 / q;
        const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = in - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
        case FilterMode::Low: return v2;
        case FilterMode::Band: return v1;
        case FilterMode::High: return in - k * v1 - v2;
        default: return in;
        }
    }

private:
    double ic1_ = 0, ic2_ = 0;
};

double WaveAt(Wave wave, double phase) {
    // Keeps just the fraction of a cycle. Using floor rather than a cast also folds negative
    // phases, which fm can produce, into 0 to 1.
    double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(2 * Pi * p);
    case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}

double Envelope(const Voice& v, double t) {
    double e = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
    if (v.decay > 0 && t > v.attack) e *= std::exp(-(t - v.attack) / v.decay);
    if (v.release > 0 && t > v.dur - v.release) e *= std::max(0.0, (v.dur - t) / v.release);
    return e;
}

// Adds one copy of a voice, starting at 'start' with its pitch times 'pitch'.
// A noise voice's filters move with its pitch too.
void Render(const Voice& v, double start, double pitch, double volume, Random& random, std::vector<double>& mix) {
    // A random spread can put the start before zero; such a copy plays from the first sample
    // instead of losing its beginning. At the other end the loop drops whatever runs past the mix.
    const size_t first = static_cast<size_t>(std::max(0.0, start) * Rate);
    const size_t count = static_cast<size_t>(v.dur * Rate);
    StateVariableFilter filters[2];
    // holdPhase starts at 1 so that held noise takes a random value on the very first sample; from
    // 0 it would begin with a stretch of silence.
    double phase = 0, modPhase = 0, brown = 0, held = 0, holdPhase = 1;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double part = v.dur > 0 ? t / v.dur : 0;
        double f = v.freq * pitch;
        // Glides by equal ratios in equal times, as the ear hears pitch: from 440 to 880 the
        // middle is about 622 Hz, not 660.
        if (v.to > 0) f *= std::pow(v.to / v.freq, part);
        if (v.vibratoDepth > 0) f *= 1 + v.vibratoDepth * std::sin(2 * Pi * v.vibratoRate * t);
        double s;
        if (!v.noise) {
            // The index is a phase swing in radians, divided by 2 pi because phase counts whole
            // cycles. The modulator's frequency is fmRatio times the current f, so it follows
            // glide and vibrato and the timbre stays the same.
            double mod = v.fmIndex > 0 ? v.fmIndex * std::sin(2 * Pi * modPhase) / (2 * Pi) : 0;
            s = WaveAt(v.wave, phase + mod);
            phase += f / Rate;
            modPhase += f * v.fmRatio / Rate;
        } else if (v.noiseKind == NoiseKind::Crackle) {
            // The first draw, brought to 0 to 1, fires with a chance of density / Rate per sample,
            // which averages density clicks a second. A second number, for the click's height, is
            // drawn only when it fires.
            s = random.Unit() * 0.5 + 0.5 < v.density / Rate ? random.Unit() : 0.0;
        } else {
            // A number is drawn for each sample even while an older one is held, so changing hold
            // doesn't alter the underlying random stream.
            double w = random.Unit();
            if (v.hold > 0) {
                holdPhase += v.hold * pitch / Rate;
                if (holdPhase >= 1) {
                    holdPhase -= std::floor(holdPhase);
                    held = w;
                }
                w = held;
            }
            if (v.noiseKind == NoiseKind::Brown) {
                // Sums the noise with a slight leak. Without the leak the sum would wander off
                // without limit.
                brown = brown * 0.985 + w * 0.15;
                w = brown;
            }
            s = w;
        }
        for (int k = 0; k < 2; ++k) {
            const Filter& fl = v.filters[k];
            if (fl.mode == FilterMode::None) continue;
            // The cutoff glides by ratio like the pitch: 200 to 800 passes 400 halfway. It can
            // leave the valid range once multiplied by pitch, which is why Run clamps it.
            double cutoff = pitch * (fl.to > 0 ? fl.from * std::pow(fl.to / fl.from, part) : fl.from);
            s = filters[k].Run(fl.mode, cutoff, v.q, s);
        }
        double amp = volume * Envelope(v, t);
        // Tremolo only lowers the level, moving it between 1 - depth and 1. A depth above 1 would
        // turn the wave over, so ParseKey refuses it.
        if (v.tremoloDepth > 0) amp *= 1 - v.tremoloDepth * (0.5 + 0.5 * std::sin(2 * Pi * v.tremoloRate * t));
        mix[first + i] += s * amp;
    }
}

// ---- Reading a description.

struct Reader {
    // Refers to the caller's error string, so Fail writes straight into it; its constant false
    // lets a caller fail and return in one statement.
    std::string& error;
    int line = 0;

    bool Fail(const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why;
        return false;
    }
};

bool ParseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "10x" fails, and infinities and NaN are refused. value
    // may have been overwritten even when this returns false.
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// A frequency in hertz or a note name (A4 = 440 Hz).
bool ParsePitch(const std::string& text, double& hz) {
    if (ParseNumber(text, hz)) return hz >= MinFrequency && hz <= MaxFrequency;
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    if (text.size() < 2 || !steps.count(text[0])) return false;
    // Semitones are counted from A of the same octave, and octaves begin at C, hence the negative
    // steps. C#5 gives -9 + 1 + 12 = 4, or about 554 Hz.
    int semitone = steps.at(text[0]);
    size_t at = 1;
    if (text[at] == '#') ++semitone, ++at;
    else if (text[at] == 'b') --semitone, ++at;
    if (at + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
    semitone += (text[at] - '4') * 12;
    hz = 440.0 * std::pow(2.0, semitone / 12.0);
    return hz >= MinFrequency && hz <= MaxFrequency;
}

bool ParsePair(const std::string& text, double& a, double& b) {
    size_t colon = text.find(':');
    return colon != std::string::npos && ParseNumber(text.substr(0, colon), a) && ParseNumber(text.substr(colon + 1), b);
}

bool ParseFilter(const std::string& text, FilterMode mode, Voice& v) {
    Filter f;
    f.mode = mode;
    size_t arrow = text.find('>');
    if (!ParsePitch(text.substr(0, arrow), f.from)) return false;
    if (arrow != std::string::npos && !ParsePitch(text.substr(arrow + 1), f.to)) return false;
    // Low and band pass share the first slot and high pass has the second, so a voice can take one
    // of each slot but not a low pass together with a band pass, nor the same key twice.
    Filter& slot = v.filters[mode == FilterMode::High ? 1 : 0];
    if (slot.mode != FilterMode::None) return false;
    slot = f;
    return true;
}

// One key=value of a voice; notes are gathered for a melody.
bool ParseKey(const std::string& key, const std::string& value, Voice& v, std::string& notes, double& step) {
    double a = 0;
    if (key == "wave") {
        static const std::map<std::string, Wave> waves = {
            {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle}};
        if (v.noise || !waves.count(value)) return false;
        v.wave = waves.at(value);
        return true;
    }
    if (key == "kind") {
        static const std::map<std::string, NoiseKind> kinds = {
            {"white", NoiseKind::White}, {"brown", NoiseKind::Brown}, {"crackle", NoiseKind::Crackle}};
        if (!v.noise || !kinds.count(value)) return false;
        v.noiseKind = kinds.at(value);
        return true;
    }
    if (key == "freq") return ParsePitch(value, v.freq);
    if (key == "to") return ParsePitch(value, v.to);
    if (key == "lowpass") return ParseFilter(value, FilterMode::Low, v);
    if (key == "highpass") return ParseFilter(value, FilterMode::High, v);
    if (key == "bandpass") return ParseFilter(value, FilterMode::Band, v);
    if (key == "vibrato") return ParsePair(value, v.vibratoRate, v.vibratoDepth) && v.vibratoDepth < 1;
    if (key == "tremolo") return ParsePair(value, v.tremoloRate, v.tremoloDepth) && v.tremoloDepth <= 1;
    if (key == "fm") return ParsePair(value, v.fmRatio, v.fmIndex) && v.fmRatio > 0 && v.fmIndex <= 50;
    if (key == "notes") {
        notes = value;
        return !value.empty();
    }
    // The keys from here on take one plain number that isn't negative; those with other forms were
    // handled above.
    if (!ParseNumber(value, a) || a < 0) return false;
    if (key == "seed") {
        v.seed = static_cast<uint32_t>(a);
        return a == v.seed && a <= 1000000;
    }
    if (key == "repeat") {
        v.repeat = static_cast<int>(a);
        return a == v.repeat && a >= 1 && a <= MaxRepeats;
    }
    struct Field {
        const char* name;
        double* into;
        double max;
    };
    // Built anew on each call because the entries point into this v and step. Some limits protect
    // Render: vary up to 0.9 keeps the pitch factor at 0.1 or more, and density up to Rate keeps
    // the chance of a click at 1 or less.
    const Field fields[] = {
        {"at", &v.at, kSoundEffectMaxSeconds},      {"dur", &v.dur, kSoundEffectMaxSeconds},
        {"vol", &v.vol, 2},                         {"attack", &v.attack, kSoundEffectMaxSeconds},
        {"decay", &v.decay, kSoundEffectMaxSeconds}, {"release", &v.release, kSoundEffectMaxSeconds},
        {"hold", &v.hold, MaxFrequency},            {"density", &v.density, Rate},
        {"q", &v.q, 30},                            {"every", &v.every, kSoundEffectMaxSeconds},
        {"spread", &v.spread, 1},                   {"vary", &v.vary, 0.9},
        {"fade", &v.fade, 2},                       {"step", &step, kSoundEffectMaxSeconds},
    };
    for (const Field& f : fields) {
        if (key == f.name) {
            *f.into = a;
            return a <= f.max && (key != "q" || a > 0.1);
        }
    }
    return false;
}

// The notes of a melody become one voice each.
bool ExpandMelody(const Voice& base, const std::string& notes, double step, std::vector<Voice>& voices) {
    std::stringstream list(notes);
    std::string note;
    double at = base.at;
    int count = 0;
    while (std::getline(list, note, ',')) {
        if (++count > MaxNotes) return false;
        int hold = 1;
        if (size_t colon = note.find(':'); colon != std::string::npos) {
            double n = 0;
            if (!ParseNumber(note.substr(colon + 1), n) || n < 1 || n > 16 || n != std::floor(n)) return false;
            hold = static_cast<int>(n);
            note = note.substr(0, colon);
        }
        if (note != "-") {
            Voice v = base;
            if (!ParsePitch(note, v.freq)) return false;
            v.at = at;
            v.dur = base.dur + (hold - 1) * step;
            v.noiseSeed = base.noiseSeed * 31 + static_cast<uint32_t>(count);
            voices.push_back(v);
        }
        at += hold * step;
    }
    return count > 0 && step > 0;
}

// A comment starts at a '#' that begins the line or follows a blank, so
// that the sharp of a note (C#5) is not one.
std::string WithoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
    }
    return line;
}

}  // namespace

bool SynthesiseSound(const std::string& description, std::vector<int16_t>& samples, std::string& error) {
    Reader reader{error};
    std::istringstream in(description);
    std::string text;
    double length = 0;
    std::vector<Voice> voices;
    while (std::getline(in, text)) {
        // Counted before comments and blank lines are skipped, so that messages give the line of
        // the text.
        ++reader.line;
        text = WithoutComment(text);
        std::istringstream words(text);
        std::string statement;
        if (!(words >> statement)) continue;
        if (statement == "length") {
            double value = 0;
            std::string word, extra;
            if (!(words >> word) || (words >> extra) || !ParseNumber(word, value)) return reader.Fail("needs one number");
            if (value <= 0 || value > kSoundEffectMaxSeconds) return reader.Fail("the length must be 0 to 4 seconds");
            length = value;
            continue;
        }
        if (statement != "tone" && statement != "noise" && statement != "melody")
            return reader.Fail("unknown statement " + statement);
        Voice v;
        v.noise = statement == "noise";
        // By default the seeds are the line number, so moving a line, even by adding a comment
        // above it, changes its random sound. The seed key replaces only v.seed: lines that share
        // it keep the same timing but still have different noise.
        v.seed = v.noiseSeed = static_cast<uint32_t>(reader.line);
        std::string pair, notes;
        double step = 0;
        while (words >> pair) {
            size_t eq = pair.find('=');
            if (eq == std::string::npos || !ParseKey(pair.substr(0, eq), pair.substr(eq + 1), v, notes, step))
                return reader.Fail("bad setting " + pair);
        }
        if (v.dur <= 0) return reader.Fail("a voice needs a length");
        if (v.to > 0 && v.noise) return reader.Fail("noise has no pitch to glide");
        if (statement == "melody") {
            if (!ExpandMelody(v, notes, step, voices)) return reader.Fail("bad melody");
        } else {
            if (!notes.empty() || step > 0) return reader.Fail("notes belong to a melody");
            voices.push_back(v);
        }
    }
    if (length <= 0) return reader.Fail("no length given");
    if (voices.empty()) return reader.Fail("no voice given");

    std::vector<double> mix(static_cast<size_t>(length * Rate), 0.0);
    for (const Voice& v : voices) {
        if (v.at >= length) {
            error = "a voice starts after the end";
            return false;
        }
        // Timing and noise use separate streams, so the length of a copy can't shift the start of
        // the next. The noise stream runs on through the repeats, which makes each one sound
        // different.
        Random timing(v.seed), noise(v.noiseSeed * 7919u);
        double volume = v.vol;
        for (int i = 0; i < v.repeat; ++i) {
            // Both timing numbers are drawn for each repeat, start first, even when spread or vary
            // is zero. Changing one setting therefore leaves the other's random values as they
            // were.
            double start = v.at + i * v.every + v.spread * timing.Unit();
            double pitch = 1 + v.vary * timing.Unit();
            Render(v, start, pitch, volume, noise, mix);
            volume *= v.fade;
        }
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    // Silence has no loudness that a gain could raise, so it must stop here. A length too short
    // for a single sample ends here as well.
    if (peak <= 0) {
        error = "the sound is silent";
        return false;
    }
    // The silent tail goes: the sound ends 20 ms after it last rises above
    // the peak's fiftieth decibel down.
    size_t end = mix.size();
    while (end > 0 && std::fabs(mix[end - 1]) < peak * kTailLevel) --end;
    mix.resize(std::min(mix.size(), end + static_cast<size_t>(0.02 * Rate)));
    // Every effect at one loudness, its true peaks held under the ceiling.
    // A sharp crack held down by the limiter lowers the loudness again: a
    // few rounds bring both in.
    for (int round = 0; round < 8; ++round) {
        // Turns the missing decibels into a factor: 6 dB too quiet gives about 2.
        const double gain = std::pow(10.0, (kSoundEffectLoudness - IntegratedLoudness(mix, Rate)) / 20);
        for (double& s : mix) s *= gain;
        if (TruePeakDb(mix) <= kSoundEffectCeiling - 0.3) break;
        // Limits 0.2 dB deeper than the test above asks for, leaving the next round's gain a
        // little room before it fails again.
        LimitTruePeaks(mix, Rate, kSoundEffectCeiling - 0.5);
    }
    // If the rounds ended with peaks still too high, the whole mix is turned down. The peak wins
    // over the loudness here, and CheckSoundEffect decides whether the loudness is still close
    // enough.
    const double over = TruePeakDb(mix) - (kSoundEffectCeiling - 0.3);
    if (over > 0)
        for (double& s : mix) s *= std::pow(10.0, -over / 20);
    // Short fades at both ends keep it click-free.
    const size_t edge = static_cast<size_t>(0.004 * Rate);
    samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double s = mix[i];
        if (i < edge) s *= static_cast<double>(i) / edge;
        // The last sample gets a factor of exactly 0, as the first one does above. In a sound
        // shorter than both fades together, the two factors multiply.
        if (mix.size() - i <= edge) s *= static_cast<double>(mix.size() - i - 1) / edge;
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    }
    return true;
}

// Measures the rounded samples, after the fades, and reports the first failure in the order
// loudness, peak, silent tail. The tail may last 50 ms although synthesis leaves 20, which gives
// room for what the fades and the rounding quieten. On success error is left empty.
bool CheckSoundEffect(const std::vector<int16_t>& samples, std::string& error) {
    std::vector<double> x(samples.size());
    double peak = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = samples[i] / 32768.0;
        peak = std::max(peak, std::fabs(x[i]));
    }
    const double loudness = IntegratedLoudness(x, Rate), truePeak = TruePeakDb(x);
    size_t end = x.size();
    while (end > 0 && std::fabs(x[end - 1]) < peak * kTailLevel) --end;
    char what[160] = "";
    if (std::fabs(loudness - kSoundEffectLoudness) > kSoundEffectLoudnessRange)
        std::snprintf(what, sizeof what, "the effect's loudness is %.1f LUFS, not %.0f +-%.0f", loudness,
                      kSoundEffectLoudness, kSoundEffectLoudnessRange);
    else if (truePeak > kSoundEffectCeiling)
        std::snprintf(what, sizeof what, "the effect's true peak is %.2f dBTP, above %.0f", truePeak, kSoundEffectCeiling);
    else if (x.size() - end > static_cast<size_t>(0.05 * Rate))
        std::snprintf(what, sizeof what, "the effect ends in %.2f s of silence", static_cast<double>(x.size() - end) / Rate);
    error = what;
    return error.empty();
}

bool BuildSoundEffect(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (input.sources.size() != 1) {
        error = "a sound effect takes one description";
        return false;
    }
    std::vector<int16_t> samples;
    const std::string description(input.sources[0].begin(), input.sources[0].end());
    if (!SynthesiseSound(description, samples, error)) {
        // Puts the source's path before the message, so sourcePaths needs an entry to match the
        // one source.
        error = input.sourcePaths[0].string() + ": " + error;
        return false;
    }
    if (!CheckSoundEffect(samples, error)) {
        error = input.sourcePaths[0].string() + ": " + error;
        return false;
    }
    file = EncodeWave(samples, kSoundEffectRate);
    return true;
}
