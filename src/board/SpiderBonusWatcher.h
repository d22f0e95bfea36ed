#pragma once

// Credits the spider player with the end-of-level bonus: while registered,
// whatever the cannon player's score gains is added to the spider's score
// as well.

#include "app/UpdateHandler.h"

class GameModel;
class Spider;

class SpiderBonusWatcher : public UpdateHandler {
public:
    // Remembers the model's score now. The spider rule set unregisters the
    // watcher before the spider or the model goes.
    SpiderBonusWatcher(Spider* spider, GameModel* model);

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~SpiderBonusWatcher() override = default;

private:
    Spider* m_spider;
    GameModel* m_model;
    int m_lastScore;
};
