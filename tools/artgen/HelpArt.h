#pragma once

#include <cairo.h>

// The help pages' pictures, drawn from the same pieces and machinery as the
// game so that they match what the player sees.
namespace help {

void Transport(cairo_t* cr, int w, int h);
void Drop(cairo_t* cr, int w, int h);
void Cannon(cairo_t* cr, int w, int h);
void Danger(cairo_t* cr, int w, int h);
void Magic(cairo_t* cr, int w, int h);
void Tourney(cairo_t* cr, int w, int h);
void SpiderMove(cairo_t* cr, int w, int h);
void SpiderClear(cairo_t* cr, int w, int h);
void SpiderEmptySwap(cairo_t* cr, int w, int h);

}  // namespace help
