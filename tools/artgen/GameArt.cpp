/*
 * Paints the images seen during play: score and danger displays, cannon, robot, globe, board
 * floor, webs, debris and panels. A painter gets a context and the image size and draws from the
 * top left in pixels, leaving untouched areas transparent. Strips of animation frames divide the
 * width evenly and shift the same drawing from frame to frame. The barrel, porthole and web
 * drawings are shared between full-size art and icons. Several images are layered in the game and
 * repeat each other's measurements, so those must change together, and random details start from
 * fixed seeds.
 */
#include "GameArt.h"

#include "MenuArt.h"
#include "Paint.h"
#include "PieceArt.h"

#include <cmath>

using namespace paint;

namespace game {

namespace {
const Rgb kLine = Hex(0x1A1F33);
const Rgb kBrass = Hex(0xD9A441);

// A horizontal cylinder shade across [x, x + w].
cairo_pattern_t* Cylinder(double x, double w, Rgb light, Rgb dark) {
    // The gradient is placed in drawing coordinates, so x and w must match the shape being filled.
    // The caller owns the returned pattern and destroys it after use.
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    AddStop(p, 0, Darker(dark, 0.2));
    // The light and bright stops at 0.3 and 0.45 put the highlight left of the middle, as if lit
    // from the left: on a 24-unit barrel the brightest line is 10.8 units in.
    AddStop(p, 0.3, light);
    AddStop(p, 0.45, Lighter(light, 0.4));
    AddStop(p, 1, dark);
    return p;
}
}  // namespace

void HudTitle(cairo_t* cr, int w, int h, const char* text) {
    // The text may take three quarters of the height and the width less 8, which leaves 4 units on
    // each side for the outline.
    double size = FitTextSize(cr, text, h * 0.75, w - 8);
    Text(cr, text, size, w / 2.0, h / 2.0, Hex(0xFFC83D), Align::Center, 2, Hex(0x0A0E22));
}

void ScoreWindow(cairo_t* cr, int w, int h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(rim, 0, Hex(0xEEF1F7));
    AddStop(rim, 1, Hex(0x8C96AA));
    cairo_set_source(cr, rim);
    // Preserving keeps the path for the stroke below; a plain fill would clear it and the outline
    // would vanish. The same pairing of fill and stroke recurs through the painters here.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so the pattern can be released at once;
    // forgetting it would leak.
    cairo_pattern_destroy(rim);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    RoundedRect(cr, 5, 5, w - 10, h - 10, 7);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, h - 5);
    AddStop(p, 0, Hex(0x05081A));
    AddStop(p, 1, Hex(0x1A2452));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void HudLogo(cairo_t* cr, int w, int h) {
    menu::LogoText(cr, "Glorp", 25, w / 2.0, 16);
    menu::LogoText(cr, "Brixel", 25, w / 2.0, h - 18);
}

void DangerTitle(cairo_t* cr, int w, int h) {
    // Light, so the red pulse of the tint shows.
    RoundedRect(cr, 3, 6, w - 6, h - 12, 8);
    SetColor(cr, Hex(0x0A0E22), 0.75);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = -2; i < 20; ++i) {
        double x = i * 14.0;
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 7, h);
        cairo_line_to(cr, x + 7 + h, 0);
        cairo_line_to(cr, x + h, 0);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0xEEF1F7));
    cairo_stroke(cr);
    // The word starts from size 28 and is fitted to the width less 20, keeping it clear of the
    // panel's rounded ends.
    double size = FitTextSize(cr, "DANGER", 28, w - 20);
    Text(cr, "DANGER", size, w / 2.0, h / 2.0, Hex(0xFFFFFF), Align::Center, 2, Hex(0x0A0E22));
}

