/*
 * Records drawing calls through one shared GLGraphics, flips them into a real window and checks
 * the pixels that the window then shows. Video and window start once for the suite, and SetUp puts
 * size, strip and clip back before each case. A case hands its drawing to Frame, which clears,
 * records, flips and returns a Screenshot, so pixel checks speak of finished frames. Expected
 * pixels come from coordinates worked out by hand, from FreeType rendering the same text, or from
 * the same picture drawn whole. Anchors are subtracted from the origin: an anchor of (-100, -50)
 * puts a quad's corner at (100, 50).
 */
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include "graphics/GLFont.h"
#include "graphics/GLGraphics.h"
#include "graphics/GLImage.h"
#include "graphics/Sprite.h"
#include "graphics/WindowPixels.h"
#include "util/Color.h"
#include "util/Platform.h"
#include "util/RefPtr.h"

// Draws into a real window under Xvfb and reads the pixels back.

namespace {

// The two literals are joined by the compiler, so the macro must be a string literal that ends
// with a path separator.
const char* const FONT_PATH = GLORP_RESOURCES_DIR "VeraBd.ttf";

// The test display, busy with the rest of the suite, now and then refuses a
// connection; the video start is tried this many times, a little later each
// time, as the game tries its own.
const int VIDEO_ATTEMPTS = 8;

// Channels run from 0 to 255 and alpha is not kept. Equality is exact, so cases sample a little
// inside or outside an edge rather than on it. Signed ints let a difference such as got.r - want
// go below zero.
struct Pixel {
    int r, g, b;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};

// GoogleTest finds this through the argument's namespace and prints colours in a failure instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

const Pixel BLACK{0, 0, 0};
const Pixel WHITE{255, 255, 255};
const Pixel RED{255, 0, 0};
const Pixel GREEN{0, 255, 0};
const Pixel BLUE{0, 0, 255};
const Pixel YELLOW{255, 255, 0};
const Pixel CYAN{0, 255, 255};
const Pixel MAGENTA{255, 0, 255};

// As a draw colour this leaves an image's texels as they are. It is the Color given to a draw,
// whereas WHITE is the Pixel read back.
const Color WHITE_COLOR(1.0f, 1.0f, 1.0f, 1.0f);

// The window as shown, addressed from its top-left corner.
class Screenshot {
public:
    // Each value packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000
    // becomes (255, 128, 0). Higher bits are dropped.
    Screenshot(int width, int height) : m_width(width), m_height(height)
    {
        for (uint32_t value : ReadWindowPixels(width, height)) {
            m_pixels.push_back(Pixel{static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                                     static_cast<int>(value & 0xFF)});
        }
    }
    // Pixels lie row by row: (3, 2) in a window 800 wide is index 1603. There is no range check,
    // so callers must stay inside the window.
    Pixel At(int x, int y) const { return m_pixels[y * m_width + x]; }
    // How many pixels differ from the other shot's, of the same window.
    int CountDifferences(const Screenshot& other) const
    {
        // The loop ends with the shorter shot, so pixels that only one of them has are not
        // counted. A count of 0 means equality only for shots of one size.
        int count = 0;
        for (size_t i = 0; i < m_pixels.size() && i < other.m_pixels.size(); ++i) {
            count += m_pixels[i] == other.m_pixels[i] ? 0 : 1;
        }
        return count;
    }
    // The rows (top, bottom) holding any pixel brighter than black in a column range.
    std::pair<int, int> InkRows(int x0, int x1) const
    {
        // top is set by the first row with ink and then kept, while bottom follows each later one.
        // Both stay -1 when the columns are black throughout. x1 itself is not searched.
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < m_height; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (!(At(x, y) == BLACK)) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
        }
        return {top, bottom};
    }

private:
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

// All cases draw into one window, so whatever a case changes outlives it. SetUp restores the
// strip, the size and the clip and nothing else: a case that pushes a transform or begins an
// overlay must end it itself.
class GLGraphicsTest : public testing::Test {
protected:
    // A failure here would only skip the cases: without a window each
    // case fails in SetUp instead.
    static void SetUpTestSuite()
    {
        // The waits grow from 0.1 s to 0.7 s, 2.8 s in all, before the eighth and last try. No
        // wait follows that one, as nothing would come after it.
        for (int attempt = 1; attempt <= VIDEO_ATTEMPTS; ++attempt) {
            if (SDL_Init(SDL_INIT_VIDEO) == 0) {
                // The window is made only once SDL's video is up, and the return keeps a later
                // attempt from making a second one.
                s_graphics = new GLGraphics(GLORP_RESOURCES_DIR, 800, 600);
                // Every window size used here then lies on the 1280 x 1024
                // screen, where the X server can show all of it.
                SetWindowPosition(0, 0);
                return;
            }
            // The text is copied because SDL may overwrite its own error string on a later call,
            // and SetUp reports it long after.
            s_videoError = SDL_GetError();
            if (attempt < VIDEO_ATTEMPTS) {
                usleep(static_cast<useconds_t>(attempt) * 100000);
            }
        }
    }
    static void TearDownTestSuite()
    {
        // The window and its GL context belong to SDL's video, so they go before SDL_Quit.
        // Deleting null is harmless if the video never started.
        delete s_graphics;
        s_graphics = nullptr;
        SDL_Quit();
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the case's body, which would use
        // g while it is null.
        ASSERT_NE(s_graphics, nullptr) << "the video did not start: " << s_videoError;
        g = s_graphics;
        // The strip is set before the size, the order the cases with a strip keep as well, so that
        // the reshape fits the game area to the new strip.
        g->SetMenuStripHeight(0);
        g->Reshape(800, 600);
        g->ClearClip();
    }

    // One frame: record, flip, and read what the window shows.
    Screenshot Frame(const std::function<void()>& draw)
    {
        // The order matters: draw only records, and the picture reaches the window in Flip. A shot
        // taken before the flip would show the previous frame.
        g->ClearScreen();
        draw();
        g->Flip();
        // The shot covers the whole window, with bars and strip, so its coordinates are window
        // pixels and not logical units of the game area.
        Size window = g->GetWindowSize();
        return Screenshot(static_cast<int>(window.width), static_cast<int>(window.height));
    }

    // An image made here and finalized as the loader would, from rows
    // `pitch` bytes apart (padding filled with noise).
    RefPtr<Image> MakeImage(int width, int height, const std::function<Pixel(int, int)>& paint, int pitch = 0)
    {
        // A pitch of 0 stands for rows without padding, at four bytes a pixel.
        pitch = pitch == 0 ? width * 4 : pitch;
        // The noise fills the padding too. If a copy took padding for picture, its grey would turn
        // up between the painted colours.
        std::vector<unsigned char> rows(static_cast<size_t>(pitch) * height, 0x5A);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Pixel p = paint(x, y);
                // Rows start pitch bytes apart and pixels four: with a pitch of 116, pixel (1, 2)
                // begins at byte 2 * 116 + 4 = 236.
                unsigned char* texel = &rows[static_cast<size_t>(y) * pitch + x * 4];
                texel[0] = static_cast<unsigned char>(p.r);
                texel[1] = static_cast<unsigned char>(p.g);
                texel[2] = static_cast<unsigned char>(p.b);
                // Full alpha makes these images opaque, which the case about painted-over quads
                // depends on.
                texel[3] = 255;
            }
        }
        RefPtr<Image> image;
        // rows dies when this function returns, but a resize makes textures anew later, so the
        // image has to keep its own copy. Own takes over the reference that CreateImage hands out.
        image.Own(g->CreateImage(rows.data(), rows.size(), width, height, pitch));
        // This step gives the image its texture. Without it the image would draw as a plain quad
        // in the draw colour.
        image->OnLoaded();
        return image;
    }

    // Four quadrants: red, green over blue, white.
    RefPtr<Image> MakeQuadrants(int width, int height)
    {
        // Four different corners make an offset, a flip or a cut visible at a single sample. The
        // middle column belongs to the right half: at 64 wide, x = 31 is left and 32 is right.
        return MakeImage(width, height, [=](int x, int y) {
            bool right = x >= width / 2;
            bool bottom = y >= height / 2;
            return bottom ? (right ? WHITE : BLUE) : (right ? GREEN : RED);
        });
    }

    // Borrowed from s_graphics for the length of a case. It must not be deleted here, as the
    // suite's teardown does that.
    GLGraphics* g = nullptr;
    static GLGraphics* s_graphics;
    static std::string s_videoError;
};

