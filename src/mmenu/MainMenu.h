#pragma once

// What the main menu is choosing: the game type (player mode, game mode,
// difficulty), the high-score tables it shows and the number of the next
// game, with the menu's title and description of every choice. The
// main-menu state changes it through its own setters, which keep the
// pickers on screen in step; the view reads it at every draw.

#include "records/GameType.h"
#include "util/SString.h"

class HighScores;
class Random;
class ScoreTable;

// A heading and its text (lines split at '\n') for one choice.
struct TitleDesc {
    const char* title;
    const char* description;
};

class MainMenu {
public:
    // Single player, Single Game, Medium, no game number; `random` (not
    // owned) draws game numbers while none is chosen.
    explicit MainMenu(Random* random);

    const GameType& GetGameType() const { return m_gameType; }
    PlayerMode GetPlayerMode() const { return m_gameType.playerMode; }
    GameMode GetGameMode() const { return m_gameType.mode; }
    DifficultyMode GetDifficulty() const { return m_gameType.difficulty; }
    // Store the value and nothing else; callers pass values the text
    // tables have rows for.
    void SetPlayerMode(PlayerMode mode) { m_gameType.playerMode = mode; }
    void SetGameMode(GameMode mode) { m_gameType.mode = mode; }
    void SetDifficulty(DifficultyMode difficulty) { m_gameType.difficulty = difficulty; }

    // Not owned.
    void SetHighScores(HighScores* highScores) { m_highScores = highScores; }
    HighScores* GetHighScores() const { return m_highScores; }
    // The table of the chosen game type, made with its default entries the
    // first time the type is asked for.
    ScoreTable* GetActiveScoreTable() const;

    // A negative number is stored as its bitwise complement, so every
    // stored number is 0 to 2147483647.
    void SetGameNumber(int number);
    // The stored number stays but is no longer used.
    void UnsetGameNumber() { m_gameNumberSet = false; }
    bool IsGameNumberSet() const { return m_gameNumberSet; }
    // The chosen number, or else a fresh random one (0 to 2147483647) that
    // the model does not remember.
    int GetGameNumber();

    SString GetPlayerTitle() const;
    SString GetPlayerDesc() const;
    SString GetGameTitle() const;
    SString GetGameDesc() const;
    SString GetDifficultyTitle() const;
    SString GetDifficultyDesc() const;

private:
    GameType m_gameType{PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_MEDIUM};
    HighScores* m_highScores = nullptr;
    int m_gameNumber = 0;
    bool m_gameNumberSet = false;
    Random* m_random;  // the main-menu state's, which holds this model
};
