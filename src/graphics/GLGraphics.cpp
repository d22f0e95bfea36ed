#include "graphics/GLGraphics.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <GL/gl.h>
#include <SDL.h>

#include "graphics/GLFont.h"
#include "graphics/GLImage.h"
#include "graphics/HiddenQuads.h"
#include "graphics/Sprite.h"
#include "util/Color.h"
#include "util/MathConstants.h"
#include "util/Platform.h"
#include "util/Verify.h"

namespace {

const Rect WHOLE_IMAGE(0.0f, 0.0f, 1.0f, 1.0f);

// Depths of the scene kept from frame to frame, for their buffers.
const size_t MAX_KEPT_DEPTHS = 64;

// A side beyond this is no picture any decoder of ours makes, and its
// buffer size would overflow.
const int MAX_IMAGE_SIDE = 16384;

float Round(float value)
{
    return std::floor(value + 0.5f);
}

// Most text is one line, drawn without splitting it.
bool IsOneLine(const SString& text)
{
    return std::memchr(text.GetText(), '\n', text.GetLength()) == nullptr;
}

// Texture coordinates (flipped or not) that reach no texel outside `bounds`.
bool InsideBounds(const Rect& tex, const Rect& bounds)
{
    return std::min(tex.left, tex.right) >= bounds.left && std::max(tex.left, tex.right) <= bounds.right &&
           std::min(tex.top, tex.bottom) >= bounds.top && std::max(tex.top, tex.bottom) <= bounds.bottom;
}

// A busy X server may turn the first opening down for a moment, as it may
// SDL_Init (the application tries that again as well); a later resize is
// not tried again, its window is already there.
bool OpenVideoMode(int width, int height, bool firstOpening)
{
    const int ATTEMPTS = 4;
    for (int attempt = 1;; ++attempt) {
        if (SDL_SetVideoMode(width, height, 32, SDL_OPENGL | SDL_RESIZABLE) != nullptr) {
            return true;
        }
        if (!firstOpening || attempt == ATTEMPTS) {
            return false;
        }
        usleep(50000 << (attempt - 1));  // 50, 100, 200 ms
    }
}

}  // namespace

// What Flip last told OpenGL, so it changes state only when it must.
struct GLGraphics::DrawState {
    unsigned texture = 0;
    Mat4 transform;
    Rect clip = NO_CLIP;
    bool inBatch = false;
    bool hasColor = false;  // OpenGL's current colour is `color`
    Color color;
};

