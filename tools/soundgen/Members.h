#pragma once
// Every sound file the game loads, by package member path, with the function
// that renders it.

#include <vector>

#include "Synth.h"

namespace soundgen {

struct Member {
  const char* name;     // package member path
  Mono (*effect)();     // a mono effect, or null
  Stereo (*track)();    // a stereo music loop, or null
};

const std::vector<Member>& Members();

}  // namespace soundgen
