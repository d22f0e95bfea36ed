/*
 * Draws the game's pieces as vector art in a 64-unit cell and lays them out in sprite sheets whose
 * columns are kinds and whose rows are expressions. DrawPiece picks a routine by kind; the seven
 * ordinary kinds share one that paints a silhouette, then a face built from common eyes, brows and
 * mouths, while the special kinds paint their own bodies. The cairo context is the only drawing
 * state: helpers leave marks in painter's order, so later calls cover earlier ones. Coordinates
 * are absolute within the cell, with y growing downward and the face centred on x 32, so callers
 * move or scale the context rather than the numbers.
 */
#include "PieceArt.h"

#include <algorithm>
#include <cmath>

using namespace paint;

namespace pieces {

namespace {

// Outlines of face parts on the ordinary kinds use this ink; changing it also changes pupils,
// brows and mouth rims.
const Rgb kInk = Hex(0x1E1428);      // face lines
const Rgb kMouthRed = Hex(0x7A1F2B);
const Rgb kTongue = Hex(0xF47A8A);

// The values double as row numbers: the sheet painters pass their row index straight in as the
// expression, so reordering these reorders the sheets. The face switches mostly handle Worried in
// their default branch.
enum Expression { Content = 0, Delighted = 1, Surprised = 2, Worried = 3 };

// ---- Silhouettes (64-unit cell) -------------------------------------------

// The seven outlines cover about the same share of the cell (55-60 %), so
// no kind looks smaller than another or leaves holes in a packed board.
void CircleShape(cairo_t* cr) { cairo_arc(cr, 32, 33, 26.5, 0, 2 * M_PI); }

// Spans x 8 to 56 and y 9 to 57, so it is centred on (32, 33) like the circle.
void SquareShape(cairo_t* cr) { RoundedRect(cr, 8, 9, 48, 48, 14); }

// A softened triangle, point up: the radius of a triangle of inradius 23,
// eased toward a circle so the sides bulge and the corners stay round.
void TriangleShape(cairo_t* cr) {
    // Adding 7 pi keeps fmod's argument positive, since fmod keeps the sign of its input. Straight
    // down, a = pi/2 leaves pi/3 after the modulo, so d is 0; straight up leaves 0, so d is -pi/3.
    PolarShape(cr, 32, 37, [](double a) {
        // The nearest side normal is straight down or 120 degrees either way.
        double d = std::fmod(a - M_PI / 2 + 7 * M_PI, 2 * M_PI / 3) - M_PI / 3;
        // A true triangle would divide by cos(d), giving 46 at a corner. The square root gives 23
        // / sqrt(0.5), about 32.5, so the top corner is near y 4.5 while the flat side stays 23
        // from the centre at y 60.
        return 23.0 / std::sqrt(std::cos(d));
    });
}

void StarShape(cairo_t* cr) {
    // The cosine peaks straight up and then every 72 degrees, giving five points at radius 30.5
    // and valleys at 22.5. The exponent above 1 narrows the points: halfway between, t is 0.5 and
    // the radius is about 25 rather than 26.5.
    PolarShape(cr, 32, 34.5, [](double a) {
        double t = 0.5 + 0.5 * std::cos(5 * (a + M_PI / 2));
        return 22.5 + 8.0 * std::pow(t, 1.7);
    });
}

void HexagonShape(cairo_t* cr) {
    double pts[12];
    // Corner 0 lies due right at (61, 33) and the others follow every 60 degrees, so the hexagon
    // has flat edges at top and bottom, about 25 units from the centre.
    for (int i = 0; i < 6; ++i) {
        pts[2 * i] = 32 + 29 * std::cos(i * M_PI / 3);
        pts[2 * i + 1] = 33 + 29 * std::sin(i * M_PI / 3);
    }
    RoundedPolygon(cr, pts, 6, 7);
}

void FlowerShape(cairo_t* cr) {
    PolarShape(cr, 32, 32.5, [](double a) {
        // Taking the absolute value turns three cosine waves into six equal petals, one pointing
        // straight up. The exponent below 1 broadens the petals and leaves narrow notches between
        // them.
        double t = std::fabs(std::cos(3 * (a + M_PI / 2)));
        return 22.5 + 6.0 * std::pow(t, 0.7);
    });
}

// An upright drop: a round body whose top draws out into a soft point.
void DiamondShape(cairo_t* cr) {
    PolarShape(cr, 32, 37, [](double a) {
        // The clamp matters because the sixth power is even: without it a negative value would
        // raise a second point at the bottom. At the top the radius is 31.5, so the tip is at y
        // 5.5; 30 degrees to either side the addition has already fallen from 7 to about 3.
        double up = std::max(0.0, -std::sin(a));
        return 24.5 + 7.0 * std::pow(up, 6.0);
    });
}

// The drop serves kind 7 and also whatever number has no case of its own.
PathFn ShapeOf(int kind) {
    switch (kind) {
    case 1: return CircleShape;
    case 2: return SquareShape;
    case 3: return TriangleShape;
    case 4: return StarShape;
    case 5: return HexagonShape;
    case 6: return FlowerShape;
    default: return DiamondShape;
    }
}

// ---- Face parts -----------------------------------------------------------

void Fill(cairo_t* cr, Rgb c, double alpha = 1) {
    // cairo_fill consumes the path, so a caller that also wants a rim must fill with
    // cairo_fill_preserve instead of this helper.
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

// An open eye: white, dark rim, pupil looking slightly up-left, glint.
void OpenEye(cairo_t* cr, double cx, double cy, double rx, double ry, double pupil) {
    Ellipse(cr, cx, cy, rx, ry);
    SetColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 1.6);
    // The pupil sits right of and below the eye's centre, by 0.7 and 1.2 units for a 7 by 8 eye.
    // The glint below is offset from the eye's centre rather than the pupil's, which puts it at
    // the pupil's upper left.
    cairo_arc(cr, cx + rx * 0.1, cy + ry * 0.15, pupil, 0, 2 * M_PI);
    Fill(cr, kInk);
    cairo_arc(cr, cx - pupil * 0.25, cy - pupil * 0.3, pupil * 0.38, 0, 2 * M_PI);
    Fill(cr, {1, 1, 1});
}

// A worried eye: open, with a lid over its upper part that droops toward
// the outside, everything kept inside the eye's outline.
void LiddedEye(cairo_t* cr, double cx, double cy, double rx, double ry, double pupil, bool left,
               Rgb lid) {
    // The eye is drawn one unit lower and a tenth shorter than asked. The clip and the final rim
    // repeat exactly these numbers and must change with them.
    OpenEye(cr, cx, cy + 1, rx, ry * 0.9, pupil * 0.85);
    double inner = left ? 1 : -1;
    // The lid's edge is higher on the side toward the face centre. For a left eye at y 28 with ry
    // 8 it runs from 27.6 at the outer side to 23.6 at the inner side; for a right eye the two
    // ends swap.
    double yInner = cy - ry * 0.55, yOuter = cy - ry * 0.05;
    double xl = cx - rx - 1, xr = cx + rx + 1;
    double yl = inner > 0 ? yOuter : yInner, yr = inner > 0 ? yInner : yOuter;
    // The lid polygon overshoots the eye by one unit at each side and starts well above it, so the
    // clip is what gives it the eye's curve.
    cairo_save(cr);
    Ellipse(cr, cx, cy + 1, rx, ry * 0.9);
    cairo_clip(cr);
    cairo_move_to(cr, xl, cy - ry - 2);
    cairo_line_to(cr, xr, cy - ry - 2);
    cairo_line_to(cr, xr, yr);
    cairo_line_to(cr, xl, yl);
    cairo_close_path(cr);
    SetColor(cr, lid);
    cairo_fill(cr);
    cairo_move_to(cr, xl, yl);
    cairo_line_to(cr, xr, yr);
    Stroke(cr, kInk, 2.2);
    cairo_restore(cr);
    // The lid has just covered the inner half of the rim, so the rim is stroked again, after the
    // restore so that its full width shows.
    Ellipse(cr, cx, cy + 1, rx, ry * 0.9);
    Stroke(cr, kInk, 1.6);
}

// Closed, delighted eye: an upward arc.
void HappyEye(cairo_t* cr, double cx, double cy, double w, double width = 2.6) {
    // cairo_arc joins its start to any current point with a straight line, so a leftover path
    // would add a stray stroke.
    cairo_new_path(cr);
    // With y downward, the angles 1.12 pi to 1.88 pi pass through the top of the circle, which
    // makes an arch about w wide. For w 9 the crown is 1.8 above cy and the ends about 1.3 below
    // it.
    cairo_arc(cr, cx, cy + w * 0.35, w * 0.55, M_PI * 1.12, M_PI * 1.88);
    Stroke(cr, kInk, width);
}

void Brow(cairo_t* cr, double cx, double cy, double w, double tilt, double width = 2.2) {
    // tilt > 0 raises the inner end (toward the face centre at x 32).
    double dir = cx < 32 ? 1 : -1;
    // The side is decided by cx against 32, so a brow only tilts correctly in cell coordinates.
    // With cx 22.5, w 12 and tilt -3.5 it runs from (16.5, cy) to an inner end at (28.5, cy +
    // 3.5), which reads as a frown.
    double outerX = cx - dir * w / 2, innerX = cx + dir * w / 2;
    cairo_move_to(cr, outerX, cy);
    cairo_curve_to(cr, outerX + dir * w * 0.3, cy - 2, innerX - dir * w * 0.3, cy - tilt - 1,
                   innerX, cy - tilt);
    Stroke(cr, kInk, width);
}

void SmallSmile(cairo_t* cr, double cx, double cy, double w) {
    cairo_new_path(cr);
    // These angles pass through the bottom of the circle, the reverse of HappyEye. Raising the
    // centre by 0.35 w leaves the lowest point 0.25 w below cy, or 3 units for w 12.
    cairo_arc(cr, cx, cy - w * 0.35, w * 0.6, M_PI * 0.22, M_PI * 0.78);
    Stroke(cr, kInk, 2.2);
}

void BigSmile(cairo_t* cr, double cx, double cy, double w) {
    // The mouth has a flat top 0.3 h above cy, and its curve bottoms out at about 0.675 h below
    // cy, short of the control points at h. For w 16.2, h is 8.9 and the lowest point is about 6
    // below cy.
    double h = w * 0.55;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy - h * 0.3);
    cairo_curve_to(cr, cx - w / 2, cy + h, cx + w / 2, cy + h, cx + w / 2, cy - h * 0.3);
    cairo_close_path(cr);
    SetColor(cr, kMouthRed);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The tongue ellipse reaches down to cy + h, past the bottom of the mouth's curve, so the clip
    // is needed to trim it.
    cairo_clip_preserve(cr);
    Ellipse(cr, cx, cy + h * 0.65, w * 0.28, h * 0.35);
    Fill(cr, kTongue);
    cairo_restore(cr);
    Stroke(cr, kInk, 1.8);
}

void OMouth(cairo_t* cr, double cx, double cy, double r) {
    Ellipse(cr, cx, cy, r * 0.85, r);
    SetColor(cr, kMouthRed);
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 1.8);
    // The tongue ends 0.8 r below the centre and is narrower than the mouth there, so it fits
    // without a clip.
    Ellipse(cr, cx, cy + r * 0.45, r * 0.45, r * 0.35);
    Fill(cr, kTongue, 0.9);
}

