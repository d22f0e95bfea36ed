/*
 * Paints the play-field backgrounds, the journey scenes and the journey map onto a cairo context.
 * Many painters first give PixelFill a function from position to colour, built from noise, waves
 * and distances, and then draw shapes over it from back to front. BuiltInPatterns lists the
 * painters that need only a size, while JourneyScene turns a level number into a scene and a
 * variant. Scattered details take successive values from a generator with a set seed, so an added
 * or removed draw changes what follows it in that painter. JourneyMap and JourneyTrail share the
 * tables of segments and stops, which must keep matching the reveal regions.
 */
#include "BackgroundArt.h"

#include "Paint.h"
#include "PieceArt.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace paint;

namespace backgrounds {

namespace {

// Keeps a computed mixing weight between 0 and 1, so formulas below may overshoot on purpose to
// get flat areas and hard ends.
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Using floor keeps the result from 0 up to 1 for negative input too: -0.25 gives 0.75. Patterns
// built on x - y rely on this to repeat evenly across zero.
double Fract(double v) { return v - std::floor(v); }

// Soft darkening toward the edges keeps the middle calm and the board framed.
Rgb Vignette(Rgb c, double x, double y, int w, int h, double amount = 0.25) {
    // The squared distance is 0 in the middle, 0.25 halfway along a side and 0.5 in a corner.
    // Times 2.2 and clamped, a side's midpoint gets 55 % of the amount and the corners all of it.
    double dx = x / w - 0.5, dy = y / h - 0.5;
    return Darker(c, amount * Clamp01((dx * dx + dy * dy) * 2.2));
}

// A line of width `width` every `step` pixels: 1 on the line, 0 between.
double GridLine(double v, double step, double width) {
    // Distance in pixels to the nearest multiple of step; the half added and taken away again
    // centres the line on the multiple. For v = 62 and step 64 it is 2.
    double d = std::fabs(Fract(v / step + 0.5) - 0.5) * step;
    // Full strength up to half the width, then a ramp one pixel long that smooths the edge. A line
    // of width 2 is 1 at distance 1 and 0 at distance 2.
    return Clamp01(1.0 - (d - width / 2) / 1.0);
}

void GridPattern(cairo_t* cr, int w, int h, Rgb base, Rgb line, double step) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 64, y / 64, 8, 31, 3);
        Rgb c = Mix(Darker(base, 0.1), Lighter(base, 0.06), n);
        double g = std::max(GridLine(x, step, 2), GridLine(y, step, 2));
        // Four fine cells fit in each main one. After both factors a fine line mixes in at 0.15 at
        // most, against 0.7 for a main line.
        double fine = std::max(GridLine(x, step / 4, 1), GridLine(y, step / 4, 1)) * 0.3;
        // Taking the larger value instead of the sum keeps crossings and coinciding lines from
        // growing brighter than a single line.
        c = Mix(c, line, std::max(g * 0.7, fine * 0.5));
        return Vignette(c, x, y, w, h);
    });
}

void PlaidPattern(cairo_t* cr, int w, int h, Rgb base, Rgb bandA, Rgb bandB, Rgb thin) {
    PixelFill(cr, [=](double x, double y) {
        // Works on one axis at a time, in repeats of 128 pixels: a wide band of 32 pixels, a
        // narrower one of about 13 and a thin line of about 3. Using it for both x and y makes the
        // plaid symmetrical.
        auto bands = [&](double v) {
            double p = Fract(v / 128);
            double a = (p > 0.1 && p < 0.35) ? 1 : 0;
            double b = (p > 0.55 && p < 0.65) ? 1 : 0;
            double t = std::fabs(p - 0.85) < 0.012 ? 1 : 0;
            return std::array<double, 3>{a, b, t};
        };
        auto bx = bands(x), by = bands(y);
        Rgb c = base;
        // Crossing bands weave: half-strength where one band, full where two.
        double a = (bx[0] + by[0]) * 0.35, b = (bx[1] + by[1]) * 0.35, t = std::max(bx[2], by[2]);
        // Later mixes lie over earlier ones, so the thin line stays visible across both bands. A
        // single band mixes in at 0.35 and a crossing at 0.7.
        c = Mix(c, bandA, Clamp01(a));
        c = Mix(c, bandB, Clamp01(b));
        c = Mix(c, thin, t * 0.6);
        // Twill texture.
        double twill = 0.5 + 0.5 * std::sin((x + y) * 1.6);
        c = Darker(c, twill * 0.06);
        return Vignette(c, x, y, w, h, 0.2);
    });
}

void FoilPattern(cairo_t* cr, int w, int h, Rgb dark, Rgb light, uint32_t seed) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 48, y / 48, 11, seed, 4);
        // Folding the noise puts a peak where it passes 0.5, which traces winding lines. The cube
        // below thins them: noise of 0.5 gives 1, 0.6 gives 0.51 and 0.8 only 0.06.
        double ridge = 1 - std::fabs(2 * n - 1);
        double crease = std::pow(ridge, 3);
        // Broad diagonal bands of light; adding the noise to the phase bends them along with the
        // creases.
        double sheen = 0.5 + 0.5 * std::sin((x - y) / 90.0 + n * 4);
        Rgb c = Mix(dark, light, Clamp01(crease * 0.6 + sheen * 0.35));
        return Vignette(c, x, y, w, h, 0.2);
    });
}

void RadialWedges(cairo_t* cr, int w, int h, Rgb a, Rgb b, int wedges, bool mirror) {
    PixelFill(cr, [=](double x, double y) {
        double dx = x - w / 2.0, dy = y - h / 2.0;
        // Radius 1 is half the width, so corners lie beyond 1 and formulas using r must allow for
        // that.
        double r = std::hypot(dx, dy) / (w / 2.0);
        double ang = std::atan2(dy, dx) + M_PI;
        // Runs from 0 to wedges round the circle. The count must be whole, or the pattern would
        // show a jump on the left where the angle wraps.
        double seg = ang / (2 * M_PI) * wedges;
        double t;
        if (mirror) {
            // Kaleidoscope: a folded angle with rings of shapes.
            double f = std::fabs(Fract(seg) - 0.5) * 2;
            // f is 1 at both borders of a segment and 0 in its middle, so each segment is its own
            // mirror image and meets its neighbour at the same value.
            double pattern = 0.5 + 0.5 * std::sin(f * 5 + r * 14) * std::cos(r * 9 - f * 3);
            t = pattern;
        } else {
            // Alternating wedges with softened edges.
            t = Clamp01(0.5 + 3 * std::sin(seg * 2 * M_PI));
        }
        Rgb c = Mix(a, b, t);
        // A bright centre that has faded out at r = 1 / 1.4, about 0.71.
        c = Lighter(c, 0.25 * Clamp01(1 - r * 1.4));
        return Vignette(c, x, y, w, h, 0.35);
    });
}

// ---- Classic ----------------------------------------------------------------

void BlackGrid(cairo_t* cr, int w, int h) { GridPattern(cr, w, h, Hex(0x24262C), Hex(0x4A4E58), 64); }
// Hexagonal cells, each with a soft glow, under a lattice of lit lines.
void GreenGrid(cairo_t* cr, int w, int h) {
    // It sets the whole lattice: centres lie about 62 pixels apart in a row, and rows are 54
    // pixels apart.
    const double size = 36;  // centre to corner
    PixelFill(cr, [=](double x, double y) {
        // Nearest centre on the hexagonal lattice (pointy top), by cube rounding.
        double q = (std::sqrt(3.0) / 3 * x - y / 3) / size, r = (2.0 / 3 * y) / size;
        // The third coordinate is derived so that the three add up to 0, a rule each cell centre
        // obeys as well.
        double cx = q, cz = r, cy = -q - r;
        double rx = std::round(cx), ry = std::round(cy), rz = std::round(cz);
        double ex = std::fabs(rx - cx), ey = std::fabs(ry - cy), ez = std::fabs(rz - cz);
        // Rounding each coordinate alone can break the zero sum, so the one rounded furthest is
        // rebuilt from the other two. (0.45, -0.75, 0.3) rounds to (0, -1, 0); the first has the
        // largest error and becomes 1, giving the valid centre (1, -1, 0).
        if (ex > ey && ex > ez)
            rx = -ry - rz;
        else if (ey > ez)
            ry = -rx - rz;
        else
            rz = -rx - ry;
        // Turns the chosen cell back into the pixel position of its centre; the glow below is
        // measured from there.
        double px = size * std::sqrt(3.0) * (rx + rz / 2), py = size * 1.5 * rz;
        double d = std::hypot(x - px, y - py) / size;
        double edge = std::max({ex, ey, ez});  // 0 at the centre, 0.5 at an edge
        Rgb c = Mix(Hex(0x1C4628), Hex(0x2E6A3A), Clamp01(1 - d));
        // Lines start just short of the border and brighten toward it: at 0.5 the weight is 0.96 *
        // 0.7, about 0.67.
        if (edge > 0.44)
            c = Mix(c, Hex(0x6AAA5A), Clamp01((edge - 0.44) * 16) * 0.7);
        return Vignette(c, x, y, w, h, 0.25);
    });
}

