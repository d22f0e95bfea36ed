#pragma once

// The size of a theme image that may not be loaded (the theme gives null
// while no loaded group holds it): 0, so that a widget on a screen without
// its art looks wrong instead of crashing.

#include "graphics/Image.h"

inline float WidthOf(const Image* image)
{
    return image != nullptr ? static_cast<float>(image->GetWidth()) : 0.0f;
}

inline float HeightOf(const Image* image)
{
    return image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
}
