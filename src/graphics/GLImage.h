#pragma once

// The OpenGL image: keeps its RGBA pixels in a power-of-two buffer for its
// whole life, so its texture can be made again after the window changes.
// Constructed on any thread without touching OpenGL; the texture is made,
// remade and deleted on the main thread.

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
    // (Re)makes the texture from the kept pixels, deleting an old one first.
    void UploadTexture();
    void DeleteTexture();
    bool HasTexture() const { return m_texture != 0; }

    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    Vec3 GetCenter() const override;

    unsigned GetTexId() const { return m_texture; }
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
};
