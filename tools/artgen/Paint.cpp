/*
 * Provides the shared drawing tools: colour arithmetic, path builders, shaded bodies and panels,
 * text, direct pixel filling, and repeatable random numbers and noise. The path builders only
 * append to the current path and leave filling or stroking to the caller. The shaded painters
 * finish their drawing themselves and restore the context's settings, though cairo's save and
 * restore do not bring back a path. GlossyBall builds on GlossyBody, which in turn uses Specular
 * and Outline. Random numbers and noise depend only on their seeds and inputs, so pictures come
 * out the same on every run.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace paint {

// Takes 0xRRGGBB and ignores the top byte. 0xFFC83D becomes about (1.0, 0.784, 0.239).
Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so values outside that range run past the two
// colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Uses up the current path and leaves the round cap and join, the width and the colour set in the
// context.
void Stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, c, alpha);
    cairo_stroke(cr);
}

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners may take at most half the shorter side, or the arcs would overlap. A height of 21.84
    // with r = 12 is drawn with 10.92.
    r = std::min(r, std::min(w, h) / 2);
    // Starts a fresh subpath, so no line is drawn from an earlier point to the first arc. The
    // straight sides come from cairo_arc itself, which connects each arc to the one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // rx and ry must not be zero, as cairo puts the context into an error state on a scale that
    // cannot be inverted.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Points are transformed as they are added, so the ellipse stays in the path after the
    // restore, and a later stroke has an even width instead of a stretched one.
    cairo_restore(cr);
}

// Samples radius at equal angles, starting to the right of the centre and going clockwise on
// screen, as y points down. The last point is not a repeat of the first; closing the path adds
// that side.
void PolarShape(cairo_t* cr, double cx, double cy, const std::function<double(double)>& radius,
                int steps) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        double r = radius(a);
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// xy holds n points as x, y pairs, and the indices wrap round so that the first and last corners
// have neighbours too. Neighbouring points must differ and three in a row must not lie on one
// line, because the side lengths and the bisector's length are divisors.
void RoundedPolygon(cairo_t* cr, const double* xy, int n, double r) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        double px = xy[2 * ((i + n - 1) % n)], py = xy[2 * ((i + n - 1) % n) + 1];
        double cx = xy[2 * i], cy = xy[2 * i + 1];
        double nx = xy[2 * ((i + 1) % n)], ny = xy[2 * ((i + 1) % n) + 1];
        double ax = px - cx, ay = py - cy, bx = nx - cx, by = ny - cy;
        double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        ax /= la; ay /= la; bx /= lb; by /= lb;
        // Rounding can push the product of two unit vectors just past 1 or -1, where acos has no
        // result; hence the clamp.
        double angle = std::acos(std::clamp(ax * bx + ay * by, -1.0, 1.0));
        // d is how far from the corner the rounding starts. Half the shorter side is the limit, so
        // the cuts of two neighbouring corners cannot overlap, and the radius is then worked back
        // from d. A right angle with r = 10 and a shorter side of 12 gets d = 6 and a radius of 6.
        double d = std::min(r / std::tan(angle / 2), std::min(la, lb) / 2);
        double rr = d * std::tan(angle / 2);
        double sx = cx + ax * d, sy = cy + ay * d, ex = cx + bx * d, ey = cy + by * d;
        if (i == 0)
            cairo_move_to(cr, sx, sy);
        else
            cairo_line_to(cr, sx, sy);
        // Centre of the corner circle along the bisector.
        double bisx = ax + bx, bisy = ay + by, bl = std::hypot(bisx, bisy);
        // Corner, tangent point and circle centre form a right triangle with legs d and rr, so the
        // centre lies at the hypotenuse's length.
        double dist = std::hypot(d, rr);
        double ccx = cx + bisx / bl * dist, ccy = cy + bisy / bl * dist;
        double a0 = std::atan2(sy - ccy, sx - ccx), a1 = std::atan2(ey - ccy, ex - ccx);
        // The sign tells which way the outline turns here. For a square drawn clockwise on screen
        // it is negative and the arc runs with growing angles; inward corners take the other
        // direction. The wrong choice would go the long way round the circle.
        double cross = ax * by - ay * bx;
        if (cross < 0)
            cairo_arc(cr, ccx, ccy, rr, a0, a1);
        else
            cairo_arc_negative(cr, ccx, ccy, rr, a0, a1);
    }
    cairo_close_path(cr);
}

// Draws a unit circle under a tilted, stretched transform, which shapes the gradient along with
// it. The current path must be empty on entry, since it would be filled too.
void Specular(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, -0.2, 0.1, 0, 0, 1);
    AddStop(p, 0, {1, 1, 1}, alpha);
    AddStop(p, 0.6, {1, 1, 1}, alpha * 0.55);
    AddStop(p, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Discards the caller's path and strokes the shape centred on its edge, so half of the width falls
// outside the shape.
void Outline(cairo_t* cr, const PathFn& shape, double width, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// shape is called three times, for the fill, the inner shade and the outline, so it must only add
// to the path and give the same one each time. The box x, y, w, h does not limit the drawing; it
// places the lights.
void GlossyBody(cairo_t* cr, const PathFn& shape, double x, double y, double w, double h, Rgb base,
                double outline) {
    cairo_save(cr);
    double lx = x + w * 0.35, ly = y + h * 0.30;
    // Distance from the light to the box's farthest corner, so the gradient reaches its darkest
    // colour just there. For a box of 100 by 100 that is hypot(65, 70), about 95.5.
    double reach = std::hypot(std::max(lx - x, x + w - lx), std::max(ly - y, y + h - ly));
    cairo_pattern_t* p = cairo_pattern_create_radial(lx, ly, 0, lx, ly, reach);
    AddStop(p, 0, Lighter(base, 0.55));
    AddStop(p, 0.45, base);
    AddStop(p, 1, Darker(base, 0.25));
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // From here to the restore everything stays inside the shape. The clip also uses up the path,
    // so the shape is built anew below.
    cairo_clip(cr);

    // Darker inner shade along the outline repeats the shape at small sizes.
    cairo_new_path(cr);
    shape(cr);
    // The clip hides the outer half of this stroke. With an outline of 2 it is 6 wide, 3 of them
    // inside, and the black outline later covers 1, so a band of 2 remains.
    cairo_set_line_width(cr, outline * 3);
    SetColor(cr, Darker(base, 0.2), 0.8);
    cairo_stroke(cr);

    // Rim light at the lower right.
    cairo_pattern_t* rim = cairo_pattern_create_radial(x + w * 0.75, y + h * 0.85, 0,
                                                       x + w * 0.75, y + h * 0.85, w * 0.35);
    AddStop(rim, 0, Lighter(base, 0.5), 0.45);
    AddStop(rim, 1, Lighter(base, 0.5), 0);
    cairo_set_source(cr, rim);
    cairo_paint(cr);
    cairo_pattern_destroy(rim);

    Specular(cr, x + w * 0.32, y + h * 0.22, w * 0.2, h * 0.11, 0.8);
    cairo_restore(cr);
    // Comes after the restore, because the clip would cut away the outline's outer half.
    Outline(cr, shape, outline);
}

void GlossyBall(cairo_t* cr, double cx, double cy, double r, Rgb base, double outline) {
    GlossyBody(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); }, cx - r, cy - r, 2 * r,
               2 * r, base, outline);
}

void BevelPanel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom,
                double bevel, bool outline) {
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, r);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_clip(cr);
    if (bevel > 0) {
        // Light top-left edge, dark bottom-right edge.
        cairo_set_line_width(cr, bevel * 2);
        cairo_new_path(cr);
        cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
        cairo_pattern_add_color_stop_rgba(edge, 0, 1, 1, 1, 0.75);
        // Two stops at the same offset switch from white to black where both are fully
        // transparent, so no grey shows between the light and dark edges.
        cairo_pattern_add_color_stop_rgba(edge, 0.5, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(edge, 0.5, 0, 0, 0, 0.0);
        cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0.45);
        RoundedRect(cr, x, y, w, h, r);
        cairo_set_source(cr, edge);
        cairo_stroke(cr);
        cairo_pattern_destroy(edge);
    }
    cairo_restore(cr);
    if (outline) {
        cairo_save(cr);
        cairo_new_path(cr);
        RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
        cairo_set_line_width(cr, 1);
        SetColor(cr, Hex(0x1A1F33), 0.9);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

namespace {
// Shared by measuring and drawing, so that a width from TextWidth holds for what Text paints.
void SelectFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}
}  // namespace

// Returns the advance, which includes the spacing around the letters and can differ from the width
// of the visible ink.
double TextWidth(cairo_t* cr, const char* text, double size) {
    cairo_save(cr);
    SelectFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_restore(cr);
    return e.x_advance;
}

double FitTextSize(cairo_t* cr, const char* text, double maxSize, double width) {
    double w = TextWidth(cr, text, maxSize);
    // Width grows in proportion to size, so one division is enough: text 400 wide at size 30 gets
    // 21.75 for a space of 290. Text that fits is never enlarged, and empty text keeps maxSize.
    return w <= width ? maxSize : maxSize * width / w;
}

void Text(cairo_t* cr, const char* text, double size, double x, double y, Rgb fill, Align align,
          double outline, Rgb outlineColor) {
    cairo_save(cr);
    SelectFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double left = x;
    if (align == Align::Center)
        left = x - e.x_advance / 2;
    else if (align == Align::Right)
        left = x - e.x_advance;
    // y is the vertical centre of capitals.
    double baseline = y + size * 0.36;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, text);
    if (outline > 0) {
        // Doubled because the fill, drawn afterwards, covers the half that lies inside the
        // letters.
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr, outlineColor);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fades to half strength at 0.4 of the radius and to nothing at its edge. The caller's path is
// dropped, and the gradient stays as the context's source.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(p, 0, c, alpha);
    AddStop(p, 0.4, c, alpha * 0.5);
    AddStop(p, 1, c, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Replaces every pixel of the target image with an opaque colour, regardless of clip, transform or
// earlier drawing. The target must be an image surface with 32-bit pixels. f is given the pixel's
// centre, so the first pixel is (0.5, 0.5).
void PixelFill(cairo_t* cr, const std::function<Rgb(double, double)>& f) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Clamps and then rounds to the nearest step: 0.5 gives 128 and 1.0 gives 255.
    auto channel = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            Rgb c = f(x + 0.5, y + 0.5);
            row[x] = 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
}

// A xorshift generator: each result is also the next state. Zero would only ever produce zero, so
// the state must start from another value.
uint32_t Random::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Keeps the upper 24 bits, so the result can be 0 but stays below 1.
double Random::Uniform() { return (Next() >> 8) / double(1u << 24); }

namespace {
double Lattice(int x, int y, int period, uint32_t seed) {
    // The second remainder brings negative coordinates into range: with a period of 8, -1 becomes
    // 7. The wrapping is what makes the noise repeat, and period must be above zero.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // Unsigned arithmetic wraps on overflow by definition, which the mixing relies on. The low 24
    // bits of the result are then mapped to 0 to 1, both ends included.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}
// Runs from 0 to 1 with a flat slope at both ends, so the noise shows no creases at the cell
// borders. 0.25 becomes about 0.156.
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double Noise(double x, double y, int period, uint32_t seed) {
    // floor rounds downwards for negative input as well, so the fractions stay between 0 and 1; a
    // plain cast would round towards zero.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = Smooth(x - x0), fy = Smooth(y - y0);
    double a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
    double c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
    // Blends along x on the cell's upper and lower sides, then between those two results along y.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double Fbm(double x, double y, int period, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, so the finer layers are not shrunken copies of the first.
        sum += amp * Noise(x, y, period, seed + o * 101);
        total += amp;
        // Coordinates and period double together, so all octaves repeat over the same distance and
        // the sum still tiles.
        x *= 2; y *= 2; period *= 2; amp *= 0.5;
    }
    // Dividing by the weights used, 0.9375 for four octaves, keeps the result between 0 and 1. At
    // least one octave is needed, or this would be 0 / 0.
    return sum / total;
}

}  // namespace paint