void MeterTrack(cairo_t* cr, int w, int h) {
    // The track is inset 8 and 6 units, while MeterBorder's opening starts at 11 and 9. In images
    // of equal size it therefore reaches 3 units under the steel on every side, and no gap shows.
    RoundedRect(cr, 8, 6, w - 16, h - 12, 10);
    cairo_pattern_t* p = Cylinder(8, w - 16, Hex(0x6E1A16), Hex(0x2A0808));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void MeterBar(cairo_t* cr, int w, int h) {
    // Vertically uniform: the game shows only its top part at low danger.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(p, 0, Hex(0x8A6A00));
    AddStop(p, 0.12, Hex(0xE0B000));
    AddStop(p, 0.35, Hex(0xFFF27A));
    AddStop(p, 0.5, Hex(0xFFFFC8));
    AddStop(p, 0.7, Hex(0xFFE040));
    AddStop(p, 1, Hex(0x8A6A00));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void MeterBorder(cairo_t* cr, int w, int h) {
    // A steel frame whose opening shows the track and the bar.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // With the even-odd rule, the inner rectangle becomes a hole: a point in the steel lies inside
    // one outline, a point in the opening inside two. Under the winding rule both outlines turn
    // the same way and the opening would be filled.
    RoundedRect(cr, 1, 1, w - 2, h - 2, 14);
    RoundedRect(cr, 11, 9, w - 22, h - 18, 8);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(p, 0, Hex(0x8C96AA));
    AddStop(p, 0.3, Hex(0xEEF1F7));
    AddStop(p, 1, Hex(0x6E788C));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, kLine);
    cairo_stroke(cr);
    // The fill rule stays with the context, so it is put back before the later shapes are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Tick marks every tenth, longer at the half.
    for (int i = 1; i < 10; ++i) {
        // Marks divide the opening, not the image: with h 218 the opening is 200 tall and mark 5
        // falls at y 109, its exact middle.
        double y = 9 + (h - 18) * i / 10.0;
        double len = i == 5 ? 8 : 5;
        cairo_move_to(cr, 11, y);
        cairo_line_to(cr, 11 + len, y);
        cairo_move_to(cr, w - 11, y);
        cairo_line_to(cr, w - 11 - len, y);
    }
    Stroke(cr, kLine, 2);
    // Glass sheen over the opening.
    RoundedRect(cr, 14, 12, 8, h - 24, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
    // One rivet sits in the middle of the top and bottom bars, which are 8 units thick.
    for (double y : {5.0, h - 5.0}) {
        GlossyBall(cr, w / 2.0, y, 2.5, Hex(0xA0A8B8), 0.8);
    }
}

// The pivot is (px, py) and the muzzle lies 78 units above it, lowered by the recoil; a negative
// recoil lengthens the barrel. A flash of 0 draws none, 1 the full burst and any higher value one
// of 0.65 size.
void DrawBarrel(cairo_t* cr, double px, double py, double recoil, int flash) {
    double top = py - 78 + recoil;
    if (flash > 0) {
        double fy = top - 2;
        double s = flash == 1 ? 1.0 : 0.65;
        // The burst is drawn before the barrel, so that the muzzle covers its base.
        Glow(cr, px, fy - 10 * s, 24 * s, Hex(0xFFB030), 0.8);
        cairo_move_to(cr, px, fy - 36 * s);
        for (int i = 1; i <= 8; ++i) {
            double a = -M_PI / 2 + i * M_PI / 4;
            // Odd corners take the short radius and even ones the long, which makes a star. The
            // last corner, i = 8, comes back to the top at fy - 35.2 * s, next to the starting
            // point at fy - 36 * s.
            double r = (i % 2 ? 10 : 34) * s;
            cairo_line_to(cr, px + r * std::cos(a) * 0.55, fy - 8 * s + r * std::sin(a) * 0.8);
        }
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFFF0A0));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xFF8A20), 1.5);
    }
    // Tapered steel barrel from the pivot up.
    cairo_move_to(cr, px - 12, py + 4);
    // Only the top moves with the recoil; the base stays at the pivot, so the barrel shortens
    // instead of sliding.
    cairo_line_to(cr, px - 9, top + 6);
    cairo_line_to(cr, px + 9, top + 6);
    cairo_line_to(cr, px + 12, py + 4);
    cairo_close_path(cr);
    cairo_pattern_t* p = Cylinder(px - 12, 24, Hex(0xC4CBDA), Hex(0x4A5262));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, kLine, 1.5);
    // Brass bands and the muzzle ring.
    for (double y : {py - 30 + recoil * 0.5, py - 55 + recoil * 0.8}) {
        // Bands nearer the muzzle move further: a recoil of 8 lowers them by 4 and 6.4, so they
        // close up along with the barrel.
        RoundedRect(cr, px - 11.5, y, 23, 5, 2);
        cairo_pattern_t* b = Cylinder(px - 11.5, 23, Lighter(kBrass, 0.2), Darker(kBrass, 0.4));
        cairo_set_source(cr, b);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(b);
        Stroke(cr, kLine, 1);
    }
    RoundedRect(cr, px - 12, top, 24, 9, 3);
    cairo_pattern_t* m = Cylinder(px - 12, 24, Lighter(kBrass, 0.3), Darker(kBrass, 0.4));
    cairo_set_source(cr, m);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(m);
    Stroke(cr, kLine, 1.2);
    // The flat dark ellipse on the ring is the bore, seen slightly from above.
    Ellipse(cr, px, top + 1.5, 7, 1.6);
    SetColor(cr, Hex(0x0A0A10));
    cairo_fill(cr);
}

void GunBarrel(cairo_t* cr, int w, int h) {
    const int frames = 5;
    double fw = double(w) / frames;
    // Frame 0 idle, 1 held (charged), 2-4 launch: flash then recoil back.
    const double recoil[frames] = {0, 0, 8, 5, 2};
    // Read in step with the recoil table: frame 2 has the largest recoil and the full flash, frame
    // 3 the small flash, and frame 4 only the rest of the recoil.
    const int flash[frames] = {0, 0, 1, 2, 0};
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        // The clip keeps the glow and flash out of the neighbouring frames, where they would
        // flicker in the animation.
        cairo_rectangle(cr, f * fw, 0, fw, h);
        cairo_clip(cr);
        // The pivot stays at the same place in each frame, so the cannon does not jump. In frame 2
        // the muzzle is at 118 - 78 + 8 = 48 and the flash tip at 46 - 36 = 10, still inside the
        // image.
        double px = f * fw + 22, py = 118;
        DrawBarrel(cr, px, py, recoil[f], flash[f]);
        if (f == 1) {
            // The charge glows 4 units below the resting muzzle edge, on the ring itself.
            Glow(cr, px, py - 74, 14, Hex(0x7FF6FF), 0.85);
        }
        cairo_restore(cr);
    }
}