GLGraphics::GLGraphics(SString resourcePath, int width, int height, int menuStripHeight,
                       std::function<void()> beforeFailing)
    : m_displayWidth(width), m_displayHeight(height), m_menuStripHeight(menuStripHeight), m_clip(NO_CLIP),
      m_resourcePath(resourcePath), m_beforeFailing(std::move(beforeFailing))
{
    VERIFY(width >= 1 && height >= 1 && menuStripHeight >= 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
    Reshape(width, height + menuStripHeight);
}

GLGraphics::~GLGraphics()
{
    m_scene.Clear();
    {
        std::lock_guard<std::mutex> lock(m_imagesLock);
        for (GLImage* image : m_images) {
            image->ForgetOwner();
        }
        m_images.clear();
    }
    for (GLFont* font : m_fonts) {
        font->ForgetOwner();
    }
    m_fonts.clear();
}

void GLGraphics::Reshape(int windowWidth, int windowHeight)
{
    ViewportFit fit;
    if (!ViewportFit::Compute(m_displayWidth, m_displayHeight, windowWidth, windowHeight, m_menuStripHeight,
                              &fit)) {
        return;  // a window minimised to nothing keeps the last fit
    }
    WindowWillResize();
    m_fit = fit;
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;

    for (GLFont* font : m_fonts) {
        font->Resize(font->IsWindowFont() ? 1.0f : fit.scale);
    }

    // Held to the end: the loading thread must not add an image between
    // dropping the textures and making them again.
    std::lock_guard<std::mutex> lock(m_imagesLock);
    // Only images that had a texture get one again; the others are still
    // waiting for their OnLoaded.
    std::vector<GLImage*> textured;
    for (GLImage* image : m_images) {
        if (image->HasTexture()) {
            image->ReadBackTexture();
            textured.push_back(image);
        }
    }
    if (m_whiteTexture != 0) {
        glDeleteTextures(1, &m_whiteTexture);
        m_whiteTexture = 0;
    }

    if (!OpenVideoMode(windowWidth, windowHeight, !m_windowOpen)) {
        if (m_beforeFailing) {
            m_beforeFailing();
        }
        SystemErrorMessage("Graphics Error", SString("Glorp Brixel could not open an OpenGL window (") +
                                                 SDL_GetError() + ").\nPlease check your graphics drivers.");
        std::exit(1);
    }

    const bool resized = m_windowOpen;
    m_windowOpen = true;
    m_canShowPart = CanShowBackBufferPart();
    m_showsFrame = false;
    glViewport(fit.glX, fit.glY, fit.glWidth, fit.glHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y down, and larger z nearer: the depth range -1 .. 1 is the scene's.
    glOrtho(0.0, m_displayWidth, m_displayHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_transform = Mat4::Identity;

    glEnable(GL_TEXTURE_2D);
    // Plain rectangles are drawn textured too, with one white texel: the
    // software renderer then builds one program fewer before the first
    // frame (each new combination of state costs it a compile).
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_DEPTH_TEST);
    m_depthTest = true;
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    // Some drivers (Mesa's software one) take a resized window's new size
    // only at a buffer swap; without this the next frame is cut to the old
    // size. A window just opened has its size already.
    if (resized) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapBuffers();
    }

    for (GLImage* image : textured) {
        image->UploadTexture();
    }
    WindowHasResized(windowWidth, windowHeight);
}

void GLGraphics::SetMenuStripHeight(int pixels)
{
    if (pixels < 0 || pixels == m_menuStripHeight) {
        return;
    }
    ViewportFit fit;
    if (!ViewportFit::Compute(m_displayWidth, m_displayHeight, m_windowWidth, m_windowHeight, pixels, &fit)) {
        return;  // the strip would leave no game area
    }
    m_menuStripHeight = pixels;
    Reshape(m_windowWidth, m_windowHeight);
}

Size GLGraphics::GetWindowSize()
{
    return Size(static_cast<float>(m_windowWidth), static_cast<float>(m_windowHeight));
}

void GLGraphics::ReadTransform()
{
    glGetFloatv(GL_MODELVIEW_MATRIX, m_transform.m);
}

void GLGraphics::PushTransform()
{
    glPushMatrix();
    ReadTransform();
}

void GLGraphics::PopTransform()
{
    glPopMatrix();
    ReadTransform();
}

void GLGraphics::Translate(const Vec3& offset)
{
    glTranslatef(offset.x, offset.y, offset.z);
    ReadTransform();
}

void GLGraphics::Rotate(float radians)
{
    glRotatef(radians / PI_2 * 360.0f, 0.0f, 0.0f, 1.0f);
    ReadTransform();
}

void GLGraphics::Scale(const Vec3& factors)
{
    glScalef(factors.x, factors.y, factors.z);
    ReadTransform();
}

void GLGraphics::TransformIdentity()
{
    glLoadIdentity();
    ReadTransform();
}

void GLGraphics::DrawImage(Image* image, const Vec3& anchor, FlipType flip, const Color& color)
{
    if (image == nullptr) {
        return;
    }
    Size size(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight()));
    DrawPartialImage(image, anchor, size, WHOLE_IMAGE, flip, color);
}

void GLGraphics::DrawImage(Image* image, const Vec3& anchor, const Size& size, FlipType flip, const Color& color)
{
    DrawPartialImage(image, anchor, size, WHOLE_IMAGE, flip, color);
}