// A quilt: diamond cushions shaded as if stuffed, held by buttons.
void PurpleGrid(cairo_t* cr, int w, int h) {
    const double step = 64;
    PixelFill(cr, [=](double x, double y) {
        // Axes turned by 45 degrees make each unit cell a diamond, 64 pixels from corner to
        // corner. The offsets fu and fv are 0 in the middle of a cushion and reach half a unit at
        // its sides.
        double u = (x + y) / step, v = (x - y) / step;
        double fu = Fract(u) - 0.5, fv = Fract(v) - 0.5;
        // A product of two parabolas: 1 in the middle of the cushion and 0 along all four sides,
        // which gives the rounded swell.
        double puff = (1 - 4 * fu * fu) * (1 - 4 * fv * fv);
        double lit = 0.5 - 0.5 * (fu + fv);  // light from the upper left
        Rgb c = Mix(Hex(0x2A1C48), Hex(0x5A4090), Clamp01(puff * 0.7 + lit * 0.3));
        double seam = std::min(0.5 - std::fabs(fu), 0.5 - std::fabs(fv));
        if (seam < 0.02)
            c = Darker(c, 0.35);
        // Both offsets are 0 at a cushion's corner, so each of the four cushions meeting there
        // paints a quarter of the button. It comes after the seam so that the stitching does not
        // cross it.
        double bx = std::fabs(fu) - 0.5, by = std::fabs(fv) - 0.5;
        if (bx * bx + by * by < 0.004)
            c = Hex(0xB8A0E0);
        return Vignette(c, x, y, w, h, 0.25);
    });
}

// A kaleidoscope: a field of coloured shards folded into twelve mirrored
// sectors round the centre.
void BlueKaleidoscope(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double dx = x - w / 2.0, dy = y - h / 2.0;
        double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        const double sector = M_PI / 6;
        // A full turn is added first because fmod keeps the sign of a negative angle. Angles then
        // repeat every 60 degrees and the upper half is folded back: 50 degrees is treated as 10.
        double f = std::fmod(a + 2 * M_PI, 2 * sector);
        if (f > sector)
            f = 2 * sector - f;
        // Back to a position, now inside the first sector. Whatever is looked up from here on
        // repeats in the other sectors, and neighbours agree along the fold.
        double fx = r * std::cos(f), fy = r * std::sin(f);
        double shard = Noise(fx / 34, fy / 34, 64, 77);
        double facet = std::fabs(Fract(fx / 46 + fy / 80) - 0.5) * 2;
        Rgb c = Mix(Hex(0x182A64), Hex(0x3A64B8), shard);
        // Purple appears only where the noise exceeds 0.6, so some shards change hue and the rest
        // stay blue.
        c = Mix(c, Hex(0x6A3A9A), Clamp01((shard - 0.6) * 3) * 0.6);
        c = Mix(c, Hex(0x8AB0E8), facet > 0.94 ? 0.35 : 0.0);
        return Vignette(c, x, y, w, h, 0.3);
    });
}

void BlueRug(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double u = x - w / 2.0, v = y - h / 2.0;
        // Adding the two distances gives a figure that is constant along a diamond outline, so
        // rings based on it come out as diamonds.
        double diamond = std::fabs(u) + std::fabs(v);
        // Two diagonal zigzags added together, from 0 to 1. Above 0.6 the lozenges are filled, and
        // a narrow range around 0.5 draws the gold outlines beside them.
        double lattice = std::fabs(Fract((u + v) / 64) - 0.5) + std::fabs(Fract((u - v) / 64) - 0.5);
        Rgb c = Hex(0x22356E);
        c = Mix(c, Hex(0x34508E), lattice > 0.6 ? 0.8 : 0.0);
        c = Mix(c, Hex(0xB89A50), std::fabs(lattice - 0.5) < 0.03 ? 0.5 : 0.0);
        // An all-over design (a medallion in the middle and one in every
        // lozenge) instead of a border, which the crop to the board would cut.
        if (diamond < 120)
            c = Mix(c, Hex(0x4A3A7A), 0.5 + 0.3 * std::sin(diamond / 8));
        // Signed offsets to the nearest point of a lattice twice as coarse. The half added before
        // Fract and removed after it places a medallion on each lattice point; the one in the
        // middle is left out because the large medallion is there.
        double lu = Fract((u + v) / 128 + 0.5) - 0.5, lv = Fract((u - v) / 128 + 0.5) - 0.5;
        double small = std::fabs(lu) + std::fabs(lv);
        if (diamond >= 120 && small < 0.14)
            c = Mix(c, Hex(0x7A2E40), 0.55 + 0.25 * std::cos(small * 60));
        double weave = 0.5 + 0.5 * std::sin(x * 2.2) * std::sin(y * 2.2);
        return Darker(c, weave * 0.08);
    });
}

void BlueVertical(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        // Waves are counted across the width, six broad and thirty fine, so another width
        // stretches the stripes and keeps their number.
        double s = 0.5 + 0.5 * std::sin(x / w * 2 * M_PI * 6);
        double fine = 0.5 + 0.5 * std::sin(x / w * 2 * M_PI * 30);
        Rgb c = Mix(Hex(0x1E3270), Hex(0x3A5AA8), s * 0.7 + fine * 0.1);
        c = Mix(c, Hex(0x0E1430), y / h * 0.4);
        return Vignette(c, x, y, w, h, 0.15);
    });
}

void DarkBlue(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 128, y / 128, 4, 5, 4);
        Rgb c = Mix(Hex(0x141E48), Hex(0x26387A), n);
        return Vignette(c, x, y, w, h, 0.3);
    });
}

void GrayStone(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 40, y / 40, 13, 17, 5);
        double speck = Noise(x / 2.2, y / 2.2, 233, 9);
        // A folded noise value raised to a high power leaves hairlines: 0.5 gives 1, 0.55 about
        // 0.28 and 0.6 about 0.07.
        double crack = std::pow(1 - std::fabs(2 * Fbm(x / 90, y / 90, 6, 23, 3) - 1), 12);
        Rgb c = Mix(Hex(0x4E5158), Hex(0x8A8E96), n);
        c = Mix(c, Hex(0x2C2E34), crack * 0.6);
        c = Lighter(c, (speck - 0.5) * 0.12);
        return Vignette(c, x, y, w, h, 0.25);
    });
}

// Slanting bands bent by noise, from 0 to 1. Callers raise the result to a power to thin the light
// bands into veins; a higher power gives finer ones.
double Marble(double x, double y, uint32_t seed) {
    double n = Fbm(x / 80, y / 80, 7, seed, 5);
    return 0.5 + 0.5 * std::sin((x * 0.7 + y) / 40.0 + n * 9);
}

void MarbleTile(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        int tx = int(x / 128), ty = int(y / 128);
        bool alt = (tx + ty) % 2;
        // Each tile reads the marble at its own shift, and the two colours use different seeds, so
        // veins break off at the joints as they do between separately cut stones.
        double m = Marble(x + tx * 37, y + ty * 53, alt ? 3 : 4);
        Rgb c = alt ? Mix(Hex(0x5A6478), Hex(0x848CA0), std::pow(m, 3))
                    : Mix(Hex(0x3E3850), Hex(0x665C78), std::pow(m, 3));
        // Distance to the nearest tile border on each axis. The smaller one decides: under 2.5
        // pixels on either side gives a joint 5 pixels wide, and the next 2.5 pixels form a
        // lighter rim.
        double gx = std::fabs(Fract(x / 128 + 0.5) - 0.5) * 128, gy = std::fabs(Fract(y / 128 + 0.5) - 0.5) * 128;
        double grout = std::min(gx, gy);
        if (grout < 2.5)
            c = Hex(0x22202A);
        else if (grout < 5)
            c = Lighter(c, 0.15);
        return Vignette(c, x, y, w, h, 0.2);
    });
}

// Petals sit 72 degrees apart and run from the centre to 1.1 r, so they overlap near the middle,
// where a transparent colour builds up. The centre disc is drawn last and covers the point where
// they meet.
void FlowerStamp(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb middle, double alpha, double turn) {
    for (int i = 0; i < 5; ++i) {
        double a = turn + i * 2 * M_PI / 5;
        cairo_save(cr);
        cairo_translate(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a));
        cairo_rotate(cr, a);
        Ellipse(cr, 0, 0, r * 0.55, r * 0.36);
        // The rotation is dropped before the fill. The petal keeps its place because cairo stores
        // a path already transformed, and restore does not touch it.
        cairo_restore(cr);
        SetColor(cr, petal, alpha);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.25, 0, 2 * M_PI);
    SetColor(cr, middle, alpha);
    cairo_fill(cr);
}

