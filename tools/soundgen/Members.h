#pragma once
// Every sound file the game loads, by package member path, with the function
// that renders it and the loudness it is mastered to.

#include <vector>

#include "Synth.h"

namespace soundgen {

struct Member {
  const char* name;     // package member path
  Mono (*effect)();     // a mono effect, or null
  Stereo (*track)();    // a stereo music loop, or null
  double lufs;          // integrated loudness after mastering
};

// Music plays at full gain and effects at about half, so this one level for
// every track leaves the louder effects on top.
constexpr double MUSIC_LUFS = -16.0;

const std::vector<Member>& Members();

}  // namespace soundgen
