#pragma once

// The game screen's one typeface, a file of the resource folder.

inline constexpr const char* FONT_FACE = "VeraBd.ttf";
