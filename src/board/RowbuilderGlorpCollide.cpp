#include "board/CollideActions.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"
#include "board/RowbuilderFinalizer.h"
#include "util/MathConstants.h"
#include "util/TweenPath.h"

const int ROWBUILDER_TRAVEL_MS = 400;

// The rowbuilder sends one piece of a random kind still on the board to each
// of the five cells around the landing cell (fewer at an edge), turning once
// on the way; its finalizers fill the cells and end the collision. The kind
// is drawn from the game random, so a replay sees the same row.
void RowbuilderGlorpCollide(int* score, int* danger, Application*, GameModel* model, Glorp, int row, int col,
                            const Vec3& soundPosition)
{
    GlorpBoard* board = model->GetBoard();
    Glorp piece = model->GenerateGlorp(false);
    Vec3 centre = board->GetSpacePos(row, col);
    for (int offset = -ROWBUILDER_REACH; offset <= ROWBUILDER_REACH; ++offset) {
        if (board->GetGlorpAt(row, col + offset) == nullptr) {
            continue;
        }
        RefPtr<TweenPath> path = MakeRef<TweenPath>();
        path->AddKeyframe(Vec3(0, 0, 0), Vec3(1, 1, 1), 0, 1);
        path->AddKeyframe(Vec3(float(offset * GlorpBoard::CELL_SIZE), 0, 0), Vec3(1, 1, 1), 2 * PI, 1);
        RefPtr<OffboardGlorpDesc> desc =
            MakeRef<OffboardGlorpDesc>(piece, centre, path.Get(), ROWBUILDER_TRAVEL_MS, true);
        model->AddOffboardGlorp(desc.Get());
        RefPtr<RowbuilderFinalizer> finalizer = MakeRef<RowbuilderFinalizer>(model, desc.Get(), row, col, piece);
        model->StartMover(finalizer.Get(), finalizer.Get());
    }
    model->PlaySound(SOUND_ROWBUILDER, soundPosition);
    *score = 0;
    *danger = 1;
}
