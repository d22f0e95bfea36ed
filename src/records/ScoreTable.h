#pragma once

// One ten-place high-score table, place 0 the highest. Empty places hold
// default entries with score 0, so the table always has ten entries.

#include "util/SString.h"

struct ScoreEntry {
    SString name = "Glorp";
    unsigned score = 0;
    bool cheesy = false;     // played with assistance
    bool completed = false;  // ended by clearing the last board or level
};

class ScoreTable {
public:
    static const int ENTRY_COUNT = 10;

    // True when `score` beats at least one place; 0 never does.
    bool IsHighScore(unsigned score) const;
    // Inserts before the first strictly lower score, so a tie ranks below the
    // older entries; the tenth entry drops off. Does nothing when the score
    // does not qualify.
    void RecordScore(const SString& name, unsigned score, bool cheesy, bool completed);
    // Removes the cheesy entries, keeping the order of the rest and filling
    // the freed places at the end with default entries.
    void ClearCheesyScores();

    const ScoreEntry* Begin() const { return m_entries; }
    const ScoreEntry* End() const { return m_entries + ENTRY_COUNT; }
    int GetEntryCount() const { return ENTRY_COUNT; }

private:
    ScoreEntry m_entries[ENTRY_COUNT];
};
