#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// Play-field backgrounds, the journey's scenes and its map. Backgrounds are
// dimmed to half in play and cropped to the board's shape, so they are
// painted at medium value and low contrast with their motifs kept central.
namespace backgrounds {

struct Pattern {
    std::string folder;
    std::string name;
    std::function<void(cairo_t*, int, int)> paint;
};

// The built-in backgrounds, in the game's order.
std::vector<Pattern> BuiltInPatterns();
void Blank(cairo_t* cr, int w, int h);
// Level 0 to 17: six scenes of three levels each.
void JourneyScene(cairo_t* cr, int w, int h, int level);
void JourneyMap(cairo_t* cr, int w, int h);
// The trail in its five reveal regions; `glow` gives the wide soft halo.
void JourneyTrail(cairo_t* cr, int w, int h, bool glow);

}  // namespace backgrounds
