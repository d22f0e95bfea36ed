/*
 * Counts asset groups down and hands over to the target state when the last one arrives. The
 * constructor links both states to this object, AddGroup fills the pending list, and the load
 * callbacks advance the screen and empty the list. Completion and Cancel both go through
 * ReleaseStates, after which a null target makes late callbacks do nothing.
 */
#include "app/LoadingActivator.h"

#include <algorithm>

#include "app/Application.h"
#include "app/GameState.h"
#include "app/LoadingScreen.h"
#include "asset/AssetGroup.h"

LoadingActivator::LoadingActivator(Application* application, GameState* previous, GameState* target)
    : m_application(application), m_previous(previous), m_target(target)
{
    if (m_previous != nullptr) {
        m_previous->m_switch = this;
    }
    m_target->m_switch = this;
}

LoadingActivator::~LoadingActivator() = default;

void LoadingActivator::AddGroup(AssetGroup* group)
{
    m_pending.push_back(group);
    m_totalSteps += group->GetAssetCount();
}

void LoadingActivator::ShowLoadingScreen()
{
    if (m_screen) {
        return;
    }
    // The step total is fixed here, so groups must be added before this call to count in the
    // progress bar.
    m_screen = MakeRef<LoadingScreen>(m_application, m_totalSteps);
    m_application->PushDrawHandler(m_screen.Get());
    m_application->PushInputHandler(m_screen.Get());
    m_application->Repaint();
}

void LoadingActivator::Cancel()
{
    if (m_target == nullptr) {
        return;
    }
    ReleaseStates();
    RemoveLoadingScreen();
}

void LoadingActivator::OnLoadProgress(AssetGroup*, int)
{
    if (m_target != nullptr && m_screen) {
        m_screen->IncrementLoadProgress();
    }
}

void LoadingActivator::OnGroupLoaded(AssetGroup* group)
{
    if (m_target == nullptr) {
        return;
    }
    auto found = std::find(m_pending.begin(), m_pending.end(), group);
    if (found == m_pending.end()) {
        return;
    }
    m_pending.erase(found);
    if (!m_pending.empty()) {
        return;
    }
    // Copied out because ReleaseStates nulls the members. Releasing before the completion leaves
    // both states free, so a GotoState made while the target activates is not ignored as a second
    // switch.
    GameState* previous = m_previous;
    GameState* target = m_target;
    ReleaseStates();
    // Keep ourselves alive: the completion may drop the loader's last request.
    RefPtr<LoadingActivator> self(this);
    target->CompleteSwitch(previous, m_screen.Get());
    m_screen = nullptr;
}

void LoadingActivator::RemoveLoadingScreen()
{
    if (!m_screen) {
        return;
    }
    // The member reference keeps the screen alive until it is off both stacks.
    m_application->RemoveDrawHandler(m_screen.Get());
    m_application->RemoveInputHandler(m_screen.Get());
    m_screen = nullptr;
}

void LoadingActivator::ReleaseStates()
{
    if (m_previous != nullptr) {
        m_previous->m_switch = nullptr;
    }
    m_target->m_switch = nullptr;
    m_previous = nullptr;
    m_target = nullptr;
}
