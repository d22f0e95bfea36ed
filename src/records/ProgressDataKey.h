#pragma once

// The key of one saved-progress record: the game type and a number telling
// puzzle sets apart (the set's checksum in Puzzle mode, 0 in Journey mode).

#include <cstdint>

#include "records/GameType.h"

struct ProgressDataKey {
    GameType type;
    int32_t number = 0;

    ProgressDataKey() = default;
    ProgressDataKey(const GameType& keyType, int32_t keyNumber) : type(keyType), number(keyNumber) {}

    bool operator==(const ProgressDataKey& other) const {
        return type == other.type && number == other.number;
    }

    // djb2 over the game type's hash and the number, most significant byte
    // first. Only the in-memory table uses it.
    uint32_t GetHash() const;
};
