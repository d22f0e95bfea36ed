#pragma once

// The OpenGL image: RGBA pixels in a power-of-two buffer until its texture
// is made, then the texture alone (the pixels are not kept twice). Before
// the window's context goes (a new video mode) the texels are read back
// and made into a texture again afterwards. Constructed on any thread
// without touching OpenGL; the texture is made, remade and deleted on the
// main thread.

#include <vector>

#include "graphics/Image.h"
#include "util/Rect.h"

class GLGraphics;

class GLImage final : public Image {
public:
    // `pixels` holds TextureSize(width) x TextureSize(height) RGBA texels,
    // rows from the top, the picture in its top-left corner.
    GLImage(GLGraphics* owner, std::vector<unsigned char> pixels, int width, int height);

    // Makes the texture; runs on the main thread when the asset is finalized.
    void OnLoaded() override;
    // (Re)makes the texture from the pixels, deleting an old one first, and
    // lets the pixels go.
    void UploadTexture();
    // Reads the texels back into pixels and deletes the texture, for
    // UploadTexture in the next context.
    void ReadBackTexture();
    void DeleteTexture();
    bool HasTexture() const { return m_texture != 0; }

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    Vec3 GetCenter() const override;

    unsigned GetTexId() const { return m_texture; }
    // Every pixel of the picture has full alpha.
    bool IsOpaque() const { return m_opaque; }
    int GetTextureWidth() const { return m_textureWidth; }
    int GetTextureHeight() const { return m_textureHeight; }
    // Texture coordinates of the whole picture, inset by half a texel on
    // every side so linear filtering never pulls in texels from outside.
    const Rect& GetTexBounds() const { return m_texBounds; }
    // Texture coordinates of a part given in fractions of the picture; each
    // edge keeps the inset of the picture edge it is measured from.
    Rect GetTexBounds(const Rect& source) const;

    // The renderer is going away: its context takes the texture with it.
    void ForgetOwner();

    // A size rounded up to a power of two (1 stays 1).
    static int TextureSize(int size);

private:
    ~GLImage() override;

    GLGraphics* m_owner;  // the renderer; it tells us before it goes
    unsigned m_texture = 0;
    std::vector<unsigned char> m_pixels;
    int m_width;
    int m_height;
    int m_textureWidth;
    int m_textureHeight;
    Rect m_texBounds;
    bool m_opaque;
};
