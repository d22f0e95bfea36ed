#pragma once

// The OpenGL renderer in an SDL window. The 800 by 600 logical screen is
// fitted at 4:3 into the part of the window below the menu strip; draws are
// recorded with a copy of the transform, colour and clip into a tree keyed
// by depth and drawn deepest first by Flip. A frame that changes only part
// of the picture shown is drawn and shown in those parts alone, where the
// window system can show part of a frame. Owned by the application; it
// keeps plain pointers to the images and fonts it made (they remove
// themselves when destroyed). Main thread only, except CreateImage.

#include <functional>
#include <list>
#include <mutex>
#include <vector>

#include "graphics/FrameDamage.h"
#include "graphics/Graphics.h"
#include "graphics/SceneBatcher.h"
#include "graphics/SceneElement.h"
#include "graphics/ViewportFit.h"
#include "util/BTree.h"
#include "util/Mat4.h"

class GLFont;
class GLImage;

class GLGraphics final : public Graphics {
public:
    // Opens the window: the logical size plus the menu strip above it.
    // SDL's video must be initialised; a window that cannot be opened (after
    // a few tries spread over a third of a second) ends the program after an
    // alert. `beforeFailing`, when given, runs before that alert: a failure
    // found earlier can end the program with its own alert instead.
    GLGraphics(SString resourcePath, int width, int height, int menuStripHeight = 0,
               std::function<void()> beforeFailing = nullptr);
    ~GLGraphics() override;

    // A size that leaves no game area (a side under one pixel) is ignored.
    void Reshape(int windowWidth, int windowHeight) override;
    Size GetWindowClientSize() const override { return m_fit.size; }
    const Vec3& GetUpperLeftOffset() override { return m_fit.offset; }
    float GetDisplayScale() override { return m_fit.scale; }

    void PushTransform() override;
    void PopTransform() override;
    void Translate(const Vec3& offset) override;
    void Rotate(float radians) override;
    void Scale(const Vec3& factors) override;
    void TransformIdentity() override;
    const Mat4& GetTransform() const { return m_transform; }

    void DrawImage(Image* image, const Vec3& anchor, FlipType flip, const Color& color) override;
    void DrawImage(Image* image, const Vec3& anchor, const Size& size, FlipType flip, const Color& color) override;
    void DrawImageTiled(Image* image, const Vec3& anchor, const Size& size, FlipType flip) override;
    void DrawPartialImageTiled(Image* image, const Vec3& anchor, const Size& size, const Rect& source,
                               FlipType flip, const Color& color) override;
    void DrawPartialImage(Image* image, const Vec3& anchor, const Rect& source, FlipType flip,
                          const Color& color) override;
    void DrawPartialImage(Image* image, const Vec3& anchor, const Size& size, const Rect& source, FlipType flip,
                          const Color& color) override;
    void DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, FlipType flip, const Color& color) override;
    void DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, const Size& size, FlipType flip,
                    const Color& color) override;
    void DrawString(SString text, Font* font, const Color& color, const Vec3& anchor) override;
    void DrawStringCentered(SString text, Font* font, const Color& color, const Vec3& anchor) override;
    // One line of text, its quad rounded to whole units.
    void DrawStringRaw(SString text, GLFont* font, const Color& color, const Vec3& anchor);
    void DrawRect(const Color& color, const Vec3& anchor, const Size& size) override;
    void DrawVector(const Vec3& vector, const Vec3& anchor, const Color& color, float width) override;

    void SetClip(const Rect& clip) override;
    void SetClipTransformed(const Rect& clip) override;
    void ClearClip() override;
    // In viewport pixels; all four -1 for none.
    const Rect& GetClip() const { return m_clip; }

    Image* CreateImage(void* pixels, unsigned long bytes, int width, int height, int pitch) override;
    Font* CreateFont(SString fileName, int size) override;
    Font* CreateWindowFont(SString fileName, int pixels) override;

    void ClearScreen() override;
    void Flip() override;
    // How often the last Flip bound another texture, for benchmarks.
    int GetLastFrameTextureChanges() const { return m_textureChanges; }
    // How many quads the last Flip left out of its passes as painted over.
    int GetLastFrameHiddenQuads() const { return m_hiddenQuads; }
    // What the last Flip drew of the window: none when the window showed
    // its picture already.
    const DamageBoxes& GetLastRedrawBoxes() const { return m_redrawBoxes; }

    int GetDisplayWidth() override { return m_displayWidth; }
    int GetDisplayHeight() override { return m_displayHeight; }

    // Re-fits the game area at once when the strip changes.
    void SetMenuStripHeight(int pixels) override;
    int GetMenuStripHeight() override { return m_menuStripHeight; }
    Size GetWindowSize() override;
    void BeginWindowOverlay() override { m_recordingOverlay = true; }
    void EndWindowOverlay() override { m_recordingOverlay = false; }

    // The window lost its picture (it was uncovered, say): the next frame
    // is drawn whole.
    void ForgetShownFrame() { m_showsFrame = false; }

    // Called by the destructors of the fonts and images this renderer made.
    void FontDeleting(Font* font);
    void ImageDeleting(GLImage* image);
    // A texture name may come back with other pixels: the quads of the frame
    // shown no longer tell what it shows.
    void TextureDeleted() { m_showsFrame = false; }

