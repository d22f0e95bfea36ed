/*
 * Paints small cairo pictures, one per public function, that show pieces, the cannon, the danger
 * meter and the spider at work. Each picture starts with the panel, and later shapes cover earlier
 * ones, so the order of calls is the stacking order. The helpers take centre points in pixels with
 * y growing downward. They share the context's path, colour, line width and dash, so a setting
 * stays in force until it is changed or a save/restore pair undoes it.
 */
#include "HelpArt.h"

#include "GameArt.h"
#include "Paint.h"
#include "PieceArt.h"

#include <cmath>

using namespace paint;

namespace help {

namespace {

// The outline sits 1 px inside the canvas because half of the 2 px stroke falls outside the path;
// at 0 that half would be cut off. The fill preserves the path so that the stroke can reuse it.
// The context holds its own reference to the gradient, so destroying it here is fine.
void Panel(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0x1A2452));
    AddStop(p, 1, Hex(0x0E1430));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0xA8B4DC), 0.8);
    cairo_stroke(cr);
}

// Converts a centre into the top-left corner the piece painter expects: size 34 at (40, 32) starts
// at (23, 15), 1 px below the ceiling bar.
void Piece(cairo_t* cr, int kind, int expression, double cx, double cy, double size) {
    pieces::DrawPieceAt(cr, kind, expression, cx - size / 2, cy - size / 2, size);
}

// A four-pointed star: the tips lie at r and the notches between them at 0.2 r on both axes. The
// halo goes first so the white star stays crisp on top.
void Sparkle(cairo_t* cr, double cx, double cy, double r) {
    Glow(cr, cx, cy, r * 1.6, Hex(0xFFF4C0), 0.6);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r * 0.2, cy - r * 0.2);
    cairo_line_to(cr, cx + r, cy);
    cairo_line_to(cr, cx + r * 0.2, cy + r * 0.2);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r * 0.2, cy + r * 0.2);
    cairo_line_to(cr, cx - r, cy);
    cairo_line_to(cr, cx - r * 0.2, cy - r * 0.2);
    cairo_close_path(cr);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
}

// The shaft stops 6 px before the tip so its round cap stays hidden inside the head, whose sides
// are 10 px long and open 0.5 rad either way. The head reuses the colour set for the shaft, and
// the round cap stays set for the caller.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c) {
    double a = std::atan2(y1 - y0, x1 - x0);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1 - 6 * std::cos(a), y1 - 6 * std::sin(a));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, c);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - 10 * std::cos(a - 0.5), y1 - 10 * std::sin(a - 0.5));
    cairo_line_to(cr, x1 - 10 * std::cos(a + 0.5), y1 - 10 * std::sin(a + 0.5));
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Ceiling(cairo_t* cr, int w) {
    cairo_rectangle(cr, 6, 6, w - 12, 8);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, 14);
    AddStop(p, 0, Hex(0xEEF1F7));
    AddStop(p, 1, Hex(0x6E788C));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void Transport(cairo_t* cr, int w, int h) {
    Panel(cr, w, h);
    Ceiling(cr, w);
    const double s = 34;
    // Three alike pieces lift away, sparkling; their neighbours stay.
    Piece(cr, 2, 0, 40, 32, s);
    Piece(cr, 5, 0, 160, 32, s);
    Piece(cr, 1, 2, 57, 62, s);
    Piece(cr, 6, 0, 143, 62, s);
    // The middle piece sits 14 px higher, giving centres (75, 95), (100, 81) and (125, 95). Each
    // piece is drawn into a group and faded as a whole; fading its shapes separately would let the
    // lower ones show through.
    for (int i = 0; i < 3; ++i) {
        double x = 75 + i * 25, y = 95 - (i == 1 ? 14 : 0);
        cairo_push_group(cr);
        Piece(cr, 4, 1, x, y, s);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.85);
        Arrow(cr, x, y - 20, x, y - 36, Hex(0xFFE066));
    }
    Sparkle(cr, 62, 118, 6);
    Sparkle(cr, 140, 112, 7);
    Sparkle(cr, 100, 128, 5);
    Sparkle(cr, 120, 70, 4);
}

