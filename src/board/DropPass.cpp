/*
 * Filters the candidates down to the detached groups, then scores, animates and drops them one by
 * one, and finally settles the streak and the fanfare from the total. The streak itself lives in
 * the model, and only its record is kept in the statistics.
 */
#include "board/DropPass.h"

#include "board/GameModel.h"
#include "board/GameStatistics.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "board/Scoring.h"

int DropDetachedGroups(GameModel* model, GlorpGroupCollection* candidates, int* score, int* danger,
                       GameStatistics* statistics)
{
    GlorpBoard* board = model->GetBoard();
    board->FilterDetachedGroups(candidates);
    int dropped = 0;
    for (auto it = candidates->Begin(); it != candidates->End(); ++it) {
        GlorpGroup* group = *it;
        signed char kind = group->GetGlorpType();
        if (kind == GLORP_SPIDER) {
            continue;
        }
        int count = group->GetGlorpCount();
        *score += DropScore(count);
        *danger += DropDanger(count);
        ++statistics->dropCount;  // per group, not per piece
        model->AddFallEffectGlorps(group);
        if (kind == GLORP_SKULL) {
            ++statistics->skullDropCount;
        }
        dropped += count;
        // The count and the fall effects are taken from the group before it is dropped; the gong
        // check comes after, because it asks whether the kind is gone from the board.
        board->DropGroup(group);
        model->CheckAndPlayGong(kind);
    }
    // Called for a total of zero too, since that is what ends a streak.
    AdvanceDropStreak(model, dropped, statistics);
    // The total counts across groups: one group of 1 and one of 2 make 3 and get the full fanfare.
    if (dropped > 2) {
        model->PlaySound(SOUND_FANFARE_FULL, Vec3::Origin);
    } else if (dropped > 0) {
        model->PlaySound(SOUND_FANFARE_A, Vec3::Origin);
    }
    return dropped;
}

void AdvanceDropStreak(GameModel* model, int dropped, GameStatistics* statistics)
{
    if (dropped > 0) {
        model->SetDropStreak(model->GetDropStreak() + 1);
        return;
    }
    if (model->GetDropStreak() > statistics->dropStreak) {
        statistics->dropStreak = model->GetDropStreak();
    }
    model->SetDropStreak(0);
}