void PurpleFlowers(cairo_t* cr, int w, int h) {
    DarkBlue(cr, w, h);
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 128, y / 128, 4, 41, 4);
        return Vignette(Mix(Hex(0x2E1E50), Hex(0x4E3480), n), x, y, w, h, 0.3);
    });
    Random rnd(9);
    for (int i = 0; i < 46; ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(0, h), r = rnd.Range(16, 34);
        FlowerStamp(cr, x, y, r, Hex(rnd.Uniform() < 0.5 ? 0x8E6ACC : 0xA57ADA), Hex(0xE0C050),
                    rnd.Range(0.25, 0.45), rnd.Range(0, 6.3));
    }
}

void PurplePlaid(cairo_t* cr, int w, int h) {
    PlaidPattern(cr, w, h, Hex(0x2E2050), Hex(0x5A3E92), Hex(0x1A1030), Hex(0xC0A0E0));
}

// A buffalo check: big red and black blocks in a twill weave.
void RedPlaid(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        bool across = Fract(x / 96) < 0.5, down = Fract(y / 96) < 0.5;
        // The checks give three tones: 0 stays red, one stripe gives an even mix, and two crossing
        // stripes give the near-black block.
        double ink = (across ? 0.5 : 0) + (down ? 0.5 : 0);
        Rgb c = Mix(Hex(0x8A2424), Hex(0x200A0C), ink);
        double twill = Fract((x + y) / 5);
        c = Darker(c, twill < 0.5 ? 0.1 : 0.0);
        return Vignette(c, x, y, w, h, 0.25);
    });
}

void Turquoise(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 100, y / 100, 6, 71, 4);
        // Waves run down the image about 188 pixels apart; noise and a slow sideways sine shift
        // their phase so that the crests wander.
        double wave = 0.5 + 0.5 * std::sin(y / 30.0 + n * 6 + std::sin(x / 60.0));
        Rgb c = Mix(Hex(0x16605E), Hex(0x2A9A94), wave * 0.6 + n * 0.4);
        return Vignette(c, x, y, w, h, 0.3);
    });
}

// ---- New ----------------------------------------------------------------

void AquaZoom(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double dx = x - w / 2.0, dy = y - h / 2.0;
        double r = std::hypot(dx, dy) / (w / 2.0), a = std::atan2(dy, dx);
        double rays = 0.5 + 0.5 * std::sin(a * 24 + Noise(a * 4 + 10, 0, 50, 3) * 4);
        double rings = 0.5 + 0.5 * std::sin(r * 30 - a * 0.0);
        // Rays are weighted by the radius, so they vanish toward the centre, where 24 of them
        // would crowd together, and reach full strength at half the width.
        Rgb c = Mix(Hex(0x0E4A60), Hex(0x30A8C0), rays * Clamp01(r) * 0.7 + rings * 0.12);
        c = Lighter(c, 0.3 * Clamp01(1 - r * 2));
        return Vignette(c, x, y, w, h, 0.3);
    });
}

void BlueFoil(cairo_t* cr, int w, int h) { FoilPattern(cr, w, h, Hex(0x14286A), Hex(0x6A9AE8), 101); }
// Tread plate: brushed steel with raised diagonal bars in alternating pairs.
void ChromeFoil(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        // The noise is stretched forty times further along x than along y, which turns its spots
        // into horizontal brush marks.
        double brush = Noise(x / 60, y / 1.5, 64, 202);
        Rgb c = Mix(Hex(0x4A505C), Hex(0x6E7684), brush);
        double cellX = Fract(x / 40), cellY = Fract(y / 40);
        bool odd = (int(std::floor(x / 40)) + int(std::floor(y / 40))) % 2 != 0;
        // A bar along one diagonal of the cell, the other diagonal next door.
        double along = odd ? cellX - cellY : cellX + cellY - 1;
        // In spite of the names, along is measured over the bar's thickness and across over its
        // length, as the limits of 0.09 and 0.36 below show.
        double across = odd ? cellX + cellY - 1 : cellX - cellY;
        if (std::fabs(along) < 0.09 && std::fabs(across) < 0.36) {
            // The sign is flipped in odd cells so that the upper side of a bar is the light one
            // whichever way it slants.
            double lit = odd ? -along : along;
            c = Mix(Hex(0x8A929E), Hex(0x2E323A), Clamp01(0.5 + lit * 5));
        }
        return Vignette(c, x, y, w, h, 0.25);
    });
}

void CircuitBoard(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 64, y / 64, 8, 12, 3);
        return Vignette(Mix(Hex(0x0E3A24), Hex(0x18583A), n), x, y, w, h, 0.25);
    });
    Random rnd(21);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 70; ++i) {
        // Starting points snap down to a 16-pixel grid, 37 becoming 32, so that separate traces
        // line up.
        double x = std::floor(rnd.Range(0, w) / 16) * 16, y = std::floor(rnd.Range(0, h) / 16) * 16;
        cairo_move_to(cr, x, y);
        int steps = 2 + int(rnd.Uniform() * 4);
        for (int s = 0; s < steps; ++s) {
            double len = 16 * (1 + int(rnd.Uniform() * 5));
            int dir = int(rnd.Uniform() * 4);
            // Legs go right, down, diagonally down or up. The factor 0.7 on both axes keeps a
            // diagonal leg about as long as a straight one, though it ends off the grid.
            if (dir == 0) x += len;
            else if (dir == 1) y += len;
            else if (dir == 2) { x += len * 0.7; y += len * 0.7; }
            else y -= len;
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, rnd.Uniform() < 0.3 ? 4 : 2);
        cairo_set_source_rgba(cr, 0.75, 0.62, 0.3, 0.55);
        cairo_stroke(cr);
        // x and y still hold the end of the last leg, so the solder pad lands on the end of its
        // trace. The stroke before it has cleared the path, so no line joins the two.
        cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.85, 0.72, 0.35, 0.65);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.05, 0.15, 0.1, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // A few chips.
    for (int i = 0; i < 5; ++i) {
        // A chip is 80 by 48 pixels, so these ranges keep it at least 30 pixels from the sides.
        // They need an image more than 140 pixels wide and 110 high.
        double x = rnd.Range(30, w - 110), y = rnd.Range(30, h - 80);
        RoundedRect(cr, x, y, 80, 48, 3);
        cairo_set_source_rgba(cr, 0.08, 0.09, 0.11, 0.85);
        cairo_fill(cr);
        // Pins stand above and below the body. The last begins at 6 + 7 * 9.5 = 72.5 and ends at
        // 76.5, inside the width of 80. One fill paints both rows.
        for (int p = 0; p < 8; ++p) {
            cairo_rectangle(cr, x + 6 + p * 9.5, y - 4, 4, 4);
            cairo_rectangle(cr, x + 6 + p * 9.5, y + 48, 4, 4);
        }
        cairo_set_source_rgba(cr, 0.75, 0.75, 0.78, 0.7);
        cairo_fill(cr);
    }
}

// The body is shaded from a highlight at the upper left, then the patches are drawn, then the
// outline goes over their cut edges.
void Football(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r);
    AddStop(p, 0, Hex(0xF4F4F0));
    AddStop(p, 1, Hex(0x9A9C9A));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern it uses, so the local one is given up
    // here and nothing leaks.
    cairo_pattern_destroy(p);
    auto pentagon = [&](double px, double py, double pr, double turn) {
        for (int i = 0; i < 5; ++i) {
            double a = turn + i * 2 * M_PI / 5;
            if (i == 0)
                cairo_move_to(cr, px + pr * std::cos(a), py + pr * std::sin(a));
            else
                cairo_line_to(cr, px + pr * std::cos(a), py + pr * std::sin(a));
        }
        cairo_close_path(cr);
        SetColor(cr, Hex(0x2A2C30));
        cairo_fill(cr);
    };
    // The outer patches reach 0.82 r + 0.28 r = 1.1 r, so the clip trims them to the ball. It is
    // lifted again before the outline, which would otherwise lose its outer half.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    pentagon(cx, cy, r * 0.3, -M_PI / 2);
    for (int i = 0; i < 5; ++i) {
        // The extra 36 degrees put the outer patches between the corners of the middle one, and
        // passing the same angle as turn points a corner of each outward.
        double a = -M_PI / 2 + M_PI / 5 + i * 2 * M_PI / 5;
        pentagon(cx + r * 0.82 * std::cos(a), cy + r * 0.82 * std::sin(a), r * 0.28, a);
    }
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_stroke(cr);
}

void Footballs(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double stripe = int(y / 64) % 2 ? 0.0 : 1.0;
        double n = Fbm(x / 24, y / 24, 22, 8, 3);
        Rgb c = Mix(Hex(0x24602C), Hex(0x2E7436), stripe * 0.6 + n * 0.4);
        return Vignette(c, x, y, w, h, 0.3);
    });
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows move 32 pixels right and even rows 32 left, a difference of half the
            // 128-pixel spacing, so the balls are staggered.
            double x = 64 + col * 128 + (row % 2 ? 32 : -32), y = 64 + row * 128;
            // The ball is painted opaque into a group and then faded as a whole. Fading its parts
            // one by one would let the body show through the patches.
            cairo_push_group(cr);
            Football(cr, x, y, 26);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.55);
        }
}

