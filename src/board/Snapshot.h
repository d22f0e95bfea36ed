#pragma once

// What a mulligan needs to take the last launch back: the kinds on the
// playable rows, the pieces in the cannon and waiting, the danger, the score,
// the push level and the whole game random, as they were just before it.

#include <vector>

#include "util/Random.h"

class GameModel;

class Snapshot {
public:
    Snapshot() = default;

    // True once a capture has been made.
    bool IsValid() const { return !m_cells.empty(); }
    void Capture(GameModel* model);
    // Restores the model; a board of another size is a broken invariant.
    void ApplyToModel(GameModel* model) const;

private:
    int m_rows = 0;
    int m_cols = 0;
    std::vector<signed char> m_cells;  // m_rows x m_cols kinds, row-major
    signed char m_currentKind = 0;
    signed char m_nextKind = 0;
    bool m_topRowOffset = false;
    float m_dangerLevel = 0;
    int m_dangerMax = 0;
    int m_score = 0;
    int m_pushLevel = 0;
    Random m_gameRandom{0};
};
