#pragma once

// Angle constants of the game, in single precision. PI is the float nearest
// 3.14159 (not nearest pi): angles stored or replayed depend on this value.

constexpr float PI = 3.14159f;
constexpr float PI_2 = 2.0f * PI;  // 6.28318
