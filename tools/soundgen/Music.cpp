#include "Music.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Instruments.h"
#include "Song.h"

namespace soundgen {

namespace {

struct Step {
  const char* chord;  // lowest note first
  double beats;
};

using Progression = std::vector<Step>;

// Plays a melody line that must fill exactly beats; a wrong note length in the
// score would otherwise shift everything after it.
void Phrase(Song& song, Instrument instrument, double beat, double beats, const char* notes, float velocity,
            float pan, float send, double transpose = 0.0) {
  const double end = song.Line(instrument, beat, notes, velocity, pan, send, transpose);
  if (end != beat + beats) {
    throw std::runtime_error("phrase runs " + std::to_string(end - beat) + " beats, not " + std::to_string(beats) +
                             ": " + notes);
  }
}

// Calls play(beat, beats, chord) for each step from beat; returns the end.
template <typename Play>
double Each(const Progression& steps, double beat, Play play) {
  for (const Step& step : steps) {
    play(beat, step.beats, step.chord);
    beat += step.beats;
  }
  return beat;
}

// The chord's notes as MIDI numbers.
std::vector<double> Tones(const char* chord) {
  std::vector<double> tones;
  std::string text(chord);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) tones.push_back(Song::Root(text.substr(start, end - start).c_str()));
    start = end + 1;
  }
  return tones;
}

// Moves a note by octaves into [low, low + 12[.
double Into(double midi, double low) {
  while (midi >= low + 12.0) midi -= 12.0;
  while (midi < low) midi += 12.0;
  return midi;
}

