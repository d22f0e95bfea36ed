/*
 * Generates and shapes samples for instruments and effects. Noise, Oscillator and Filter carry
 * state from one sample to the next, so each is advanced once per output sample and needs its own
 * instance per voice. The envelopes are pure functions of time that callers multiply in. Pluck,
 * Reverb, FadeEdges and MixInto work on whole buffers, with SampleCount turning seconds into
 * lengths for plucks and fades.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

size_t SampleCount(double seconds, double rate) {
  return seconds <= 0.0 ? 0 : static_cast<size_t>(std::lround(seconds * rate));
}

// A xorshift state of zero would stay zero forever, so seed 0 is replaced.
Noise::Noise(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}

float Noise::Next() {
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  return static_cast<float>(static_cast<double>(m_state) / 2147483647.5 - 1.0);
}

namespace {

// Correction around the waveform's jump, t and dt in cycles.
double PolyBlep(double t, double dt) {
  // Just after the jump the correction rises from -1 to 0 over one sample step; just before it,
  // from 0 to 1. A saw at phase 0 thus yields -1 + 1 = 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double rate, double phase) : m_wave(wave), m_rate(rate), m_phase(phase) {}

float Oscillator::Next(double hz) {
  // Capping the step at half a cycle lets the single subtraction below bring the phase back under
  // 1.
  const double dt = std::min(hz / m_rate, 0.5);
  double value = 0.0;
  switch (m_wave) {
    case SINE:
      value = std::sin(TWO_PI * m_phase);
      break;
    case TRIANGLE:
      value = 1.0 - 4.0 * std::fabs(m_phase - 0.5);
      break;
    case SAW:
      value = 2.0 * m_phase - 1.0 - PolyBlep(m_phase, dt);
      break;
    case SQUARE: {
      double shifted = m_phase + 0.5;
      if (shifted >= 1.0) shifted -= 1.0;
      // The square jumps up at phase 0 and down at 0.5. The shifted phase wraps at 0.5, which
      // places the second correction, with opposite sign, on the falling edge.
      value = (m_phase < 0.5 ? 1.0 : -1.0) + PolyBlep(m_phase, dt) - PolyBlep(shifted, dt);
      break;
    }
  }
  m_phase += dt;
  if (m_phase >= 1.0) m_phase -= 1.0;
  return static_cast<float>(value);
}

Filter::Filter(double rate) : m_rate(rate) { Set(1000.0, 0.707); }

void Filter::Set(double cutoffHz, double q) {
  // The tangent below grows without bound at half the sample rate, so the cutoff stops at 0.45 of
  // it.
  const double limited = std::clamp(cutoffHz, 10.0, m_rate * 0.45);
  m_g = std::tan(PI * limited / m_rate);
  m_k = 1.0 / std::max(q, 0.05);
}

void Filter::Process(float in) {
  // Solves both integrators together for the current sample, so the feedback has no extra sample
  // of delay. v1 is the band output, v2 the low one, and the high output is what remains of the
  // input.
  const double a1 = 1.0 / (1.0 + m_g * (m_g + m_k));
  const double a2 = m_g * a1;
  const double a3 = m_g * a2;
  const double v3 = in - m_ic2;
  const double v1 = a1 * m_ic1 + a2 * v3;
  const double v2 = m_ic2 + a2 * m_ic1 + a3 * v3;
  // These states carry the trapezoidal integration into the next sample, so skipping or repeating
  // a call alters the sound.
  m_ic1 = 2.0 * v1 - m_ic1;
  m_ic2 = 2.0 * v2 - m_ic2;
  m_low = static_cast<float>(v2);
  m_band = static_cast<float>(v1);
  m_high = static_cast<float>(in - m_k * v1 - v2);
}

namespace {

double HeldLevel(double t, double attack, double decay, double sustain) {
  // With attack 0 this branch is skipped for t >= 0, which also avoids dividing by zero.
  if (t < attack) return 0.5 - 0.5 * std::cos(PI * t / attack);
  if (decay <= 0.0) return 1.0;
  return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
}

}  // namespace

float Adsr(double t, double gate, double attack, double decay, double sustain, double release) {
  if (t < 0.0) return 0.0f;
  if (t < gate) return static_cast<float>(HeldLevel(t, attack, decay, sustain));
  const double x = (t - gate) / release;
  if (x >= 1.0) return 0.0f;
  // The release starts from the level reached at the gate, even in mid-attack. With gate 0.1 and
  // attack 0.2 that level is 0.5, and halfway through the release it is 0.5 * 0.25 = 0.125.
  return static_cast<float>(HeldLevel(gate, attack, decay, sustain) * (1.0 - x) * (1.0 - x));
}

float Strike(double t, double attack, double decay) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(0.5 - 0.5 * std::cos(PI * t / attack));
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

Mono Pluck(double hz, double seconds, double rate, double brightness, double decaySeconds, uint32_t seed) {
  Mono out(SampleCount(seconds, rate), 0.0f);
  // The two-tap loop filter weights the newer tap by w; its delay of (1 - w)
  // samples is taken off the line so the string stays in tune.
  const double w = 0.5 + 0.5 * std::clamp(brightness, 0.0, 1.0);
  // At rate 44100 and 441 Hz, brightness 1 gives a delay of 100 samples and brightness 0 gives
  // 99.5.
  const double delay = std::max(rate / hz - (1.0 - w), 2.0);
  // Loss for one trip round the loop, of which there are hz per second. At 100 Hz and a decay of 1
  // second, 100 trips of about 0.933 multiply to 0.001, which is -60 dB.
  const double gain = std::pow(10.0, -3.0 * (1.0 / hz) / decaySeconds);
  const size_t burst = static_cast<size_t>(delay);
  Noise noise(seed);
  float smoothed = 0.0f;
  const float excitationPole = static_cast<float>(0.2 + 0.6 * (1.0 - brightness));
  const size_t whole = static_cast<size_t>(delay);
  const double frac = delay - static_cast<double>(whole);
  for (size_t i = 0; i < out.size(); ++i) {
    double value = 0.0;
    if (i < burst) {
      // The burst fills one trip of the line. Lower brightness raises the pole from 0.2 towards
      // 0.8 and dulls the noise.
      smoothed = smoothed * excitationPole + noise.Next() * (1.0f - excitationPole);
      value = smoothed;
    }
    // The oldest tap reads whole + 2 samples back, so feedback waits until that sample exists.
    if (i >= whole + 2) {
      // Linear interpolation supplies the fractional delay: for 99.5, p averages the samples 99
      // and 100 back. q is the same reading one sample older.
      const double p = out[i - whole] * (1.0 - frac) + out[i - whole - 1] * frac;
      const double q = out[i - whole - 1] * (1.0 - frac) + out[i - whole - 2] * frac;
      value += gain * (w * p + (1.0 - w) * q);
    }
    out[i] = static_cast<float>(value);
  }
  return out;
}

Reverb::Reverb(double rate, double roomSize, double damping)
    : m_feedback(0.7 + 0.28 * roomSize), m_damping(0.4 * damping) {
  static const int COMB_LENGTHS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int ALLPASS_LENGTHS[] = {556, 441, 341, 225};
  const int SPREAD = 23;  // samples of extra length on the right
  // The lengths are in samples at 44100 Hz, so scaling keeps the echo times the same at other
  // rates.
  const double scale = rate / 44100.0;
  for (int side = 0; side < 2; ++side) {
    for (int length : COMB_LENGTHS) {
      Comb comb;
      comb.buffer.assign(static_cast<size_t>((length + side * SPREAD) * scale), 0.0f);
      m_combs[side].push_back(comb);
    }
    for (int length : ALLPASS_LENGTHS) {
      Allpass allpass;
      allpass.buffer.assign(static_cast<size_t>((length + side * SPREAD) * scale), 0.0f);
      m_allpasses[side].push_back(allpass);
    }
  }
}

void Reverb::Process(const Stereo& in, Stereo& out, float wet) {
  // Output is never extended, so the tail rings only as far as out already reaches. What is still
  // in the delay lines carries over to the next call.
  const size_t n = std::min(in.left.size(), out.left.size());
  const float damp = static_cast<float>(m_damping);
  const float feedback = static_cast<float>(m_feedback);
  for (size_t i = 0; i < n; ++i) {
    const float input = (in.left[i] + in.right[i]) * 0.015f;
    for (int side = 0; side < 2; ++side) {
      float sum = 0.0f;
      for (Comb& comb : m_combs[side]) {
        const float output = comb.buffer[comb.index];
        // A low pass inside the loop makes high frequencies fade faster than low ones on each
        // trip.
        comb.store = output * (1.0f - damp) + comb.store * damp;
        comb.buffer[comb.index] = input + comb.store * feedback;
        if (++comb.index == comb.buffer.size()) comb.index = 0;
        sum += output;
      }
      for (Allpass& allpass : m_allpasses[side]) {
        const float buffered = allpass.buffer[allpass.index];
        allpass.buffer[allpass.index] = sum + buffered * 0.5f;
        if (++allpass.index == allpass.buffer.size()) allpass.index = 0;
        sum = buffered - sum;
      }
      (side == 0 ? out.left : out.right)[i] += sum * wet;
    }
  }
}

void FadeEdges(Mono& samples, double rate, double inSeconds, double outSeconds) {
  const size_t n = samples.size();
  // Fades are cut to the buffer's length. In a short buffer they overlap and both gains apply; a
  // zero length skips its loop.
  const size_t fadeIn = std::min(n, SampleCount(inSeconds, rate));
  const size_t fadeOut = std::min(n, SampleCount(outSeconds, rate));
  for (size_t i = 0; i < fadeIn; ++i) {
    samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / fadeIn));
  }
  for (size_t i = 0; i < fadeOut; ++i) {
    // The last sample lands on exactly 0.
    samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * static_cast<double>(i) / fadeOut));
  }
}

void MixInto(Mono& target, const Mono& source, size_t offset, float gain) {
  // Mixing 50 samples at offset 80 into a target of 100 grows it to 130, with silence in the new
  // part before adding.
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

}  // namespace soundgen
