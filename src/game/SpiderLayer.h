#pragma once

// The spider of a two-player game over the board: the piece it carries
// while it moves, its web strand towards the cursor, the spider itself, and
// the corner web with the spider's next piece below the board. The spider
// and its carried piece move down with the board's push; the corner does not.

#include "game/BoardViewLayer.h"
#include "util/RefPtr.h"

class GlorpSet;
class Spider;
class Sprite;

class SpiderLayer : public BoardViewLayer {
public:
    // The spider is not owned; it lives as long as the game's rule set.
    SpiderLayer(Spider* spider, GlorpSet* set);

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~SpiderLayer() override;

private:
    Spider* m_spider;
    RefPtr<GlorpSet> m_set;
    // Made at the first draw, once the game's theme images are loaded.
    RefPtr<Sprite> m_webSprite;
};
