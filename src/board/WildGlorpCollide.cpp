#include "board/CollideActions.h"
#include "board/DropPass.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "board/Scoring.h"

// The wildcard never joins the board: it clears every neighbouring group of
// a kind that reaches three with it, each group scored on its own count, and
// falls away when nothing qualifies. Skulls count as a kind here.
void WildGlorpCollide(int* score, int* danger, Application*, GameModel* model, Glorp glorp, int row, int col,
                      const Vec3& soundPosition)
{
    GlorpBoard* board = model->GetBoard();
    Neighbors<GlorpGroup> groups;
    board->GetNeighborGroups(groups, row, col, GLORP_NONE);
    *score = 0;
    *danger = 1;
    GameStatistics statistics = model->GetGameStatistics();

    int kindSums[GLORP_SKULL + 1] = {};
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        GlorpGroup* group = groups[slot];
        bool seen = false;
        for (int earlier = 0; earlier < slot; ++earlier) {
            seen = seen || groups[earlier] == group;
        }
        if (group != nullptr && !seen && group->GetGlorpType() >= 1 && group->GetGlorpType() <= GLORP_SKULL) {
            kindSums[int(group->GetGlorpType())] += group->GetGlorpCount();
        }
    }

    GlorpGroupCollection candidates;
    board->Unvisit();
    bool cleared = false;
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        GlorpGroup* group = groups[slot];
        if (group == nullptr || group->GetGlorpType() < 1 || group->GetGlorpType() > GLORP_SKULL ||
            kindSums[int(group->GetGlorpType())] < GLORP_CLEAR_COUNT - 1) {
            continue;
        }
        *score += ClearScore(group->GetGlorpCount());
        board->GetAttachedGroups(&candidates, group);
        model->AddClearEffectGlorps(group);
        signed char kind = group->GetGlorpType();
        board->ClearGroup(group);
        model->CheckAndPlayGong(kind);
        // The group is gone: every later slot that held it is handled.
        for (int later = slot + 1; later < NEIGHBOR_COUNT; ++later) {
            if (groups[later] == group) {
                groups[later] = nullptr;
            }
        }
        cleared = true;
    }
    if (cleared) {
        model->PlaySound(SOUND_TRANSPORT, soundPosition);
    }
    DropDetachedGroups(model, &candidates, score, danger, &statistics);

    Vec3 centre = board->GetSpacePos(row, col);
    if (cleared) {
        model->AddClearEffectGlorp(glorp, centre);
    } else {
        model->AddFallEffectGlorp(glorp, centre);
    }
    model->SetGameStatistics(statistics);
    model->FinalizeCollision();
}