void DrawPorthole(cairo_t* cr, double cx, double cy, double r) {
    // Brass rim with rivets around a dark opening.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(p, 0, Lighter(kBrass, 0.45));
    AddStop(p, 0.5, kBrass);
    AddStop(p, 1, Darker(kBrass, 0.45));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, kLine, 2);
    // GunGlass repeats this 0.68, and the 1.5 margin that GunWindow uses, to fit its pane into the
    // opening. A change here has to be made there too.
    double inner = r * 0.68;
    cairo_arc(cr, cx, cy, inner + 2.5, 0, 2 * M_PI);
    cairo_pattern_t* q = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    // This ring runs from dark to light, against the rim's light to dark, so the edge of the
    // opening looks sunk.
    AddStop(q, 0, Darker(kBrass, 0.5));
    AddStop(q, 1, Lighter(kBrass, 0.4));
    cairo_set_source(cr, q);
    cairo_fill(cr);
    cairo_pattern_destroy(q);
    cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
    cairo_pattern_t* d = cairo_pattern_create_radial(cx, cy - inner * 0.3, 0, cx, cy, inner);
    AddStop(d, 0, Hex(0x2A3670));
    AddStop(d, 1, Hex(0x070A1C));
    cairo_set_source(cr, d);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(d);
    Stroke(cr, kLine, 1.5);
    for (int i = 0; i < 8; ++i) {
        // The rivets are turned by half a step and sit at 0.84 r, midway between the opening at
        // 0.68 r and the outer edge. With r 50 they lie 42 from the centre and are 3.8 in radius.
        double a = i * M_PI / 4 + M_PI / 8;
        GlossyBall(cr, cx + (r * 0.84) * std::cos(a), cy + (r * 0.84) * std::sin(a), r * 0.06 + 0.8,
                   Hex(0xB0B8C8), 0.8);
    }
}

void GunWindow(cairo_t* cr, int w, int h) { DrawPorthole(cr, w / 2.0, h / 2.0, w / 2.0 - 1.5); }

void GunGlass(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = (w / 2.0 - 1.5) * 0.68;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r);
    // The pane is almost clear in its middle band and denser at the rim, so the piece behind stays
    // visible and the glass still reads as curved.
    AddStop(p, 0, Hex(0xDDEEFF), 0.25);
    AddStop(p, 0.7, Hex(0x9FD8FF), 0.06);
    AddStop(p, 1, Hex(0x9FD8FF), 0.25);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Starting a new path keeps cairo_arc from joining the arc to an earlier point with a straight
    // line. As y points down, 1.05 to 1.45 pi is the upper left and 0.15 to 0.3 pi the lower
    // right.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 4, M_PI * 1.05, M_PI * 1.45);
    Stroke(cr, {1, 1, 1}, 3.5, 0.75);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 4, M_PI * 0.15, M_PI * 0.3);
    Stroke(cr, {1, 1, 1}, 2, 0.45);
    Specular(cr, cx - r * 0.35, cy - r * 0.5, r * 0.22, r * 0.1, 0.6);
}

namespace {

// A robot turned by `facing`: +1 looks right, -1 left, 0 at the viewer.
void DrawRobot(cairo_t* cr, double ox, double facing) {
    const Rgb silver = Hex(0xC4CBDA);
    // All measures are fixed for a frame of 56 by 88 units, so the middle is 28 from the frame's
    // left edge. Parts are drawn from the treads up, and later ones cover the joints.
    double cx = ox + 28;
    // Treads.
    RoundedRect(cr, cx - 20, 72, 40, 14, 7);
    SetColor(cr, Hex(0x2A3040));
    cairo_fill_preserve(cr);
    Stroke(cr, kLine, 1.5);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, cx - 13 + i * 8.7, 79, 3.5, 0, 2 * M_PI);
        SetColor(cr, Hex(0x8C96AA));
        cairo_fill(cr);
    }
    // Body.
    RoundedRect(cr, cx - 17, 40, 34, 32, 8);
    cairo_pattern_t* body = Cylinder(cx - 17, 34, silver, Hex(0x6E788C));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    Stroke(cr, kLine, 1.8);
    // Chest light moves with the turn.
    GlossyBall(cr, cx + facing * 6, 55, 4.5, Hex(0x52D43A), 1.2);
    // Arm on the side it faces.
    double ax = cx + facing * 17;
    // A threshold is used because the cosine of a quarter turn need not come out as exactly zero.
    // In the seven-frame strip only the middle frame falls below 0.2 and shows both arms; its
    // neighbours are at 0.5 and -0.5.
    if (std::fabs(facing) > 0.2) {
        RoundedRect(cr, ax - 4, 46, 8, 20, 4);
        SetColor(cr, Hex(0x8C96AA));
        cairo_fill_preserve(cr);
        Stroke(cr, kLine, 1.5);
    } else {
        for (double side : {-1.0, 1.0}) {
            RoundedRect(cr, cx + side * 19 - 3.5, 46, 7, 18, 3.5);
            SetColor(cr, Hex(0x8C96AA));
            cairo_fill_preserve(cr);
            Stroke(cr, kLine, 1.5);
        }
    }
    // Neck and head.
    cairo_rectangle(cr, cx - 5, 34, 10, 7);
    // The neck spans y 34 to 41, overlapping the body, which starts at 40, and the head, drawn
    // next, which ends at 36.
    SetColor(cr, Hex(0x4A5262));
    cairo_fill(cr);
    RoundedRect(cr, cx - 18, 8, 36, 28, 9);
    cairo_pattern_t* head = Cylinder(cx - 18, 36, Lighter(silver, 0.2), Hex(0x6E788C));
    cairo_set_source(cr, head);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(head);
    Stroke(cr, kLine, 1.8);
    // Gold visor, slid toward the facing side and narrowed in profile.
    double vw = 26 - 10 * std::fabs(facing);
    // At facing 1 the visor is 16 wide and runs from cx - 1 to cx + 15, inside the head's edge at
    // cx + 18. At 0 it is 26 wide and centred.
    double vx = cx + facing * 7 - vw / 2;
    RoundedRect(cr, vx, 15, vw, 12, 6);
    cairo_pattern_t* visor = cairo_pattern_create_linear(0, 15, 0, 27);
    AddStop(visor, 0, Hex(0xFFF0A0));
    AddStop(visor, 0.5, Hex(0xFFC83D));
    AddStop(visor, 1, Hex(0xA06A10));
    cairo_set_source(cr, visor);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(visor);
    Stroke(cr, kLine, 1.4);
    RoundedRect(cr, vx + 3, 16.5, vw - 6, 3, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
    // Ear bolt on the far side, antenna on top.
    if (std::fabs(facing) > 0.2)
        GlossyBall(cr, cx - facing * 15, 22, 3.5, Hex(0xE0302A), 1);
    cairo_move_to(cr, cx, 8);
    // The antenna ends at y 2.5, where the ball below hides its tip.
    cairo_line_to(cr, cx, 2.5);
    Stroke(cr, kLine, 2);
    GlossyBall(cr, cx, 3, 2.5, Hex(0xE0302A), 0.8);
}

}  // namespace

