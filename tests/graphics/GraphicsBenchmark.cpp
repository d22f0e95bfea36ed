// Times one frame of 500 textured quads and 50 strings: recording, drawing
// and the buffer swap, with glFinish so the software renderer's work is
// counted; then the quads alone, the strings alone and an empty frame, to
// show where the time goes. The hash of the last full frame's pixels lets a
// change to the renderer show that it draws the same picture.
// Run under a display: with-display.sh graphics_benchmark [frames]

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GL/gl.h>
#include <SDL.h>

#include "graphics/Font.h"
#include "graphics/GLGraphics.h"
#include "graphics/Image.h"
#include "util/Color.h"
#include "util/RefPtr.h"

namespace {

const int QUADS = 500;
const int STRINGS = 50;

RefPtr<Image> MakeImage(Graphics* graphics, int size, unsigned char shade)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * size * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = shade;
        pixels[i + 1] = static_cast<unsigned char>(i / 4 % 256);
        pixels[i + 2] = static_cast<unsigned char>(255 - shade);
        pixels[i + 3] = static_cast<unsigned char>(128 + i / 8 % 128);
    }
    RefPtr<Image> image;
    image.Own(graphics->CreateImage(pixels.data(), pixels.size(), size, size, size * 4));
    image->OnLoaded();
    return image;
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Scene {
    GLGraphics* graphics;
    std::vector<RefPtr<Image>> images;
    RefPtr<Font> font;
    std::vector<SString> texts;

    void Record(int frame, bool quads, bool strings)
    {
        for (int i = 0; quads && i < QUADS; ++i) {
            graphics->PushTransform();
            graphics->Translate(Vec3(static_cast<float>((i * 37 + frame) % 760), static_cast<float>(i * 53 % 560),
                                     static_cast<float>(i % 7) / 10.0f));
            graphics->Rotate(static_cast<float>(i) * 0.01f);
            graphics->DrawImage(images[i % 4].Get(), images[i % 4]->GetCenter(), Size(40, 40), Graphics::FLIP_NONE,
                                Color(1.0f, 1.0f, 1.0f, 0.9f));
            graphics->PopTransform();
        }
        for (int i = 0; strings && i < STRINGS; ++i) {
            graphics->DrawString(texts[i], font.Get(), Color(1.0f, 1.0f, 0.5f, 1.0f),
                                 Vec3(-static_cast<float>(i % 5 * 160), -static_cast<float>(i / 5 * 55), 0.5f));
        }
    }
};

struct Timings {
    std::vector<double> record;
    std::vector<double> total;

    static double Median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
};

// Frame 0 is left out: it also rasterises every string.
Timings Run(Scene& scene, int frames, bool quads, bool strings)
{
    Timings timings;
    for (int frame = 0; frame < frames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        scene.graphics->ClearScreen();
        scene.Record(frame, quads, strings);
        auto recorded = std::chrono::steady_clock::now();
        scene.graphics->Flip();
        glFinish();
        auto end = std::chrono::steady_clock::now();
        if (frame > 0) {
            timings.record.push_back(Milliseconds(recorded - start));
            timings.total.push_back(Milliseconds(end - start));
        }
    }
    return timings;
}

// FNV-1a over the last frame's RGBA bytes, read from the back buffer:
// Mesa's software renderer keeps it after the swap (its front buffer reads
// back as blank).
uint32_t FrameHash(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    uint32_t hash = 2166136261u;
    for (unsigned char byte : pixels) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

}  // namespace

int main(int argc, char** argv)
{
    // A smaller count suits profiling under valgrind.
    const int frames = argc > 1 ? std::max(2, std::atoi(argv[1])) : 300;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    {
        GLGraphics graphics(GLORP_RESOURCES_DIR, 800, 600);
        Scene scene{&graphics, {}, {}, {}};
        for (int i = 0; i < 4; ++i) {
            scene.images.push_back(MakeImage(&graphics, 64, static_cast<unsigned char>(60 * i)));
        }
        scene.font.Own(graphics.CreateFont("VeraBd.ttf", 16));
        for (int i = 0; i < STRINGS; ++i) {
            scene.texts.push_back(SString("Score line ") + SString(i * 137));
        }

        Timings full = Run(scene, frames, true, true);
        uint32_t hash = FrameHash(800, 600);
        double sum = 0;
        for (double t : full.total) {
            sum += t;
        }
        std::vector<double> sorted = full.total;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%d quads + %d strings, %d frames: work per frame mean %.2f ms, median %.2f ms, "
                    "95th percentile %.2f ms; recording alone median %.3f ms (frame budget 16 ms)\n",
                    QUADS, STRINGS, frames - 1, sum / sorted.size(), Timings::Median(full.total),
                    sorted[sorted.size() * 95 / 100], Timings::Median(full.record));
        std::printf("quads alone: median %.2f ms; strings alone: median %.2f ms\n",
                    Timings::Median(Run(scene, frames, true, false).total),
                    Timings::Median(Run(scene, frames, false, true).total));
        std::printf("empty frame (clear and swap only): median %.2f ms\n",
                    Timings::Median(Run(scene, frames, false, false).total));
        std::printf("last full frame's pixel hash: %08x\n", hash);
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
    SDL_Quit();
    return 0;
}
