/*
 * Synthesises the game's sounds as mono sample buffers from oscillators, filters and noise. An
 * effect starts as Silence of its full length, is filled sample by sample or by helpers that add a
 * voice at a start time in seconds, and goes out through Finish. The helpers lengthen the buffer
 * when a tail runs past the end, so effects built with them are cut back first; otherwise the
 * closing fade would land on the overrun. Noise generators have fixed seeds and are passed along
 * by reference, so reordering calls changes the sound.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double RATE = static_cast<double>(EFFECT_RATE);

// Seconds from the start of the loop that uses it. In the helpers that is the voice's own start,
// not the effect's.
double TimeOf(size_t i) { return static_cast<double>(i) / RATE; }

Mono Silence(double seconds) { return Mono(SampleCount(seconds, RATE), 0.0f); }

// Fades a rendered effect in and out; the generator masters its level.
Mono Finish(Mono samples, double fadeIn = 0.003, double fadeOut = 0.02) {
  // Needs the buffer at its final length, since the fade-out is placed at its end.
  FadeEdges(samples, RATE, fadeIn, fadeOut);
  return samples;
}

// A little overdrive, as a blaring horn or a crunching blast has: it
// rounds the highest peaks, so the sound holds its loudness under the
// ceiling. The loudest sample enters the curve at drive.
void Saturate(Mono& samples, double drive) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  // Silence has no peak to divide by.
  if (peak <= 0.0f) return;
  // Dividing by the peak first makes the result independent of the input level. The loudest sample
  // comes out at tanh(drive), always below 1. With drive 2.5 that is 0.987, while a sample at half
  // the peak comes out at 0.848, so the quieter parts gain on the loud ones.
  for (float& sample : samples) sample = static_cast<float>(std::tanh(drive * sample / peak));
}

// A short burst of band-passed noise: a pop, a crackle, a click.
void Grain(Mono& out, double start, double decay, double hz, double q, float gain, Noise& noise) {
  Filter filter(RATE);
  filter.Set(hz, q);
  const double length = decay * 5.0;
  const size_t first = SampleCount(start, RATE);
  const size_t count = SampleCount(length, RATE);
  // Grows the buffer but never shortens it, and the new samples start silent. Voices already laid
  // down are kept.
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    // Falls to nought at the end of the grain, so cutting it off after five decays makes no click.
    // Squared below, it is a quarter at the halfway point.
    const double taper = 1.0 - t / length;
    filter.Process(noise.Next());
    out[first + i] += filter.Band() * gain * Strike(t, 0.0006, decay) * static_cast<float>(taper * taper);
  }
}

// A struck bell: a few inharmonic partials, the high ones dying first.
void Bell(Mono& out, double start, double midi, double decay, float gain) {
  static const double RATIOS[] = {1.0, 2.76, 5.40, 8.93};
  static const double LEVELS[] = {1.0, 0.45, 0.22, 0.1};
  // MIDI note 68 is about 415 Hz, which puts the partials near 415, 1146, 2243 and 3709 Hz.
  const double hz = MidiToHz(midi);
  const size_t first = SampleCount(start, RATE);
  const size_t count = SampleCount(decay * 5.0, RATE);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    double value = 0.0;
    for (int p = 0; p < 4; ++p) {
      // A partial above half the sample rate would fold back as a false lower tone, so high bells
      // lose their top partials instead. The 0.45 leaves a margin.
      if (hz * RATIOS[p] > RATE * 0.45) continue;
      // Each partial decays faster than the one below: with a decay of 0.05 s they get 0.05,
      // 0.025, 0.017 and 0.0125 s.
      value += LEVELS[p] * std::sin(TWO_PI * hz * RATIOS[p] * t) * Strike(t, 0.002, decay / (1.0 + p));
    }
    const double taper = 1.0 - static_cast<double>(i) / static_cast<double>(count);
    out[first + i] += static_cast<float>(value * gain * taper);
  }
}

// A brass note: a saw whose low pass opens with the loudness, the bright
// "blat" of a horn, with a little vibrato once it is held.
void Brass(Mono& out, double start, double gate, double midi, float gain) {
  const double release = 0.12;
  const double hz = MidiToHz(midi);
  Oscillator saw(Oscillator::SAW, RATE);
  Oscillator body(Oscillator::SAW, RATE, 0.3);
  Filter filter(RATE);
  const size_t first = SampleCount(start, RATE);
  // The note sounds for its gate plus the release, so notes placed closer together than that
  // overlap and add up.
  const size_t count = SampleCount(gate + release, RATE);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    const double env = Adsr(t, gate, 0.02, 0.15, 0.75, release);
    // Nothing for the first 0.12 s, then rising to the full 0.6 % by 0.37 s, so short notes stay
    // straight.
    const double vibrato = 1.0 + 0.006 * std::sin(TWO_PI * 5.5 * t) * std::min(1.0, std::max(0.0, t - 0.12) * 4.0);
    // The pitch starts 2 % flat and slides up within a few hundredths of a second.
    const double scoop = 1.0 - 0.02 * std::exp(-t / 0.02);
    const double f = hz * vibrato * scoop;
    // The cutoff follows the envelope. For C5, 523 Hz, it is about 4585 Hz at full loudness and
    // 3710 Hz at the sustain level of 0.75.
    filter.Set(300.0 + hz * 1.5 + 3500.0 * env, 0.9);
    // The second saw runs 0.3 % sharp, which makes a slow beat that thickens the note.
    filter.Process(0.6f * saw.Next(f) + 0.4f * body.Next(f * 1.003));
    out[first + i] += static_cast<float>(filter.Low() * env * gain);
  }
}

// A woodblock tok: a damped sine with a quick overtone.
void Tok(Mono& out, double start, double hz, float gain) {
  const size_t first = SampleCount(start, RATE);
  const size_t count = SampleCount(0.09, RATE);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    const double taper = 1.0 - static_cast<double>(i) / static_cast<double>(count);
    // The overtone dies in about a third of the time of the main tone, leaving a plain pitch after
    // the knock.
    const double value = std::sin(TWO_PI * hz * t) * Strike(t, 0.001, 0.022) +
                         0.35 * std::sin(TWO_PI * hz * 2.71 * t) * Strike(t, 0.0008, 0.008);
    out[first + i] += static_cast<float>(value * gain * taper);
  }
}

// A low thump whose pitch falls from startHz towards endHz.
void Thump(Mono& out, double start, double startHz, double endHz, double decay, float gain) {
  const size_t first = SampleCount(start, RATE);
  const size_t count = SampleCount(decay * 5.0, RATE);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    const double hz = endHz + (startHz - endHz) * std::exp(-t / (decay * 0.3));
    // The phase is summed in cycles because the pitch moves. Multiplying the current pitch by t
    // instead would bend it wrongly. From 190 to 42 Hz with a decay of 0.11, the pitch is down to
    // about 96 Hz after 0.033 s.
    phase += hz / RATE;
    const double taper = 1.0 - static_cast<double>(i) / static_cast<double>(count);
    out[first + i] += static_cast<float>(std::sin(TWO_PI * phase) * Strike(t, 0.002, decay) * gain * taper);
  }
}

// A falling noise burst: the body of a blast.
void Blast(Mono& out, double start, double decay, double brightHz, float gain, Noise& noise) {
  Filter filter(RATE);
  const size_t first = SampleCount(start, RATE);
  const size_t count = SampleCount(decay * 5.0, RATE);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  for (size_t i = 0; i < count; ++i) {
    const double t = TimeOf(i);
    // The brightness falls along with the loudness: with brightHz at 2400 the cutoff goes from
    // 2550 Hz to about 1033 Hz after one decay.
    filter.Set(150.0 + brightHz * std::exp(-t / decay), 0.7);
    filter.Process(noise.Next());
    const double taper = 1.0 - static_cast<double>(i) / static_cast<double>(count);
    out[first + i] += static_cast<float>(filter.Low() * Strike(t, 0.0015, decay) * gain * taper);
  }
}

}  // namespace

Mono CannonPrefire() {
  Mono out = Silence(0.22);
  Oscillator saw(Oscillator::SAW, RATE);
  Oscillator sine(Oscillator::SINE, RATE);
  Filter filter(RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double x = t / 0.22;
    // A power of x gives equal musical steps in equal times: 260 Hz at the start, about 610 Hz
    // halfway and 1430 Hz at the end.
    const double hz = 260.0 * std::pow(5.5, x);
    // The saw's overtones up to a few kHz: the whine's edge.
    filter.Set(std::min(hz * 5.0, 9000.0), 1.4);
    filter.Process(saw.Next(hz));
    const double tremolo = 1.0 - 0.25 * std::sin(TWO_PI * 38.0 * t);
    out[i] = static_cast<float>((0.8 * filter.Low() + 0.4 * sine.Next(hz)) * (0.35 + 0.65 * x) * tremolo);
  }
  return Finish(out, 0.004, 0.025);
}

Mono CannonFire() {
  Mono out = Silence(0.36);
  Noise noise(286);
  // The gains here only balance the layers against each other. This thump alone runs for 0.55 s,
  // past the 0.36 s of the effect, and is cut by the resize below.
  Thump(out, 0.0, 190.0, 42.0, 0.11, 0.45f);
  Blast(out, 0.0, 0.045, 2400.0, 0.6f, noise);
  Grain(out, 0.0, 0.012, 900.0, 1.5, 0.6f, noise);
  // The pop of the shot leaving the barrel, and the click of the breech.
  Grain(out, 0.003, 0.02, 3000.0, 0.9, 13.0f, noise);
  Grain(out, 0.005, 0.005, 4800.0, 1.5, 5.0f, noise);
  out.resize(SampleCount(0.36, RATE));
  return Finish(out, 0.001, 0.05);
}

Mono Transport() {
  Mono out = Silence(0.56);
  Oscillator sweep(Oscillator::SINE, RATE);
  Noise noise(287);
  Filter air(RATE);
  air.Set(7000.0, 0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double x = t / 0.56;
    // A half sine, squared below, so the sweep rises from nothing and returns to it at the end.
    const double swell = std::sin(PI * x);
    air.Process(noise.Next());
    out[i] = static_cast<float>((0.35 * sweep.Next(450.0 * std::pow(6.0, x)) + 0.1 * air.High()) * swell * swell);
  }
  // Sparkles climbing with the sweep, slightly off the grid.
  Noise jitter(2870);
  for (int k = 0; k < 14; ++k) {
    const double start = 0.02 + k * 0.03 + 0.006 * jitter.Next();
    const double midi = 84.0 + k * 1.6 + 1.5 * jitter.Next();
    // The last bells start near 0.41 s and ring for 0.25 s, so the cut at 0.56 s trims them and
    // the fade covers it.
    Bell(out, start, midi, 0.05, 0.32f);
  }
  out.resize(SampleCount(0.56, RATE));
  return Finish(out, 0.004, 0.06);
}

Mono GlorpStick() {
  Mono out = Silence(0.16);
  Oscillator wobble(Oscillator::SINE, RATE);
  Noise noise(288);
  Filter squish(RATE);
  squish.Set(700.0, 1.5);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // The pitch drops from 670 Hz towards 150 Hz in a few hundredths of a second, with a 25 Hz
    // wobble on top. As in Thump, the phase is summed to follow it.
    const double hz = 150.0 + 520.0 * std::exp(-t / 0.018) + 25.0 * wobble.Next(32.0);
    phase += hz / RATE;
    squish.Process(noise.Next());
    out[i] = static_cast<float>(std::sin(TWO_PI * phase) * Strike(t, 0.002, 0.035) +
                                0.5 * squish.Band() * Strike(t, 0.004, 0.02));
  }
  Thump(out, 0.035, 420.0, 220.0, 0.015, 0.35f);
  // The wet tick of the landing, over the plop.
  Grain(out, 0.003, 0.008, 2600.0, 1.2, 8.5f, noise);
  Grain(out, 0.012, 0.012, 3800.0, 1.0, 3.5f, noise);
  out.resize(SampleCount(0.16, RATE));
  return Finish(out, 0.002, 0.03);
}

Mono GlorpBounce() {
  Mono out = Silence(0.24);
  Oscillator tone(Oscillator::TRIANGLE, RATE);
  Oscillator sine(Oscillator::SINE, RATE);
  Oscillator twang(Oscillator::SAW, RATE);
  Filter soften(RATE);
  soften.Set(1800.0, 0.7);
  Filter ring(RATE);
  ring.Set(3200.0, 2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Rises from 190 towards 340 Hz while a 17 Hz wobble dies away, like rubber settling after a
    // hit.
    const double hz = 190.0 + 150.0 * (1.0 - std::exp(-t / 0.025)) + 45.0 * std::sin(TWO_PI * 17.0 * t) * std::exp(-t / 0.09);
    soften.Process(tone.Next(hz));
    // The rubber's bright twang: the saw's overtones round 3 kHz, dying first.
    ring.Process(twang.Next(hz * 2.0));
    out[i] = static_cast<float>((0.7 * soften.Low() + 0.5 * sine.Next(hz)) * Strike(t, 0.003, 0.07) +
                                2.2 * ring.Band() * Strike(t, 0.002, 0.04));
  }
  Noise noise(289);
  Grain(out, 0.003, 0.005, 3500.0, 1.2, 2.5f, noise);  // the smack on the wall
  out.resize(SampleCount(0.24, RATE));
  return Finish(out, 0.002, 0.03);
}

Mono DrillPress() {
  Mono out = Silence(0.85);
  Oscillator low(Oscillator::SAW, RATE);
  Oscillator high(Oscillator::SAW, RATE, 0.4);
  Noise noise(290);
  Filter grind(RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double gate = Adsr(t, 0.5, 0.06, 0.0, 1.0, 0.08);
    // The sample stays silent, and the oscillators and filter stand still while the gate is shut.
    // The motor is gone by 0.58 s.
    if (gate <= 0.0) continue;
    const double chatter = 0.55 + 0.45 * std::sin(TWO_PI * 23.0 * t);
    grind.Set(500.0 + 350.0 * std::sin(TWO_PI * 3.0 * t), 2.0);
    grind.Process(0.5f * low.Next(55.0 - 8.0 * t) + 0.35f * high.Next(83.0 - 10.0 * t) + 0.4f * noise.Next());
    out[i] = static_cast<float>(grind.Band() * chatter * gate * 1.4);
  }
  // The impact starts while the motor is still releasing, so the two overlap and leave no gap.
  Thump(out, 0.55, 110.0, 38.0, 0.1, 1.0f);
  Blast(out, 0.55, 0.03, 1800.0, 0.5f, noise);
  // The clank of metal meeting metal.
  Bell(out, 0.55, 68.0, 0.06, 0.25f);
  Bell(out, 0.552, 81.5, 0.04, 0.15f);
  out.resize(SampleCount(0.85, RATE));
  return Finish(out, 0.004, 0.06);
}

Mono Gong() {
  // A struck tam-tam: a mallet's bright slap, then two dozen inharmonic
  // partials reaching to 8 kHz. The low ones ring longest; the high ones bloom
  // a moment after the strike and shimmer against a detuned twin.
  const double base = 98.0;
  const int PARTIALS = 24;
  const double length = 2.2;
  Mono out = Silence(length);
  Noise spread(2910);
  for (int p = 0; p < PARTIALS; ++p) {
    // Raising to 1.32 spreads the partials wider than a harmonic series, and the noise shifts each
    // by up to 4 %. The second lies near 245 Hz before that shift.
    const double ratio = std::pow(1.0 + p, 1.32) * (1.0 + 0.04 * spread.Next());
    const double hz = base * ratio;
    if (hz > 8500.0) break;
    const double level = 1.0 / (1.0 + 0.28 * p);
    const double decay = 1.6 / (1.0 + 0.12 * p);
    const double bloom = 0.004 + 0.012 * p;
    // The detuning grows with p, so higher partials beat faster against their twins: about 0.25 Hz
    // for the first, some 22 Hz for the eleventh.
    const double twin = hz * (1.0 + 0.0025 + 0.0007 * p);
    // A start point in cycles, from 0 to 1, so the partials do not all peak together at the
    // strike.
    const double phase = 0.5 + 0.5 * spread.Next();
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = TimeOf(i);
      const double ring = std::sin(TWO_PI * (hz * t + phase)) + 0.5 * std::sin(TWO_PI * twin * t);
      out[i] += static_cast<float>(level * ring * Strike(t, bloom, decay));
    }
  }
  Noise noise(291);
  Grain(out, 0.0, 0.012, 3800.0, 0.7, 2.5f, noise);  // the mallet's slap
  Grain(out, 0.0, 0.03, 1400.0, 1.2, 1.5f, noise);
  Thump(out, 0.0, 140.0, 90.0, 0.15, 1.2f);
  out.resize(SampleCount(length, RATE));
  return Finish(out, 0.002, 0.5);
}

Mono Please() {
  struct Vowel {
    double time, f1, f2, f3;
  };
  // "p" - "l" - "eee" - "z", with formants raised for a small creature.
  static const Vowel PATH[] = {
      {0.00, 360, 1300, 2700}, {0.10, 360, 1300, 2700}, {0.20, 290, 2400, 3100},
      {0.55, 300, 2300, 3000}, {0.70, 330, 1900, 2700}, {0.85, 330, 1900, 2700},
  };
  const double SIZE = 1.3;
  Mono out = Silence(0.85);
  Oscillator glottis(Oscillator::SAW, RATE);
  Filter formants[3] = {Filter(RATE), Filter(RATE), Filter(RATE)};
  Filter hiss(RATE);
  hiss.Set(5000.0, 1.0);
  Noise noise(292);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Finds the last point of PATH reached by time t but stops one short of the end, so PATH[k +
    // 1] always exists.
    size_t k = 0;
    while (k + 2 < sizeof(PATH) / sizeof(PATH[0]) && PATH[k + 1].time <= t) ++k;
    const Vowel& a = PATH[k];
    const Vowel& b = PATH[k + 1];
    // At 0.15 s, between the points at 0.10 and 0.20, x is 0.5 and the formants are 325, 1850 and
    // 2900 Hz. SIZE then raises them to about 423, 2405 and 3770 Hz.
    const double x = std::min(1.0, (t - a.time) / (b.time - a.time));
    const double f[3] = {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
    // Pitch rises into the plea, wavers, and sinks at the end.
    double pitch = 380.0 + 190.0 * (1.0 - std::exp(-t / 0.12)) - 120.0 * std::max(0.0, t - 0.5);
    pitch *= 1.0 + 0.025 * std::sin(TWO_PI * 6.5 * t) * std::min(1.0, t * 4.0);
    // Drawn once per sample and fed to all three filters. Calling Next for each would run the
    // voice at three times its pitch.
    const float source = glottis.Next(pitch);
    double voice = 0.0;
    static const double GAINS[] = {1.0, 0.55, 0.3};
    for (int n = 0; n < 3; ++n) {
      formants[n].Set(f[n] * SIZE, 6.0 + 3.0 * n);
      formants[n].Process(source);
      voice += GAINS[n] * formants[n].Band();
    }
    hiss.Process(noise.Next());
    const double voiced = Adsr(t, 0.66, 0.035, 0.0, 1.0, 0.12);
    const double burst = t < 0.03 ? std::sin(PI * t / 0.03) : 0.0;  // the "p"
    // The hiss swells from 0.58 s, while the voice lasts until 0.78 s; the overlap of the two
    // gives the buzz of the "z".
    const double zed = t > 0.58 ? std::sin(PI * std::min(1.0, (t - 0.58) / 0.27)) : 0.0;
    out[i] = static_cast<float>(voice * voiced + hiss.Band() * (0.25 * burst + 0.12 * zed));
  }
  return Finish(out, 0.002, 0.05);
}

namespace {

// Crackles after a burst: count grains whose density and loudness fall off.
void Crackle(Mono& out, double start, double length, int count, float gain, Noise& noise) {
  // Seeded from the count, so two crackles of the same count share their pattern while their
  // grains still differ in noise.
  Noise pick(static_cast<uint32_t>(count * 7919 + 17));
  for (int k = 0; k < count; ++k) {
    const double u = 0.5 + 0.5 * pick.Next();
    // Squaring u crowds the grains towards the start: u of 0.5 lands at a quarter of the length.
    // Later grains are also quieter, down to 0.3 of the level.
    const double when = start + length * u * u;
    const double hz = 2500.0 + 2500.0 * (0.5 + 0.5 * pick.Next());
    const float level = gain * static_cast<float>((0.5 + 0.5 * std::fabs(pick.Next())) * (1.0 - 0.7 * u));
    Grain(out, when, 0.003 + 0.002 * std::fabs(pick.Next()), hz, 2.5, level, noise);
  }
}

}  // namespace

Mono Fireworks1() {
  const double length = 1.1;
  Mono out = Silence(length);
  Oscillator whistle(Oscillator::SINE, RATE);
  Noise noise(293);
  Filter breath(RATE);
  for (size_t i = 0; i < SampleCount(0.42, RATE); ++i) {
    const double t = TimeOf(i);
    const double hz = 1300.0 + 1500.0 * (t / 0.42) + 40.0 * std::sin(TWO_PI * 9.0 * t);
    breath.Set(hz, 4.0);
    breath.Process(noise.Next());
    // Gate and release add up to 0.42 s, so the whistle is out just as the blast begins.
    const double env = Adsr(t, 0.38, 0.05, 0.0, 1.0, 0.04) * (0.3 + 0.7 * t / 0.42);
    out[i] += static_cast<float>((0.3 * whistle.Next(hz) + 0.4 * breath.Band()) * env);
  }
  Blast(out, 0.42, 0.09, 3000.0, 1.4f, noise);
  Thump(out, 0.42, 120.0, 55.0, 0.12, 0.8f);
  Crackle(out, 0.48, 0.55, 45, 0.9f, noise);
  out.resize(SampleCount(length, RATE));
  return Finish(out, 0.004, 0.08);
}

Mono Fireworks2() {
  const double length = 1.15;
  Mono out = Silence(length);
  Noise noise(294);
  // A mortar pop, a rising hiss, then a deep bang with a long sizzle.
  Thump(out, 0.0, 220.0, 90.0, 0.03, 0.5f);
  Filter fizz(RATE);
  for (size_t i = 0; i < SampleCount(0.3, RATE); ++i) {
    const double t = TimeOf(i);
    fizz.Set(2000.0 + 5000.0 * t / 0.3, 1.5);
    fizz.Process(noise.Next());
    out[i] += static_cast<float>(fizz.Band() * 0.25 * Adsr(t, 0.26, 0.08, 0.0, 1.0, 0.04));
  }
  Blast(out, 0.3, 0.14, 2200.0, 1.5f, noise);
  Thump(out, 0.3, 95.0, 40.0, 0.18, 1.0f);
  Filter sizzle(RATE);
  sizzle.Set(6000.0, 0.7);
  for (size_t i = SampleCount(0.35, RATE); i < out.size(); ++i) {
    // Time counts from the start of the sizzle, so that Strike attacks there and not at the start
    // of the effect.
    const double t = TimeOf(i) - 0.35;
    sizzle.Process(noise.Next());
    const double flutter = 0.5 + 0.5 * std::sin(TWO_PI * (31.0 + 9.0 * std::sin(TWO_PI * 3.0 * t)) * t);
    out[i] += static_cast<float>(sizzle.High() * 0.18 * flutter * Strike(t, 0.05, 0.3));
  }
  Crackle(out, 0.36, 0.7, 70, 0.7f, noise);
  out.resize(SampleCount(length, RATE));
  return Finish(out, 0.003, 0.1);
}

Mono StoneRumble() {
  Mono out = Silence(0.8);
  Noise noise(295);
  Filter rumble(RATE);
  rumble.Set(110.0, 2.0);
  Oscillator growl(Oscillator::SINE, RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    rumble.Process(noise.Next());
    const double shake = 0.65 + 0.35 * std::sin(TWO_PI * 11.0 * t);
    const double env = Adsr(t, 0.62, 0.05, 0.0, 1.0, 0.18);
    out[i] = static_cast<float>((3.0 * rumble.Low() + 0.35 * growl.Next(44.0 + 6.0 * std::sin(TWO_PI * 5.0 * t))) * shake * env);
  }
  // Rattling pebbles, on the shakes.
  Noise pick(2950);
  for (int k = 0; k < 34; ++k) {
    // Each pebble has a slot of about 19 ms and is shifted within its middle 80 %, so the rattle
    // is uneven without gaps or clumps.
    const double when = 0.02 + 0.66 * (k + 0.5 + 0.4 * pick.Next()) / 34.0;
    const double level = 0.25 + 0.15 * pick.Next();
    Grain(out, when, 0.004, 1200.0 + 900.0 * (0.5 + 0.5 * pick.Next()), 3.0, static_cast<float>(level), noise);
  }
  out.resize(SampleCount(0.8, RATE));
  return Finish(out, 0.01, 0.08);
}

Mono StoneExplode() {
  const double length = 0.5;
  Mono out = Silence(length);
  Noise noise(296);
  Grain(out, 0.003, 0.01, 3000.0, 0.6, 1.2f, noise);  // the crack
  Blast(out, 0.0, 0.18, 2500.0, 1.6f, noise);
  Thump(out, 0.0, 140.0, 48.0, 0.12, 0.9f);
  Noise pick(2960);
  for (int k = 0; k < 60; ++k) {
    const double u = 0.5 + 0.5 * pick.Next();
    const double when = 0.01 + 0.36 * u * u;
    const double hz = 1200.0 + 4000.0 * (0.5 + 0.5 * pick.Next());
    const float level = static_cast<float>((0.3 + 0.3 * std::fabs(pick.Next())) * (1.0 - 0.8 * u));
    Grain(out, when, 0.003 + 0.004 * std::fabs(pick.Next()), hz, 3.0, level, noise);
  }
  out.resize(SampleCount(length, RATE));
  // Runs after the cut, so the peak is taken from samples that are kept, and before Finish, since
  // the curve would lift and bend the fades.
  Saturate(out, 2.5);
  return Finish(out, 0.001, 0.08);
}

Mono Rowbuilder() {
  Mono out = Silence(0.42);
  static const double NOTES[] = {69, 71, 73, 76, 81};
  // A rising A major figure, each tok 0.08 louder than the one before, from 0.68 to 1. The last
  // ends at 0.415 s, just inside the buffer.
  for (int k = 0; k < 5; ++k) Tok(out, 0.005 + 0.08 * k, MidiToHz(NOTES[k]), 1.0f - 0.08f * static_cast<float>(4 - k));
  out.resize(SampleCount(0.42, RATE));
  return Finish(out, 0.002, 0.02);
}

Mono FanfareFull() {
  Mono out = Silence(1.3);
  const double PICKUP = 0.09;
  // The notes start 0.09 s apart but last 0.18 s with their release, so each runs into the next.
  for (int k = 0; k < 3; ++k) Brass(out, PICKUP * k, 0.06, 67, 0.7f);  // G4 G4 G4
  Brass(out, 0.28, 0.13, 72, 0.85f);  // C5
  Brass(out, 0.44, 0.12, 76, 0.85f);  // E5
  // The held chord with the tune's G5 on top.
  Brass(out, 0.6, 0.5, 79, 1.0f);
  Brass(out, 0.6, 0.5, 72, 0.6f);
  Brass(out, 0.6, 0.5, 64, 0.5f);
  Brass(out, 0.6, 0.5, 60, 0.5f);
  Noise noise(298);
  Filter cymbal(RATE);
  cymbal.Set(7000.0, 0.7);
  for (size_t i = SampleCount(0.6, RATE); i < out.size(); ++i) {
    const double t = TimeOf(i) - 0.6;
    cymbal.Process(noise.Next());
    out[i] += static_cast<float>(cymbal.High() * 0.1 * Strike(t, 0.002, 0.25));
  }
  out.resize(SampleCount(1.3, RATE));
  // The four notes of the chord and the cymbal add up well past one voice; the curve rounds the
  // sum to a peak of 0.905.
  Saturate(out, 1.5);
  return Finish(out, 0.003, 0.08);
}

Mono FanfareA() {
  Mono out = Silence(0.55);
  Brass(out, 0.0, 0.09, 67, 0.8f);  // ta
  Brass(out, 0.14, 0.26, 72, 1.0f);  // da
  Brass(out, 0.14, 0.26, 76, 0.6f);
  Brass(out, 0.14, 0.26, 79, 0.6f);
  out.resize(SampleCount(0.55, RATE));
  Saturate(out, 1.5);
  return Finish(out, 0.003, 0.04);
}

Mono FanfareB() {
  Mono out = Silence(1.0);
  static const double RUN[] = {72, 74, 76, 77, 79, 81, 83};
  // A C major scale from C5 to B5, growing from 0.6 to 0.84 so that it leads into the C6 below.
  for (int k = 0; k < 7; ++k) Brass(out, 0.05 * k, 0.045, RUN[k], 0.6f + 0.04f * static_cast<float>(k));
  // Land on the octave, with a quick turn before it settles.
  Brass(out, 0.36, 0.07, 84, 1.0f);
  Brass(out, 0.44, 0.05, 86, 0.8f);
  Brass(out, 0.5, 0.35, 84, 1.0f);
  Brass(out, 0.5, 0.35, 79, 0.55f);
  Brass(out, 0.5, 0.35, 76, 0.55f);
  out.resize(SampleCount(1.0, RATE));
  return Finish(out, 0.003, 0.06);
}

Mono FanfareBonus() {
  Mono out = Silence(1.0);
  static const double CHIMES[] = {84, 88, 91, 96, 100, 103};
  // Later chimes ring longer, the last for 2 s from 0.35 s, so most of its tail is cut and the
  // longer fade hides the edge.
  for (int k = 0; k < 6; ++k) Bell(out, 0.07 * k, CHIMES[k], 0.25 + 0.03 * k, 0.7f);
  out.resize(SampleCount(1.0, RATE));
  return Finish(out, 0.002, 0.12);
}

Mono WeDied() {
  struct Step {
    double start, gate, midi;
  };
  static const Step STEPS[] = {{0.0, 0.32, 55}, {0.4, 0.32, 54}, {0.8, 0.32, 53}, {1.2, 0.5, 52}};
  Mono out = Silence(1.9);
  for (const Step& step : STEPS) {
    // Picks out the final note by its pitch, so changing that note in STEPS needs the same change
    // here.
    const bool last = step.midi == 52;
    const double release = 0.12;
    Oscillator saw(Oscillator::SAW, RATE);
    Oscillator square(Oscillator::SQUARE, RATE);
    Filter mute(RATE);
    const size_t first = SampleCount(step.start, RATE);
    const size_t count = SampleCount(step.gate + release, RATE);
    // Stops at the end of the buffer where the other voices would lengthen it, so no cut is needed
    // afterwards. Neighbouring notes overlap by 0.04 s, hence the adding.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
      const double t = TimeOf(i);
      const double x = std::min(1.0, t / (step.gate + release));
      // The plunger mute opens and closes once per note: "wah".
      mute.Set(250.0 + 1300.0 * std::sin(PI * x), 3.0);
      const double vibrato = last ? 1.0 + 0.02 * std::sin(TWO_PI * 6.0 * t) * std::min(1.0, t * 3.0) : 1.0;
      const double scoop = 1.0 - 0.03 * std::exp(-t / 0.03);
      const double hz = MidiToHz(step.midi) * vibrato * scoop;
      // The square wave sounds an octave below the saw and gives the note its weight.
      mute.Process(0.6f * saw.Next(hz) + 0.3f * square.Next(hz * 0.5));
      out[first + i] += static_cast<float>(mute.Low() * Adsr(t, step.gate, 0.03, 0.2, 0.8, release));
    }
  }
  Saturate(out, 2.0);
  return Finish(out, 0.003, 0.08);
}

Mono SpiderWeb() {
  Mono out = Silence(0.15);
  Noise noise(303);
  Filter sweep(RATE);
  Oscillator chirp(Oscillator::SINE, RATE);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    // Noise and chirp fall together from one value: the filter from 5000 towards 700 Hz, the chirp
    // at 0.45 of that.
    const double hz = 700.0 + 4300.0 * std::exp(-t / 0.03);
    sweep.Set(hz, 3.0);
    sweep.Process(noise.Next());
    out[i] = static_cast<float>((sweep.Band() + 0.3 * chirp.Next(hz * 0.45)) * Strike(t, 0.002, 0.035));
  }
  return Finish(out, 0.001, 0.02);
}

Mono SpiderMove() {
  Mono out = Silence(0.16);
  Noise noise(304);
  static const double TIMES[] = {0.0, 0.022, 0.045, 0.07, 0.092, 0.115};
  for (int k = 0; k < 6; ++k) {
    // Alternate steps differ in pitch and loudness, so the six taps sound like different feet.
    const double hz = (k % 2 == 0) ? 3200.0 : 2500.0;
    Grain(out, 0.002 + TIMES[k], 0.003, hz, 2.0, k % 2 == 0 ? 1.0f : 0.7f, noise);
    Tok(out, 0.002 + TIMES[k], 1700.0 + 120.0 * k, 0.2f);
  }
  out.resize(SampleCount(0.16, RATE));
  return Finish(out, 0.001, 0.015);
}

}  // namespace soundgen