Progression Concat(std::initializer_list<Progression> parts) {
  Progression all;
  for (const Progression& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The three passes of a track, each about a minute: the tune with its A and
// B sections, a bridge that plays them a fourth higher with another voice
// leading, and a reprise back in the home key, scored anew so the end that
// runs into the opening at the loop does not play the same passage twice.
enum class Pass { TUNE, BRIDGE, REPRISE };

// Each pass renders once, on its own thread.
Stereo InThreePasses(Section (*part)(double transpose, Pass pass)) {
  const std::vector<Section> parts = RenderSections({[part] { return part(0.0, Pass::TUNE); },
                                                     [part] { return part(5.0, Pass::BRIDGE); },
                                                     [part] { return part(0.0, Pass::REPRISE); }});
  return Arrange({&parts[0], &parts[1], &parts[2]});
}

}  // namespace

namespace {

// Airy and hopeful: a breathy flute in G major pentatonic over a soft pad,
// plucked guitar and a shaker.
Section LirraBreezePart(double transpose, Pass pass) {
  const bool bridge = pass == Pass::BRIDGE;
  const bool reprise = pass == Pass::REPRISE;
  const double BAR = 4.0;
  const Progression A = {{"G3 B3 D4", 4}, {"E3 G3 B3", 4}, {"C3 E3 G3", 4}, {"D3 F#3 A3", 4},
                         {"G3 B3 D4", 4}, {"E3 G3 B3", 4}, {"C3 E3 G3", 2}, {"D3 F#3 A3", 2}, {"G3 B3 D4", 4}};
  const Progression B = {{"C3 E3 G3", 4}, {"G3 B3 D4", 4}, {"A3 C4 E4", 4}, {"D3 F#3 A3", 4},
                         {"E3 G3 B3", 4}, {"C3 E3 G3", 4}, {"A3 C4 E4", 2}, {"D3 F#3 A3", 2}, {"G3 B3 D4", 4}};
  const char* MELODY_A =
      "D5/1 B4/.5 D5/.5 E5/1 D5/1 | B4/1.5 A4/.5 G4/2 | E4/1 G4/1 A4/1 B4/1 | A4/3 r/1 |"
      "D5/1 B4/.5 D5/.5 G5/1 E5/1 | D5/1.5 B4/.5 A4/1 G4/1 | A4/1 B4/1 D5/1 A4/1 | G4/3 r/1";
  const char* MELODY_B =
      "E5/1.5 D5/.5 E5/1 G5/1 | D5/2 B4/2 | A4/1 B4/1 D5/1 E5/1 | D5/3 r/1 |"
      "G5/1.5 E5/.5 D5/1 B4/1 | A4/1 B4/.5 A4/.5 G4/1 E4/1 | G4/1 A4/1 B4/1 A4/1 | G4/4";
  const Progression chords = Concat({A, B, A, B});
  Song song(96.0, 32 * BAR, 0.5, transpose);

  Each(chords, 0.0, [&](double beat, double beats, const char* chord) {
    song.Chord(Pad, beat, beats, chord, 0.16f, 0.0f, 0.6f);
    const std::vector<double> tones = Tones(chord);
    const double root = Into(tones[0], 36.0);
    song.Play(SineBass, beat, 1.5, root, 0.45f, 0.0f, 0.0f);
    song.Play(SineBass, beat + 2.0, beats > 2.0 ? 1.0 : 0.5, beats > 2.0 ? root + 7.0 : root, 0.37f, 0.0f, 0.0f);
    // Guitar picking the chord upward in eighths.
    for (int k = 0; k < static_cast<int>(beats * 2.0); ++k) {
      const double tone = tones[static_cast<size_t>(k) % tones.size()] + (k % 4 == 3 ? 12.0 : 0.0);
      song.Play(Guitar, beat + 0.5 * k, 0.45, tone + 12.0, k % 2 ? 0.1f : 0.14f, -0.45f, 0.4f);
    }
  });
  for (int bar = 0; bar < 32; ++bar) {
    const double beat = bar * BAR;
    song.Play(Kick, beat, 0.5, 36, 0.3f, 0.0f, 0.0f);
    song.Play(Kick, beat + 2.0, 0.5, 36, 0.22f, 0.0f, 0.0f);
    for (int k = 0; k < 8; ++k) song.Play(Shaker, beat + 0.5 * k, 0.25, 0, k % 2 ? 0.7f : 0.45f, 0.45f, 0.2f);
    // The breeze: a soft open hat on the off-beats, and in the reprise a
    // ride that carries the tune home.
    song.Play(HiHat, beat + 1.5, 0.5, 0, 0.22f, -0.4f, 0.4f);
    song.Play(HiHat, beat + 3.5, 0.5, 0, 0.22f, -0.4f, 0.4f);
    if (reprise) {
      for (int k = 0; k < 4; ++k) song.Play(Ride, beat + k, 0.5, 0, k % 2 ? 0.12f : 0.18f, -0.3f, 0.3f);
    }
  }
  for (int pass = 0; pass < 2; ++pass) {
    const double start = pass * 16 * BAR;
    // In the bridge the glockenspiel leads and the flute answers below; the
    // reprise lifts the flute an octave for its second time round.
    const Instrument lead = bridge ? Vibes : Flute;
    const float level = bridge ? 0.42f : 0.55f;
    const double lift = reprise && pass == 1 ? 12.0 : 0.0;
    Phrase(song, lead, start, 8 * BAR, MELODY_A, level, 0.1f, 0.35f, lift);
    Phrase(song, lead, start + 8 * BAR, 8 * BAR, MELODY_B, level, 0.1f, 0.35f, lift);
    // A shadow of the tune, louder the second time round.
    const Instrument shadow = bridge ? Flute : Vibes;
    const float glock = (pass == 1 ? 0.22f : 0.16f) * (bridge || reprise ? 1.3f : 1.0f);
    const double below = bridge ? -12.0 : (reprise ? 0.0 : 12.0);
    Phrase(song, shadow, start, 8 * BAR, MELODY_A, glock, -0.2f, 0.5f, below);
    Phrase(song, shadow, start + 8 * BAR, 8 * BAR, MELODY_B, glock, -0.2f, 0.5f, below);
  }
  return song.Mix(0.6, 0.9f);
}

}  // namespace

Stereo LirraBreeze() { return InThreePasses(LirraBreezePart); }

namespace {

// A seaside jig in 6/8: squeezebox tune, plucked bass and guitar, woodblock.
// One beat here is an eighth note.
Section KelvantasCatchPart(double transpose, Pass pass) {
  const bool bridge = pass == Pass::BRIDGE;
  const bool reprise = pass == Pass::REPRISE;
  const double BAR = 6.0;
  const Progression A = {{"D3 F#3 A3", 6}, {"G3 B3 D4", 6}, {"D3 F#3 A3", 6}, {"A3 C#4 E4", 6},
                         {"D3 F#3 A3", 6}, {"G3 B3 D4", 6}, {"A3 C#4 E4", 6}, {"D3 F#3 A3", 6}};
  const Progression B = {{"D3 F#3 A3", 6}, {"E3 G3 B3", 6}, {"D3 F#3 A3", 6}, {"A3 C#4 E4", 6},
                         {"B3 D4 F#4", 6}, {"G3 B3 D4", 6}, {"A3 C#4 E4", 6}, {"D3 F#3 A3", 6}};
  const char* MELODY_A =
      "F#5/2 E5/1 D5/2 A4/1 | B4/1 A4/1 B4/1 D5/2 E5/1 | F#5/2 A5/1 G5/2 E5/1 | F#5/1 E5/1 D5/1 E5/3 |"
      "F#5/2 E5/1 D5/2 A4/1 | B4/1 A4/1 B4/1 D5/2 B4/1 | A4/1 F#4/1 A4/1 E5/2 C#5/1 | D5/4 r/2";
  const char* MELODY_B =
      "A5/2 F#5/1 A5/2 F#5/1 | G5/2 E5/1 G5/2 E5/1 | F#5/1 G5/1 A5/1 B5/2 A5/1 | G5/1 F#5/1 E5/1 F#5/1 E5/1 D5/1 |"
      "A5/2 F#5/1 A5/2 F#5/1 | G5/1 F#5/1 E5/1 D5/2 B4/1 | A4/1 B4/1 C#5/1 E5/2 C#5/1 | D5/4 r/2";
  const bool PART_IS_B[] = {false, false, true, true, false, false, true, true};
  Song song(330.0, 8 * 8 * BAR, 0.5, transpose);
  for (int part = 0; part < 8; ++part) {
    const double start = part * 8 * BAR;
    const Progression& chords = PART_IS_B[part] ? B : A;
    const char* melody = PART_IS_B[part] ? MELODY_B : MELODY_A;
    // In the bridge the flute takes the tune and the squeezebox shadows it;
    // in the reprise the vibes ring out the tune an octave up from the start
    // and the squeezebox comes in under them halfway.
    const Instrument lead = bridge ? Flute : (reprise && part < 4 ? Vibes : Squeezebox);
    const Instrument shadow = bridge ? Squeezebox : Flute;
    Phrase(song, lead, start, 8 * BAR, melody, bridge ? 0.45f : 0.5f, 0.15f, 0.25f, lead == Vibes ? 12.0 : 0.0);
    if (part % 2 == 1) Phrase(song, Squeezebox, start, 8 * BAR, melody, 0.22f, -0.15f, 0.25f, -12.0);
    if (part >= 4 || bridge) Phrase(song, shadow, start, 8 * BAR, melody, 0.2f, 0.4f, 0.4f, bridge ? 0.0 : 12.0);
    if (reprise && part >= 4) Phrase(song, Vibes, start, 8 * BAR, melody, 0.25f, -0.4f, 0.4f, 12.0);
    Each(chords, start, [&](double beat, double, const char* chord) {
      const double root = Into(Song::Root(chord), 38.0);
      // Oom-pah on each dotted quarter: bass, then a guitar chord.
      song.Play(PluckBass, beat, 2.0, root, 0.6f, 0.0f, 0.0f);
      song.Play(PluckBass, beat + 3.0, 2.0, root + 7.0, 0.5f, 0.0f, 0.0f);
      song.Chord(Guitar, beat + 2.0, 0.8, chord, 0.13f, -0.35f, 0.3f);
      song.Chord(Guitar, beat + 5.0, 0.8, chord, 0.11f, -0.35f, 0.3f);
    });
  }
  for (int bar = 0; bar < 64; ++bar) {
    const double beat = bar * BAR;
    static const float LEVELS[] = {0.45f, 0.0f, 0.18f, 0.35f, 0.0f, 0.18f};
    for (int k = 0; k < 6; ++k) {
      if (LEVELS[k] > 0.0f) song.Play(Woodblock, beat + k, 0.5, k % 3 ? 79 : 84, LEVELS[k], 0.3f, 0.15f);
    }
    song.Play(FrameDum, beat, 1.0, 0, 0.35f, 0.0f, 0.1f);
    song.Play(FrameDum, beat + 3.0, 1.0, 0, 0.25f, 0.0f, 0.1f);
    // The reprise's shaker on every eighth, the deck a-rattle.
    if (reprise) {
      for (int k = 0; k < 6; ++k) song.Play(Shaker, beat + k, 0.5, 0, k % 3 ? 0.2f : 0.32f, -0.45f, 0.2f);
    }
  }
  return song.Mix(0.55, 0.8f);
}

}  // namespace

Stereo KelvantasCatch() { return InThreePasses(KelvantasCatchPart); }

namespace {

// Mysterious woodland in D dorian: kalimba arpeggios over a low drone, a
// wooden flute, log drums and an owl now and then.
Section QuorbedForestPart(double transpose, Pass pass) {
  const bool bridge = pass == Pass::BRIDGE;
  const bool reprise = pass == Pass::REPRISE;
  const double BAR = 4.0;
  const Progression A = {{"D3 F3 A3", 4}, {"G3 B3 D4", 4}, {"D3 F3 A3", 4}, {"C3 E3 G3", 4},
                         {"D3 F3 A3", 4}, {"G3 B3 D4", 4}, {"F3 A3 C4", 4}, {"A3 C4 E4", 4}};
  const Progression B = {{"D3 F3 A3", 4}, {"G3 B3 D4", 4}, {"D3 F3 A3", 4}, {"C3 E3 G3", 4},
                         {"D3 F3 A3", 4}, {"G3 B3 D4", 4}, {"C3 E3 G3", 4}, {"D3 F3 A3", 4}};
  const char* MELODY_A =
      "D5/1.5 E5/.5 F5/1 A5/1 | G5/2 B4/1 D5/1 | A4/3 r/1 | C5/1 D5/.5 E5/.5 G5/1 E5/1 |"
      "D5/1.5 F5/.5 A5/1 C6/1 | B5/2 A5/1 G5/1 | A5/1 F5/1 C5/1 D5/1 | E5/3 r/1";
  const char* MELODY_B =
      "A5/2 G5/1 F5/1 | G5/1.5 A5/.5 B5/2 | A5/1 F5/1 D5/2 | E5/1 G5/1 C5/2 |"
      "D5/1 E5/1 F5/1 G5/1 | A5/1.5 B5/.5 G5/2 | F5/1 E5/1 C5/1 E5/1 | D5/4";
  const double LENGTH = 24 * BAR;
  Song song(84.0, LENGTH, 0.5, transpose);
  // The drone spans the whole loop; its release crossfades into its own swell.
  song.Play(Drone, 0.0, LENGTH, 38, 0.3f, -0.1f, 0.3f);
  song.Play(Drone, 0.0, LENGTH, 45, 0.2f, 0.1f, 0.3f);
  Each(Concat({A, A, B}), 0.0, [&](double beat, double, const char* chord) {
    const std::vector<double> t = Tones(chord);
    const double PATTERN[] = {t[0] + 12, t[2] + 12, t[1] + 12, t[2] + 12, t[0] + 24, t[2] + 12, t[1] + 12, t[2] + 12};
    for (int k = 0; k < 8; ++k) {
      song.Play(Kalimba, beat + 0.5 * k, 0.5, PATTERN[k], k % 2 ? 0.22f : 0.32f, k % 2 ? 0.35f : -0.35f, 0.5f);
    }
    song.Chord(Pad, beat, 4.0, chord, 0.08f, 0.0f, 0.7f);
  });
  for (int bar = 0; bar < 24; ++bar) {
    const double beat = bar * BAR;
    song.Play(LogDrum, beat, 1.0, 50, 0.5f, -0.2f, 0.3f);
    song.Play(LogDrum, beat + 1.5, 1.0, 57, 0.28f, 0.2f, 0.3f);
    song.Play(LogDrum, beat + 2.5, 1.0, 53, 0.34f, -0.1f, 0.3f);
    if (bar % 2 == 1) song.Play(LogDrum, beat + 3.5, 0.5, 57, 0.22f, 0.25f, 0.3f);
    for (int k = 0; k < 8; ++k) song.Play(Shaker, beat + 0.5 * k, 0.25, 0, k % 2 ? 0.6f : 0.36f, 0.5f, 0.4f);
    // Leaves rustling: a breathy swish across each bar.
    song.Play(Swish, beat, BAR, 0, 0.2f, -0.5f, 0.5f);
    if (bar >= 8) song.Play(Kick, beat, 0.5, 36, 0.28f, 0.0f, 0.0f);
  }
  // The bridge's reed plays the tune from the start, over the drone's new
  // root; in the reprise the flute opens with the B tune and the reed joins
  // an octave above for the last of it.
  const Instrument lead = bridge ? Reed : Flute;
  if (bridge) Phrase(song, lead, 0.0, 8 * BAR, MELODY_B, 0.3f, -0.05f, 0.5f, -12.0);
  if (reprise) Phrase(song, Flute, 0.0, 8 * BAR, MELODY_B, 0.35f, -0.05f, 0.5f);
  Phrase(song, lead, 8 * BAR, 8 * BAR, MELODY_A, bridge ? 0.3f : 0.5f, 0.05f, 0.5f, -12.0);
  Phrase(song, lead, 16 * BAR, 8 * BAR, MELODY_B, bridge ? 0.3f : 0.5f, 0.05f, 0.5f, -12.0);
  if (reprise) Phrase(song, Reed, 16 * BAR, 8 * BAR, MELODY_B, 0.18f, 0.3f, 0.5f);
  // Hoo-hoo, from somewhere off to the side.
  song.Line(Owl, 5 * BAR + 1.0, "A4/.5 r/.25 F4/1", 0.3f, -0.7f, 0.9f);
  song.Line(Owl, 21 * BAR + 2.0, "A4/.5 r/.25 F4/1", 0.26f, 0.7f, 0.9f);
  return song.Mix(0.8, 1.0f);
}

}  // namespace

Stereo QuorbedForest() { return InThreePasses(QuorbedForestPart); }

namespace {

// Smooth and laid back in F major: a gliding square lead over a warm pad,
// round bass and a gently swung hi-hat.
Section RumosGlidePart(double transpose, Pass pass) {
  const bool bridge = pass == Pass::BRIDGE;
  const bool reprise = pass == Pass::REPRISE;
  const double BAR = 4.0;
  const Progression A = {{"F3 A3 C4 E4", 4}, {"D3 F3 A3 C4", 4}, {"G3 Bb3 D4 F4", 4}, {"C3 E3 G3 Bb3", 4},
                         {"F3 A3 C4 E4", 4}, {"A3 C4 E4 G4", 4}, {"Bb2 D3 F3 A3", 4}, {"C3 E3 G3 Bb3", 4}};
  const Progression B = {{"Bb2 D3 F3 A3", 4}, {"A3 C4 E4 G4", 4}, {"G3 Bb3 D4 F4", 4}, {"C3 E3 G3 Bb3", 4},
                         {"F3 A3 C4 E4", 4},  {"D3 F3 A3 C4", 4}, {"G3 Bb3 D4 F4", 2}, {"C3 E3 G3 Bb3", 2},
                         {"F3 A3 C4 E4", 4}};
  const char* MELODY_A =
      "A4/1.5 C5/.5 F5/1 E5/1 | D5/2 r/.5 A4/.5 C5/.5 D5/.5 | F5/1.5 D5/.5 Bb4/1 G4/1 | C5/3 r/1 |"
      "A4/1.5 C5/.5 F5/1 G5/1 | A5/2 G5/1 E5/1 | F5/1 D5/1 Bb4/1.5 A4/.5 | G4/2 r/2";
  const char* MELODY_B =
      "D5/1 F5/1 A5/1.5 G5/.5 | E5/2 C5/2 | D5/1 Bb4/.5 D5/.5 G5/1 F5/1 | E5/1 G5/1 Bb5/2 |"
      "A5/1.5 G5/.5 F5/1 C5/1 | D5/1 F5/1 A5/2 | G5/1 F5/1 E5/1 G5/1 | F5/4";
  Song song(100.0, 32 * BAR, 0.6, transpose);
  // The tune opens lightly, with no drums but the hat, and fills out; the
  // reprise opens full, drops to the pad and the glide for its third eight
  // bars, and swells again into the loop.
  auto light = [&](int section) { return (pass == Pass::TUNE && section == 0) || (reprise && section == 2); };
  int section = 0;
  for (const Progression* part : {&A, &B, &A, &B}) {
    const double start = section * 8 * BAR;
    const bool soft = light(section);
    Each(*part, start, [&](double beat, double beats, const char* chord) {
      song.Chord(Pad, beat, beats, chord, soft ? 0.09f : 0.13f, 0.0f, 0.6f);
      const double root = Into(Song::Root(chord), 36.0);
      song.Play(SineBass, beat, 1.4, root, soft ? 0.35f : 0.6f, 0.0f, 0.0f);
      if (beats > 2.0 && !soft) {
        song.Play(SineBass, beat + 2.0, 1.0, root + 7.0, 0.5f, 0.0f, 0.0f);
        song.Play(SineBass, beat + 3.5, 0.5, root + 12.0, 0.35f, 0.0f, 0.0f);
      }
      if (section >= 2 || (reprise && !soft)) {
        song.Chord(EPiano, beat + 0.5, 1.0, chord, 0.07f, -0.35f, 0.4f, 12.0);
        if (beats > 2.0) song.Chord(EPiano, beat + 2.5, 1.0, chord, 0.06f, -0.35f, 0.4f, 12.0);
      }
    });
    ++section;
  }
  for (int bar = 0; bar < 32; ++bar) {
    const double beat = bar * BAR;
    const bool soft = light(bar / 8);
    if (!soft) {
      song.Play(Kick, beat, 0.5, 36, 0.45f, 0.0f, 0.0f);
      song.Play(Kick, beat + 2.5, 0.5, 36, 0.3f, 0.0f, 0.0f);
      song.Play(Brush, beat + 1.0, 0.5, 0, 0.3f, 0.1f, 0.3f);
      song.Play(Brush, beat + 3.0, 0.5, 0, 0.3f, 0.1f, 0.3f);
    }
    for (int k = 0; k < 8; ++k) {
      const bool open = bar % 2 == 1 && k == 7;
      const float level = (k % 2 ? 0.45f : 0.6f) * (soft ? 0.6f : 1.0f);
      song.Play(HiHat, beat + 0.5 * k, open ? 0.5 : 0.25, 0, level, 0.35f, 0.2f);
    }
    // A ride over the fuller stretches, a crash where the reprise swells back.
    if (bar >= 16 && !soft) {
      for (int k = 0; k < 4; ++k) song.Play(Ride, beat + k, 0.5, 0, k % 2 ? 0.2f : 0.3f, -0.35f, 0.3f);
    }
  }
  if (reprise) song.Play(Crash, 24 * BAR, 2.0, 0, 0.3f, 0.2f, 0.5f);
  for (int pass = 0; pass < 2; ++pass) {
    const double start = pass * 16 * BAR;
    // The bridge hands the tune to the vibes, the glide answering an octave down.
    const float level = bridge ? 0.4f : 0.42f;
    Phrase(song, bridge ? Vibes : GlideLead, start, 8 * BAR, MELODY_A, level * (light(2 * pass) ? 0.8f : 1.0f), 0.0f,
           0.35f);
    Phrase(song, bridge ? Vibes : GlideLead, start + 8 * BAR, 8 * BAR, MELODY_B, level, 0.0f, 0.35f);
    if (bridge) {
      Phrase(song, GlideLead, start, 8 * BAR, MELODY_A, 0.2f, -0.3f, 0.4f, -12.0);
      Phrase(song, GlideLead, start + 8 * BAR, 8 * BAR, MELODY_B, 0.2f, -0.3f, 0.4f, -12.0);
    }
  }
  return song.Mix(0.65, 0.9f);
}

}  // namespace

Stereo RumosGlide() { return InThreePasses(RumosGlidePart); }

namespace {

// The desert in E phrygian dominant: a plucked oud tune and a reedy answer
// over a drone fifth, strummed chords and the frame drum's dum-tek.
Section BrundyPyramidsPart(double transpose, Pass pass) {
  const bool bridge = pass == Pass::BRIDGE;
  const bool reprise = pass == Pass::REPRISE;
  const double BAR = 4.0;
  const Progression A = {{"E3 G#3 B3", 4}, {"F3 A3 C4", 4}, {"E3 G#3 B3", 4}, {"A3 C4 E4", 4},
                         {"E3 G#3 B3", 4}, {"A3 C4 E4", 4}, {"F3 A3 C4", 4}, {"E3 G#3 B3", 4}};
  const Progression B = {{"E3 G#3 B3", 4}, {"A3 C4 E4", 4}, {"D3 F3 A3", 4}, {"E3 G#3 B3", 4},
                         {"A3 C4 E4", 4}, {"D3 F3 A3", 4}, {"F3 A3 C4", 4}, {"E3 G#3 B3", 4}};
  const char* MELODY_A =
      "E4/.5 F4/.5 G#4/.5 A4/.5 B4/1 A4/.5 G#4/.5 | F4/1 G#4/.5 F4/.5 E4/2 |"
      "E4/.5 G#4/.5 B4/.5 C5/.5 D5/1 C5/.5 B4/.5 | C5/1 B4/.5 A4/.5 G#4/2 |"
      "B4/.5 C5/.5 B4/.5 A4/.5 G#4/1 A4/.5 B4/.5 | C5/1.5 B4/.5 A4/1 G#4/1 |"
      "F4/.5 G#4/.5 A4/.5 G#4/.5 F4/1 E4/.5 F4/.5 | E4/3 r/1";
  const char* MELODY_B =
      "B4/1 E5/1 D5/.5 C5/.5 B4/1 | C5/.5 D5/.5 C5/.5 B4/.5 A4/2 | D5/1 F5/1 E5/.5 D5/.5 C5/1 |"
      "B4/.5 C5/.5 B4/.5 A4/.5 G#4/2 | E5/1.5 D5/.5 C5/1 B4/1 | A4/1 C5/.5 B4/.5 A4/1 G#4/1 |"
      "F4/.5 E4/.5 F4/.5 G#4/.5 A4/1 G#4/.5 F4/.5 | E4/4";
  const double LENGTH = 32 * BAR;
  Song song(110.0, LENGTH, 0.5, transpose);
  song.Play(Drone, 0.0, LENGTH, 40, 0.3f, -0.15f, 0.3f);
  song.Play(Drone, 0.0, LENGTH, 47, 0.2f, 0.15f, 0.3f);
  Each(Concat({A, B, A, B}), 0.0, [&](double beat, double, const char* chord) {
    // A quick strum, low string first.
    const std::vector<double> tones = Tones(chord);
    for (size_t k = 0; k < tones.size(); ++k) {
      song.Play(Oud, beat + 0.04 * static_cast<double>(k), 1.5, tones[k], 0.16f, -0.4f, 0.3f);
    }
    const double root = Into(tones[0], 36.0);
    song.Play(PluckBass, beat, 1.5, root, 0.55f, 0.0f, 0.0f);
    song.Play(PluckBass, beat + 2.0, 1.0, root, 0.4f, 0.0f, 0.0f);
  });
  for (int bar = 0; bar < 32; ++bar) {
    const double beat = bar * BAR;
    // Maqsum: dum tek . tek dum . tek .
    song.Play(FrameDum, beat, 1.0, 0, 0.6f, 0.0f, 0.2f);
    song.Play(FrameTek, beat + 0.5, 0.5, 0, 0.35f, 0.25f, 0.2f);
    song.Play(FrameTek, beat + 1.5, 0.5, 0, 0.35f, 0.25f, 0.2f);
    song.Play(FrameDum, beat + 2.0, 1.0, 0, 0.5f, 0.0f, 0.2f);
    song.Play(FrameTek, beat + 3.0, 0.5, 0, 0.35f, 0.25f, 0.2f);
    song.Play(FrameTek, beat + 2.5, 0.5, 0, 0.12f, 0.3f, 0.2f);
    song.Play(FrameTek, beat + 3.5, 0.5, 0, 0.15f, 0.3f, 0.2f);
    // The reprise adds finger cymbals on the off-beats.
    if (reprise) {
      for (int k = 0; k < 4; ++k) song.Play(Ride, beat + k + 0.5, 0.5, 0, 0.14f, -0.3f, 0.4f);
    }
  }
  for (int pass = 0; pass < 2; ++pass) {
    const double start = pass * 16 * BAR;
    // In the bridge the reed leads from the first bar and the oud answers;
    // the reprise starts with the reed and the oud answering an octave up.
    const Instrument lead = bridge || (reprise && pass == 0) ? Reed : Oud;
    const Instrument answer = lead == Reed ? Oud : Reed;
    const bool reed = lead == Reed;
    Phrase(song, lead, start, 8 * BAR, MELODY_A, reed ? 0.3f : 0.6f, 0.1f, 0.3f, reed ? 12.0 : 0.0);
    Phrase(song, lead, start + 8 * BAR, 8 * BAR, MELODY_B, reed ? 0.3f : 0.6f, 0.1f, 0.3f, reed ? 12.0 : 0.0);
    if (pass == 1 || reed) {
      const double shift = bridge ? 0.0 : 12.0;
      Phrase(song, answer, start, 8 * BAR, MELODY_A, reed ? 0.4f : 0.2f, 0.35f, 0.45f, shift);
      Phrase(song, answer, start + 8 * BAR, 8 * BAR, MELODY_B, reed ? 0.4f : 0.2f, 0.35f, 0.45f, shift);
    }
  }
  return song.Mix(0.7, 0.9f);
}

}  // namespace

Stereo BrundyPyramids() { return InThreePasses(BrundyPyramidsPart); }

namespace {

// A retro diner: swung walking bass, electric piano comping, vibes and a
// muted horn on the tune, brushes, and a bright finale before it comes round.
Section TobbsCityDinerPart(double transpose, Pass pass) {
  const bool bridge = pass == Pass::BRIDGE;
  const bool reprise = pass == Pass::REPRISE;
  const double BAR = 4.0;
  const Progression A = {{"C3 E3 G3 A3", 4}, {"A2 C#3 E3 G3", 4}, {"D3 F3 A3 C4", 4}, {"G2 B2 D3 F3", 4},
                         {"C3 E3 G3 A3", 4}, {"A2 C#3 E3 G3", 4}, {"D3 F3 A3 C4", 2}, {"G2 B2 D3 F3", 2},
                         {"C3 E3 G3 A3", 4}};
  const Progression B = {{"F2 A2 C3 Eb3", 4}, {"F2 A2 C3 Eb3", 4}, {"C3 E3 G3 A3", 4},  {"A2 C#3 E3 G3", 4},
                         {"D3 F#3 A3 C4", 4}, {"D3 F#3 A3 C4", 4}, {"D3 F3 A3 C4", 4}, {"G2 B2 D3 F3", 4}};
  const Progression FINALE = {{"C3 E3 G3 A3", 4}, {"A2 C#3 E3 G3", 4}, {"D3 F3 A3 C4", 4}, {"G2 B2 D3 F3", 4},
                              {"C3 E3 G3 A3", 4}, {"F2 A2 C3 E3", 4},  {"G2 B2 D3 F3", 4}, {"C3 E3 G3 A3", 4}};
  const char* MELODY_A =
      "E5/1 G5/.5 A5/.5 G5/1 E5/1 | C#5/.5 E5/.5 G5/1 A5/2 | F5/1 A5/.5 C6/.5 A5/1 F5/1 | D5/.5 F5/.5 B5/1 G5/2 |"
      "E5/1 G5/.5 A5/.5 C6/1 A5/1 | G5/.5 E5/.5 C#5/1 E5/2 | D5/1 F5/1 G5/.5 B5/.5 D6/1 | C6/3 r/1";
  const char* MELODY_B =
      "A5/1 C6/.5 A5/.5 Eb5/1 F5/1 | A5/.5 G5/.5 F5/.5 Eb5/.5 C5/2 | E5/1 G5/.5 C6/.5 B5/1 A5/1 |"
      "G5/.5 E5/.5 C#5/1 A4/2 | F#5/1 A5/.5 C6/.5 A5/1 F#5/1 | E5/.5 F#5/.5 A5/1 C6/2 |"
      "D6/1 C6/.5 A5/.5 F5/1 D5/1 | B4/.5 D5/.5 F5/.5 A5/.5 G5/2";
  const char* MELODY_FINALE =
      "G5/.5 A5/.5 C6/.5 D6/.5 E6/2 | C#6/.5 D6/.5 E6/1 G6/2 | F6/1 E6/.5 D6/.5 C6/1 A5/1 | B5/1 D6/1 G6/2 |"
      "E6/1 D6/.5 C6/.5 A5/1 G5/1 | A5/.5 C6/.5 E6/1 D6/2 | D6/1 B5/1 G5/1 B5/1 | C6/2 r/2";
  const Progression chords = Concat({A, A, B, A, FINALE});
  const double LENGTH = 40 * BAR;
  Song song(140.0, LENGTH, 0.64, transpose);

  // Walking bass: root, third, fifth, then a half step into the next chord.
  double beat = 0.0;
  for (size_t i = 0; i < chords.size(); ++i) {
    const std::vector<double> tones = Tones(chords[i].chord);
    const double root = Into(tones[0], 33.0);
    const double next = Into(Song::Root(chords[(i + 1) % chords.size()].chord), 33.0);
    const double approach = next + ((next > root) ? -1.0 : 1.0);
    song.Play(WalkBass, beat, 0.9, root, 0.6f, 0.0f, 0.05f);
    if (chords[i].beats > 2.0) {
      song.Play(WalkBass, beat + 1.0, 0.9, root + (tones[1] - tones[0]), 0.5f, 0.0f, 0.05f);
      song.Play(WalkBass, beat + 2.0, 0.9, root + (tones[2] - tones[0]), 0.55f, 0.0f, 0.05f);
      song.Play(WalkBass, beat + 3.0, 0.9, approach, 0.5f, 0.0f, 0.05f);
    } else {
      song.Play(WalkBass, beat + 1.0, 0.9, approach, 0.5f, 0.0f, 0.05f);
    }
    beat += chords[i].beats;
  }
  Each(chords, 0.0, [&](double beat, double beats, const char* chord) {
    // Charleston comping: on the beat and on the "and" of two.
    song.Chord(EPiano, beat, 0.9, chord, 0.12f, -0.3f, 0.3f, 12.0);
    if (beats > 2.0) song.Chord(EPiano, beat + 1.5, 0.5, chord, 0.1f, -0.3f, 0.3f, 12.0);
  });
  for (int bar = 0; bar < 40; ++bar) {
    const double beat = bar * BAR;
    const bool last = bar == 39;
    static const double RIDE[] = {0.0, 1.0, 1.5, 2.0, 3.0, 3.5};
    for (double r : RIDE) {
      if (last && r >= 1.0) break;
      song.Play(Ride, beat + r, 0.5, 0, r == 1.5 || r == 3.5 ? 0.12f : 0.18f, 0.4f, 0.2f);
    }
    if (!last) {
      song.Play(Brush, beat + 1.0, 0.5, 0, 0.3f, -0.1f, 0.3f);
      song.Play(Brush, beat + 3.0, 0.5, 0, 0.3f, -0.1f, 0.3f);
      song.Play(Swish, beat, 4.0, 0, 0.06f, -0.1f, 0.2f);
    }
    for (int k = 0; k < (last ? 1 : 4); ++k) song.Play(Kick, beat + k, 0.5, 36, k % 2 ? 0.18f : 0.24f, 0.0f, 0.0f);
    if (bar % 2 == 1 && !last) {
      song.Play(HiHat, beat + 1.0, 0.2, 0, 0.1f, 0.3f, 0.1f);
      song.Play(HiHat, beat + 3.0, 0.2, 0, 0.1f, 0.3f, 0.1f);
    }
  }
  // The finale's last bar: a big chord hit, then the snare walks back in.
  const double hit = 39 * BAR;
  song.Play(Crash, hit, 2.0, 0, 0.35f, 0.2f, 0.5f);
  song.Chord(Horn, hit, 1.5, "C4 E4 G4 A4 D5", 0.22f, 0.0f, 0.4f);
  song.Line(Brush, hit + 2.0, "C4/.667 C4/.667 C4/.667", 0.35f, -0.1f, 0.3f);

  // The bridge and the reprise swap the voices: the horn states the tune,
  // the vibes answer, an octave up in the reprise, over a shaker.
  const bool swapped = bridge || reprise;
  const Instrument lead = swapped ? Horn : Vibes;
  const Instrument second = swapped ? Vibes : Horn;
  const double leadShift = swapped ? -12.0 : 0.0;
  const double secondShift = bridge ? 0.0 : (reprise ? 12.0 : -12.0);
  Phrase(song, lead, 0.0, 8 * BAR, MELODY_A, swapped ? 0.32f : 0.45f, 0.15f, 0.3f, leadShift);
  Phrase(song, second, 8 * BAR, 8 * BAR, MELODY_A, swapped ? 0.4f : 0.3f, 0.1f, 0.3f, secondShift);
  Phrase(song, lead, 16 * BAR, 8 * BAR, MELODY_B, swapped ? 0.32f : 0.45f, 0.15f, 0.3f, leadShift);
  if (reprise) {
    for (int bar = 0; bar < 39; ++bar) {
      for (int k = 0; k < 8; ++k) song.Play(Shaker, bar * BAR + 0.5 * k, 0.25, 0, k % 2 ? 0.3f : 0.2f, -0.45f, 0.2f);
    }
  }
  Phrase(song, Vibes, 24 * BAR, 8 * BAR, MELODY_A, 0.4f, 0.15f, 0.3f);
  Phrase(song, Horn, 24 * BAR, 8 * BAR, MELODY_A, 0.2f, -0.1f, 0.3f, -12.0);
  Phrase(song, Vibes, 32 * BAR, 8 * BAR, MELODY_FINALE, 0.4f, 0.15f, 0.3f);
  Phrase(song, Horn, 32 * BAR, 8 * BAR, MELODY_FINALE, 0.28f, -0.1f, 0.35f, -12.0);
  return song.Mix(0.55, 0.8f);
}

}  // namespace

Stereo TobbsCityDiner() { return InThreePasses(TobbsCityDinerPart); }

}  // namespace soundgen
