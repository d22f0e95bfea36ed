#pragma once
// A simple sequencer: notes placed by beat on a stereo bus and a reverb send,
// mixed into a section of a fixed number of beats; sections rendered once each
// are laid end to end into a track that loops seamlessly.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Instruments.h"
#include "Synth.h"

namespace soundgen {

constexpr float MUSIC_PEAK = 0.58f;  // the ceiling: 4.7 dB below full scale, with room for the encoder

// A rendered section: its samples, including what rings past its end, and
// the sample where the next section begins.
struct Section {
  Stereo samples;
  size_t length = 0;
};

class Song {
 public:
  // swing: where the off-beat eighth falls within the beat, 0.5 for straight;
  // transpose: semitones added to every note, for a section in another key.
  Song(double bpm, double beats, double swing = 0.5, double transpose = 0.0);

  void Play(Instrument instrument, double beat, double beats, double midi, float velocity, float pan, float send);

  // Plays a line such as "D5/1.5 E5/.5 r/1 G4" (name, octave, optional length in
  // beats that carries over; "r" rests) and returns the beat after it. Each
  // note knows the previous pitch, for gliding voices.
  double Line(Instrument instrument, double beat, const char* notes, float velocity, float pan, float send,
              double transpose = 0.0);

  // Plays the notes of "C4 E4 G4" together.
  void Chord(Instrument instrument, double beat, double beats, const char* notes, float velocity, float pan,
             float send, double transpose = 0.0);

  // Adds the reverb and returns the section with its ring-out.
  Section Mix(double roomSize, float wet);

  // The lowest note of a chord, as a MIDI number.
  static double Root(const char* chord);

 private:
  double Seconds(double beat) const;
  // Renders one note onto the buses; returns its pitch in Hz.
  double Render(Instrument instrument, double beat, double beats, double midi, double fromHz, float velocity,
                float pan, float send);

  double m_beatSeconds;
  double m_beats;
  double m_swing;
  double m_transpose;
  uint32_t m_seed = 1;
  Stereo m_dry;
  Stereo m_send;
};

// Renders each section on a thread of its own (the work per section does not
// depend on the others, so the samples are the same every run).
std::vector<Section> RenderSections(const std::vector<std::function<Section()>>& makers);

// Lays the sections end to end in order. What rings past one section's end
// runs on into the next, and past the last into the start, so the track loops
// without a seam; the generator masters the level.
Stereo Arrange(const std::vector<const Section*>& order);

}  // namespace soundgen
