#pragma once

// What the X server shows of the SDL window, row by row from the top, each
// pixel 0xRRGGBB. (OpenGL's front buffer reads back black under Xvfb.)

#include <cstdint>
#include <vector>

std::vector<uint32_t> ReadWindowPixels(int width, int height);