// The seven frames make a half turn from right to left. The image height is ignored, as the robot
// is drawn for 88 units.
void Robot(cairo_t* cr, int w, int) {
    const int frames = 7;
    double fw = double(w) / frames;
    for (int f = 0; f < frames; ++f) {
        cairo_save(cr);
        cairo_rectangle(cr, f * fw, 0, fw, 88);
        cairo_clip(cr);
        // The cosine gives equal turning steps of 30 degrees: 1, 0.87, 0.5, 0 and then the same
        // values negative. Linear steps would make the turn look uneven.
        DrawRobot(cr, f * fw, std::cos(M_PI * f / (frames - 1)));
        cairo_restore(cr);
    }
}

void GlobeGlass(cairo_t* cr, int w, int) {
    // The sphere's centre at y 23 must match the cup's centre in GlobeStand, since the two images
    // are laid over each other at the same place.
    double cx = w / 2.0, cy = 23, r = 22;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 7, cy - 8, 0, cx, cy, r);
    AddStop(p, 0, Hex(0xFFFFFF), 0.2);
    AddStop(p, 0.75, Hex(0xBFE4FF), 0.05);
    AddStop(p, 1, Hex(0xBFE4FF), 0.35);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, Hex(0xDDEEFF), 1.5, 0.8);
    // As in GunGlass, fresh paths keep the glints as separate arcs, upper left and lower right.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 4, M_PI * 1.05, M_PI * 1.45);
    Stroke(cr, {1, 1, 1}, 3, 0.8);
    Specular(cr, cx - 8, cy - 11, 5, 2.5, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 3, M_PI * 0.2, M_PI * 0.35);
    Stroke(cr, {1, 1, 1}, 1.5, 0.5);
    // Thin collar under the sphere.
    Ellipse(cr, cx, cy + r - 1, 9, 2.5);
    SetColor(cr, Hex(0xC4CBDA));
    cairo_fill_preserve(cr);
    Stroke(cr, kLine, 1);
}

void GlobeStand(cairo_t* cr, int w, int) {
    double cx = w / 2.0;
    // The car rests with the piece at the cannon's height, 96 units above the
    // board's bottom; at its scale of 1.82 the foot at y 72 lands about 10
    // units above that bottom, on the floor strip, and nothing hangs below.
    const double foot = 72;
    // The piston goes first; the foot and the cup's base are drawn over its ends, so it can be a
    // plain rectangle.
    cairo_rectangle(cr, cx - 5, 52, 10, foot - 52);
    cairo_pattern_t* pis = Cylinder(cx - 5, 10, Hex(0xE0E4EE), Hex(0x5A6272));
    cairo_set_source(cr, pis);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pis);
    Stroke(cr, kLine, 1);
    // With the foot at 72 the grooves fall at 58, 63 and 68. The next, at 73, would be past the
    // foot's top.
    for (double y = 58; y < foot - 3; y += 5) {
        cairo_move_to(cr, cx - 5, y);
        cairo_line_to(cr, cx + 5, y);
    }
    Stroke(cr, kLine, 0.8, 0.5);
    // A flared foot the piston stands on.
    cairo_move_to(cr, cx - 7, foot - 5);
    cairo_line_to(cr, cx + 7, foot - 5);
    cairo_line_to(cr, cx + 15, foot + 2);
    cairo_line_to(cr, cx - 15, foot + 2);
    cairo_close_path(cr);
    cairo_pattern_t* flare = Cylinder(cx - 15, 30, Hex(0xD4DAE6), Hex(0x4A5262));
    cairo_set_source(cr, flare);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(flare);
    Stroke(cr, kLine, 1.2);
    // The plate starts one unit above the flare's lower edge, so the two overlap instead of
    // leaving a hairline.
    RoundedRect(cr, cx - 18, foot + 1, 36, 6, 2.5);
    cairo_pattern_t* plate = Cylinder(cx - 18, 36, Hex(0xC4CBDA), Hex(0x3E4656));
    cairo_set_source(cr, plate);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(plate);
    Stroke(cr, kLine, 1.2);
    // The cup hugs the sphere's lower part.
    cairo_new_path(cr);
    // The outer arc runs forward and the inner one back, so closing the path yields a crescent.
    // The inner radius of 21.5 is just under the glass radius of 22, which hides the seam, and the
    // angles between 0.18 and 0.82 pi lie below the centre.
    cairo_arc(cr, cx, 23, 25, M_PI * 0.18, M_PI * 0.82);
    cairo_arc_negative(cr, cx, 23, 21.5, M_PI * 0.82, M_PI * 0.18);
    cairo_close_path(cr);
    cairo_pattern_t* cup = Cylinder(cx - 25, 50, Hex(0xE0E4EE), Hex(0x5A6272));
    cairo_set_source(cr, cup);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cup);
    Stroke(cr, kLine, 1.3);
    // This block spans y 44 to 53 and covers both the cup's lowest point at 48 and the piston's
    // top at 52.
    RoundedRect(cr, cx - 10, 44, 20, 9, 3);
    cairo_pattern_t* base = Cylinder(cx - 10, 20, Hex(0xC4CBDA), Hex(0x4A5262));
    cairo_set_source(cr, base);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(base);
    Stroke(cr, kLine, 1.3);
}