void WavyMouth(cairo_t* cr, double cx, double cy, double w) {
    cairo_new_path(cr);
    // Seventeen points trace one and a half sine waves, so both ends sit at cy; the line dips
    // first, because positive y is down, then rises and dips again.
    for (int i = 0; i <= 16; ++i) {
        double t = i / 16.0;
        double x = cx - w / 2 + w * t, y = cy + 1.6 * std::sin(t * 3 * M_PI);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    Stroke(cr, kInk, 2.0);
}

void SweatDrop(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - 6);
    cairo_curve_to(cr, cx + 1, cy - 3, cx + 4, cy, cx + 4, cy + 2.5);
    // The half circle runs from the right side through the bottom to the left. It starts exactly
    // where the preceding curve ends, at (cx + 4, cy + 2.5), so no joining line appears.
    cairo_arc(cr, cx, cy + 2.5, 4, 0, M_PI);
    cairo_curve_to(cr, cx - 4, cy, cx - 1, cy - 3, cx, cy - 6);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x9FD8FF));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x1F4E7A), 1.2);
    cairo_arc(cr, cx - 1.4, cy + 1.8, 1.2, 0, 2 * M_PI);
    Fill(cr, {1, 1, 1}, 0.9);
}

// Here lx and rx are the x positions of the two cheeks, not radii; the size is fixed at 4.2 by
// 2.6.
void Cheeks(cairo_t* cr, double lx, double rx, double y, double alpha = 0.55) {
    Ellipse(cr, lx, y, 4.2, 2.6);
    Fill(cr, Hex(0xFF6F8E), alpha);
    Ellipse(cr, rx, y, 4.2, 2.6);
    Fill(cr, Hex(0xFF6F8E), alpha);
}

