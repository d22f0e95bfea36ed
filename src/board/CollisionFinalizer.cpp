/*
 * Runs the end of a landing effect in two steps: the base class update first, then
 * FinalizeCollision on the model once the time is over.
 */
#include "board/CollisionFinalizer.h"

#include "board/GameModel.h"
#include "board/OffboardGlorpDesc.h"

CollisionFinalizer::CollisionFinalizer(GameModel* model, OffboardGlorpDesc* desc, int row, int col)
    : GlorpRemover(model, desc), m_row(row), m_col(col)
{
}

CollisionFinalizer::~CollisionFinalizer() = default;

bool CollisionFinalizer::IsTimeOver(unsigned int elapsed) const
{
    int duration = m_desc->GetDuration();
    // The comparison is strict: with a duration of 600, 600 is not yet over but 601 is. Zero or
    // negative durations are over at once.
    return duration <= 0 || elapsed > unsigned(duration);
}

bool CollisionFinalizer::IsLevelRunning() const
{
    return m_model != nullptr && !m_model->IsGameOver() && !m_model->IsBoardCleared();
}

void CollisionFinalizer::OnUpdate(Application* application, unsigned int elapsed)
{
    RefPtr<CollisionFinalizer> self(this);  // leaving the model may release our last holder
    // Copied before the base update, so the call below does not depend on what that update leaves
    // in m_model.
    GameModel* model = m_model;
    GlorpRemover::OnUpdate(application, elapsed);
    if (IsTimeOver(elapsed) && model != nullptr) {
        model->FinalizeCollision();
    }
}

void CollisionFinalizer::OnBoardChanged(GlorpBoard* board, float amount)
{
    GlorpRemover::OnBoardChanged(board, amount);
    m_row += int(amount);
}
