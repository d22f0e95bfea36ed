#pragma once

#include "WidgetArt.h"

#include <cairo.h>

// The piece builder: its screen furniture, its tinted buttons and icons, and
// the part images (heads, hair, eyebrows, eyes, mouths, noses) that it
// composes into piece sheets.
namespace builder {

enum class Feature { Head, Hair, Nose, Eyes, Eyebrows, Mouth };

// Light grey so that the game's tints show; rounded with radius r.
void TintButton(cairo_t* cr, int w, int h, double r, widgets::ButtonState state);
void Backdrop(cairo_t* cr, int w, int h);
void YellowTile(cairo_t* cr, int w, int h);
void FaceWindow(cairo_t* cr, int w, int h);
void ButtonWindow(cairo_t* cr, int w, int h);
void PaintBlob(cairo_t* cr, int w, int h);
void ArrowIcon(cairo_t* cr, int w, int h, bool lit);
void GrowIcon(cairo_t* cr, int w, int h, bool lit);
void FeatureIcon(cairo_t* cr, int w, int h, Feature feature);

// One part image: a size x size frame, or four frames stacked (expressions
// 0 to 3) when `rows` is set. Variants count from 1.
void PaintPart(cairo_t* cr, Feature feature, int variant, int size, bool rows);
// The part drawn in a 64-unit cell at the current origin.
void DrawPart(cairo_t* cr, Feature feature, int variant, int expression);

}  // namespace builder