void Galaxy(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double dx = x - w / 2.0, dy = y - h / 2.0;
        double r = std::hypot(dx, dy) / (w / 2.0), a = std::atan2(dy, dx);
        // The doubled angle gives two arms, and subtracting a multiple of r winds them. The
        // multiple is whole, so the wave itself meets where the angle wraps; the noise roughens
        // the arms.
        double spiral = 0.5 + 0.5 * std::cos(2 * a - r * 7 + Fbm(x / 70, y / 70, 8, 5, 4) * 3);
        double neb = Fbm(x / 90, y / 90, 6, 77, 5);
        Rgb c = Hex(0x0C0E26);
        c = Mix(c, Hex(0x4A2A80), Clamp01(neb * spiral * 1.3 - r * 0.4));
        c = Mix(c, Hex(0x2A5AA8), Clamp01((neb - 0.45) * 1.6) * 0.5);
        c = Lighter(c, 0.35 * Clamp01(1 - r * 3));
        return c;
    });
    Random rnd(44);
    for (int i = 0; i < 420; ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(0, h), r = rnd.Range(0.4, 1.4);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, rnd.Range(0.3, 0.8));
        cairo_fill(cr);
    }
    for (int i = 0; i < 10; ++i)
        Glow(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(5, 10), Hex(0xCCE0FF), 0.6);
}

void Grass(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        // The noise changes over 3 pixels sideways but 22 down, which makes narrow upright blades.
        double blades = Noise(x / 3, y / 22, 171, 13);
        double n = Fbm(x / 80, y / 80, 7, 14, 4);
        Rgb c = Mix(Hex(0x235A1E), Hex(0x4C8E34), n * 0.6 + blades * 0.4);
        return Vignette(c, x, y, w, h, 0.3);
    });
}

void MarbleNew(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double m = Marble(x, y, 19);
        // The eighth power keeps only the crests of the marble: 0.9 still gives 0.43, while 0.7
        // gives 0.06.
        double vein = std::pow(m, 8);
        Rgb c = Mix(Hex(0x5A6270), Hex(0x8A92A4), Fbm(x / 120, y / 120, 5, 3, 3));
        c = Mix(c, Hex(0xC8CED8), vein * 0.6);
        return Vignette(c, x, y, w, h, 0.2);
    });
}

void Pink(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 140, y / 140, 4, 61, 4);
        return Vignette(Mix(Hex(0x8A3A6A), Hex(0xB8628E), n), x, y, w, h, 0.3);
    });
    Random rnd(62);
    for (int i = 0; i < 40; ++i)
        Glow(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(14, 46), Hex(0xFFC0DA), rnd.Range(0.12, 0.3));
}

void PurpleCurtain(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double sway = 6 * std::sin(y / 80.0 + x / 150.0);
        // Seven folds fit the width, and the sway moves them sideways by up to 6 pixels on the way
        // down so that they do not hang dead straight.
        double fold = 0.5 + 0.5 * std::sin((x + sway) / w * 2 * M_PI * 7);
        // A power below 1 lifts the middle tones, 0.25 becoming 0.44, so the folds are broad and
        // light with narrow shadows between them.
        fold = std::pow(fold, 0.6);
        Rgb c = Mix(Hex(0x2A1244), Hex(0x7A40A8), fold);
        // The square holds the darkening back until low down: 0.075 at half height and 0.3 at the
        // bottom.
        c = Darker(c, 0.3 * std::pow(y / h, 2));
        // A gold tassel band at the top.
        if (y < 24)
            c = Mix(c, Hex(0x8A6A2A), 0.6 * (1 - y / 24));
        return c;
    });
}

void RedSplatter(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 100, y / 100, 6, 81, 4);
        return Vignette(Mix(Hex(0x2A1418), Hex(0x442028), n), x, y, w, h, 0.2);
    });
    Random rnd(83);
    for (int i = 0; i < 30; ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(0, h), r = rnd.Range(10, 34);
        // Each blot gets its own seed, captured by value with its radius, so the outline depends
        // on the angle alone while differing from blot to blot.
        uint32_t seed = rnd.Next();
        PolarShape(cr, x, y, [r, seed](double a) {
            return r * (0.75 + 0.5 * Noise(a * 2, 0.5, 13, seed) + 0.25 * std::pow(Noise(a * 5, 1.5, 32, seed + 1), 4) * 3);
        }, 90);
        // The source colour stays set after a fill, so the droplets below take the blot's colour
        // and opacity without setting them again.
        SetColor(cr, rnd.Uniform() < 0.5 ? Hex(0xA82A2A) : Hex(0xC8483A), rnd.Range(0.35, 0.6));
        cairo_fill(cr);
        for (int d = 0; d < 6; ++d) {
            double a = rnd.Range(0, 6.3), dist = r * rnd.Range(1.2, 2.2);
            cairo_arc(cr, x + dist * std::cos(a), y + dist * std::sin(a), rnd.Range(1.5, 4), 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

double CloudField(double x, double y, uint32_t seed) {
    // Noise below 0.48 is clear sky and from about 0.79 solid cloud, with a soft edge between.
    // Dividing x by more than y makes the clouds wider than they are tall.
    return Clamp01((Fbm(x / 110, y / 70, 5, seed, 5) - 0.48) * 3.2);
}

void Sky(cairo_t* cr, int, int h) {
    PixelFill(cr, [=](double x, double y) {
        Rgb c = Mix(Hex(0x3A6AC0), Hex(0x7AA8D8), y / h);
        double cl = CloudField(x, y, 91);
        c = Mix(c, Hex(0xD8E2F0), cl * 0.7);
        return c;
    });
}

void Starburst(cairo_t* cr, int w, int h) { RadialWedges(cr, w, h, Hex(0x6A2A1A), Hex(0x9A4A22), 20, false); }

void Water(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double a = std::sin(x / 23.0 + std::sin(y / 31.0) * 2);
        double b = std::sin(y / 19.0 + std::sin(x / 37.0) * 2);
        // Bright only where both waves peak together: 1 and 1 give 1, but 1 and 0 give 0.125. That
        // leaves a net of light lines on the water.
        double caustic = std::pow(std::fabs(a + b) / 2, 3);
        double n = Fbm(x / 90, y / 90, 6, 37, 3);
        Rgb c = Mix(Hex(0x0E3A6A), Hex(0x1E6A9A), n);
        c = Mix(c, Hex(0x8AD8F0), caustic * 0.45);
        return Vignette(c, x, y, w, h, 0.25);
    });
}

// ---- Seasons ------------------------------------------------------------

void Leaf(cairo_t* cr, double cx, double cy, double s, double turn, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    // The scale still applies when the vein is stroked, so its width grows with the leaf. The vein
    // runs to 13, past the blade's end at 10, and so forms the stalk.
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, -10);
    cairo_curve_to(cr, 8, -6, 8, 6, 0, 10);
    cairo_curve_to(cr, -8, 6, -8, -6, 0, -10);
    cairo_close_path(cr);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
    cairo_move_to(cr, 0, -9);
    cairo_line_to(cr, 0, 13);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, Darker(c, 0.4), alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Fall(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 110, y / 110, 5, 111, 4);
        return Vignette(Mix(Hex(0x5A2E16), Hex(0x8A4A1E), n), x, y, w, h, 0.3);
    });
    Random rnd(112);
    const uint32_t colors[] = {0xD86A1E, 0xE8A030, 0xB8401A, 0x9A6A1A};
    for (int i = 0; i < 60; ++i)
        Leaf(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(0.9, 2.0), rnd.Range(0, 6.3),
             Hex(colors[i % 4]), rnd.Range(0.4, 0.7));
}

void Spring(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 110, y / 110, 5, 121, 4);
        return Vignette(Mix(Hex(0x3A7A4A), Hex(0x6AA85A), n), x, y, w, h, 0.3);
    });
    Random rnd(122);
    for (int i = 0; i < 50; ++i)
        FlowerStamp(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(10, 22),
                    Hex(i % 3 ? 0xF4B0C8 : 0xFFF0F4), Hex(0xF0C040), rnd.Range(0.4, 0.7), rnd.Range(0, 6.3));
}

void Summer(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        double dx = x - w * 0.5, dy = y - h * 0.42;
        double r = std::hypot(dx, dy);
        double a = std::atan2(dy, dx);
        double rays = 0.5 + 0.5 * std::sin(a * 16);
        Rgb c = Mix(Hex(0xC8761E), Hex(0x2E76B0), Clamp01(y / h * 1.1));
        // The rays weaken with distance and end 300 pixels from the sun. The disc is mixed in
        // after them and so covers the point where they meet.
        c = Mix(c, Hex(0xFFD070), Clamp01(1 - r / 300) * rays * 0.35);
        if (r < 70)
            c = Mix(c, Hex(0xFFE890), Clamp01((70 - r) / 4));
        // Sand at the bottom.
        double dune = h * 0.82 + 14 * std::sin(x / 70);
        // Sand replaces the colour outright, so neither sky nor rays show through it.
        if (y > dune)
            c = Mix(Hex(0xC89A5A), Hex(0xA87A3A), Fbm(x / 20, y / 20, 26, 3, 3));
        return c;
    });
}