// The mouth every kind uses for an expression, at (cx, cy) with width w.
void StandardMouth(cairo_t* cr, int expression, double cx, double cy, double w) {
    // Each mouth has its own idea of size, so the factors bring one w to a matching scale: for w
    // 12 the open smile is 16.2 wide, the round mouth has radius 4.56 and the wavy one is 11.4
    // wide.
    switch (expression) {
    case Content: SmallSmile(cr, cx, cy, w); break;
    case Delighted: BigSmile(cr, cx, cy, w * 1.35); break;
    case Surprised: OMouth(cr, cx, cy + 1, w * 0.38); break;
    default: WavyMouth(cr, cx, cy + 1, w * 0.95); break;
    }
}

// A pair of eyes of the usual kind at (lx, y) and (rx, y).
void StandardEyes(cairo_t* cr, int expression, double lx, double rx, double y, double rx0,
                  double ry0, double pupil, Rgb lid) {
    // rx is the right eye's position and rx0 the eye's half width. HappyEye wants a full width,
    // hence 1.9 times rx0: 13.3 for a half width of 7, close to the open eye's 14. Surprise
    // enlarges the eye while shrinking the pupil. The lid colour matters only in the default
    // branch.
    switch (expression) {
    case Content:
        OpenEye(cr, lx, y, rx0, ry0, pupil);
        OpenEye(cr, rx, y, rx0, ry0, pupil);
        break;
    case Delighted:
        HappyEye(cr, lx, y, rx0 * 1.9);
        HappyEye(cr, rx, y, rx0 * 1.9);
        break;
    case Surprised:
        OpenEye(cr, lx, y - 1, rx0 * 1.15, ry0 * 1.2, pupil * 0.6);
        OpenEye(cr, rx, y - 1, rx0 * 1.15, ry0 * 1.2, pupil * 0.6);
        break;
    default:
        LiddedEye(cr, lx, y, rx0, ry0, pupil, true, lid);
        LiddedEye(cr, rx, y, rx0, ry0, pupil, false, lid);
        break;
    }
}

void ExpressionBrows(cairo_t* cr, int expression, double lx, double rx, double y, double w) {
    // Content and Delighted get no brows here; faces that want them in those states call Brow
    // themselves.
    if (expression == Surprised) {
        Brow(cr, lx, y - 3, w, 0.5);
        Brow(cr, rx, y - 3, w, 0.5);
    } else if (expression == Worried) {
        Brow(cr, lx, y, w, 3.5);
        Brow(cr, rx, y, w, 3.5);
    }
}

// ---- Faces of the seven kinds ---------------------------------------------

void FaceRound(cairo_t* cr, int e, Rgb body) {  // kind 1: two big round eyes
    // The lid colour is the body darkened by a tenth, so a drooping lid looks like part of the
    // body yet stays distinguishable from it.
    StandardEyes(cr, e, 22.5, 41.5, 28, 7, 8, 3.6, Darker(body, 0.1));
    ExpressionBrows(cr, e, 22.5, 41.5, 17, 9);
    StandardMouth(cr, e, 32, 44, 12);
}

void Visor(cairo_t* cr, double top, double bottom, int e) {
    // The corner radius is half the height, which makes the band a pill.
    RoundedRect(cr, 11, top, 42, bottom - top, (bottom - top) / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    AddStop(p, 0, Hex(0x1C2440));
    AddStop(p, 1, Hex(0x0C1020));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to its source pattern, so dropping ours here leaves no
    // leak and does not disturb later drawing.
    cairo_pattern_destroy(p);
    Stroke(cr, kInk, 1.6);
    Rgb glow = Hex(0x7FF6FF);
    double cy = (top + bottom) / 2;
    cairo_save(cr);
    // The pill is built again because the clip needs a path of its own; it keeps the lights and
    // the sheen inside the band.
    RoundedRect(cr, 11, top, 42, bottom - top, (bottom - top) / 2);
    cairo_clip(cr);
    switch (e) {
    case Content:
        Ellipse(cr, 24, cy, 4.5, 3.2);
        Fill(cr, glow);
        Ellipse(cr, 40, cy, 4.5, 3.2);
        Fill(cr, glow);
        break;
    case Delighted:
        HappyEye(cr, 24, cy + 1, 9, 2.8);
        HappyEye(cr, 40, cy + 1, 9, 2.8);
        cairo_set_source_rgba(cr, glow.r, glow.g, glow.b, 1);
        break;
    case Surprised:
        cairo_arc(cr, 24, cy, 4.8, 0, 2 * M_PI);
        Fill(cr, glow);
        cairo_arc(cr, 40, cy, 4.8, 0, 2 * M_PI);
        Fill(cr, glow);
        cairo_arc(cr, 24, cy, 2, 0, 2 * M_PI);
        Fill(cr, Hex(0x0C1020));
        cairo_arc(cr, 40, cy, 2, 0, 2 * M_PI);
        Fill(cr, Hex(0x0C1020));
        break;
    default:
        cairo_move_to(cr, 19, cy - 2);
        cairo_line_to(cr, 28, cy + 1.5);
        cairo_move_to(cr, 45, cy - 2);
        cairo_line_to(cr, 36, cy + 1.5);
        Stroke(cr, glow, 3);
        break;
    }
    // Glass sheen.
    RoundedRect(cr, 14, top + 1.5, 36, (bottom - top) * 0.32, 3);
    Fill(cr, {1, 1, 1}, 0.18);
    cairo_restore(cr);
}

void FaceVisor(cairo_t* cr, int e, Rgb) {  // kind 2: one wide visor band
    if (e == Delighted) {
        // The band glows in its delighted state: the arcs are drawn in light.
        Visor(cr, 20, 35, Content);
        // This pill has the same box as Visor(20, 35), height 15 and radius 7.5. It paints over
        // the two lit ovals and the sheen that the Content call left, giving the arcs a dark
        // ground; the two sets of numbers must stay equal.
        cairo_save(cr);
        RoundedRect(cr, 11, 20, 42, 15, 7.5);
        SetColor(cr, Hex(0x0C1020));
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 24, 30.5, 5, M_PI * 1.12, M_PI * 1.88);
        // A new sub-path stops cairo from linking the end of the left arc to the start of the
        // right one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 40, 30.5, 5, M_PI * 1.12, M_PI * 1.88);
        Stroke(cr, Hex(0x7FF6FF), 2.8);
        // The dark fill covered the inner half of the band's rim, so it is drawn again on top.
        RoundedRect(cr, 11, 20, 42, 15, 7.5);
        Stroke(cr, kInk, 1.6);
    } else {
        // Surprise makes the band three units taller, 18 to 36 instead of 20 to 35.
        Visor(cr, e == Surprised ? 18 : 20, e == Surprised ? 36 : 35, e);
    }
    ExpressionBrows(cr, e, 22, 42, 15, 9);
    StandardMouth(cr, e, 32, 46, 13);
}

