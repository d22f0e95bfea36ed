#include "Members.h"

#include <cmath>

#include "Effects.h"
#include "Music.h"
#include "sound/EffectDistance.h"

namespace soundgen {

HeardLevel HeardLevelOf(Role role) {
  switch (role) {
    case Role::INTERFACE:  // the spider's cursor clicks
      return {-5.0, -4.0};
    case Role::TOUCH:  // aiming, firing, sticking, bouncing
      return {-4.0, -3.0};
    case Role::EVENT:  // things the board does
      return {-2.0, -1.0};
    case Role::CLEAR:  // a cleared group, a blast, an alarm, a lost game
      return {-0.5, 0.5};
    case Role::FANFARE:  // rewards and the end of a game
      return {2.5, 3.5};
    case Role::MUSIC:
      break;
  }
  return {-0.5, 0.5};
}

namespace {

// OpenAL Soft spreads a mono effect in the middle over both speakers of its
// stereo output with this much less power than the file holds (read from
// its wave output, where the sound tests check it).
constexpr double MIDDLE_PAN_DB = -1.6;

double GainDb(Role role) {
  if (role == Role::MUSIC) return 0.0;
  return 20.0 * std::log10(static_cast<double>(effect_distance::HEARD_GAIN)) + MIDDLE_PAN_DB;
}

}  // namespace

double FileLufs(Role role, double heard) { return MUSIC_LUFS + heard - GainDb(role); }

double HeardLu(Role role, double fileLufs) { return fileLufs + GainDb(role) - MUSIC_LUFS; }

const std::vector<Member>& Members() {
  static const std::vector<Member> MEMBERS = {
      {"Themes/default/Sounds/cannon_prefire.ogg", CannonPrefire, nullptr, Role::TOUCH},
      {"Themes/default/Sounds/cannon_fire.ogg", CannonFire, nullptr, Role::TOUCH},
      {"Themes/default/Sounds/transport.ogg", Transport, nullptr, Role::CLEAR},
      {"Themes/default/Sounds/glorp_stick.ogg", GlorpStick, nullptr, Role::TOUCH},
      {"Themes/default/Sounds/glorp_bounce.ogg", GlorpBounce, nullptr, Role::TOUCH},
      {"Themes/default/Sounds/drill_press.ogg", DrillPress, nullptr, Role::CLEAR},
      {"Themes/default/Sounds/gong.ogg", Gong, nullptr, Role::CLEAR},
      {"Themes/default/Sounds/please.ogg", Please, nullptr, Role::EVENT},
      {"Themes/default/Sounds/fireworks_1.ogg", Fireworks1, nullptr, Role::CLEAR},
      {"Themes/default/Sounds/fireworks_2.ogg", Fireworks2, nullptr, Role::CLEAR},
      {"Themes/default/Sounds/stone_rumble.ogg", StoneRumble, nullptr, Role::EVENT},
      {"Themes/default/Sounds/stone_explode.ogg", StoneExplode, nullptr, Role::CLEAR},
      {"Themes/default/Sounds/rowbuilder.ogg", Rowbuilder, nullptr, Role::EVENT},
      {"Themes/default/Sounds/fanfare_full.ogg", FanfareFull, nullptr, Role::FANFARE},
      {"Themes/default/Sounds/fanfare_a.ogg", FanfareA, nullptr, Role::FANFARE},
      {"Themes/default/Sounds/fanfare_b.ogg", FanfareB, nullptr, Role::FANFARE},
      {"Themes/default/Sounds/fanfare_bonus.ogg", FanfareBonus, nullptr, Role::FANFARE},
      {"Themes/default/Sounds/wedied.ogg", WeDied, nullptr, Role::CLEAR},
      {"Themes/default/Sounds/spider_web.ogg", SpiderWeb, nullptr, Role::INTERFACE},
      {"Themes/default/Sounds/spider_move.ogg", SpiderMove, nullptr, Role::INTERFACE},
      // Music paths come from fixed tables; one differs in capitals from its title.
      {"BGM/Rumo's Glide.ogg", nullptr, RumosGlide, Role::MUSIC},
      {"BGM/Tobb's City Diner.ogg", nullptr, TobbsCityDiner, Role::MUSIC},
      {"BGM/Kelvanta's Catch Of The Day.ogg", nullptr, KelvantasCatch, Role::MUSIC},
      {"BGM/Brundy Pyramids.ogg", nullptr, BrundyPyramids, Role::MUSIC},
      {"BGM/Lirra Breeze.ogg", nullptr, LirraBreeze, Role::MUSIC},
      {"BGM/Quorbed Forest.ogg", nullptr, QuorbedForest, Role::MUSIC},
  };
  return MEMBERS;
}

}  // namespace soundgen
