#pragma once

// The online-score account: the number the score service gave the player
// (0 while there is none) and the account's pass number. The pass is kept
// only in the settings file, which only its owner can read; nothing prints it.

#include <cstdint>

struct PlayerData {
    int32_t user = 0;
    int32_t pass = 0;
};
