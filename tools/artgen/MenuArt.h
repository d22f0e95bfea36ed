#pragma once

#include "WidgetArt.h"

#include <cairo.h>

// The loading panel, the main menu and the preferences window.
namespace menu {

void LoadingPanel(cairo_t* cr, int w, int h, bool lit);
void MenuBackdrop(cairo_t* cr, int w, int h);
void ColumnLine(cairo_t* cr, int w, int h);
void LogoWindow(cairo_t* cr, int w, int h);
void InnerShadow(cairo_t* cr, int w, int h);
void WindowCorner(cairo_t* cr, int w, int h);
void OptionsBackdrop(cairo_t* cr, int w, int h);
void GreenHiliter(cairo_t* cr, int w, int h);
void GearBadge(cairo_t* cr, int w, int h, bool lit);
void BluePanel(cairo_t* cr, int w, int h);
void CheeseIcon(cairo_t* cr, int w, int h);
// A title plate with the text baked in.
void Header(cairo_t* cr, int w, int h, const char* text);
void GameIcon(cairo_t* cr, int w, int h);
void BuilderLink(cairo_t* cr, int w, int h, widgets::ButtonState state);
void DisabledCross(cairo_t* cr, int w, int h);

// The game's name in the logo lettering, centred on (cx, cy).
void LogoText(cairo_t* cr, const char* text, double size, double cx, double cy);

}  // namespace menu
