/*
 * Turns text into textured quads in two cached steps: FreeType renders each byte's glyph to
 * coverage bytes, and the glyphs of a string are then copied into one texture. RenderString is the
 * way in for drawing; it builds a missing string through GenerateString, which measures first and
 * then fetches glyphs through GetChar. Each cache pairs a hash table with a list of the same keys
 * in order of use, so every insertion or removal must touch both. Cached sizes are in the font's
 * own pixels, and m_scale turns them into logical units only on the way out.
 */
#include "graphics/GLFont.h"

#include <algorithm>
#include <cstdlib>

#include <GL/gl.h>

#include "graphics/GLGraphics.h"
#include "graphics/GLImage.h"
#include "util/Color.h"
#include "util/Platform.h"
#include "util/Vec3.h"

FT_Library GLFont::s_ftLibrary = nullptr;
int GLFont::s_ftRefCount = 0;

namespace {

// The font is as necessary as any theme asset: without it no screen can
// show its text, so it fails the same way.
[[noreturn]] void FatalFontFailure(const SString& path)
{
    SystemErrorMessage("Asset Load Error", SString("Glorp Brixel could not load the required asset '") + path +
                                               "'.\nIf the problem persists, please re-install Glorp Brixel.");
    std::exit(1);
}

// FreeType's 26.6 values in whole pixels, rounded down.
int WholePixels(FT_Pos value)
{
    // The shift rounds towards minus infinity: 415 (about 6.5 pixels) gives 6, and -10 gives -1.
    return static_cast<int>(value >> 6);
}

}  // namespace

GLFont::GLFont(GLGraphics* owner, SString path, int size, bool windowFont)
    : m_owner(owner), m_path(path), m_size(size), m_windowFont(windowFont)
{
    // The first font opens the FreeType library that all fonts share; the destructor of the last
    // one closes it.
    if (s_ftRefCount == 0 && FT_Init_FreeType(&s_ftLibrary) != 0) {
        FatalFontFailure(path);
    }
    ++s_ftRefCount;
    if (FT_New_Face(s_ftLibrary, path.GetText(), 0, &m_face) != 0) {
        FatalFontFailure(path);
    }
    SetCharSize();
}

GLFont::~GLFont()
{
    // The renderer drops its pointer first, so a later Reshape cannot resize a dead font. The face
    // must then be closed before the library, which would otherwise destroy it itself.
    if (m_owner != nullptr) {
        m_owner->FontDeleting(this);
    }
    FreeAll();
    FT_Done_Face(m_face);
    if (--s_ftRefCount == 0) {
        FT_Done_FreeType(s_ftLibrary);
        s_ftLibrary = nullptr;
    }
}

void GLFont::Resize(float scale)
{
    m_scale = scale;
    // Cached glyphs and strings were rendered at the old pixel size. Reshape calls this before it
    // sets the video mode, so the textures are deleted in the context that made them.
    FreeAll();
    SetCharSize();
}

void GLFont::SetCharSize()
{
    // At 72 dpi a point is a pixel. Never below one pixel, which FreeType
    // refuses.
    int height = static_cast<int>(static_cast<float>(m_size) / m_scale * 64.0f);
    FT_Set_Char_Size(m_face, 0, std::max(height, 64), 72, 72);
}

bool GLFont::HasStats(const SString& path, int size, bool windowFont) const
{
    return path == m_path && size == m_size && windowFont == m_windowFont;
}

unsigned long GLFont::CharCode(char byte)
{
    // Bytes above 0x7F become codes the font has no glyph for, which draw
    // its missing-glyph shape.
    return static_cast<unsigned long>(static_cast<long>(static_cast<signed char>(byte)));
}

int GLFont::GetStringWidth(SString text)
{
    return static_cast<int>(static_cast<float>(GetRawStringWidth(text)) * m_scale);
}

int GLFont::GetStringHeight(SString text)
{
    return static_cast<int>(static_cast<float>(GetRawStringHeight(text)) * m_scale);
}

