#pragma once

// Where the player's effects stand from the listener. OpenAL's clamped
// inverse-distance model fades an effect from full gain at the reference
// distance; the listener stands at (0, 0, 1), at least the maximum distance
// from every effect, so each is heard at the gain of that distance. The
// sound generator masters the effects against the same figure.

namespace effect_distance {

constexpr float ROLLOFF = 2.0f;
constexpr float REFERENCE = 0.7f;
constexpr float MAXIMUM = 1.0f;
// 0.7 / (0.7 + 2 * (1 - 0.7)), about 0.54, or 5.4 dB down.
constexpr float HEARD_GAIN = REFERENCE / (REFERENCE + ROLLOFF * (MAXIMUM - REFERENCE));

}  // namespace effect_distance
