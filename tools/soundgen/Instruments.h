#pragma once
// The voices the music is played with. Each renders one note at MUSIC_RATE,
// including its release, starting and ending at silence.

#include <cstdint>

#include "Synth.h"

namespace soundgen {

constexpr long MUSIC_RATE = 44100;

struct NoteSpec {
  double hz;
  double fromHz;   // the previous note's pitch, for voices that glide; 0 if none
  double gate;     // seconds the note is held
  float velocity;  // [0, 1]
  uint32_t seed;   // for the noise in the note
};

using Instrument = Mono (*)(const NoteSpec&);

// Melodic voices.
Mono Flute(const NoteSpec& note);
Mono Pad(const NoteSpec& note);
Mono Kalimba(const NoteSpec& note);
Mono Squeezebox(const NoteSpec& note);
Mono GlideLead(const NoteSpec& note);
Mono EPiano(const NoteSpec& note);
Mono Vibes(const NoteSpec& note);
Mono Horn(const NoteSpec& note);
Mono Guitar(const NoteSpec& note);
Mono Oud(const NoteSpec& note);
Mono Reed(const NoteSpec& note);
Mono Drone(const NoteSpec& note);
Mono Owl(const NoteSpec& note);

// Bass voices.
Mono SineBass(const NoteSpec& note);
Mono PluckBass(const NoteSpec& note);
Mono WalkBass(const NoteSpec& note);

// Percussion; the pitch is ignored unless noted.
Mono Kick(const NoteSpec& note);
Mono Brush(const NoteSpec& note);
Mono Swish(const NoteSpec& note);  // a brush stroke lasting the gate
Mono HiHat(const NoteSpec& note);  // open when held longer
Mono Shaker(const NoteSpec& note);
Mono Woodblock(const NoteSpec& note);  // pitched
Mono FrameDum(const NoteSpec& note);
Mono FrameTek(const NoteSpec& note);
Mono LogDrum(const NoteSpec& note);  // pitched
Mono Ride(const NoteSpec& note);
Mono Crash(const NoteSpec& note);

}  // namespace soundgen
