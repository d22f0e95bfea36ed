/*
 * Waits out the shaking time, then removes the pieces around the landing cell together with the
 * groups that lose their hold. Shatter does the board work and returns one count for both kinds of
 * loss, from which OnUpdate derives the points and the danger. The base class handles every
 * update, including the one that shatters, and its call sits between the score and the danger.
 */
#include "board/StoneFinalizer.h"

#include <vector>

#include "app/Application.h"
#include "board/BoardSpace.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "board/OffboardGlorpDesc.h"
#include "board/OnboardGlorpDesc.h"
#include "board/ParticleEffect.h"
#include "board/Scoring.h"

StoneFinalizer::StoneFinalizer(GameModel* model, OffboardGlorpDesc* desc, int row, int col)
    : CollisionFinalizer(model, desc, row, col)
{
    Glorp stone = desc->GetGlorp();
    stone.state = GLORP_STATE_3;
    desc->SetGlorp(stone);
}

StoneFinalizer::~StoneFinalizer() = default;

void StoneFinalizer::OnUpdate(Application* application, unsigned int elapsed)
{
    // While the level is not running, updates go to the base class even after the time is over, so
    // nothing shatters or scores.
    if (!IsTimeOver(elapsed) || !IsLevelRunning()) {
        CollisionFinalizer::OnUpdate(application, elapsed);
        return;
    }
    GameModel* model = m_model;
    int shattered = Shatter(application);
    model->AddScore(DropScore(shattered));
    CollisionFinalizer::OnUpdate(application, elapsed);
    // Even a stone that hit nothing adds 1 to the danger. Only locals are used after the base
    // update, not the members of this object.
    model->AddDanger(float(DropDanger(shattered) + 1));
}

int StoneFinalizer::Shatter(Application* application)
{
    GlorpBoard* board = m_model->GetBoard();
    Neighbors<OnboardGlorpDesc> neighbors;
    board->GetNeighborGlorps(neighbors, m_row, m_col, GLORP_NONE);
    // Removals and drops all happen between BeginChanges and EndChanges, so an early return added
    // in between would leave the changes open.
    board->BeginChanges();
    int count = 0;
    std::vector<BoardSpace> removed;
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        OnboardGlorpDesc* cell = neighbors[slot];
        if (cell == nullptr || cell->glorp.IsEmpty() || cell->glorp.kind == GLORP_SPIDER) {
            continue;
        }
        ++count;
        removed.emplace_back(cell->row, cell->col);
        m_model->AddFallEffectGlorp(cell->glorp, cell->position);
        board->RemoveGlorp(cell->row, cell->col);
    }

    // Whatever hung from the removed pieces, by way of any kind.
    board->Unvisit();
    // Groups are looked up only after all neighbours are gone, so that a removed piece can neither
    // count as support nor be found as a group.
    GlorpGroupCollection around;
    for (const BoardSpace& space : removed) {
        board->GetNeighborGroups(&around, space.row, space.col);
    }
    GlorpGroupCollection candidates;
    for (auto it = around.Begin(); it != around.End(); ++it) {
        board->GetAttachedGroups(&candidates, *it);
    }
    // The surrounding groups are candidates too, beside those attached to them; the filter then
    // leaves the detached ones.
    candidates.Add(&around);
    board->FilterDetachedGroups(&candidates);
    for (auto it = candidates.Begin(); it != candidates.End(); ++it) {
        GlorpGroup* group = *it;
        signed char kind = group->GetGlorpType();
        // A spider group stays on the board even when nothing holds it, and is not counted.
        if (kind == GLORP_SPIDER) {
            continue;
        }
        count += group->GetGlorpCount();
        m_model->AddFallEffectGlorps(group);
        board->DropGroup(group);
        m_model->CheckAndPlayGong(kind);
    }

    // Maps the column to a sideways position from -1: of 8 columns, column 0 gives -1 and column 4
    // gives 0.
    m_model->PlaySound(SOUND_STONE_EXPLODE, Vec3(2.0f * m_col / board->GetColCount() - 1, 0, 0));
    Vec3 centre = board->GetSpacePos(m_row, m_col);
    Random* random = m_model->GetEffectRandom();
    GameplayScreen* screen = m_model->GetScreen();
    for (const RefPtr<ParticleEffect>& effect :
         {screen->CreateRockBurst(centre, random), screen->CreateRockSmoke(centre, random)}) {
        if (effect) {
            m_model->AddParticleSystem(effect.Get());
            application->AddUpdateHandler(effect.Get());
        }
    }
    board->EndChanges();
    return count;
}
