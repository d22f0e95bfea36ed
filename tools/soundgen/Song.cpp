/*
 * Places notes by beat on a dry and a reverb-send bus, then joins the resulting sections into a
 * looping track. Line and Chord parse note text and hand each note to Render, which calls the
 * instrument and mixes its samples into both buses at the swung start time. Mix comes last for a
 * song, since it folds the reverb into the dry bus. RenderSections runs such makers in parallel,
 * and Arrange overlaps the tails of their sections, wrapping the end onto the start.
 */
#include "Song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>


namespace soundgen {

namespace {

constexpr double RATE = static_cast<double>(MUSIC_RATE);
constexpr double TAIL_SECONDS = 8.0;  // reverb and releases ringing past the loop's end

// Reads a note name ("C#4", "Bb3") at text; advances text. Throws on a typo.
double ParseNote(const char*& text) {
  static const int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
  if (letter < 'A' || letter > 'G') throw std::runtime_error(std::string("bad note at \"") + text + "\"");
  int pitch = STEPS[letter - 'A'];
  ++text;
  if (*text == '#') {
    ++pitch;
    ++text;
  } else if (*text == 'b') {
    --pitch;
    ++text;
  }
  if (!std::isdigit(static_cast<unsigned char>(*text))) {
    throw std::runtime_error(std::string("missing octave at \"") + text + "\"");
  }
  const int octave = *text - '0';
  ++text;
  // C4 gives 12 * 5 + 0 = 60 and Bb3 gives 12 * 4 + 10 = 58. Only one octave digit is read.
  return 12.0 * (octave + 1) + pitch;
}

void SkipSpace(const char*& text) {
  while (*text == ' ' || *text == '|') ++text;
}

void AddPanned(Stereo& bus, const Mono& note, size_t offset, float gain, float pan) {
  // Equal-power panning: the squares of the two gains sum to 1. Pan -1 gives angle 0, all left;
  // pan 0 gives about 0.707 on both sides.
  const double angle = (pan + 1.0) * PI / 4.0;
  MixInto(bus.left, note, offset, gain * static_cast<float>(std::cos(angle)));
  MixInto(bus.right, note, offset, gain * static_cast<float>(std::sin(angle)));
}

}  // namespace

Song::Song(double bpm, double beats, double swing, double transpose)
    : m_beatSeconds(60.0 / bpm), m_beats(beats), m_swing(swing), m_transpose(transpose) {
  const size_t size = SampleCount(beats * m_beatSeconds + TAIL_SECONDS, RATE);
  m_dry.left.assign(size, 0.0f);
  m_dry.right.assign(size, 0.0f);
  m_send = m_dry;
}

double Song::Seconds(double beat) const {
  const double whole = std::floor(beat);
  const double frac = beat - whole;
  // Stretches the first half of the beat to m_swing and squeezes the second into the rest. With
  // swing 0.6, beat 1.25 lands at 1.3 and 1.75 at 1.8; 0.5 changes nothing.
  const double swung = frac < 0.5 ? frac / 0.5 * m_swing : m_swing + (frac - 0.5) / 0.5 * (1.0 - m_swing);
  return (whole + swung) * m_beatSeconds;
}

void Song::Play(Instrument instrument, double beat, double beats, double midi, float velocity, float pan, float send) {
  Render(instrument, beat, beats, midi, 0.0, velocity, pan, send);
}

double Song::Render(Instrument instrument, double beat, double beats, double midi, double fromHz, float velocity,
                    float pan, float send) {
  const double start = Seconds(beat);
  // The duration is the difference of two swung times, so a note ends exactly where the next one
  // begins. The seed depends on how many notes came before, so reordering calls changes the seeds
  // that notes receive.
  const NoteSpec note{MidiToHz(midi + m_transpose), fromHz, Seconds(beat + beats) - start, velocity, m_seed++ * 2654435761u};
  const Mono samples = instrument(note);
  const size_t offset = SampleCount(start, RATE);
  AddPanned(m_dry, samples, offset, 1.0f, pan);
  if (send > 0.0f) AddPanned(m_send, samples, offset, send, pan);
  return note.hz;
}

double Song::Line(Instrument instrument, double beat, const char* notes, float velocity, float pan, float send,
                  double transpose) {
  // Beat and length run through the whole line. From beat 0, "D5/1.5 E5/.5 r/1 G4" starts D5 at 0,
  // E5 at 1.5 and G4 at 3; G4 takes its length from the rest, and 4 is returned.
  double length = 1.0;
  double previousHz = 0.0;
  const char* text = notes;
  SkipSpace(text);
  while (*text) {
    const bool rest = *text == 'r';
    double midi = 0.0;
    if (rest) {
      ++text;
    } else {
      midi = ParseNote(text) + transpose;
    }
    if (*text == '/') {
      ++text;
      char* end = nullptr;
      length = std::strtod(text, &end);
      // strtod leaves end at text when it finds no number. Zero and negative lengths are refused
      // too, so the beat always moves forward.
      if (end == text || length <= 0.0) throw std::runtime_error(std::string("bad length in \"") + notes + "\"");
      text = end;
    }
    // A rest leaves previousHz alone, so the note after it still receives the pitch before the
    // rest. The first note receives 0.
    if (!rest) previousHz = Render(instrument, beat, length, midi, previousHz, velocity, pan, send);
    beat += length;
    SkipSpace(text);
  }
  return beat;
}

void Song::Chord(Instrument instrument, double beat, double beats, const char* notes, float velocity, float pan,
                 float send, double transpose) {
  const char* text = notes;
  SkipSpace(text);
  while (*text) {
    // Each pass consumes a note or throws, so the loop ends. Lengths are not accepted here: a "/"
    // fails as a bad note.
    Play(instrument, beat, beats, ParseNote(text) + transpose, velocity, pan, send);
    SkipSpace(text);
  }
}

double Song::Root(const char* chord) {
  const char* text = chord;
  SkipSpace(text);
  // Takes the first name without comparing pitches, so chords must be written from the lowest note
  // up.
  return ParseNote(text);
}

Section Song::Mix(double roomSize, float wet) {
  // Notes may have grown the buses; keep both the same length.
  const size_t size = std::max({m_dry.left.size(), m_dry.right.size(), m_send.left.size(), m_send.right.size()});
  for (Mono* bus : {&m_dry.left, &m_dry.right, &m_send.left, &m_send.right}) bus->resize(size, 0.0f);
  Reverb reverb(RATE, roomSize, 0.5);
  // The wet signal is added to m_dry itself, so a second call would add reverb again.
  reverb.Process(m_send, m_dry, wet);
  return {m_dry, SampleCount(m_beats * m_beatSeconds, RATE)};
}

std::vector<Section> RenderSections(const std::vector<std::function<Section()>>& makers) {
  // Both vectors get their full size up front, so each thread writes only its own slot and needs
  // no lock.
  std::vector<Section> sections(makers.size());
  std::vector<std::exception_ptr> failures(makers.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < makers.size(); ++i) {
    threads.emplace_back([&, i] {
      try {
        sections[i] = makers[i]();
      } catch (...) {
        // An exception leaving a thread would end the program. It is kept here and rethrown after
        // all threads have joined; if several fail, the first in maker order wins.
        failures[i] = std::current_exception();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return sections;
}

Stereo Arrange(const std::vector<const Section*>& order) {
  size_t total = 0;
  for (const Section* section : order) total += section->length;
  Stereo out;
  out.left.assign(total, 0.0f);
  out.right.assign(total, 0.0f);
  size_t start = 0;
  for (const Section* section : order) {
    const size_t size = section->samples.left.size();
    for (size_t i = 0; i < size; ++i) {
      // With two sections of length 100 and 150 samples each, the second starts at 100 and its
      // sample 100 lands at 200 % 200 = 0, under the opening of the track.
      const size_t at = (start + i) % total;
      out.left[at] += section->samples.left[i];
      out.right[at] += section->samples.right[i];
    }
    start += section->length;
  }
  return out;
}

}  // namespace soundgen
