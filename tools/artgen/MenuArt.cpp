/*
 * Draws the loading panel, the main menu's parts and the preferences images with cairo, each
 * function painting one complete picture into the context it is given. Most shapes follow one
 * path: build an outline, fill it with a gradient while keeping the path, then stroke the same
 * path. The functions share no data, but some leave their line width, cap or source set in the
 * context, so each sets what it needs before drawing. MenuBackdrop also edits the pixels in memory
 * and therefore needs an image surface as its target.
 */
#include "MenuArt.h"

#include "Paint.h"
#include "PieceArt.h"

#include <cmath>

using namespace paint;

namespace menu {

namespace {
const Rgb kLine = Hex(0x1A1F33);
}

// The flag changes colours and fills the bar but moves nothing, so both versions cover each other
// exactly. The vertical positions are fixed and suit a height of 64; only the widths follow w.
void LoadingPanel(cairo_t* cr, int w, int h, bool lit) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0x2A3670));
    AddStop(p, 1, Hex(0x111838));
    cairo_set_source(cr, p);
    // The path is kept for the stroke below. That line is 2 wide on an edge inset by 1, so it
    // reaches the image border without being cut off.
    cairo_fill_preserve(cr);
    // This gives up only the function's own reference. The context holds another for as long as
    // the gradient is its source, so destroying it before the next drawing call is fine.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    SetColor(cr, lit ? Hex(0xFFC83D) : Hex(0x8C96AA));
    cairo_stroke(cr);
    Text(cr, "Loading...", 17, w / 2.0, 19, lit ? Hex(0xFFFF66) : Hex(0x6E7898), Align::Center, lit ? 1.2 : 0,
         Hex(0x0A0E22));
    // Bar track, filled in the lit twin.
    double bx = 16, by = 35, bw = w - 32, bh = 16;
    // A radius of half the height makes the ends full half circles. At a width of 256 the track
    // runs from x 16 to 240 and from y 35 to 51.
    RoundedRect(cr, bx, by, bw, bh, bh / 2);
    SetColor(cr, Hex(0x070A1C));
    cairo_fill(cr);
    if (lit) {
        // Inset by 2 on all sides with the radius cut by 2 as well, 8 to 6, so the filling stays
        // parallel to the track's round ends.
        RoundedRect(cr, bx + 2, by + 2, bw - 4, bh - 4, bh / 2 - 2);
        cairo_pattern_t* f = cairo_pattern_create_linear(0, by, 0, by + bh);
        AddStop(f, 0, Hex(0xC8FF70));
        AddStop(f, 0.5, Hex(0x5CD43A));
        AddStop(f, 1, Hex(0x2E8A20));
        cairo_set_source(cr, f);
        cairo_fill(cr);
        cairo_pattern_destroy(f);
        RoundedRect(cr, bx + 5, by + 3, bw - 10, 4, 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_fill(cr);
    }
    // The half-pixel inset centres the 1-wide line on pixel centres, so its straight parts cover
    // one row or column instead of blurring over two.
    RoundedRect(cr, bx + 0.5, by + 0.5, bw - 1, bh - 1, bh / 2);
    cairo_set_line_width(cr, 1);
    SetColor(cr, Hex(0x8C96AA), 0.8);
    cairo_stroke(cr);
}

void MenuBackdrop(cairo_t* cr, int w, int h) {
    // Stretched unevenly over the screen: soft bands and clouds, no circles.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0x233068));
    AddStop(p, 0.55, Hex(0x1A2452));
    AddStop(p, 1, Hex(0x0E1430));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_surface_t* s = cairo_get_target(cr);
    // Pending drawing must reach the memory before the gradient is read back, and cairo must be
    // told of the edits through mark_dirty afterwards. The loop works in surface pixels and
    // ignores any transform, so w and h must not exceed the surface.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // 512 / 64 gives 8 noise cells across, equal to the period of 8, so the cloud pattern
            // itself repeats at the image's edges.
            double n = Fbm(x / 64.0, y / 64.0, 8, 7, 4);
            // The sine gives slanted bands between 0 and 1; adding the noise to its phase, by up
            // to 3 radians, bends them out of straight lines.
            double band = 0.5 + 0.5 * std::sin((x + y * 0.6) / 38.0 + n * 3);
            // n and band lie between 0 and 1, so v stays between -0.11 and 0.16: the clouds may
            // darken or brighten, the bands only brighten.
            double v = (n - 0.5) * 0.22 + band * 0.05;
            uint32_t px = row[x];
            // Pixels are 32-bit words with alpha on top, then red, green and blue. The gradient is
            // opaque, so the stored channels are the plain colours and need no division by alpha.
            int c[3] = {int((px >> 16) & 255), int((px >> 8) & 255), int(px & 255)};
            // Each channel is scaled by 1 + v and shifted by 30v, so that nearly black channels
            // change visibly too. A channel of 100 with v = 0.1 becomes 110 + 3 = 113. The clamp
            // keeps a result from spilling into the next channel.
            for (int& ch : c)
                ch = std::max(0, std::min(255, int(ch * (1 + v) + v * 30)));
            row[x] = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
        }
    }
    cairo_surface_mark_dirty(s);
}

