#pragma once

// The kind of a game: who plays, which mode, which difficulty. It keys the
// high-score tables, the profiles' score lists and saved progress, and is
// stored in those files as three signed 32-bit integers in field order.

#include <cstdint>
#include <cstdio>

// Fixed 32-bit underlying types: any stored value, even a damaged one, is a
// valid value of the type until IsValid says otherwise.
enum PlayerMode : int32_t {
    PLAYER_SINGLE = 0,
    PLAYER_MULTI = 1,
};

enum GameMode : int32_t {
    MODE_SINGLE_GAME = 0,
    MODE_ARMAGEDDON = 1,
    MODE_PUZZLE = 2,
    MODE_JOURNEY = 3,
    MODE_SPIDER = 4,
    MODE_TOURNAMENT = 5,
};

enum DifficultyMode : int32_t {
    DIFF_CHILD = 0,
    DIFF_EASY = 1,
    DIFF_MEDIUM = 2,
    DIFF_HARD = 3,
    DIFF_EVIL = 4,
    DIFF_CUSTOM = 5,
};

struct GameType {
    PlayerMode playerMode = PLAYER_SINGLE;
    GameMode mode = MODE_SINGLE_GAME;
    DifficultyMode difficulty = DIFF_CHILD;

    GameType() = default;
    GameType(PlayerMode player, GameMode gameMode, DifficultyMode diff)
        : playerMode(player), mode(gameMode), difficulty(diff) {}

    bool operator==(const GameType& other) const {
        return playerMode == other.playerMode && mode == other.mode &&
               difficulty == other.difficulty;
    }
    bool operator!=(const GameType& other) const { return !(*this == other); }

    // Distinct for every game type the enumerations allow.
    uint32_t GetHash() const {
        return (uint32_t(playerMode) << 16) | (uint32_t(mode) << 8) | uint32_t(difficulty);
    }

    // True when every field names one of its enumerators. Menus and tables
    // index by these fields, so readers drop records that fail this.
    bool IsValid() const;
};

void WriteGameType(FILE* file, const GameType& type);
// The three fields as read; a short read sets *ok to false. The values are
// not range-checked here (see GameType::IsValid).
GameType ReadGameType(FILE* file, bool* ok = nullptr);
