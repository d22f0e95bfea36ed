/*
 * Draws cartoon face parts and the panels, buttons and icons that go with them, all through cairo.
 * Face parts are laid out in a cell of 64 by 64 units: PaintPart clips and scales a cell to
 * pixels, then DrawPart picks the routine for the feature, and FeatureIcon reuses the same
 * routines at a larger zoom. Eyes are painted in their own colours, while the other parts are
 * built from white and greys with dark lines, so that multiplying by a tint colours them and
 * leaves the lines dark. The window, button and backdrop painters work directly in the width and
 * height they are given. Nothing is kept between calls except what stays in the cairo context, so
 * the order of painting decides what covers what.
 */
#include "BuilderArt.h"

#include "Paint.h"

#include <cmath>

using namespace paint;

namespace builder {

namespace {

const Rgb kLine = Hex(0x1A1F33);
const Rgb kInk = Hex(0x1E1428);
const Rgb kWhite = Hex(0xFFFFFF);
const Rgb kGrey = Hex(0xB8BCC6);

// White-to-grey fill for tinted parts, lit from the upper left.
void TintFill(cairo_t* cr, double x, double y, double w, double h) {
    // Both circles share a centre 35% across and 30% down the box, and the radius is 0.85 of the
    // longer side. DrawHead's box (3, 4, 58, 58) gives centre (23.3, 21.4) and radius 49.3. The
    // box only places the light; the current path decides what gets filled.
    cairo_pattern_t* p = cairo_pattern_create_radial(x + w * 0.35, y + h * 0.3, 0, x + w * 0.35,
                                                     y + h * 0.3, std::max(w, h) * 0.85);
    AddStop(p, 0, kWhite);
    AddStop(p, 0.5, Hex(0xEDEEF2));
    AddStop(p, 1, kGrey);
    cairo_set_source(cr, p);
    // The path is kept so that the caller can stroke its outline straight after the fill.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so this gives up just the local one.
    cairo_pattern_destroy(p);
}

// ---- Heads ----------------------------------------------------------------

void HeadShape(cairo_t* cr, int variant) {
    // Variants count from 1 and wrap, so 15 draws the same head as 1. Number 14 has no case of its
    // own and lands in the default.
    switch ((variant - 1) % 14 + 1) {
    case 1: cairo_arc(cr, 32, 33, 28.5, 0, 2 * M_PI); break;
    case 2: RoundedRect(cr, 5, 6, 54, 54, 15); break;
    case 3: Ellipse(cr, 32, 33, 23, 29); break;
    case 4: Ellipse(cr, 32, 35, 29, 24); break;
    case 5: {  // egg, narrow on top
        // An ellipse in polar form with half-axes 24 and 28.5. With y pointing down, the factor is
        // 1.09 at the bottom and 0.91 at the top, which makes the egg taper upward.
        PolarShape(cr, 32, 34, [](double a) {
            double c = std::cos(a) / 24, s = std::sin(a) / 28.5;
            return (1 + 0.09 * std::sin(a)) / std::sqrt(c * c + s * s);
        });
        break;
    }
    case 6: {  // pear, wide at the bottom
        // The radius is 30.5 at the bottom, 23.5 at the sides and 22.5 at the top.
        PolarShape(cr, 32, 34, [](double a) { return 25.0 + 4.0 * std::sin(a) - 1.5 * std::cos(2 * a); });
        break;
    }
    case 7: {  // hexagon
        double pts[12];
        // The first corner lies at angle 0, so the hexagon has points at left and right (x = 2 and
        // 62) and flat edges above and below.
        for (int i = 0; i < 6; ++i) {
            pts[2 * i] = 32 + 30 * std::cos(i * M_PI / 3);
            pts[2 * i + 1] = 33 + 30 * std::sin(i * M_PI / 3);
        }
        RoundedPolygon(cr, pts, 6, 7);
        break;
    }
    case 8:  // flower
        // Taking the absolute value turns three cosine waves into six petals, with radii from 23.5
        // to 29.5. The quarter-turn offset puts a petal at the very top, and the power below 1
        // makes the petals fuller and the notches narrower.
        PolarShape(cr, 32, 33, [](double a) { return 23.5 + 6.0 * std::pow(std::fabs(std::cos(3 * (a + M_PI / 2))), 0.7); });
        break;
    case 9: {  // rounded diamond
        const double pts[] = {32, 5, 61, 34, 32, 62, 3, 34};
        RoundedPolygon(cr, pts, 4, 16);
        break;
    }
    case 10: {  // soft triangle
        const double pts[] = {32, 5, 61, 59, 3, 59};
        RoundedPolygon(cr, pts, 3, 12);
        break;
    }
    case 11:  // cloud
        // As with the flower, the absolute value doubles the count: eight shallow bumps between
        // radius 25 and 28.
        PolarShape(cr, 32, 34, [](double a) { return 25.0 + 3.0 * std::fabs(std::cos(4 * a)); });
        break;
    case 12:  // star
        PolarShape(cr, 32, 34.5, [](double a) {
            // t runs from 0 in a notch to 1 at a point, and the offset sets one of the five points
            // upright. The power above 1 thins the points; the radius goes from 21 to 31.5.
            double t = 0.5 + 0.5 * std::cos(5 * (a + M_PI / 2));
            return 21.0 + 10.5 * std::pow(t, 1.7);
        });
        break;
    case 13:  // squircle
        PolarShape(cr, 32, 33, [](double a) {
            double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
            // This is the curve x^4 + y^4 = 28^4 in polar form: radius 28 along the axes and about
            // 33.3 on the diagonals, which gives the squared-off corners.
            return 28.0 / std::pow(std::pow(c, 4) + std::pow(s, 4), 0.25);
        });
        break;
    default:  // bean: wider on one side
        // The radius is 28 on the right but 23 on the left.
        PolarShape(cr, 32, 33, [](double a) { return 27.0 + 2.5 * std::cos(a) - 1.5 * std::cos(2 * a); });
        break;
    }
}

// Fills the head, shades the inside of its edge, adds a highlight and draws the rim last, so that
// the rim lies over all of the shading.
void DrawHead(cairo_t* cr, int variant) {
    // A dark rim, because the composed sheet makes half-transparent edges opaque.
    cairo_new_path(cr);
    HeadShape(cr, variant);
    TintFill(cr, 3, 4, 58, 58);
    cairo_save(cr);
    // With the clip set to the head itself, just the inner half of the 6-unit stroke shows, a soft
    // grey band 3 units wide. The path is preserved because that stroke needs it.
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 6);
    SetColor(cr, Hex(0xA8ACB8), 0.7);
    cairo_stroke_preserve(cr);
    // The stroke kept the head's outline as the current path, so it is dropped before the
    // highlight is drawn.
    cairo_new_path(cr);
    Specular(cr, 22, 15, 11, 6, 0.9);
    cairo_restore(cr);
    // Restoring lifts the clip, so the rim can show its full 2.4 width. The current path is not
    // part of cairo's saved state, so the head shape has to be built again.
    cairo_new_path(cr);
    HeadShape(cr, variant);
    Stroke(cr, Hex(0x101018), 2.4);
}

// ---- Hair -----------------------------------------------------------------

void TintShape(cairo_t* cr, double x, double y, double w, double h) {
    TintFill(cr, x, y, w, h);
    Stroke(cr, kLine, 1.8);
}

// Variants wrap after 10, and the tenth is the default case. The numbers given to TintShape are a
// rough box around each shape that positions the shading and cuts nothing off.
void DrawHair(cairo_t* cr, int variant) {
    switch ((variant - 1) % 10 + 1) {
    case 1:  // three spikes
        cairo_move_to(cr, 18, 12);
        cairo_line_to(cr, 20, 1.5);
        cairo_line_to(cr, 27, 8);
        cairo_line_to(cr, 32, 0.5);
        cairo_line_to(cr, 37, 8);
        cairo_line_to(cr, 44, 1.5);
        cairo_line_to(cr, 46, 12);
        cairo_curve_to(cr, 38, 9, 26, 9, 18, 12);
        cairo_close_path(cr);
        TintShape(cr, 18, 0, 28, 12);
        break;
    case 2:  // single curl
        // The curl is an open line with no area to fill, so it is stroked twice along the same
        // curve: dark at 5.5, then white at 3, which leaves a dark rim of 1.25 on either side.
        // Both copies of the curve must stay identical.
        cairo_move_to(cr, 30, 8);
        cairo_curve_to(cr, 22, 2, 30, -2, 36, 2);
        cairo_curve_to(cr, 42, 6, 36, 12, 32, 9);
        cairo_curve_to(cr, 30, 7, 32, 5, 34, 6);
        Stroke(cr, kLine, 5.5);
        cairo_move_to(cr, 30, 8);
        cairo_curve_to(cr, 22, 2, 30, -2, 36, 2);
        cairo_curve_to(cr, 42, 6, 36, 12, 32, 9);
        cairo_curve_to(cr, 30, 7, 32, 5, 34, 6);
        Stroke(cr, kWhite, 3);
        break;
    case 3:  // mohawk
        cairo_move_to(cr, 25, 10);
        for (int i = 0; i < 5; ++i) {
            // Tips stand at x = 26.5, 29.5 and so on to 38.5, alternating between y = 0.5 and 2,
            // with a notch at y = 6 after each.
            cairo_line_to(cr, 26.5 + i * 3, 0.5 + (i % 2) * 1.5);
            cairo_line_to(cr, 28 + i * 3, 6);
        }
        cairo_line_to(cr, 40, 10);
        cairo_close_path(cr);
        TintShape(cr, 25, 0, 15, 10);
        break;
    case 4:  // bowl fringe
        cairo_move_to(cr, 5, 28);
        cairo_curve_to(cr, 2, 2, 62, 2, 59, 28);
        cairo_curve_to(cr, 52, 20, 44, 22, 40, 18);
        cairo_curve_to(cr, 34, 22, 28, 22, 24, 18);
        cairo_curve_to(cr, 18, 22, 10, 20, 5, 28);
        cairo_close_path(cr);
        TintShape(cr, 5, 4, 54, 24);
        break;
    case 5:  // side buns
        // The buns go first so that the band of hair painted next covers their inner edges.
        for (double x : {9.0, 55.0}) {
            cairo_arc(cr, x, 13, 8, 0, 2 * M_PI);
            TintShape(cr, x - 8, 5, 16, 16);
        }
        cairo_move_to(cr, 12, 14);
        cairo_curve_to(cr, 20, 3, 44, 3, 52, 14);
        cairo_curve_to(cr, 44, 9, 20, 9, 12, 14);
        cairo_close_path(cr);
        TintShape(cr, 12, 4, 40, 10);
        break;
    case 6:  // swoop across the brow
        cairo_move_to(cr, 8, 22);
        cairo_curve_to(cr, 8, 2, 50, -2, 60, 18);
        cairo_curve_to(cr, 46, 10, 30, 14, 8, 22);
        cairo_close_path(cr);
        TintShape(cr, 8, 2, 52, 20);
        break;
    case 7:  // flat top
        RoundedRect(cr, 12, 1, 40, 13, 3);
        TintShape(cr, 12, 1, 40, 13);
        // Grooves at x = 17 to 47 in steps of 5 are gathered into one path and stroked together
        // after the loop.
        for (double x = 17; x < 50; x += 5) {
            cairo_move_to(cr, x, 3);
            cairo_line_to(cr, x, 11);
        }
        Stroke(cr, Hex(0x8A8E98), 1);
        break;
    case 8:  // waves down the sides
        cairo_move_to(cr, 4, 38);
        // The first curve runs over the top of the head and the remaining ones come back along the
        // inside, so the filled area is a band that leaves the face open.
        cairo_curve_to(cr, -2, 4, 66, 4, 60, 38);
        cairo_curve_to(cr, 62, 30, 54, 26, 56, 18);
        cairo_curve_to(cr, 44, 10, 20, 10, 8, 18);
        cairo_curve_to(cr, 10, 26, 2, 30, 4, 38);
        cairo_close_path(cr);
        TintShape(cr, 2, 6, 60, 32);
        break;
    case 9:  // leaf sprout
        cairo_move_to(cr, 32, 6);
        cairo_curve_to(cr, 32, 3, 33, 1.5, 34, 1);
        Stroke(cr, kLine, 2);
        cairo_move_to(cr, 33.5, 2);
        cairo_curve_to(cr, 37, -1, 44, 0, 47, 3);
        cairo_curve_to(cr, 43, 7.5, 37, 7, 33.5, 2);
        cairo_close_path(cr);
        TintShape(cr, 33, 0, 14, 7);
        cairo_move_to(cr, 30.5, 2.5);
        cairo_curve_to(cr, 27, 0, 21, 1, 19, 4);
        cairo_curve_to(cr, 23, 7, 28, 6, 30.5, 2.5);
        cairo_close_path(cr);
        TintShape(cr, 19, 0, 12, 7);
        break;
    default:  // beanie with a bobble
        // Dome, brim and bobble are painted in that order, each hiding part of the outline beneath
        // it.
        cairo_move_to(cr, 7, 20);
        cairo_curve_to(cr, 7, 2, 57, 2, 57, 20);
        cairo_close_path(cr);
        TintShape(cr, 7, 4, 50, 16);
        RoundedRect(cr, 5, 16, 54, 7, 3);
        TintShape(cr, 5, 16, 54, 7);
        cairo_arc(cr, 32, 4.5, 4, 0, 2 * M_PI);
        TintShape(cr, 28, 0.5, 8, 8);
        break;
    }
}

// ---- Eyebrows (4 expressions) ---------------------------------------------

void BrowPair(cairo_t* cr, int e, const std::function<void(cairo_t*, double cx, double cy, double tilt, bool left)>& one) {
    // Raised for delight and surprise, inner ends up when worried.
    double y = e == 2 ? 14 : e == 1 ? 16 : 19;
    // Tilt is how far the inner end of a brow rises, since the callbacks subtract it from y.
    // Worried gives 4 units up, delighted 1 unit down.
    double tilt = e == 3 ? 4 : e == 1 ? -1 : 0;
    // The last argument marks the brow on the left of the picture; the callback uses it to mirror
    // its shape.
    one(cr, 22.5, y, tilt, true);
    one(cr, 41.5, y, tilt, false);
}

void DrawEyebrows(cairo_t* cr, int variant, int e) {
    int v = (variant - 1) % 10 + 1;
    // A single stroke spans both eyes here, so this variant bypasses BrowPair. Its height formula
    // repeats the one in BrowPair, and the two should change together.
    if (v == 5) {  // unibrow
        double y = e == 2 ? 14 : e == 1 ? 16 : 19;
        // An offset for the middle of the brow: 3 units above y when worried, otherwise 1 or 2
        // below it.
        double mid = e == 3 ? -3 : e == 1 ? 1 : 2;
        cairo_move_to(cr, 12, y + 2);
        cairo_curve_to(cr, 20, y - 3, 28, y + mid, 32, y + mid);
        cairo_curve_to(cr, 36, y + mid, 44, y - 3, 52, y + 2);
        Stroke(cr, kLine, 6.5);
        cairo_move_to(cr, 12, y + 2);
        cairo_curve_to(cr, 20, y - 3, 28, y + mid, 32, y + mid);
        cairo_curve_to(cr, 36, y + mid, 44, y - 3, 52, y + 2);
        Stroke(cr, kWhite, 3.5);
        return;
    }
    BrowPair(cr, e, [v](cairo_t* c, double cx, double cy, double tilt, bool left) {
        double dir = left ? 1 : -1;  // toward the middle
        // The outer and inner ends. The left brow at 22.5 runs from 16 to 28, and the right one at
        // 41.5 runs from 48 to 36, so both are drawn from the temple toward the nose.
        double ox = cx - dir * 6.5, ix = cx + dir * 5.5;
        // Strokes one arched curve in dark and again in white on top. The dark pass is 2.5 wider,
        // so the rim is 1.25 on each side whatever the width.
        auto line = [&](double width, double arch) {
            cairo_move_to(c, ox, cy + 1);
            cairo_curve_to(c, ox + dir * 3, cy - arch, ix - dir * 3, cy - arch - tilt, ix, cy - tilt);
            Stroke(c, kLine, width + 2.5);
            cairo_move_to(c, ox, cy + 1);
            cairo_curve_to(c, ox + dir * 3, cy - arch, ix - dir * 3, cy - arch - tilt, ix, cy - tilt);
            Stroke(c, kWhite, width);
        };
        switch (v) {
        case 1: line(2, 3); break;        // thin arch
        case 2: line(4.5, 1.5); break;    // thick
        case 3: line(3, 5); break;        // high arch
        case 4: {                          // stern, angled down inside
            cairo_move_to(c, ox, cy - 2);
            // The inner end sits 4 units below the outer one at rest. A worried tilt of 4 moves it
            // to cy - 4, above the outer end, so the slope reverses.
            cairo_line_to(c, ix, cy + 2 - tilt * 1.5);
            Stroke(c, kLine, 6);
            cairo_move_to(c, ox, cy - 2);
            cairo_line_to(c, ix, cy + 2 - tilt * 1.5);
            Stroke(c, kWhite, 3.5);
            break;
        }
        case 6:  // dots
            for (double t : {0.0, 1.0}) {
                // The dots sit at 25% and 75% of the brow, and just the inner one is moved by the
                // tilt.
                cairo_arc(c, ox + (ix - ox) * (0.25 + t * 0.5), cy - tilt * t, 2.6, 0, 2 * M_PI);
                SetColor(c, kWhite);
                cairo_fill_preserve(c);
                Stroke(c, kLine, 1.4);
            }
            break;
        case 7: {  // wavy
            cairo_move_to(c, ox, cy);
            // Twelve short segments follow one full sine wave of height 1.4, while the tilt is
            // blended in along the length.
            for (int i = 1; i <= 12; ++i) {
                double t = i / 12.0;
                cairo_line_to(c, ox + (ix - ox) * t, cy - tilt * t + 1.4 * std::sin(t * 2 * M_PI));
            }
            Stroke(c, kLine, 5);
            cairo_move_to(c, ox, cy);
            for (int i = 1; i <= 12; ++i) {
                double t = i / 12.0;
                cairo_line_to(c, ox + (ix - ox) * t, cy - tilt * t + 1.4 * std::sin(t * 2 * M_PI));
            }
            Stroke(c, kWhite, 2.5);
            break;
        }
        case 8: {  // short dash
            double mx = (ox + ix) / 2;
            cairo_move_to(c, mx - 3.5, cy);
            cairo_line_to(c, mx + 3.5, cy - tilt * 0.6);
            Stroke(c, kLine, 6);
            cairo_move_to(c, mx - 3.5, cy);
            cairo_line_to(c, mx + 3.5, cy - tilt * 0.6);
            Stroke(c, kWhite, 3.5);
            break;
        }
        case 9: line(6, 2); break;  // bushy
        default: {                  // feathery tufts
            // Three slanted strokes at 20%, 50% and 80% of the brow, raised by none, half and all
            // of the tilt. All the dark strokes go down before any white one: they are 4.5 wide
            // but 3.6 apart, so drawing tuft by tuft would put dark edges over white already
            // painted.
            for (int i = 0; i < 3; ++i) {
                double x = ox + (ix - ox) * (0.2 + 0.3 * i);
                cairo_move_to(c, x - dir * 2, cy + 2 - tilt * i / 2);
                cairo_line_to(c, x + dir * 2, cy - 3 - tilt * i / 2);
            }
            Stroke(c, kLine, 4.5);
            for (int i = 0; i < 3; ++i) {
                double x = ox + (ix - ox) * (0.2 + 0.3 * i);
                cairo_move_to(c, x - dir * 2, cy + 2 - tilt * i / 2);
                cairo_line_to(c, x + dir * 2, cy - 3 - tilt * i / 2);
            }
            Stroke(c, kWhite, 2);
            break;
        }
        }
    });
}

// ---- Eyes (4 expressions, full colour) ------------------------------------

struct EyeStyle {
    // Half-width and half-height of the white of the eye, in cell units.
    double rx, ry;
    uint32_t iris;
    // An iris radius of 0 means the eye has a pupil and no iris. A slit pupil takes its height
    // from the iris radius, so a slit style needs a non-zero one.
    double irisR, pupilR;
    bool slit;
};

// Indexed by variant - 1. OneEye also tests for variants 4, 5 and 7 by number, so moving rows
// means changing those tests as well.
const EyeStyle kEyes[10] = {
    {7, 8, 0x3A7BD5, 4.5, 2.2, false},   // big blue
    {4, 4, 0x1E1428, 0, 3.2, false},     // dots
    {7, 6, 0x3CB44B, 4, 2, false},       // green oval
    {8, 9, 0x8E5BD9, 5.5, 2.5, false},   // large violet with sparkle
    {6.5, 5, 0x8A5A2A, 3.8, 2, false},   // sleepy brown
    {7, 7, 0xE0B000, 5, 1.2, true},      // cat
    {7.5, 7.5, 0x1E1428, 0, 3.5, false}, // googly
    {6, 7, 0x2EC4B6, 4, 2, false},       // teal
    {6.5, 7, 0xE0302A, 4.2, 1.8, false}, // red
    {7, 7, 0xF06CB0, 4.5, 2, false},     // pink heart-bright
};

// Paints one eye from back to front: white, iris, pupil, highlight, then a lid if there is one,
// and the outline again at the end. Expression 1 is a closed eye and skips all of that.
void OneEye(cairo_t* cr, const EyeStyle& s, double cx, double cy, int e, bool left, int v) {
    if (e == 1) {  // closed, delighted
        // An arc is joined by a line to any current point, so the path is cleared first. The
        // angles pass through 1.5 pi, which is the top when y points down, so the closed eye
        // curves upward.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + s.ry * 0.5, s.rx * 1.05, M_PI * 1.12, M_PI * 1.88);
        Stroke(cr, kInk, 2.8);
        return;
    }
    // Surprise makes the white 15% wider and 20% taller, and the scale below shrinks iris and
    // pupil to 70%.
    double rx = s.rx * (e == 2 ? 1.15 : 1), ry = s.ry * (e == 2 ? 1.2 : 1);
    Ellipse(cr, cx, cy, rx, ry);
    SetColor(cr, kWhite);
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 1.7);
    cairo_save(cr);
    // The ellipse is built a second time to serve as a clip, which keeps the iris, pupil and lid
    // within the white.
    Ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    double look = v == 7 ? (left ? -2 : 2.5) : 0.6;  // googly eyes look apart
    double py = cy + (v == 7 ? (left ? 1.5 : -1) : 0.8);
    double scale = e == 2 ? 0.7 : 1;
    if (s.irisR > 0) {
        cairo_arc(cr, cx + look, py, s.irisR * scale, 0, 2 * M_PI);
        // The radius is not scaled, so a surprised eye shows just the inner, lighter 70% of the
        // gradient.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx + look, py - 1, 0, cx + look, py, s.irisR);
        AddStop(p, 0, Lighter(Hex(s.iris), 0.4));
        AddStop(p, 1, Darker(Hex(s.iris), 0.2));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    if (s.slit)
        Ellipse(cr, cx + look, py, s.pupilR * scale, s.irisR * 0.85 * scale);
    else
        cairo_arc(cr, cx + look, py, s.pupilR * scale, 0, 2 * M_PI);
    SetColor(cr, kInk);
    cairo_fill(cr);
    // The highlight has the same upper-left offset in both eyes instead of being mirrored, so the
    // light seems to come from one side.
    cairo_arc(cr, cx + look - 1.5, py - 1.8, 1.3, 0, 2 * M_PI);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    if (v == 4) {
        cairo_arc(cr, cx + look + 1.6, py + 1.6, 0.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    if (e == 3 || v == 5) {
        // Lid over the top: drooping outward when worried, flat when sleepy.
        double inner = left ? 1 : -1;
        // Height of the lid's inner end above the eye's centre, as a share of ry; the outer end is
        // fixed at 0.1. For a worried eye with ry = 8 the lid edge is 4 units above centre near
        // the nose and 0.8 at the temple. Without worry both ends are at 0.1 and the edge is
        // level.
        double lift = e == 3 ? 0.5 : 0.1;
        // The lid reaches one unit past the eye on the top and sides so that no white shows there,
        // and the clip trims the excess.
        cairo_move_to(cr, cx - rx - 1, cy - ry - 1);
        cairo_line_to(cr, cx + rx + 1, cy - ry - 1);
        cairo_line_to(cr, cx + rx + 1, cy - ry * (inner > 0 ? lift : 0.1));
        cairo_line_to(cr, cx - rx - 1, cy - ry * (inner > 0 ? 0.1 : lift));
        cairo_close_path(cr);
        SetColor(cr, Hex(0xD8C8B8));
        cairo_fill(cr);
        cairo_move_to(cr, cx - rx - 1, cy - ry * (inner > 0 ? 0.1 : lift));
        cairo_line_to(cr, cx + rx + 1, cy - ry * (inner > 0 ? lift : 0.1));
        Stroke(cr, kInk, 1.6);
    }
    cairo_restore(cr);
    // The iris and lid may have covered the inner half of the first outline, so it is stroked
    // again once the clip is gone.
    Ellipse(cr, cx, cy, rx, ry);
    Stroke(cr, kInk, 1.7);
}

// The eye centres match the x positions used by BrowPair. The variant must be 1 or more, because v
// - 1 indexes kEyes.
void DrawEyes(cairo_t* cr, int variant, int e) {
    int v = (variant - 1) % 10 + 1;
    const EyeStyle& s = kEyes[v - 1];
    OneEye(cr, s, 22.5, 28, e, true, v);
    OneEye(cr, s, 41.5, 28, e, false, v);
}

// ---- Mouths (4 expressions) -----------------------------------------------

void DrawMouth(cairo_t* cr, int variant, int e) {
    int v = (variant - 1) % 10 + 1;
    double cx = 32, cy = 45;
    // Gives 12.5 for variant 1, 17.5 for variant 3 and 10 for variants 4 and 8.
    double w = 10 + (v % 4) * 2.5;  // widths vary with the variant
    auto outlined = [&](double x, double y, double bw, double bh) {
        TintFill(cr, x, y, bw, bh);
        Stroke(cr, kLine, 1.8);
    };
    // Surprised and worried return before the switch on the variant, so in those two expressions
    // the variant changes just the size of the mouth.
    if (e == 2) {  // surprised: an "o", sized by the variant
        double r = 3.5 + (v % 3);
        Ellipse(cr, cx, cy + 1, r * 0.85, r);
        SetColor(cr, Hex(0x3A2A30));
        cairo_fill_preserve(cr);
        Stroke(cr, kLine, 1.8);
        // The opening is dark and would hardly show a tint; this white ring around it carries the
        // colour.
        Ellipse(cr, cx, cy + 1, r * 0.85 + 1.2, r + 1.2);
        Stroke(cr, kWhite, 1.6);
        return;
    }
    if (e == 3) {  // worried: wavy lips
        // The first pass lays the wide dark line and the second the narrower white one, a scheme
        // the other line mouths below share. The wave makes one and a half periods across the
        // width.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, cx - w / 2, cy + 1);
            for (int i = 1; i <= 16; ++i) {
                double t = i / 16.0;
                cairo_line_to(cr, cx - w / 2 + w * t, cy + 1 + 1.8 * std::sin(t * 3 * M_PI));
            }
            Stroke(cr, pass == 0 ? kLine : kWhite, pass == 0 ? 5 : 2.5);
        }
        return;
    }
    bool big = e == 1;
    // Delight widens the mouth by 40%, for example from 12.5 to 17.5.
    double mw = big ? w * 1.4 : w;
    switch (v) {
    case 2: case 5: case 8: {  // open grin with teeth
        double h = big ? 10 : 7;
        cairo_move_to(cr, cx - mw / 2, cy - 2);
        // The curve reaches three quarters of the way down to its control points, so with h = 7
        // the lowest point is 4.75 below cy, which leaves room for fangs that end at cy + 4.
        cairo_curve_to(cr, cx - mw / 2, cy + h, cx + mw / 2, cy + h, cx + mw / 2, cy - 2);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x3A2A30));
        cairo_fill_preserve(cr);
        Stroke(cr, kLine, 1.8);
        RoundedRect(cr, cx - mw / 2 + 2, cy - 1.5, mw - 4, 3, 1);
        SetColor(cr, kWhite);
        cairo_fill(cr);
        if (v == 5) {  // fangs
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, cx + s * mw * 0.28 - 1.8, cy);
                cairo_line_to(cr, cx + s * mw * 0.28, cy + 4);
                cairo_line_to(cr, cx + s * mw * 0.28 + 1.8, cy);
                SetColor(cr, kWhite);
                cairo_fill(cr);
            }
        }
        if (v == 8) {  // tongue
            Ellipse(cr, cx, cy + h * 0.55, mw * 0.22, h * 0.3);
            SetColor(cr, Hex(0xE8E8EC));
            cairo_fill(cr);
        }
        break;
    }
    case 3: case 9: {  // cat mouth "w"
        for (int pass = 0; pass < 2; ++pass) {
            double d = big ? 4 : 2.5;
            cairo_move_to(cr, cx - mw / 2, cy - 1);
            // Two sagging curves meet at the centre line, and d sets how deep they hang.
            cairo_curve_to(cr, cx - mw / 2, cy + d + 1, cx, cy + d + 1, cx, cy - 1);
            cairo_curve_to(cr, cx, cy + d + 1, cx + mw / 2, cy + d + 1, cx + mw / 2, cy - 1);
            Stroke(cr, pass == 0 ? kLine : kWhite, pass == 0 ? 5 : 2.4);
        }
        if (v == 9) {  // buck teeth
            RoundedRect(cr, cx - 3, cy + 1, 6, 5, 1);
            outlined(cx - 3, cy + 1, 6, 5);
            cairo_move_to(cr, cx, cy + 1);
            cairo_line_to(cr, cx, cy + 6);
            Stroke(cr, kLine, 1);
        }
        break;
    }
    case 4: case 10: {  // full lips
        // The outline goes across the upper lip with a dip in the middle and back along the lower
        // lip. A separate line is then drawn for the parting, which sags further when delighted.
        double h = big ? 6 : 4;
        cairo_move_to(cr, cx - mw / 2, cy);
        cairo_curve_to(cr, cx - mw / 4, cy - h, cx - 1, cy - h * 0.6, cx, cy - h * 0.4);
        cairo_curve_to(cr, cx + 1, cy - h * 0.6, cx + mw / 4, cy - h, cx + mw / 2, cy);
        cairo_curve_to(cr, cx + mw / 4, cy + h * 1.3, cx - mw / 4, cy + h * 1.3, cx - mw / 2, cy);
        cairo_close_path(cr);
        outlined(cx - mw / 2, cy - h, mw, h * 2);
        cairo_move_to(cr, cx - mw / 2 + 1, cy);
        cairo_curve_to(cr, cx - mw / 6, cy + (big ? 2 : 1), cx + mw / 6, cy + (big ? 2 : 1), cx + mw / 2 - 1, cy);
        Stroke(cr, kLine, 1.4);
        if (v == 10) {  // beauty mark
            cairo_arc(cr, cx + mw / 2 + 3, cy - 4, 1.3, 0, 2 * M_PI);
            SetColor(cr, kLine);
            cairo_fill(cr);
        }
        break;
    }
    case 6: {  // zigzag grin
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, cx - mw / 2, cy - 1);
            // Odd points go down and even ones return to cy - 1, so the line ends at the height
            // where it began.
            for (int i = 1; i <= 6; ++i)
                cairo_line_to(cr, cx - mw / 2 + mw * i / 6, cy + (i % 2 ? (big ? 4 : 2.5) : -1));
            Stroke(cr, pass == 0 ? kLine : kWhite, pass == 0 ? 5 : 2.4);
        }
        break;
    }
    case 7: {  // small round mouth
        double r = big ? 4.5 : 3;
        Ellipse(cr, cx, cy, r * 1.2, r);
        outlined(cx - r, cy - r, 2 * r, 2 * r);
        break;
    }
    default: {  // simple smile
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            // The arc is centred above the mouth and passes through pi / 2, its lowest point,
            // which makes a smile. For a width of 12.5 the radius is 8.125 and the centre 5 above
            // cy, so the lowest point is 3.125 below it.
            cairo_arc(cr, cx, cy - mw * 0.4, mw * 0.65, M_PI * 0.22, M_PI * 0.78);
            Stroke(cr, pass == 0 ? kLine : kWhite, pass == 0 ? (big ? 6.5 : 5) : (big ? 3.5 : 2.4));
        }
        break;
    }
    }
}

