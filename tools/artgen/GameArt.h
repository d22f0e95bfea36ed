#pragma once

#include <cairo.h>

// The game screen: heads-up display, board layers, the player's machinery,
// spider mode, particles and overlays, and the puzzle editor's marks.
namespace game {

void HudTitle(cairo_t* cr, int w, int h, const char* text);
void ScoreWindow(cairo_t* cr, int w, int h);
void HudLogo(cairo_t* cr, int w, int h);
void DangerTitle(cairo_t* cr, int w, int h);
void MeterTrack(cairo_t* cr, int w, int h);
void MeterBar(cairo_t* cr, int w, int h);
void MeterBorder(cairo_t* cr, int w, int h);

// Five 44-px frames; the barrel turns about (22, 118) of a frame.
void GunBarrel(cairo_t* cr, int w, int h);
void GunWindow(cairo_t* cr, int w, int h);
void GunGlass(cairo_t* cr, int w, int h);
// Seven frames turning from facing right (0) to facing left (6).
void Robot(cairo_t* cr, int w, int h);
void GlobeGlass(cairo_t* cr, int w, int h);
void GlobeStand(cairo_t* cr, int w, int h);

void HazardBricks(cairo_t* cr, int w, int h);
void SilverBar(cairo_t* cr, int w, int h);
void PressPlate(cairo_t* cr, int w, int h);
void Screw(cairo_t* cr, int w, int h);

void WebBackdrop(cairo_t* cr, int w, int h);
void WebShoot(cairo_t* cr, int w, int h);
void WebIcon(cairo_t* cr, int w, int h);
void CannonIcon(cairo_t* cr, int w, int h);
void CornerWeb(cairo_t* cr, int w, int h);

void RockChips(cairo_t* cr, int w, int h);
void SmokePuffs(cairo_t* cr, int w, int h);
void GradCircle(cairo_t* cr, int w, int h);
void PlainCircle(cairo_t* cr, int w, int h);

void PausedPanel(cairo_t* cr, int w, int h);
void BonusPanel(cairo_t* cr, int w, int h);
void Hilite(cairo_t* cr, int w, int h);
void MarkerRing(cairo_t* cr, int w, int h);
void Eraser(cairo_t* cr, int w, int h);

// Pieces of the machinery, also used by the help pictures.
void DrawBarrel(cairo_t* cr, double pivotX, double pivotY, double recoil, int flash);
void DrawPorthole(cairo_t* cr, double cx, double cy, double r);
void DrawWeb(cairo_t* cr, double cx, double cy, double radius, int spokes, double alpha, double width);

}  // namespace game
