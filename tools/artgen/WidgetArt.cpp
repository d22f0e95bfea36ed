/*
 * Paints interface widgets with cairo at the current origin, one unit to a pixel. Widgets
 * assembled from several pieces are drawn as one larger virtual body, and the public functions
 * show a region of it, through Cut when the region does not start at the body's origin. The target
 * image does the cropping, which is why several functions ignore w or h. The remaining widgets
 * take their geometry from w and h directly. Layers go down from back to front, and nothing is
 * shared between calls except the context, which some functions leave with a changed line width,
 * cap or join.
 */
#include "WidgetArt.h"

#include "Paint.h"

#include <cmath>
#include <functional>

using namespace paint;

namespace widgets {

namespace {

// Outline colour shared by most widgets. SpinArrow's unlit arrow and WholeFrame's outer ring spell
// out the same value as literals, so a change here does not reach them.
const Rgb kLine = Hex(0x1A1F33);

// Paints `whole` as if it were drawn on a canvas of the given size, shifted
// so that the region (x, y) lands on this image's top-left.
void Cut(cairo_t* cr, double x, double y, const std::function<void(cairo_t*)>& whole) {
    // Moving the origin by (-x, -y) puts the virtual point (x, y) at the image's corner. The save
    // and restore keep that shift, and state set by `whole`, from leaking into later drawing.
    cairo_save(cr);
    cairo_translate(cr, -x, -y);
    whole(cr);
    cairo_restore(cr);
}

struct ButtonLook {
    Rgb top, bottom;
    double sheen;
};

// Normal and Rollover run from light to darker, as if lit from above. Down reverses this, dark at
// the top, so the body reads as sunken. Its sheen of 0 is never used, because ButtonBody draws a
// shadow for that state instead.
ButtonLook LookOf(ButtonState state) {
    switch (state) {
    case ButtonState::Rollover: return {Hex(0xFFFFFF), Hex(0xE6EBFA), 0.6};
    case ButtonState::Down: return {Hex(0xAEB8D8), Hex(0xCDD4EC), 0.0};
    default: return {Hex(0xF0F3FC), Hex(0xBCC5E2), 0.45};
    }
}

// A button body from x0 to x1 (beyond the image where it continues).
void ButtonBody(cairo_t* cr, double x0, double x1, int h, ButtonState state) {
    ButtonLook look = LookOf(state);
    // Nearly half the height, so the ends are almost full semicircles. Each layer further in takes
    // a smaller radius to keep its curve parallel to the outline; h must exceed 6 for the
    // smallest, r - 2, to stay positive.
    double r = h / 2.0 - 1;
    RoundedRect(cr, x0 + 0.5, 0.5, x1 - x0 - 1, h - 1, r);
    SetColor(cr, kLine);
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 1.5, 0, h - 1.5);
    AddStop(p, 0, look.top);
    AddStop(p, 1, look.bottom);
    // Inset one pixel further than the dark shape beneath, which leaves a 1-px outline showing all
    // round.
    RoundedRect(cr, x0 + 1.5, 1.5, x1 - x0 - 3, h - 3, r - 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The clip confines all the shading below to the inner body. Without it the full-surface
    // shadow and the square-ended strip along the bottom would spill over the outline and the
    // rounded ends.
    cairo_save(cr);
    RoundedRect(cr, x0 + 1.5, 1.5, x1 - x0 - 3, h - 3, r - 1);
    cairo_clip(cr);
    if (state == ButtonState::Down) {
        // Pressed in: a shadow under the top edge.
        cairo_pattern_t* s = cairo_pattern_create_linear(0, 1.5, 0, 7);
        // Cairo extends a gradient's last stop past its end, so below y = 7 the paint is fully
        // transparent and the body there is unchanged.
        cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0.1, 0.45);
        cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0.1, 0);
        cairo_set_source(cr, s);
        cairo_paint(cr);
        cairo_pattern_destroy(s);
    } else {
        // Glassy upper half and a light top bevel.
        RoundedRect(cr, x0 + 3, 2.5, x1 - x0 - 6, h * 0.42, r - 2);
        cairo_set_source_rgba(cr, 1, 1, 1, look.sheen);
        cairo_fill(cr);
        cairo_rectangle(cr, x0, h - 4, x1 - x0, 2.5);
        cairo_set_source_rgba(cr, 0.1, 0.12, 0.3, 0.18);
        cairo_fill(cr);
    }
    if (state == ButtonState::Rollover) {
        cairo_set_line_width(cr, 2);
        // A 2-px stroke centred 2.5 px in covers 1.5 to 3.5 px from the edge, so the highlight
        // ring starts exactly where the dark outline stops.
        RoundedRect(cr, x0 + 2.5, 2.5, x1 - x0 - 5, h - 5, r - 2);
        SetColor(cr, Hex(0xFFC83D), 0.9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// The body is 80 px long, so an image narrower than about 80 - h/2 shows the rounded left end and
// a straight run, with the right end falling outside.
void ButtonCap(cairo_t* cr, int, int h, ButtonState state) { ButtonBody(cr, 0, 80, h, state); }

// Starts 40 px into a 120-px body, past the left curve while h/2 is under 40. With h = 30 the
// right curve begins at 119.5 - 14 = 105.5, so pieces up to 65 px wide contain only the straight
// part and can be repeated sideways.
void ButtonMiddle(cairo_t* cr, int, int h, ButtonState state) {
    Cut(cr, 40, 0, [&](cairo_t* c) { ButtonBody(c, 0, 120, h, state); });
}

namespace {

// The whole dialog frame, 200 x 200: 12-px sides and bottom, 36-px top.
void WholeDialog(cairo_t* cr) {
    const double W = 200, H = 200;
    RoundedRect(cr, 0.5, 0.5, W - 1, H - 1, 9);
    SetColor(cr, kLine);
    cairo_fill(cr);
    // Steel frame.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
    // Over 200 px the stops at 0.18 and 0.19 fall at y = 36 and 38, giving the steel a quick step
    // in tone where the title area ends.
    AddStop(p, 0, Hex(0xC8D2EC));
    AddStop(p, 0.18, Hex(0x9AA8CF));
    AddStop(p, 0.19, Hex(0x8E9CC4));
    AddStop(p, 1, Hex(0x7C89B0));
    RoundedRect(cr, 1.5, 1.5, W - 3, H - 3, 8);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Title band, mid-light so black text with a white shadow reads.
    cairo_save(cr);
    // Repeats the steel shape as a clip, so the square title band and the side bevels follow the
    // rounded corners. The bevel rectangles are H tall from y = 34 and rely on this clip to end at
    // the bottom.
    RoundedRect(cr, 1.5, 1.5, W - 3, H - 3, 8);
    cairo_clip(cr);
    cairo_pattern_t* t = cairo_pattern_create_linear(0, 1.5, 0, 34);
    AddStop(t, 0, Hex(0xE4EAFA));
    AddStop(t, 0.5, Hex(0xC4CFEE));
    AddStop(t, 1, Hex(0xA9B7E0));
    cairo_rectangle(cr, 0, 0, W, 34);
    cairo_set_source(cr, t);
    cairo_fill(cr);
    cairo_pattern_destroy(t);
    cairo_rectangle(cr, 0, 2, W, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
    // Bevel lines down the sides.
    cairo_rectangle(cr, 2, 34, 1.5, H);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_rectangle(cr, W - 3.5, 34, 1.5, H);
    cairo_set_source_rgba(cr, 0, 0, 0.1, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    // Content face with a dark inner line.
    cairo_rectangle(cr, 11, 35, W - 22, H - 35 - 11);
    SetColor(cr, kLine, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, 12, 36, W - 24, H - 36 - 12);
    SetColor(cr, Hex(0xDDE3F5));
    cairo_fill(cr);
}

}  // namespace

// Picks the top-left of the region to show. Offsets of 80 and 100 land clear of the corners: from
// x = 80 there are 108 px before the right side begins at 188, and from y = 100 there are 88 px
// before the bottom begins, so middle pieces must stay within those sizes.
void DialogPiece(cairo_t* cr, int, int h, DialogPart part) {
    const double W = 200, H = 200;
    double x = 0, y = 0;
    switch (part) {
    case DialogPart::TopLeft: break;
    case DialogPart::TopMid: x = 80; break;
    case DialogPart::TopRight: x = W - 12; break;
    case DialogPart::MidLeft: y = 100; break;
    case DialogPart::Mid: x = 80; y = 100; break;
    case DialogPart::MidRight: x = W - 12; y = 100; break;
    case DialogPart::BotLeft: y = H - 12; break;
    case DialogPart::BotMid: x = 80; y = H - 12; break;
    case DialogPart::BotRight: x = W - 12; y = H - 12; break;
    }
    if (part == DialogPart::MidLeft || part == DialogPart::MidRight) {
        // The sides tile downward, so each is one row of the frame repeated:
        // a slice of the frame's gradient would step at every tile.
        cairo_save(cr);
        // The clip comes before the scale so that it is measured in image pixels: 12 wide and h
        // tall.
        cairo_rectangle(cr, 0, 0, 12, h);
        cairo_clip(cr);
        // Stretches one frame row to the piece's full height. With h = 40, virtual row 100 to 101
        // covers image rows 0 to 40 and the rows after it fall outside the clip. Horizontal scale
        // stays 1, so the bevel lines keep their width.
        cairo_scale(cr, 1, h);
        Cut(cr, x, y, WholeDialog);
        cairo_restore(cr);
        return;
    }
    Cut(cr, x, y, WholeDialog);
}

namespace {

// A field 200 px wide but drawn at the real height, since fields are divided only from side to
// side. The gradient is darkest at the top, which makes the face look recessed.
void WholeField(cairo_t* cr, int h) {
    RoundedRect(cr, 0.5, 0.5, 199, h - 1, 7);
    SetColor(cr, kLine);
    cairo_fill(cr);
    RoundedRect(cr, 1.5, 1.5, 197, h - 3, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 1.5, 0, h - 1.5);
    AddStop(p, 0, Hex(0xB9C2DC));
    AddStop(p, 0.2, Hex(0xF4F6FC));
    AddStop(p, 1, Hex(0xFFFFFF));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    RoundedRect(cr, 2.5, 2.5, 195, h - 5, 5);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.2, 0.25, 0.4, 0.35);
    cairo_stroke(cr);
}

}  // namespace

void FieldEdge(cairo_t* cr, int, int h) { WholeField(cr, h); }

// From x = 80 the field stays straight until its right curve begins at 192.5, so a middle piece
// can be up to 112 px wide.
void FieldMiddle(cairo_t* cr, int, int h) {
    Cut(cr, 80, 0, [h](cairo_t* c) { WholeField(c, h); });
}

void SpinArrow(cairo_t* cr, int w, int h, bool up, bool lit) {
    // The up button fills rows 1 to h and the down button rows 0 to h - 1, each leaving its spare
    // row on the outer side of a stacked pair.
    RoundedRect(cr, 1, up ? 1 : 0, w - 2, h - 1, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, lit ? Hex(0xFFE9A8) : Hex(0xE6EAF4));
    AddStop(p, 1, lit ? Hex(0xFFB83D) : Hex(0x9DA7BD));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    // The half-pixel shift centres the arrow on the button body rather than the image: the up
    // body's middle is 1 + (h - 1)/2 = h/2 + 0.5.
    double cx = w / 2.0, cy = h / 2.0 + (up ? 0.5 : -0.5), s = w * 0.26;
    // y grows downward, so -1 places the tip above the centre and the base below it. With w = 20,
    // s is 5.2: the up arrow's tip is 3.9 px above the centre and its base 2.86 px below.
    double dir = up ? -1 : 1;
    cairo_move_to(cr, cx - s, cy - dir * s * 0.55);
    cairo_line_to(cr, cx + s, cy - dir * s * 0.55);
    cairo_line_to(cr, cx, cy + dir * s * 0.75);
    cairo_close_path(cr);
    SetColor(cr, lit ? Hex(0x5A2E00) : Hex(0x1A1F33));
    cairo_fill(cr);
}

void CheckBox(cairo_t* cr, int w, int h, bool checked) {
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 2);
    // Stroked before the fill, which then covers the inner half of the 2-px line and leaves a
    // crisp 1-px outline. The path has to be preserved for that fill.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, h - 2);
    AddStop(p, 0, Hex(0xB8C2DE));
    AddStop(p, 0.35, Hex(0xEEF1FA));
    AddStop(p, 1, Hex(0xFFFFFF));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (checked) {
        cairo_move_to(cr, w * 0.22, h * 0.52);
        cairo_line_to(cr, w * 0.43, h * 0.74);
        cairo_line_to(cr, w * 0.84, h * 0.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 5);
        SetColor(cr, Hex(0x0E3A10));
        // The same path is stroked twice, 5 px dark and then 3 px green, which leaves a 1-px dark
        // edge around the tick.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        SetColor(cr, Hex(0x52D43A));
        cairo_stroke(cr);
    }
}

void RadioButton(cairo_t* cr, int w, int h, bool checked) {
    // The radius comes from the width alone, so the image must be at least as tall as it is wide
    // for the circle to fit.
    double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 1.5;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, h - 2);
    AddStop(p, 0, Hex(0xB8C2DE));
    AddStop(p, 0.35, Hex(0xEEF1FA));
    AddStop(p, 1, Hex(0xFFFFFF));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The dot scales with the ring: w = 20 gives r = 8.5 and a dot radius of about 4.7.
    if (checked)
        GlossyBall(cr, cx, cy, r * 0.55, Hex(0x3CB44B), 1.2);
}

// The arrow's tip is at the top and its base at h - 4, so this draws the upward-pointing end.
void ScrollEnd(cairo_t* cr, int w, int h) {
    BevelPanel(cr, 0, 0, w, h, 3, Hex(0xEEF1F7), Hex(0x8C96AA), 1);
    cairo_move_to(cr, w / 2.0, 3);
    cairo_line_to(cr, w - 3.0, h - 4.0);
    cairo_line_to(cr, 3, h - 4.0);
    cairo_close_path(cr);
    SetColor(cr, kLine);
    cairo_fill(cr);
}

void ScrollMiddle(cairo_t* cr, int w, int h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(p, 0, kLine);
    // Two stops at one offset make a hard edge, so the outer tenth on each side is a solid line.
    // Colour varies only across the width, so copies stacked vertically join without a step.
    AddStop(p, 0.1, kLine);
    AddStop(p, 0.1, Hex(0x2A3050));
    AddStop(p, 0.5, Hex(0x3D4670));
    AddStop(p, 0.9, Hex(0x2A3050));
    AddStop(p, 0.9, kLine);
    AddStop(p, 1, kLine);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void ScrollBall(cairo_t* cr, int w, int h) { GlossyBall(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5, Hex(0xFFC83D), 1.5); }

namespace {

// The menu and preference boxes: a silver rim round a dark translucent face.
void WholeBox(cairo_t* cr) {
    const double S = 100;
    RoundedRect(cr, 0.5, 0.5, S - 1, S - 1, 10);
    SetColor(cr, Hex(0x0A0E22));
    cairo_fill(cr);
    RoundedRect(cr, 1.5, 1.5, S - 3, S - 3, 9);
    cairo_set_line_width(cr, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, S);
    AddStop(p, 0, Hex(0xEEF1F7));
    AddStop(p, 1, Hex(0xA8B2C8));
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    RoundedRect(cr, 4, 4, S - 8, S - 8, 7);
    SetColor(cr, Hex(0x0A0E22));
    cairo_fill(cr);
    RoundedRect(cr, 5, 5, S - 10, S - 10, 6);
    SetColor(cr, Hex(0x141B40));
    // SOURCE replaces the pixels below instead of blending with them. The operator persists in the
    // context, and BoxCorner calls this without a surrounding save, so the default OVER has to be
    // put back.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void BoxCorner(cairo_t* cr, int, int) { WholeBox(cr); }
// Columns from 40 on are clear of the left corner and stay straight until the right one begins at
// 89.5, which allows pieces up to 49 px wide.
void BoxTopEdge(cairo_t* cr, int, int) { Cut(cr, 40, 0, WholeBox); }
void BoxSideEdge(cairo_t* cr, int, int) { Cut(cr, 0, 40, WholeBox); }

// Must use the same colour as WholeBox's face, or a seam would show where the middle meets the
// edge pieces.
void BoxMiddle(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, Hex(0x141B40));
    cairo_fill(cr);
}

namespace {

void WholeFrame(cairo_t* cr) {
    // Row 0 is the outside: dark line, bright steel, darker steel, dark line.
    const double S = 100;
    const struct {
        double inset;
        uint32_t color;
    } rings[] = {{0, 0x1A1F33}, {1, 0xEEF1F7}, {2, 0xC4CBDA}, {3, 0x8C96AA}, {4, 0x2A3048}};
    // Painted from the outside in, each shape covering all but a 1-px border of the one before;
    // the last fills the whole interior. The radius shrinks with the inset, from 4.5 down to 0.5,
    // and the lower bound keeps it positive if a deeper ring is added.
    for (const auto& ring : rings) {
        RoundedRect(cr, ring.inset, ring.inset, S - 2 * ring.inset, S - 2 * ring.inset,
                    std::max(0.5, 4.5 - ring.inset));
        SetColor(cr, Hex(ring.color));
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void FrameCorner(cairo_t* cr, int, int) { WholeFrame(cr); }
// A straight stretch of the top edge, good for widths up to about 55 px before the right corner
// begins.
void FramePiece(cairo_t* cr, int, int) { Cut(cr, 40, 0, WholeFrame); }

// The glow goes down first so that it shows only around the pill, or faintly through its edges,
// and the text goes last so that the sheen does not wash over it.
void MenuCaption(cairo_t* cr, int w, int h, const char* text, bool lit) {
    double r = h / 2.0 - 2;
    if (lit)
        Glow(cr, w / 2.0, h / 2.0, w / 2.0, Hex(0xFFC83D), 0.0);
    RoundedRect(cr, 2, 2, w - 4, h - 4, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, h - 2);
    if (lit) {
        AddStop(p, 0, Hex(0x3A4FA8));
        AddStop(p, 1, Hex(0x1C2868));
    } else {
        AddStop(p, 0, Hex(0x1E2858), 0.85);
        AddStop(p, 1, Hex(0x0E1430), 0.85);
    }
    cairo_set_source(cr, p);
    // Keeps the pill's path for the rim stroke, which is centred on its edge: 2 px in, a lit 3-px
    // rim covers 0.5 to 3.5 px and so stays inside the image.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, lit ? 3 : 2);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, h);
    if (lit) {
        AddStop(rim, 0, Hex(0xFFF0B0));
        AddStop(rim, 1, Hex(0xE09A10));
    } else {
        AddStop(rim, 0, Hex(0xEEF1F7));
        AddStop(rim, 1, Hex(0x6E7890));
    }
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    // Sheen on the upper half.
    RoundedRect(cr, 8, 4.5, w - 16, h * 0.36, r * 0.6);
    cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.22 : 0.12);
    cairo_fill(cr);
    // The width limit of w - 30 reserves 15 px on each side of the centred text; a caption 200 px
    // wide allows 170 px.
    double size = FitTextSize(cr, text, 22, w - 30);
    Text(cr, text, size, w / 2.0, h / 2.0 + 0.5, lit ? Hex(0xFFFF66) : Hex(0xFFFFFF), Align::Center,
         1.6, Hex(0x0A0E22));
}

void MenuArrow(cairo_t* cr, int w, int h, bool lit) {
    const double pts[] = {4, 4, w - 3.0, h / 2.0, 4, h - 4.0};
    // Drops any leftover path, which would otherwise be filled and stroked together with the
    // triangle.
    cairo_new_path(cr);
    RoundedPolygon(cr, pts, 3, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, lit ? Hex(0xFFF0A0) : Hex(0xEEF1F7));
    AddStop(p, 1, lit ? Hex(0xF0A020) : Hex(0x8C96AA));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    // The highlight is in fixed pixels, unlike the arrow, which follows w and h. A different arrow
    // size needs these points adjusted.
    const double hi[] = {8, 10, 15, 14.5, 8, 16};
    RoundedPolygon(cr, hi, 3, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

void Tab(cairo_t* cr, int w, int h, bool front) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0.5, h);
    cairo_line_to(cr, 0.5, 8);
    // With y pointing down, angles from pi to 1.5 pi run from the left side up to the top, forming
    // the upper-left corner; the next arc forms the upper-right. The bottom corners stay square.
    cairo_arc(cr, 8.5, 8.5, 8, M_PI, 1.5 * M_PI);
    cairo_arc(cr, w - 8.5, 8.5, 8, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 0.5, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    if (front) {
        AddStop(p, 0, Hex(0x6A86D8));
        AddStop(p, 1, Hex(0x3A54A8));
    } else {
        AddStop(p, 0, Hex(0x3C4A80));
        AddStop(p, 1, Hex(0x252F5C));
    }
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1);
    SetColor(cr, front ? Hex(0xC8D4FF) : Hex(0x7A88B8));
    cairo_stroke(cr);
    cairo_rectangle(cr, 3, 2, w - 6, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, front ? 0.5 : 0.2);
    cairo_fill(cr);
}

void InsetWindow(cairo_t* cr, int w, int h) {
    // The piece-set list draws its rows into (10, 15)-(420, 137) of this
    // window and clips them there: the sunken face fills exactly that, so a
    // row half scrolled away is cut at the face's own edge, under the bezel.
    const double L = 10, T = 15, R = w - 16.0, B = h - 15.0;
    RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 8);
    SetColor(cr, Hex(0x0A0E22), 0.9);
    cairo_fill(cr);
    // The bezel: a soft steel rim on the outside.
    cairo_set_line_width(cr, 2);
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
    SetColor(cr, Hex(0x8C96AA), 0.7);
    cairo_stroke(cr);
    cairo_rectangle(cr, L, T, R - L, B - T);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, T, 0, B);
    AddStop(p, 0, Hex(0x10163A), 0.92);
    AddStop(p, 1, Hex(0x1E2A5E), 0.92);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Inset: dark upper-left edge, light lower-right edge, just outside the face.
    cairo_rectangle(cr, L - 1, T - 1, R - L + 2, B - T + 2);
    cairo_pattern_t* e = cairo_pattern_create_linear(L, T, L + (R - L) * 0.3, B);
    cairo_pattern_add_color_stop_rgba(e, 0, 0, 0, 0, 0.8);
    // Both stops at 0.5 are transparent, so the switch from black to white happens where nothing
    // shows. Shade fades out toward the middle and light fades in after it, without a grey band
    // between.
    cairo_pattern_add_color_stop_rgba(e, 0.5, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(e, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(e, 1, 0.8, 0.85, 1, 0.55);
    cairo_set_source(cr, e);
    cairo_stroke(cr);
    cairo_pattern_destroy(e);
}

}  // namespace widgets
