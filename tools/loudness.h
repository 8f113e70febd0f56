// Loudness and true peaks of mono sound, as the broadcast meters measure
// them: the integrated loudness of the K-weighted signal in 400 ms blocks,
// gated at -70 LUFS and 10 LU under the ungated level (a sound shorter than
// a block is one block), and the true peak from four-times oversampling.
// Used to bring the sound effects and the movies' sound to one loudness.
//
// Declared here:
//   IntegratedLoudness, TruePeakDb, LimitTruePeaks
#pragma once

#include <vector>

// LUFS of samples at full scale 1.0; -200 for silence.
double IntegratedLoudness(const std::vector<double>& samples, int rate);
// The true peak in dBTP (full scale 1.0); -200 for silence.
double TruePeakDb(const std::vector<double>& samples);
// Lowers the gain around every passage whose true peak passes ceilingDb,
// with a short attack before it and a smooth recovery after it, so that
// the loud remainder keeps its level.
void LimitTruePeaks(std::vector<double>& samples, int rate, double ceilingDb);
