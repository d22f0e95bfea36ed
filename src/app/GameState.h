#pragma once

// One screen of the game (main menu, gameplay, piece builder, puzzle
// editor). A state owns an asset group of its own and uses the theme's group
// bearing its number. GotoState switches screens: the target gets its
// arguments, the groups it lacks load behind the loading screen while the
// old state keeps running beneath it, and then the old state is deactivated,
// the preferences window is closed, what the target does not share is
// unloaded and the target is activated.
// States are plain objects made once by GameMain and kept for the whole run.

#include "asset/GameStateName.h"

class Application;
class AssetGroup;
class GameStateArgs;
class LoadingActivator;
class LoadingScreen;

class GameState {
public:
    static const int TRANSITION_COUNT = 7;  // one entry per GameStateName 0 to 6

    // The application must already hold its settings store.
    GameState(Application* application, GameStateName name);
    // Drops a switch this state is part of, so that it never completes.
    virtual ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Before anything of the state loads; the default does nothing.
    virtual void Preload(Application* application, GameStateArgs* args);
    // The state's own group, or null when it has none.
    virtual AssetGroup* GetAssetGroup() = 0;
    // Push the state's handlers, menu bar, music, and take them away again.
    virtual void Activate(Application* application) = 0;
    virtual void Deactivate(Application* application) = 0;

    GameStateName GetStateName() const { return m_name; }
    bool IsActive() const { return m_active; }

    // GotoState(name) enters `state`; a later call for the same name replaces it.
    void RegisterTransition(GameStateName name, GameState* state);
    // Switches to the state registered for `name` and tells the settings
    // store that it is the current one. Ignored when nothing is registered
    // for the name, and while a switch of this state or of the target is
    // still pending: a second switch would deactivate and activate twice.
    void GotoState(GameStateName name, GameStateArgs* args);
    // Enters this state, coming from `previous` (null for the first state).
    void LoadState(GameState* previous, GameStateArgs* args);
    // Unloads the state's own group; the theme's group is left alone.
    void UnloadState();

    // For the end of the run: drops a pending switch (taking its loading
    // screen away) and deactivates the state if it is active, so none of
    // its handlers stays registered while the states are destroyed.
    void Shutdown();

protected:
    Application* m_application;  // outlives every state

private:
    friend class LoadingActivator;

    // The end of a switch from `previous` into this state, run once every
    // group has loaded; `screen` is the loading screen shown meanwhile, if any.
    void CompleteSwitch(GameState* previous, LoadingScreen* screen);

    GameStateName m_name;
    GameState* m_transitions[TRANSITION_COUNT] = {};
    bool m_active = false;
    // The activator of the switch under way; it clears this when it ends.
    LoadingActivator* m_switch = nullptr;
};
