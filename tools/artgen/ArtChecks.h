#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// Measurements the image generator holds its art to; a failing figure stops
// the build. Each check reports its figures for the generator's --verbose.
namespace checks {

// A tiled image whose opposite edges must meet without a visible line.
struct TileRule {
    const char* member;  // member name under the theme's image folder
    bool across;         // repeats left to right
    bool down;           // repeats top to bottom
};
const std::vector<TileRule>& TileRules();

// Seam figures of one drawn tile, in 8-bit levels per channel: the step
// across each wrap against the largest step between neighbouring columns
// or rows inside the tile.
struct Seam {
    double across = 0, acrossInside = 0;
    double down = 0, downInside = 0;
};
Seam MeasureSeam(cairo_surface_t* surface);

// Appends a line per figure to report and a line per failure to failures.
void CheckSeam(const TileRule& rule, const Seam& seam, std::vector<std::string>& report,
               std::vector<std::string>& failures);

// A play-field background: its mean lightness and how far it strays from it
// (CIE L*, the standard deviation over the pixels), before the game dims it.
struct Backdrop {
    double lightness = 0, spread = 0;
};
Backdrop MeasureBackdrop(cairo_surface_t* surface);
// Pieces must stand out against it: medium value, low contrast.
void CheckBackdrop(const std::string& member, const Backdrop& backdrop, std::vector<std::string>& report,
                   std::vector<std::string>& failures);

// The seven normal kinds: how much of the cell each covers, how far apart
// their lightness lies, and how far apart their colours stay for a viewer
// without green or red cones (a simulation matrix in linear light).
void CheckPieces(std::vector<std::string>& report, std::vector<std::string>& failures);

}  // namespace checks
