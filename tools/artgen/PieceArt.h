#pragma once

#include "Paint.h"

#include <cairo.h>

// The pieces: seven normal kinds, the skull, the three magic kinds and the
// spider, each drawn into a 64 x 64 cell at the current origin. Expressions:
// 0 content, 1 delighted, 2 surprised, 3 worried.
namespace pieces {

enum Kind {
    Skull = 8,
    Rowbuilder = 9,
    Stone = 10,
    Wildcard = 11,
    Spider = 12,
};

paint::Rgb KindColor(int kind);  // kinds 1 to 7
void DrawPiece(cairo_t* cr, int kind, int expression);
// The piece scaled into the box (x, y, size, size).
void DrawPieceAt(cairo_t* cr, int kind, int expression, double x, double y, double size);

// Sheets: 8 x 4 cells of normal kinds and the skull; a flatter alternative;
// 3 x 4 cells of rowbuilder, stone and wildcard; the spider alone.
void PaintGlorpSheet(cairo_t* cr);
void PaintGlorpSheetFlat(cairo_t* cr);
void PaintMagicSheet(cairo_t* cr);
void PaintSpiderSheet(cairo_t* cr);

}  // namespace pieces
