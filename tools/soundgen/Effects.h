#pragma once
// The game's sound effects, each rendered as mono at EFFECT_RATE and faded at
// both ends so it starts and stops cleanly. The generator masters each to its
// loudness with the peak held under EFFECT_PEAK.

#include "Synth.h"

namespace soundgen {

constexpr long EFFECT_RATE = 44100;  // the sparkles and crackles reach past 11 kHz
constexpr float EFFECT_PEAK = 0.8f;  // the ceiling, with room for the encoder's overshoot

Mono CannonPrefire();
Mono CannonFire();
Mono Transport();
Mono GlorpStick();
Mono GlorpBounce();
Mono DrillPress();
Mono Gong();
Mono Please();
Mono Fireworks1();
Mono Fireworks2();
Mono StoneRumble();
Mono StoneExplode();
Mono Rowbuilder();
Mono FanfareFull();
Mono FanfareA();
Mono FanfareB();
Mono FanfareBonus();
Mono WeDied();
Mono SpiderWeb();
Mono SpiderMove();

}  // namespace soundgen
