#include "board/CollideActions.h"
#include "board/DropPass.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "board/OnboardGlorpDesc.h"
#include "board/Scoring.h"

// A normal piece sticks and clears its group once it reaches three; what
// hung from the group falls. A piece that only sticks makes its neighbours
// pull a face.
void NormalGlorpCollide(int* score, int* danger, Application*, GameModel* model, Glorp glorp, int row, int col,
                        const Vec3& soundPosition)
{
    GlorpBoard* board = model->GetBoard();
    board->BeginChanges();
    board->PutGlorp(row, col, glorp);
    GlorpGroup* group = board->GetGlorpAt(row, col)->group;
    *score = 0;
    *danger = 1;  // every shot adds one step of danger
    GameStatistics statistics = model->GetGameStatistics();
    if (group->GetGlorpCount() >= GLORP_CLEAR_COUNT) {
        *score += ClearScore(group->GetGlorpCount());
        GlorpGroupCollection candidates;
        board->Unvisit();
        board->GetAttachedGroups(&candidates, group);
        model->AddClearEffectGlorps(group);
        signed char kind = group->GetGlorpType();
        board->ClearGroup(group);
        model->CheckAndPlayGong(kind);
        model->PlaySound(SOUND_TRANSPORT, soundPosition);
        DropDetachedGroups(model, &candidates, score, danger, &statistics);
    } else {
        model->PlaySound(SOUND_GLORP_STICK, soundPosition);
        AdvanceDropStreak(model, 0, &statistics);
        Neighbors<OnboardGlorpDesc> neighbors;
        board->GetNeighborGlorps(neighbors, row, col, GLORP_NONE);
        // One draw per slot, empty or outside the board as well.
        for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
            float r = model->GetEffectRandom()->GetFloat();
            if (neighbors[slot] != nullptr && !neighbors[slot]->glorp.IsEmpty()) {
                neighbors[slot]->glorp.state = r < 0.5f ? GLORP_STATE_2 : GLORP_STATE_3;
            }
        }
    }
    model->SetGameStatistics(statistics);
    board->EndChanges();
    model->FinalizeCollision();
}
