#pragma once

// A TrueType font rendered with FreeType into one OpenGL texture per string.
// It rasterises at the window's real pixel size (size / display scale
// pixels) and draws back at pixel size x scale logical units, so one texel
// lands on one window pixel. Keeps the 128 most recently used glyphs and the
// 64 most recently drawn strings. Main thread only.

#include <list>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "graphics/Font.h"
#include "graphics/SceneElement.h"
#include "util/HashTable.h"
#include "util/Rect.h"

class Color;
class GLGraphics;
class Vec3;

class GLFont final : public Font {
public:
    struct CharDef {
        std::vector<unsigned char> bitmap;  // width x rows coverage bytes, rows from the top
        unsigned size = 0;                  // bytes in the bitmap
        int top = 0;                        // bearing Y in whole pixels
        int left = 0;                       // bearing X in whole pixels, never negative
        int advance = 0;
        int width = 0;
        int rows = 0;
    };

    struct StringDef {
        unsigned texture = 0;
        Rect texRect;  // the part of the texture the string covers
        int width = 0;
        int height = 0;
        int baseline = 0;
    };

    static const unsigned GLYPH_CACHE_SIZE = 128;
    static const unsigned STRING_CACHE_SIZE = 64;

    // A font file that cannot be opened ends the program with the alert of
    // a missing required asset. A window font keeps scale 1: its sizes are
    // window pixels whatever the display scale.
    GLFont(GLGraphics* owner, SString path, int size, bool windowFont = false);

    // Renders for another display scale; drops every cached glyph and string.
    void Resize(float scale);
    bool HasStats(const SString& path, int size, bool windowFont) const;
    bool IsWindowFont() const { return m_windowFont; }
    float GetScale() const { return m_scale; }

    int GetStringWidth(SString text) override;
    int GetStringHeight(SString text) override;
    int GetStringBaseline(SString text) override;
    // Measures in the font's own pixels.
    int GetRawStringWidth(const SString& text);
    int GetRawStringHeight(const SString& text);

    // The quad that draws the text with its cached texture, placed by the
    // anchor and coloured; false when there is nothing to draw (no ink, no
    // renderer). Depth, transform and clip are left for the renderer.
    bool RenderString(const SString& text, const Color& color, const Vec3& anchor, SceneElement* element);

    bool IsGlyphCached(unsigned long code) const { return m_glyphs.Contains(code); }
    bool IsStringCached(const SString& text) const { return m_strings.Contains(text); }

    // The renderer is going away: its context takes the textures with it.
    void ForgetOwner() { m_owner = nullptr; }

    // The character code of one byte of text.
    static unsigned long CharCode(char byte);

private:
    ~GLFont() override;

    void SetCharSize();
    CharDef& GetChar(unsigned long code);
    void GenerateChar(unsigned long code);
    void FreeChar(unsigned long code);
    bool GenerateString(const SString& text);
    void FreeString(const SString& text);
    void FreeAll();

    GLGraphics* m_owner;  // the renderer; it tells us before it goes
    FT_Face m_face = nullptr;
    float m_scale = 1.0f;
    SString m_path;
    int m_size;
    bool m_windowFont;
    std::list<SString> m_stringOrder;  // most recently drawn first
    HashTable<SString, StringDef, SelfHasher> m_strings;
    std::list<unsigned long> m_glyphOrder;  // most recently used first
    HashTable<unsigned long, CharDef, ValueHasher> m_glyphs;

    static FT_Library s_ftLibrary;
    static int s_ftRefCount;
};