int GLFont::GetStringBaseline(SString text)
{
    if (m_strings.Contains(text)) {
        return m_strings[text].baseline;
    }
    int top = 0;
    for (unsigned i = 0; i < text.GetLength(); ++i) {
        // The baseline lies as far down as the tallest glyph rises above it, so the value depends
        // on the text and not on the font alone.
        top = std::max(top, GetChar(CharCode(text.GetText()[i])).top);
    }
    return top;
}

int GLFont::GetRawStringWidth(const SString& text)
{
    if (text.IsEmpty()) {
        return 0;
    }
    if (m_strings.Contains(text)) {
        return m_strings[text].width;
    }
    int width = 0;
    for (unsigned i = 0; i < text.GetLength(); ++i) {
        width += GetChar(CharCode(text.GetText()[i])).advance;
    }
    return width;
}

int GLFont::GetRawStringHeight(const SString& text)
{
    if (m_strings.Contains(text)) {
        return m_strings[text].height;
    }
    int top = 0;
    int below = 0;
    for (unsigned i = 0; i < text.GetLength(); ++i) {
        const CharDef& glyph = GetChar(CharCode(text.GetText()[i]));
        top = std::max(top, glyph.top);
        // The part of a glyph under the baseline: with top 7 and 10 rows it is 3, and beside a
        // glyph of top 10 the line is 13 high.
        below = std::max(below, glyph.rows - glyph.top);
    }
    return top + below;
}

GLFont::CharDef& GLFont::GetChar(unsigned long code)
{
    if (!m_glyphs.Contains(code)) {
        GenerateChar(code);
    }
    return m_glyphs[code];
}

void GLFont::GenerateChar(unsigned long code)
{
    // Makes room before the new entry is added, so the reference taken below is not disturbed by a
    // removal.
    if (m_glyphOrder.size() >= GLYPH_CACHE_SIZE) {
        unsigned long oldest = m_glyphOrder.back();
        m_glyphOrder.pop_back();
        FreeChar(oldest);
    }
    CharDef& glyph = m_glyphs[code];
    m_glyphOrder.push_front(code);

    FT_UInt index = FT_Get_Char_Index(m_face, code);
    if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        // The entry stays cached with zero sizes, so the glyph is not tried again at each use.
        return;  // a glyph that cannot be rendered takes no room and shows nothing
    }
    const FT_GlyphSlot slot = m_face->glyph;
    glyph.top = WholePixels(slot->metrics.horiBearingY);
    glyph.left = std::max(0, WholePixels(slot->metrics.horiBearingX));
    glyph.advance = WholePixels(slot->metrics.horiAdvance);

    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr) {
        // The advance is already set, so a glyph without a bitmap still moves the pen on.
        return;
    }
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.size = bitmap.width * bitmap.rows;
    // Copied because the face has a single glyph slot, which the next load overwrites.
    glyph.bitmap.resize(glyph.size);
    // Rows lie |pitch| bytes apart; a negative pitch stores them bottom up.
    int pitch = bitmap.pitch;
    int stride = std::abs(pitch);
    for (int row = 0; row < glyph.rows; ++row) {
        int stored = pitch >= 0 ? row : glyph.rows - 1 - row;
        std::copy_n(bitmap.buffer + stored * stride, glyph.width, glyph.bitmap.begin() + row * glyph.width);
    }
}

void GLFont::FreeChar(unsigned long code)
{
    m_glyphs.Remove(code);
}