void FaceCyclops(cairo_t* cr, int e, Rgb body) {  // kind 3: one eye
    double y = 37;
    switch (e) {
    case Content: OpenEye(cr, 32, y, 9, 9.5, 4.4); break;
    case Delighted: HappyEye(cr, 32, y, 16, 3); break;
    case Surprised: OpenEye(cr, 32, y - 1, 10.5, 11, 2.8); break;
    default: LiddedEye(cr, 32, y, 9, 9.5, 4.2, true, Darker(body, 0.1)); break;
    }
    // The brows are drawn by hand because Brow chooses its inner end by comparing cx with 32, and
    // a single eye at 32 has no inner side. The worried pair meets in a peak at (32, 21), above
    // outer ends at y 25.
    if (e == Surprised) {
        cairo_new_path(cr);
        cairo_arc(cr, 32, y - 5, 12, M_PI * 1.3, M_PI * 1.7);
        Stroke(cr, kInk, 2.2);
    } else if (e == Worried) {
        cairo_move_to(cr, 23, y - 12);
        cairo_curve_to(cr, 27, y - 13, 30, y - 15, 32, y - 16);
        cairo_move_to(cr, 41, y - 12);
        cairo_curve_to(cr, 37, y - 13, 34, y - 15, 32, y - 16);
        Stroke(cr, kInk, 2.2);
    }
    // The eye reaches down to about y 46.5, so the mouth sits lower here than on the other
    // ordinary faces.
    StandardMouth(cr, e, 32, 51.5, 10);
}

void FaceStar(cairo_t* cr, int e, Rgb) {  // kind 4: always-happy arcs, rosy cheeks
    // Since the eyes are arcs even in surprise, that state is told apart by raising them two units
    // and adding brows; delight only thickens the lines.
    double y = e == Surprised ? 29 : 31;
    if (e == Worried) {
        cairo_move_to(cr, 21, y);
        cairo_line_to(cr, 28, y + 1);
        cairo_move_to(cr, 43, y);
        cairo_line_to(cr, 36, y + 1);
        Stroke(cr, kInk, 2.6);
        ExpressionBrows(cr, e, 24.5, 39.5, y - 6, 7);
    } else {
        HappyEye(cr, 24.5, y, 9, e == Delighted ? 3 : 2.6);
        HappyEye(cr, 39.5, y, 9, e == Delighted ? 3 : 2.6);
        if (e == Surprised)
            ExpressionBrows(cr, e, 24.5, 39.5, y - 4, 7);
    }
    Cheeks(cr, 19.5, 44.5, 37.5, e == Worried ? 0.3 : 0.6);
    StandardMouth(cr, e, 32, 42, 9);
}

void FaceHexagon(cairo_t* cr, int e, Rgb body) {  // kind 5: heavy brows, serious
    double lx = 22.5, rx = 41.5, y = 31;
    switch (e) {
    case Content:
        OpenEye(cr, lx, y, 5.5, 5.5, 3);
        OpenEye(cr, rx, y, 5.5, 5.5, 3);
        break;
    case Delighted:
        HappyEye(cr, lx, y, 10);
        HappyEye(cr, rx, y, 10);
        break;
    case Surprised:
        OpenEye(cr, lx, y, 6.5, 7, 2.2);
        OpenEye(cr, rx, y, 6.5, 7, 2.2);
        break;
    default:
        LiddedEye(cr, lx, y, 5.5, 5.5, 3, true, Darker(body, 0.1));
        LiddedEye(cr, rx, y, 5.5, 5.5, 3, false, Darker(body, 0.1));
        break;
    }
    // Thick brows: lowered toward the middle normally, raised in surprise,
    // lifted inside when worried.
    double tilt = e == Content ? -3.5 : e == Delighted ? 0.5 : e == Surprised ? 1 : 4;
    double by = e == Surprised ? 19 : 22.5;
    // Drawn after the eyes so the heavy strokes lie over them. In the Content state the outer ends
    // are at y 22.5 and the inner ends at 26.
    Brow(cr, lx, by, 12, tilt, 4.2);
    Brow(cr, rx, by, 12, tilt, 4.2);
    // A nearly flat line replaces the shared smile, which keeps this kind stern when at rest.
    if (e == Content) {
        cairo_move_to(cr, 26, 44);
        cairo_curve_to(cr, 29, 45, 35, 45, 38, 43.5);
        Stroke(cr, kInk, 2.4);
    } else {
        StandardMouth(cr, e, 32, 44, 12);
    }
}

void Lashes(cairo_t* cr, double cx, double cy, double rx, double ry, bool left) {
    double dir = left ? -1 : 1;
    for (int i = 0; i < 3; ++i) {
        // The lashes start about 32, 53 and 75 degrees from straight up, fanning toward the
        // outside of the face. Each is rooted on the given ellipse and runs 3.6 units outward,
        // with a further 0.8 out and 0.8 up as a sweep.
        double a = -M_PI / 2 + dir * (0.55 + 0.38 * i);
        double x0 = cx + rx * std::cos(a), y0 = cy + ry * std::sin(a);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x0 + 3.6 * std::cos(a) + dir * 0.8, y0 + 3.6 * std::sin(a) - 0.8);
    }
    Stroke(cr, kInk, 1.7);
}

void FaceFlower(cairo_t* cr, int e, Rgb body) {  // kind 6: long lashes, small round mouth
    double lx = 24, rx = 40, y = 30;
    switch (e) {
    case Content:
        OpenEye(cr, lx, y, 5.5, 6.5, 3.2);
        OpenEye(cr, rx, y, 5.5, 6.5, 3.2);
        // Passing the eye's own centre and radii roots the lashes on its rim, so eye and lash
        // numbers must change together.
        Lashes(cr, lx, y, 5.5, 6.5, true);
        Lashes(cr, rx, y, 5.5, 6.5, false);
        break;
    case Delighted:
        HappyEye(cr, lx, y, 10);
        HappyEye(cr, rx, y, 10);
        // There is no eye ellipse here, so a shallow one stands in for the arch: its top is at y
        // 27.5, next to the arch's crown at 28.
        Lashes(cr, lx, y + 1, 5, 3.5, true);
        Lashes(cr, rx, y + 1, 5, 3.5, false);
        break;
    case Surprised:
        OpenEye(cr, lx, y - 1, 6.5, 7.5, 2.2);
        OpenEye(cr, rx, y - 1, 6.5, 7.5, 2.2);
        Lashes(cr, lx, y - 1, 6.5, 7.5, true);
        Lashes(cr, rx, y - 1, 6.5, 7.5, false);
        break;
    default:
        LiddedEye(cr, lx, y, 5.5, 6.5, 3, true, Darker(body, 0.1));
        LiddedEye(cr, rx, y, 5.5, 6.5, 3, false, Darker(body, 0.1));
        Lashes(cr, lx, y + 2, 5.5, 4.5, true);
        Lashes(cr, rx, y + 2, 5.5, 4.5, false);
        break;
    }
    Cheeks(cr, 18, 46, 39, 0.35);
    switch (e) {
    case Content:  // a small rounded smile
        cairo_move_to(cr, 28.5, 41.5);
        cairo_curve_to(cr, 29, 46.5, 35, 46.5, 35.5, 41.5);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xB02A5A));
        cairo_fill_preserve(cr);
        Stroke(cr, kInk, 1.5);
        break;
    case Delighted: BigSmile(cr, 32, 42, 11); break;
    case Surprised: OMouth(cr, 32, 44, 4.6); break;
    default: WavyMouth(cr, 32, 44, 9); break;
    }
    if (e == Surprised || e == Worried)
        ExpressionBrows(cr, e, lx, rx, 20, 7);
}

