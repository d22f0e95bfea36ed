/*
 * Keeps m_types and m_tables in step: a type joins the list just before its table is first made.
 */
#include "records/HighScores.h"

ScoreTable* HighScores::GetScoreTable(const GameType& type) {
    if (!m_tables.Contains(type))
        m_types.push_back(type);
    return &m_tables[type];
}

void HighScores::ClearScores() {
    m_types.clear();
    m_tables.ClearAll();
}

void HighScores::ClearCheesyScores() {
    for (const GameType& type : m_types)
        m_tables[type].ClearCheesyScores();
}