// ---- Noses ----------------------------------------------------------------

void DrawNose(cairo_t* cr, int variant) {
    // Noses wrap after 10 like the other small features but have no expressions.
    int v = (variant - 1) % 10 + 1;
    double cx = 32, cy = 37;
    switch (v) {
    case 1: cairo_arc(cr, cx, cy, 3.2, 0, 2 * M_PI); TintShape(cr, cx - 3, cy - 3, 6, 6); break;
    case 2:  // triangle
        cairo_move_to(cr, cx, cy - 5);
        cairo_line_to(cr, cx + 4, cy + 3);
        cairo_line_to(cr, cx - 4, cy + 3);
        cairo_close_path(cr);
        TintShape(cr, cx - 4, cy - 5, 8, 8);
        break;
    case 3:  // long and pointed
        cairo_move_to(cr, cx - 2, cy - 6);
        cairo_curve_to(cr, cx + 4, cy - 2, cx + 10, cy + 2, cx + 11, cy + 3);
        cairo_curve_to(cr, cx + 6, cy + 5, cx, cy + 4, cx - 2, cy + 2);
        cairo_close_path(cr);
        TintShape(cr, cx - 2, cy - 6, 13, 10);
        break;
    case 4:  // clown ball
        cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
        TintShape(cr, cx - 6, cy - 6, 12, 12);
        Specular(cr, cx - 2, cy - 2.5, 2.5, 1.4, 0.9);
        break;
    case 5:  // snout
        Ellipse(cr, cx, cy, 7, 5);
        TintShape(cr, cx - 7, cy - 5, 14, 10);
        for (double s : {-1.0, 1.0}) {
            Ellipse(cr, cx + s * 2.6, cy, 1.4, 2);
            SetColor(cr, kLine);
            cairo_fill(cr);
        }
        break;
    case 6:  // little hook line
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, cx - 1, cy - 5);
            cairo_curve_to(cr, cx - 3, cy, cx - 1, cy + 3, cx + 3, cy + 2);
            Stroke(cr, pass == 0 ? kLine : kWhite, pass == 0 ? 4.5 : 2);
        }
        break;
    case 7:  // wide
        Ellipse(cr, cx, cy + 1, 8, 3.8);
        TintShape(cr, cx - 8, cy - 3, 16, 8);
        break;
    case 8:  // hooked beak
        cairo_move_to(cr, cx - 4, cy - 4);
        cairo_curve_to(cr, cx + 2, cy - 7, cx + 7, cy - 2, cx + 4, cy + 5);
        cairo_curve_to(cr, cx + 2, cy + 2, cx - 2, cy + 2, cx - 4, cy + 2);
        cairo_close_path(cr);
        TintShape(cr, cx - 4, cy - 6, 11, 11);
        break;
    case 9:  // heart
        cairo_move_to(cr, cx, cy + 4);
        cairo_curve_to(cr, cx - 7, cy - 1, cx - 3, cy - 6, cx, cy - 2.5);
        cairo_curve_to(cr, cx + 3, cy - 6, cx + 7, cy - 1, cx, cy + 4);
        cairo_close_path(cr);
        TintShape(cr, cx - 5, cy - 5, 10, 9);
        break;
    default:  // button with freckles
        cairo_arc(cr, cx, cy, 2.6, 0, 2 * M_PI);
        TintShape(cr, cx - 3, cy - 3, 6, 6);
        // Mirrored columns of three freckles, 8, 10.5 and 8 units from the centre line, in plain
        // grey so that a tint shows on them.
        for (double s : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i) {
                cairo_arc(cr, cx + s * (8 + (i % 2) * 2.5), cy - 1 + i * 2, 0.9, 0, 2 * M_PI);
                SetColor(cr, kGrey);
                cairo_fill(cr);
            }
        break;
    }
}

}  // namespace

