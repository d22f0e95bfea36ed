/*
 * Turns the board's push level into a distance d and fills the space from the top edge down to d,
 * the plate first and then the pistons in what is left above it.
 */
#include "game/GlorpPressLayer.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "board/GlorpBoard.h"
#include "game/BoardMetrics.h"
#include "game/GameImages.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"

void GlorpPressLayer::DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                                const BoardMetrics* metrics)
{
    float d = static_cast<float>(board->GetPushLevel() * GlorpBoard::CELL_SIZE);
    if (d <= 0) {
        return;
    }
    Image* plate = GetGameImage(application->GetTheme(), IMAGE_METAL_PRESS);
    Image* piston = GetGameImage(application->GetTheme(), IMAGE_SCREW);
    float w = metrics->boardSize.width;
    // The plate keeps its aspect: a 256 by 32 image on a board 512 wide becomes 64 high. The
    // anchor is subtracted from the origin, so sh - d puts the plate's bottom edge at d.
    float sh = w / static_cast<float>(plate->GetWidth()) * static_cast<float>(plate->GetHeight());
    graphics->DrawImage(plate, Vec3(0, sh - d, 0), Size(w, sh), Graphics::FLIP_NONE, Color::White);

    float length = d - sh;
    if (length <= 0) {
        return;
    }
    float pistonWidth = static_cast<float>(piston->GetWidth());
    const Rect whole(0, 0, 1, 1);
    // Each piston is centred on a third of the width.
    for (float x : {w / 3 - pistonWidth / 2, 2 * w / 3 - pistonWidth / 2}) {
        graphics->DrawPartialImageTiled(piston, Vec3(-x, 0, 0), Size(pistonWidth, length), whole,
                                        Graphics::FLIP_NONE, Color::White);
    }
}
