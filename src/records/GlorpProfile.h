#pragma once

// A player statistics set: a name, a picture (a piece kind), the games
// played and won, and the five best scores of each game type played.

#include <vector>

#include "records/GameType.h"
#include "util/HashTable.h"
#include "util/SString.h"

class GlorpProfile {
public:
    static const int SCORE_COUNT = 5;
    // Avatars are the normal piece kinds 1 to 7 and the skull, 8.
    static const char MIN_AVATAR = 1;
    static const char MAX_AVATAR = 8;

    typedef std::vector<GameType>::const_iterator TypeIterator;

    GlorpProfile(const SString& name, char avatar, int gamesPlayed, int gamesWon);

    const SString& GetName() const { return m_name; }
    char GetAvatar() const { return m_avatar; }
    int GetGamesPlayed() const { return m_gamesPlayed; }
    int GetGamesWon() const { return m_gamesWon; }
    // Won over played as a fraction from 0 to 1; 0 when nothing was played.
    float GetWinPercentage() const;

    // The five scores of `type`, best first, made as five zeros (and the type
    // listed) on first use.
    std::vector<int>& GetScores(const GameType& type);
    // Counts a finished game and enters its score when it beats a place;
    // a tie ranks below the older score.
    void AddGamePlayed(bool won, const GameType& type, int score);

    int ValidTypesCount() const { return int(m_types.size()); }
    TypeIterator ValidTypesBegin() const { return m_types.begin(); }
    TypeIterator ValidTypesEnd() const { return m_types.end(); }

private:
    SString m_name;
    char m_avatar;
    int m_gamesPlayed;
    int m_gamesWon;
    std::vector<GameType> m_types;
    HashTable<GameType, std::vector<int>, SelfHasher> m_scores;
};