// Draws one part in cell units at the origin. Head, hair and nose ignore the expression. The save
// and restore keep colours, line widths and clips from leaking into the next part.
void DrawPart(cairo_t* cr, Feature feature, int variant, int expression) {
    cairo_save(cr);
    switch (feature) {
    case Feature::Head: DrawHead(cr, variant); break;
    case Feature::Hair: DrawHair(cr, variant); break;
    case Feature::Nose: DrawNose(cr, variant); break;
    case Feature::Eyes: DrawEyes(cr, variant, expression); break;
    case Feature::Eyebrows: DrawEyebrows(cr, variant, expression); break;
    case Feature::Mouth: DrawMouth(cr, variant, expression); break;
    }
    cairo_restore(cr);
}

// With rows set, paints four cells below one another, and the row number is the expression: 0 at
// rest, 1 delighted, 2 surprised, 3 worried. The target then needs a height of 4 * size. Without
// rows just the resting cell is drawn.
void PaintPart(cairo_t* cr, Feature feature, int variant, int size, bool rows) {
    for (int r = 0; r < (rows ? 4 : 1); ++r) {
        cairo_save(cr);
        // The clip is set in pixels, before the scaling, and stops shapes that reach past their
        // cell from marking the neighbouring row.
        cairo_rectangle(cr, 0, r * size, size, size);
        cairo_clip(cr);
        // Moving before scaling keeps the offset in pixels: with size 128, row 2 starts at y = 256
        // and a cell unit covers 2 pixels.
        cairo_translate(cr, 0, r * size);
        cairo_scale(cr, size / 64.0, size / 64.0);
        DrawPart(cr, feature, variant, r);
        cairo_restore(cr);
    }
}

