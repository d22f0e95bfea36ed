#pragma once
// Every sound file the game loads, by package member path, with the function
// that renders it and how loud it must sound in the game.

#include <vector>

#include "Synth.h"

namespace soundgen {

// Every track plays at one loudness, at the music volume's default of 100 %,
// so switching tracks never jumps; low enough that the rewards, mastered
// under the effects' ceiling, still sound over it.
constexpr double MUSIC_LUFS = -19.0;

// What an effect is for sets how loud it sounds against the music in the
// game: the player's own touches under the tune yet plainly heard, what the
// board does about level with it, rewards over it.
enum class Role { INTERFACE, TOUCH, EVENT, CLEAR, FANFARE, MUSIC };

// The loudness a member must have as the game plays it, in LU against the
// music: the band the generator's check holds it to, and its middle, which
// the mastering aims at.
struct HeardLevel {
  double low;
  double high;
  double Target() const { return (low + high) / 2.0; }
};
HeardLevel HeardLevelOf(Role role);

// The game plays effects at the gain of their distance from the listener,
// panned into the stereo mix, and music at full gain: the loudness in the file that sounds `heard` LU
// against the music, and back.
double FileLufs(Role role, double heard);
double HeardLu(Role role, double fileLufs);

struct Member {
  const char* name;   // package member path
  Mono (*effect)();   // a mono effect, or null
  Stereo (*track)();  // a stereo music loop, or null
  Role role;
  // The integrated loudness the member is mastered to.
  double Lufs() const { return FileLufs(role, HeardLevelOf(role).Target()); }
};

const std::vector<Member>& Members();

}  // namespace soundgen