// The dead zone's bricks recede: dark, dull reds with soft joints, so the
// pieces and the cannon stay the brightest things at the board's foot.
void HazardBricks(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, Hex(0x1E0B0C));
    cairo_fill(cr);
    const double bw = 32, bh = 16;
    for (int row = 0; row < 4; ++row) {
        // Odd rows shift by half a brick. Starting at column -1 fills the gap this leaves at the
        // left: in row 1 the first brick's cell spans -16 to 16.
        double off = row % 2 ? bw / 2 : 0;
        for (int col = -1; col < 3; ++col) {
            double x = col * bw + off + 1.5, y = row * bh + 1.5;
            Rgb base = (row + col) % 3 == 0 ? Hex(0x5E2422) : Hex(0x54201F);
            // The brick is 3 units smaller than its cell and starts 1.5 in, so the dark fill
            // underneath shows as a joint 3 units wide.
            BevelPanel(cr, x, y, bw - 3, bh - 3, 2, Lighter(base, 0.06), Darker(base, 0.12), 0, false);
            cairo_move_to(cr, x + 2, y + 1);
            cairo_line_to(cr, x + bw - 5, y + 1);
            Stroke(cr, Lighter(base, 0.3), 1, 0.35);
        }
    }
}

// The floor is scaled to the board's width and cut 64 board units down, so
// a narrow board shows much more of the image's height than a wide one: the
// rail's face fills the part that the widest board (1120 units) shows, and
// a plain steel plinth below it fills the rest of the row on narrower ones.
void SilverBar(cairo_t* cr, int w, int h) {
    // At a height of 128 the rail's face takes the top 56 rows and the plinth the other 72.
    const double face = h * 7 / 16.0;
    cairo_rectangle(cr, 0, 0, w, face);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, face);
    AddStop(p, 0, Hex(0x1A1F33));
    AddStop(p, 0.06, Hex(0xFFFFFF));
    AddStop(p, 0.2, Hex(0xDDE2EC));
    AddStop(p, 0.6, Hex(0xA4ADC0));
    AddStop(p, 0.94, Hex(0x6E788C));
    AddStop(p, 1, Hex(0x1A1F33));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, face, w, h - face);
    // The variable is reused for the plinth's gradient, which is fine only because the first
    // pattern has been destroyed just above.
    p = cairo_pattern_create_linear(0, face, 0, h);
    AddStop(p, 0, Hex(0x3C4356));
    AddStop(p, 0.15, Hex(0x8C96AA));
    AddStop(p, 1, Hex(0x5A6272));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Random rnd(243);
    for (int i = 0; i < 120; ++i) {
        // Scratches may start 50 units left of the image, so that the left end is not barer than
        // the rest. They keep 3 units away from the face's dark edges.
        cairo_rectangle(cr, rnd.Range(-50, w), rnd.Range(3, face - 3), rnd.Range(30, 120), 1);
        cairo_set_source_rgba(cr, 1, 1, 1, rnd.Range(0.05, 0.15));
        cairo_fill(cr);
    }
    for (double x = 16; x < w; x += 32)
        GlossyBall(cr, x, face / 2.0, 2.6, Hex(0xB0B8C8), 0.8);
    // Seams between the plinth's plates.
    for (double x = 64; x < w; x += 128) {
        // Seams fall midway between rivets: the one at 64 lies between those at 48 and 80. The
        // extra 0.5 centres the one-unit line on a pixel column, which keeps it sharp.
        cairo_move_to(cr, x + 0.5, face + 2);
        cairo_line_to(cr, x + 0.5, h);
        Stroke(cr, Hex(0x4A5162), 1, 0.6);
    }
}

void PressPlate(cairo_t* cr, int w, int h) {
    // The steel stops 10 units above the bottom, leaving that band for the stripes, so the
    // gradient ends there as well.
    cairo_rectangle(cr, 0, 0, w, h - 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h - 10);
    AddStop(p, 0, Hex(0x8C96AA));
    AddStop(p, 0.3, Hex(0xDDE2EC));
    AddStop(p, 1, Hex(0x5A6272));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Hazard stripes along the pressing edge.
    cairo_save(cr);
    cairo_rectangle(cr, 0, h - 10, w, 10);
    cairo_clip(cr);
    SetColor(cr, Hex(0xFFC83D));
    cairo_paint(cr);
    // Each stripe is 10 wide and leans 10 to the right over the 10-unit band, a slope of 45
    // degrees. With a step of 20, yellow and dark take equal shares. The loop starts outside the
    // image so that no corner is left plain.
    for (double x = -20; x < w + 20; x += 20) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 10, h);
        cairo_line_to(cr, x + 20, h - 10);
        cairo_line_to(cr, x + 10, h - 10);
        cairo_close_path(cr);
    }
    SetColor(cr, Hex(0x1A1F33));
    cairo_fill(cr);
    cairo_restore(cr);
    // Half a unit of inset puts the one-unit outline fully inside the image instead of cutting
    // half of it off.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    Stroke(cr, kLine, 1);
    cairo_move_to(cr, 0, h - 10);
    cairo_line_to(cr, w, h - 10);
    Stroke(cr, kLine, 1.5);
    for (double x = 12; x < w; x += 40)
        GlossyBall(cr, x, 14, 3, Hex(0xB0B8C8), 0.8);
}

