/*
 * Loads a level's background and hands over to a fader that goes on to open the level. Start
 * queues the group; a failure either starts a new handler on another path or leaves the opening to
 * this handler's OnGroupLoaded. The attempts share one set of failed paths, which ends the chain.
 */
#include "game/BGLoadHandler.h"

#include "app/Application.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "game/BoardFaders.h"
#include "game/GameplayState.h"
#include "board/Rules.h"
#include "records/Preference.h"

void ChooseLevelBackground(Rules* rules, Preference* preference, SString* path, AssetGroup::PathType* kind)
{
    *path = rules->GetBackgroundPath();
    *kind = AssetGroup::PACKAGE_MEMBER;
    // The player's backgrounds count only when the rules name none.
    if (path->IsEmpty()) {
        preference->GetBackgroundPath(path, kind);
    }
}

BGLoadHandler::BGLoadHandler(Application* application, GameplayState* state, BoardView* boardView, int handle,
                             Rules* rules, std::shared_ptr<FailedPaths> failed)
    : m_application(application), m_state(state), m_boardView(boardView), m_handle(handle), m_rules(rules),
      m_failed(std::move(failed))
{
}

void BGLoadHandler::Start(AssetGroup* group)
{
    // Tracked before the load is queued, so the state can already disarm it when callbacks arrive.
    m_state->TrackLoadHandler(this);
    group->GetLoader()->LoadGroup(group, this);
}

void BGLoadHandler::OnGroupLoaded(AssetGroup* group)
{
    if (!m_armed || m_retried) {
        return;
    }
    // A second call finds the handler disarmed, so one handler starts at most one fader.
    m_armed = false;
    Image* image = group->GetLoader()->GetImage(m_handle);
    RefPtr<UpdateHandler> next;
    if (image != nullptr) {
        next.Own(new BackgroundFader(m_state, m_boardView, image));
    } else {
        // Nothing could be loaded: the level opens over the old background.
        next.Own(new DarkenFader(m_state, m_boardView));
    }
    m_state->StartTimedHandler(next.Get());
}

void BGLoadHandler::OnLoadProgress(AssetGroup*, int) {}

void BGLoadHandler::OnLoadFail(AssetGroup* group, SString path)
{
    if (!m_armed) {
        return;
    }
    Preference* preference = m_application->GetPreference();
    preference->RemoveBackgroundPath(path);
    m_failed->insert(path);

    SString next;
    AssetGroup::PathType kind = AssetGroup::PACKAGE_MEMBER;
    ChooseLevelBackground(m_rules, preference, &next, &kind);
    // A background fixed by the rules is chosen again after failing, and this stops it from being
    // retried endlessly. With m_retried still false, OnGroupLoaded finds no image and opens the
    // level with the DarkenFader.
    if (m_failed->count(next) != 0) {
        return;
    }
    // From here the new handler opens the level, and this one's OnGroupLoaded does nothing.
    m_retried = true;
    AssetGroup* retry = group->GetLoader()->CreateGroup();
    m_state->SetBackgroundAssetGroup(retry);
    int handle = retry->Add(next, kind);
    RefPtr<BGLoadHandler> handler;
    handler.Own(new BGLoadHandler(m_application, m_state, m_boardView, handle, m_rules, m_failed));
    handler->Start(retry);
}
