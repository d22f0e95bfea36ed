#pragma once
// Measurements the generator checks its sounds against: loudness after
// EBU R128 (ITU-R BS.1770 K-weighting, 400 ms blocks, absolute and relative
// gates), its range, the share of energy above a frequency, whether a track's
// end replays its opening, and mastering to a loudness.

#include <vector>

#include "Synth.h"

namespace soundgen {

// Integrated loudness in LUFS of one or two channels of equal length. A clip
// shorter than one 400 ms block is measured as one block of its own length,
// so short effects get a figure instead of silence. -inf on silence.
double IntegratedLoudness(const std::vector<const Mono*>& channels, double rate);

// The integrated loudness together with how far the short-term loudness
// (3 s windows, wrapping round the end as a loop does) falls below it at its
// quietest, and the loudness range (EBU Tech 3342: the spread between the
// 10th and 95th percentile of the gated short-term loudness), both in LU and
// 0 for clips shorter than one window. One pass of the weighting filters
// serves all three.
struct LoudnessProfile {
  double integrated;
  double dip;
  double range;
};
LoudnessProfile MeasureLoudness(const std::vector<const Mono*>& channels, double rate);

// The energy above hz relative to all of it, in dB (a fourth-order
// Butterworth high pass); -inf on silence.
double EnergyAboveDb(const std::vector<const Mono*>& channels, double rate, double hz);

// How many seconds at the end of a track replay its opening: the longest
// stretch of at least minSeconds that, apart from the first seconds where the
// loop's ring-out differs, sounds like the same stretch at the start (the
// loudness of three bands over short windows within about 1 dB); 0 if none.
double RepeatedOpeningSeconds(const std::vector<const Mono*>& channels, double rate, double minSeconds);

// The largest magnitude over all channels.
float PeakOf(const std::vector<const Mono*>& channels);

// Scales the channels to targetLufs. Where that lifts the peak above ceiling
// a look-ahead limiter holds it down and the level is measured again; with
// loop set the limiter wraps round the end, so a seamless loop stays one.
void MasterToLoudness(const std::vector<Mono*>& channels, double rate, double targetLufs, float ceiling,
                      bool loop);

}  // namespace soundgen