// Rollover whitens the face and strengthens the sheen from 0.5 to 0.7. Down uses a lighter second
// colour and passes 0 instead of 2 to BevelPanel. Other states get the plain look.
void TintButton(cairo_t* cr, int w, int h, double r, widgets::ButtonState state) {
    bool down = state == widgets::ButtonState::Down;
    bool lit = state == widgets::ButtonState::Rollover;
    BevelPanel(cr, 1, 1, w - 2, h - 2, r, lit ? Hex(0xFFFFFF) : Hex(0xF4F5F8),
               down ? Hex(0xC8CCD6) : Hex(0xB4B8C4), down ? 0 : 2);
    RoundedRect(cr, 4, 3, w - 8, (h - 6) * 0.42, r * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.7 : 0.5);
    cairo_fill(cr);
}

void Backdrop(cairo_t* cr, int w, int h) {
    // A calm blueprint: navy with a faint grid.
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.5, h * 0.4, 0, w * 0.5, h * 0.5, w * 0.7);
    AddStop(p, 0, Hex(0x2E4488));
    AddStop(p, 1, Hex(0x141E48));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The half-pixel offset centres a 1-wide line on a pixel column, so it stays crisp. The whole
    // grid goes into one stroke, so the crossings do not come out brighter.
    for (double x = 0.5; x < w; x += 16) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = 0.5; y < h; y += 16) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.7, 0.8, 1, 0.08);
    cairo_stroke(cr);
    // These fall on every fourth line of the fine grid and are painted over it, so their combined
    // opacity is about 0.21. The line width of 1 is still in force.
    for (double x = 0.5; x < w; x += 64) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = 0.5; y < h; y += 64) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_set_source_rgba(cr, 0.7, 0.8, 1, 0.14);
    cairo_stroke(cr);
}