void Winter(cairo_t* cr, int w, int h) {
    PixelFill(cr, [=](double x, double y) {
        Rgb c = Mix(Hex(0x2A4A7A), Hex(0x6A8AB0), y / h);
        // Two waves of different length keep the snow line from looking regular.
        double drift = h * 0.8 + 18 * std::sin(x / 90) + 8 * std::sin(x / 31);
        if (y > drift)
            c = Mix(Hex(0xC8D8EA), Hex(0x9AB0CA), (y - drift) / (h - drift + 1));
        return c;
    });
    Random rnd(132);
    for (int i = 0; i < 36; ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(0, h * 0.85), s = rnd.Range(6, 15);
        // Three lines through the centre, 60 degrees apart, make a flake with six arms. They share
        // one path and one stroke, so the crossing is no brighter than the arms.
        for (int k = 0; k < 3; ++k) {
            double a = k * M_PI / 3;
            cairo_move_to(cr, x - s * std::cos(a), y - s * std::sin(a));
            cairo_line_to(cr, x + s * std::cos(a), y + s * std::sin(a));
        }
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 1, 1, rnd.Range(0.35, 0.6));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 200; ++i) {
        cairo_arc(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(1, 2.5), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, rnd.Range(0.3, 0.7));
        cairo_fill(cr);
    }
}

// ---- Journey scenes -------------------------------------------------------

struct TimeOfDay {
    Rgb skyTop, skyBottom;
    double dim;  // 0 day, higher toward dusk
};

// The value the scenes call the variant: 1 warms the horizon, 2 is dusk, and other values fall
// back to plain day.
TimeOfDay Time(int variant) {
    switch (variant) {
    case 1: return {Hex(0x4A7AC8), Hex(0xE8B888), 0.1};
    case 2: return {Hex(0x2A2A6A), Hex(0xC8687A), 0.25};
    default: return {Hex(0x3A78D0), Hex(0xA8D0F0), 0.0};
    }
}

void SkyGradient(cairo_t* cr, int, int h, const TimeOfDay& t, uint32_t seed) {
    PixelFill(cr, [=](double x, double y) {
        // The lower colour is reached at three quarters of the height, where scenery usually takes
        // over.
        Rgb c = Mix(t.skyTop, t.skyBottom, Clamp01(y / (h * 0.75)));
        // Clouds keep full strength down to 0.12 of the height and are gone by 0.72, which leaves
        // the horizon clear. Scaling y by 1.6 flattens them further.
        double cl = CloudField(x, y * 1.6, seed) * Clamp01(1.2 - y / (h * 0.6));
        return Mix(c, Lighter(t.skyBottom, 0.6), cl * 0.7);
    });
}

// Fills everything from the crest down to the bottom edge, so ridges must be drawn from far to
// near, each one covering the foot of the last. The second, shorter wave can add to the first, so
// the crest strays from base by at most 1.4 times amp.
void Hills(cairo_t* cr, int w, int h, double base, double amp, double freq, double phase, Rgb c) {
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 4)
        cairo_line_to(cr, x, base + amp * std::sin(x * freq + phase) + amp * 0.4 * std::sin(x * freq * 2.3 + phase * 1.7));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base - amp, 0, h);
    AddStop(p, 0, Lighter(c, 0.15));
    AddStop(p, 1, Darker(c, 0.3));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Lays a dark violet veil over what has been painted so far, so scenes call it last. By plain day
// the amount can be 0, and then nothing is drawn.
void Dim(cairo_t* cr, int w, int h, double amount) {
    if (amount <= 0)
        return;
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.05, 0.03, 0.15, amount);
    cairo_fill(cr);
}

void Meadow(cairo_t* cr, int w, int h, int v) {
    TimeOfDay t = Time(v);
    SkyGradient(cr, w, h, t, 300 + v);
    // From variant 0 to 2 the sun moves across from 0.2 to 0.8 of the width and sinks from 0.2 to
    // 0.36 of the height. The hills come later and can hide its lower part.
    Glow(cr, w * (0.2 + 0.3 * v), h * (0.2 + 0.08 * v), 60, Hex(0xFFF0B0), 0.7);
    Hills(cr, w, h, h * 0.58, 22, 0.012, v, Hex(0x5A9A4A));
    Hills(cr, w, h, h * 0.7, 18, 0.018, 2 + v, Hex(0x4A8A3A));
    Hills(cr, w, h, h * 0.82, 14, 0.02, 4 + v, Hex(0x3A7A32));
    Random rnd(310 + v);
    for (int i = 0; i < 90; ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(h * 0.72, h);
        const uint32_t cols[] = {0xFFE066, 0xFFFFFF, 0xF4A0C0, 0xA0C0FF};
        cairo_arc(cr, x, y, rnd.Range(1.5, 3.5), 0, 2 * M_PI);
        SetColor(cr, Hex(cols[i % 4]), 0.8);
        cairo_fill(cr);
    }
    Dim(cr, w, h, t.dim);
}

void Harbour(cairo_t* cr, int w, int h, int v) {
    TimeOfDay t = Time(v);
    SkyGradient(cr, w, h, t, 320 + v);
    double horizon = h * 0.55;
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, horizon, 0, h);
    // The far edge of the water takes on some of the horizon's colour, so the sea follows the time
    // of day.
    AddStop(sea, 0, Mix(Hex(0x2A78A8), t.skyBottom, 0.3));
    AddStop(sea, 1, Hex(0x0E3A60));
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    // The gap between wave lines starts near 12 pixels and grows with the distance from the
    // horizon, which gives the water depth.
    for (double y = horizon + 8; y < h; y += 12 + (y - horizon) * 0.08) {
        cairo_move_to(cr, 0, y);
        for (int x = 0; x <= w; x += 8)
            cairo_line_to(cr, x, y + 2.5 * std::sin(x / 18.0 + y));
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_stroke(cr);
    }
    // Lighthouse on a rock at the right, a pier at the left.
    cairo_move_to(cr, w * 0.72, horizon + 10);
    cairo_curve_to(cr, w * 0.78, horizon - 30, w * 0.95, horizon - 30, w, horizon + 5);
    cairo_line_to(cr, w, horizon + 30);
    cairo_line_to(cr, w * 0.72, horizon + 30);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x4A4A52));
    cairo_fill(cr);
    double lx = w * 0.86;
    cairo_move_to(cr, lx - 16, horizon - 22);
    cairo_line_to(cr, lx - 10, horizon - 150);
    cairo_line_to(cr, lx + 10, horizon - 150);
    cairo_line_to(cr, lx + 16, horizon - 22);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xE8E4DC));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, lx - 16, horizon - 50 - i * 40, 32, 14);
    }
    SetColor(cr, Hex(0xC8402A));
    cairo_fill(cr);
    RoundedRect(cr, lx - 12, horizon - 170, 24, 22, 4);
    SetColor(cr, Hex(0x2A2A34));
    cairo_fill(cr);
    Glow(cr, lx, horizon - 160, v == 2 ? 50 : 22, Hex(0xFFF0A0), 0.85);
    cairo_rectangle(cr, 0, horizon + 40, w * 0.35, 10);
    SetColor(cr, Hex(0x6A4A2A));
    cairo_fill(cr);
    // The posts are gathered into one path and filled once below, in the plank colour that is
    // still set.
    for (double x = 10; x < w * 0.35; x += 28) {
        cairo_rectangle(cr, x, horizon + 40, 6, 50);
    }
    cairo_fill(cr);
    // A little sailboat.
    double bx = w * 0.45 + v * 30, by = horizon + 30;
    // The boat stands 30 pixels further right in each variant, and its hull lies below the horizon
    // so that it floats on the sea.
    cairo_move_to(cr, bx - 30, by);
    cairo_line_to(cr, bx + 30, by);
    cairo_line_to(cr, bx + 20, by + 12);
    cairo_line_to(cr, bx - 20, by + 12);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x8A3A2A));
    cairo_fill(cr);
    cairo_move_to(cr, bx, by - 4);
    cairo_line_to(cr, bx, by - 60);
    cairo_line_to(cr, bx + 26, by - 8);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xF4F0E4));
    cairo_fill(cr);
    Dim(cr, w, h, t.dim);
}

