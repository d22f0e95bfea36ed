#pragma once

// What a landed piece does to the board, by kind. An action puts its piece
// on the board (or not), reports the points and the danger of the shot, and
// ends the collision with GameModel::FinalizeCollision, at once or after an
// effect. `soundPosition` is the stereo position of the landing column.

#include "board/Glorp.h"

class Application;
class GameModel;
class Vec3;

typedef void (*GlorpCollideAction)(int* score, int* danger, Application* application, GameModel* model,
                                   Glorp glorp, int row, int col, const Vec3& soundPosition);

const int GLORP_COLLIDE_ACTION_COUNT = 12;

// By the launched piece's kind; null: the kind has no action.
extern const GlorpCollideAction GLORP_COLLIDE_ACTIONS[GLORP_COLLIDE_ACTION_COUNT];

void NormalGlorpCollide(int* score, int* danger, Application* application, GameModel* model, Glorp glorp,
                        int row, int col, const Vec3& soundPosition);
void WildGlorpCollide(int* score, int* danger, Application* application, GameModel* model, Glorp glorp, int row,
                      int col, const Vec3& soundPosition);
void RowbuilderGlorpCollide(int* score, int* danger, Application* application, GameModel* model, Glorp glorp,
                            int row, int col, const Vec3& soundPosition);
void StoneGlorpCollide(int* score, int* danger, Application* application, GameModel* model, Glorp glorp, int row,
                       int col, const Vec3& soundPosition);