void FaceDiamond(cairo_t* cr, int e, Rgb) {  // kind 7: dot eyes, antenna drawn with body
    double lx = 25, rx = 39, y = 32;
    switch (e) {
    case Content:
        // cairo links the two circles with a line, but both start at the same height, so the line
        // encloses no area and filling shows two separate dots. Stroking this path would reveal
        // it.
        cairo_arc(cr, lx, y, 3.3, 0, 2 * M_PI);
        cairo_arc(cr, rx, y, 3.3, 0, 2 * M_PI);
        Fill(cr, kInk);
        cairo_arc(cr, lx - 1, y - 1.2, 1.1, 0, 2 * M_PI);
        cairo_arc(cr, rx - 1, y - 1.2, 1.1, 0, 2 * M_PI);
        Fill(cr, {1, 1, 1});
        break;
    case Delighted:
        HappyEye(cr, lx, y, 8);
        HappyEye(cr, rx, y, 8);
        break;
    case Surprised:
        OpenEye(cr, lx, y - 1, 4.6, 4.8, 2.2);
        OpenEye(cr, rx, y - 1, 4.6, 4.8, 2.2);
        break;
    default:
        cairo_arc(cr, lx, y + 1, 3, 0, 2 * M_PI);
        cairo_arc(cr, rx, y + 1, 3, 0, 2 * M_PI);
        Fill(cr, kInk);
        break;
    }
    ExpressionBrows(cr, e, lx, rx, y - 8, 7);
    StandardMouth(cr, e, 32, 44, 9);
}

void Antenna(cairo_t* cr, Rgb body) {
    // Springs from the drop's tip and curls off to the right.
    cairo_move_to(cr, 32, 9);
    // Painted after the body, so the stem's foot at y 9 lies visibly over the drop, whose tip is
    // at 5.5. The knob then covers the stem's far end.
    cairo_curve_to(cr, 33, 5.5, 36, 4, 39.5, 4.5);
    Stroke(cr, Hex(0x20303A), 2.0);
    cairo_arc(cr, 41, 4.8, 2.6, 0, 2 * M_PI);
    SetColor(cr, Lighter(body, 0.35));
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 1.2);
}

void Leaf(cairo_t* cr) {
    cairo_save(cr);
    // Shifts the whole leaf down two units, so the stem really starts at y 11, inside the
    // triangle.
    cairo_translate(cr, 0, 2);
    cairo_move_to(cr, 32, 9);
    cairo_curve_to(cr, 32, 6, 33, 4, 34, 3.5);
    Stroke(cr, Hex(0x2E5A1C), 1.8);
    cairo_move_to(cr, 33.5, 4.5);
    cairo_curve_to(cr, 37, 0.8, 43, 1.5, 45, 3.5);
    cairo_curve_to(cr, 42, 7.5, 36.5, 8, 33.5, 4.5);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x7DDC4A));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x1E3A12), 1.3);
    cairo_restore(cr);
}

// Paints back to front: leaf, body, antenna, face, sweat drop. With glossy false the body is a
// flat colour with one shade and one highlight, but the faces are identical in both styles.
void DrawNormal(cairo_t* cr, int kind, int e, bool glossy) {
    Rgb base = KindColor(kind);
    PathFn shape = ShapeOf(kind);
    if (kind == 3)
        Leaf(cr);
    if (glossy) {
        // The lighting box is the same for each silhouette, so the highlight falls in the same
        // place across kinds.
        GlossyBody(cr, shape, 3, 4, 58, 58, base);
    } else {
        cairo_new_path(cr);
        shape(cr);
        SetColor(cr, base);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_new_path(cr);
        // cairo_fill used up the first path, so the silhouette is traced again for the clip.
        // Without that clip the shade ellipse, which reaches x 66 and y 66, would spill beyond the
        // body and even the cell.
        shape(cr);
        cairo_clip(cr);
        Ellipse(cr, 40, 48, 26, 18);
        Fill(cr, Darker(base, 0.18));
        Ellipse(cr, 22, 16, 8, 4);
        Fill(cr, {1, 1, 1}, 0.7);
        cairo_restore(cr);
        // Done after the restore, since a clipped outline would lose its outer half.
        Outline(cr, shape, 3, 0.85);
    }
    if (kind == 7)
        Antenna(cr, base);
    switch (kind) {
    case 1: FaceRound(cr, e, base); break;
    case 2: FaceVisor(cr, e, base); break;
    case 3: FaceCyclops(cr, e, base); break;
    case 4: FaceStar(cr, e, base); break;
    case 5: FaceHexagon(cr, e, base); break;
    case 6: FaceFlower(cr, e, base); break;
    default: FaceDiamond(cr, e, base); break;
    }
    // The drop moves inward to x 45 for the triangle, which is narrow at that height, and down to
    // y 22 for the star.
    if (e == Worried)
        SweatDrop(cr, kind == 3 ? 45 : 51, kind == 4 ? 22 : 18);
}

// ---- Special kinds --------------------------------------------------------

