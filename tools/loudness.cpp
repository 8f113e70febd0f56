/*
 * Measures mono sound and pulls its peaks under a ceiling. The loudness path runs the samples
 * through two chained filters, averages the squares over overlapping blocks and takes a mean of
 * those that is gated twice. The peak path reads the signal at quarter-sample steps through a
 * constant table of weights; the meter and the limiter share it, so both judge a peak alike.
 * Filter state lives within one call, so calls do not affect each other.
 */
#include "tools/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A second-order filter whose coefficients are set at construction. z1 and z2 carry the past from
// sample to sample, so Step must see the samples in order, and z1 has to be updated from the old
// z2.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K weighting at any rate: the head's high shelf and
// the low cut.
std::vector<double> KWeighted(const std::vector<double>& x, int rate) {
    const double pi = std::numbers::pi;
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    Biquad shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q1 + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    Biquad cut{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    std::vector<double> y(x.size());
    for (size_t i = 0; i < x.size(); ++i) y[i] = cut.Step(shelf.Step(x[i]));
    return y;
}

double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200; }

// The four phases between two samples, by a windowed sinc of 12 taps a side.
constexpr int kPhases = 4, kTaps = 12;
struct SincTable {
    double c[kPhases][2 * kTaps];
    SincTable() {
        const double pi = std::numbers::pi;
        // Phase 0 gets no weights, as Interpolated returns the sample itself. For phases 1 to 3, d
        // is never a whole number, so the division by pi * d is never by zero.
        for (int p = 1; p < kPhases; ++p)
            for (int j = -kTaps + 1; j <= kTaps; ++j) {
                const double d = static_cast<double>(p) / kPhases - j;
                c[p][j + kTaps - 1] = std::sin(pi * d) / (pi * d) * (0.5 + 0.5 * std::cos(pi * d / kTaps));
            }
    }
};
const SincTable kSinc;

double Interpolated(const std::vector<double>& x, long at, int phase) {
    if (phase == 0) return x[static_cast<size_t>(at)];
    // Taps beyond either end are skipped, which treats the sound outside as silence.
    const long first = std::max(0L, at - kTaps + 1), last = std::min(static_cast<long>(x.size()) - 1, at + kTaps);
    double sum = 0;
    for (long n = first; n <= last; ++n) sum += x[static_cast<size_t>(n)] * kSinc.c[phase][n - at + kTaps - 1];
    return sum;
}

// The largest magnitude between sample i and the next.
double LocalPeak(const std::vector<double>& x, long i) {
    double peak = std::fabs(x[static_cast<size_t>(i)]);
    for (int p = 1; p < kPhases; ++p) peak = std::max(peak, std::fabs(Interpolated(x, i, p)));
    return peak;
}

}  // namespace

double IntegratedLoudness(const std::vector<double>& samples, int rate) {
    if (samples.empty()) return -200;
    const std::vector<double> y = KWeighted(samples, rate);
    // At 48,000 Hz a block is 19,200 samples and the step 4,800, so neighbours overlap by three
    // quarters. A tail that fills no whole block is left out.
    const size_t block = static_cast<size_t>(rate) * 4 / 10, step = block / 4;
    std::vector<double> blocks;
    if (y.size() <= block) {
        double sum = 0;
        for (double v : y) sum += v * v;
        blocks.push_back(sum / static_cast<double>(y.size()));
    } else {
        for (size_t at = 0; at + block <= y.size(); at += step) {
            double sum = 0;
            for (size_t i = at; i < at + block; ++i) sum += y[i] * y[i];
            blocks.push_back(sum / static_cast<double>(block));
        }
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (Lufs(b) > gate) sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated <= 0) return -200;
    // The loudest block is no quieter than the ungated mean, so the second gate still lets at
    // least that one through.
    return Lufs(gatedMean(std::max(-70.0, Lufs(ungated) - 10)));
}

double TruePeakDb(const std::vector<double>& samples) {
    double peak = 0;
    for (long i = 0; i < static_cast<long>(samples.size()); ++i) peak = std::max(peak, LocalPeak(samples, i));
    return peak > 0 ? 20 * std::log10(peak) : -200;
}

void LimitTruePeaks(std::vector<double>& samples, int rate, double ceilingDb) {
    const double ceiling = std::pow(10.0, ceilingDb / 20);
    const long n = static_cast<long>(samples.size());
    // The gain each sample needs, held over the attack before it, then let
    // back up over the release.
    std::vector<double> need(samples.size(), 1.0);
    // All needs are measured before any sample changes, since LocalPeak reads neighbours on both
    // sides. With a ceiling of -1 dB (0.891), a peak of 1.0 needs a gain of 0.891.
    for (long i = 0; i < n; ++i) {
        const double peak = LocalPeak(samples, i);
        if (peak > ceiling) need[static_cast<size_t>(i)] = ceiling / peak;
    }
    const long attack = std::max(1L, static_cast<long>(rate) * 3 / 2000);
    std::vector<double> held(need);
    for (long i = 0; i < n; ++i)
        if (need[static_cast<size_t>(i)] < 1)
            for (long j = std::max(0L, i - attack); j <= std::min(n - 1, i + attack); ++j)
                held[static_cast<size_t>(j)] = std::min(held[static_cast<size_t>(j)], need[static_cast<size_t>(i)]);
    const double release = std::exp(-1.0 / (0.03 * rate));
    double gain = 1.0;
    for (long i = 0; i < n; ++i) {
        const double h = held[static_cast<size_t>(i)];
        // The gain drops to the held value at once but climbs back with a time constant of 30 ms,
        // and never rises above the held value.
        gain = h < gain ? h : h + (gain - h) * release;
        samples[static_cast<size_t>(i)] *= gain;
    }
}