void GLGraphics::DrawImageTiled(Image* image, const Vec3& anchor, const Size& size, FlipType flip)
{
    DrawPartialImageTiled(image, anchor, size, WHOLE_IMAGE, flip, Color::White);
}

void GLGraphics::DrawPartialImageTiled(Image* image, const Vec3& anchor, const Size& size, const Rect& source,
                                       FlipType flip, const Color& color)
{
    if (image == nullptr || image->GetWidth() < 1 || image->GetHeight() < 1) {
        return;
    }
    float tileWidth = static_cast<float>(image->GetWidth());
    float tileHeight = static_cast<float>(image->GetHeight());
    Rect part = source;
    // The last row and column show the top or left part of the image.
    for (float y = 0.0f; y < size.height; y += tileHeight) {
        float rowLeft = size.height - y;
        if (rowLeft < tileHeight) {
            part.bottom = rowLeft / tileHeight;
        }
        part.right = source.right;
        for (float x = 0.0f; x < size.width; x += tileWidth) {
            float columnLeft = size.width - x;
            if (columnLeft < tileWidth) {
                part.right = columnLeft / tileWidth;
            }
            DrawPartialImage(image, Vec3(anchor.x - x, anchor.y - y, anchor.z), part, flip, color);
        }
    }
}

void GLGraphics::DrawPartialImage(Image* image, const Vec3& anchor, const Rect& source, FlipType flip,
                                  const Color& color)
{
    if (image == nullptr) {
        return;
    }
    Size size(static_cast<float>(image->GetWidth()) * (source.right - source.left),
              static_cast<float>(image->GetHeight()) * (source.bottom - source.top));
    DrawPartialImage(image, anchor, size, source, flip, color);
}

void GLGraphics::DrawPartialImage(Image* image, const Vec3& anchor, const Size& size, const Rect& source,
                                  FlipType flip, const Color& color)
{
    GLImage* glImage = dynamic_cast<GLImage*>(image);
    if (glImage == nullptr) {
        return;
    }
    SceneElement element;
    element.quad = Rect(-anchor.x, -anchor.y, size.width - anchor.x, size.height - anchor.y);
    element.texture = glImage->GetTexId();
    Rect bounds = glImage->GetTexBounds(source);
    switch (flip) {
    case FLIP_NONE:
        element.texRect = bounds;
        break;
    case FLIP_HORIZONTAL:
        element.texRect = Rect(bounds.right, bounds.top, bounds.left, bounds.bottom);
        break;
    case FLIP_VERTICAL:
        element.texRect = Rect(bounds.left, bounds.bottom, bounds.right, bounds.top);
        break;
    case FLIP_BOTH:
        element.texRect = Rect(bounds.right, bounds.bottom, bounds.left, bounds.top);
        break;
    }
    element.color = color;
    const Rect& whole = glImage->GetTexBounds();
    element.opaque = glImage->IsOpaque() && color.a == 1.0f && InsideBounds(element.texRect, whole);
    Record(element, anchor);
}

void GLGraphics::DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, FlipType flip, const Color& color)
{
    if (sprite == nullptr) {
        return;
    }
    DrawPartialImage(sprite->GetImage(), anchor, sprite->GetFrameRect(frame), flip, color);
}

void GLGraphics::DrawSprite(Sprite* sprite, int frame, const Vec3& anchor, const Size& size, FlipType flip,
                            const Color& color)
{
    if (sprite == nullptr) {
        return;
    }
    DrawPartialImage(sprite->GetImage(), anchor, size, sprite->GetFrameRect(frame), flip, color);
}

