#pragma once

// A Graphics for tests without a window. Every draw call is kept as a
// DrawRecord in `draws`: what was drawn (the image, sprite frame, text and
// font, colour), the rectangle it covers in the frame it was drawn in and
// on the screen, the depth and the whole transform in force. Widget and
// screen tests check what was drawn where:
//
//   RecordingGraphics graphics;
//   app.SetGraphics(&graphics);
//   panel->OnDraw(&app, &graphics);
//   const DrawRecord* caption = graphics.FindText("Ok");
//   EXPECT_EQ(caption->screen.left, 109);
//   EXPECT_EQ(graphics.ImageNames(), (std::vector<std::string>{"btn_end", "btn_middle", "btn_end"}));
//
// Images are best FakeImage (named, sized, no pixels) and fonts FakeFont;
// CreateFont and CreateWindowFont make FakeFonts of 7 by 13 units per byte
// (or hand out `fontMade`).
// Every call is also logged as a line of text in `calls` ("Translate 0 0
// -0.5", "DrawRect ...", "DrawString File at 15 5"), for tests of the
// order of transform and draw calls.

#include <functional>
#include <string>
#include <vector>

#include "app/GeometryPrinting.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "util/Color.h"
#include "util/Mat4.h"
#include "util/RefPtr.h"

// One draw call as the renderer received it.
struct DrawRecord {
    enum Kind {
        IMAGE,                // DrawImage, at its own size or stretched
        IMAGE_TILED,          // DrawImageTiled
        PARTIAL_IMAGE,        // DrawPartialImage
        PARTIAL_IMAGE_TILED,  // DrawPartialImageTiled
        SPRITE,               // DrawSprite: image is the sheet, source the frame's part
        STRING,               // DrawString
        STRING_CENTERED,      // DrawStringCentered
        RECT,                 // DrawRect
        VECTOR,               // DrawVector
    };

    Kind kind = IMAGE;
    Image* image = nullptr;
    Sprite* sprite = nullptr;
    int frame = 0;
    SString text;
    Font* font = nullptr;
    Color color;  // white for the untinted tiled draw
    Graphics::FlipType flip = Graphics::FLIP_NONE;
    Vec3 anchor;  // as passed
    // The size drawn: as passed, else the image's own (the part of it for a
    // partial draw, the frame for a sprite) or the text's measure in its
    // font. For a vector: its length along x and the band's width.
    Size size;
    // The part of the image in fractions; (0, 0, 1, 1) when the call names none.
    Rect source{0, 0, 1, 1};
    Vec3 vector;       // DrawVector's vector
    float width = 0;   // DrawVector's band width
    Mat4 transform;    // in force at the call
    // The drawn rectangle in the frame of the call: the top-left corner at
    // -anchor, `size` wide and high.
    Rect local;
    // `local`'s corners through the transform: where it lands on the
    // logical screen (exact while no rotation is in force).
    Rect screen;
    // The anchor through the transform: its z is the drawing depth.
    float depth = 0;
    bool clipped = false;  // a clip was set at the call
    Rect clip;             // that clip, as given

    std::string ImageName() const;  // FakeImage::NameOf(image)
    std::string FontName() const;   // FakeFont::NameOf(font)
};

class RecordingGraphics final : public Graphics {
public:
    RecordingGraphics() = default;

    std::vector<std::string> calls;
    std::vector<DrawRecord> draws;
    Size windowSize{800, 624};
    Vec3 offset{0, 24, 0};
    float scale = 1;
    int stripHeight = 24;
    // When set, CreateFont and CreateWindowFont hand out this font instead.
    RefPtr<Font> fontMade;
    // Otherwise, when set, they make their fonts with this (a new reference).
    std::function<Font*(SString fileName, int size)> makeFont;

