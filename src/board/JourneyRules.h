#pragma once

// The journey: an endless road of eighteen levels of rising difficulty,
// each a fresh random board with its own background, a music track for
// every three levels, and the journey map after every third level. After
// the eighteenth the last level repeats. It ends only when a board
// overflows or the player quits; either way the level and score are saved
// so that the journey can be continued.

#include "board/Rules.h"
#include "records/GameType.h"

struct GameplayStateArgs;

class JourneyRules final : public Rules {
public:
    static const int LEVEL_COUNT = 18;
    // The package members of the map's images.
    static const char* const MAP_IMAGE;
    static const char* const LINE_IMAGE;
    static const char* const GLOW_IMAGE;

    // Continuing starts at the saved level with the saved score; a saved
    // level outside the journey starts afresh.
    explicit JourneyRules(const GameplayStateArgs* args);

    int GetBoardRows() override;
    int GetBoardCols() override;
    int GetDangerIncrements() override;
    int GetGlorpsAllowed() override;
    // "#" and the game number.
    SString GetCaption() override;
    // Adds the map's three images.
    void PreloadAssets(AssetGroup* group) override;
    void OnPause(Application* application, GameModel* model) override;
    void OnResume(Application* application, GameModel* model) override;
    void OnGameBegin(Application* application, GameModel* model) override;
    void OnBoardCleared(Application* application, GameModel* model) override;
    // The map after every third level, else straight on.
    void OnBonusTallied(Application* application, GameModel* model, GameplayScreen* screen) override;
    void OnGameOver(Application* application, GameModel* model) override;
    void OnGameComplete(Application* application, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                        bool completed) override;
    void OnGameAbort(Application* application, GameModel* model, GameplayScreen* screen,
                     ScoreTable* table) override;
    void OnDangerFull(Application* application, GameModel* model, GlorpBoard* board, Random* random) override;
    // The level's rows of random pieces and its skulls; the first board of
    // a continued journey also takes the saved score.
    void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) override;
    SString GetBackgroundPath() override;
    SString GetMusicPath() override;
    bool HasNextLevel() override;
    void AdvanceLevel() override;

private:
    ~JourneyRules() override;

    // Saves the level and the model's score for a later continue.
    void StoreProgress(GameModel* model);

    int m_level = 0;
    SString m_caption;
    GameType m_gameType;
    bool m_continueSaved = false;
    int m_savedScore = 0;
    int m_mapImage = 0;
    int m_linesImage = 0;
    int m_glowImage = 0;
};