GLGraphics* GLGraphicsTest::s_graphics = nullptr;
std::string GLGraphicsTest::s_videoError;

// The same image is placed once by its corner and once by its centre. Samples just inside and just
// outside the edges pin both position and size.
TEST_F(GLGraphicsTest, ImagesLandWhereTheAnchorSays)
{
    RefPtr<Image> image = MakeQuadrants(64, 32);
    Screenshot shot = Frame([&] {
        g->PushTransform();
        g->Translate(Vec3(100, 50, 0));
        g->DrawImage(image.Get(), Vec3(), Graphics::FLIP_NONE, WHITE_COLOR);
        // This adds to the translation above, giving (400, 250). The centre of a 64 x 32 image is
        // (32, 16), so the second copy spans 368 to 431 across and 234 to 265 down.
        g->Translate(Vec3(300, 200, 0));
        g->DrawImage(image.Get(), image->GetCenter(), Graphics::FLIP_NONE, WHITE_COLOR);
        g->PopTransform();
    });
    // Top-left corner on the origin.
    EXPECT_EQ(shot.At(101, 51), RED);
    EXPECT_EQ(shot.At(162, 51), GREEN);
    EXPECT_EQ(shot.At(101, 80), BLUE);
    EXPECT_EQ(shot.At(162, 80), WHITE);
    EXPECT_EQ(shot.At(99, 60), BLACK);
    EXPECT_EQ(shot.At(165, 60), BLACK);
    EXPECT_EQ(shot.At(120, 49), BLACK);
    EXPECT_EQ(shot.At(120, 83), BLACK);
    // Centred on (400, 250).
    EXPECT_EQ(shot.At(369, 235), RED);
    EXPECT_EQ(shot.At(430, 264), WHITE);
    EXPECT_EQ(shot.At(366, 250), BLACK);
    EXPECT_EQ(shot.At(434, 250), BLACK);
}

TEST_F(GLGraphicsTest, ImagesStretchFlipAndCut)
{
    RefPtr<Image> image = MakeQuadrants(64, 64);
    Screenshot shot = Frame([&] {
        // The picture is twice as wide and half as high, so its red quarter ends at x = 64 and y =
        // 16. The other copies have anchors of -200 to -500, which put their left edges at 200 to
        // 500.
        g->DrawImage(image.Get(), Vec3(), Size(128, 32), Graphics::FLIP_NONE, WHITE_COLOR);
        g->DrawImage(image.Get(), Vec3(-200, 0, 0), Graphics::FLIP_HORIZONTAL, WHITE_COLOR);
        g->DrawImage(image.Get(), Vec3(-300, 0, 0), Graphics::FLIP_VERTICAL, WHITE_COLOR);
        g->DrawImage(image.Get(), Vec3(-400, 0, 0), Graphics::FLIP_BOTH, WHITE_COLOR);
        // The rectangle is in fractions of the image, so 0.5 to 1 both ways is its lower-right
        // quarter, all white.
        g->DrawPartialImage(image.Get(), Vec3(-500, 0, 0), Rect(0.5f, 0.5f, 1, 1), Graphics::FLIP_NONE,
                            WHITE_COLOR);
    });
    EXPECT_EQ(shot.At(10, 5), RED);
    EXPECT_EQ(shot.At(120, 5), GREEN);
    EXPECT_EQ(shot.At(120, 28), WHITE);
    EXPECT_EQ(shot.At(10, 34), BLACK);
    // Unflipped, the corners read red, green and blue in this order. A horizontal flip swaps left
    // and right, giving green, red and white. Three corners are enough to tell the flips apart.
    const struct {
        int x;
        Pixel topLeft, topRight, bottomLeft;
    } flips[] = {{200, GREEN, RED, WHITE}, {300, BLUE, WHITE, RED}, {400, WHITE, BLUE, GREEN}};
    for (const auto& f : flips) {
        EXPECT_EQ(shot.At(f.x + 5, 5), f.topLeft) << f.x;
        EXPECT_EQ(shot.At(f.x + 58, 5), f.topRight) << f.x;
        EXPECT_EQ(shot.At(f.x + 5, 58), f.bottomLeft) << f.x;
    }
    // The lower-right quarter at its natural size, 32 x 32.
    EXPECT_EQ(shot.At(505, 5), WHITE);
    EXPECT_EQ(shot.At(530, 30), WHITE);
    EXPECT_EQ(shot.At(534, 5), BLACK);
    EXPECT_EQ(shot.At(505, 34), BLACK);
}

TEST_F(GLGraphicsTest, TilesAreCutNotSqueezed)
{
    RefPtr<Image> image = MakeQuadrants(64, 64);
    // An area of 100 x 70 takes columns of 64 and 36 and rows of 64 and 6. The sample at x = 100
    // is 26 into the second column, which is red in a cut tile. Squeezed into 36, the same place
    // would show image column 46, which is green.
    Screenshot shot = Frame([&] { g->DrawImageTiled(image.Get(), Vec3(-10, -10, 0), Size(100, 70), Graphics::FLIP_NONE); });
    EXPECT_EQ(shot.At(15, 15), RED);      // first tile
    EXPECT_EQ(shot.At(60, 15), GREEN);
    EXPECT_EQ(shot.At(100, 15), RED);     // the 36-wide tile shows the image's left part
    EXPECT_EQ(shot.At(60, 60), WHITE);
    EXPECT_EQ(shot.At(15, 78), RED);      // the 6-high row shows its top part
    EXPECT_EQ(shot.At(100, 78), RED);
    EXPECT_EQ(shot.At(111, 20), BLACK);   // ends at 100 x 70
    EXPECT_EQ(shot.At(20, 81), BLACK);
}

// CreateImage copies rows by the source pitch, whatever the padding holds.
TEST_F(GLGraphicsTest, ImagesCopyRowsByPitch)
{
    // Cells are 8 pixels wide and each is sampled in its middle. A row read from the wrong offset
    // would shift the pattern and swap the colours.
    auto cell = [](int x, int y) { return (x / 8 + y / 8) % 2 == 0 ? YELLOW : CYAN; };
    RefPtr<Image> image = MakeImage(24, 40, cell, 24 * 4 + 20);
    EXPECT_EQ(image->GetWidth(), 24);
    EXPECT_EQ(image->GetHeight(), 40);
    Screenshot shot = Frame([&] { g->DrawImage(image.Get(), Vec3(), Graphics::FLIP_NONE, WHITE_COLOR); });
    for (int y = 4; y < 40; y += 8) {
        for (int x = 4; x < 24; x += 8) {
            EXPECT_EQ(shot.At(x, y), cell(x, y)) << x << "," << y;
        }
    }

    // Each of these calls breaks one condition: no rows, no width, a negative height, and a pitch
    // of 4 where two pixels need 8. The answer is null and not an empty image.
    unsigned char pixel[4] = {1, 2, 3, 4};
    EXPECT_EQ(g->CreateImage(nullptr, 0, 4, 4, 16), nullptr);
    EXPECT_EQ(g->CreateImage(pixel, 4, 0, 1, 4), nullptr);
    EXPECT_EQ(g->CreateImage(pixel, 4, 1, -1, 4), nullptr);
    EXPECT_EQ(g->CreateImage(pixel, 4, 2, 1, 4), nullptr);  // rows shorter than the picture
}