void Forest(cairo_t* cr, int w, int h, int v) {
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 90, y / 90, 6, 340 + v, 4);
        Rgb c = Mix(Hex(0x0E3A3A), Hex(0x2A6A5A), Clamp01(1 - y / h) * 0.6 + n * 0.3);
        return c;
    });
    Random rnd(350 + v);
    // Three layers of round-leaved trees, far to near.
    for (int layer = 0; layer < 3; ++layer) {
        // Trees grow from 0.6 to 0.9 to 1.2 of the base size as the layers come nearer. Their
        // ground line drops from 0.62 to 0.76 to 0.9 of the height to match.
        double scale = 0.6 + layer * 0.3;
        Rgb leaf = Mix(Hex(0x3A8A6A), Hex(0x7AC84A), layer / 2.0);
        // A violet tint sets the farthest layer back, and in variant 2 it colours all three, the
        // farthest most at 0.4.
        leaf = Mix(leaf, Hex(0x8E5BD9), (v == 2 ? 0.25 : 0.0) + (layer == 0 ? 0.15 : 0));
        double ground = h * (0.62 + layer * 0.14);
        for (int i = 0; i < 6 + layer; ++i) {
            double x = rnd.Range(-20, w + 20), r = 34 * scale * rnd.Range(0.8, 1.2);
            double top = ground - r * 2.6;
            // The trunk runs 20 pixels below the ground line. The ground strip filled after the
            // trees hides that end, so no gap can show.
            cairo_rectangle(cr, x - 4 * scale, top + r, 8 * scale, ground - top - r + 20);
            SetColor(cr, Darker(Hex(0x5A3A2A), 0.3 - layer * 0.1));
            cairo_fill(cr);
            // A crown is three overlapping balls: the middle one is higher and full size, and the
            // two beside it are smaller and lower.
            for (int b = 0; b < 3; ++b) {
                double bx = x + (b - 1) * r * 0.7, by = top + (b == 1 ? 0 : r * 0.5);
                cairo_arc(cr, bx, by, r * (b == 1 ? 1.0 : 0.75), 0, 2 * M_PI);
                cairo_pattern_t* p = cairo_pattern_create_radial(bx - r * 0.3, by - r * 0.3, 0, bx, by, r);
                AddStop(p, 0, Lighter(leaf, 0.25));
                AddStop(p, 1, Darker(leaf, 0.3));
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            }
        }
        // Drawn after its own trees and before the next layer, so each strip buries the trunks'
        // ends and leaves the nearer trees in front.
        cairo_rectangle(cr, 0, ground, w, h - ground);
        SetColor(cr, Darker(Hex(0x2A5A3A), 0.35 - layer * 0.1));
        cairo_fill(cr);
    }
    if (v == 1) {
        // A grove of giant mushrooms in front of the trees.
        const double caps[][3] = {{0.18, 0.86, 70}, {0.62, 0.9, 95}, {0.9, 0.8, 48}, {0.4, 0.78, 40}};
        for (const auto& m : caps) {
            double x = w * m[0], base = h * m[1], r = m[2];
            cairo_rectangle(cr, x - r * 0.16, base - r * 0.9, r * 0.32, r * 0.9 + 30);
            SetColor(cr, Hex(0xB8A890));
            cairo_fill(cr);
            cairo_new_path(cr);
            // With y pointing down, the arc from half a turn to a full turn is the upper half.
            // Closing the path gives the cap its flat underside.
            cairo_arc(cr, x, base - r * 0.85, r, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, base - r * 1.4, 0, x, base - r, r * 1.2);
            AddStop(p, 0, Hex(0xE0608A));
            AddStop(p, 1, Hex(0x7A2A5A));
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            for (int d = 0; d < 5; ++d) {
                // The five spots run from 1.15 to 1.83 of half a turn, so they stay on the cap's
                // upper half, on an arc at 0.7 of its radius.
                double a = M_PI * (1.15 + d * 0.17);
                cairo_arc(cr, x + r * 0.7 * std::cos(a), base - r * 0.85 + r * 0.7 * std::sin(a), r * 0.09, 0, 2 * M_PI);
                SetColor(cr, Hex(0xF4E8F0), 0.8);
                cairo_fill(cr);
            }
        }
    } else if (v == 2) {
        // A still pool at the trees' feet, mist drifting over it.
        double shore = h * 0.8;
        // The pool starts above the nearest ground line, so it replaces the lower ground and the
        // feet of the front trees.
        cairo_rectangle(cr, 0, shore, w, h - shore);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, shore, 0, h);
        AddStop(p, 0, Hex(0x2A6A72));
        AddStop(p, 1, Hex(0x0E343E));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int i = 0; i < 14; ++i) {
            double y = shore + 6 + i * 7, x = rnd.Range(0, w);
            cairo_move_to(cr, x - 40, y);
            cairo_line_to(cr, x + 40, y);
            Stroke(cr, Hex(0x8AD0D0), 1.5, 0.35);
        }
        // The whole image is filled, yet the mist shows only between 0.55 and 0.85 of the height
        // and is densest at 0.73. Beyond its ends the gradient carries on the end colours, which
        // are fully transparent.
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_pattern_t* mist = cairo_pattern_create_linear(0, h * 0.55, 0, h * 0.85);
        cairo_pattern_add_color_stop_rgba(mist, 0, 0.8, 0.9, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(mist, 0.6, 0.8, 0.9, 0.9, 0.28);
        cairo_pattern_add_color_stop_rgba(mist, 1, 0.8, 0.9, 0.9, 0);
        cairo_set_source(cr, mist);
        cairo_fill(cr);
        cairo_pattern_destroy(mist);
    }
    // Glowing spores.
    for (int i = 0; i < 30; ++i)
        Glow(cr, rnd.Range(0, w), rnd.Range(0, h), rnd.Range(3, 7), Hex(0xC8FFA0), 0.6);
}

void Clouds(cairo_t* cr, int w, int h, int v) {
    TimeOfDay t = Time(v);
    PixelFill(cr, [=](double x, double y) {
        Rgb c = Mix(t.skyTop, t.skyBottom, y / h);
        double far = CloudField(x, y * 1.4, 360 + v);
        // The near layer samples the field at 0.7 scale, which makes its clouds larger. It is
        // absent above 0.3 of the height and complete from 0.8, so the viewer seems to look down
        // on it.
        double near = CloudField(x * 0.7 + 100, y * 0.9, 370 + v) * Clamp01((y / h - 0.3) * 2);
        c = Mix(c, Lighter(t.skyBottom, 0.5), far * 0.6);
        c = Mix(c, Hex(0xF4F6FA), near * 0.85);
        return c;
    });
    Random rnd(380 + v);
    for (int i = 0; i < 4; ++i) {
        double x = rnd.Range(40, w - 40), y = rnd.Range(40, h * 0.5);
        cairo_move_to(cr, x - 8, y);
        // Two small curves meet at (x, y), the bird's body, with the wing tips 8 pixels to either
        // side.
        cairo_curve_to(cr, x - 4, y - 5, x - 1, y - 5, x, y);
        cairo_curve_to(cr, x + 1, y - 5, x + 4, y - 5, x + 8, y);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.2, 0.6);
        cairo_stroke(cr);
    }
    // A bright sky would swallow the lemon and aqua kinds.
    Dim(cr, w, h, 0.22 + t.dim * 0.6);
}

void Desert(cairo_t* cr, int w, int h, int v) {
    TimeOfDay t = Time(v);
    // The sky colours are chosen here for each variant; of the time of day this scene uses only
    // dim, at the end.
    Rgb top = v == 2 ? Hex(0x3A2A6A) : Hex(0x4A8AD0);
    Rgb bottom = v == 0 ? Hex(0xF0D8A0) : v == 1 ? Hex(0xF0A860) : Hex(0xE06A4A);
    PixelFill(cr, [=](double, double y) {
        return Mix(top, bottom, Clamp01(y / (h * 0.65)));
    });
    Glow(cr, w * 0.7, h * (0.25 + v * 0.12), 70, Hex(0xFFF0B0), 0.9);
    cairo_arc(cr, w * 0.7, h * (0.25 + v * 0.12), 24, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFF4C8));
    cairo_fill(cr);
    // The whole triangle is filled in the sunlit colour, then the part right of the front edge is
    // painted over darker. All its sides derive from half, so size is the only thing that changes.
    auto pyramid = [&](double cx, double base, double half) {
        cairo_move_to(cr, cx - half, base);
        cairo_line_to(cr, cx, base - half * 0.9);
        cairo_line_to(cr, cx + half, base);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xD8A860));
        cairo_fill(cr);
        cairo_move_to(cr, cx, base - half * 0.9);
        cairo_line_to(cr, cx + half, base);
        cairo_line_to(cr, cx + half * 0.25, base);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xA87A40));
        cairo_fill(cr);
    };
    pyramid(w * 0.28, h * 0.68, 120);
    pyramid(w * 0.58, h * 0.68, 80);
    pyramid(w * 0.85, h * 0.68, 50);
    Hills(cr, w, h, h * 0.72, 10, 0.01, 1 + v, Hex(0xE0B878));
    Hills(cr, w, h, h * 0.86, 16, 0.014, 3 + v, Hex(0xC8985A));
    // Even by day a veil of 0.2 is laid over the bright sand; the later variants get 0.25 and
    // 0.325.
    Dim(cr, w, h, 0.2 + t.dim * 0.5);
}

