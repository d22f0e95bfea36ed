#include "app/GameState.h"

#include "app/Application.h"
#include "app/LoadingActivator.h"
#include "app/LoadingScreen.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "records/Preference.h"
#include "util/RefPtr.h"
#include "util/Verify.h"

GameState::GameState(Application* application, GameStateName name) : m_application(application), m_name(name)
{
    VERIFY(name >= 0 && name < TRANSITION_COUNT);
    // Every switch tells the settings store the current state.
    VERIFY(application->GetPreference() != nullptr);
}

GameState::~GameState()
{
    if (m_switch != nullptr) {
        m_switch->Cancel();
    }
}

void GameState::Preload(Application*, GameStateArgs*) {}

void GameState::RegisterTransition(GameStateName name, GameState* state)
{
    VERIFY(name >= 0 && name < TRANSITION_COUNT);
    m_transitions[name] = state;
}

void GameState::GotoState(GameStateName name, GameStateArgs* args)
{
    if (name < 0 || name >= TRANSITION_COUNT) {
        return;
    }
    GameState* target = m_transitions[name];
    if (target == nullptr || m_switch != nullptr || target->m_switch != nullptr) {
        return;
    }
    target->LoadState(this, args);
    m_application->GetPreference()->SetGameState(target);
}

void GameState::LoadState(GameState* previous, GameStateArgs* args)
{
    Preload(m_application, args);
    AssetGroup* theme = m_application->GetTheme()->GetAssetGroup(m_name);
    AssetGroup* own = GetAssetGroup();
    bool themeReady = theme->IsLoaded();
    bool ownMissing = own != nullptr && !own->IsLoaded();
    if (themeReady && !ownMissing) {
        CompleteSwitch(previous, nullptr);
        return;
    }
    RefPtr<LoadingActivator> activator;
    activator.Own(new LoadingActivator(m_application, previous, this));
    if (!themeReady) {
        activator->AddGroup(theme);
    }
    if (ownMissing) {
        activator->AddGroup(own);
    }
    activator->ShowLoadingScreen();
    // The loader's requests keep the activator until their last callback.
    AssetLoader* loader = m_application->GetAssetLoader();
    if (!themeReady) {
        loader->LoadGroup(theme, activator.Get());
    }
    if (ownMissing) {
        loader->LoadGroup(own, activator.Get());
    }
}

void GameState::UnloadState()
{
    AssetGroup* own = GetAssetGroup();
    if (own != nullptr) {
        m_application->GetAssetLoader()->UnloadGroup(own);
    }
}

void GameState::CompleteSwitch(GameState* previous, LoadingScreen* screen)
{
    if (previous != nullptr) {
        previous->Deactivate(m_application);
        previous->m_active = false;
        // The preferences window belongs to the screen it was opened on, as
        // every dialog does (each state closes its own): left open, it
        // would stand under the next screen and draw with art that is
        // about to be unloaded.
        m_application->GetPreference()->Hide();
        // A state entering itself keeps its own group.
        if (previous->GetAssetGroup() != GetAssetGroup()) {
            previous->UnloadState();
        }
        if (previous->m_name != m_name) {
            m_application->GetAssetLoader()->UnloadGroup(m_application->GetTheme()->GetAssetGroup(previous->m_name));
        }
    }
    if (screen != nullptr) {
        m_application->RemoveDrawHandler(screen);
        m_application->RemoveInputHandler(screen);
    }
    Activate(m_application);
    m_active = true;
    m_application->Repaint();
}

void GameState::Shutdown()
{
    if (m_switch != nullptr) {
        m_switch->Cancel();
    }
    if (m_active) {
        Deactivate(m_application);
        m_active = false;
    }
}