TEST_F(GLGraphicsTest, SpriteFramesComeFromTheGrid)
{
    // Frames are counted along the rows, three to a row: frame 4 is row 1, column 1, which is
    // cyan.
    const Pixel colours[] = {RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA};
    RefPtr<Image> image = MakeImage(96, 64, [&](int x, int y) { return colours[(y / 32) * 3 + x / 32]; });
    RefPtr<Sprite> sprite;
    // Six frames in 2 rows of 3 columns split the 96 x 64 image into frames of 32 x 32. Rows come
    // before columns in the arguments.
    sprite.Own(new Sprite(image.Get(), 6, 2, 3));
    Screenshot shot = Frame([&] {
        for (int frame = 0; frame < 6; ++frame) {
            // Frames start 50 apart and are 32 wide, which leaves a black gap to prove that no
            // neighbouring frame is drawn along.
            g->DrawSprite(sprite.Get(), frame, Vec3(-50.0f * frame, 0, 0), Graphics::FLIP_NONE, WHITE_COLOR);
        }
        // The centre of a frame is (16, 16), so the anchor is (-384, -284) and the corner lands on
        // (384, 284). The anchor is not scaled with the size: the 64 x 64 quad is not centred on
        // (400, 300).
        g->DrawSprite(sprite.Get(), 4, sprite->GetFrameCenter() - Vec3(400, 300, 0), Size(64, 64),
                      Graphics::FLIP_NONE, WHITE_COLOR);
    });
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(shot.At(50 * frame + 16, 16), colours[frame]) << frame;
        EXPECT_EQ(shot.At(50 * frame + 34, 16), BLACK) << frame;  // natural size 32 x 32
    }
    // Sized: 64 x 64 starting at (384, 284).
    EXPECT_EQ(shot.At(386, 286), CYAN);
    EXPECT_EQ(shot.At(445, 345), CYAN);
    EXPECT_EQ(shot.At(449, 300), BLACK);
}

// The game area keeps 4:3 and the bars stay black whatever the window.
TEST_F(GLGraphicsTest, LetterboxAtOtherAspectRatios)
{
    // In the last window, 622 less a strip of 22 leaves 1000 x 600. The largest 4:3 part of that
    // is 800 x 600, so 200 pixels are left for two bars of 100 and the area runs from x = 100 to
    // 899 and y = 22 to 621.
    const struct {
        int width, height, strip;
        int left, top, right, bottom;  // the game area, inclusive
    } windows[] = {
        {1000, 600, 0, 100, 0, 899, 599},
        {800, 700, 0, 0, 50, 799, 649},
        {1024, 768, 0, 0, 0, 1023, 767},
        {800, 622, 22, 0, 22, 799, 621},
        {1000, 622, 22, 100, 22, 899, 621},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height << " strip " << w.strip);
        g->SetMenuStripHeight(w.strip);
        g->Reshape(w.width, w.height);
        Screenshot shot = Frame([&] {
            // White over the whole logical screen shows how far the game area reaches. The small
            // red quad, recorded later at the same depth, marks where logical (0, 0) lies.
            g->DrawRect(WHITE_COLOR, Vec3(), Size(800, 600));
            g->DrawRect(Color(1.0f, 0.0f, 0.0f, 1.0f), Vec3(), Size(8, 6));
        });
        EXPECT_EQ(shot.At(w.left, w.top), RED);
        EXPECT_EQ(shot.At(w.right, w.bottom), WHITE);
        EXPECT_EQ(shot.At(w.right, w.top), WHITE);
        // A neighbour is sampled only where there is a bar or strip. Without one, the index would
        // leave the window or wrap into another row.
        if (w.left > 0) {
            EXPECT_EQ(shot.At(w.left - 1, w.top + 10), BLACK);
            EXPECT_EQ(shot.At(w.right + 1, w.top + 10), BLACK);
        }
        if (w.top > 0) {
            EXPECT_EQ(shot.At(w.left + 10, w.top - 1), BLACK);
        }
        if (w.bottom < w.height - 1) {
            EXPECT_EQ(shot.At(w.left + 10, w.bottom + 1), BLACK);
        }
        // The mouse maps into the same area.
        EXPECT_EQ(g->WindowToLogical(w.left, w.top), Vec3(0, 0, 0));
        // The last pixel lies just short of the far corner: at 1024 wide, 1023 * 0.78125 is 799.2.
        // The tolerance covers a step of one pixel at these scales.
        Vec3 corner = g->WindowToLogical(w.right, w.bottom);
        EXPECT_NEAR(corner.x, 799, 1.5);
        EXPECT_NEAR(corner.y, 599, 1.5);
        if (w.top > 0) {
            // A point in the strip or the upper bar maps above the game area, so a negative y
            // tells it apart from a point in the game.
            EXPECT_LT(g->WindowToLogical(w.left, w.top - 1).y, 0.0f);
        }
    }
}

TEST_F(GLGraphicsTest, ResizesWithoutAGameAreaAreIgnored)
{
    // This size leaves bars of 100, so an offset reset to zero would be noticed. A window with no
    // width or height has no scale to compute, and the last good layout has to stay.
    g->Reshape(1000, 600);
    for (const auto& size : {std::pair<int, int>{0, 600}, {1000, 0}, {0, 0}}) {
        g->Reshape(size.first, size.second);
        // The client size is the game area alone, 800 x 600 here, while GetWindowSize includes the
        // bars.
        EXPECT_EQ(g->GetWindowClientSize(), Size(800, 600));
        EXPECT_EQ(g->GetUpperLeftOffset(), Vec3(100, 0, 0));
        EXPECT_EQ(g->GetDisplayScale(), 1.0f);
        EXPECT_EQ(g->GetWindowSize(), Size(1000, 600));
    }
}

// Handler i of n draws at depth offset -i/n with its own depths scaled by
// 1/n: the newest draws first yet covers the older ones.
TEST_F(GLGraphicsTest, NearerQuadsCoverFartherOnesWhateverTheOrder)
{
    Screenshot shot = Frame([&] {
        const int handlers = 3;
        const Color colours[] = {Color(1.0f, 0.0f, 0.0f, 1.0f), Color(0.0f, 1.0f, 0.0f, 1.0f),
                                 Color(0.0f, 0.0f, 1.0f, 1.0f)};
        for (int i = 0; i < handlers; ++i) {
            g->PushTransform();
            // With three handlers the offsets are 0, -1/3 and -2/3. Scaling depths by a third
            // keeps what a handler draws inside its own band, so an older one cannot reach in
            // front of a newer one.
            g->Translate(Vec3(0, 0, -static_cast<float>(i) / handlers));
            g->Scale(Vec3(1, 1, 1.0f / handlers));
            // The squares start at 0, 20 and 40 and are 100 wide. At x = 110 only the second and
            // third overlap, and at 130 the third is alone, so the samples give the whole order.
            g->DrawRect(colours[i], Vec3(-20.0f * i, 0, 0), Size(100, 100));
            g->PopTransform();
        }
        // Equal depths: the later one covers the earlier.
        g->DrawRect(Color(1.0f, 1.0f, 0.0f, 1.0f), Vec3(-400, 0, 0), Size(50, 50));
        g->DrawRect(Color(0.0f, 1.0f, 1.0f, 1.0f), Vec3(-420, 0, 0), Size(50, 50));
        // A larger anchor z is nearer though recorded first.
        g->DrawRect(Color(1.0f, 0.0f, 1.0f, 1.0f), Vec3(-600, 0, 0.5f), Size(50, 50));
        g->DrawRect(Color(1.0f, 1.0f, 1.0f, 1.0f), Vec3(-620, 0, 0), Size(50, 50));
    });
    EXPECT_EQ(shot.At(10, 50), RED);
    EXPECT_EQ(shot.At(30, 50), RED);     // the newest (i = 0) covers both others
    EXPECT_EQ(shot.At(110, 50), GREEN);  // i = 1 covers i = 2
    EXPECT_EQ(shot.At(130, 50), BLUE);
    EXPECT_EQ(shot.At(410, 20), YELLOW);
    EXPECT_EQ(shot.At(430, 20), CYAN);
    EXPECT_EQ(shot.At(630, 20), MAGENTA);
    EXPECT_EQ(shot.At(660, 20), WHITE);
}