void DrawSkull(cairo_t* cr, int e) {
    const Rgb bone = Hex(0xE9E4D8), socket = Hex(0x2A2230);
    // Only surprise opens the mouth; the jaw and its tooth lines move down together by this
    // amount.
    double jawDrop = e == Surprised ? 3.5 : 0;
    auto cranium = [](cairo_t* c) {
        cairo_move_to(c, 14, 44);
        cairo_curve_to(c, 4, 36, 5, 6, 32, 5);
        cairo_curve_to(c, 59, 6, 60, 36, 50, 44);
        cairo_line_to(c, 47, 49);
        cairo_line_to(c, 17, 49);
        cairo_close_path(c);
    };
    auto jaw = [jawDrop](cairo_t* c) { RoundedRect(c, 18.5, 44 + jawDrop, 27, 13.5, 5); };
    // Jaw first so the cranium overlaps it.
    cairo_new_path(cr);
    jaw(cr);
    SetColor(cr, Darker(bone, 0.08));
    cairo_fill(cr);
    Outline(cr, jaw, 2, 0.7);
    // Teeth.
    for (int i = 0; i < 4; ++i) {
        double x = 24.5 + i * 5;
        cairo_move_to(cr, x, 46 + jawDrop);
        cairo_line_to(cr, x, 53 + jawDrop);
    }
    Stroke(cr, Hex(0x8A8478), 1.4);
    if (jawDrop > 0) {
        RoundedRect(cr, 20, 43.5, 24, jawDrop + 2.5, 2);
        Fill(cr, socket);
    }
    cairo_new_path(cr);
    cranium(cr);
    // The small inner circle is up and left of the large outer one, which puts the brightest bone
    // on the lit side.
    cairo_pattern_t* p = cairo_pattern_create_radial(24, 16, 2, 30, 26, 34);
    AddStop(p, 0, Lighter(bone, 0.6));
    AddStop(p, 0.6, bone);
    AddStop(p, 1, Darker(bone, 0.22));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Upper teeth row on the cranium's lower edge.
    for (int i = 0; i < 5; ++i) {
        RoundedRect(cr, 19.5 + i * 5, 45, 4.4, 6.5 + (jawDrop > 0 ? 0 : 0), 1.4);
        SetColor(cr, Lighter(bone, 0.3));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x6E685C), 1);
    }
    Outline(cr, cranium, 2.2, 0.75);
    // Sockets.
    for (double sx : {22.0, 42.0}) {
        cairo_save(cr);
        cairo_translate(cr, sx, 29);
        cairo_rotate(cr, sx < 32 ? 0.25 : -0.25);
        Ellipse(cr, 0, 0, 7.2, 8.2);
        // A cairo path is stored already transformed, so the tilted ellipse survives the restore,
        // and the colour is then applied in normal cell coordinates.
        cairo_restore(cr);
        SetColor(cr, socket, e == Content ? 0.85 : 1.0);
        cairo_fill(cr);
    }
    if (e == Delighted) {
        for (double sx : {22.0, 42.0}) {
            Glow(cr, sx, 30, 5.5, Hex(0xFF4A3A), 0.9);
            cairo_arc(cr, sx, 30, 1.6, 0, 2 * M_PI);
            Fill(cr, Hex(0xFFE0D0));
        }
    } else if (e == Surprised) {
        for (double sx : {22.0, 42.0}) {
            cairo_arc(cr, sx, 30, 2.2, 0, 2 * M_PI);
            Fill(cr, {1, 1, 1}, 0.85);
        }
    }
    // Nasal notch.
    cairo_move_to(cr, 32, 35.5);
    cairo_line_to(cr, 35, 41.5);
    cairo_line_to(cr, 29, 41.5);
    cairo_close_path(cr);
    Fill(cr, socket);
    if (e == Worried) {
        cairo_move_to(cr, 36, 6);
        cairo_line_to(cr, 33, 12);
        cairo_line_to(cr, 37.5, 15);
        cairo_line_to(cr, 33.5, 21.5);
        // A fresh move_to at the crack's third point starts a side branch, turning the zigzag into
        // a fork.
        cairo_move_to(cr, 37.5, 15);
        cairo_line_to(cr, 42, 17);
        Stroke(cr, socket, 1.8);
    }
    Specular(cr, 22, 13, 9, 4.5, 0.55);
}

void StoneBody(cairo_t* cr, bool glowing) {
    const Rgb granite = Hex(0x8C8F96);
    auto shape = [](cairo_t* c) {
        // The wobble uses whole multiples of the angle, so the outline closes without a step. The
        // radius stays within 1.5 of 28.
        PolarShape(c, 32, 33, [](double a) {
            return 28.0 + 0.9 * std::sin(3 * a + 0.5) + 0.6 * std::cos(5 * a);
        });
    };
    GlossyBody(cr, shape, 3, 4, 58, 58, granite, 2.2);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // The fixed seed puts the speckles in the same places in each expression, so the stone does
    // not flicker between frames. Each speckle takes four numbers in order; adding or removing a
    // draw changes those after it.
    Random rnd(1010);
    for (int i = 0; i < 70; ++i) {
        double x = rnd.Range(4, 60), y = rnd.Range(5, 61), r = rnd.Range(0.5, 1.5);
        bool dark = rnd.Uniform() < 0.6;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColor(cr, dark ? Hex(0x4C4E55) : Hex(0xD8DAE0), dark ? 0.55 : 0.6);
        cairo_fill(cr);
    }
    // Two cracks.
    Rgb crack = glowing ? Hex(0xFF9A2A) : Hex(0x2C2D33);
    const double c1[] = {8, 20, 14, 23, 13, 28, 19, 31};
    const double c2[] = {57, 45, 51, 46, 50, 51, 45, 53, 44, 58};
    for (int pass = 0; pass < (glowing ? 2 : 1); ++pass) {
        double w = glowing && pass == 0 ? 5 : 1.9;
        cairo_move_to(cr, c1[0], c1[1]);
        for (int i = 1; i < 4; ++i)
            cairo_line_to(cr, c1[2 * i], c1[2 * i + 1]);
        cairo_move_to(cr, c2[0], c2[1]);
        for (int i = 1; i < 5; ++i)
            cairo_line_to(cr, c2[2 * i], c2[2 * i + 1]);
        if (glowing && pass == 0)
            Stroke(cr, Hex(0xFFC040), w, 0.45);
        else
            Stroke(cr, crack, w);
    }
    cairo_restore(cr);
    // The speckles and cracks run up to the edge and overlay the outline GlossyBody made, so it is
    // drawn again outside the clip.
    Outline(cr, shape, 2.2, 0.7);
}

