/*
 * Supplies the words for the current choices and settles the number of the next game. The title
 * and description getters index the tables directly with the enum values in m_gameType, so the
 * rows must stand in the order of the enum and cover its values. Numbers, whether chosen or
 * random, are folded into the non-negative range.
 */
#include "mmenu/MainMenu.h"

#include "records/HighScores.h"
#include "util/Random.h"

namespace {

const TitleDesc PLAYER_DESC[] = {
    {"Single Player", "A game for one."},
    {"Multiplayer", "Play with a friend!"},
};

const TitleDesc MODE_DESC[] = {
    {"Single Game", "Clear the board\nand try to get\nthe high score!"},
    {"Armageddon", "Race against time\nfor a high score!"},
    {"Puzzle", "Can you clear\nall of the puzzles?"},
    {"Journey", "Save the Glorps\nin this epic adventure!"},
    {"Spider", "You control the cannon,\nyour friend controls the\nspider. Work together\nto save the Glorps!"},
    {"Tournament", "Take turns competing\nfor a high score!"},
};

const TitleDesc DIFF_DESC[] = {
    {"Child", "An easy mode that\nteaches you to aim."},
    {"Easy", "Good for new\nplayers."},
    {"Medium", "Not too difficult,\ngood for casual play."},
    {"Hard", "For puzzle game\nveterans."},
    {"Evil", "Glorp Masters Only."},
    {"Custom", "Create your own\ndifficulty!"},
};

}  // namespace

MainMenu::MainMenu(Random* random) : m_random(random) {}

ScoreTable* MainMenu::GetActiveScoreTable() const
{
    // SetHighScores must have been called first: the pointer starts null and is not tested here.
    return m_highScores->GetScoreTable(m_gameType);
}

void MainMenu::SetGameNumber(int number)
{
    // The complement of n is -n - 1, so -5 is stored as 4. Negation would overflow for
    // -2147483648, while the complement gives 2147483647.
    m_gameNumber = number >= 0 ? number : ~number;
    m_gameNumberSet = true;
}

int MainMenu::GetGameNumber()
{
    if (m_gameNumberSet) {
        return m_gameNumber;
    }
    // The upper half of the unsigned range wraps to negative and is folded back: 3000000000
    // becomes -1294967296, then 1294967295.
    int number = static_cast<int>(m_random->GetUInt(4294967295u));
    return number >= 0 ? number : ~number;
}

SString MainMenu::GetPlayerTitle() const { return PLAYER_DESC[m_gameType.playerMode].title; }
SString MainMenu::GetPlayerDesc() const { return PLAYER_DESC[m_gameType.playerMode].description; }
SString MainMenu::GetGameTitle() const { return MODE_DESC[m_gameType.mode].title; }
SString MainMenu::GetGameDesc() const { return MODE_DESC[m_gameType.mode].description; }
SString MainMenu::GetDifficultyTitle() const { return DIFF_DESC[m_gameType.difficulty].title; }
SString MainMenu::GetDifficultyDesc() const { return DIFF_DESC[m_gameType.difficulty].description; }
