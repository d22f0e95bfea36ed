#pragma once

// Draws candidate puzzle levels: a shape (full rows, a pyramid, a picture, a
// maze...), a way of colouring it, obstacles of stones or skulls, and the
// numbers that make it gentle or hard: kinds used, danger steps and pieces
// allowed. Every draw is seeded, so the same inputs give the same level.

#include "board/PuzzleLevel.h"

enum LevelShape {
    SHAPE_ROWS,
    SHAPE_PYRAMID,
    SHAPE_DIAMOND,
    SHAPE_HOURGLASS,
    SHAPE_PILLARS,
    SHAPE_ARCH,
    SHAPE_ZIGZAG,
    SHAPE_PICTURE,
    SHAPE_BLOBS,
    SHAPE_SPIRAL,
    SHAPE_LATTICE,
    SHAPE_COUNT,
};

enum LevelColouring {
    COLOURING_BANDS,
    COLOURING_COLUMNS,
    COLOURING_PATCHES,
    COLOURING_BLOCKS,
    COLOURING_DIAGONAL,
    COLOURING_SCATTER,
    COLOURING_COUNT,
};

enum LevelObstacle {
    OBSTACLE_NONE,
    OBSTACLE_SKULLS,
    OBSTACLE_STONES,
    OBSTACLE_MAZE,  // walls of stones with skulls in the passages
};

struct SetStyle {
    LevelShape shape;
    LevelColouring colouring;
    LevelObstacle obstacle;
    float hardness;  // 0 gentle to 1 hard, for the set's first level
};

class LevelDesigner {
public:
    // Level `index` of `count` in a set of `style`; later levels are harder,
    // later attempts at the same level gentler.
    static PuzzleLevel Design(const SetStyle& style, int index, int count, int attempt, unsigned int seed);
};
