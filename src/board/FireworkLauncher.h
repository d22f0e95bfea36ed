#pragma once

// Fireworks over a cleared board: `count` bursts at random places, spread
// evenly over `durationMs` (one in the first update at or after each
// duration / count step; a late update launches the missed ones together).
// A theme without the firework sounds gets none.

#include "app/UpdateHandler.h"

class GameModel;

class FireworkLauncher : public UpdateHandler {
public:
    FireworkLauncher(GameModel* model, int count, unsigned int durationMs);

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~FireworkLauncher() override;

private:
    void Launch(Application* application);

    GameModel* m_model;
    int m_count;
    int m_launched = 0;
    unsigned int m_duration;
};