// Both corners of a clip belong to it, so a clip from 100 to 200 lights pixel 200 as well. The two
// scaled windows check that the edges are turned into window pixels by truncation and moved by the
// bars.
TEST_F(GLGraphicsTest, ClipsToInclusivePixelRectangles)
{
    const struct {
        int width, height;
        float scale;
        int offsetX, offsetY;
    } windows[] = {{800, 600, 1.0f, 0, 0}, {1000, 700, 0.857142857f, 33, 0}, {1200, 950, 0.6666667f, 0, 25}};
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        g->Reshape(w.width, w.height);
        // The display scale is logical units per window pixel. A window of 1000 x 700 is limited
        // by its height: 600 / 700 = 0.857, so the area is 933 wide and starts at 33.
        ASSERT_NEAR(g->GetDisplayScale(), w.scale, 1e-5);
        Screenshot shot = Frame([&] {
            g->SetClip(Rect(100, 100, 200, 150));
            g->DrawRect(WHITE_COLOR, Vec3(), Size(800, 600));
            // A clip with its edges crossed narrows to the column of its left edge, and does not
            // vanish or let everything through.
            g->SetClip(Rect(300, 100, 250, 150));  // left beyond right: one pixel wide
            g->DrawRect(WHITE_COLOR, Vec3(), Size(800, 600));
            g->ClearClip();
            // This quad lies outside both clips and can show only if ClearClip really lifted them.
            g->DrawRect(WHITE_COLOR, Vec3(-500, -500, 0), Size(10, 10));
        });
        auto at = [&](float x, float y) {
            // Logical 100 at scale 0.857 is 116.67, cut to 116. With the bar of 33 that is window
            // column 149.
            return shot.At(w.offsetX + static_cast<int>(x / w.scale), w.offsetY + static_cast<int>(y / w.scale));
        };
        int left = w.offsetX + static_cast<int>(100 / w.scale);
        int right = w.offsetX + static_cast<int>(200 / w.scale);
        int top = w.offsetY + static_cast<int>(100 / w.scale);
        int bottom = w.offsetY + static_cast<int>(150 / w.scale);
        EXPECT_EQ(at(150, 125), WHITE);
        EXPECT_EQ(shot.At(left, top), WHITE);
        EXPECT_EQ(shot.At(right, bottom), WHITE);
        EXPECT_EQ(shot.At(left - 1, top + 5), BLACK);
        EXPECT_EQ(shot.At(right + 1, top + 5), BLACK);
        EXPECT_EQ(shot.At(left + 5, top - 1), BLACK);
        EXPECT_EQ(shot.At(left + 5, bottom + 1), BLACK);
        int strip = w.offsetX + static_cast<int>(300 / w.scale);
        EXPECT_EQ(shot.At(strip, top + 5), WHITE);
        EXPECT_EQ(shot.At(strip - 1, top + 5), BLACK);
        EXPECT_EQ(shot.At(strip + 1, top + 5), BLACK);
        EXPECT_EQ(at(505, 505), WHITE);  // unclipped again
        EXPECT_EQ(at(700, 300), BLACK);
    }
}

TEST_F(GLGraphicsTest, ClipsThroughTheTransform)
{
    Screenshot shot = Frame([&] {
        g->PushTransform();
        g->Translate(Vec3(200, 100, 0));
        g->Scale(Vec3(2, 2, 1));
        // The rectangle goes through the transform in force at this call and is then fixed.
        // Popping the transform leaves the clip where it is, and the full-screen quad shows its
        // bounds.
        g->SetClipTransformed(Rect(0, 0, 10, 10));  // (200, 100) to (220, 120)
        g->PopTransform();
        g->DrawRect(WHITE_COLOR, Vec3(), Size(800, 600));
    });
    EXPECT_EQ(shot.At(210, 110), WHITE);
    EXPECT_EQ(shot.At(199, 110), BLACK);
    EXPECT_EQ(shot.At(221, 110), BLACK);
    EXPECT_EQ(shot.At(210, 121), BLACK);
    // GetClip gives the transformed rectangle, in logical screen units. The clip is still set when
    // the case ends and is lifted by the next SetUp.
    EXPECT_EQ(g->GetClip(), Rect(200, 100, 220, 120));
}

TEST_F(GLGraphicsTest, VectorsDrawBarsAndZeroVectorsNothing)
{
    // DrawVector has to turn and move a bar into place. The recorded transform and GL's own matrix
    // stack are both compared afterwards, since an unbalanced push in either would shift later
    // drawing.
    const Mat4 before = g->GetTransform();
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    Screenshot shot = Frame([&] {
        // A vector of length zero has no direction to turn the bar to, so nothing may be drawn,
        // not even a dot 10 thick.
        g->DrawVector(Vec3(), Vec3(-50, -50, 0), WHITE_COLOR, 10);
        // The bar reaches half its thickness past each end: x from 298 to 402, y from 98 to 102.
        g->DrawVector(Vec3(100, 0, 0), Vec3(-300, -100, 0), WHITE_COLOR, 4);
        // At 2 thick this bar ends at y = 151, one past the vector's own end, so row 152 is black.
        g->DrawVector(Vec3(0, 50, 0), Vec3(-500, -100, 0), WHITE_COLOR, 2);
    });
    GLint depthAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depth);
    EXPECT_EQ(g->GetTransform(), before);
    EXPECT_EQ(shot.At(50, 50), BLACK);
    // From (300, 100) along +x: 4 thick, 2 beyond both ends.
    EXPECT_EQ(shot.At(350, 100), WHITE);
    EXPECT_EQ(shot.At(299, 101), WHITE);
    EXPECT_EQ(shot.At(401, 99), WHITE);
    EXPECT_EQ(shot.At(350, 103), BLACK);
    EXPECT_EQ(shot.At(350, 96), BLACK);
    EXPECT_EQ(shot.At(403, 100), BLACK);
    // From (500, 100) downwards.
    EXPECT_EQ(shot.At(500, 125), WHITE);
    EXPECT_EQ(shot.At(503, 125), BLACK);
    EXPECT_EQ(shot.At(500, 152), BLACK);
}

// Flip starts untextured whatever the last frame ended with, and a frame
// without draws still clears and shows.
TEST_F(GLGraphicsTest, FramesStartFresh)
{
    RefPtr<Image> image = MakeQuadrants(64, 64);
    // This frame ends with a textured quad over the whole screen, the state most likely to leak
    // into the next one.
    Frame([&] { g->DrawImage(image.Get(), Vec3(), Size(800, 600), Graphics::FLIP_NONE, WHITE_COLOR); });
    // A texture left in use would tint the yellow, and the black sample at (600, 500) shows that
    // the old picture was cleared.
    Screenshot plain = Frame([&] { g->DrawRect(Color(1.0f, 1.0f, 0.0f, 1.0f), Vec3(), Size(100, 100)); });
    EXPECT_EQ(plain.At(50, 50), YELLOW);
    EXPECT_EQ(plain.At(600, 500), BLACK);
    Screenshot empty = Frame([] {});
    EXPECT_EQ(empty.At(50, 50), BLACK);
}

// After a resize every image that had a texture draws again; one that was
// never finalized still has none and draws as a plain quad.
TEST_F(GLGraphicsTest, ResizeRemakesTexturesOfFinalizedImagesOnly)
{
    RefPtr<Image> image = MakeQuadrants(64, 64);
    // Four opaque blue pixels, two to a row of 8 bytes. Blue differs from the green used below, so
    // the sample tells texture from plain colour.
    unsigned char blue[16] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    RefPtr<Image> pending;
    pending.Own(g->CreateImage(blue, sizeof(blue), 2, 2, 8));
    // The resize comes while one image has its texture and the other has pixels only. It must make
    // the first anew and must not finalize the second on its own.
    g->Reshape(1200, 900);
    EXPECT_TRUE(static_cast<GLImage*>(image.Get())->HasTexture());
    EXPECT_FALSE(static_cast<GLImage*>(pending.Get())->HasTexture());
    Screenshot shot = Frame([&] {
        // At scale 2/3 the 64 logical units cover 96 window pixels, so the sample at 80 falls in
        // the lower-right quarter. The pending image's 10 units from x = 100 span 150 to 164, with
        // 157 near the middle.
        g->DrawImage(image.Get(), Vec3(), Graphics::FLIP_NONE, WHITE_COLOR);
        g->DrawImage(pending.Get(), Vec3(-100, 0, 0), Size(10, 10), Graphics::FLIP_NONE,
                     Color(0.0f, 1.0f, 0.0f, 1.0f));
    });
    EXPECT_EQ(shot.At(10, 10), RED);      // logical (7, 7) at scale 2/3
    EXPECT_EQ(shot.At(80, 80), WHITE);
    EXPECT_EQ(shot.At(157, 7), GREEN);    // no texture yet: the colour alone
    // Finalizing after the resize still works, and from here on the image shows its own pixels.
    pending->OnLoaded();
    shot = Frame([&] {
        g->DrawImage(pending.Get(), Vec3(-100, 0, 0), Size(10, 10), Graphics::FLIP_NONE, WHITE_COLOR);
    });
    EXPECT_EQ(shot.At(157, 7), BLUE);
}

