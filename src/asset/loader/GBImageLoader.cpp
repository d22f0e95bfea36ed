/*
 * Builds a piece sheet from a saved builder set: 8 columns by 4 rows of 64-pixel cells, one column
 * for each piece. LoadAsset reads the set, ComposeSheet walks its pieces and their parts, and
 * ComposePart tints, sizes and places one part in the four rows of its column. Decoded pictures
 * are shared through PartPictures, while each use gets its own tinted copy. The skull column comes
 * last, from the default sheet. A set that cannot be read, an invalid part or a picture that does
 * not open ends the load with a thrown FileLoaderError.
 */
#include "asset/loader/GBImageLoader.h"

#include <cstring>

#include <SDL.h>

#include "app/Application.h"
#include "asset/AssetIO.h"
#include "asset/AssetLoader.h"
#include "asset/FileLoaderError.h"
#include "asset/Theme.h"
#include "builder/BuilderMappings.h"
#include "builder/BuilderSetFile.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpSet.h"
#include "builder/CustomSavingGlorp.h"
#include "graphics/Image.h"
#include "util/Color.h"
#include "util/RefPtr.h"
#include "util/Verify.h"

const char* const THEME_PATH_PREFIX = "Themes/default";

namespace {

const int CELL_SIZE = 64;
const int SHEET_COLUMNS = 8;
const int SHEET_ROWS = 4;
const int SKULL_COLUMN = 7;
// A part at this size is taken from its image's frames one to one; any
// other size is scaled to half of it from the first frame.
const float UNSCALED_SIZE = 128.0f;

// Rows lie pitch bytes apart, which may be more than w * 4, so callers copy row by row and not in
// one block.
unsigned char* PixelAt(SDL_Surface* surface, int x, int y)
{
    return static_cast<unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
}

// Opaque source pixels replace the sheet's; partly transparent ones are
// mixed in with the weight alpha / 256, and the result is opaque either
// way (mixed with black on an empty cell).
void Blend(const unsigned char* from, unsigned char* to)
{
    const int alpha = from[3];
    if (alpha == 0) {
        return;
    }
    if (alpha == 255) {
        std::memcpy(to, from, 3);
    } else {
        // With alpha 128 the weight is 0.5, so 200 over 100 gives 150.
        const float weight = static_cast<float>(alpha) / 256.0f;
        for (int c = 0; c < 3; ++c) {
            to[c] = static_cast<unsigned char>(
                static_cast<int>(weight * static_cast<float>(from[c]) + (1.0f - weight) * static_cast<float>(to[c])));
        }
    }
    to[3] = 255;
}

Surface OpenPicture(const GBImageLoader::MemberOpener& open, const SString& path)
{
    RefPtr<AssetIO> stream;
    stream.Own(open(path));
    if (!stream) {
        throw LOAD_ERROR_CANNOT_OPEN;
    }
    return DecodeRgbaSurface(stream.Get());
}

// The skull column of the default sheet, copied as it is, transparency included.
void CopySkullColumn(SDL_Surface* sheet, const GBImageLoader::MemberOpener& open)
{
    Surface defaults = OpenPicture(open, DEFAULT_GLORP_SET_PATH);
    const int left = SKULL_COLUMN * CELL_SIZE;
    // Clipped to the narrower sheet. A default sheet of 448 pixels or less has no skull column,
    // which makes width zero or negative and copies nothing.
    const int width = (defaults->w < sheet->w ? defaults->w : sheet->w) - left;
    const int height = defaults->h < sheet->h ? defaults->h : sheet->h;
    for (int y = 0; y < height && width > 0; ++y) {
        std::memcpy(PixelAt(sheet, left, y), PixelAt(defaults.get(), left, y), static_cast<size_t>(width) * 4);
    }
}

void TintSurface(SDL_Surface* surface, const Color& tint)
{
    const float factors[4] = {tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < surface->h; ++y) {
        unsigned char* pixel = PixelAt(surface, 0, y);
        for (int x = 0; x < surface->w * 4; ++x) {
            // The byte index modulo 4 picks the channel, alpha included. A byte of 200 becomes 100
            // with factor 0.5 and is capped at 255 with factor 2.
            const float value = static_cast<float>(pixel[x]) * factors[x % 4];
            // Written so that not-a-number gives 0.
            pixel[x] = value > 255.0f ? 255 : value > 0.0f ? static_cast<unsigned char>(value) : 0;
        }
    }
}

}  // namespace

// The part pictures of one sheet, each decoded once: a set repeats the same
// choices in several pieces.
class GBImageLoader::PartPictures {
public:
    explicit PartPictures(const MemberOpener& open) : m_open(open) {}