void Screw(cairo_t* cr, int w, int h) {
    // The shaft takes the middle 60 percent and the sides stay transparent: with w 32 it runs from
    // 6.4 to 25.6.
    double x0 = w * 0.2, sw = w * 0.6;
    cairo_rectangle(cr, x0, 0, sw, h);
    cairo_pattern_t* p = Cylinder(x0, sw, Hex(0xDDE2EC), Hex(0x4A5262));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Threads with a period of 8 px repeat seamlessly down the strip.
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, sw, h);
    cairo_clip(cr);
    // The lines run from above the top to below the bottom, so threads cut by one end continue at
    // the other. The tiles join only when the height is a multiple of 8.
    for (double y = -8; y < h + 8; y += 8) {
        cairo_move_to(cr, x0, y + 4);
        cairo_line_to(cr, x0 + sw, y);
    }
    Stroke(cr, Hex(0x2A3040), 2, 0.7);
    for (double y = -8; y < h + 8; y += 8) {
        // The light line lies 2 units below the dark one at the same slope, which gives each
        // thread a lit edge.
        cairo_move_to(cr, x0, y + 6);
        cairo_line_to(cr, x0 + sw, y + 2);
    }
    Stroke(cr, {1, 1, 1}, 1, 0.4);
    cairo_restore(cr);
    cairo_move_to(cr, x0 + 0.5, 0);
    cairo_line_to(cr, x0 + 0.5, h);
    cairo_move_to(cr, x0 + sw - 0.5, 0);
    cairo_line_to(cr, x0 + sw - 0.5, h);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 1);
    SetColor(cr, kLine);
    cairo_stroke(cr);
}

void DrawWeb(cairo_t* cr, double cx, double cy, double radius, int spokes, double alpha, double width) {
    cairo_save(cr);
    for (int i = 0; i < spokes; ++i) {
        // The turn of 0.1 appears again in the ring loop below; both must agree or the threads
        // will not end on the spokes.
        double a = i * 2 * M_PI / spokes + 0.1;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    // All spokes are stroked as one path, so the centre, where they meet, is covered once and does
    // not turn brighter than the rest.
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_stroke(cr);
    // Rings sag between spokes.
    for (double r = radius * 0.12; r < radius; r += radius * 0.11) {
        for (int i = 0; i < spokes; ++i) {
            double a0 = i * 2 * M_PI / spokes + 0.1, a1 = a0 + 2 * M_PI / spokes;
            // The middle of a thread is pulled in to 0.86 of the ring's radius, which bends it
            // toward the centre like a slack line.
            double am = (a0 + a1) / 2, rm = r * 0.86;
            double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
            double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
            double xm = cx + rm * std::cos(am), ym = cy + rm * std::sin(am);
            cairo_move_to(cr, x0, y0);
            // The control points lie halfway between each spoke point and the pulled-in middle, so
            // the curve sags evenly on both sides.
            cairo_curve_to(cr, (x0 + xm) / 2, (y0 + ym) / 2, (x1 + xm) / 2, (y1 + ym) / 2, x1, y1);
        }
    }
    cairo_set_line_width(cr, width * 0.8);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha * 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void WebBackdrop(cairo_t* cr, int w, int h) {
    // The large web is centred a little above the middle, with two weaker quarter webs in opposite
    // corners. Their centres lie on the image corners, so the rest falls outside and is cut.
    DrawWeb(cr, w * 0.5, h * 0.45, w * 0.62, 14, 0.35, 2);
    DrawWeb(cr, 0, 0, w * 0.3, 7, 0.25, 1.5);
    DrawWeb(cr, w, h, w * 0.3, 7, 0.25, 1.5);
}

void WebShoot(cairo_t* cr, int w, int h) {
    const int frames = 3;
    double fw = double(w) / frames;
    for (int f = 0; f < frames; ++f) {
        // The thread grows by a third of the height per frame and stops 2 units short: with h 96
        // the lengths are 30, 62 and 94.
        double cx = f * fw + fw / 2, len = h * (f + 1) / 3.0 - 2;
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, cx, 0);
            cairo_curve_to(cr, cx - 2, len * 0.3, cx + 2, len * 0.7, cx, len);
            // A wide half-clear pass goes first and a narrow white one on top, which gives the
            // thread a soft bluish edge on light and dark backgrounds.
            Stroke(cr, pass == 0 ? Hex(0x8090B0) : Hex(0xFFFFFF), pass == 0 ? 4 : 2, pass == 0 ? 0.5 : 0.95);
        }
        for (double t = 0.3; t < 1.0; t += 0.35) {
            // Beads sit at fractions of the current length, so they move apart as the thread
            // shoots out.
            cairo_arc(cr, cx, len * t, 1.8, 0, 2 * M_PI);
            SetColor(cr, {1, 1, 1}, 0.9);
            cairo_fill(cr);
        }
        Glow(cr, cx, len, 5, {1, 1, 1}, 0.8);
    }
}

void WebIcon(cairo_t* cr, int w, int h) {
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 2, 0, 2 * M_PI);
    SetColor(cr, Hex(0x1A2452));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0xEEF1F7), 3);
    cairo_save(cr);
    // The clip is 4 in from the edge. The rim, 3 wide around w / 2 - 2, reaches in to w / 2 - 3.5,
    // so the spokes stop just inside it.
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 4, 0, 2 * M_PI);
    cairo_clip(cr);
    DrawWeb(cr, w / 2.0, h / 2.0, w * 0.5, 8, 0.95, 3.5);
    cairo_restore(cr);
    // Starting at 0.3 with a size of 0.4 centres the piece: 0.3 + 0.2 = 0.5.
    pieces::DrawPieceAt(cr, pieces::Spider, 0, w * 0.3, h * 0.3, w * 0.4);
}

