#pragma once

// What the front end hands the gameplay screen to start a game. The
// difficulty picks a row of the rule set's table; at the custom difficulty
// the last five fields give the values.

#include <cstdint>

#include "app/GameStateArgs.h"

struct GameplayStateArgs : GameStateArgs {
    int32_t playerMode = 0;
    int32_t gameMode = 0;      // selects the rule set; unknown values play a single game
    int32_t difficulty = 0;
    int32_t gameNumber = 0;    // seed of the first level's game random
    int32_t roundCount = 0;    // tournament
    int32_t playerCount = 0;   // tournament
    int32_t continueSaved = 0; // nonzero: continue from saved progress
    int32_t rows = 0;
    int32_t cols = 0;
    int32_t startRows = 0;     // a rule set uses the smaller of rows and startRows
    int32_t skulls = 0;
    int32_t dangerSteps = 0;
};
