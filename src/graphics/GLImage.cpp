/*
 * Holds a picture's RGBA pixels in memory until OnLoaded turns them into an OpenGL texture, then
 * frees them. ReadBackTexture goes the other way, so the pixels live either in memory or in the
 * texture between calls. Texture sides are rounded up to powers of two, and texture coordinates
 * are scaled to the part the picture fills. Uploading, reading back and deleting need the OpenGL
 * context current.
 */
#include "graphics/GLImage.h"

#include <cstddef>

#include <GL/gl.h>

#include "graphics/GLGraphics.h"

GLImage::GLImage(GLGraphics* owner, std::vector<unsigned char> pixels, int width, int height)
    : m_owner(owner), m_pixels(std::move(pixels)), m_width(width), m_height(height),
      m_textureWidth(TextureSize(width)), m_textureHeight(TextureSize(height)), m_opaque(true)
{
    // Rows are a full texture width apart, so `pixels` must already be padded to the texture size.
    // Only the picture's own texels are tested, not the padding.
    for (size_t row = 0; row < static_cast<size_t>(height) && m_opaque; ++row) {
        const unsigned char* texel = &m_pixels[row * static_cast<size_t>(m_textureWidth) * 4];
        for (int col = 0; col < width; ++col, texel += 4) {
            if (texel[3] != 255) {
                m_opaque = false;
                break;
            }
        }
    }
    // Half a texel is trimmed from each side so that linear filtering doesn't blend in padding or
    // the opposite edge: 100 pixels in a 128 texture span 0.5/128 to 99.5/128.
    float texWidth = static_cast<float>(m_textureWidth);
    float texHeight = static_cast<float>(m_textureHeight);
    m_texBounds = Rect(0.5f / texWidth, 0.5f / texHeight,
                       static_cast<float>(width) / texWidth - 0.5f / texWidth,
                       static_cast<float>(height) / texHeight - 0.5f / texHeight);
}

GLImage::~GLImage()
{
    if (m_owner != nullptr) {
        m_owner->ImageDeleting(this);
        DeleteTexture();
    }
}

void GLImage::OnLoaded()
{
    UploadTexture();
}

void GLImage::UploadTexture()
{
    DeleteTexture();
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_textureWidth, m_textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Swapping with an empty vector releases the memory, which clear() need not do.
    std::vector<unsigned char>().swap(m_pixels);
}

void GLImage::ReadBackTexture()
{
    if (m_texture == 0) {
        return;
    }
    m_pixels.resize(static_cast<size_t>(m_textureWidth) * static_cast<size_t>(m_textureHeight) * 4);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    DeleteTexture();
}

void GLImage::DeleteTexture()
{
    if (m_texture != 0) {
        glDeleteTextures(1, &m_texture);
        m_texture = 0;
        if (m_owner != nullptr) {
            m_owner->TextureDeleted();
        }
    }
}

Vec3 GLImage::GetCenter() const
{
    return Vec3(static_cast<float>(m_width) * 0.5f, static_cast<float>(m_height) * 0.5f, 0.0f);
}

// `source` is in fractions of the picture. With 100 pixels in 128, a left of 0.5 gives 50.5/128
// and a right of 0.5 gives 49.5/128.
Rect GLImage::GetTexBounds(const Rect& source) const
{
    float width = static_cast<float>(m_width);
    float height = static_cast<float>(m_height);
    float texWidth = static_cast<float>(m_textureWidth);
    float texHeight = static_cast<float>(m_textureHeight);
    return Rect(width * source.left / texWidth + m_texBounds.left,
                height * source.top / texHeight + m_texBounds.top,
                m_texBounds.right - (1.0f - source.right) * width / texWidth,
                m_texBounds.bottom - (1.0f - source.bottom) * height / texHeight);
}

// Drops the texture name without deleting it; the destructor then makes no OpenGL or owner calls.
void GLImage::ForgetOwner()
{
    m_owner = nullptr;
    m_texture = 0;
}

// Subtracting one first keeps exact powers: 64 stays 64, while 100 becomes 99, smears to 127 and
// gives 128.
int GLImage::TextureSize(int size)
{
    // Bit smearing: every bit below the highest set one, then one more.
    unsigned v = static_cast<unsigned>(size) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}
