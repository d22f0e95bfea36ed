/*
 * Plays an effect piece to its end, then leaves the application and the board's handlers before
 * the model drops the piece. Board changes move only its start, so its timing stays the same.
 */
#include "board/GlorpRemover.h"

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"

GlorpRemover::GlorpRemover(GameModel* model, OffboardGlorpDesc* desc) : GlorpMover(model, desc)
{
}

GlorpRemover::~GlorpRemover() = default;

void GlorpRemover::OnUpdate(Application* application, unsigned int elapsed)
{
    RefPtr<GlorpRemover> self(this);  // the removals below release our last holders
    bool over = Move(elapsed);
    if (over) {
        Finish(application);
    }
    application->Repaint();
    if (over && m_model != nullptr) {
        m_model->GetBoard()->RemoveBoardChangedHandler(this);
        m_model->RemoveOffboardGlorp(m_desc.Get());
    }
}

void GlorpRemover::OnBoardChanged(GlorpBoard*, float amount)
{
    if (amount != 0) {
        Vec3 start = m_desc->GetStart();
        // An amount of 1 puts the start 64 units lower, and the rest of the path with it from the
        // next update.
        start.y += 64 * amount;
        m_desc->SetStart(start);
    }
}

void GlorpRemover::Detach(Application* application)
{
    if (m_model != nullptr) {
        m_model->GetBoard()->RemoveBoardChangedHandler(this);
    }
    GlorpMover::Detach(application);
}