void CannonIcon(cairo_t* cr, int w, int h) {
    // A recoil of -10 lengthens the barrel to 88 units. With h 128 the pivot is at about 97 and
    // the muzzle at about 9. The porthole is drawn afterwards to hide the lower end.
    DrawBarrel(cr, w / 2.0, h * 0.62 + 18, -10, 0);
    DrawPorthole(cr, w / 2.0, h * 0.62, w * 0.32);
}

void CornerWeb(cairo_t* cr, int w, int h) {
    // Spokes fan out from the bottom-left corner, threads sag between them.
    const int spokes = 6;
    // Spokes are 5 percent longer than the width, so they run off the image rather than ending in
    // view.
    double len = w * 1.05;
    for (int i = 0; i < spokes; ++i) {
        // Six spokes have five gaps, so dividing by spokes - 1 puts the first straight up and the
        // last along the bottom edge, 18 degrees apart.
        double a = -M_PI / 2 + i * (M_PI / 2) / (spokes - 1);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, len * std::cos(a), h + len * std::sin(a));
    }
    Stroke(cr, {1, 1, 1}, 1.6, 0.8);
    for (double r = 10; r < w; r += 9) {
        for (int i = 0; i < spokes - 1; ++i) {
            double a0 = -M_PI / 2 + i * (M_PI / 2) / (spokes - 1), a1 = a0 + (M_PI / 2) / (spokes - 1);
            double am = (a0 + a1) / 2;
            double x0 = r * std::cos(a0), y0 = h + r * std::sin(a0);
            double x1 = r * std::cos(a1), y1 = h + r * std::sin(a1);
            // The sag works as in DrawWeb, but the centre is the corner (0, h), so h is added to
            // each y.
            double xm = r * 0.85 * std::cos(am), ym = h + r * 0.85 * std::sin(am);
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, (x0 + xm) / 2, (y0 + ym) / 2, (x1 + xm) / 2, (y1 + ym) / 2, x1, y1);
        }
    }
    Stroke(cr, {1, 1, 1}, 1.2, 0.7);
}

void RockChips(cairo_t* cr, int w, int h) {
    const int frames = 3;
    double fw = double(w) / frames;
    for (int f = 0; f < frames; ++f) {
        // The chips shrink to 1, 0.7 and 0.4 of their size, and the last frame is also partly
        // transparent, so they seem to fly off and fade.
        double s = 1.0 - f * 0.3, alpha = f == 2 ? 0.6 : 1.0;
        double cx = f * fw + fw / 2, cy = h / 2.0;
        // Each frame has its own seed, so the outlines differ a little while every run paints the
        // same chips.
        Random rnd(272 + f);
        // Each frame turns the chips a little further, so they tumble.
        const double turn = f * 0.9;
        for (int k = 0; k < 3; ++k) {
            double dx = (k - 1) * 7 * s, dy = (k == 1 ? -5 : 4) * s;
            // The three chips form a triangle with the larger one on top, and this rotation turns
            // the whole group about the frame's centre.
            double ox = cx + dx * std::cos(turn) - dy * std::sin(turn), oy = cy + dx * std::sin(turn) + dy * std::cos(turn);
            double r = (k == 1 ? 8 : 5.5) * s;
            double pts[10];
            for (int i = 0; i < 5; ++i) {
                // Corners are 72 degrees apart and shift by at most about 17 either way, so they
                // keep their order and the outline cannot cross itself.
                double a = turn + i * 2 * M_PI / 5 + rnd.Range(-0.3, 0.3);
                double rr = r * rnd.Range(0.7, 1.1);
                pts[2 * i] = ox + rr * std::cos(a);
                pts[2 * i + 1] = oy + rr * std::sin(a);
            }
            RoundedPolygon(cr, pts, 5, 1);
            cairo_pattern_t* p = cairo_pattern_create_linear(ox - r, oy - r, ox + r, oy + r);
            AddStop(p, 0, Hex(0xC8CAD0), alpha);
            AddStop(p, 1, Hex(0x5A5C64), alpha);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            Stroke(cr, Hex(0x2C2D33), 1.2, alpha);
        }
    }
}