void GLGraphics::DrawString(SString text, Font* font, const Color& color, const Vec3& anchor)
{
    GLFont* glFont = dynamic_cast<GLFont*>(font);
    if (glFont == nullptr) {
        return;
    }
    if (IsOneLine(text)) {
        DrawStringRaw(text, glFont, color, anchor);
        return;
    }
    std::list<SString> lines;
    text.Split(lines, '\n');
    Vec3 lineAnchor = anchor;
    for (const SString& line : lines) {
        DrawStringRaw(line, glFont, color, lineAnchor);
        // Each line's own height sets the step, so an empty line only adds 3.
        lineAnchor.y -= static_cast<float>(glFont->GetStringHeight(line) + LINE_GAP);
    }
}

void GLGraphics::DrawStringCentered(SString text, Font* font, const Color& color, const Vec3& anchor)
{
    GLFont* glFont = dynamic_cast<GLFont*>(font);
    if (glFont == nullptr) {
        return;
    }
    if (IsOneLine(text)) {
        DrawStringRaw(text, glFont, color,
                      Vec3(anchor.x + static_cast<float>(glFont->GetStringWidth(text) / 2), anchor.y, anchor.z));
        return;
    }
    std::list<SString> lines;
    text.Split(lines, '\n');
    Vec3 lineAnchor = anchor;
    for (const SString& line : lines) {
        lineAnchor.x = anchor.x + static_cast<float>(glFont->GetStringWidth(line) / 2);
        DrawStringRaw(line, glFont, color, lineAnchor);
        lineAnchor.y -= static_cast<float>(glFont->GetStringHeight(line) + LINE_GAP);
    }
}

void GLGraphics::DrawStringRaw(SString text, GLFont* font, const Color& color, const Vec3& anchor)
{
    SceneElement element;
    if (font == nullptr || !font->RenderString(text, color, anchor, &element)) {
        return;
    }
    element.transform = m_transform;
    element.depth = (m_transform * anchor).z;
    element.clip = m_clip;
    // On whole pixels of the font's own size, so each texel meets one
    // window pixel squarely whatever the display scale.
    float pixel = m_recordingOverlay ? 1.0f : font->GetScale();
    auto snap = [pixel](float value) { return Round(value / pixel) * pixel; };
    element.transform.m[12] = snap(element.transform.m[12]);
    element.transform.m[13] = snap(element.transform.m[13]);
    element.quad = Rect(snap(element.quad.left), snap(element.quad.top), snap(element.quad.right),
                        snap(element.quad.bottom));
    Store(element);
}

void GLGraphics::DrawRect(const Color& color, const Vec3& anchor, const Size& size)
{
    SceneElement element;
    element.quad = Rect(-anchor.x, -anchor.y, size.width - anchor.x, size.height - anchor.y);
    element.color = color;
    element.opaque = color.a == 1.0f;  // the white texel
    Record(element, anchor);
}

void GLGraphics::DrawVector(const Vec3& vector, const Vec3& anchor, const Color& color, float width)
{
    float length = vector.Mag();
    if (length == 0.0f) {
        return;
    }
    PushTransform();
    Translate(-anchor);
    // Turned along the vector in the stored copy only; PopTransform reads
    // the untouched OpenGL matrix back.
    Mat4 along;
    along.m[0] = vector.x / length;
    along.m[1] = vector.y / length;
    along.m[4] = -vector.y / length;
    along.m[5] = vector.x / length;
    m_transform = m_transform * along;
    DrawRect(color, Vec3(width * 0.5f, width * 0.5f, 0.0f), Size(length + width, width));
    PopTransform();
}

void GLGraphics::SetClip(const Rect& clip)
{
    float scale = m_fit.scale;
    m_clip = Rect(clip.left / scale, clip.top / scale, clip.right / scale, clip.bottom / scale);
    if (m_clip.left > m_clip.right) {
        m_clip.right = m_clip.left;
    }
    if (m_clip.top > m_clip.bottom) {
        m_clip.bottom = m_clip.top;
    }
}

