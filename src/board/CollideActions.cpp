#include "board/CollideActions.h"

const GlorpCollideAction GLORP_COLLIDE_ACTIONS[GLORP_COLLIDE_ACTION_COUNT] = {
    nullptr,                 // GLORP_NONE
    NormalGlorpCollide,      // the seven normal kinds
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    NormalGlorpCollide,
    nullptr,                 // GLORP_SKULL: only ever dropped
    RowbuilderGlorpCollide,  // GLORP_ROWBUILDER
    StoneGlorpCollide,       // GLORP_STONE
    WildGlorpCollide,        // GLORP_WILDCARD
};