void YellowTile(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, Hex(0xFFCF3A));
    cairo_fill(cr);
    // Soft diagonal weave with a period that divides the tile. The lines run
    // on past the tile's edges, so their ends cannot leave a gap at the seam.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // Lines cross the top edge every 16 units at 45 degrees, so width and height must both be
    // multiples of 16 for the weave to meet at the seams. Starting at -2 * w fills the lower left
    // corner as long as the tile is no more than twice as tall as it is wide.
    for (double x = -2 * w; x < 2 * w; x += 16) {
        cairo_move_to(cr, x - h, -h);
        cairo_line_to(cr, x + 2 * h, 2 * h);
    }
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgba(cr, 1, 1, 0.85, 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void FaceWindow(cairo_t* cr, int w, int h) {
    BevelPanel(cr, 2, 2, w - 4, h - 4, 26, Hex(0xEEF1F7), Hex(0x8C96AA), 3);
    // The dark panel is inset by 36 and the blue one by 40, which leaves a dark lip 4 wide between
    // frame and window. Width and height must be greater than 80.
    RoundedRect(cr, 36, 36, w - 72, h - 72, 18);
    SetColor(cr, Hex(0x0A0E22));
    cairo_fill(cr);
    RoundedRect(cr, 40, 40, w - 80, h - 80, 15);
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h * 0.4, 10, w / 2.0, h / 2.0, w * 0.45);
    AddStop(p, 0, Hex(0x3A54A8));
    AddStop(p, 1, Hex(0x141E48));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double x : {18.0, w - 18.0})
        for (double y : {18.0, h - 18.0})
            GlossyBall(cr, x, y, 5, Hex(0xB0B8C8), 1);
}

