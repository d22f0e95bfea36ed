#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

// Drawing primitives shared by every image, so that the whole set has one
// light (from the upper left), one outline and one face for baked text.
namespace paint {

struct Rgb {
    double r, g, b;
};

Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // toward white by t
Rgb Darker(Rgb c, double t);   // toward black by t

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Strokes the current path with round caps and joins.
void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// Paths (no fill or stroke).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed curve r(angle) sampled round the centre, angle 0 pointing right
// and growing clockwise on screen.
void PolarShape(cairo_t* cr, double cx, double cy, const std::function<double(double)>& radius,
                int steps = 180);
// A polygon with rounded corners of radius r.
void RoundedPolygon(cairo_t* cr, const double* xy, int points, double r);

using PathFn = std::function<void(cairo_t*)>;

// A glossy body in the box (x, y, w, h): radial gradient lit from 35 % / 30 %
// of the box, a darker inner shade of the outline, a specular ellipse at the
// upper left, a faint rim light at the lower right and a dark outline.
void GlossyBody(cairo_t* cr, const PathFn& shape, double x, double y, double w, double h, Rgb base,
                double outline = 2.0);
// The same lighting without the inner shade, for spheres drawn at any size.
void GlossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base, double outline = 2.0);
void Specular(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
void Outline(cairo_t* cr, const PathFn& shape, double width, double alpha = 0.6);

// Brushed steel / chrome: a vertical gradient in a rounded rectangle with a
// light top-left bevel and a dark bottom-right bevel.
void BevelPanel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom,
                double bevel = 2.0, bool outline = true);

// Text in the bold sans that matches the game's own font.
enum class Align { Left, Center, Right };
void Text(cairo_t* cr, const char* text, double size, double x, double y, Rgb fill,
          Align align = Align::Center, double outline = 0.0, Rgb outlineColor = {0, 0, 0});
// Width of a text at a size.
double TextWidth(cairo_t* cr, const char* text, double size);
// Largest size not above maxSize at which text fits in width.
double FitTextSize(cairo_t* cr, const char* text, double maxSize, double width);

// A white soft glow disc, alpha falling to 0 at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// Deterministic pseudo-random numbers, seeded per image.
class Random {
public:
    explicit Random(uint32_t seed) : state(seed * 2654435761u + 1) {}
    uint32_t Next();
    double Uniform();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint32_t state;
};

// Sets every pixel of the target surface to an opaque colour from f(x, y),
// evaluated at pixel centres in image coordinates.
void PixelFill(cairo_t* cr, const std::function<Rgb(double x, double y)>& f);

// Smooth value noise in [0, 1] with a period of `period` cells, so tiles wrap.
double Noise(double x, double y, int period, uint32_t seed);
double Fbm(double x, double y, int period, uint32_t seed, int octaves);

}  // namespace paint
