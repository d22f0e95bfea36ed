#include "board/CollideActions.h"
#include "board/DropPass.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"
#include "board/OnboardGlorpDesc.h"
#include "board/StoneFinalizer.h"
#include "util/MathConstants.h"
#include "util/TweenPath.h"

const float STONE_SHAKE_RANGE = 10.0f;
const float STONE_SCALE_FACTOR = 0.1f;
const int STONE_SHAKE_KEYFRAMES = 15;
const int STONE_SHAKE_MS = 800;

// The stone never joins the board: it shakes for a while, frightening its
// neighbours, and its finalizer then shatters them. The neighbours count as
// dropped now; the points and the danger come with the shattering.
void StoneGlorpCollide(int* score, int* danger, Application*, GameModel* model, Glorp glorp, int row, int col,
                       const Vec3& soundPosition)
{
    GlorpBoard* board = model->GetBoard();
    *score = 0;
    *danger = 0;
    model->PlaySound(SOUND_GLORP_STICK, soundPosition);
    GameStatistics statistics = model->GetGameStatistics();

    Neighbors<OnboardGlorpDesc> neighbors;
    board->GetNeighborGlorps(neighbors, row, col, GLORP_NONE);
    int count = 0;
    for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
        OnboardGlorpDesc* cell = neighbors[slot];
        if (cell == nullptr || cell->glorp.IsEmpty()) {
            continue;
        }
        cell->glorp.state = GLORP_STATE_2;
        ++count;
        ++statistics.dropCount;
        if (cell->glorp.kind == GLORP_SKULL) {
            ++statistics.skullDropCount;
        }
    }
    AdvanceDropStreak(model, count, &statistics);

    // Jitters by up to 5 units, grows by up to 10 % and tilts by up to PI/16
    // either way, then settles and shrinks to three quarters.
    Random* random = model->GetEffectRandom();
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    for (int i = 0; i < STONE_SHAKE_KEYFRAMES; ++i) {
        float scale = 1 + random->GetFloat() * STONE_SCALE_FACTOR;
        float x = random->GetFloat() * STONE_SHAKE_RANGE - 5;
        float y = random->GetFloat() * STONE_SHAKE_RANGE - 5;
        float rotation = random->GetFloat() * PI * 0.125f - PI * 0.0625f;
        path->AddKeyframe(Vec3(x, y, 0), Vec3(scale, scale, 1), rotation, 1);
    }
    path->AddKeyframe(Vec3(0, 0, 0), Vec3(0.75f, 0.75f, 1), 0, 5);

    RefPtr<OffboardGlorpDesc> desc =
        MakeRef<OffboardGlorpDesc>(glorp, board->GetSpacePos(row, col), path.Get(), STONE_SHAKE_MS, true);
    model->AddOffboardGlorp(desc.Get());
    RefPtr<StoneFinalizer> finalizer = MakeRef<StoneFinalizer>(model, desc.Get(), row, col);
    model->StartMover(finalizer.Get(), finalizer.Get());
    model->SetGameStatistics(statistics);
    model->PlaySound(SOUND_STONE_RUMBLE, soundPosition);
}