void ButtonWindow(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, 20);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    // The opacity of 0.92 lets a little of whatever lies behind the panel show through.
    AddStop(p, 0, Hex(0xDDE3F5), 0.92);
    AddStop(p, 1, Hex(0xB0BCE0), 0.92);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Hex(0x5A6A9A));
    cairo_stroke(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 12, 16);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, {1, 1, 1}, 0.7);
    cairo_stroke(cr);
}

void PaintBlob(cairo_t* cr, int w, int h) {
    // Five waves and three weaker ones give an uneven splash. The factor cannot exceed 1.03, so a
    // 64 by 64 blob, with base 29, stays within radius 29.9 and its outline still fits.
    PolarShape(cr, w / 2.0, h / 2.0, [w, h](double a) {
        double base = std::min(w, h) / 2.0 - 3;
        return base * (0.88 + 0.1 * std::sin(5 * a + 0.7) + 0.05 * std::cos(3 * a));
    });
    TintFill(cr, 0, 0, w, h);
    Stroke(cr, kLine, 2);
    Specular(cr, w * 0.38, h * 0.3, w * 0.14, h * 0.08, 0.9);
}

void ArrowIcon(cairo_t* cr, int w, int h, bool lit) {
    // Seven x, y pairs going clockwise from the tip of an upward arrow. The head takes the upper
    // 48% of the height and the shaft the middle 36% of the width. The count passed to
    // RoundedPolygon must match.
    const double pts[] = {w / 2.0, 2, w - 2.0, h * 0.48, w * 0.68, h * 0.48, w * 0.68, h - 2.0,
                          w * 0.32, h - 2.0, w * 0.32, h * 0.48, 2, h * 0.48};
    cairo_new_path(cr);
    RoundedPolygon(cr, pts, 7, 1.5);
    SetColor(cr, lit ? Hex(0xFFE066) : Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    Stroke(cr, kLine, 2);
}

void GrowIcon(cairo_t* cr, int w, int h, bool lit) {
    Rgb fill = lit ? Hex(0xFFE066) : Hex(0xFFFFFF);
    // A small box, a big box and an arrow from one to the other.
    RoundedRect(cr, 3, h - 13, 10, 10, 2);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, kLine, 1.8);
    // The big box is outlined and not filled, so the small box it overlaps stays visible.
    RoundedRect(cr, 9, 3, w - 12, h - 12, 3);
    // Dashes are part of the context's state; a count of 0 turns them off so the outline is solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    Stroke(cr, kLine, 3.5);
    RoundedRect(cr, 9, 3, w - 12, h - 12, 3);
    Stroke(cr, fill, 1.6);
    cairo_move_to(cr, 11, h - 11);
    cairo_line_to(cr, w - 9, 9);
    Stroke(cr, kLine, 4);
    cairo_move_to(cr, 11, h - 11);
    cairo_line_to(cr, w - 9, 9);
    Stroke(cr, fill, 2);
    // Painted after the shaft so that it covers the shaft's upper end.
    const double head[] = {w - 6.0, 6, w - 7.0, 16, w - 16.0, 7};
    RoundedPolygon(cr, head, 3, 1);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, kLine, 1.5);
}