void GLGraphics::SetClipTransformed(const Rect& clip)
{
    Vec3 topLeft = m_transform * Vec3(clip.left, clip.top, 0.0f);
    Vec3 bottomRight = m_transform * Vec3(clip.right, clip.bottom, 0.0f);
    SetClip(Rect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
}

void GLGraphics::ClearClip()
{
    m_clip = NO_CLIP;
}

Image* GLGraphics::CreateImage(void* pixels, unsigned long /*bytes*/, int width, int height, int pitch)
{
    if (pixels == nullptr || width < 1 || height < 1 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE ||
        pitch < 4 * width) {
        return nullptr;
    }
    int texWidth = GLImage::TextureSize(width);
    int texHeight = GLImage::TextureSize(height);
    size_t rowBytes = static_cast<size_t>(texWidth) * 4;
    std::vector<unsigned char> texels(rowBytes * static_cast<size_t>(texHeight), 0);
    const unsigned char* source = static_cast<const unsigned char*>(pixels);
    if (texWidth == width && texHeight == height && pitch == 4 * width) {
        std::memcpy(texels.data(), source, texels.size());
    } else {
        for (int row = 0; row < height; ++row) {
            std::memcpy(&texels[rowBytes * static_cast<size_t>(row)],
                        source + static_cast<size_t>(pitch) * static_cast<size_t>(row), 4 * static_cast<size_t>(width));
        }
    }
    GLImage* image = new GLImage(this, std::move(texels), width, height);
    std::lock_guard<std::mutex> lock(m_imagesLock);
    m_images.push_back(image);
    return image;
}

void GLGraphics::ImageDeleting(GLImage* image)
{
    std::lock_guard<std::mutex> lock(m_imagesLock);
    m_images.remove(image);
}

Font* GLGraphics::CreateFont(SString fileName, int size)
{
    return FindOrCreateFont(fileName, size, false);
}

Font* GLGraphics::CreateWindowFont(SString fileName, int pixels)
{
    return FindOrCreateFont(fileName, pixels, true);
}

Font* GLGraphics::FindOrCreateFont(const SString& fileName, int size, bool windowFont)
{
    SString path = m_resourcePath + fileName;
    for (GLFont* font : m_fonts) {
        if (font->HasStats(path, size, windowFont)) {
            font->Retain();
            return font;
        }
    }
    GLFont* font = new GLFont(this, path, size, windowFont);
    if (!windowFont && m_fit.scale != 1.0f) {
        font->Resize(m_fit.scale);
    }
    m_fonts.push_back(font);
    return font;
}

void GLGraphics::FontDeleting(Font* font)
{
    m_fonts.remove(static_cast<GLFont*>(font));
}

void GLGraphics::Record(SceneElement& element, const Vec3& anchor)
{
    element.transform = m_transform;
    element.depth = (m_transform * anchor).z;
    element.clip = m_clip;
    Store(element);
}

void GLGraphics::Store(const SceneElement& element)
{
    if (m_recordingOverlay) {
        m_overlay.push_back(element);
        m_overlay.back().clip = NO_CLIP;
    } else {
        m_scene.FindOrCreate(element.depth)->value.push_back(element);
    }
}

void GLGraphics::ClearScreen()
{
    // The depths of one frame are mostly those of the last: their nodes
    // and buffers are kept, emptied, so recording allocates nothing. Depths
    // that keep changing would pile up nodes; past a bound they all go.
    size_t depths = 0;
    for (auto it = m_scene.Begin(); it != m_scene.End(); ++it) {
        it->value.clear();
        ++depths;
    }
    if (depths > MAX_KEPT_DEPTHS) {
        m_scene.Clear();
    }
    m_overlay.clear();
}

void GLGraphics::Flip()
{
    m_frame.scene.clear();
    for (auto it = m_scene.Begin(); it != m_scene.End(); ++it) {
        m_frame.scene.insert(m_frame.scene.end(), it->value.begin(), it->value.end());
    }
    m_frame.overlay.swap(m_overlay);
    m_overlay.clear();

    m_redrawBoxes = FindRedrawBoxes(m_frame);
    if (m_redrawBoxes.IsEmpty()) {
        return;  // the window shows this picture already
    }
    const WindowLayout layout = GetLayout();
    const std::vector<PixelBox>& boxes = m_redrawBoxes.GetBoxes();
    const bool wholeWindow = boxes.size() == 1 && boxes[0] == WholeWindow(layout);

    PushTransform();
    m_textureChanges = 0;
    m_hiddenQuads = 0;
    m_depthOrdered = IsDrawnFarToNear(m_frame.scene);
    // Quads drawn far to near pass every depth test: the software renderer
    // then need not read or write the depth of any pixel.
    SetDepthTest(!m_depthOrdered);
    for (const PixelBox& box : boxes) {
        DrawPart(box, layout);
    }
    glDisable(GL_SCISSOR_TEST);
    PopTransform();
    if (wholeWindow) {
        SDL_GL_SwapBuffers();
    } else {
        // The copy takes the back buffer as it stands: the drawing must be
        // finished first, as a swap waits for it.
        glFinish();
        for (const PixelBox& box : boxes) {
            ShowBackBufferPart(box.x, box.y, box.width, box.height);
        }
    }
    m_shownFrame.scene.swap(m_frame.scene);
    m_shownFrame.overlay.swap(m_frame.overlay);
    m_showsFrame = true;
}

void GLGraphics::DrawPart(const PixelBox& box, const WindowLayout& layout)
{
    m_redrawBox = box;
    glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
    DrawState state;
    ApplyClip(NO_CLIP);
    m_batcher.Clear();
    // Quads that miss what is redrawn are left out: the software renderer
    // would transform and sort them only to cut them away. So are quads
    // painted over within it.
    m_passQuads.clear();
    m_passPixels.clear();
    for (const SceneElement& element : m_frame.scene) {
        PixelBox touched = ScenePixels(element, layout).Intersection(box);
        if (!touched.IsEmpty()) {
            m_passQuads.push_back(&element);
            m_passPixels.push_back(touched);
        }
    }
    // Under an opaque quad over the whole part, drawn far to near, nothing
    // is seen of the colours the part held: clearing them would fill every
    // pixel once more.
    bool coveredWhole = false;
    if (m_depthOrdered) {
        coveredWhole = FindHiddenQuads(m_passQuads, m_passPixels, box, layout, m_passHidden);
    } else {
        m_passHidden.assign(m_passQuads.size(), 0);
    }
    GLbitfield clear = m_depthTest ? GL_DEPTH_BUFFER_BIT : 0;
    if (!coveredWhole) {
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (clear != 0) {
        glClear(clear);
    }
    for (size_t i = 0; i < m_passQuads.size(); ++i) {
        if (m_passHidden[i] == 0) {
            m_batcher.Add(*m_passQuads[i]);
        } else {
            ++m_hiddenQuads;
        }
    }
    EmitArranged(state);
    DrawOverlay(state);
    if (state.inBatch) {
        glEnd();
    }
}

void GLGraphics::SetDepthTest(bool on)
{
    if (on == m_depthTest) {
        return;
    }
    m_depthTest = on;
    if (on) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

WindowLayout GLGraphics::GetLayout() const
{
    WindowLayout layout;
    layout.fit = m_fit;
    layout.displayWidth = m_displayWidth;
    layout.windowWidth = m_windowWidth;
    layout.windowHeight = m_windowHeight;
    return layout;
}

DamageBoxes GLGraphics::FindRedrawBoxes(const RecordedFrame& frame)
{
    const WindowLayout layout = GetLayout();
    const PixelBox whole = WholeWindow(layout);
    DamageBoxes wholeWindow;
    wholeWindow.Add(whole);
    if (!m_showsFrame || !m_canShowPart) {
        return wholeWindow;
    }
    DamageBoxes changed = ChangedPixels(m_shownFrame, frame, layout);
    // Past half the window parts cost about what the whole does, and the
    // whole swap waits for the screen's refresh where a part does not.
    if (changed.Area() * 2 > whole.Area()) {
        return wholeWindow;
    }
    return changed;
}

void GLGraphics::DrawOverlay(DrawState& state)
{
    if (m_frame.overlay.empty()) {
        return;
    }
    if (state.inBatch) {
        glEnd();
        state.inBatch = false;
    }
    // The whole window in pixels, over everything drawn so far: every depth
    // is the nearest, so the depth test passes them all. (Turning the test
    // off instead would be one more state the software renderer builds a
    // program for, in the first frame.)
    glDepthRange(0.0, 0.0);
    glViewport(0, 0, m_windowWidth, m_windowHeight);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, m_windowWidth, m_windowHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    m_batcher.Clear();
    const WindowLayout layout = GetLayout();
    for (const SceneElement& element : m_frame.overlay) {
        if (!OverlayPixels(element, layout).Intersection(m_redrawBox).IsEmpty()) {
            m_batcher.Add(element);
        }
    }
    EmitArranged(state);
    if (state.inBatch) {
        glEnd();
        state.inBatch = false;
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(m_fit.glX, m_fit.glY, m_fit.glWidth, m_fit.glHeight);
    glDepthRange(0.0, 1.0);
}

void GLGraphics::EmitArranged(DrawState& state)
{
    for (const SceneElement* element : m_batcher.Arrange()) {
        Emit(*element, state);
    }
}

void GLGraphics::ApplyClip(const Rect& clip)
{
    PixelBox box = m_redrawBox;
    if (!(clip == NO_CLIP)) {
        box = box.Intersection(ClipPixels(clip, m_fit));
    }
    if (box == WholeWindow(GetLayout())) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glScissor(box.x, box.y, box.width, box.height);
        glEnable(GL_SCISSOR_TEST);
    }
}

void GLGraphics::Emit(const SceneElement& element, DrawState& state)
{
    bool sameTexture = element.texture == state.texture;
    bool sameTransform = element.transform == state.transform;
    bool sameClip = element.clip == state.clip;
    if (!(state.inBatch && sameTexture && sameTransform && sameClip)) {
        if (state.inBatch) {
            glEnd();
            state.inBatch = false;
        }
        if (!sameTexture) {
            state.texture = element.texture;
            if (element.texture == 0) {
                glBindTexture(GL_TEXTURE_2D, m_whiteTexture);
            } else {
                glBindTexture(GL_TEXTURE_2D, element.texture);
                ++m_textureChanges;
            }
        }
        if (!sameTransform) {
            glLoadMatrixf(element.transform.m);
            state.transform = element.transform;
        }
        if (!sameClip) {
            state.clip = element.clip;
            ApplyClip(element.clip);
        }
        glBegin(GL_QUADS);
        state.inBatch = true;
        // Every batch gives its colour per vertex: a batch without would
        // make the software renderer build another vertex program.
        state.hasColor = false;
    }
    const Rect& quad = element.quad;
    const Rect& tex = element.texRect;
    const Color& color = element.color;
    if (!state.hasColor || !(color.r == state.color.r && color.g == state.color.g && color.b == state.color.b &&
                             color.a == state.color.a)) {
        glColor4f(color.r, color.g, color.b, color.a);
        state.color = color;
        state.hasColor = true;
    }
    glTexCoord2f(tex.left, tex.top);
    glVertex2f(quad.left, quad.top);
    glTexCoord2f(tex.left, tex.bottom);
    glVertex2f(quad.left, quad.bottom);
    glTexCoord2f(tex.right, tex.bottom);
    glVertex2f(quad.right, quad.bottom);
    glTexCoord2f(tex.right, tex.top);
    glVertex2f(quad.right, quad.top);
}
