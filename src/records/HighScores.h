#pragma once

// Every high-score table of the run, one per game type, made on first use.
// The list keeps the game types in first-use order, which is the order of
// the high-score file.

#include <vector>

#include "records/GameType.h"
#include "records/ScoreTable.h"
#include "util/FileError.h"
#include "util/HashTable.h"

class HighScores {
public:
    typedef std::vector<GameType>::const_iterator TypeIterator;

    // The table of `type`, made with ten default entries the first time it
    // is asked for. Never null; it stays valid until ClearScores.
    ScoreTable* GetScoreTable(const GameType& type);
    void ClearScores();
    void ClearCheesyScores();

    int GetTableCount() const { return int(m_types.size()); }
    TypeIterator ValidTableBegin() const { return m_types.begin(); }
    TypeIterator ValidTableEnd() const { return m_types.end(); }

    // Why the high-score file was there but could not be read when the
    // tables were filled from it; while set, nothing writes over that file,
    // which still holds the player's scores.
    void SetLoadError(const FileError& error) { m_loadError = error; }
    const FileError& GetLoadError() const { return m_loadError; }

private:
    std::vector<GameType> m_types;
    HashTable<GameType, ScoreTable, SelfHasher> m_tables;
    FileError m_loadError;
};