void City(cairo_t* cr, int w, int h, int v) {
    PixelFill(cr, [=](double, double y) {
        // The inner mix picks the horizon colour, moving from violet to a redder tone as v goes
        // from 0 to 2.
        return Mix(Hex(0x1E1E4C), Mix(Hex(0x4A2A6A), Hex(0x6A3A5A), v / 2.0), Clamp01(y / h));
    });
    Random rnd(390 + v);
    for (int i = 0; i < 120; ++i) {
        cairo_arc(cr, rnd.Range(0, w), rnd.Range(0, h * 0.5), rnd.Range(0.5, 1.3), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, rnd.Range(0.3, 0.8));
        cairo_fill(cr);
    }
    cairo_arc(cr, w * 0.15, h * 0.15, 22, 0, 2 * M_PI);
    SetColor(cr, Hex(0xF4F0D8));
    cairo_fill(cr);
    // The far row comes first and stands taller; the near row, at 0.8 of the height, covers its
    // lower part.
    for (int layer = 0; layer < 2; ++layer) {
        double x = -10;
        // Buildings are set side by side until the right edge is passed, so their number varies
        // with the widths drawn. The first begins 10 pixels outside, and 4 pixels stay free
        // between neighbours.
        while (x < w) {
            double bw = rnd.Range(40, 80), bh = rnd.Range(120, 300) * (layer ? 0.8 : 1.0);
            double top = h * 0.8 - bh;
            cairo_rectangle(cr, x, top, bw - 4, h - top);
            SetColor(cr, layer ? Hex(0x2A2648) : Hex(0x363260));
            cairo_fill(cr);
            // Each window uses up a random value whether it is lit or not. The size of this grid
            // therefore affects what the following buildings look like.
            for (double wy = top + 10; wy < h * 0.78; wy += 16)
                for (double wx = x + 6; wx < x + bw - 12; wx += 12)
                    if (rnd.Uniform() < 0.35) {
                        cairo_rectangle(cr, wx, wy, 6, 8);
                        SetColor(cr, Hex(0xE8C870), layer ? 0.6 : 0.4);
                        cairo_fill(cr);
                    }
            x += bw;
        }
    }
    if (v == 0) {
        // The diner with its neon sign.
        double dx = w * 0.3, dy = h * 0.7;
        RoundedRect(cr, dx, dy, 230, 110, 20);
        SetColor(cr, Hex(0x8890A6));
        cairo_fill(cr);
        // Windows are 42 pixels apart; the last ends at 14 + 4 * 42 + 32 = 214, inside the front
        // of 230.
        for (int i = 0; i < 5; ++i) {
            RoundedRect(cr, dx + 14 + i * 42, dy + 30, 32, 30, 4);
            SetColor(cr, Hex(0xD8C488));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, dx, dy + 70, 230, 10);
        SetColor(cr, Hex(0xE0302A));
        cairo_fill(cr);
        Glow(cr, dx + 115, dy - 20, 90, Hex(0xFF40A0), 0.45);
        RoundedRect(cr, dx + 40, dy - 42, 150, 40, 10);
        cairo_set_line_width(cr, 4);
        SetColor(cr, Hex(0x40F0FF));
        cairo_stroke(cr);
        Text(cr, "DINER", 28, dx + 115, dy - 22, Hex(0xFFB0E0), Align::Center, 2.5, Hex(0xFF3090));
        cairo_rectangle(cr, 0, h * 0.8 + 30, w, h);
        SetColor(cr, Hex(0x26223E));
        cairo_fill(cr);
    } else if (v == 1) {
        // The river with a suspension bridge and the lights on the water.
        double water = h * 0.8;
        cairo_rectangle(cr, 0, water, w, h - water);
        SetColor(cr, Hex(0x1C1A3E));
        cairo_fill(cr);
        // Short flat strokes in the colour of the lit windows read as their reflections on the
        // water.
        for (int i = 0; i < 60; ++i) {
            double x = rnd.Range(0, w), y = rnd.Range(water + 4, h);
            cairo_move_to(cr, x - 8, y);
            cairo_line_to(cr, x + 8, y);
            Stroke(cr, Hex(0xE8C870), 1.5, rnd.Range(0.15, 0.4));
        }
        double deck = water - 24;
        // These two positions recur in the cable below, which must meet the tower tops at deck -
        // 150. Moving a tower means moving the cable's points as well.
        for (double tx : {w * 0.22, w * 0.78}) {
            cairo_rectangle(cr, tx - 8, deck - 150, 16, 170);
            SetColor(cr, Hex(0x4A4670));
            cairo_fill(cr);
        }
        cairo_move_to(cr, 0, deck - 40);
        cairo_curve_to(cr, w * 0.1, deck - 60, w * 0.16, deck - 130, w * 0.22, deck - 150);
        cairo_curve_to(cr, w * 0.4, deck - 20, w * 0.6, deck - 20, w * 0.78, deck - 150);
        cairo_curve_to(cr, w * 0.84, deck - 130, w * 0.9, deck - 60, w, deck - 40);
        Stroke(cr, Hex(0x8A86B8), 3);
        for (double x = 10; x < w; x += 18) {
            cairo_move_to(cr, x, deck);
            cairo_line_to(cr, x, deck - 30 - 110 * std::pow(std::fabs(std::fabs(x / w - 0.5) - 0.28) / 0.28, 2));
        }
        Stroke(cr, Hex(0x6A6698), 1, 0.6);
        cairo_rectangle(cr, 0, deck, w, 10);
        SetColor(cr, Hex(0x3A365E));
        cairo_fill(cr);
        for (double x = 8; x < w; x += 32) {
            cairo_arc(cr, x, deck - 2, 2.5, 0, 2 * M_PI);
            SetColor(cr, Hex(0xFFD880), 0.8);
            cairo_fill(cr);
        }
    } else {
        // Rooftops close by: water towers and an antenna against the glow.
        double roof = h * 0.78;
        cairo_rectangle(cr, 0, roof, w, h - roof);
        SetColor(cr, Hex(0x2C2848));
        cairo_fill(cr);
        // One pass builds a whole tower from back to front: legs, tank, roof, then the hoops
        // across the tank.
        for (double tx : {w * 0.2, w * 0.66}) {
            // The legs lean inward, from 22 pixels off the middle at the roof to about 15 at the
            // top. The tank reaches down to roof - 56 and so covers their upper ends.
            for (double lx : {-22.0, 22.0}) {
                cairo_move_to(cr, tx + lx, roof);
                cairo_line_to(cr, tx + lx * 0.7, roof - 60);
            }
            Stroke(cr, Hex(0x3E3A60), 4);
            RoundedRect(cr, tx - 30, roof - 130, 60, 74, 6);
            SetColor(cr, Hex(0x4A3A4A));
            cairo_fill(cr);
            cairo_move_to(cr, tx - 36, roof - 130);
            cairo_line_to(cr, tx, roof - 160);
            cairo_line_to(cr, tx + 36, roof - 130);
            cairo_close_path(cr);
            SetColor(cr, Hex(0x3A2E3E));
            cairo_fill(cr);
            // Four hoops, from roof - 118 to roof - 64, collected in one path for the single
            // stroke below.
            for (double b = roof - 118; b < roof - 60; b += 18) {
                cairo_move_to(cr, tx - 30, b);
                cairo_line_to(cr, tx + 30, b);
            }
            Stroke(cr, Hex(0x2A2030), 2);
        }
        cairo_move_to(cr, w * 0.88, roof);
        cairo_line_to(cr, w * 0.88, roof - 200);
        Stroke(cr, Hex(0x3E3A60), 3);
        Glow(cr, w * 0.88, roof - 200, 14, Hex(0xFF3030), 0.8);
    }
}

// ---- The map ----------------------------------------------------------------

// Trail segment i (0 to 4) lies inside reveal region i; joins and stops
// between regions are painted on the map itself.
struct Point {
    double x, y;
};
// Each row is one curve: start, two control points, end. The values are map pixels and do not
// scale with the image. A curve stays within the box around its four points, so checking those
// against the region is enough to keep its middle line unclipped.
const Point kSegments[5][4] = {
    {{68, 248}, {90, 200}, {130, 215}, {168, 164}},
    {{206, 148}, {240, 110}, {280, 150}, {324, 94}},
    {{352, 108}, {378, 130}, {352, 170}, {378, 208}},
    {{384, 248}, {380, 290}, {340, 270}, {322, 306}},
    {{322, 334}, {330, 370}, {290, 350}, {256, 382}},
};
// Stop 0 is the start of the first segment and stop 5 the end of the last. Each one between lies
// in the gap separating two segments, where TrailJoins leads the line through it.
const Point kStops[6] = {{68, 248}, {189, 152}, {338, 100}, {384, 228}, {312, 320}, {256, 382}};
// Left, top, right and bottom of each region. A segment that is moved needs its row here checked
// too, because JourneyTrail cuts off what lies outside.
const double kRegions[5][4] = {
    {58, 156, 175, 264}, {200, 85, 330, 155}, {345, 100, 386, 215}, {315, 240, 392, 315}, {245, 325, 390, 392},
};

// Only adds the curve to the current path. A StrokeTrail must follow, and because stroking clears
// the path, each further pass has to add it again.
void TrailSegment(cairo_t* cr, int i) {
    const Point* p = kSegments[i];
    cairo_move_to(cr, p[0].x, p[0].y);
    cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
}

// Five segments leave four gaps. Each is bridged by two straight lines: from the end of one
// segment to the stop, and on to the start of the next.
void TrailJoins(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        Point a = kSegments[i][3], s = kStops[i + 1], b = kSegments[i + 1][0];
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, s.x, s.y);
        cairo_line_to(cr, b.x, b.y);
    }
}

