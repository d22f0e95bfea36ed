// The generator's loudness meter and mastering, against figures the
// loudness standard fixes: a 997 Hz sine at full scale in one channel reads
// -3.01 LUFS, silence is gated away, and mastering lands on its target; and
// the check that finds a track whose end replays its opening.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Loudness.h"

namespace soundgen {
namespace {

constexpr double RATE = 44100.0;

Mono Sine(double hz, double amplitude, double seconds) {
  Mono out(static_cast<size_t>(seconds * RATE));
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(amplitude * std::sin(TWO_PI * hz * i / RATE));
  return out;
}

TEST(Loudness, SinesReadWhatTheStandardSays) {
  const Mono full = Sine(997.0, 1.0, 5.0);
  const Mono tenth = Sine(997.0, 0.1, 5.0);
  EXPECT_NEAR(IntegratedLoudness({&full}, RATE), -3.01, 0.05);
  EXPECT_NEAR(IntegratedLoudness({&tenth}, RATE), -23.01, 0.05);
  EXPECT_NEAR(IntegratedLoudness({&full, &full}, RATE), 0.0, 0.05);  // two channels add their power
  // K-weighting: the head's shelf lifts 4 kHz, the high pass cuts 30 Hz.
  const Mono high = Sine(4000.0, 0.1, 5.0);
  const Mono low = Sine(30.0, 0.1, 5.0);
  EXPECT_GT(IntegratedLoudness({&high}, RATE), -23.01 + 2.5);
  EXPECT_LT(IntegratedLoudness({&low}, RATE), -23.01 - 1.0);
}

TEST(Loudness, GatesLeaveOutSilenceAndQuietPassages) {
  Mono withGap = Sine(997.0, 0.1, 5.0);
  withGap.resize(withGap.size() * 3, 0.0f);  // ten seconds of silence after
  // The blocks that straddle the edge are partly silent, hence a little less.
  EXPECT_NEAR(IntegratedLoudness({&withGap}, RATE), -23.01, 0.2);
  Mono withWhisper = Sine(997.0, 0.1, 5.0);
  const Mono whisper = Sine(997.0, 0.001, 5.0);  // 40 dB down: below the relative gate
  withWhisper.insert(withWhisper.end(), whisper.begin(), whisper.end());
  EXPECT_NEAR(IntegratedLoudness({&withWhisper}, RATE), -23.01, 0.2);
  const Mono silence(44100, 0.0f);
  EXPECT_TRUE(std::isinf(IntegratedLoudness({&silence}, RATE)));
  // A clip shorter than a block still gets its own figure.
  const Mono click = Sine(997.0, 0.1, 0.1);
  EXPECT_NEAR(IntegratedLoudness({&click}, RATE), -23.01, 0.2);
}

TEST(Loudness, TheDipShowsWhereAMixFallsAway) {
  const Mono steady = Sine(997.0, 0.1, 10.0);
  const LoudnessProfile even = MeasureLoudness({&steady}, RATE);
  EXPECT_NEAR(even.integrated, -23.01, 0.05);
  EXPECT_LT(even.dip, 0.1);
  // Five seconds of the tune, then five 20 dB down: the gate keeps the quiet
  // stretch out of the integrated figure, and the dip finds it.
  Mono resting = Sine(997.0, 0.1, 5.0);
  const Mono quiet = Sine(997.0, 0.01, 5.0);
  resting.insert(resting.end(), quiet.begin(), quiet.end());
  const LoudnessProfile uneven = MeasureLoudness({&resting}, RATE);
  EXPECT_NEAR(uneven.integrated, -23.01, 0.2);
  EXPECT_NEAR(uneven.dip, 20.0, 0.3);
  const Mono shortClip = Sine(997.0, 0.1, 1.0);
  EXPECT_EQ(MeasureLoudness({&shortClip}, RATE).dip, 0.0);
}

TEST(Loudness, TheRangeSpansTheLoudAndTheQuietStretches) {
  const Mono steady = Sine(997.0, 0.1, 20.0);
  EXPECT_LT(MeasureLoudness({&steady}, RATE).range, 0.2);
  // Ten seconds 8 dB under ten: the range reads the step; a stretch under
  // the relative gate (30 dB down) widens it only by the windows that
  // straddle its edge.
  Mono stepped = Sine(997.0, 0.1, 10.0);
  const Mono softer = Sine(997.0, 0.1 * std::pow(10.0, -8.0 / 20.0), 10.0);
  stepped.insert(stepped.end(), softer.begin(), softer.end());
  EXPECT_NEAR(MeasureLoudness({&stepped}, RATE).range, 8.0, 0.3);
  const Mono faint = Sine(997.0, 0.1 * std::pow(10.0, -30.0 / 20.0), 10.0);
  stepped.insert(stepped.end(), faint.begin(), faint.end());
  EXPECT_LT(MeasureLoudness({&stepped}, RATE).range, 12.0);
}

// A stand-in for a track: a stretch of bars, each a tone of its own pitch,
// level and brightness picked from the seed.
Mono Passage(uint32_t seed, double seconds) {
  Mono out;
  Noise pick(seed);
  Noise hiss(seed + 1);
  while (out.size() < static_cast<size_t>(seconds * RATE)) {
    const double hz = 200.0 + 150.0 * (1.0 + pick.Next());
    const double level = 0.05 + 0.04 * pick.Next();
    const double air = 0.03 * (1.0 + pick.Next());
    const size_t bar = static_cast<size_t>(0.6 * RATE);
    for (size_t i = 0; i < bar; ++i) {
      out.push_back(static_cast<float>(level * std::sin(TWO_PI * hz * i / RATE) + air * hiss.Next()));
    }
  }
  out.resize(static_cast<size_t>(seconds * RATE));
  return out;
}

TEST(Loudness, AnEndThatReplaysTheOpeningIsFound) {
  const Mono opening = Passage(1, 30.0);
  const Mono middle = Passage(2, 30.0);
  const Mono variation = Passage(3, 30.0);
  auto track = [](std::initializer_list<const Mono*> parts) {
    Mono all;
    for (const Mono* part : parts) all.insert(all.end(), part->begin(), part->end());
    return all;
  };
  const Mono repeating = track({&opening, &middle, &opening});
  const Mono varied = track({&opening, &middle, &variation});
  EXPECT_NEAR(RepeatedOpeningSeconds({&repeating}, RATE, 20.0), 30.0, 0.2);
  EXPECT_EQ(RepeatedOpeningSeconds({&varied}, RATE, 20.0), 0.0);
  // A replay shorter than the least that counts is no repeat.
  EXPECT_EQ(RepeatedOpeningSeconds({&repeating}, RATE, 40.0), 0.0);
}

TEST(Loudness, EnergyAboveSeparatesLowFromHigh) {
  const Mono low = Sine(500.0, 0.5, 2.0);
  const Mono high = Sine(6000.0, 0.5, 2.0);
  EXPECT_LT(EnergyAboveDb({&low}, RATE, 2000.0), -40.0);
  EXPECT_GT(EnergyAboveDb({&high}, RATE, 2000.0), -0.5);
  Mono both = low;
  for (size_t i = 0; i < both.size(); ++i) both[i] += high[i] * 0.1f;  // 20 dB below the low tone
  EXPECT_NEAR(EnergyAboveDb({&both}, RATE, 2000.0), -20.0, 0.5);
}

TEST(Loudness, MasteringHitsTheTargetUnderTheCeiling) {
  // A quiet tone with loud clicks: lifting it to the target needs the limiter.
  Mono spiky = Sine(440.0, 0.05, 4.0);
  for (size_t i = 1000; i < spiky.size(); i += 11025) spiky[i] = 0.9f;
  Mono right = spiky;
  MasterToLoudness({&spiky, &right}, RATE, -16.0, 0.5f, true);
  EXPECT_NEAR(IntegratedLoudness({&spiky, &right}, RATE), -16.0, 0.1);
  EXPECT_LE(PeakOf({&spiky, &right}), 0.5f);
  // A signal already under its ceiling is only scaled.
  Mono plain = Sine(997.0, 0.1, 2.0);
  MasterToLoudness({&plain}, RATE, -20.0, 0.9f, false);
  EXPECT_NEAR(IntegratedLoudness({&plain}, RATE), -20.0, 0.05);
  EXPECT_NEAR(PeakOf({&plain}), 0.1f * std::pow(10.0f, 3.01f / 20.0f), 0.002f);
}

}  // namespace
}  // namespace soundgen