void Drop(cairo_t* cr, int w, int h) {
    Panel(cr, w, h);
    Ceiling(cr, w);
    const double s = 32;
    // Pieces still joined to the top stay; the cut-off group falls.
    Piece(cr, 3, 0, 40, 31, s);
    Piece(cr, 1, 0, 72, 31, s);
    Piece(cr, 2, 0, 56, 59, s);
    Piece(cr, 7, 0, 150, 31, s);
    for (int i = 0; i < 3; ++i) {
        double x = 130 + i * 28, y = 75 + i * 14;
        Piece(cr, 5 + (i % 2), 2, x, y, s);
        // Three streaks collect in one path, 8 px apart and starting 6 px above the piece's top
        // edge, and are stroked together after the loop.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, x - 8 + k * 8, y - 22);
            cairo_line_to(cr, x - 8 + k * 8, y - 32);
        }
        cairo_set_line_width(cr, 2);
        SetColor(cr, {1, 1, 1}, 0.5);
        cairo_stroke(cr);
    }
    Arrow(cr, 200, 60, 200, h - 12.0, Hex(0xFFE066));
}

void Cannon(cairo_t* cr, int w, int h) {
    Panel(cr, w, h);
    Ceiling(cr, w);
    const double s = 30;
    // The remainder keeps kinds within 1 to 7, and steps of 3 and 5 make neighbours differ: the
    // top row runs 1, 4, 7, 3, 6, 2, 5, 1, 4. The second row is shifted by half a spacing.
    for (int i = 0; i < 9; ++i)
        Piece(cr, 1 + (i * 3) % 7, 0, 40 + i * 30, 30, s);
    for (int i = 0; i < 4; ++i)
        Piece(cr, 1 + (i * 5) % 7, 0, 55 + i * 30, 56, s);
    // Aim line from the cannon, bouncing off the right wall.
    double cx = w / 2.0, cy = h - 30;
    // The line leaves the muzzle along the barrel and mirrors at the wall.
    const double bounceX = w - 12, bounceY = 80;
    // With the horizontal distance first, the angle is measured clockwise from straight up, which
    // is also how cairo_rotate turns here. On a 300 by 230 canvas the distances are 138 and 120,
    // so aim is about 49 degrees and the line starts near (204, 153). After the bounce it climbs
    // 24 px more and comes back 27.6 px.
    const double aim = std::atan2(bounceX - cx, cy - bounceY);
    cairo_move_to(cr, cx + 72 * std::sin(aim), cy - 72 * std::cos(aim));
    cairo_line_to(cr, bounceX, bounceY);
    cairo_line_to(cr, bounceX - (bounceX - cx) * (bounceY - 56) / (cy - bounceY), 56);
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, Hex(0xFFFF66));
    cairo_stroke(cr);
    // The dash pattern would otherwise carry over into the barrel and porthole strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_rectangle(cr, w - 10, 16, 4, h - 30);
    SetColor(cr, Hex(0x8C96AA));
    cairo_fill(cr);
    // Moving the origin to the pivot makes the barrel turn about the porthole's centre. The
    // porthole and loaded piece follow the restore, so they stay upright and cover the barrel's
    // lower end.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, aim);
    game::DrawBarrel(cr, 0, 0, 0, 0);
    cairo_restore(cr);
    game::DrawPorthole(cr, cx, cy, 26);
    Piece(cr, 4, 0, cx, cy, 26);
}

void Danger(cairo_t* cr, int w, int h) {
    Panel(cr, w, h);
    // The meter at half scale with its title.
    cairo_save(cr);
    // Half the scaled width is subtracted to centre the title: 140 * 0.5 / 2 = 35.
    cairo_translate(cr, w / 2.0 - 70 * 0.5, 8);
    cairo_scale(cr, 0.5, 0.5);
    game::DangerTitle(cr, 140, 48);
    cairo_restore(cr);
    cairo_save(cr);
    double mx = w / 2.0 - 30 * 0.55, my = 40;
    cairo_translate(cr, mx, my);
    cairo_scale(cr, 0.55, 0.5);
    game::MeterTrack(cr, 60, 280);
    // The clip hides the top 35% of the bar, so it shows from y = 101 to 270 in track units. It
    // must be undone before the border is drawn, or the border would be cut as well.
    cairo_save(cr);
    cairo_rectangle(cr, 12, 10 + 260 * 0.35, 36, 260 * 0.65);
    cairo_clip(cr);
    cairo_translate(cr, 12, 10);
    game::MeterBar(cr, 36, 260);
    cairo_restore(cr);
    game::MeterBorder(cr, 60, 280);
    cairo_restore(cr);
    Piece(cr, 8, 1, 30, h - 30, 30);
    Piece(cr, 8, 0, w - 30, h - 30, 30);
}