void FeatureIcon(cairo_t* cr, int w, int h, Feature feature) {
    cairo_save(cr);
    // Width and height are scaled separately, so an icon that is not square stretches the drawing.
    cairo_scale(cr, w / 64.0, h / 64.0);
    if (feature == Feature::Head) {
        GlossyBall(cr, 32, 33, 27, Hex(0xFFD23F), 2.5);
        cairo_save(cr);
        // Shrinks the face to 85% around (32, 33), the centre of the ball, instead of around the
        // cell's corner.
        cairo_translate(cr, 32, 33);
        cairo_scale(cr, 0.85, 0.85);
        cairo_translate(cr, -32, -33);
        DrawEyes(cr, 2, 0);
        DrawMouth(cr, 1, 0);
        cairo_restore(cr);
        // Pairs with the save at the top of the function, which this early return would otherwise
        // leave open.
        cairo_restore(cr);
        return;
    }
    // A pale disc with the feature enlarged on it, coloured as its default tint.
    cairo_arc(cr, 32, 32, 29, 0, 2 * M_PI);
    SetColor(cr, Hex(0xF4F5F8), 0.9);
    cairo_fill_preserve(cr);
    Stroke(cr, kLine, 2, 0.6);
    struct Zoom {
        int variant;
        // (cx, cy) is the point of the cell that ends up in the middle of the disc, and scale is
        // the enlargement around it.
        double cx, cy, scale;
        uint32_t tint;  // 0: drawn in its own colours
    };
    // The starting value serves for hair, which has no case in the switch below. For the nose, the
    // radius-6 ball centred on (32, 37) is enlarged 2.3 times to a radius of 13.8.
    Zoom z = {1, 32, 8, 2.0, 0x3CB44B};
    switch (feature) {
    case Feature::Nose: z = {4, 32, 37, 2.3, 0x8E5BD9}; break;
    case Feature::Eyes: z = {1, 32, 28, 1.3, 0}; break;
    case Feature::Eyebrows: z = {2, 32, 19, 1.35, 0x8C96AA}; break;
    case Feature::Mouth: z = {2, 32, 45, 2.0, 0xE8502F}; break;
    default: break;
    }
    // The part is drawn on a transparent layer of its own, so its alpha can later serve as a mask.
    // The group also saves the state, so popping it undoes the zoom.
    cairo_push_group(cr);
    cairo_translate(cr, 32, 33);
    cairo_scale(cr, z.scale, z.scale);
    cairo_translate(cr, -z.cx, -z.cy);
    DrawPart(cr, feature, z.variant, 0);
    // The popped pattern belongs to this function and is used up to three times before it is
    // destroyed below.
    cairo_pattern_t* part = cairo_pop_group(cr);
    if (z.tint == 0) {
        cairo_set_source(cr, part);
        cairo_paint(cr);
    } else {
        // Multiply by the tint, the way the game colours these parts.
        cairo_push_group(cr);
        cairo_set_source(cr, part);
        cairo_paint(cr);
        // White becomes the tint itself and greys a darker shade of it. The mask confines the tint
        // to the part, and the inner group keeps the multiply off the pale disc. Popping the group
        // brings back the normal operator for the final paint.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        SetColor(cr, Hex(z.tint));
        cairo_mask(cr, part);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_pattern_destroy(part);
    cairo_restore(cr);
}

}  // namespace builder
