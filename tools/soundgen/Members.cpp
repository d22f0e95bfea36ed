#include "Members.h"

#include "Effects.h"
#include "Music.h"

namespace soundgen {

const std::vector<Member>& Members() {
  static const std::vector<Member> MEMBERS = {
      {"Themes/default/Sounds/cannon_prefire.ogg", CannonPrefire, nullptr},
      {"Themes/default/Sounds/cannon_fire.ogg", CannonFire, nullptr},
      {"Themes/default/Sounds/transport.ogg", Transport, nullptr},
      {"Themes/default/Sounds/glorp_stick.ogg", GlorpStick, nullptr},
      {"Themes/default/Sounds/glorp_bounce.ogg", GlorpBounce, nullptr},
      {"Themes/default/Sounds/drill_press.ogg", DrillPress, nullptr},
      {"Themes/default/Sounds/gong.ogg", Gong, nullptr},
      {"Themes/default/Sounds/please.ogg", Please, nullptr},
      {"Themes/default/Sounds/fireworks_1.ogg", Fireworks1, nullptr},
      {"Themes/default/Sounds/fireworks_2.ogg", Fireworks2, nullptr},
      {"Themes/default/Sounds/stone_rumble.ogg", StoneRumble, nullptr},
      {"Themes/default/Sounds/stone_explode.ogg", StoneExplode, nullptr},
      {"Themes/default/Sounds/rowbuilder.ogg", Rowbuilder, nullptr},
      {"Themes/default/Sounds/fanfare_full.ogg", FanfareFull, nullptr},
      {"Themes/default/Sounds/fanfare_a.ogg", FanfareA, nullptr},
      {"Themes/default/Sounds/fanfare_b.ogg", FanfareB, nullptr},
      {"Themes/default/Sounds/fanfare_bonus.ogg", FanfareBonus, nullptr},
      {"Themes/default/Sounds/wedied.ogg", WeDied, nullptr},
      {"Themes/default/Sounds/spider_web.ogg", SpiderWeb, nullptr},
      {"Themes/default/Sounds/spider_move.ogg", SpiderMove, nullptr},
      // Music paths come from fixed tables; one differs in capitals from its title.
      {"BGM/Rumo's Glide.ogg", nullptr, RumosGlide},
      {"BGM/Tobb's City Diner.ogg", nullptr, TobbsCityDiner},
      {"BGM/Kelvanta's Catch Of The Day.ogg", nullptr, KelvantasCatch},
      {"BGM/Brundy Pyramids.ogg", nullptr, BrundyPyramids},
      {"BGM/Lirra Breeze.ogg", nullptr, LirraBreeze},
      {"BGM/Quorbed Forest.ogg", nullptr, QuorbedForest},
  };
  return MEMBERS;
}

}  // namespace soundgen