// Draws and clears whatever path has been gathered, so callers also use it for lines that are not
// the trail. The round caps and joins stay set afterwards.
void StrokeTrail(cairo_t* cr, double width, Rgb c, double alpha, bool dashed) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (dashed) {
        // Round caps lengthen each dash by the line width, so a width of 4 leaves 3 of the 7
        // pixels open. From a width of 7 the dashes would run together.
        const double dash[] = {9, 7};
        cairo_set_dash(cr, dash, 2, 0);
    }
    SetColor(cr, c, alpha);
    cairo_stroke(cr);
    // Dashing belongs to the context and would carry over into later outlines, such as the rings
    // round the stops.
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

// Each row gives a group, a name and the painter for it. The names are independent of the function
// names, as marble and MarbleNew show. The journey scenes are not listed because they also need a
// level.
std::vector<Pattern> BuiltInPatterns() {
    return {
        {"classic", "blackgrid", BlackGrid},
        {"classic", "bluekaleidscope", BlueKaleidoscope},
        {"classic", "bluerug", BlueRug},
        {"classic", "bluevertical", BlueVertical},
        {"classic", "darkblue", DarkBlue},
        {"classic", "graystone", GrayStone},
        {"classic", "greengrid", GreenGrid},
        {"classic", "marbletile", MarbleTile},
        {"classic", "purpleflowers", PurpleFlowers},
        {"classic", "purplegrid", PurpleGrid},
        {"classic", "purpleplaid", PurplePlaid},
        {"classic", "redplaid", RedPlaid},
        {"classic", "turquoise", Turquoise},
        {"seasonal", "fall", Fall},
        {"seasonal", "spring", Spring},
        {"seasonal", "summer", Summer},
        {"seasonal", "winter", Winter},
        {"new", "aquazoom", AquaZoom},
        {"new", "bluefoil", BlueFoil},
        {"new", "chromefoil", ChromeFoil},
        {"new", "circuitboard", CircuitBoard},
        {"new", "footballs", Footballs},
        {"new", "galaxy", Galaxy},
        {"new", "grass", Grass},
        {"new", "marble", MarbleNew},
        {"new", "pink", Pink},
        {"new", "purplecurtain", PurpleCurtain},
        {"new", "redsplatter", RedSplatter},
        {"new", "sky", Sky},
        {"new", "starburst", Starburst},
        {"new", "water", Water},
    };
}

void Blank(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, Hex(0x141A3A));
    cairo_fill(cr);
}

// Three levels share a scene and differ in variant: level 7 is scene 2, the forest, in variant 1,
// with the mushrooms. Level 15 and above show the city, still cycling through its three variants.
// Levels are expected to start at 0.
void JourneyScene(cairo_t* cr, int w, int h, int level) {
    int variant = level % 3;
    switch (level / 3) {
    case 0: Meadow(cr, w, h, variant); break;
    case 1: Harbour(cr, w, h, variant); break;
    case 2: Forest(cr, w, h, variant); break;
    case 3: Clouds(cr, w, h, variant); break;
    case 4: Desert(cr, w, h, variant); break;
    default: City(cr, w, h, variant); break;
    }
}

// Only the parchment and the border follow w and h. The rest stands at set pixel positions that
// match the trail tables, so another size would need new coordinates throughout.
void JourneyMap(cairo_t* cr, int w, int h) {
    // Parchment.
    PixelFill(cr, [=](double x, double y) {
        double n = Fbm(x / 60, y / 60, 8, 500, 4);
        Rgb c = Mix(Hex(0xD8C090), Hex(0xF0E0B8), n);
        double dx = x / w - 0.5, dy = y / h - 0.5;
        return Darker(c, Clamp01((dx * dx + dy * dy) * 2.4) * 0.45);
    });
    // Sea along the top-left, behind the harbour.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 330, 0);
    cairo_curve_to(cr, 300, 40, 210, 70, 170, 60);
    cairo_curve_to(cr, 120, 50, 60, 120, 0, 110);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x6AA8C8), 0.8);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        double x = 30 + i * 45, y = 25 + (i % 2) * 20;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 5, y - 4, x + 10, y - 4, x + 15, y);
    }
    StrokeTrail(cr, 1.5, Hex(0xF0F8FF), 0.8, false);
    // Region marks: meadow hills, harbour, forest, clouds, desert, city.
    for (int i = 0; i < 4; ++i) {
        double x = 40 + i * 30, y = 300 + (i % 2) * 14;
        cairo_arc(cr, x, y, 18, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x7AB05A), 0.85);
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i) {
        double x = 200 + i * 28, y = 185 + (i % 2) * 12;
        cairo_rectangle(cr, x - 2, y, 4, 12);
        SetColor(cr, Hex(0x6A4A2A));
        cairo_fill(cr);
        cairo_arc(cr, x, y - 4, 11, 0, 2 * M_PI);
        SetColor(cr, Hex(0x3A8A6A));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        double x = 400 - i * 18, y = 60 + i * 40;
        // The three puffs share one path and one fill, so where they overlap the white is no
        // denser than elsewhere.
        cairo_arc(cr, x, y, 12, 0, 2 * M_PI);
        cairo_arc(cr, x + 12, y + 2, 10, 0, 2 * M_PI);
        cairo_arc(cr, x - 11, y + 3, 9, 0, 2 * M_PI);
        SetColor(cr, Hex(0xFFFFFF), 0.85);
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        double x = 405 - i * 30, y = 380 + i * 12, s = 22 - i * 4;
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x, y - s);
        cairo_line_to(cr, x + s, y);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xC8984A));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
        // The remainder gives an uneven skyline without random numbers: 26, 39, 30, 43 and 34
        // pixels. The towers share a base line at 420.
        double x = 160 + i * 16, hh = 26 + (i * 13) % 22;
        cairo_rectangle(cr, x, 420 - hh, 13, hh);
        SetColor(cr, Hex(0x4A3A6A));
        cairo_fill(cr);
    }
    // Joins and stops; the segments themselves are in the trail image.
    TrailJoins(cr);
    // The joins are strong because they belong to the map for good. The segments below are only
    // hinted at, to be covered once the trail image is shown over them.
    StrokeTrail(cr, 4, Hex(0x8A2A1A), 0.9, true);
    for (int i = 0; i < 5; ++i) {
        TrailSegment(cr, i);
        StrokeTrail(cr, 2, Hex(0x6A4A2A), 0.35, true);
    }
    // Drawn after the trail so that the discs hide the corners where the joins bend.
    for (int i = 0; i < 6; ++i) {
        Point s = kStops[i];
        cairo_arc(cr, s.x, s.y, 9, 0, 2 * M_PI);
        SetColor(cr, Hex(0xFFF4D0));
        // The path is kept so that the same circle can be outlined; a plain fill would leave
        // nothing to stroke.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        SetColor(cr, Hex(0x5A2A1A));
        cairo_stroke(cr);
        cairo_arc(cr, s.x, s.y, 4, 0, 2 * M_PI);
        // The start is green, the end gold, and the four stops between them red.
        SetColor(cr, i == 0 ? Hex(0x3CB44B) : i == 5 ? Hex(0xFFC83D) : Hex(0xE0302A));
        cairo_fill(cr);
    }
    // Left of the city skyline (x 160 on), clear of it.
    Text(cr, "Journey", 26, 84, 405, Hex(0x5A2A1A));
    // Border.
    RoundedRect(cr, 3, 3, w - 6, h - 6, 14);
    StrokeTrail(cr, 4, Hex(0x6A4A2A), 0.9, false);
}

// Paints nothing but the five segments, each within its own region, so revealing one region shows
// one complete piece of trail. The gaps between them come from the map.
void JourneyTrail(cairo_t* cr, int, int, bool glow) {
    for (int i = 0; i < 5; ++i) {
        const double* r = kRegions[i];
        // A clip can only be narrowed, so the previous one must be undone first. Otherwise the
        // second region would be cut with the first and nothing more would appear.
        cairo_save(cr);
        cairo_rectangle(cr, r[0], r[1], r[2] - r[0], r[3] - r[1]);
        cairo_clip(cr);
        if (glow) {
            // Widths of 20, 14 and 8 pixels are laid over each other with rising opacity, 0.25,
            // 0.4 and 0.55, so the light is strongest along the middle and fades outward.
            for (int pass = 0; pass < 3; ++pass) {
                TrailSegment(cr, i);
                StrokeTrail(cr, 20 - pass * 6, Hex(0xFFE070), 0.25 + pass * 0.15, false);
            }
        } else {
            // A solid dark line goes down first. The narrower red dashes over it leave it visible
            // as an edge and in the gaps.
            TrailSegment(cr, i);
            StrokeTrail(cr, 6, Hex(0x5A1A10), 0.9, false);
            TrailSegment(cr, i);
            StrokeTrail(cr, 3.5, Hex(0xE0302A), 1, true);
        }
        cairo_restore(cr);
    }
}

}  // namespace backgrounds