bool GLFont::RenderString(const SString& text, const Color& color, const Vec3& anchor, SceneElement* element)
{
    if (m_owner == nullptr || text.IsEmpty()) {
        return false;
    }
    if (!m_strings.Contains(text) && !GenerateString(text)) {
        return false;
    }
    auto it = std::find(m_stringOrder.begin(), m_stringOrder.end(), text);
    // Moves the string to the front without copying it; a string just generated is there already.
    m_stringOrder.splice(m_stringOrder.begin(), m_stringOrder, it);

    const StringDef& def = m_strings[text];
    element->texture = def.texture;
    element->texRect = def.texRect;
    element->color = color;
    // The anchor is the point of the text placed at the origin: 100 pixels at scale 0.5 with
    // anchor.x 10 span -10 to 40.
    element->quad = Rect(-anchor.x, -anchor.y, static_cast<float>(def.width) * m_scale - anchor.x,
                         static_cast<float>(def.height) * m_scale - anchor.y);
    return true;
}

bool GLFont::GenerateString(const SString& text)
{
    int width = GetRawStringWidth(text);
    int height = GetRawStringHeight(text);
    int baseline = GetStringBaseline(text);
    if (width <= 0 || height <= 0) {
        return false;  // no ink (blanks only): nothing to make or draw
    }
    if (m_stringOrder.size() >= STRING_CACHE_SIZE) {
        // A copy, since pop_back destroys the list's own string while FreeString still needs the
        // key.
        SString oldest = m_stringOrder.back();
        m_stringOrder.pop_back();
        FreeString(oldest);
    }
    int texWidth = GLImage::TextureSize(width);
    int texHeight = GLImage::TextureSize(height);
    std::vector<unsigned char> texels(static_cast<size_t>(texWidth) * static_cast<size_t>(texHeight) * 4, 0);

    int x = 0;
    for (unsigned i = 0; i < text.GetLength(); ++i) {
        unsigned long code = CharCode(text.GetText()[i]);
        const CharDef& glyph = GetChar(code);
        auto used = std::find(m_glyphOrder.begin(), m_glyphOrder.end(), code);
        // Drawing renews a glyph's place in the order; measuring alone does not. GetChar has just
        // made sure the code is in the list.
        m_glyphOrder.splice(m_glyphOrder.begin(), m_glyphOrder, used);
        for (int row = 0; row < glyph.rows; ++row) {
            // Lines glyphs up on the baseline: with baseline 10, a glyph of top 7 starts at row 3.
            int texRow = baseline - glyph.top + row;
            if (texRow < 0 || texRow >= texHeight) {
                continue;
            }
            for (int column = 0; column < glyph.width; ++column) {
                int texColumn = x + glyph.left + column;
                if (texColumn < 0 || texColumn >= texWidth) {
                    continue;
                }
                unsigned char* texel = &texels[(static_cast<size_t>(texRow) * texWidth + texColumn) * 4];
                // White with the coverage as alpha, so the quad's colour tints the text and
                // blending smooths its edges.
                texel[0] = 255;
                texel[1] = 255;
                texel[2] = 255;
                texel[3] = glyph.bitmap[static_cast<size_t>(row) * glyph.width + column];
            }
        }
        x += glyph.advance;
    }

    StringDef& def = m_strings[text];
    // Leaves out the texture's unused margin: text 100 wide in a texture 128 wide ends at 0.78125.
    def.texRect = Rect(0.0f, 0.0f, static_cast<float>(width) / static_cast<float>(texWidth),
                       static_cast<float>(height) / static_cast<float>(texHeight));
    def.width = width;
    def.height = height;
    def.baseline = baseline;
    m_stringOrder.push_front(text);

    glGenTextures(1, &def.texture);
    glBindTexture(GL_TEXTURE_2D, def.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texWidth, texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default minifying filter needs mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void GLFont::FreeString(const SString& text)
{
    if (m_owner != nullptr) {
        glDeleteTextures(1, &m_strings[text].texture);
        m_owner->TextureDeleted();
    }
    m_strings.Remove(text);
}

void GLFont::FreeAll()
{
    // FreeString removes from the table only, so the list can be walked safely and is emptied
    // afterwards.
    for (const SString& text : m_stringOrder) {
        FreeString(text);
    }
    m_stringOrder.clear();
    m_glyphOrder.clear();
    m_glyphs.ClearAll();
}
