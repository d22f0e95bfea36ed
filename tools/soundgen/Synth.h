#pragma once
// Synthesis primitives shared by the effects and the music: oscillators,
// envelopes, filters, noise, plucked strings and a small stereo reverb. All of
// them are deterministic, so the generator writes the same bytes every run.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr double PI = 3.14159265358979323846;
constexpr double TWO_PI = 2.0 * PI;

// One channel of samples, nominal range [-1, 1].
using Mono = std::vector<float>;

// Two channels of equal length.
struct Stereo {
  Mono left;
  Mono right;
};

double MidiToHz(double midi);

// Seconds to a sample count at a rate, rounded.
size_t SampleCount(double seconds, double rate);

// White noise from a fixed seed (xorshift32).
class Noise {
 public:
  explicit Noise(uint32_t seed);
  float Next();  // [-1, 1]

 private:
  uint32_t m_state;
};

// Phase-accumulating oscillator; the frequency may change every sample. Saw and
// square are band-limited with polyBLEP so high notes do not alias.
class Oscillator {
 public:
  enum Wave { SINE = 0, TRIANGLE = 1, SAW = 2, SQUARE = 3 };
  Oscillator(Wave wave, double rate, double phase = 0.0);
  float Next(double hz);

 private:
  Wave m_wave;
  double m_rate;
  double m_phase;  // [0, 1[
};

// Topology-preserving state-variable filter: low, band and high pass at once,
// stable for any cutoff below Nyquist.
class Filter {
 public:
  explicit Filter(double rate);
  void Set(double cutoffHz, double q);
  void Process(float in);
  float Low() const { return m_low; }
  float Band() const { return m_band; }
  float High() const { return m_high; }

 private:
  double m_rate;
  double m_g = 0.0;
  double m_k = 1.0;
  double m_ic1 = 0.0;
  double m_ic2 = 0.0;
  float m_low = 0.0f;
  float m_band = 0.0f;
  float m_high = 0.0f;
};

// Attack / decay / sustain / release amplitude at time t of a note held for
// gate seconds. The attack is a raised cosine and the release ends at exactly 0
// at gate + release, so notes start and stop without a click.
float Adsr(double t, double gate, double attack, double decay, double sustain, double release);

// Exponential decay with a short click-free attack: e^(-t/decay) after attack.
float Strike(double t, double attack, double decay);

// Karplus-Strong plucked string: a noise burst circulating through a delay
// line with a damping low pass. brightness in [0, 1].
// decaySeconds is the time to fall by 60 dB.
Mono Pluck(double hz, double seconds, double rate, double brightness, double decaySeconds, uint32_t seed);

// Freeverb-style reverb: parallel damped combs then allpasses per channel,
// with slightly different lengths left and right for width.
class Reverb {
 public:
  Reverb(double rate, double roomSize, double damping);
  // Adds the wet signal of the (mono-summed) input to out.
  void Process(const Stereo& in, Stereo& out, float wet);

 private:
  struct Comb {
    std::vector<float> buffer;
    size_t index = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> buffer;
    size_t index = 0;
  };
  double m_feedback;
  double m_damping;
  std::vector<Comb> m_combs[2];
  std::vector<Allpass> m_allpasses[2];
};

// Raised-cosine fades at both ends.
void FadeEdges(Mono& samples, double rate, double inSeconds, double outSeconds);

// Mixes source into target starting at offset, scaled by gain; grows target
// when needed.
void MixInto(Mono& target, const Mono& source, size_t offset, float gain);

}  // namespace soundgen
