// The main menu's peeking pieces against the generated logo window: no piece
// on any of its paths passes over the lettering, which is the only dark or
// green paint on the brushed silver.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "mmenu/PeekGlorp.h"
#include "mmenu/PeekGlorpCollection.h"
#include "mmenu/PeekGlorpDispatcher.h"

namespace {

const std::string LOGO = "Themes/default/Images/silver_window.png";
// As the menu view draws the pieces: at 0.6 in the window, clipped 3 pixels
// inside its edge; a piece is about 60 of its cell's 64 units across.
const double PIECE_SCALE = 0.6;
const double PIECE_RADIUS = 30.0;
const int INSET = 3;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The generated member, decoded and converted to 32-bit RGBA.
Surface LoadMember(const std::string& name)
{
    std::ifstream list(ARTGEN_LIST_FILE);
    std::string line;
    while (std::getline(list, line)) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos && line.substr(0, tab) == name) {
            Surface decoded(IMG_Load(line.substr(tab + 1).c_str()));
            if (!decoded) {
                return nullptr;
            }
            return Surface(SDL_ConvertSurface(decoded.get(), decoded->format, SDL_SWSURFACE));
        }
    }
    return nullptr;
}

// Lettering: the green fill of the name, or the dark of its outline, its
// shadow and the motto; the silver is light grey, and the dark rims of the
// rivets, 12 pixels in from each corner, are no lettering.
bool IsLettering(SDL_Surface* surface, int x, int y)
{
    for (int rx : {12, surface->w - 12}) {
        for (int ry : {12, surface->h - 12}) {
            if (std::hypot(x - rx, y - ry) <= 6) {
                return false;
            }
        }
    }
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    const bool green = g > r + 40 && g > b + 40;
    const bool dark = 0.3 * r + 0.59 * g + 0.11 * b < 100;
    return a > 128 && (green || dark);
}

TEST(LogoLettering, NoPeekingPieceCrossesIt)
{
    Surface logo = LoadMember(LOGO);
    ASSERT_TRUE(logo) << LOGO << " is not in " << ARTGEN_LIST_FILE;
    SDL_LockSurface(logo.get());
    int lettering = 0;
    for (int y = 0; y < logo->h; ++y) {
        for (int x = 0; x < logo->w; ++x) {
            lettering += IsLettering(logo.get(), x, y);
        }
    }
    EXPECT_GT(lettering, 1000) << "no lettering found to check";

    RefPtr<PeekGlorpCollection> collection = MakeRef<PeekGlorpCollection>();
    RefPtr<PeekGlorpDispatcher> dispatcher = MakeRef<PeekGlorpDispatcher>(collection.Get());
    for (const PeekGlorpDispatcher::PeekSchedule& entry : dispatcher->GetSchedule()) {
        RefPtr<PeekGlorp> piece = MakeRef<PeekGlorp>(entry.glorp, entry.path.Get(), entry.duration);
        int covered = 0;
        for (unsigned ms = 0; ms <= entry.duration; ms += 10) {
            piece->Update(ms);
            const double cx = piece->GetPosition().x * PIECE_SCALE;
            const double cy = piece->GetPosition().y * PIECE_SCALE;
            const double r = PIECE_RADIUS * PIECE_SCALE * piece->GetScale().x;
            for (int y = std::max(INSET, int(cy - r)); y <= std::min(logo->h - INSET - 1, int(cy + r)); ++y) {
                for (int x = std::max(INSET, int(cx - r)); x <= std::min(logo->w - INSET - 1, int(cx + r)); ++x) {
                    if (std::hypot(x - cx, y - cy) <= r && IsLettering(logo.get(), x, y)) {
                        ++covered;
                    }
                }
            }
        }
        EXPECT_EQ(covered, 0) << "the piece that starts " << entry.start << " ms into the cycle crosses the lettering";
    }
    SDL_UnlockSurface(logo.get());
}

}  // namespace
