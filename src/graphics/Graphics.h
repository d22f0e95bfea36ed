#pragma once

// The drawing interface every screen uses; the application creates the one
// renderer and hands it to each draw handler. Positions are in the 800 by 600
// logical screen (y down), taken through the current transform. Every draw
// records a quad for the frame; nothing is drawn until Flip.
//
// The anchor of a draw is the point of the drawn rectangle, measured from its
// top-left corner in drawn units, that lands on the current origin. Its z
// takes part in the depth order only: larger is nearer.

#include "util/Rect.h"
#include "util/SString.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Color;
class Font;
class Image;
class Sprite;

class Graphics {
public:
    enum FlipType {
        FLIP_NONE = 0,
        FLIP_HORIZONTAL = 1,  // mirrored left to right
        FLIP_VERTICAL = 2,    // mirrored top to bottom
        FLIP_BOTH = 3,
    };

    virtual ~Graphics() = default;

    // Opens the window at this size and fits the logical screen into it.
    virtual void Reshape(int windowWidth, int windowHeight) = 0;
    // The game area (the letterboxed viewport) in window pixels.
    virtual Size GetWindowClientSize() const = 0;
    // The game area's top-left corner in the window, in window pixels.
    virtual const Vec3& GetUpperLeftOffset() = 0;
    // Logical units per window pixel.
    virtual float GetDisplayScale() = 0;

    virtual void PushTransform() = 0;
    virtual void PopTransform() = 0;
    virtual void Translate(const Vec3& offset) = 0;
    // About the z axis; positive angles turn clockwise on screen (y is down).
    virtual void Rotate(float radians) = 0;
    virtual void Scale(const Vec3& factors) = 0;
    virtual void TransformIdentity() = 0;

    // The whole image at its own size, or stretched to `size`.
    virtual void DrawImage(Image* image, const Vec3& anchor, FlipType flip, const Color& color) = 0;
    virtual void DrawImage(Image* image, const Vec3& anchor, const Size& size, FlipType flip,
                           const Color& color) = 0;
    // The image repeated at its own size over `size`; the last row and
    // column are cut, not squeezed.
    virtual void DrawImageTiled(Image* image, const Vec3& anchor, const Size& size, FlipType flip) = 0;
    virtual void DrawPartialImageTiled(Image* image, const Vec3& anchor, const Size& size, const Rect& source,
                                       FlipType flip, const Color& color) = 0;
    // A part of the image; `source` is in fractions of the image [0, 1].
    virtual void DrawPartialImage(Image* image, const Vec3& anchor, const Rect& source, FlipType flip,
                                  const Color& color) = 0;
    virtual void DrawPartialImage(Image* image, const Vec3& anchor, const Size& size, const Rect& source,
                                  FlipType flip, const Color& color) = 0;
    // One frame of the sprite, at its own size or stretched to `size`.
    virtual void DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, FlipType flip, const Color& color) = 0;
    virtual void DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, const Size& size, FlipType flip,
                            const Color& color) = 0;
    // Text split into lines at '\n', each line below the previous one by
    // its own height plus LINE_GAP units; left-aligned, or each line
    // centred on the anchor's x.
    virtual void DrawString(SString text, Font* font, const Color& color, const Vec3& anchor) = 0;
    virtual void DrawStringCentered(SString text, Font* font, const Color& color, const Vec3& anchor) = 0;
    static constexpr int LINE_GAP = 3;
    // The block those draw: its widest line, by its lines' heights and the
    // gaps between them.
    static Size MeasureString(Font* font, const SString& text);
    virtual void DrawRect(const Color& color, const Vec3& anchor, const Size& size) = 0;
    // A bar `width` thick along `vector`, starting at -anchor and reaching
    // width / 2 beyond both ends.
    virtual void DrawVector(const Vec3& vector, const Vec3& anchor, const Color& color, float width) = 0;

    // Clips later draws to a rectangle in logical units, as given or with
    // its corners taken through the current transform.
    virtual void SetClip(const Rect& clip) = 0;
    virtual void SetClipTransformed(const Rect& clip) = 0;
    virtual void ClearClip() = 0;

    // A new image (one reference for the caller) from 32-bit RGBA rows
    // `pitch` bytes apart; null when the picture has no pixels. Safe on the
    // asset-loading thread: the texture is made later, on the main thread.
    virtual Image* CreateImage(void* pixels, unsigned long bytes, int width, int height, int pitch) = 0;
    // A font file of the resource folder at a size in logical units, shared
    // per file and size; one more reference for the caller.
    virtual Font* CreateFont(SString fileName, int size) = 0;

    // Starts a frame: clears the window and forgets every recorded draw.
    virtual void ClearScreen() = 0;
    // Draws the recorded frame, deepest first, and shows it.
    virtual void Flip() = 0;

    virtual int GetDisplayWidth() = 0;
    virtual int GetDisplayHeight() = 0;

    // The window can keep a strip of its own above the game area for the
    // menu bar: its height in window pixels (0 for none). The game area
    // and the mouse mapping leave the strip out.
    virtual void SetMenuStripHeight(int pixels) = 0;
    virtual int GetMenuStripHeight() = 0;
    // The whole window, strip and bars included, in window pixels.
    virtual Size GetWindowSize() = 0;
    // Between these two calls draws go to the window overlay instead of the
    // frame: window pixels from the window's top-left corner (through the
    // current transform), drawn over everything after the frame, in the
    // order recorded and unclipped. The menu bar draws there.
    virtual void BeginWindowOverlay() = 0;
    virtual void EndWindowOverlay() = 0;
    // A font measured and drawn in window pixels, for the overlay; it keeps
    // its pixel size whatever the window's size.
    virtual Font* CreateWindowFont(SString fileName, int pixels) = 0;

    // A window position in logical units: negative or beyond the logical
    // size in the strip and the bars.
    Vec3 WindowToLogical(int x, int y);
};