TEST_F(GLGraphicsTest, FontsAreSharedPerFileAndSize)
{
    RefPtr<Font> a;
    a.Own(g->CreateFont("VeraBd.ttf", 16));
    RefPtr<Font> b;
    b.Own(g->CreateFont("VeraBd.ttf", 16));
    RefPtr<Font> c;
    c.Own(g->CreateFont("VeraBd.ttf", 20));
    RefPtr<Font> d;
    // A window font is kept apart from the game font of the same file and size, because its pixel
    // size does not follow the display scale.
    d.Own(g->CreateWindowFont("VeraBd.ttf", 16));
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_NE(a.Get(), c.Get());
    EXPECT_NE(a.Get(), d.Get());
    // Retain returns the new count. Three leaves no room for a counted reference of the renderer's
    // own, so sharing a font does not keep it alive. The Release below balances this call.
    EXPECT_EQ(a->Retain(), 3);  // a, b and this one
    a->Release();
}

// FreeType's own bitmaps of a line, laid out as the font lays out glyphs.
std::vector<int> FreeTypeCoverage(const std::string& text, int pixels, int width, int height, int baseline)
{
    FT_Library library;
    FT_Face face;
    FT_Init_FreeType(&library);
    FT_New_Face(library, FONT_PATH, 0, &face);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    // One value from 0 to 255 for each pixel of the line, row by row, starting as black
    // background.
    std::vector<int> coverage(static_cast<size_t>(width) * height, 0);
    int pen = 0;
    for (char c : text) {
        FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER);
        // The bitmap lives in the face's glyph slot and is replaced by the next FT_Load_Char, so
        // it is used up within this pass.
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // Glyph metrics are in 64ths of a pixel, so 832 >> 6 is 13. A negative left bearing, as a
        // "j" may have, is raised to 0 and the glyph is not moved back over the one before it.
        int left = std::max(0, static_cast<int>(face->glyph->metrics.horiBearingX >> 6));
        int top = static_cast<int>(face->glyph->metrics.horiBearingY >> 6);
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                int x = pen + left + static_cast<int>(column);
                // top is the glyph's height above the baseline. With a baseline of 15 and a top of
                // 12, its first row lands on row 3 of the line.
                int y = baseline - top + static_cast<int>(row);
                // x needs no lower bound, since pen starts at 0 and left is at least 0. Ink past
                // the measured width is dropped.
                if (x < width && y >= 0 && y < height) {
                    // Bitmap rows are pitch bytes apart, which need not equal the width. The value
                    // replaces what was there, so where glyph boxes overlap the later glyph
                    // counts.
                    coverage[static_cast<size_t>(y) * width + x] = bitmap.buffer[row * bitmap.pitch + column];
                }
            }
        }
        pen += static_cast<int>(face->glyph->metrics.horiAdvance >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return coverage;
}

// Each texel of the text must land on exactly one window pixel. Any resampling would blur the
// edges, and the comparison with FreeType's coverage would then fail at many pixels.
TEST_F(GLGraphicsTest, TextShowsFreeTypesGlyphsTexelForPixel)
{
    const struct {
        float scale;
        int size;
    } cases[] = {{1.0f, 16}, {0.625f, 20}};
    for (const auto& c : cases) {
        float scale = c.scale;
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        // A scale of 0.625 asks for a window of 1280 x 960. The font of size 20 is then rasterised
        // at 20 / 0.625 = 32 pixels.
        g->Reshape(static_cast<int>(800 / scale), static_cast<int>(600 / scale));
        RefPtr<Font> font;
        font.Own(g->CreateFont("VeraBd.ttf", c.size));
        const std::string text = "Glorp Brixel jq";
        int pixels = static_cast<int>(static_cast<float>(c.size) / scale);
        int width = font->GetStringWidth(text.c_str());
        int height = font->GetStringHeight(text.c_str());
        // Raw measures are window pixels and bound the comparison. The plain ones are logical
        // units, the raw ones times the scale with the fraction cut off.
        int rawWidth = static_cast<GLFont*>(font.Get())->GetRawStringWidth(text.c_str());
        int rawHeight = static_cast<GLFont*>(font.Get())->GetRawStringHeight(text.c_str());
        std::vector<int> expected =
            FreeTypeCoverage(text, pixels, rawWidth, rawHeight, font->GetStringBaseline(text.c_str()));
        EXPECT_EQ(width, static_cast<int>(rawWidth * scale));
        EXPECT_EQ(height, static_cast<int>(rawHeight * scale));

        Screenshot shot = Frame([&] {
            g->PushTransform();
            g->Translate(Vec3(100, 100, 0));
            g->DrawString(text.c_str(), font.Get(), WHITE_COLOR, Vec3());
            g->PopTransform();
        });
        int x0 = static_cast<int>(100 / scale);
        int y0 = static_cast<int>(100 / scale);
        int mismatches = 0;
        int ink = 0;
        for (int y = 0; y < rawHeight; ++y) {
            for (int x = 0; x < rawWidth; ++x) {
                int want = expected[static_cast<size_t>(y) * rawWidth + x];
                Pixel got = shot.At(x0 + x, y0 + y);
                ink += want;
                // White text on black makes each channel equal to the coverage. One step of
                // difference is allowed for rounding in the blend, but the three channels must
                // agree exactly.
                if (std::abs(got.r - want) > 1 || got.r != got.g || got.g != got.b) {
                    ++mismatches;
                }
            }
        }
        // Guards the next check, which a blank line compared with a blank window would also pass.
        EXPECT_GT(ink, 0);
        EXPECT_EQ(mismatches, 0);
        // A frame of 4 pixels around the text is searched for stray texels. ASSERT stops at the
        // first one, since a single fault here tends to bring hundreds.
        for (int y = y0 - 4; y < y0 + rawHeight + 4; ++y) {
            for (int x = x0 - 4; x < x0 + rawWidth + 4; ++x) {
                if (x < x0 || x >= x0 + rawWidth || y < y0 || y >= y0 + rawHeight) {
                    ASSERT_EQ(shot.At(x, y), BLACK) << x << "," << y;  // nothing beyond the string
                }
            }
        }
    }
}

TEST_F(GLGraphicsTest, TextTakesItsColourAndAlphaFromTheDraw)
{
    RefPtr<Font> font;
    font.Own(g->CreateFont("VeraBd.ttf", 24));
    Screenshot shot = Frame([&] {
        g->DrawString("IIII", font.Get(), Color(1.0f, 0.0f, 0.0f, 0.5f), Vec3(-100, -100, 0));
    });
    // Glyph edges are partly covered and darker, so the brightest pixel stands for a fully covered
    // one. There red is 255 * 0.5, about 128, and green and blue are 0 throughout.
    int brightest = 0;
    for (int y = 90; y < 140; ++y) {
        for (int x = 95; x < 160; ++x) {
            Pixel p = shot.At(x, y);
            brightest = std::max(brightest, p.r);
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.b, 0);
        }
    }
    EXPECT_NEAR(brightest, 128, 1);
}

TEST_F(GLGraphicsTest, LinesStepByTheirOwnHeightPlusThree)
{
    RefPtr<Font> font;
    font.Own(g->CreateFont("VeraBd.ttf", 16));
    int lineHeight = font->GetStringHeight("H");
    Screenshot shot = Frame([&] {
        // An empty line has no height of its own and adds just the gap of 3. If "H" were 12 high,
        // the lines would start at 100, 115, 130 and 133.
        g->DrawString("H\nH\n\nH", font.Get(), WHITE_COLOR, Vec3(-100, -100, 0));
        // Only x is centred. 300 is the top of the first line, not the middle of the text.
        g->DrawStringCentered("HHHH\nH", font.Get(), WHITE_COLOR, Vec3(-400, -300, 0));
        g->DrawString("", font.Get(), WHITE_COLOR, Vec3(-600, -100, 0));
        g->DrawString("   ", font.Get(), WHITE_COLOR, Vec3(-600, -100, 0));
    });
    // "H" fills its line from top to bottom; the empty line adds only 3.
    std::pair<int, int> lines = shot.InkRows(100, 130);
    EXPECT_EQ(lines.first, 100);
    // The last line starts two full steps and one bare gap below the first, and the -1 turns its
    // height into its last row. For a height of 12 that is 100 + 30 + 3 + 11 = 144.
    EXPECT_EQ(lines.second, 100 + 2 * (lineHeight + 3) + 3 + lineHeight - 1);
    EXPECT_EQ(shot.InkRows(100, 130).first, 100);
    for (int x = 100; x < 130; ++x) {
        EXPECT_EQ(shot.At(x, 100 + lineHeight + 1), BLACK);  // the gap below the first line
    }
    // Centred lines: both centred on x = 400.
    int wide = font->GetStringWidth("HHHH");
    for (int y = 300; y < 300 + lineHeight; ++y) {
        EXPECT_EQ(shot.At(400 - wide / 2 - 1, y), BLACK);
    }
    bool inkLeft = false;
    bool inkRight = false;
    for (int y = 300; y < 300 + lineHeight; ++y) {
        // Samples a few pixels inside both ends hit the outer stems of the four letters. Together
        // with the black column to the left, they show that the line is centred and not merely
        // near.
        inkLeft = inkLeft || !(shot.At(400 - wide / 2 + 2, y) == BLACK);
        inkRight = inkRight || !(shot.At(400 + wide / 2 - 3, y) == BLACK);
    }
    EXPECT_TRUE(inkLeft);
    EXPECT_TRUE(inkRight);
    EXPECT_EQ(shot.InkRows(560, 700).first, -1);  // empty and blank strings draw nothing
}

