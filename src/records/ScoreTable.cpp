/*
 * Keeps entries sorted from highest to lowest by shifting them in place, so nothing is ever sorted
 * afresh.
 */
#include "records/ScoreTable.h"

bool ScoreTable::IsHighScore(unsigned score) const {
    for (const ScoreEntry& entry : m_entries) {
        if (entry.score < score)
            return true;
    }
    return false;
}

void ScoreTable::RecordScore(const SString& name, unsigned score, bool cheesy, bool completed) {
    int place = 0;
    // With 90, 70, 50 at the top, a new 70 stops at place 2, below the older 70.
    while (place < ENTRY_COUNT && m_entries[place].score >= score)
        ++place;
    if (place == ENTRY_COUNT)
        return;
    // Runs from the bottom up, so each entry is copied before it is overwritten.
    for (int i = ENTRY_COUNT - 1; i > place; --i)
        m_entries[i] = m_entries[i - 1];
    m_entries[place] = ScoreEntry{name, score, cheesy, completed};
}

void ScoreTable::ClearCheesyScores() {
    int kept = 0;
    for (int i = 0; i < ENTRY_COUNT; ++i) {
        if (!m_entries[i].cheesy)
            m_entries[kept++] = m_entries[i];
    }
    for (; kept < ENTRY_COUNT; ++kept)
        m_entries[kept] = ScoreEntry();
}