// The colours vary only across, so the strip can be repeated or stretched downwards. At a width of
// 16 the first 12 pixels are a growing shadow and the last 4 the metal line.
void ColumnLine(cairo_t* cr, int w, int h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(p, 0, Hex(0x05081A), 0);
    AddStop(p, 0.75, Hex(0x05081A), 0.65);
    AddStop(p, 0.8, Hex(0x8C96AA), 1);
    AddStop(p, 0.87, Hex(0xEEF1F7), 1);
    AddStop(p, 0.94, Hex(0x1A1F33), 1);
    AddStop(p, 1, Hex(0x05081A), 0.9);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void LogoText(cairo_t* cr, const char* text, double size, double cx, double cy) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centred by the advance width, with the baseline 0.36 of the size below cy so that capitals
    // sit around it. At size 40 that is 14.4.
    double x = cx - e.x_advance / 2, y = cy + size * 0.36;
    // Drops any path the caller left, which the shadow's fill would otherwise include.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 2, y + 3);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0, 0, 0.1, 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the letter's edge and the fill then covers its inner half. At size
    // 40 it is 6.4 wide, of which 3.2 remains visible outside.
    cairo_set_line_width(cr, size * 0.16);
    SetColor(cr, Hex(0x0E1430));
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size * 0.4, 0, cy + size * 0.4);
    AddStop(p, 0, Hex(0xD8FF80));
    AddStop(p, 0.45, Hex(0x66FF00));
    AddStop(p, 0.55, Hex(0x3CB44B));
    AddStop(p, 1, Hex(0x1E7A3A));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void LogoWindow(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0xF4F6FA));
    AddStop(p, 0.5, Hex(0xC4CBDA));
    AddStop(p, 1, Hex(0x8C96AA));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Brushed streaks.
    Random rnd(404);
    // The generator starts from a fixed number, so the streaks are the same on every run. Adding,
    // dropping or reordering a draw changes all the streaks after it.
    for (int i = 0; i < 260; ++i) {
        double y = rnd.Range(0, h), x = rnd.Range(-40, w), len = rnd.Range(40, 200);
        cairo_rectangle(cr, x, y, len, 1);
        bool light = rnd.Uniform() < 0.5;
        // light converts to 1 or 0 for all three channels, so a streak is either white or black,
        // at low opacity.
        cairo_set_source_rgba(cr, light, light, light, rnd.Range(0.04, 0.12));
        cairo_fill(cr);
    }
    // Rivets.
    for (double x : {12.0, w - 12.0})
        for (double y : {12.0, h - 12.0})
            GlossyBall(cr, x, y, 3.5, Hex(0xA0A8B8), 1);
    // The menu's peeking pieces cross the left half at mid height, dip in at
    // the middle of the top and bottom edges and into the top-right corner
    // (scaled to this window: across y 40-80 left of x 200, down x 160-200,
    // up x 130-170 from y 94, and x > 316 above y 38). The lettering keeps to
    // what they leave: the name stacked on the right, the motto top left.
    LogoText(cr, "Glorp", 40, w - 84.0, 58);
    LogoText(cr, "Brixel", 40, w - 84.0, 98);
    Text(cr, "free the glorps!", 13, 82, 22, Hex(0x2A3460));
}

