// Times one frame of 500 textured quads and 50 strings: recording, drawing
// and the buffer swap, with glFinish so the software renderer's work is
// counted. Run under a display: with-display.sh graphics_benchmark

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <GL/gl.h>
#include <SDL.h>

#include "graphics/Font.h"
#include "graphics/GLGraphics.h"
#include "graphics/Image.h"
#include "util/Color.h"
#include "util/RefPtr.h"

namespace {

const int FRAMES = 300;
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

}  // namespace

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    {
        GLGraphics graphics(GLORP_RESOURCES_DIR, 800, 600);
        std::vector<RefPtr<Image>> images;
        for (int i = 0; i < 4; ++i) {
            images.push_back(MakeImage(&graphics, 64, static_cast<unsigned char>(60 * i)));
        }
        RefPtr<Font> font;
        font.Own(graphics.CreateFont("VeraBd.ttf", 16));
        std::vector<SString> texts;
        for (int i = 0; i < STRINGS; ++i) {
            texts.push_back(SString("Score line ") + SString(i * 137));
        }

        std::vector<double> record;
        std::vector<double> total;
        for (int frame = 0; frame < FRAMES; ++frame) {
            auto start = std::chrono::steady_clock::now();
            graphics.ClearScreen();
            for (int i = 0; i < QUADS; ++i) {
                graphics.PushTransform();
                graphics.Translate(Vec3(static_cast<float>((i * 37 + frame) % 760), static_cast<float>(i * 53 % 560),
                                        static_cast<float>(i % 7) / 10.0f));
                graphics.Rotate(static_cast<float>(i) * 0.01f);
                graphics.DrawImage(images[i % 4].Get(), images[i % 4]->GetCenter(), Size(40, 40),
                                   Graphics::FLIP_NONE, Color(1.0f, 1.0f, 1.0f, 0.9f));
                graphics.PopTransform();
            }
            for (int i = 0; i < STRINGS; ++i) {
                graphics.DrawString(texts[i], font.Get(), Color(1.0f, 1.0f, 0.5f, 1.0f),
                                    Vec3(-static_cast<float>(i % 5 * 160), -static_cast<float>(i / 5 * 55), 0.5f));
            }
            auto recorded = std::chrono::steady_clock::now();
            graphics.Flip();
            glFinish();
            auto end = std::chrono::steady_clock::now();
            if (frame > 0) {  // the first frame also rasterises every string
                record.push_back(Milliseconds(recorded - start));
                total.push_back(Milliseconds(end - start));
            } else {
                std::printf("first frame (strings rasterised): %.2f ms\n", Milliseconds(end - start));
            }
        }
        std::sort(record.begin(), record.end());
        std::sort(total.begin(), total.end());
        double sum = 0;
        for (double t : total) {
            sum += t;
        }
        std::printf("%d quads + %d strings, %d frames: work per frame mean %.2f ms, median %.2f ms, "
                    "95th percentile %.2f ms; recording alone median %.3f ms (frame budget 16 ms)\n",
                    QUADS, STRINGS, FRAMES - 1, sum / total.size(), total[total.size() / 2],
                    total[total.size() * 95 / 100], record[record.size() / 2]);
        // What a frame without draws costs: clearing and showing the window.
        std::vector<double> empty;
        for (int frame = 0; frame < FRAMES; ++frame) {
            auto start = std::chrono::steady_clock::now();
            graphics.ClearScreen();
            graphics.Flip();
            glFinish();
            empty.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        }
        std::sort(empty.begin(), empty.end());
        std::printf("empty frame (clear and swap only): median %.2f ms\n", empty[empty.size() / 2]);
        std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    }
    SDL_Quit();
    return 0;
}