void DrawStone(cairo_t* cr, int e) {
    // The worried stone is the one whose cracks glow.
    StoneBody(cr, e == Worried);
    double lx = 23, rx = 41, y = 31;
    switch (e) {
    case Content:  // grumpy
        OpenEye(cr, lx, y, 4.8, 4.2, 2.6);
        OpenEye(cr, rx, y, 4.8, 4.2, 2.6);
        Brow(cr, lx, 25, 11, -4, 3.6);
        Brow(cr, rx, 25, 11, -4, 3.6);
        cairo_move_to(cr, 25, 46);
        // The control points lie above the ends, 42 against 46, so this mouth curves into a frown.
        cairo_curve_to(cr, 28, 42, 36, 42, 39, 46);
        Stroke(cr, kInk, 2.4);
        break;
    case Delighted:  // smug
        HappyEye(cr, lx, y, 9);
        HappyEye(cr, rx, y, 9);
        Brow(cr, lx, 23, 10, -1.5, 3.2);
        Brow(cr, rx, 23, 10, -1.5, 3.2);
        cairo_move_to(cr, 25, 42);
        cairo_curve_to(cr, 30, 46, 36, 45, 40, 40);
        Stroke(cr, kInk, 2.4);
        break;
    case Surprised:
        OpenEye(cr, lx, y, 6, 6.5, 2);
        OpenEye(cr, rx, y, 6, 6.5, 2);
        Brow(cr, lx, 21, 10, 1, 3.2);
        Brow(cr, rx, 21, 10, 1, 3.2);
        OMouth(cr, 32, 45, 4.5);
        break;
    default:  // shaking: eyes squeezed, teeth gritted
        cairo_move_to(cr, 18, 27);
        cairo_line_to(cr, 26, 31);
        cairo_line_to(cr, 18, 35);
        cairo_move_to(cr, 46, 27);
        cairo_line_to(cr, 38, 31);
        cairo_line_to(cr, 46, 35);
        Stroke(cr, kInk, 2.6);
        RoundedRect(cr, 23, 40, 18, 7, 2.5);
        SetColor(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        Stroke(cr, kInk, 1.8);
        cairo_move_to(cr, 23, 43.5);
        cairo_line_to(cr, 41, 43.5);
        // Three uprights split the 18-unit mouth into four teeth 4.5 wide, at x 27.5, 32 and 36.5.
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, 23 + i * 4.5, 40);
            cairo_line_to(cr, 23 + i * 4.5, 47);
        }
        Stroke(cr, kInk, 1.1);
        break;
    }
}

void FourPointSparkle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit at the same spot close to the centre, 0.96 units off each axis for r
    // 8, which pulls the sides inward and leaves four thin points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    SetColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x8A6A10), 0.9, 0.8);
}

void DrawWildcard(cairo_t* cr, int e) {
    const double cx = 32, cy = 33, r = 28.5;
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        // Fourteen wedges of about 25.7 degrees start at the top. The seven colours repeat after
        // half a turn, so wedges of one colour face each other.
        double a0 = -M_PI / 2 + i * 2 * M_PI / 14, a1 = a0 + 2 * M_PI / 14;
        cairo_move_to(cr, cx, cy);
        // The radius exceeds the clip circle by 2, so the wedges fill right up to the edge.
        cairo_arc(cr, cx, cy, r + 2, a0, a1);
        cairo_close_path(cr);
        Fill(cr, Lighter(KindColor(i % 7 + 1), 0.12));
    }
    // White glow toward the middle so the face reads.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy + 4, 0, cx, cy, r);
    AddStop(g, 0, {1, 1, 1}, 0.95);
    AddStop(g, 0.4, {1, 1, 1}, 0.5);
    AddStop(g, 0.85, {1, 1, 1}, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - 8, cy - 10, r * 0.6, cx, cy, r + 1);
    AddStop(shade, 0, {0, 0, 0}, 0);
    AddStop(shade, 1, {0, 0, 0}, 0.18);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    Specular(cr, 21, 15, 11, 6, 0.75);
    // The clip must end here, because the outline straddles the circle and the sparkles reach past
    // it.
    cairo_restore(cr);
    Outline(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); }, 2.2, 0.7);
    FourPointSparkle(cr, 50, 12, 8);
    FourPointSparkle(cr, 12, 51, 4.5);
    // Cheeky face: a wink and a grin with a tongue.
    switch (e) {
    case Content:
        OpenEye(cr, 24, 30, 5, 5.8, 3);
        HappyEye(cr, 40, 31, 9);
        cairo_move_to(cr, 23, 41);
        cairo_curve_to(cr, 28, 47, 37, 47, 42, 39);
        Stroke(cr, kInk, 2.4);
        Ellipse(cr, 36, 45, 3, 2.4);
        Fill(cr, kTongue);
        break;
    case Delighted:
        HappyEye(cr, 24, 31, 9);
        HappyEye(cr, 40, 31, 9);
        BigSmile(cr, 32, 42, 16);
        break;
    // Surprised and Worried fall back on the shared parts. The lid colour is given outright since
    // this body has no single colour to darken, and the sweat drop is added here because
    // DrawNormal is not involved.
    default:
        StandardEyes(cr, e, 24, 40, 30, 5, 5.8, 3, Hex(0xF0E8FF));
        ExpressionBrows(cr, e, 24, 40, 20, 7);
        StandardMouth(cr, e, 32, 44, 10);
        if (e == Worried)
            SweatDrop(cr, 51, 24);
        break;
    }
}

void Chevron(cairo_t* cr, double cx, double cy, double dir) {
    // Points outward: dir -1 to the left, +1 to the right.
    cairo_move_to(cr, cx - dir * 3, cy - 4.5);
    cairo_line_to(cr, cx + dir * 3.5, cy);
    cairo_line_to(cr, cx - dir * 3, cy + 4.5);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFE066));
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 1.3);
}

void DrawRowbuilder(cairo_t* cr, int e) {
    const Rgb steel = Hex(0x5A86B8);
    GlossyBall(cr, 32, 35, 27, steel);
    // Hard hat: dome and brim.
    const Rgb hat = Hex(0xFF8C1A);
    auto dome = [](cairo_t* c) {
        cairo_move_to(c, 11, 22);
        // The curve's crown comes to y 8.5, not the control points' 4, so the ridge that starts at
        // 5.5 stands out above the dome.
        cairo_curve_to(c, 11, 4, 53, 4, 53, 22);
        cairo_close_path(c);
    };
    cairo_new_path(cr);
    dome(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 22);
    AddStop(p, 0, Lighter(hat, 0.4));
    AddStop(p, 1, Darker(hat, 0.15));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Outline(cr, dome, 1.8, 0.75);
    RoundedRect(cr, 29, 5.5, 6, 15, 2);  // ridge
    Fill(cr, Lighter(hat, 0.3));
    // Brim band with five tiny bricks in the kind colours.
    RoundedRect(cr, 5, 19.5, 54, 6.5, 3);
    // The brim is exactly as wide as the ball, x 5 to 59, and covers the dome's lower edge.
    SetColor(cr, Darker(hat, 0.1));
    cairo_fill_preserve(cr);
    Stroke(cr, kInk, 1.5, 0.8);
    for (int i = 0; i < 5; ++i) {
        // Bricks 6.2 wide at a pitch of 7.2 run from x 14.5 to 49.5, centred on 32, in the colours
        // of kinds 1 to 5.
        RoundedRect(cr, 14.5 + i * 7.2, 20.8, 6.2, 4, 1);
        SetColor(cr, KindColor(i + 1));
        cairo_fill_preserve(cr);
        Stroke(cr, kInk, 0.8, 0.8);
    }
    // Face below the brim.
    StandardEyes(cr, e, 24, 40, 34, 5, 5.5, 2.8, Darker(steel, 0.1));
    if (e == Worried)
        SweatDrop(cr, 52, 33);
    Chevron(cr, 12.5, 42, -1);
    Chevron(cr, 51.5, 42, 1);
    StandardMouth(cr, e, 32, 47, 11);
}

