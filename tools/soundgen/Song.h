#pragma once
// A simple sequencer: notes placed by beat on a stereo bus and a reverb send,
// mixed into one seamless loop of a fixed number of beats.

#include <cstdint>

#include "Instruments.h"
#include "Synth.h"

namespace soundgen {

constexpr float MUSIC_PEAK = 0.63f;  // the ceiling: 4 dB below full scale, with room for the encoder

class Song {
 public:
  // swing: where the off-beat eighth falls within the beat, 0.5 for straight.
  Song(double bpm, double beats, double swing = 0.5);

  void Play(Instrument instrument, double beat, double beats, double midi, float velocity, float pan, float send);

  // Plays a line such as "D5/1.5 E5/.5 r/1 G4" (name, octave, optional length in
  // beats that carries over; "r" rests) and returns the beat after it. Each
  // note knows the previous pitch, for gliding voices.
  double Line(Instrument instrument, double beat, const char* notes, float velocity, float pan, float send,
              double transpose = 0.0);

  // Plays the notes of "C4 E4 G4" together.
  void Chord(Instrument instrument, double beat, double beats, const char* notes, float velocity, float pan,
             float send, double transpose = 0.0);

  // Adds the reverb and folds what rings past the end into the start so the
  // loop joins without a seam; the generator masters the level.
  Stereo Mix(double roomSize, float wet);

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
  uint32_t m_seed = 1;
  Stereo m_dry;
  Stereo m_send;
};

}  // namespace soundgen