// The cache drops the string drawn longest ago once a 65th arrives. The case fills it one past its
// limit, then checks that a redraw counts as a fresh use.
TEST_F(GLGraphicsTest, StringCacheKeepsTheSixtyFourLatest)
{
    RefPtr<Font> font;
    font.Own(g->CreateFont("VeraBd.ttf", 12));
    GLFont* glFont = static_cast<GLFont*>(font.Get());
    auto label = [](int i) { return SString("Label ") + SString(i); };
    Frame([&] {
        for (int i = 0; i < 65; ++i) {
            // Steps of 9 keep the last label at y = 576, still on the screen.
            g->DrawString(label(i), font.Get(), WHITE_COLOR, Vec3(0, -9.0f * i, 0));
        }
    });
    EXPECT_FALSE(glFont->IsStringCached(label(0)));
    for (int i = 1; i < 65; ++i) {
        EXPECT_TRUE(glFont->IsStringCached(label(i))) << i;
    }
    // Drawing a cached one refreshes it; the oldest then goes.
    Frame([&] {
        // The order of these two draws is the point. Drawing label 1 first makes it recent, so
        // when label 0 returns it pushes out label 2. The other way round, label 1 would be the
        // one lost.
        g->DrawString(label(1), font.Get(), WHITE_COLOR, Vec3());
        g->DrawString(label(0), font.Get(), WHITE_COLOR, Vec3());
    });
    EXPECT_TRUE(glFont->IsStringCached(label(0)));
    EXPECT_TRUE(glFont->IsStringCached(label(1)));
    EXPECT_FALSE(glFont->IsStringCached(label(2)));

    // A resize empties both caches and the font measures at the new size.
    int width = font->GetStringWidth("Label 5");
    g->Reshape(1200, 900);
    EXPECT_FALSE(glFont->IsStringCached(label(1)));
    EXPECT_FALSE(glFont->IsGlyphCached('L'));
    // 800 logical units over 1200 pixels give 2/3, so the font of 12 is now rasterised at 18
    // pixels.
    EXPECT_FLOAT_EQ(glFont->GetScale(), 2.0f / 3.0f);
    // In logical units the text stays about as wide as before, though glyph advances are rounded
    // at a different size. The raw width grows by about half instead.
    EXPECT_NEAR(font->GetStringWidth("Label 5"), width, 2);
    EXPECT_GT(glFont->GetRawStringWidth("Label 5"), 1.5 * width - 4);
}

// The menu strip lies above the game area; the overlay draws there in
// window pixels, over everything, with fonts of fixed pixel size.
TEST_F(GLGraphicsTest, OverlayDrawsInWindowPixelsOverTheFrame)
{
    // 922 less the strip of 22 is 900, so the game area is 1200 x 900 with no bars and a scale of
    // 2/3.
    g->SetMenuStripHeight(22);
    g->Reshape(1200, 922);
    ASSERT_FLOAT_EQ(g->GetDisplayScale(), 2.0f / 3.0f);
    RefPtr<Font> font;
    font.Own(g->CreateWindowFont("VeraBd.ttf", 13));
    RefPtr<GLFont> unscaled;
    // A font without a renderer still measures, here at 13 pixels and scale 1. Equal measures show
    // that the window font did not take on the 2/3 of the display.
    unscaled.Own(new GLFont(nullptr, FONT_PATH, 13));
    EXPECT_EQ(font->GetStringHeight("File"), unscaled->GetStringHeight("File"));
    EXPECT_EQ(font->GetStringWidth("File"), unscaled->GetStringWidth("File"));
    Screenshot shot = Frame([&] {
        g->DrawRect(WHITE_COLOR, Vec3(0, 0, -0.9f), Size(800, 600));
        g->BeginWindowOverlay();
        g->PushTransform();
        // The transform is reset inside a push, so the game's own transform cannot move the strip
        // and comes back after the pop.
        g->TransformIdentity();
        // 1200 here means window pixels. Column 1199 turning blue shows that the logical width of
        // 800 no longer applies.
        g->DrawRect(Color(0.0f, 0.0f, 1.0f, 1.0f), Vec3(), Size(1200, 22));
        g->DrawRect(Color(1.0f, 0.0f, 0.0f, 1.0f), Vec3(-10, -22, 0), Size(100, 50));  // a dropdown
        g->DrawString("File", font.Get(), WHITE_COLOR, Vec3(-4, -4, 0));
        g->PopTransform();
        g->EndWindowOverlay();
    });
    EXPECT_EQ(shot.At(800, 10), BLUE);
    EXPECT_EQ(shot.At(1199, 0), BLUE);
    EXPECT_EQ(shot.At(50, 40), RED);     // over the game area
    EXPECT_EQ(shot.At(50, 80), WHITE);
    EXPECT_EQ(shot.At(800, 22), WHITE);  // the game area starts below the strip
    // The search starts from the strip's last row, so if no text is found the result is 21 and the
    // upper limit of 6 fails.
    int textTop = 21;
    for (int y = 0; y < 22; ++y) {
        for (int x = 4; x < 40; ++x) {
            // The strip is pure blue with no red in it, so a red value above 128 can come only
            // from the white text.
            if (shot.At(x, y).r > 128) {
                textTop = std::min(textTop, y);
            }
        }
    }
    EXPECT_GE(textTop, 4);
    EXPECT_LE(textTop, 6);
    EXPECT_EQ(g->WindowToLogical(0, 22), Vec3(0, 0, 0));
    // The far corner of the window, one past its last pixel, is exactly the far corner of the
    // logical screen.
    EXPECT_EQ(g->WindowToLogical(1200, 922), Vec3(800, 600, 0));
    EXPECT_LT(g->WindowToLogical(10, 5).y, 0.0f);
}

