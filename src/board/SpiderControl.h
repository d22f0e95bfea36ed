#pragma once

// The spider player's keys: w, a, s, d or the arrows move the cursor (with
// the web animation and sound), space sends the spider to the cursor. Keys
// always go on to the older input handlers too, so both players can play.

#include "app/InputHandler.h"
#include "util/RefPtr.h"

class GameModel;
class SpiderMover;
class Spider;
class WebSlinger;

class SpiderControl : public InputHandler {
public:
    // The spider rule set stops and removes the control before the spider or
    // the model goes.
    SpiderControl(Spider* spider, GameModel* model);

    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;

    // Unregisters the animations the control started that are still running.
    void Stop(Application* application);

protected:
    ~SpiderControl() override;

private:
    void SlingWeb(Application* application);

    Spider* m_spider;
    GameModel* m_model;
    RefPtr<WebSlinger> m_slinger;
    RefPtr<SpiderMover> m_mover;
};
