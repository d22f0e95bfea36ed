#pragma once

// A colour over the whole board, dead zone included: the game's dimmer.

#include "game/BoardViewLayer.h"
#include "util/Color.h"

class SolidBackgroundLayer : public BoardViewLayer {
public:
    explicit SolidBackgroundLayer(const Color& color) : m_color(color) {}

    void SetColor(const Color& color) { m_color = color; }
    const Color& GetColor() const { return m_color; }

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~SolidBackgroundLayer() override = default;

private:
    Color m_color;
};