void InnerShadow(cairo_t* cr, int w, int h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0x05081A), 0.75);
    AddStop(p, 1, Hex(0x05081A), 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void WindowCorner(cairo_t* cr, int w, int h) {
    // Top-left corner: dark outside the quarter circle round (w, h).
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    // Goes back from the top edge to the left edge round (w, h), leaving the inside of the window
    // uncovered. The radius is w, so the arc meets (w, 0) only when w equals h.
    cairo_arc_negative(cr, w, h, w, 1.5 * M_PI, M_PI);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x0A0E22));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, w, h, w - 0.5, M_PI, 1.5 * M_PI);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, Hex(0x8C96AA));
    cairo_stroke(cr);
}

// Both gradient stops are partly transparent, so whatever lies behind the panel shows through,
// less so towards the bottom.
void OptionsBackdrop(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, 18);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0x0E1430), 0.55);
    AddStop(p, 1, Hex(0x0E1430), 0.8);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0x8C96AA), 0.7);
    cairo_stroke(cr);
    RoundedRect(cr, 5, 5, w - 10, h - 10, 15);
    cairo_set_line_width(cr, 1);
    SetColor(cr, Hex(0xEEF1F7), 0.15);
    cairo_stroke(cr);
}

void GreenHiliter(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    // The face is laid out on a 64 by 64 grid and scaled, line widths included: at 40 by 40 the
    // mouth's 3 units become 1.875 pixels.
    cairo_scale(cr, w / 64.0, h / 64.0);
    GlossyBall(cr, 32, 33, 28, Hex(0x3CB44B), 2.5);
    for (double x : {23.0, 41.0}) {
        Ellipse(cr, x, 29, 6, 7);
        SetColor(cr, {1, 1, 1});
        cairo_fill(cr);
        cairo_arc(cr, x, 30, 3.5, 0, 2 * M_PI);
        SetColor(cr, Hex(0x1E1428));
        cairo_fill(cr);
    }
    // y grows downwards, so the angles from 0.2 to 0.8 pi pass through the bottom of the circle
    // and give a smile.
    cairo_arc(cr, 32, 36, 10, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0x1E1428));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The glow goes first, so the gear covers its middle and only the part beyond the teeth shows. The
// radii below are fixed and meant for an image of 128 by 128.
void GearBadge(cairo_t* cr, int w, int h, bool lit) {
    double cx = w / 2.0, cy = h / 2.0;
    if (lit)
        Glow(cr, cx, cy, w / 2.0, Hex(0xFFE070), 0.7);
    // Gear outline with twelve teeth.
    PolarShape(cr, cx, cy, [](double a) {
        // cos(12a) has twelve peaks in one turn, one for each tooth. Above 0.3 the radius is 59,
        // below -0.3 it is 52, and between them it rises in a straight line, so t = 0 gives 55.5.
        // The steep flanks need many points; 360 steps give 30 to a tooth.
        double t = std::cos(12 * a);
        return 52.0 + (t > 0.3 ? 7.0 : t < -0.3 ? 0.0 : 7.0 * (t + 0.3) / 0.6);
    }, 360);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, lit ? Hex(0xFFF0B0) : Hex(0xEEF1F7));
    AddStop(p, 1, lit ? Hex(0xE0A020) : Hex(0x8C96AA));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 42, 0, 2 * M_PI);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 10, cy - 14, 4, cx, cy, 44);
    AddStop(face, 0, Hex(0x4A66C8));
    AddStop(face, 1, Hex(0x1A2458));
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    SetColor(cr, kLine);
    // The line width of 2.5 from the gear's outline still applies here.
    cairo_stroke(cr);
    pieces::DrawPieceAt(cr, 4, lit ? 1 : 0, cx - 24, cy - 34, 48);
    Text(cr, "Glorp", 15, cx, cy + 20, Hex(0xFFFFFF), Align::Center, 1.5, Hex(0x0A0E22));
    Text(cr, "Gear", 15, cx, cy + 34, Hex(0xFFC83D), Align::Center, 1.5, Hex(0x0A0E22));
}

