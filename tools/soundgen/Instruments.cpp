/*
 * Synthesises one note per call as a mono buffer of float samples. Sustained voices size the
 * buffer as gate plus release, while struck ones mostly take a fixed ring length. A loop over the
 * samples then runs source, filter, envelope and velocity in that order. Plucked voices start from
 * a finished string rendering and reshape it in place, and most drums start from a shared filtered
 * noise hit with a tone added on top. Oscillators, filters, noise and phase are locals of the
 * call, so notes can be rendered in any order without affecting each other.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double RATE = static_cast<double>(MUSIC_RATE);

// Time is derived from the index instead of being summed step by step, so rounding does not build
// up over a long note.
double TimeOf(size_t i) { return static_cast<double>(i) / RATE; }

// The samples start at zero, and the length is fixed here: a voice has to ask for its tail up
// front, because the loops never grow the buffer.
Mono Buffer(double seconds) { return Mono(SampleCount(seconds, RATE), 0.0f); }

// Brings a fixed-length ringing note to exactly 0 at its last sample.
float Taper(size_t i, size_t count) {
  // Gain stays at 1 for the first seven eighths and then falls in a straight line. A 1.6 s note
  // starts to fade at 1.4 s and is at half gain by 1.5 s. An empty buffer never gets here, since
  // callers loop over its samples, so count is not zero in the division.
  const double x = 1.0 - static_cast<double>(i) / static_cast<double>(count);
  return static_cast<float>(std::min(1.0, x * 8.0));
}

double DelayedVibrato(double t, double rate, double depth, double delay) {
  return 1.0 + depth * std::sin(TWO_PI * rate * t) * std::clamp((t - delay) * 3.0, 0.0, 1.0);
}

}  // namespace

Mono Flute(const NoteSpec& note) {
  const double release = 0.15;
  Mono out = Buffer(note.gate + release);
  Noise noise(note.seed);
  Filter breath(RATE);
  breath.Set(std::min(9000.0, note.hz * 4.0), 1.0);  // the air over the embouchure
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Phase is accumulated in cycles because the pitch moves. Multiplying the changing frequency
    // by t instead would make the vibrato grow wider the longer the note lasts. The overtones
    // reuse this phase, so they stay locked to the fundamental.
    phase += note.hz * DelayedVibrato(t, 5.0, 0.005, 0.15) / RATE;
    const double tone = std::sin(TWO_PI * phase) + 0.22 * std::sin(2.0 * TWO_PI * phase) +
                        0.07 * std::sin(3.0 * TWO_PI * phase);
    breath.Process(noise.Next());
    // Breath noise starts at 0.33 and settles to 0.08 with a 40 ms time constant, giving a puff at
    // the onset and a faint hiss after it.
    const double chiff = 0.08 + 0.25 * std::exp(-t / 0.04);
    out[i] = static_cast<float>((tone + breath.Band() * chiff) * Adsr(t, note.gate, 0.05, 0.3, 0.8, release) *
                                note.velocity);
  }
  return out;
}

Mono Pad(const NoteSpec& note) {
  const double release = 0.9;
  Mono out = Buffer(note.gate + release);
  Oscillator saws[3] = {Oscillator(Oscillator::SAW, RATE, 0.0), Oscillator(Oscillator::SAW, RATE, 0.33),
                        Oscillator(Oscillator::SAW, RATE, 0.67)};
  // About 8 cents to either side of the note. At 440 Hz the outer saws run at roughly 438 and 442
  // Hz and beat slowly against the middle one.
  static const double DETUNE[] = {0.9954, 1.0, 1.0046};
  Filter warm(RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The cutoff drifts slowly, so retuning every 32 samples (0.7 ms) is enough. Index 0 passes
    // the test, which tunes the filter before its first sample. For a 220 Hz note the cutoff moves
    // between 580 and 1080 Hz.
    if (i % 32 == 0) warm.Set(500.0 + note.hz * 1.5 + 250.0 * std::sin(TWO_PI * 0.3 * t), 0.8);
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) sum += saws[k].Next(note.hz * DETUNE[k]);
    warm.Process(sum / 3.0f);
    out[i] = static_cast<float>(warm.Low() * Adsr(t, note.gate, 0.4, 0.6, 0.8, release) * note.velocity);
  }
  return out;
}

// The gate is ignored: a note rings for its full 1.6 s however short it is written. The partial at
// 5.93 times the pitch is off the harmonic series and dies much sooner than the fundamental, so it
// colours only the attack.
Mono Kalimba(const NoteSpec& note) {
  Mono out = Buffer(1.6);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double value = std::sin(TWO_PI * note.hz * t) * Strike(t, 0.002, 0.45) +
                         0.45 * std::sin(TWO_PI * note.hz * 5.93 * t) * Strike(t, 0.001, 0.09) +
                         0.12 * std::sin(TWO_PI * note.hz * 2.0 * t) * Strike(t, 0.002, 0.2);
    out[i] = static_cast<float>(value * note.velocity) * Taper(i, out.size());
  }
  return out;
}

Mono Squeezebox(const NoteSpec& note) {
  const double release = 0.08;
  Mono out = Buffer(note.gate + release);
  Oscillator a(Oscillator::SAW, RATE, 0.0);
  Oscillator b(Oscillator::SAW, RATE, 0.5);
  Oscillator low(Oscillator::SQUARE, RATE, 0.25);
  Filter reed(RATE);
  // The cutoff follows the pitch up to 480 Hz and stays at 2400 Hz above that, so high notes do
  // not turn shrill.
  reed.Set(std::min(2400.0, note.hz * 5.0), 1.1);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double bellows = 1.0 + 0.05 * std::sin(TWO_PI * 5.5 * t);
    // The two saws sit 0.7% apart, which beats about three times a second at 440 Hz. The square
    // sounds an octave below them.
    reed.Process(0.45f * a.Next(note.hz * 0.9965) + 0.45f * b.Next(note.hz * 1.0035) +
                 0.25f * low.Next(note.hz * 0.5));
    out[i] = static_cast<float>(reed.Low() * bellows * Adsr(t, note.gate, 0.02, 0.15, 0.8, release) *
                                note.velocity);
  }
  return out;
}

Mono GlideLead(const NoteSpec& note) {
  const double release = 0.14;
  Mono out = Buffer(note.gate + release);
  Oscillator square(Oscillator::SQUARE, RATE);
  Oscillator sine(Oscillator::SINE, RATE);
  Filter tone(RATE);
  tone.Set(1500.0 + note.hz, 1.0);
  // Without a previous note the glide starts on its own target, so the difference below is zero
  // and the pitch does not slide. From 220 to 440 Hz, the pitch has reached about 359 Hz after 45
  // ms.
  const double from = note.fromHz > 0.0 ? note.fromHz : note.hz;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Portamento from the previous note, then a lazy vibrato.
    const double hz = (note.hz + (from - note.hz) * std::exp(-t / 0.045)) * DelayedVibrato(t, 4.5, 0.007, 0.25);
    tone.Process(0.5f * square.Next(hz));
    out[i] = static_cast<float>((tone.Low() + 0.45 * sine.Next(hz)) * Adsr(t, note.gate, 0.03, 0.4, 0.7, release) *
                                note.velocity);
  }
  return out;
}

Mono EPiano(const NoteSpec& note) {
  const double release = 0.18;
  // The hold is capped at 2.5 s. The envelope below gets length minus release rather than the
  // note's gate, so a 4 s note starts its release at 2.5 s and ends with the 2.68 s buffer instead
  // of being cut off.
  const double length = std::min(note.gate, 2.5) + release;
  Mono out = Buffer(length);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Modulation depth falls from 1.9 to 0.3, so the note opens bright and mellows towards a
    // near-sine as it rings.
    const double index = 0.3 + 1.6 * std::exp(-t / 0.35);
    const double modulator = std::sin(TWO_PI * note.hz * t);
    double value = std::sin(TWO_PI * note.hz * t + index * modulator) * Strike(t, 0.002, 1.1);
    // The short metallic partial is left out from about 1417 Hz up, where 14 times the pitch comes
    // close to half the sample rate and would soon fold back as a false lower tone.
    if (note.hz * 14.0 < RATE * 0.45) value += 0.12 * std::sin(TWO_PI * note.hz * 14.0 * t) * Strike(t, 0.0005, 0.015);
    out[i] = static_cast<float>(value * Adsr(t, length - release, 0.0, 0.0, 1.0, release) * note.velocity);
  }
  return out;
}

Mono Vibes(const NoteSpec& note) {
  // Short notes still get 1.2 s to ring, and longer ones get 0.4 s beyond the gate.
  Mono out = Buffer(std::max(1.2, note.gate + 0.4));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double index = 0.8 * std::exp(-t / 0.08);
    // Tremolo that only ever lowers the level, between 0.82 and 1.
    const double motor = 1.0 - 0.18 * (0.5 + 0.5 * std::sin(TWO_PI * 5.0 * t));
    const double value = std::sin(TWO_PI * note.hz * t + index * std::sin(TWO_PI * note.hz * 4.0 * t)) +
                         0.08 * std::sin(TWO_PI * note.hz * 4.0 * t) * std::exp(-t / 0.15);
    out[i] = static_cast<float>(value * motor * Strike(t, 0.002, 0.6) * note.velocity) * Taper(i, out.size());
  }
  return out;
}

Mono Horn(const NoteSpec& note) {
  const double release = 0.1;
  Mono out = Buffer(note.gate + release);
  Oscillator a(Oscillator::SAW, RATE);
  Oscillator b(Oscillator::SAW, RATE, 0.4);
  Filter bell(RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // One envelope drives both loudness and brightness. The cutoff is 3600 Hz plus the pitch when
    // it reaches 1 and drops to 2640 Hz plus the pitch at the 0.7 sustain. The 16-sample retuning
    // keeps up with the 25 ms attack.
    const double env = Adsr(t, note.gate, 0.025, 0.2, 0.7, release);
    // The note enters 1.5% flat and slides up to pitch within a few hundredths of a second.
    const double hz = note.hz * (1.0 - 0.015 * std::exp(-t / 0.02));
    if (i % 16 == 0) bell.Set(400.0 + note.hz + 3200.0 * env, 0.9);
    bell.Process(0.5f * a.Next(hz) + 0.5f * b.Next(hz * 1.004));
    out[i] = static_cast<float>(bell.Low() * env * note.velocity);
  }
  return out;
}

Mono Guitar(const NoteSpec& note) {
  const double release = 0.08;
  // The string is rendered whole, release time included; the loop only opens and closes it. A
  // shorter request here would cut the release off.
  Mono out = Pluck(note.hz, note.gate + release, RATE, 0.7, 1.2, note.seed);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= Adsr(TimeOf(i), note.gate, 0.002, 0.0, 1.0, release) * note.velocity;
  }
  return out;
}

Mono Oud(const NoteSpec& note) {
  const double release = 0.12;
  Mono out = Pluck(note.hz, note.gate + release, RATE, 0.75, 1.6, note.seed);
  Filter body(RATE);
  body.Set(note.hz * 3.0, 1.5);
  for (size_t i = 0; i < out.size(); ++i) {
    // The filter must read the dry sample before the next statement overwrites it with the mix.
    body.Process(out[i]);
    out[i] = (0.6f * out[i] + 0.6f * body.Band()) * Adsr(TimeOf(i), note.gate, 0.002, 0.0, 1.0, release) *
             note.velocity;
  }
  return out;
}

Mono Reed(const NoteSpec& note) {
  const double release = 0.1;
  Mono out = Buffer(note.gate + release);
  Oscillator saw(Oscillator::SAW, RATE);
  Filter nasal(RATE);
  // Both resonances stay at fixed frequencies whatever the note, so the tone colour shifts with
  // pitch as the harmonics move past them. A little of the raw saw is mixed back in to keep the
  // fundamental present.
  nasal.Set(1300.0, 2.5);
  Filter bright(RATE);
  bright.Set(2700.0, 3.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const float source = saw.Next(note.hz * DelayedVibrato(t, 5.5, 0.008, 0.2));
    nasal.Process(source);
    bright.Process(source);
    out[i] = static_cast<float>((nasal.Band() + 0.5 * bright.Band() + 0.15 * source) *
                                Adsr(t, note.gate, 0.04, 0.2, 0.85, release) * note.velocity);
  }
  return out;
}

Mono Drone(const NoteSpec& note) {
  // Swell and fade are mirror raised cosines, so a drone held for a whole
  // loop crossfades with itself at constant level where the loop joins.
  const double FADE = 2.0;
  Mono out = Buffer(note.gate + FADE);
  Oscillator saw(Oscillator::SAW, RATE);
  Oscillator tri(Oscillator::TRIANGLE, RATE, 0.5);
  Filter dark(RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    if (i % 64 == 0) dark.Set(250.0 + 150.0 * std::sin(TWO_PI * 0.15 * t), 0.9);
    dark.Process(saw.Next(note.hz * 1.002));
    // At 0.5 s into the overlap the swell is 0.146 and the fade 0.854, and such pairs add up to 1.
    // This holds only while both use the same FADE and the note is held for at least that long.
    const double swell = t < FADE ? 0.5 - 0.5 * std::cos(PI * t / FADE) : 1.0;
    // The min stops the cosine at its lowest point. Past it the fade would start to rise again.
    const double fade = t < note.gate ? 1.0 : 0.5 + 0.5 * std::cos(PI * std::min(1.0, (t - note.gate) / FADE));
    out[i] = static_cast<float>((dark.Low() + 0.6 * tri.Next(note.hz)) * swell * fade * note.velocity);
  }
  return out;
}

Mono Owl(const NoteSpec& note) {
  const double release = 0.15;
  Mono out = Buffer(note.gate + release);
  Noise noise(note.seed);
  Filter breath(RATE);
  breath.Set(note.hz * 1.5, 1.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double x = t / (note.gate + release);
    // The pitch sinks evenly over the whole note including its release, from 2% above to 3% below:
    // a 400 Hz hoot goes from 408 to 388 Hz.
    phase += note.hz * (1.02 - 0.05 * x) / RATE;
    breath.Process(noise.Next());
    out[i] = static_cast<float>((std::sin(TWO_PI * phase) + 0.1 * std::sin(2.0 * TWO_PI * phase) + 0.15 * breath.Band()) *
                                Adsr(t, note.gate, 0.06, 0.1, 0.8, release) * note.velocity);
  }
  return out;
}

Mono SineBass(const NoteSpec& note) {
  const double release = 0.1;
  Mono out = Buffer(note.gate + release);
  Oscillator sine(Oscillator::SINE, RATE);
  Oscillator tri(Oscillator::TRIANGLE, RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    out[i] = static_cast<float>((sine.Next(note.hz) + 0.3 * tri.Next(note.hz)) *
                                Adsr(t, note.gate, 0.01, 0.3, 0.7, release) * note.velocity);
  }
  return out;
}

Mono PluckBass(const NoteSpec& note) {
  const double release = 0.08;
  Mono out = Pluck(note.hz, note.gate + release, RATE, 0.35, 1.0, note.seed);
  Oscillator sub(Oscillator::SINE, RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The sine reinforces the fundamental under the string and has its own decay, so a long note
    // is left mostly to the string.
    out[i] = static_cast<float>((out[i] + 0.5 * sub.Next(note.hz) * Strike(t, 0.004, 0.3)) *
                                Adsr(t, note.gate, 0.003, 0.0, 1.0, release) * note.velocity);
  }
  return out;
}

Mono WalkBass(const NoteSpec& note) {
  const double release = 0.06;
  Mono out = Buffer(note.gate + release);
  Oscillator tri(Oscillator::TRIANGLE, RATE);
  Oscillator sine(Oscillator::SINE, RATE);
  Filter round(RATE);
  round.Set(note.hz * 4.0, 0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Only the triangle is filtered; the sine is added after the filter and keeps its full level.
    round.Process(tri.Next(note.hz));
    out[i] = static_cast<float>((round.Low() + 0.5 * sine.Next(note.hz)) * Adsr(t, note.gate, 0.006, 0.25, 0.45, release) *
                                note.velocity);
  }
  return out;
}

namespace {

// Noise through a filter under a strike envelope; the body of most drums.
Mono NoiseHit(const NoteSpec& note, double seconds, double hz, double q, int pass, double decay) {
  Mono out = Buffer(seconds);
  Noise noise(note.seed);
  Filter filter(RATE);
  filter.Set(hz, q);
  for (size_t i = 0; i < out.size(); ++i) {
    filter.Process(noise.Next());
    const float value = pass == 0 ? filter.Low() : pass == 1 ? filter.Band() : filter.High();
    out[i] = value * Strike(TimeOf(i), 0.001, decay) * note.velocity * Taper(i, out.size());
  }
  return out;
}

// A sine whose pitch drops from startHz to endHz: kicks and hand drums.
void AddThump(Mono& out, double startHz, double endHz, double decay, float gain) {
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    phase += (endHz + (startHz - endHz) * std::exp(-t / 0.03)) / RATE;
    out[i] += static_cast<float>(std::sin(TWO_PI * phase) * Strike(t, 0.002, decay) * gain) * Taper(i, out.size());
  }
}

}  // namespace

Mono Kick(const NoteSpec& note) {
  // With a 10 ms decay the noise is just the click of the beater; the louder thump carries the
  // drum.
  Mono out = NoiseHit(note, 0.5, 900.0, 0.7, 0, 0.01);
  AddThump(out, 140.0, 48.0, 0.16, note.velocity * 1.6f);
  return out;
}

Mono Brush(const NoteSpec& note) {
  Mono out = NoiseHit(note, 0.35, 3500.0, 0.6, 1, 0.08);
  AddThump(out, 210.0, 180.0, 0.04, note.velocity * 0.3f);
  return out;
}

Mono Swish(const NoteSpec& note) {
  Mono out = Buffer(note.gate);
  Noise noise(note.seed);
  Filter filter(RATE);
  filter.Set(4500.0, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(out.size());
    filter.Process(noise.Next());
    // The squared sine rises from zero, peaks halfway and returns towards zero, so the stroke
    // needs no other envelope or taper.
    out[i] = static_cast<float>(filter.Band() * std::sin(PI * x) * std::sin(PI * x) * note.velocity);
  }
  return out;
}

Mono HiHat(const NoteSpec& note) {
  // A gate of exactly 0.3 s still counts as closed. The choice sets both buffer length and decay,
  // so an open hat has room to ring.
  const bool open = note.gate > 0.3;
  return NoiseHit(note, open ? 0.6 : 0.15, 7500.0, 0.8, 2, open ? 0.12 : 0.025);
}

Mono Shaker(const NoteSpec& note) {
  Mono out = Buffer(0.12);
  Noise noise(note.seed);
  Filter filter(RATE);
  filter.Set(6500.0, 1.2);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    filter.Process(noise.Next());
    // The 0.03 s hold and 0.09 s release add up to the 0.12 s buffer, so changing one means
    // changing the others.
    out[i] = filter.Band() * Adsr(t, 0.03, 0.015, 0.02, 0.4, 0.09) * note.velocity;
  }
  return out;
}

Mono Woodblock(const NoteSpec& note) {
  Mono out = Buffer(0.12);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double value = std::sin(TWO_PI * note.hz * t) * Strike(t, 0.001, 0.025) +
                         0.3 * std::sin(TWO_PI * note.hz * 2.71 * t) * Strike(t, 0.0008, 0.008);
    out[i] = static_cast<float>(value * note.velocity) * Taper(i, out.size());
  }
  return out;
}

Mono FrameDum(const NoteSpec& note) {
  Mono out = NoiseHit(note, 0.6, 600.0, 0.7, 0, 0.03);
  AddThump(out, 110.0, 72.0, 0.22, note.velocity * 1.5f);
  return out;
}

Mono FrameTek(const NoteSpec& note) {
  Mono out = NoiseHit(note, 0.15, 2600.0, 1.4, 1, 0.03);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The tone is fixed at 720 Hz and lasts little longer than the slap. It is tapered like the
    // noise beneath it, so both layers end together.
    out[i] += static_cast<float>(0.4 * std::sin(TWO_PI * 720.0 * t) * Strike(t, 0.001, 0.02) * note.velocity) *
              Taper(i, out.size());
  }
  return out;
}

Mono LogDrum(const NoteSpec& note) {
  Mono out = Buffer(0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double value = std::sin(TWO_PI * note.hz * t) * Strike(t, 0.002, 0.22) +
                         0.3 * std::sin(TWO_PI * note.hz * 2.3 * t) * Strike(t, 0.001, 0.05);
    out[i] = static_cast<float>(value * note.velocity) * Taper(i, out.size());
  }
  return out;
}

Mono Ride(const NoteSpec& note) {
  Mono out = NoiseHit(note, 0.9, 6000.0, 0.7, 2, 0.25);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The modulator is not a whole multiple of the 620 Hz carrier, so the sidebands fall off the
    // harmonic series and sound like metal rather than a note.
    const double ping = std::sin(TWO_PI * 620.0 * t + 2.5 * std::sin(TWO_PI * 1710.0 * t));
    out[i] += static_cast<float>(0.12 * ping * Strike(t, 0.001, 0.3) * note.velocity) * Taper(i, out.size());
  }
  return out;
}

Mono Crash(const NoteSpec& note) { return NoiseHit(note, 2.0, 4500.0, 0.6, 2, 0.5); }

}  // namespace soundgen
