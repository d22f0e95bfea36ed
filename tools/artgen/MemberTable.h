#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// One image file of the package: its member name, its size and what paints it.
struct ImageMember {
    std::string name;
    int width;
    int height;
    std::function<void(cairo_t*, int width, int height)> paint;
};

// Every image the game loads, in a fixed order.
std::vector<ImageMember> AllImageMembers();
