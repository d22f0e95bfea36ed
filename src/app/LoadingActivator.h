#pragma once

// Carries out a switch of game states that must wait for assets: shows the
// loading screen over the old state, counts the target's groups in, and
// completes the switch when the last of them has loaded. The loader holds it
// through its load requests until their last callback.

#include <list>

#include "asset/AssetLoadHandler.h"
#include "util/RefPtr.h"

class Application;
class GameState;
class LoadingScreen;

class LoadingActivator final : public AssetLoadHandler {
public:
    // Marks both states as switching until the switch completes or is cancelled.
    LoadingActivator(Application* application, GameState* previous, GameState* target);

    // A group the switch waits for; its assets count as load steps.
    void AddGroup(AssetGroup* group);
    // Pushes the loading screen as draw and input handler, once.
    void ShowLoadingScreen();
    // The switch will not complete: the loading screen goes away and both
    // states are free to switch again.
    void Cancel();

    void OnGroupLoaded(AssetGroup* group) override;
    void OnLoadProgress(AssetGroup* group, int index) override;

protected:
    ~LoadingActivator() override;

private:
    void RemoveLoadingScreen();
    void ReleaseStates();

    Application* m_application;  // outlives every switch
    // Null once the switch has ended; the states clear this through Cancel
    // before they are destroyed.
    GameState* m_previous;
    GameState* m_target;
    RefPtr<LoadingScreen> m_screen;
    std::list<AssetGroup*> m_pending;
    int m_totalSteps = 0;
};
