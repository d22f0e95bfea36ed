#include "board/CollideActions.h"

#include "board/GameModel.h"
#include "board/GlorpBoard.h"

const GlorpCollideAction GLORP_COLLIDE_ACTIONS[GLORP_COLLIDE_ACTION_COUNT] = {
    nullptr,             // GLORP_NONE
    NormalGlorpCollide,  // the seven normal kinds
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    nullptr,             // GLORP_SKULL
    nullptr,             // GLORP_ROWBUILDER
    nullptr,             // GLORP_STONE
    nullptr,             // GLORP_WILDCARD
};

void NormalGlorpCollide(int* score, int* danger, Application*, GameModel* model, Glorp glorp, int row, int col,
                        const Vec3&)
{
    GlorpBoard* board = model->GetBoard();
    board->BeginChanges();
    board->PutGlorp(row, col, glorp);
    *score = 0;
    *danger = 1;  // every shot adds one step of danger
    board->EndChanges();
    model->FinalizeCollision();
}