    // A copy of the name's picture in the tint.
    Surface Get(BuilderAssetName name, const Color& tint)
    {
        // A reference into the cache, so the first decode is kept for later pieces. The name
        // indexes both arrays unchecked; ComposePart validates the record before it calls.
        Surface& decoded = m_decoded[name];
        if (!decoded) {
            decoded = OpenPicture(m_open, SString(THEME_PATH_PREFIX) + BuilderMappings[size_t(name)].path);
        }
        // Tinting works in place, so it needs a copy: tinting the cached picture would carry one
        // piece's colour into the next.
        Surface copy = CreateRgbaSurface(decoded->w, decoded->h);
        for (int y = 0; y < decoded->h; ++y) {
            std::memcpy(PixelAt(copy.get(), 0, y), PixelAt(decoded.get(), 0, y), static_cast<size_t>(decoded->w) * 4);
        }
        TintSurface(copy.get(), tint);
        return copy;
    }

private:
    // Only a reference, so the opener must outlive this object.
    const MemberOpener& m_open;
    Surface m_decoded[BUILDER_ASSET_COUNT];
};

Surface LoadSurface(AssetIO* stream, const Color& tint)
{
    Surface surface = DecodeRgbaSurface(stream);
    // No copy is needed here, as the freshly decoded surface is not cached.
    TintSurface(surface.get(), tint);
    return surface;
}

Asset* GBImageLoader::LoadAsset(Application* application, AssetIO* stream)
{
    RefPtr<CustomGlorpSet> set;
    set.Own(ReadBuilderSet(stream));
    // Closed before the null check, so that a set that fails to read closes its stream too.
    stream->Close();
    if (!set) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    AssetLoader* loader = application->GetAssetLoader();
    // Part pictures are package members, opened by path on demand, wherever the set itself was
    // read from.
    Surface sheet = ComposeSheet(set.Get(), [loader](const SString& path) { return loader->GetPackageAsset(path); });
    return CreateSurfaceImage(application, sheet.get());
}

Surface GBImageLoader::ComposeSheet(const CustomGlorpSet* set, const MemberOpener& open)
{
    Surface sheet = CreateRgbaSurface(SHEET_COLUMNS * CELL_SIZE, SHEET_ROWS * CELL_SIZE);
    PartPictures pictures(open);
    for (int piece = 0; piece < CUSTOM_GLORP_COUNT; ++piece) {
        const CustomGlorp* glorp = set->GetCustomGlorp(piece);
        if (glorp == nullptr) {
            continue;
        }
        // Later parts are blended over earlier ones, so this order decides what lies on top.
        for (Builder::FeatureIndex feature : Builder::PART_ORDER) {
            ComposePart(sheet.get(), piece, feature, glorp->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(feature),
                        pictures);
        }
    }
    CopySkullColumn(sheet.get(), open);
    return sheet;
}

void GBImageLoader::ComposePart(SDL_Surface* sheet, int piece, int feature, const CustomSavingGlorpPart& record,
                                PartPictures& pictures)
{
    // The bounds keep every value below in range and the scaled copy small.
    if (!IsSavingPartValid(record)) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    const float x = static_cast<float>(record.x);
    const float y = static_cast<float>(record.y);
    const float width = static_cast<float>(record.width);
    const float height = static_cast<float>(record.height);
    // Positions and sizes are in the 128-pixel preview space: halved here.
    const int left = static_cast<int>(-0.5f * x);
    // The negated half is the spot in the part that the cell's first pixel reads. A y of 20 gives
    // -10, so the part starts 10 pixels down the cell; -20 gives 10 and skips its first 10 rows.
    const int top = static_cast<int>(-0.5f * y);
    const bool unscaled = width / UNSCALED_SIZE == 1.0f && height / UNSCALED_SIZE == 1.0f;
    // A width of 96 becomes 48; a width of 1 becomes 0.5, which truncates to 0 and is skipped
    // below.
    const float scaledWidth = width * CELL_SIZE / UNSCALED_SIZE;
    const float scaledHeight = height * CELL_SIZE / UNSCALED_SIZE;
    if (!unscaled && (static_cast<int>(scaledWidth) < 1 || static_cast<int>(scaledHeight) < 1)) {
        return;  // nothing of it would show
    }
    Surface part = pictures.Get(record.smallName, Color(record.red, record.green, record.blue, 1.0f));
    Surface scaled;
    if (!unscaled) {
        // The window must match the region that BlitSurface reads below, or unfilled pixels would
        // be drawn.
        scaled = ScaleSDLSurface(part.get(), {0, 0, CELL_SIZE, CELL_SIZE}, scaledWidth, scaledHeight,
                                 {left, top, CELL_SIZE, CELL_SIZE});
    }
    // Such a feature stacks its frames 64 pixels apart, one for each sheet row; others repeat the
    // first frame.
    const bool expressions = Builder::GetExpressionRows(static_cast<Builder::FeatureIndex>(feature)) > 1;
    for (int row = 0; row < SHEET_ROWS; ++row) {
        const PixelRect cell = {piece * CELL_SIZE, row * CELL_SIZE, CELL_SIZE, CELL_SIZE};
        if (!unscaled) {
            // Every expression shows the first frame.
            BlitSurface(scaled.get(), {left, top, scaled->w, scaled->h}, sheet, cell, 0);
        } else if (expressions) {
            // One float sum, truncated once: odd offsets shift rows 1 to 3 a
            // pixel further than row 0.
            const int rowTop = static_cast<int>(static_cast<float>(CELL_SIZE * row) - 0.5f * y);
            // With y 5, row 0 truncates -2.5 to -2, while row 1 truncates 61.5 to 61, 3 pixels
            // before its frame at 64.
            BlitSurface(part.get(), {left, rowTop, CELL_SIZE, CELL_SIZE}, sheet, cell, row);
        } else {
            BlitSurface(part.get(), {left, top, CELL_SIZE, CELL_SIZE}, sheet, cell, 0);
        }
    }
}

