/*
 * Steers a launched piece from update to update until it lands. Each update moves it, then
 * compares its old and new headings to detect a bounce. A board change may swap in a new path,
 * whose clock starts at the next update. Detaching drops the model, after which neither bounces
 * nor a landing are reported.
 */
#include "board/GlorpPropellant.h"

#include <cfloat>

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"
#include "util/VecPath.h"

GlorpPropellant::GlorpPropellant(GameModel* model, OffboardGlorpDesc* desc) : GlorpMover(model, desc)
{
}

GlorpPropellant::~GlorpPropellant() = default;

void GlorpPropellant::OnUpdate(Application* application, unsigned int elapsed)
{
    RefPtr<GlorpPropellant> self(this);  // the landing releases our last holders
    if (m_restartPending) {
        m_restartPending = false;
        // If the first update after a new course comes at 400, the path is read at 0, and an
        // update at 450 reads it at 50.
        m_timeBase = elapsed;
    }
    // Read before the move, which overwrites the direction.
    float oldX = m_desc->GetDirection().x;
    bool over = Move(elapsed - m_timeBase);
    if (over) {
        Finish(application);
    }
    application->Repaint();
    if (m_model == nullptr) {
        return;
    }
    float newX = m_desc->GetDirection().x;
    if ((oldX < 0 && newX > 0) || (oldX > 0 && newX < 0)) {
        // The sound's x is -1 when the piece was heading left and 1 when it was heading right.
        m_model->PlaySound(SOUND_GLORP_BOUNCE, Vec3(oldX < 0 ? -1.0f : 1.0f, 0, 0));
        GameStatistics statistics = m_model->GetGameStatistics();
        ++statistics.bounceCount;
        m_model->SetGameStatistics(statistics);
    }
    if (over) {
        m_model->GetBoard()->RemoveBoardChangedHandler(this);
        m_model->CollideOffboardGlorp(m_desc.Get());
    }
}

void GlorpPropellant::OnBoardChanged(GlorpBoard* board, float)
{
    if (m_model == nullptr || IsDone() || board->IsSpaceOccupied(board->GetSpaceByPos(m_desc->GetPosition()))) {
        return;  // over a piece, the landing backs the piece up
    }
    Vec3 direction = m_desc->GetDirection();
    direction.Normalize();
    if (direction == Vec3::Origin) {
        return;  // no heading to follow
    }
    RefPtr<VecPath> path = m_model->FindShotPath(m_desc->GetPosition(), direction, FLT_MAX, nullptr);
    // Path positions are offsets from the start, so the start must move along with the new path.
    m_desc->SetStart(m_desc->GetPosition());
    m_desc->SetPath(path.Get());
    // The flight starts again on the new course at the same speed, timed
    // from the next update.
    m_desc->SetDuration(GameModel::FlightDuration(path->GetLength()));
    m_restartPending = true;
}

void GlorpPropellant::Detach(Application* application)
{
    if (m_model != nullptr) {
        m_model->GetBoard()->RemoveBoardChangedHandler(this);
    }
    GlorpMover::Detach(application);
}