    // Forgets the calls and draws and goes back to the identity transform.
    void Clear();
    // The first draw of this text, null when none.
    const DrawRecord* FindText(const SString& text) const;
    // Whether the text is drawn, whole or as lines one after another (as a
    // message box wraps it) that read as it with each break a space.
    bool ShowsText(const SString& text) const;
    // The draws of this image, in order.
    std::vector<DrawRecord> DrawsOf(const Image* image) const;
    // Where the controls drawn between two ends of this image (a button's
    // or a field's caps) land on the screen: one rectangle for each pair
    // of draws, in order, from the first's top left to the second's bottom
    // right.
    std::vector<Rect> SpansEndedBy(const Image* end) const;
    // The names of the drawn fake images (also the sheets of sprites), in order.
    std::vector<std::string> ImageNames() const;
    // The logged calls that start with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    const Mat4& GetTransform() const { return m_transform; }
    // Transform stack depth: 0 once every PushTransform was popped.
    size_t GetPushDepth() const { return m_stack.size(); }

    void Reshape(int windowWidth, int windowHeight) override;
    Size GetWindowClientSize() const override { return Size(800, 600); }
    const Vec3& GetUpperLeftOffset() override { return offset; }
    float GetDisplayScale() override { return scale; }
    void PushTransform() override;
    void PopTransform() override;
    void Translate(const Vec3& v) override;
    void Rotate(float radians) override;
    void Scale(const Vec3& v) override;
    void TransformIdentity() override;
    void DrawImage(Image* image, const Vec3& anchor, FlipType flip, const Color& color) override;
    void DrawImage(Image* image, const Vec3& anchor, const Size& size, FlipType flip, const Color& color) override;
    void DrawImageTiled(Image* image, const Vec3& anchor, const Size& size, FlipType flip) override;
    void DrawPartialImageTiled(Image* image, const Vec3& anchor, const Size& size, const Rect& source, FlipType flip,
                               const Color& color) override;
    // Logged as "DrawPartialImage left top right bottom" of the source rectangle.
    void DrawPartialImage(Image* image, const Vec3& anchor, const Rect& source, FlipType flip,
                          const Color& color) override;
    void DrawPartialImage(Image* image, const Vec3& anchor, const Size& size, const Rect& source, FlipType flip,
                          const Color& color) override;
    void DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, FlipType flip, const Color& color) override;
    void DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, const Size& size, FlipType flip,
                    const Color& color) override;
    // Logged with the top-left corner the anchor gives: "DrawString <text> at x y".
    void DrawString(SString text, Font* font, const Color& color, const Vec3& anchor) override;
    void DrawStringCentered(SString text, Font* font, const Color& color, const Vec3& anchor) override;
    // Logged as "DrawRect x y w h r g b a" with the top-left corner the anchor gives.
    void DrawRect(const Color& color, const Vec3& anchor, const Size& size) override;
    void DrawVector(const Vec3& vector, const Vec3& anchor, const Color& color, float width) override;
    void SetClip(const Rect& clip) override;
    void SetClipTransformed(const Rect& clip) override;
    void ClearClip() override;
    Image* CreateImage(void*, unsigned long, int, int, int) override { return nullptr; }
    Font* CreateFont(SString fileName, int size) override;
    void ClearScreen() override { calls.push_back("ClearScreen"); }
    void Flip() override { calls.push_back("Flip"); }
    int GetDisplayWidth() override { return 800; }
    int GetDisplayHeight() override { return 600; }
    void SetMenuStripHeight(int pixels) override { stripHeight = pixels; }
    int GetMenuStripHeight() override { return stripHeight; }
    Size GetWindowSize() override { return windowSize; }
    void BeginWindowOverlay() override { calls.push_back("BeginWindowOverlay"); }
    void EndWindowOverlay() override { calls.push_back("EndWindowOverlay"); }
    Font* CreateWindowFont(SString fileName, int pixels) override { return CreateFont(fileName, pixels); }

private:
    void Log(const char* name, const Vec3& v);
    // Fills in the transform, rectangles, depth and clip, and keeps the record.
    void Keep(DrawRecord record);
    DrawRecord ImageRecord(DrawRecord::Kind kind, Image* image, const Vec3& anchor, const Size& size,
                     const Rect& source, FlipType flip, const Color& color);
    DrawRecord TextRecord(DrawRecord::Kind kind, SString text, Font* font, const Color& color, const Vec3& anchor);

    Mat4 m_transform;
    std::vector<Mat4> m_stack;
    bool m_clipped = false;
    Rect m_clip;
};