void Magic(cairo_t* cr, int w, int h) {
    Panel(cr, w, h);
    const int kinds[3] = {pieces::Rowbuilder, pieces::Stone, pieces::Wildcard};
    for (int i = 0; i < 3; ++i) {
        // Centres of three equal columns: a width of 300 gives 50, 150 and 250.
        double cx = w * (i + 0.5) / 3;
        Glow(cr, cx, h / 2.0, 38, Hex(0x6A86D8), 0.5);
        Piece(cr, kinds[i], 0, cx, h / 2.0, 62);
    }
}

void Tourney(cairo_t* cr, int w, int h) {
    Panel(cr, w, h);
    Text(cr, "Tournament Results", 16, w / 2.0, 20, Hex(0x66FF00));
    const char* names[4] = {"1. Zing", "2. Pip", "3. Mo", "4. Kobi"};
    const char* scores[4] = {"48200", "36150", "21900", "9600"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 36 px apart and 30 px tall, leaving 6 px gaps. Each box spans y - 14 to y + 16,
        // which is why its contents are centred on y + 1.
        double y = 56 + i * 36;
        RoundedRect(cr, 14, y - 14, w - 28, 30, 6);
        SetColor(cr, i == 0 ? Hex(0x3A4FA8) : Hex(0x1E2858), 0.9);
        cairo_fill(cr);
        Piece(cr, 1 + i * 2, i == 0 ? 1 : 0, 34, y + 1, 26);
        Text(cr, names[i], 14, 56, y + 1, {1, 1, 1}, Align::Left);
        Text(cr, scores[i], 14, w - 26, y + 1, Hex(0xFFFF00), Align::Right);
    }
}

namespace {

// The value of which picks the variant: 0 aims at the middle piece, 1 fades a matching pair, 2
// leaves the middle cell open. Cells are centred at x = 40, 70, 100, 130 and 160.
void SpiderScene(cairo_t* cr, int w, int h, int which) {
    Panel(cr, w, h);
    const double s = 30;
    // A short row of pieces above the spider.
    const int row[5] = {1, 3, 3, 2, 5};
    for (int i = 0; i < 5; ++i) {
        double x = 40 + i * 30, y = 26;
        if (which == 2 && i == 2)
            continue;  // the empty cell the spider fills
        if (which == 1 && (i == 1 || i == 2)) {
            cairo_push_group(cr);
            Piece(cr, row[i], 1, x, y, s);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.7);
            Sparkle(cr, x + 10, y - 8, 5);
            continue;
        }
        Piece(cr, row[i], which == 0 && i == 2 ? 2 : 0, x, y, s);
    }
    double sx = w / 2.0, sy = h - 28;
    // Web strand from the spider toward its target.
    double tx = which == 0 ? 100 : which == 1 ? 85 : 100, ty = 30;
    cairo_move_to(cr, sx, sy - 12);
    cairo_line_to(cr, tx, ty + 12);
    cairo_set_line_width(cr, 2);
    SetColor(cr, {1, 1, 1}, 0.85);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    // Same clockwise-from-up angle as the cannon's aim, so the spider leans along its strand. For
    // the pair the target is x = 85, midway between the cells at 70 and 100.
    cairo_rotate(cr, std::atan2(tx - sx, sy - ty));
    Piece(cr, pieces::Spider, 0, 0, 0, 40);
    cairo_restore(cr);
    if (which == 2) {
        // The spider's next piece, laid into the gap.
        cairo_arc(cr, 100, 26, 14, 0, 2 * M_PI);
        cairo_set_line_width(cr, 2);
        const double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        SetColor(cr, Hex(0xFFE066));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        Piece(cr, 6, 0, 100, 58, 26);
        // This 4 px run is shorter than the shaft's 6 px pullback, so the shaft ends up under the
        // head and only the head shows.
        Arrow(cr, 100, 44, 100, 40, Hex(0xFFE066));
    }
    if (which == 0) {
        Arrow(cr, 150, sy, 175, sy, Hex(0xFFE066));
        Arrow(cr, 50, sy, 25, sy, Hex(0xFFE066));
    }
}

}  // namespace

void SpiderMove(cairo_t* cr, int w, int h) { SpiderScene(cr, w, h, 0); }
void SpiderClear(cairo_t* cr, int w, int h) { SpiderScene(cr, w, h, 1); }
void SpiderEmptySwap(cairo_t* cr, int w, int h) { SpiderScene(cr, w, h, 2); }

}  // namespace help
