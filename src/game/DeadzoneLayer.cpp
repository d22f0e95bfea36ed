/*
 * Paints the dead zone in two steps, the tiled bricks and then the floor bar over them, each
 * placed relative to the step before.
 */
#include "game/DeadzoneLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "asset/Theme.h"
#include "game/BoardMetrics.h"
#include "game/GameImages.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"

void DeadzoneLayer::DrawLayer(Application* application, Graphics* graphics, GlorpBoard*, const BoardMetrics* metrics)
{
    Image* blocks = GetGameImage(application->GetTheme(), IMAGE_RED_BLOCKS);
    Image* bar = GetGameImage(application->GetTheme(), IMAGE_SILVER_BAR);
    // The transform is left changed on return, because BoardView wraps each layer in its own push
    // and pop.
    graphics->Translate(metrics->deadzoneOrigin);
    graphics->DrawImageTiled(blocks, Vec3(), Size(metrics->boardSize.width,
                                                  metrics->boardSize.height - metrics->deadzoneOrigin.y),
                             Graphics::FLIP_NONE);
    // The floor: one copy across the board's width, at most a row tall.
    graphics->Translate(Vec3(0, 128, 0));
    float barWidth = static_cast<float>(bar->GetWidth());
    float barHeight = static_cast<float>(bar->GetHeight());
    float s = metrics->boardSize.width / barWidth;
    graphics->Scale(Vec3(s, s, 1));
    // Sizes here are multiplied by s, so the row limit is divided by it: a 272-wide bar on a
    // 544-wide board gives s = 2 and a limit of 32, drawn 64 high.
    graphics->DrawImageTiled(bar, Vec3(), Size(barWidth, std::min(barHeight, 64 / s)), Graphics::FLIP_NONE);
}
