#pragma once

// The load of a level's background. A loaded image is cross-faded in; a
// background that fails is dropped from the player's enabled backgrounds and
// another one is tried, never a path that has already failed for this level.
// When nothing could be loaded the level opens over the old background. In
// every case the level begins exactly once.

#include <memory>
#include <set>

#include "asset/AssetLoadHandler.h"
#include "util/SString.h"

#include "asset/AssetGroup.h"

class Application;
class BoardView;
class Preference;
class GameplayState;
class Rules;

// A level's background: the rule set's package image, or one that the
// settings store picks from the enabled backgrounds (the blank background
// when none is left).
void ChooseLevelBackground(Rules* rules, Preference* preference, SString* path, AssetGroup::PathType* kind);

class BGLoadHandler : public AssetLoadHandler {
public:
    using FailedPaths = std::set<SString>;

    // `handle` is the background's entry in the group this handler loads.
    BGLoadHandler(Application* application, GameplayState* state, BoardView* boardView, int handle, Rules* rules,
                  std::shared_ptr<FailedPaths> failed = std::make_shared<FailedPaths>());

    // Queues `group` with this handler, and the state disarms the handler
    // when the level or the game goes.
    void Start(AssetGroup* group);
    // From now on every callback does nothing.
    void Disarm() { m_armed = false; }

    void OnGroupLoaded(AssetGroup* group) override;
    void OnLoadProgress(AssetGroup* group, int index) override;
    void OnLoadFail(AssetGroup* group, SString path) override;

protected:
    ~BGLoadHandler() override = default;

private:
    Application* m_application;
    GameplayState* m_state;
    BoardView* m_boardView;
    int m_handle;
    Rules* m_rules;
    std::shared_ptr<FailedPaths> m_failed;  // shared by the attempts of one level
    bool m_armed = true;
    bool m_retried = false;  // a further attempt took over this level's opening
};