void BluePanel(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, 28);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0x3552A8));
    AddStop(p, 0.5, Hex(0x243A84));
    AddStop(p, 1, Hex(0x172660));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 4);
    SetColor(cr, Hex(0xA8B4DC), 0.9);
    cairo_stroke(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 12, 24);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0x0E1430), 0.6);
    cairo_stroke(cr);
    // A broad soft sheen across the top.
    cairo_save(cr);
    // The clip keeps the sheen inside the rounded corners. At a height of 512 the ellipse is
    // centred at y -128 with a half height of 230.4, so its lower edge shows at about y 102. The
    // restore lifts the clip again.
    RoundedRect(cr, 1, 1, w - 2, h - 2, 28);
    cairo_clip(cr);
    Ellipse(cr, w * 0.45, -h * 0.25, w * 0.75, h * 0.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CheeseIcon(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_scale(cr, w / 32.0, h / 28.0);
    // A wedge: top face, front face.
    cairo_move_to(cr, 2, 12);
    cairo_line_to(cr, 24, 3);
    cairo_line_to(cr, 30, 11);
    cairo_line_to(cr, 30, 25);
    cairo_line_to(cr, 2, 25);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFC83D));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Hex(0x5A3A00));
    cairo_stroke(cr);
    // The top face is painted over the wedge's fill, drawn in slightly so that the dark outline
    // stays visible. The line that follows covers the seam between top and front.
    cairo_move_to(cr, 3, 12);
    cairo_line_to(cr, 24, 3.5);
    cairo_line_to(cr, 29.5, 11);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFE690));
    cairo_fill(cr);
    cairo_move_to(cr, 2, 12);
    cairo_line_to(cr, 30, 11);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, Hex(0x5A3A00));
    cairo_stroke(cr);
    // Centre and radius of each hole. The first three lie on the front face, the last, at y 8.5,
    // on the top face.
    const double holes[][3] = {{9, 18, 2.6}, {18, 21, 2.0}, {24, 16, 2.4}, {14, 8.5, 1.5}};
    for (const auto& hole : holes) {
        Ellipse(cr, hole[0], hole[1], hole[2], hole[2] * 0.85);
        SetColor(cr, Hex(0xC88A10));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Header(cairo_t* cr, int w, int h, const char* text) {
    BevelPanel(cr, 2, 2, w - 4, h - 4, h * 0.3, Hex(0xF4F6FA), Hex(0x9AA4B8), 2);
    RoundedRect(cr, 7, 6, w - 14, (h - 8) * 0.42, h * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    // The text is half the plate's height unless that is too wide. For 320 by 60 it starts from 30
    // and shrinks to fit 290 pixels.
    double size = FitTextSize(cr, text, h * 0.5, w - 30);
    // The white copy, set off to the lower right, must come first; the dark text then covers all
    // but a thin light edge.
    Text(cr, text, size, w / 2.0 + 1, h / 2.0 + 1.5, {1, 1, 1});
    Text(cr, text, size, w / 2.0, h / 2.0, Hex(0x1E2A68));
}

// Only the width counts, so the picture is square whatever height is given.
void GameIcon(cairo_t* cr, int w, int) { pieces::DrawPieceAt(cr, 1, 1, 0, 0, w); }

// When pressed, the button has a top darker than its bottom, no bevel, and text one pixel lower.
// The radius of h / 2 - 1 is half the panel's height, which gives round ends.
void BuilderLink(cairo_t* cr, int w, int h, widgets::ButtonState state) {
    Rgb top = state == widgets::ButtonState::Rollover ? Hex(0xFFFFFF)
              : state == widgets::ButtonState::Down   ? Hex(0xAEB8D8)
                                                      : Hex(0xF0F3FC);
    Rgb bottom = state == widgets::ButtonState::Down ? Hex(0xCDD4EC) : Hex(0xBCC5E2);
    BevelPanel(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1, top, bottom, state == widgets::ButtonState::Down ? 0 : 2);
    Text(cr, "Builder", 13, w / 2.0, h / 2.0 + (state == widgets::ButtonState::Down ? 1 : 0), {0, 0, 0});
}

void DisabledCross(cairo_t* cr, int w, int h) {
    // The dark pass is 18 wide and the red one 12, leaving a dark rim of 3 all round. Both bars
    // are stroked as one path, so no rim cuts through the crossing.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 16, 16);
        cairo_line_to(cr, w - 16, h - 16);
        cairo_move_to(cr, w - 16, 16);
        cairo_line_to(cr, 16, h - 16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, pass == 0 ? 18 : 12);
        SetColor(cr, pass == 0 ? Hex(0x3A0808) : Hex(0xE0302A));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 20, 17);
    cairo_line_to(cr, w - 22, h - 25);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 0.7, 0.7, 0.6);
    cairo_stroke(cr);
}

}  // namespace menu