// Two frames of a billow: a lit top and a shaded base on a cluster of blobs;
// the second frame has spread wider and thinned out.
void SmokePuffs(cairo_t* cr, int w, int h) {
    const int frames = 2;
    double fw = double(w) / frames;
    for (int f = 0; f < frames; ++f) {
        // The first puff is compact and dense, the second full size at 0.5 opacity. Playing them
        // in order gives the spreading.
        double cx = f * fw + fw / 2, cy = h / 2.0, s = f == 0 ? 0.72 : 1.0, alpha = f == 0 ? 0.85 : 0.5;
        Random rnd(273 + f);
        for (int k = 0; k < 11; ++k) {
            double a = k * 2 * M_PI / 11 + rnd.Range(-0.25, 0.25);
            // Blob 0 is the large one in the middle and the other ten stand around it. Its
            // distance is fixed at 0, so the random angle has no effect on it.
            double d = k == 0 ? 0 : rnd.Range(6, 15);
            double x = cx + d * std::cos(a) * s, y = cy + d * std::sin(a) * s * 0.8;
            double r = (k == 0 ? 13 : rnd.Range(7, 11)) * s * 1.1;
            // The gradient's inner point is moved up and left but stays within the circle, about
            // 0.53 r from its centre, which lights the blob from that side.
            cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.4, 0, x, y, r);
            AddStop(p, 0, Hex(0xEEF0F3), alpha);
            AddStop(p, 0.55, Hex(0xB4B8C0), alpha * 0.9);
            AddStop(p, 0.85, Hex(0x80848E), alpha * 0.55);
            // The outer stop is fully clear, so overlapping blobs melt together without visible
            // rims.
            AddStop(p, 1, Hex(0x80848E), 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    }
}

// A firework spark: a hot core with a four-point glint, white for tinting.
void GradCircle(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(p, 0, {1, 1, 1}, 1);
    AddStop(p, 0.25, {1, 1, 1}, 0.85);
    AddStop(p, 0.6, {1, 1, 1}, 0.25);
    AddStop(p, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, p);
    // Painting the whole image is enough, since the gradient stays clear beyond its outer circle
    // and leaves the corners transparent.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // The high power makes thin points: the radius is 0.9 r at each quarter turn, yet only about
    // 0.2 r just 15 degrees away.
    PolarShape(cr, cx, cy, [r](double a) { return r * (0.18 + 0.72 * std::pow(std::fabs(std::cos(2 * a)), 24)); });
    SetColor(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

// A clear puff: a soft glowing disc with eight short rays, so a ring of them
// flying out reads as a burst rather than as bubbles.
void PlainCircle(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 0.5;
    cairo_pattern_t* rays = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(rays, 0, {1, 1, 1}, 0.9);
    AddStop(rays, 0.6, {1, 1, 1}, 0.45);
    AddStop(rays, 1, {1, 1, 1}, 0);
    // The absolute cosine of four times the angle peaks eight times round. The rays reach r and
    // the valleys between them 0.55 r.
    PolarShape(cr, cx, cy, [r](double a) { return r * (0.55 + 0.45 * std::pow(std::fabs(std::cos(4 * a)), 6)); });
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.6);
    // The core stays nearly solid up to 0.7 of its radius and fades out at 0.6 r, just past the
    // valleys, which hides the rays' inner edges.
    AddStop(core, 0, {1, 1, 1}, 1);
    AddStop(core, 0.7, {1, 1, 1}, 0.95);
    AddStop(core, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, core);
    cairo_paint(cr);
    cairo_pattern_destroy(core);
}

void PausedPanel(cairo_t* cr, int w, int h) {
    menu::BluePanel(cr, w, h);
    menu::LogoText(cr, "Game Paused", 36, w / 2.0, 48);
    // The line keeps 40 units from both sides and so stays centred under the title at any width.
    cairo_move_to(cr, 40, 86);
    cairo_line_to(cr, w - 40, 86);
    Stroke(cr, Hex(0xA8B4DC), 2, 0.6);
}

void BonusPanel(cairo_t* cr, int w, int h) {
    menu::BluePanel(cr, w, h);
    menu::LogoText(cr, "Board Cleared!", 38, w / 2.0, 62);
    // Number slots: the numbers' top-left corners are at x 338, y 145 / 200 / 265.
    const struct {
        const char* label;
        double top;
    } lines[] = {{"Completion Bonus", 145}, {"Glorps Used", 200}, {"Glorp Bonus", 265}};
    for (const auto& line : lines) {
        // The slot starts 8 left of and 6 above the number's corner and is 38 tall, so its middle
        // is at top + 13, where the label is centred too. Moving a number in the game means moving
        // its slot here.
        RoundedRect(cr, 330, line.top - 6, 130, 38, 8);
        SetColor(cr, Hex(0x070A1C), 0.75);
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xA8B4DC), 1.5, 0.7);
        Text(cr, line.label, 20, 318, line.top + 13, {1, 1, 1}, Align::Right, 1.5, Hex(0x0A0E22));
    }
    // The line at y 243 parts the third slot, which starts at 259, from the second, which ends at
    // 232.
    cairo_move_to(cr, 60, 243);
    cairo_line_to(cr, w - 20, 243);
    Stroke(cr, Hex(0xFFC83D), 2, 0.7);
    for (int i = 0; i < 3; ++i)
        pieces::DrawPieceAt(cr, 1 + i * 2, 1, 24 + i * 36, 258, 34);
}

void Hilite(cairo_t* cr, int w, int h) {
    Glow(cr, w / 2.0, h / 2.0, w / 2.0, Hex(0xFFE070), 0.6);
    // The ring is 5 in from the edge, leaving room for half its stroke and some of the glow
    // outside it.
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 5, 0, 2 * M_PI);
    Stroke(cr, Hex(0xFFF4C0), 2.5, 0.9);
}

void MarkerRing(cairo_t* cr, int w, int h) {
    // The margin of 4 holds half of the dark stroke, 3.5, so the ring is not cut at the image's
    // edge.
    double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 4;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Stroke(cr, Hex(0x0A0E22), 7, 0.8);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gold line is 4 wide over a dark one of 7, which leaves 1.5 of dark on both sides, so the
    // ring stands out on any background.
    Stroke(cr, Hex(0xFFC83D), 4);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI * 1.1, M_PI * 1.4);
    Stroke(cr, Hex(0xFFF4C0), 2);
}

void Eraser(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // The origin is already at the centre, so the parts below use simple upright coordinates. With
    // y pointing down, -0.6 radians lifts the right end by about 34 degrees.
    cairo_rotate(cr, -0.6);
    // Pink rubber and a blue sleeve.
    RoundedRect(cr, -24, -11, 22, 22, 4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -11, 0, 11);
    AddStop(p, 0, Hex(0xFFB0C8));
    AddStop(p, 1, Hex(0xD86A8A));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, kLine, 2);
    // The sleeve starts at -4 while the rubber ends at -2, so it covers the rubber's rounded end
    // and the two look joined.
    RoundedRect(cr, -4, -11, 28, 22, 4);
    cairo_pattern_t* q = cairo_pattern_create_linear(0, -11, 0, 11);
    AddStop(q, 0, Hex(0x7FA8FF));
    AddStop(q, 1, Hex(0x2A50B8));
    cairo_set_source(cr, q);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(q);
    Stroke(cr, kLine, 2);
    RoundedRect(cr, -1, -8, 22, 4, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace game
