#pragma once

// The decoder of builder sets (".gbd"). It reads the set and composes its
// seven pieces from the package's part images into one 512 x 256 piece sheet
// laid out like the default one (column k shows piece kind k + 1, row r
// expression r), so that play and the list of piece sets draw it as an
// ordinary eight-column sheet. Column 7, the skull, is copied from the
// default sheet. Runs on the loading thread.

#include <functional>

#include "asset/FileLoader.h"
#include "asset/loader/RgbaSurface.h"
#include "util/SString.h"

class Color;
class CustomGlorpSet;
struct CustomSavingGlorpPart;

// Package paths of the builder's art begin with this.
extern const char* const THEME_PATH_PREFIX;

// Decodes a picture (see DecodeRgbaSurface) and multiplies each pixel's red,
// green, blue and alpha by the tint's, clamped to 0..255 and truncated.
Surface LoadSurface(AssetIO* stream, const Color& tint);

class GBImageLoader final : public FileLoader {
public:
    // A new stream over the package member at the path, or null when the
    // package has no such member.
    using MemberOpener = std::function<AssetIO*(const SString& path)>;

    // The set's sheet as a new Image. Throws FileLoaderError
    // LOAD_ERROR_CANNOT_DECODE for a stream that holds no builder set and
    // for art that does not decode, LOAD_ERROR_CANNOT_OPEN for art that the
    // package lacks.
    Asset* LoadAsset(Application* application, AssetIO* stream) override;

    // The sheet of the set, from the art that `open` finds; throws as
    // LoadAsset. A saved part that no set file may hold is no builder set.
    static Surface ComposeSheet(const CustomGlorpSet* set, const MemberOpener& open);

protected:
    ~GBImageLoader() override = default;

private:
    // A rectangle of pixels that, unlike SDL_Rect, takes any int.
    struct PixelRect {
        int x;
        int y;
        int width;
        int height;
    };

    class PartPictures;

    static void ComposePart(SDL_Surface* sheet, int piece, int feature, const CustomSavingGlorpPart& record,
                            PartPictures& pictures);
    // The frame scaled by nearest neighbour to the size (each float
    // truncated): a new surface, filled only inside the window, the part
    // that a blit will read; the rest stays transparent.
    static Surface ScaleSDLSurface(SDL_Surface* source, const PixelRect& frame, float width, float height,
                                   const PixelRect& window);
    // Blends a 64 x 64 window of the source, from the rectangle's top-left,
    // onto the cell, taking only pixels inside the rectangle's width and
    // inside its `row`-th band of `height` rows.
    static void BlitSurface(SDL_Surface* source, const PixelRect& rect, SDL_Surface* sheet, const PixelRect& cell,
                            int row);
};