// A frame that changes part of the picture is drawn in that part alone;
// the window must then show what drawing the frame whole shows.
TEST_F(GLGraphicsTest, FramesThatChangeAPartShowWhatWholeFramesShow)
{
    // The backdrop changes colour across the whole screen. A part redrawn in the wrong place, or
    // from the wrong part of the image, would show, as it would not over a flat colour.
    RefPtr<Image> backdrop = MakeImage(64, 64, [](int x, int y) { return Pixel{x * 4, y * 4, 128}; });
    RefPtr<Image> piece = MakeQuadrants(32, 32);
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const Color green(0.0f, 1.0f, 0.0f, 1.0f);
    // An anchor is the point of the quad put on the origin.
    auto at = [](float x, float y) { return Vec3(-x, -y, 0); };
    // draw is copied into the returned function, because the argument is often a temporary that is
    // gone by the time a frame runs. The images and helpers are held by reference and outlive the
    // cases table.
    auto backdropAnd = [&](const std::function<void()>& draw) {
        return [&, draw] {
            g->DrawImage(backdrop.Get(), Vec3(0, 0, -0.5f), Size(800, 600), Graphics::FLIP_NONE, WHITE_COLOR);
            draw();
        };
    };
    // The position and the turn are copied for the same reason: they are parameters of a call that
    // has ended. The piece is anchored at its centre, so it turns in place.
    auto pieceAt = [&](float x, float y, float turn) {
        return backdropAnd([&, x, y, turn] {
            g->PushTransform();
            g->Translate(Vec3(x, y, 0));
            g->Rotate(turn);
            g->DrawImage(piece.Get(), piece->GetCenter(), Graphics::FLIP_NONE, WHITE_COLOR);
            g->PopTransform();
        });
    };
    auto redAtAlpha = [&](float alpha) {
        return backdropAnd([&, alpha] { g->DrawRect(Color(1.0f, 0.0f, 0.0f, alpha), at(300, 300), Size(50, 40)); });
    };
    // The squares overlap from (530, 130) to (560, 160), where the one recorded later shows. The
    // redrawn part must keep that order and not just fill in each square.
    auto stacked = [&](bool redOnTop) {
        return backdropAnd([&, redOnTop] {
            g->DrawRect(redOnTop ? green : red, at(500, 100), Size(60, 60));
            g->DrawRect(redOnTop ? red : green, at(530, 130), Size(60, 60));
        });
    };
    // The clip covers columns 200 to 299. At 250 the 32-wide piece lies wholly inside, and at 285
    // it would reach 316, so its last 17 columns are cut. The redrawn part must respect the clip
    // as well.
    auto clippedAt = [&](float x) {
        return backdropAnd([&, x] {
            g->SetClip(Rect(200, 400, 299, 469));
            g->DrawImage(piece.Get(), at(x, 420), Graphics::FLIP_NONE, WHITE_COLOR);
            g->ClearClip();
        });
    };
    // The bar of 2000 is wider than any window below, so it fills the strip in each. Where the
    // strip is 0 high, it lies over the top of the game area instead.
    auto stripMarkAt = [&](float x) {
        return backdropAnd([&, x] {
            g->BeginWindowOverlay();
            g->PushTransform();
            g->TransformIdentity();
            g->DrawRect(Color(0.0f, 0.0f, 1.0f, 1.0f), Vec3(), Size(2000, 22));
            g->DrawRect(WHITE_COLOR, Vec3(-x, -4, 0), Size(30, 14));
            g->PopTransform();
            g->EndWindowOverlay();
        });
    };
    // The two quads move in opposite corners. One box around both would take in most of the
    // window, but the limit of 1/40 set for this case holds only if each corner gets a box of its
    // own.
    auto cornersAt = [&](float shift) {
        return backdropAnd([&, shift] {
            g->DrawImage(piece.Get(), at(20 + shift, 20), Graphics::FLIP_NONE, WHITE_COLOR);
            g->DrawRect(green, at(300, 250), Size(200, 100));  // unchanged, between the two
            g->DrawRect(red, at(740 - shift, 550), Size(40, 30));
        });
    };
    // No backdrop: the part the piece leaves beside the panel must show
    // the cleared window again, though the panel covers some of the part.
    auto besidePanel = [&](float x) {
        return [&, x] {
            g->DrawImage(backdrop.Get(), at(200, 200), Size(100, 100), Graphics::FLIP_NONE, WHITE_COLOR);
            g->DrawImage(piece.Get(), at(x, 230), Graphics::FLIP_NONE, WHITE_COLOR);
        };
    };
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> after;
        // Multiplying the area by this avoids a rounded division: at 4 the drawn part of an 800 x
        // 600 window must stay under 120000 pixels.
        long shareOfWindow;  // the drawn part is under 1 / this of the window
    } cases[] = {
        {"a piece moves", pieceAt(100, 100, 0), pieceAt(131.5f, 112.25f, 0), 4},
        {"a piece turns", pieceAt(400, 200, 0), pieceAt(400, 200, 0.7f), 4},
        {"only the alpha changes", redAtAlpha(1.0f), redAtAlpha(0.5f), 4},
        {"two quads change places in the order", stacked(false), stacked(true), 4},
        {"a clipped piece slides out of its clip", clippedAt(250), clippedAt(285), 4},
        {"a mark moves in the strip", stripMarkAt(40), stripMarkAt(300), 4},
        {"two corners change", cornersAt(0), cornersAt(6), 40},
        {"a piece moves from beside a panel onto it", besidePanel(180), besidePanel(230), 4},
    };
    // The windows are one at the natural scale, one with a strip and bars at the sides, and one
    // with a strip and a scale of 1.5 pixels to the unit.
    const struct {
        int width, height, strip;
    } windows[] = {{800, 600, 0}, {1000, 622, 22}, {1200, 922, 22}};
    for (const auto& w : windows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in " << w.width << "x" << w.height);
            g->SetMenuStripHeight(w.strip);
            g->Reshape(w.width, w.height);
            // This frame must be the one on display when the next is flipped, as the redrawn part
            // is worked out from the difference between them. Nothing may be drawn in between.
            Screenshot before = Frame(c.before);
            Screenshot part = Frame(c.after);
            const DamageBoxes& drawn = g->GetLastRedrawBoxes();
            // Something must have been drawn, but less than the case's share. Otherwise the
            // comparison below would only set one whole frame against another.
            EXPECT_FALSE(drawn.IsEmpty());
            EXPECT_LT(drawn.Area() * c.shareOfWindow, static_cast<long>(w.width) * w.height) << "drawn whole";
            // Guards against a case whose two pictures look alike, which would pass even if the
            // change were never drawn.
            EXPECT_GT(part.CountDifferences(before), 0);
            // The same frame again would count as already shown and draw nothing. Forgetting the
            // shown one forces a full drawing to compare with.
            g->ForgetShownFrame();
            Screenshot whole = Frame(c.after);
            EXPECT_EQ(part.CountDifferences(whole), 0);
        }
    }
}