void SpiderLeg(cairo_t* cr, double hx, double hy, double kx, double ky, double fx, double fy) {
    const Rgb metal = Hex(0x3A404C);
    // Both segments are stroked dark and wide, then light and narrow, leaving a 1.1 border on each
    // side. Finishing the dark pass first keeps it from cutting across the bend.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, fx, fy);
        if (pass == 0)
            Stroke(cr, Hex(0x0E1016), 4.6);
        else
            Stroke(cr, Hex(0x8E98A8), 2.4);
    }
    cairo_arc(cr, kx, ky, 2.6, 0, 2 * M_PI);
    SetColor(cr, metal);
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x0E1016), 1.2);
    cairo_arc(cr, fx, fy, 1.6, 0, 2 * M_PI);
    Fill(cr, Hex(0x0E1016));
}

void DrawSpider(cairo_t* cr) {
    // Four legs each side, mirrored; the head (antenna, eyes) points up.
    const double legs[4][6] = {
        {24, 24, 12, 13, 9, 5},
        {23, 30, 9, 24, 5, 18},
        {23, 37, 9, 42, 5, 50},
        {25, 43, 13, 53, 10, 59},
    };
    for (const auto& l : legs) {
        SpiderLeg(cr, l[0], l[1], l[2], l[3], l[4], l[5]);
        // Mirrors x about the cell's middle: 24 becomes 40 and 9 becomes 55. The inner ends lie
        // inside the body's ellipse, which is painted afterwards and hides them.
        SpiderLeg(cr, 64 - l[0], l[1], 64 - l[2], l[3], 64 - l[4], l[5]);
    }
    // Antenna at the front.
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 32, 6);
    Stroke(cr, Hex(0x0E1016), 2.2);
    cairo_arc(cr, 32, 5, 2.2, 0, 2 * M_PI);
    Fill(cr, Hex(0xFF3030));
    const Rgb gunmetal = Hex(0x55606E);
    auto body = [](cairo_t* c) { Ellipse(c, 32, 34, 13.5, 20); };
    GlossyBody(cr, body, 18.5, 14, 27, 40, gunmetal, 2);
    // Head plate and panel lines.
    Ellipse(cr, 32, 23, 10, 7);
    SetColor(cr, Hex(0x2A303A));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x0E1016), 1.2);
    for (double ex : {27.5, 36.5}) {
        Glow(cr, ex, 23, 5, Hex(0xFF2A2A), 0.7);
        cairo_arc(cr, ex, 23, 2.3, 0, 2 * M_PI);
        Fill(cr, Hex(0xFF3B30));
        cairo_arc(cr, ex - 0.7, 22.3, 0.8, 0, 2 * M_PI);
        Fill(cr, Hex(0xFFD0C8));
    }
    cairo_move_to(cr, 22, 36);
    cairo_line_to(cr, 42, 36);
    cairo_move_to(cr, 23.5, 44);
    cairo_line_to(cr, 40.5, 44);
    Stroke(cr, Hex(0x20262E), 1.2, 0.8);
    for (double rx : {24.5, 39.5}) {
        cairo_arc(cr, rx, 40, 1.3, 0, 2 * M_PI);
        Fill(cr, Hex(0xC8D0DC));
    }
}

}  // namespace

Rgb KindColor(int kind) {
    // Hues a player names at once, at lightness spread from deep violet to
    // lemon, so they also part in greyscale and for red-green colour blindness.
    static const uint32_t colors[7] = {0xC4241C, 0x3CA4F2, 0x6CCA74, 0xFFF25C,
                                       0x440A90, 0xFF84BA, 0x40EEEA};
    // Kind 1 maps to index 0 and kind 7 to 6, while larger kinds wrap, so 8 reuses the first
    // colour. Adding 7 before the modulo keeps the index non-negative for kinds down to -6;
    // anything lower would index outside the table.
    return Hex(colors[(kind - 1 + 7) % 7]);
}

// The save and restore confine changes to clip, transform and line settings to one piece. Kinds
// without a case are drawn as ordinary glossy pieces, and the spider ignores the expression.
void DrawPiece(cairo_t* cr, int kind, int expression) {
    cairo_save(cr);
    switch (kind) {
    case Skull: DrawSkull(cr, expression); break;
    case Rowbuilder: DrawRowbuilder(cr, expression); break;
    case Stone: DrawStone(cr, expression); break;
    case Wildcard: DrawWildcard(cr, expression); break;
    case Spider: DrawSpider(cr); break;
    default: DrawNormal(cr, kind, expression, true); break;
    }
    cairo_restore(cr);
}

void DrawPieceAt(cairo_t* cr, int kind, int expression, double x, double y, double size) {
    cairo_save(cr);
    // Translating before scaling keeps x and y in the caller's units. A size of 128 gives a scale
    // of 2, and stroke widths set while drawing the piece double along with the shapes.
    cairo_translate(cr, x, y);
    cairo_scale(cr, size / 64, size / 64);
    DrawPiece(cr, kind, expression);
    cairo_restore(cr);
}

// Fills 512 by 256 units: columns hold kinds 1 to 8 and rows follow the Expression values.
void PaintGlorpSheet(cairo_t* cr) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col)
            DrawPieceAt(cr, col + 1, row, col * 64, row * 64, 64);
}

void PaintGlorpSheetFlat(cairo_t* cr) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Saved and restored for each cell, otherwise the translations would add up. No
            // scaling is needed because a cell is already 64 units.
            cairo_save(cr);
            cairo_translate(cr, col * 64, row * 64);
            // The drawing routines are called directly because DrawPiece always asks for the
            // glossy style. The last column's skull has no flat variant, so it looks the same as
            // elsewhere.
            if (col == 7)
                DrawSkull(cr, row);
            else
                DrawNormal(cr, col + 1, row, false);
            cairo_restore(cr);
        }
    }
}

void PaintMagicSheet(cairo_t* cr) {
    // The order here is the column order of a sheet 192 by 256 units in size.
    const int kinds[3] = {Rowbuilder, Stone, Wildcard};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            DrawPieceAt(cr, kinds[col], row, col * 64, row * 64, 64);
}

// A single 64-unit cell at the origin; the expression argument has no effect on the spider.
void PaintSpiderSheet(cairo_t* cr) { DrawPiece(cr, Spider, 0); }

}  // namespace pieces