// Nearest-pixel scaling: each target pixel copies one source pixel, with no smoothing. The surface
// has the full scaled size even where the window leaves it unfilled.
Surface GBImageLoader::ScaleSDLSurface(SDL_Surface* source, const PixelRect& frame, float width, float height,
                                       const PixelRect& window)
{
    const int scaledWidth = static_cast<int>(width);
    const int scaledHeight = static_cast<int>(height);
    Surface scaled = CreateRgbaSurface(scaledWidth, scaledHeight);
    // Only what the window will read is filled in.
    const int firstX = window.x > 0 ? window.x : 0;
    const int firstY = window.y > 0 ? window.y : 0;
    const int endX = window.x + window.width < scaledWidth ? window.x + window.width : scaledWidth;
    const int endY = window.y + window.height < scaledHeight ? window.y + window.height : scaledHeight;
    for (int dy = firstY; dy < endY; ++dy) {
        // Multiplying first keeps the precision of the integer division: for a 64-pixel frame
        // scaled to 32, row 10 reads 640 / 32 = 20.
        const int sy = frame.y + dy * frame.height / scaledHeight;
        if (sy < 0 || sy >= source->h) {
            continue;
        }
        for (int dx = firstX; dx < endX; ++dx) {
            const int sx = frame.x + dx * frame.width / scaledWidth;
            // What lies outside the picture stays transparent.
            if (sx >= 0 && sx < source->w) {
                std::memcpy(PixelAt(scaled.get(), dx, dy), PixelAt(source, sx, sy), 4);
            }
        }
    }
    return scaled;
}

// Blends one cell's worth of the source into the sheet. The rect's x and y may be negative or run
// past the picture; such pixels are skipped and the sheet keeps what it had.
void GBImageLoader::BlitSurface(SDL_Surface* source, const PixelRect& rect, SDL_Surface* sheet, const PixelRect& cell,
                                int row)
{
    // Checking the whole cell once lets the loops clip on the source side only.
    VERIFY(cell.x >= 0 && cell.y >= 0 && cell.x + CELL_SIZE <= sheet->w && cell.y + CELL_SIZE <= sheet->h);
    // The band keeps a shifted part from showing its neighbour frame. For row 1 and height 64 only
    // source rows 64 to 127 count, so a rect.y of 54 leaves the cell's first 10 rows untouched.
    const int bandTop = rect.height * row;
    const int bandEnd = rect.height * (row + 1);
    for (int j = 0; j < CELL_SIZE && j < rect.height; ++j) {
        const int sy = rect.y + j;
        if (sy < bandTop || sy >= bandEnd || sy < 0 || sy >= source->h) {
            continue;
        }
        for (int i = 0; i < CELL_SIZE; ++i) {
            const int sx = rect.x + i;
            // The width limits sx itself and is not counted from rect.x: with x 10 and width 64,
            // sx runs from 10 to 63.
            if (sx >= 0 && sx < rect.width && sx < source->w) {
                Blend(PixelAt(source, sx, sy), PixelAt(sheet, cell.x + i, cell.y + j));
            }
        }
    }
}
