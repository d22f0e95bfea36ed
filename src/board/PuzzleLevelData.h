#pragma once

// A puzzle set: its levels in playing order.

#include <vector>

#include "board/PuzzleLevel.h"

class PuzzleLevelData {
public:
    // `count` new levels.
    explicit PuzzleLevelData(int count) : m_levels(size_t(count > 0 ? count : 0)) {}

    int GetLevelCount() const { return int(m_levels.size()); }
    PuzzleLevel& GetLevel(int index) { return m_levels.at(size_t(index)); }
    const PuzzleLevel& GetLevel(int index) const { return m_levels.at(size_t(index)); }

private:
    std::vector<PuzzleLevel> m_levels;
};