private:
    struct DrawState;

    void ReadTransform();
    // Fills in the depth, transform and clip of a quad and records it.
    void Record(SceneElement& element, const Vec3& anchor);
    void Store(const SceneElement& element);
    // Draws the batcher's quads, changing OpenGL state only where it must.
    void EmitArranged(DrawState& state);
    void Emit(const SceneElement& element, DrawState& state);
    // Limits drawing to the clip and to the part of the window redrawn.
    void ApplyClip(const Rect& clip);
    void DrawOverlay(DrawState& state);
    // Draws the frame's quads that reach `box`, limited to it.
    void DrawPart(const PixelBox& box, const WindowLayout& layout);
    void SetDepthTest(bool on);
    // The parts of the window this frame must redraw: none when it shows
    // the frame shown already, the whole window when it cannot tell.
    DamageBoxes FindRedrawBoxes(const RecordedFrame& frame);
    WindowLayout GetLayout() const;
    Font* FindOrCreateFont(const SString& fileName, int size, bool windowFont);

    int m_displayWidth;
    int m_displayHeight;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    bool m_windowOpen = false;
    unsigned m_whiteTexture = 0;  // for untextured draws
    int m_menuStripHeight;
    ViewportFit m_fit;
    Mat4 m_transform;
    Rect m_clip;
    SString m_resourcePath;
    std::function<void()> m_beforeFailing;
    std::list<GLFont*> m_fonts;
    // The loading thread adds images while the main thread walks the list.
    std::mutex m_imagesLock;
    std::list<GLImage*> m_images;
    BTree<float, std::vector<SceneElement>> m_scene;
    std::vector<SceneElement> m_overlay;
    RecordedFrame m_frame;       // the frame being drawn, in drawing order
    RecordedFrame m_shownFrame;  // the last frame drawn
    bool m_showsFrame = false;   // the window shows m_shownFrame
    bool m_canShowPart = false;  // the window system can show part of a frame
    DamageBoxes m_redrawBoxes;   // what this frame draws, of the window
    PixelBox m_redrawBox;        // the part being drawn
    bool m_depthOrdered = false;  // the frame's quads lie far to near
    bool m_depthTest = true;      // OpenGL's depth test is on
    // The quads of the part being drawn, the pixels each may touch there,
    // and which of them are painted over.
    std::vector<const SceneElement*> m_passQuads;
    std::vector<PixelBox> m_passPixels;
    std::vector<char> m_passHidden;
    SceneBatcher m_batcher;
    bool m_recordingOverlay = false;
    int m_textureChanges = 0;
    int m_hiddenQuads = 0;
};
