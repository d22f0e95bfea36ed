#pragma once

// The figures of one game, carried from level to level; the field names are
// also the keys of the online submission.

#include <cstdint>

struct GameStatistics {
    int32_t score = 0;
    int32_t mode = 0;
    int32_t diff = 0;
    int32_t gameTime = 0;     // ms from the level's start to its end
    int32_t glorpsUsed = 0;   // launched in this level
    int32_t magicGlorps = 0;
    int32_t dropCount = 0;
    int32_t skullDropCount = 0;
    int32_t bounceCount = 0;
    int32_t gameStreak = 0;
    int32_t dropStreak = 0;   // the longest run of launches that dropped pieces
};
