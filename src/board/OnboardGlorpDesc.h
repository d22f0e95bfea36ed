#pragma once

// One cell of the board and the piece in it.

#include <cstdint>

#include "board/Glorp.h"
#include "util/Vec3.h"

class GlorpGroup;

struct OnboardGlorpDesc {
    Glorp glorp;
    GlorpGroup* group = nullptr;  // null while the cell is empty
    int row = -1;
    int col = -1;
    Vec3 position;                   // the cell centre in board units
    uint32_t changeTime = 0xFFFFFFFFu;  // application clock at the cell's last change
    int marker = 0;                  // cleared by every change of the cell
};
