#include "records/GlorpProfile.h"

#include <climits>

GlorpProfile::GlorpProfile(const SString& name, char avatar, int gamesPlayed, int gamesWon)
    : m_name(name), m_avatar(avatar), m_gamesPlayed(gamesPlayed), m_gamesWon(gamesWon) {}

float GlorpProfile::GetWinPercentage() const {
    // Nothing played is nothing won, not every game won.
    if (m_gamesPlayed == 0)
        return 0.0f;
    return float(m_gamesWon) / float(m_gamesPlayed);
}

std::vector<int>& GlorpProfile::GetScores(const GameType& type) {
    std::vector<int>& scores = m_scores[type];
    if (scores.empty()) {
        scores.assign(SCORE_COUNT, 0);
        m_types.push_back(type);
    }
    return scores;
}

void GlorpProfile::AddGamePlayed(bool won, const GameType& type, int score) {
    // A count read from a damaged file may already be at the top.
    if (m_gamesPlayed < INT_MAX)
        ++m_gamesPlayed;
    if (won && m_gamesWon < INT_MAX)
        ++m_gamesWon;
    std::vector<int>& scores = GetScores(type);
    for (int place = 0; place < SCORE_COUNT; ++place) {
        if (scores[place] < score) {
            scores.insert(scores.begin() + place, score);
            scores.resize(SCORE_COUNT);
            return;
        }
    }
}
