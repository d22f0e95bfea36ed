/*
 * Fits the logical aspect into the window below the strip, then derives the scale, the offset and
 * the whole-number viewport from that one size.
 */
#include "graphics/ViewportFit.h"

bool ViewportFit::Compute(int displayWidth, int displayHeight, int windowWidth, int windowHeight, int stripHeight,
                          ViewportFit* fit)
{
    int areaHeight = windowHeight - stripHeight;
    if (windowWidth < 1 || areaHeight < 1 || displayWidth < 1 || displayHeight < 1) {
        return false;
    }
    float aspect = static_cast<float>(displayWidth) / static_cast<float>(displayHeight);
    float width = static_cast<float>(windowWidth);
    float height = static_cast<float>(areaHeight);
    // An area wider than the aspect is bound by its height and gets bars left and right; otherwise
    // its width decides. For a logical 800 by 600, an area of 1000 by 600 gives 800 by 600 and a
    // scale of 1.
    if (width >= aspect * height) {
        fit->size = Size(aspect * height, height);
    } else {
        fit->size = Size(width, width / aspect);
    }
    fit->scale = static_cast<float>(displayWidth) / fit->size.width;
    // Whole-pixel halves of the window: a spare pixel lies right or below.
    fit->offset = Vec3(static_cast<float>(windowWidth / 2) - fit->size.width * 0.5f,
                       static_cast<float>(stripHeight + areaHeight / 2) - fit->size.height * 0.5f, 0.0f);
    fit->glX = static_cast<int>(fit->offset.x);
    // OpenGL counts y from the bottom, so this is the space left below the game area.
    fit->glY = static_cast<int>(static_cast<float>(windowHeight) - fit->offset.y - fit->size.height);
    fit->glWidth = static_cast<int>(fit->size.width);
    fit->glHeight = static_cast<int>(fit->size.height);
    return true;
}