// A quad painted over wholly by a later opaque one is left out of the
// drawing; the pixels must stay exactly those of the same frame drawn in
// full. An alpha a hair under one draws the same pixels, but the cover is
// no longer opaque and nothing is left out: that frame is the reference.
TEST_F(GLGraphicsTest, QuadsPaintedOverAreLeftOutWithoutChangingAPixel)
{
    RefPtr<Image> backdrop = MakeImage(64, 64, [](int x, int y) { return Pixel{x * 4, y * 4, 128}; });
    // Stripes one texel wide differ sharply from the cover, so a single wrong pixel along a rim is
    // counted.
    RefPtr<Image> stripes = MakeImage(16, 16, [](int x, int) { return x % 2 == 0 ? YELLOW : MAGENTA; });
    RefPtr<Image> cover = MakeImage(40, 30, [](int x, int y) { return Pixel{x * 6, 255 - y * 8, (x + y) * 3}; });
    // A white texel comes to 255 * 0.9999 = 254.97 and rounds back to 255, so the picture is the
    // same while the cover no longer counts as opaque.
    const float NOT_QUITE_ONE = 0.9999f;
    auto at = [](float x, float y) { return Vec3(-x, -y, 0); };
    // Beneath the cover: one a little larger, whose rim must still show; a
    // quad well inside it, a translucent one inside it, and one across its
    // edge that must still show beside it.
    auto beneath = [&](float x, float y, float w, float h) {
        // Sizes follow the cover's, so each case puts the same arrangement beneath itself at its
        // own place and scale.
        g->DrawImage(backdrop.Get(), Vec3(), Size(800, 600), Graphics::FLIP_NONE, WHITE_COLOR);
        // It reaches 0.6 units past the cover on each side. Leaving it out because it is nearly
        // hidden would lose its rim.
        g->DrawImage(stripes.Get(), at(x - 0.6f, y - 0.6f), Size(w + 1.2f, h + 1.2f), Graphics::FLIP_NONE,
                     WHITE_COLOR);
        g->DrawImage(stripes.Get(), at(x + w * 0.3f, y + h * 0.3f), Size(w * 0.4f, h * 0.4f), Graphics::FLIP_NONE,
                     WHITE_COLOR);
        // A translucent quad may be left out as well when something opaque lies over it: what
        // matters is the cover and not the quad beneath.
        g->DrawRect(Color(0.0f, 1.0f, 0.0f, 0.5f), at(x + w * 0.1f, y + h * 0.6f), Size(w * 0.3f, h * 0.3f));
        g->DrawImage(stripes.Get(), at(x - 8, y + h * 0.5f), Size(20, 20), Graphics::FLIP_NONE, WHITE_COLOR);
    };
    // Returns a drawing that still waits for the cover's alpha, so one and the same scene serves
    // for the reference and for the covered frame.
    auto imageCover = [&](float x, float y, float w, float h, Graphics::FlipType flip) {
        return [&, x, y, w, h, flip](float alpha) {
            beneath(x, y, w, h);
            g->DrawImage(cover.Get(), at(x, y), Size(w, h), flip, Color(1.0f, 1.0f, 1.0f, alpha));
        };
    };
    auto rectCover = [&](float x, float y, float w, float h) {
        return [&, x, y, w, h](float alpha) {
            beneath(x, y, w, h);
            g->DrawRect(Color(0.2f, 0.4f, 0.6f, alpha), at(x, y), Size(w, h));
        };
    };
    auto clippedCover = [&](float x, float y, float w, float h) {
        return [&, x, y, w, h](float alpha) {
            beneath(x, y, w, h);
            // Only the cover is clipped, not the quads beneath. In the case below the cover hides
            // from (510, 305) to (660, 445), and what lies outside that must still be drawn.
            g->SetClip(Rect(x + 10, y + 5, x + w * 0.8f, y + h - 5));
            g->DrawImage(cover.Get(), at(x, y), Size(w, h), Graphics::FLIP_NONE, Color(1.0f, 1.0f, 1.0f, alpha));
            g->ClearClip();
        };
    };
    // Here the cover's place and size are known only after the transform: 100 x 70 at 2.3 becomes
    // 230 x 161. A test on the untransformed sizes would pick the wrong quads.
    auto movedCover = [&](float x, float y, float w, float h, float scale) {
        return [&, x, y, w, h, scale](float alpha) {
            g->PushTransform();
            g->Translate(Vec3(x, y, 0));
            g->Scale(Vec3(scale, scale, 1));
            beneath(0, 0, w, h);
            g->DrawImage(cover.Get(), Vec3(), Size(w, h), Graphics::FLIP_NONE, Color(1.0f, 1.0f, 1.0f, alpha));
            g->PopTransform();
        };
    };
    // Sorted after the quad beneath by its anchor's depth, but drawn
    // farther than it: the depth test keeps that quad in front.
    auto coverBehind = [&](float x, float y, float w, float h) {
        return [&, x, y, w, h](float alpha) {
            g->DrawImage(backdrop.Get(), Vec3(), Size(800, 600), Graphics::FLIP_NONE, WHITE_COLOR);
            g->PushTransform();
            g->Translate(Vec3(0, 0, 0.3f));
            g->DrawImage(stripes.Get(), at(x + 20, y + 20), Size(40, 40), Graphics::FLIP_NONE, WHITE_COLOR);
            g->PopTransform();
            g->DrawImage(cover.Get(), Vec3(-x, -y, 0.5f), Size(w, h), Graphics::FLIP_NONE,
                         Color(1.0f, 1.0f, 1.0f, alpha));
        };
    };
    const struct {
        const char* name;
        std::function<void(float)> draw;  // given the cover's alpha
        // Whether at least one quad should be left out when the cover is opaque. The exact number
        // is not checked, since it depends on the case.
        bool hides;
    } cases[] = {
        {"an image on whole units", imageCover(100, 100, 200, 150, Graphics::FLIP_NONE), true},
        {"an image between pixels", imageCover(131.3f, 77.6f, 157.45f, 121.2f, Graphics::FLIP_NONE), true},
        {"an image stretched far", imageCover(300, 200, 480, 360, Graphics::FLIP_NONE), true},
        {"an image shrunk", imageCover(50, 400, 30.5f, 22.5f, Graphics::FLIP_NONE), true},
        {"an image flipped both ways", imageCover(420.5f, 60.25f, 300, 200, Graphics::FLIP_BOTH), true},
        {"a tinted rectangle", rectCover(240.7f, 310.2f, 170, 90), true},
        {"a clipped image", clippedCover(500, 300, 200, 150), true},
        {"an image partly off the screen", imageCover(650, 480, 300, 200, Graphics::FLIP_NONE), true},
        {"an image scaled by the transform", movedCover(90.5f, 250.5f, 100, 70, 2.3f), true},
        {"an image behind a quad drawn before it", coverBehind(200, 150, 200, 150), false},
    };
    const struct {
        int width, height, strip;
    } windows[] = {{800, 600, 0}, {1000, 622, 22}, {1200, 922, 22}};
    for (const auto& w : windows) {
        g->SetMenuStripHeight(w.strip);
        g->Reshape(w.width, w.height);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in " << w.width << "x" << w.height);
            g->ForgetShownFrame();
            // The reference comes first, and the check on the next line makes sure that nothing
            // was left out of it. A hidden quad there would make it worthless as a reference.
            Screenshot reference = Frame([&] { c.draw(NOT_QUITE_ONE); });
            EXPECT_EQ(g->GetLastFrameHiddenQuads(), 0);
            // The two frames differ in the cover's alpha alone. Without this call the second would
            // be drawn only in part, and this comparison is about whole frames.
            g->ForgetShownFrame();
            Screenshot covered = Frame([&] { c.draw(1.0f); });
            // Checks both directions: quads must be left out where they are hidden, and none where
            // the cover turns out to be behind.
            EXPECT_EQ(g->GetLastFrameHiddenQuads() > 0, c.hides);
            EXPECT_EQ(covered.CountDifferences(reference), 0);
            // Drawn in part, over the reference: the cover's alpha changed.
            Screenshot part = Frame([&] { c.draw(NOT_QUITE_ONE); });
            // Goes back to the reference by a partial redraw, so quads left out of the frame
            // before must reappear in full once the cover stops hiding them.
            EXPECT_EQ(part.CountDifferences(reference), 0);
        }
    }
}

// Drawing the same calls again must cost nothing, yet the window has to keep its picture. An empty
// set of redraw boxes shows the first, the equal shots the second.
TEST_F(GLGraphicsTest, AFrameLikeTheOneShownDrawsNothing)
{
    RefPtr<Image> piece = MakeQuadrants(32, 32);
    auto draw = [&] {
        g->DrawRect(WHITE_COLOR, Vec3(), Size(800, 600));
        g->DrawImage(piece.Get(), Vec3(-100, -100, 0), Graphics::FLIP_NONE, WHITE_COLOR);
    };
    Screenshot first = Frame(draw);
    Screenshot again = Frame(draw);
    EXPECT_TRUE(g->GetLastRedrawBoxes().IsEmpty());
    EXPECT_EQ(again.CountDifferences(first), 0);
    // Uncovered, the window has lost its picture: the same frame is drawn whole.
    g->ForgetShownFrame();
    Frame(draw);
    // ASSERT protects the index on the next line, which an empty list would make invalid.
    ASSERT_EQ(g->GetLastRedrawBoxes().GetBoxes().size(), 1u);
    EXPECT_EQ(g->GetLastRedrawBoxes().GetBoxes()[0], (PixelBox{0, 0, 800, 600}));
}

// A texture's name is free again once it is deleted, and the next texture
// made may get it with other pixels: the same quads no longer mean the
// same picture, so the frame after a deletion is drawn whole.
TEST_F(GLGraphicsTest, AFrameAfterATextureIsDeletedIsDrawnWhole)
{
    // Both images have the same size and are drawn at the same place in the same colour, so the
    // two frames can differ in nothing but the texture.
    RefPtr<Image> first = MakeImage(16, 16, [](int, int) { return RED; });
    RefPtr<Image> second = MakeImage(16, 16, [](int, int) { return GREEN; });
    // The closure keeps a plain pointer and no reference. That lets the image die below, so the
    // function must run while its image still lives.
    auto draw = [&](Image* image) {
        return [&, image] { g->DrawImage(image, Vec3(-100, -100, 0), Graphics::FLIP_NONE, WHITE_COLOR); };
    };
    EXPECT_EQ(Frame(draw(first.Get())).At(108, 108), RED);
    // This drops the last reference, which destroys the image and its texture. The second image
    // was made earlier and so has a name of its own, but the rule holds after a deletion whichever
    // texture comes next.
    first = nullptr;
    EXPECT_EQ(Frame(draw(second.Get())).At(108, 108), GREEN);
    ASSERT_EQ(g->GetLastRedrawBoxes().GetBoxes().size(), 1u);
    EXPECT_EQ(g->GetLastRedrawBoxes().GetBoxes()[0], (PixelBox{0, 0, 800, 600}));
}

}  // namespace
