#pragma once
// Measurements the generator checks its sounds against: loudness after
// EBU R128 (ITU-R BS.1770 K-weighting, 400 ms blocks, absolute and relative
// gates), the share of energy above a frequency, and mastering to a loudness.

#include <vector>

#include "Synth.h"

namespace soundgen {

// Integrated loudness in LUFS of one or two channels of equal length. A clip
// shorter than one 400 ms block is measured as one block of its own length,
// so short effects get a figure instead of silence. -inf on silence.
double IntegratedLoudness(const std::vector<const Mono*>& channels, double rate);

// The integrated loudness together with how far the short-term loudness
// (3 s windows, a second apart, wrapping round the end as a loop does) falls
// below it at its quietest, in LU; the dip is 0 for clips shorter than one
// window. One pass of the weighting filters serves both.
struct LoudnessProfile {
  double integrated;
  double dip;
};
LoudnessProfile MeasureLoudness(const std::vector<const Mono*>& channels, double rate);

// The energy above hz relative to all of it, in dB (a fourth-order
// Butterworth high pass); -inf on silence.
double EnergyAboveDb(const std::vector<const Mono*>& channels, double rate, double hz);

// The largest magnitude over all channels.
float PeakOf(const std::vector<const Mono*>& channels);

// Scales the channels to targetLufs. Where that lifts the peak above ceiling
// a look-ahead limiter holds it down and the level is measured again; with
// loop set the limiter wraps round the end, so a seamless loop stays one.
void MasterToLoudness(const std::vector<Mono*>& channels, double rate, double targetLufs, float ceiling,
                      bool loop);

}  // namespace soundgen
