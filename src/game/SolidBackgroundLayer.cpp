/*
 * Draws one rectangle of the metrics' board size in the colour last set.
 */
#include "game/SolidBackgroundLayer.h"

#include "game/BoardMetrics.h"
#include "graphics/Graphics.h"

void SolidBackgroundLayer::DrawLayer(Application*, Graphics* graphics, GlorpBoard*, const BoardMetrics* metrics)
{
    graphics->DrawRect(m_color, Vec3(), metrics->boardSize);
}
