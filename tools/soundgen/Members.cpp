#include "Members.h"

#include "Effects.h"
#include "Music.h"

namespace soundgen {

namespace {

// Effect levels by role, in LUFS: the player's own touches quietest, what
// the game rewards loudest.
constexpr double INTERFACE = -22.0;  // the spider's cursor clicks
constexpr double TOUCH = -19.0;      // aiming, firing, sticking, bouncing
constexpr double EVENT = -16.0;      // things the board does
constexpr double CLEAR = -14.0;      // a cleared group, a blast, an alarm, a lost game
constexpr double FANFARE = -12.0;    // rewards and the end of a game

}  // namespace

const std::vector<Member>& Members() {
  static const std::vector<Member> MEMBERS = {
      {"Themes/default/Sounds/cannon_prefire.ogg", CannonPrefire, nullptr, TOUCH},
      {"Themes/default/Sounds/cannon_fire.ogg", CannonFire, nullptr, TOUCH},
      {"Themes/default/Sounds/transport.ogg", Transport, nullptr, CLEAR},
      {"Themes/default/Sounds/glorp_stick.ogg", GlorpStick, nullptr, TOUCH},
      {"Themes/default/Sounds/glorp_bounce.ogg", GlorpBounce, nullptr, TOUCH},
      {"Themes/default/Sounds/drill_press.ogg", DrillPress, nullptr, CLEAR},
      {"Themes/default/Sounds/gong.ogg", Gong, nullptr, CLEAR},
      {"Themes/default/Sounds/please.ogg", Please, nullptr, EVENT},
      {"Themes/default/Sounds/fireworks_1.ogg", Fireworks1, nullptr, CLEAR},
      {"Themes/default/Sounds/fireworks_2.ogg", Fireworks2, nullptr, CLEAR},
      {"Themes/default/Sounds/stone_rumble.ogg", StoneRumble, nullptr, EVENT},
      {"Themes/default/Sounds/stone_explode.ogg", StoneExplode, nullptr, CLEAR},
      {"Themes/default/Sounds/rowbuilder.ogg", Rowbuilder, nullptr, EVENT},
      {"Themes/default/Sounds/fanfare_full.ogg", FanfareFull, nullptr, FANFARE},
      {"Themes/default/Sounds/fanfare_a.ogg", FanfareA, nullptr, FANFARE},
      {"Themes/default/Sounds/fanfare_b.ogg", FanfareB, nullptr, FANFARE},
      {"Themes/default/Sounds/fanfare_bonus.ogg", FanfareBonus, nullptr, FANFARE},
      {"Themes/default/Sounds/wedied.ogg", WeDied, nullptr, CLEAR},
      {"Themes/default/Sounds/spider_web.ogg", SpiderWeb, nullptr, INTERFACE},
      {"Themes/default/Sounds/spider_move.ogg", SpiderMove, nullptr, INTERFACE},
      // Music paths come from fixed tables; one differs in capitals from its title.
      {"BGM/Rumo's Glide.ogg", nullptr, RumosGlide, MUSIC_LUFS},
      {"BGM/Tobb's City Diner.ogg", nullptr, TobbsCityDiner, MUSIC_LUFS},
      {"BGM/Kelvanta's Catch Of The Day.ogg", nullptr, KelvantasCatch, MUSIC_LUFS},
      {"BGM/Brundy Pyramids.ogg", nullptr, BrundyPyramids, MUSIC_LUFS},
      {"BGM/Lirra Breeze.ogg", nullptr, LirraBreeze, MUSIC_LUFS},
      {"BGM/Quorbed Forest.ogg", nullptr, QuorbedForest, MUSIC_LUFS},
  };
  return MEMBERS;
}

}  // namespace soundgen
