/*
 * Measures drawn art and holds the figures to the limits below: how visibly a tile's edges meet,
 * how light and busy a backdrop is, and how well the seven piece kinds differ. Surfaces are read
 * as premultiplied 32-bit pixels through At; colour figures then divide out the alpha and pass
 * through ToLinear and Lab. For tiles and backdrops the caller measures first and passes the
 * result to the matching check, while CheckPieces draws and measures for itself. A missed limit
 * adds a line to failures and the check goes on, so one run can list several misses.
 */
#include "ArtChecks.h"

#include "Canvas.h"
#include "PieceArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdarg>
#include <cstdio>

namespace checks {

namespace {

// Limits. A seam may step at most this much beyond the tile's own texture.
constexpr double kSeamSlack = 1.5;
// Each kind covers this share of its 64-px cell: even weights, no holes.
constexpr double kCoverageLow = 0.50, kCoverageHigh = 0.64;
// Lightness (CIE L*) of the kinds' drawn colours: the darkest and lightest
// this far apart, and no two closer than kLightnessStep, so they separate
// in greyscale too.
constexpr double kLightnessRange = 40.0, kLightnessStep = 4.0;
// Under simulated deuteranopia and protanopia no two kinds closer than this
// (CIE76 colour difference); shape is the second cue on top.
constexpr double kColourBlindDeltaE = 12.0;
// Backgrounds sit behind the pieces at half their value: not so light that
// the lemon and aqua kinds fade into them, not so busy that shapes drown.
constexpr double kBackdropLightnessLow = 8.0, kBackdropLightnessHigh = 60.0;
constexpr double kBackdropSpreadHigh = 16.0;

// The attribute makes the compiler check arguments against the format as it does for printf: the
// format is parameter 1 and the variable arguments start at 2.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    // Longer text is cut to 255 characters plus the terminator, because vsnprintf is given the
    // buffer's size.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

using Pixel = std::array<int, 4>;  // premultiplied a, r, g, b

// Needs a surface with four bytes per pixel and coordinates inside it. The stride counts bytes, so
// the row offset is added before the cast to 32-bit words. A word of 0x80402010 becomes {128, 64,
// 32, 16}.
Pixel At(const unsigned char* data, int stride, int x, int y) {
    uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
    return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

// Mean absolute difference over the four channels. {255, 10, 20, 30} against {255, 14, 20, 22}
// gives (0 + 4 + 0 + 8) / 4 = 3. Since the colours are premultiplied, faint pixels weigh little
// whatever their hue.
double Step(const Pixel& a, const Pixel& b) {
    double sum = 0;
    for (int c = 0; c < 4; ++c)
        sum += std::abs(a[c] - b[c]);
    return sum / 4;
}

using Vec3 = std::array<double, 3>;

// Undoes the sRGB curve for a channel from 0 to 1, so that averages and matrices work on amounts
// of light: 0.5 becomes about 0.214.
double ToLinear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// Linear sRGB to CIE L*a*b* (D65).
Vec3 Lab(const Vec3& rgb) {
    // Dividing x and z by the white point brings white to 1 on each axis, which gives L* 100 and
    // no tint; y already has white at 1.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // The cube root is too steep near zero, so a straight line takes over there. Black gives 16 /
    // 116, which the L* formula turns into exactly 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Plain distance in Lab. It is symmetric, so CheckPieces needs to try each pair in one order only.
double DeltaE(const Vec3& a, const Vec3& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Colour-vision simulation matrices for full dichromacy (Machado, Oliveira
// and Fernandes 2009), applied to linear RGB.
const double kDeutan[3][3] = {{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}};
const double kProtan[3][3] = {{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}};

// The matrices can push a strong colour out of range: pure green under kProtan gets a first
// channel of 1.052583. Clamping brings it back to a displayable colour before Lab sees it.
Vec3 Simulate(const double m[3][3], const Vec3& rgb) {
    Vec3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

struct KindFigures {
    double coverage;  // alpha summed over the cell, per pixel
    Vec3 mean;        // alpha-weighted mean colour, linear RGB
};

// Draws a kind as it sits on the board (content face) and measures it.
KindFigures MeasureKind(int kind) {
    Canvas canvas(64, 64);
    pieces::DrawPiece(canvas.Context(), kind, 0);
    // Cairo may still hold back drawing, so it must be flushed before the memory is read directly.
    // The pointer belongs to the surface and lasts only as long as canvas does.
    cairo_surface_flush(canvas.Surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    double alpha = 0;
    Vec3 sum{0, 0, 0};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Pixel p = At(data, stride, x, y);
            // An empty pixel has no colour to recover and would divide by zero below. It still
            // counts in the cell's area.
            if (p[0] == 0)
                continue;
            // Alpha is the pixel's weight. With alpha 128 and red 64 the true red is 0.5, about
            // 0.214 in linear light, and adds about 0.107 to the sum.
            const double a = p[0] / 255.0;
            alpha += a;
            for (int c = 0; c < 3; ++c)
                sum[c] += a * ToLinear(p[c + 1] / double(p[0]));
        }
    }
    // Coverage is divided by the whole cell but the colour by the summed alpha, so the mean
    // describes the painted part alone and is defined only if something was painted.
    return {alpha / (64 * 64), {sum[0] / alpha, sum[1] / alpha, sum[2] / alpha}};
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// two flags decide which directions CheckSeam looks at.
const std::vector<TileRule>& TileRules() {
    static const std::vector<TileRule> rules = {
        {"dialog/dialog_mid.png", true, true},
        {"menuframe/scorebox_middle.png", true, true},
        {"redblocks.png", true, true},
        {"glorpbuilder/yellowbox_middle.png", true, true},
        {"btn_middle.png", true, false},
        {"btn_middle_ro.png", true, false},
        {"btn_middle_dwn.png", true, false},
        {"dialog/dialog_topmid.png", true, false},
        {"dialog/dialog_botmid.png", true, false},
        {"spinwindow_middle.png", true, false},
        {"dialog/dialog_midleft.png", false, true},
        {"dialog/dialog_midright.png", false, true},
        {"screw.png", false, true},
    };
    return rules;
}

// When a tile repeats, its last column lies beside its first, so that pair is measured like any
// neighbours. The largest step inside serves as the yardstick: a coarse texture hides a bigger
// step than a flat one. The surface must have at least one pixel.
Seam MeasureSeam(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // Mean step along a line of pixels between column (or row) i and j.
    auto columns = [&](int i, int j) {
        double sum = 0;
        for (int y = 0; y < h; ++y)
            sum += Step(At(data, stride, i, y), At(data, stride, j, y));
        return sum / h;
    };
    auto rows = [&](int i, int j) {
        double sum = 0;
        for (int x = 0; x < w; ++x)
            sum += Step(At(data, stride, x, i), At(data, stride, x, j));
        return sum / w;
    };
    Seam seam;
    seam.across = columns(w - 1, 0);
    // A tile one pixel wide has no inner pair, so the inside figure keeps its initial 0.
    for (int x = 0; x + 1 < w; ++x)
        seam.acrossInside = std::max(seam.acrossInside, columns(x, x + 1));
    seam.down = rows(h - 1, 0);
    for (int y = 0; y + 1 < h; ++y)
        seam.downInside = std::max(seam.downInside, rows(y, y + 1));
    return seam;
}

// Only the directions the rule names are reported and judged. With 2.0 as the largest step inside,
// a wrap of 3.4 passes and one of 3.6 fails, the limit being 3.5.
void CheckSeam(const TileRule& rule, const Seam& seam, std::vector<std::string>& report,
               std::vector<std::string>& failures) {
    auto check = [&](const char* direction, double step, double inside) {
        report.push_back(Format("seam %-36s %-6s %5.2f (inside up to %5.2f)", rule.member, direction, step, inside));
        if (step > inside + kSeamSlack)
            failures.push_back(Format("%s does not tile %s: a step of %.2f at the wrap, at most %.2f inside",
                                      rule.member, direction, step, inside));
    };
    if (rule.across)
        check("across", seam.across, seam.acrossInside);
    if (rule.down)
        check("down", seam.down, seam.downInside);
}

Backdrop MeasureBackdrop(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    double sum = 0, squares = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = At(data, stride, x, y);
            // Transparent pixels count as black instead of being skipped, so holes lower the mean
            // and widen the spread. The test also avoids a division by zero.
            const double l = p[0] == 0 ? 0
                                       : Lab({ToLinear(p[1] / double(p[0])), ToLinear(p[2] / double(p[0])),
                                              ToLinear(p[3] / double(p[0]))})[0];
            sum += l;
            squares += l * l;
        }
    }
    const double n = double(w) * h, mean = sum / n;
    // The variance is the mean square less the squared mean. Half the pixels at L* 20 and half at
    // 40 give 1000 - 900 = 100, a spread of 10. On a flat image rounding can make it slightly
    // negative, hence the floor of 0 before the root.
    return {mean, std::sqrt(std::max(0.0, squares / n - mean * mean))};
}

void CheckBackdrop(const std::string& member, const Backdrop& backdrop, std::vector<std::string>& report,
                   std::vector<std::string>& failures) {
    report.push_back(Format("backdrop %-52s L* %4.1f, spread %4.1f", member.c_str(), backdrop.lightness, backdrop.spread));
    // The limits themselves pass. Lightness and spread share one failure line, which shows both
    // figures whichever of them missed.
    if (backdrop.lightness < kBackdropLightnessLow || backdrop.lightness > kBackdropLightnessHigh ||
        backdrop.spread > kBackdropSpreadHigh)
        failures.push_back(Format("%s: L* %.1f (%.0f-%.0f) with a spread of %.1f (at most %.0f)", member.c_str(),
                                  backdrop.lightness, kBackdropLightnessLow, kBackdropLightnessHigh, backdrop.spread,
                                  kBackdropSpreadHigh));
}

void CheckPieces(std::vector<std::string>& report, std::vector<std::string>& failures) {
    std::vector<KindFigures> kinds;
    // Kinds are numbered from 1 but stored from 0, which is why the messages add 1. They are
    // measured up front because the later comparisons need the whole set.
    for (int kind = 1; kind <= 7; ++kind)
        kinds.push_back(MeasureKind(kind));

    std::vector<double> lightness;
    for (size_t k = 0; k < kinds.size(); ++k) {
        const double l = Lab(kinds[k].mean)[0];
        lightness.push_back(l);
        report.push_back(Format("piece kind %zu covers %4.1f %% of its cell, L* %4.1f", k + 1,
                                100 * kinds[k].coverage, l));
        if (kinds[k].coverage < kCoverageLow || kinds[k].coverage > kCoverageHigh)
            failures.push_back(Format("piece kind %zu covers %.1f %% of its cell, not %.0f-%.0f %%", k + 1,
                                      100 * kinds[k].coverage, 100 * kCoverageLow, 100 * kCoverageHigh));
    }
    // Once sorted, the two closest kinds must be neighbours, so six gaps stand in for 21 pairs.
    std::vector<double> sorted = lightness;
    std::sort(sorted.begin(), sorted.end());
    double closest = 100;
    for (size_t i = 0; i + 1 < sorted.size(); ++i)
        closest = std::min(closest, sorted[i + 1] - sorted[i]);
    report.push_back(Format("piece lightness from L* %.1f to %.1f, neighbours at least %.1f apart", sorted.front(),
                            sorted.back(), closest));
    if (sorted.back() - sorted.front() < kLightnessRange || closest < kLightnessStep)
        failures.push_back(Format("piece lightness spans %.1f (at least %.0f) with neighbours %.1f apart (at "
                                  "least %.0f)",
                                  sorted.back() - sorted.front(), kLightnessRange, closest, kLightnessStep));

    // Each matrix is held as a pointer to its rows of three, so one loop serves both simulations.
    const struct {
        const char* name;
        const double (*matrix)[3];
    } visions[] = {{"deuteranopia", kDeutan}, {"protanopia", kProtan}};
    for (const auto& vision : visions) {
        // Larger than any distance between two real colours, so the first pair replaces it. On a
        // tie the earlier pair is the one reported.
        double worst = 1000;
        size_t worstA = 0, worstB = 0;
        for (size_t a = 0; a < kinds.size(); ++a) {
            for (size_t b = a + 1; b < kinds.size(); ++b) {
                const double d = DeltaE(Lab(Simulate(vision.matrix, kinds[a].mean)),
                                        Lab(Simulate(vision.matrix, kinds[b].mean)));
                if (d < worst) {
                    worst = d;
                    worstA = a;
                    worstB = b;
                }
            }
        }
        report.push_back(Format("pieces under %s: closest kinds %zu and %zu, delta E %.1f", vision.name,
                                worstA + 1, worstB + 1, worst));
        if (worst < kColourBlindDeltaE)
            failures.push_back(Format("under %s kinds %zu and %zu differ by delta E %.1f (at least %.0f)",
                                      vision.name, worstA + 1, worstB + 1, worst, kColourBlindDeltaE));
    }
}

}  // namespace checks
