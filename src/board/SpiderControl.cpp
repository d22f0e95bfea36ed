/*
 * Turns key presses into calls on the spider and starts the update handlers that animate the
 * result. A cursor key acts at once and replaces the web handler of the key before it. Space asks
 * BeginMove first, and only a move that was accepted gets a mover, which completes it on a later
 * update. The control keeps a reference to the latest handler of both sorts so that Stop can take
 * them off the application.
 */
#include "board/SpiderControl.h"

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/Spider.h"
#include "board/SpiderMover.h"
#include "board/WebSlinger.h"

SpiderControl::SpiderControl(Spider* spider, GameModel* model) : m_spider(spider), m_model(model)
{
}

SpiderControl::~SpiderControl() = default;

bool SpiderControl::OnKeyPressed(Application* application, KeyCode key, char, KeyModifier)
{
    // A lost or won board stays as it is.
    if (m_spider->IsInPlay()) {
        if (key == KEY_W || key == KEY_UP) {
            m_spider->MoveCursor(Spider::CURSOR_UP);
            SlingWeb(application);
        } else if (key == KEY_S || key == KEY_DOWN) {
            m_spider->MoveCursor(Spider::CURSOR_DOWN);
            SlingWeb(application);
        } else if (key == KEY_A || key == KEY_LEFT) {
            m_spider->MoveCursor(Spider::CURSOR_LEFT);
            SlingWeb(application);
        } else if (key == KEY_D || key == KEY_RIGHT) {
            m_spider->MoveCursor(Spider::CURSOR_RIGHT);
            SlingWeb(application);
        } else if (key == KEY_SPACE && m_spider->BeginMove()) {
            // BeginMove refuses during a move, so a mover still held here belongs to a move that
            // is over.
            m_mover = MakeRef<SpiderMover>(m_spider);
            application->AddUpdateHandler(m_mover.Get());
            m_model->PlaySound(SOUND_SPIDER_MOVE, Vec3::Origin);
        }
    }
    application->Repaint();
    return false;
}

void SpiderControl::SlingWeb(Application* application)
{
    // Also when the cursor could not move. A web still flicking from the
    // last key gives way: the newer one would set the frame anyway.
    if (m_slinger) {
        application->RemoveUpdateHandler(m_slinger.Get());
    }
    m_slinger = MakeRef<WebSlinger>(m_spider);
    application->AddUpdateHandler(m_slinger.Get());
    m_model->PlaySound(SOUND_SPIDER_WEB, Vec3::Origin);
}

void SpiderControl::Stop(Application* application)
{
    if (m_slinger) {
        application->RemoveUpdateHandler(m_slinger.Get());
        m_slinger = RefPtr<WebSlinger>();
    }
    // The reference is not cleared when a move ends, so this can also name a mover that has
    // already unregistered itself.
    if (m_mover) {
        application->RemoveUpdateHandler(m_mover.Get());
        m_mover = RefPtr<SpiderMover>();
    }
}
