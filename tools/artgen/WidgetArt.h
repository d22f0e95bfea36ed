#pragma once

#include <cairo.h>

// Widgets shared by the screens: button caps and middles, dialog frame
// pieces, spinner and text field, check boxes, scroll bar, boxes and frames,
// menu captions and tabs. Pieces that the game tiles or stretches are cut
// from one larger virtual widget, so their edges always line up.
namespace widgets {

enum class ButtonState { Normal = 0, Rollover = 1, Down = 2 };

void ButtonCap(cairo_t* cr, int w, int h, ButtonState state);
void ButtonMiddle(cairo_t* cr, int w, int h, ButtonState state);

enum class DialogPart { TopLeft, TopMid, TopRight, MidLeft, Mid, MidRight, BotLeft, BotMid, BotRight };
void DialogPiece(cairo_t* cr, int w, int h, DialogPart part);

void FieldEdge(cairo_t* cr, int w, int h);
void FieldMiddle(cairo_t* cr, int w, int h);
void SpinArrow(cairo_t* cr, int w, int h, bool up, bool lit);

void CheckBox(cairo_t* cr, int w, int h, bool checked);
void RadioButton(cairo_t* cr, int w, int h, bool checked);

void ScrollEnd(cairo_t* cr, int w, int h);
void ScrollMiddle(cairo_t* cr, int w, int h);
void ScrollBall(cairo_t* cr, int w, int h);

void BoxCorner(cairo_t* cr, int w, int h);
void BoxTopEdge(cairo_t* cr, int w, int h);
void BoxSideEdge(cairo_t* cr, int w, int h);
void BoxMiddle(cairo_t* cr, int w, int h);

void FrameCorner(cairo_t* cr, int w, int h);
void FramePiece(cairo_t* cr, int w, int h);

void MenuCaption(cairo_t* cr, int w, int h, const char* text, bool lit);
void MenuArrow(cairo_t* cr, int w, int h, bool lit);
void Tab(cairo_t* cr, int w, int h, bool front);
void InsetWindow(cairo_t* cr, int w, int h);

}  // namespace widgets
