#pragma once

// A game mode: decides the board's size and contents, the danger steps, the
// pieces allowed, the caption, each level's background and music, what a full
// danger meter does, whether there is a next level, and how a game ends. The
// gameplay screen builds one per game and hands it to every level's model.

#include "util/RefCounter.h"
#include "util/SString.h"

class Application;
class AssetGroup;
class GameModel;
class GameplayScreen;
class GlorpBoard;
class Random;
class ScoreTable;

class Rules : public RefCounter {
public:
    virtual int GetBoardRows() = 0;
    virtual int GetBoardCols() = 0;
    virtual int GetDangerIncrements() = 0;
    virtual int GetGlorpsAllowed() = 0;
    // Blank is allowed.
    virtual SString GetCaption() = 0;
    virtual void PreloadAssets(AssetGroup* group) = 0;
    virtual void OnPause(Application* application, GameModel* model) = 0;
    virtual void OnResume(Application* application, GameModel* model) = 0;
    virtual void OnGameBegin(Application* application, GameModel* model) = 0;
    virtual void OnBoardCleared(Application* application, GameModel* model) = 0;
    virtual void OnBonusTallied(Application* application, GameModel* model, GameplayScreen* screen) = 0;
    virtual void OnGameOver(Application* application, GameModel* model) = 0;
    // `table` is the high-score table of the game's type; `completed` is true
    // when the last level was won.
    virtual void OnGameComplete(Application* application, GameModel* model, GameplayScreen* screen,
                                ScoreTable* table, bool completed) = 0;
    virtual void OnGameAbort(Application* application, GameModel* model, GameplayScreen* screen,
                             ScoreTable* table) = 0;
    // The danger has risen past its maximum; `random` is the game random.
    virtual void OnDangerFull(Application* application, GameModel* model, GlorpBoard* board, Random* random) = 0;
    // Fills the new, empty board; may set the model's score.
    virtual void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) = 0;
    // Blank: the choice of the settings.
    virtual SString GetBackgroundPath() = 0;
    virtual SString GetMusicPath() = 0;
    virtual bool HasNextLevel() = 0;
    virtual void AdvanceLevel() = 0;

protected:
    Rules() = default;
    ~Rules() override = default;
};
