/*
 * These tests cover the arithmetic that leads from an image to the part of it being drawn: texture
 * sizes rounded up to powers of two, texture coordinates inset by half a texel, a sprite's grid of
 * frames, and the choice of a frame by elapsed time. Images are made without a renderer, so no
 * OpenGL context is needed. The sprite tests also check that a sprite keeps its image alive and
 * that a bad frame index ends the program.
 */
#include <vector>

#include <gtest/gtest.h>

#include "graphics/GLImage.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimator.h"
#include "util/RefPtr.h"

namespace {

// An image without a renderer: its pixels and sizes, no texture.
RefPtr<GLImage> MakeImage(int width, int height)
{
    // The buffer has the size of the texture, not of the picture, at four bytes a pixel: a 100 x
    // 50 image needs 128 x 64 x 4 = 32768 bytes.
    std::vector<unsigned char> pixels(
        static_cast<size_t>(GLImage::TextureSize(width)) * GLImage::TextureSize(height) * 4);
    RefPtr<GLImage> image;
    image.Own(new GLImage(nullptr, std::move(pixels), width, height));
    return image;
}

TEST(GLImageTest, TextureSizesArePowersOfTwo)
{
    // Each pair is a size and the smallest power of two not below it: 64 stays 64, while 65 goes
    // to 128.
    const int sizes[][2] = {{1, 1}, {2, 2}, {3, 4}, {50, 64}, {64, 64}, {65, 128}, {100, 128}, {512, 512},
                            {513, 1024}};
    for (const auto& size : sizes) {
        EXPECT_EQ(GLImage::TextureSize(size[0]), size[1]) << size[0];
    }
}

TEST(GLImageTest, BoundsStopHalfATexelInsideThePicture)
{
    RefPtr<GLImage> wide = MakeImage(100, 50);
    EXPECT_EQ(wide->GetTextureWidth(), 128);
    EXPECT_EQ(wide->GetTextureHeight(), 64);
    // Half a texel is 0.5 / 128 across and 0.5 / 64 down. The far edges are measured from the
    // picture, not the texture: 99.5 / 128 = 0.77734375 and 49.5 / 64 = 0.7734375.
    EXPECT_FLOAT_EQ(wide->GetTexBounds().left, 0.00390625f);
    EXPECT_FLOAT_EQ(wide->GetTexBounds().top, 0.0078125f);
    EXPECT_FLOAT_EQ(wide->GetTexBounds().right, 0.77734375f);
    EXPECT_FLOAT_EQ(wide->GetTexBounds().bottom, 0.7734375f);
    EXPECT_EQ(wide->GetCenter(), Vec3(50, 25, 0));

    RefPtr<GLImage> square = MakeImage(64, 64);
    EXPECT_EQ(square->GetTexBounds(), Rect(1.0f / 128, 1.0f / 128, 127.0f / 128, 127.0f / 128));
    EXPECT_EQ(square->GetTexBounds(Rect(0, 0, 1, 1)), square->GetTexBounds());
    // A part of the picture is inset at its own edges too: the left half ends at 31.5 / 64 =
    // 0.4921875 and the right half starts at 32.5 / 64, so neither samples the other's texels.
    Rect leftHalf = square->GetTexBounds(Rect(0, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(leftHalf.left, 1.0f / 128);
    EXPECT_FLOAT_EQ(leftHalf.right, 0.4921875f);
    EXPECT_FLOAT_EQ(leftHalf.bottom, 127.0f / 128);
    Rect rightHalf = square->GetTexBounds(Rect(0.5f, 0, 1, 1));
    EXPECT_FLOAT_EQ(rightHalf.left, 0.5f + 1.0f / 128);
    EXPECT_FLOAT_EQ(rightHalf.right, 127.0f / 128);
}

TEST(SpriteTest, FramesRunRowByRow)
{
    RefPtr<GLImage> image = MakeImage(96, 64);
    RefPtr<Sprite> sprite;
    // Six frames in two rows of three columns, so each frame is 96 / 3 by 64 / 2 pixels.
    sprite.Own(new Sprite(image.Get(), 6, 2, 3));
    EXPECT_EQ(sprite->GetFrameCount(), 6);
    EXPECT_EQ(sprite->GetImage(), image.Get());

    // Frame 4 is 1 * 3 + 1, hence row 1, column 1, both counted from zero. The rectangle is in
    // fractions of the picture.
    Rect frame4 = sprite->GetFrameRect(4);
    EXPECT_FLOAT_EQ(frame4.left, 1.0f / 3);
    EXPECT_FLOAT_EQ(frame4.top, 0.5f);
    EXPECT_FLOAT_EQ(frame4.right, 2.0f / 3);
    EXPECT_FLOAT_EQ(frame4.bottom, 1.0f);
    EXPECT_EQ(sprite->GetFrameRect(0), Rect(0, 0, 1.0f / 3, 0.5f));
    EXPECT_EQ(sprite->GetFrameSize(), Size(32, 32));
    EXPECT_EQ(sprite->GetFrameCenter(), Vec3(16, 16, 0));
}

TEST(SpriteTest, FrameSizeIsWholePixels)
{
    RefPtr<GLImage> image = MakeImage(100, 50);
    RefPtr<Sprite> sprite;
    sprite.Own(new Sprite(image.Get(), 9, 3, 3));
    // 100 / 3 and 50 / 3 are cut down, not rounded: 16.67 becomes 16.
    EXPECT_EQ(sprite->GetFrameSize(), Size(33, 16));
}

TEST(SpriteTest, KeepsItsImageAlive)
{
    RefPtr<Sprite> sprite;
    GLImage* raw = nullptr;
    {
        RefPtr<GLImage> image = MakeImage(8, 8);
        raw = image.Get();
        sprite.Own(new Sprite(raw, 1, 1, 1));
    }
    EXPECT_EQ(sprite->GetImage(), raw);
    EXPECT_EQ(sprite->GetImage()->GetWidth(), 8);  // still readable: the sprite holds it
}

TEST(SpriteDeathTest, AFrameOutsideTheSpriteEndsTheProgram)
{
    RefPtr<GLImage> image = MakeImage(96, 64);
    RefPtr<Sprite> sprite;
    sprite.Own(new Sprite(image.Get(), 6, 2, 3));
    // Valid frames are 0 to 5, so 6 is the first past the end. The empty pattern accepts any
    // message, as only the death matters.
    EXPECT_DEATH(sprite->GetFrameRect(6), "");
    EXPECT_DEATH(sprite->GetFrameRect(-1), "");
}

TEST(SpriteAnimatorTest, PicksTheFrameWhoseTimeHasCome)
{
    SpriteAnimator animator;
    animator.AddFrame(0, 100);
    animator.AddFrame(1, 100);
    animator.AddFrame(2, 50);
    EXPECT_EQ(animator.GetTotalDuration(), 250);
    // The frames end at 100, 200 and 250, and each still holds at its end time: 100 gives frame 0,
    // 101 gives frame 1. Times before the start give the first frame, and times past the end keep
    // the last.
    const int times[][2] = {{-20, 0}, {0, 0}, {100, 0}, {101, 1}, {200, 1}, {201, 2}, {250, 2}, {1000, 2}};
    for (const auto& t : times) {
        EXPECT_EQ(animator.GetFrame(t[0]), t[1]) << "at " << t[0];
    }

    animator.ClearAnimation();
    EXPECT_EQ(animator.GetTotalDuration(), 0);
    EXPECT_EQ(animator.GetFrame(50), 0);
    // The result is the number given to AddFrame, not its position in the list: the sole entry
    // here is at position 0 but yields 7.
    animator.AddFrame(7, 30);
    EXPECT_EQ(animator.GetFrame(1000), 7);
}

}  // namespace
