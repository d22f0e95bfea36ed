#pragma once

// The spider game for two players: the first plays the cannon on a random
// board sized by the difficulty, the second moves the spider over it. One
// level; the spider climbs a row before every push-down so that it keeps
// its place on the screen. No high-score entry and no profile count.

#include <memory>

#include "board/BoardParameters.h"
#include "board/Rules.h"
#include "util/RefPtr.h"

class DrawHandler;
class Spider;
class SpiderBonusWatcher;
class SpiderControl;
struct GameplayStateArgs;

class SpiderRules final : public Rules {
public:
    explicit SpiderRules(const GameplayStateArgs* args);

    // The spider of the current board; null before the first board.
    Spider* GetSpider() const { return m_spider.get(); }
    const BoardParameters& GetParameters() const { return m_parameters; }

    int GetBoardRows() override;
    int GetBoardCols() override;
    int GetDangerIncrements() override;
    int GetGlorpsAllowed() override;
    SString GetCaption() override;
    void PreloadAssets(AssetGroup* group) override;
    void OnPause(Application* application, GameModel* model) override;
    void OnResume(Application* application, GameModel* model) override;
    // Registers the spider's keys and its score panel.
    void OnGameBegin(Application* application, GameModel* model) override;
    // Starts crediting the end-of-level bonus to the spider as well.
    void OnBoardCleared(Application* application, GameModel* model) override;
    void OnBonusTallied(Application* application, GameModel* model, GameplayScreen* screen) override;
    void OnGameOver(Application* application, GameModel* model) override;
    void OnGameComplete(Application* application, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                        bool completed) override;
    void OnGameAbort(Application* application, GameModel* model, GameplayScreen* screen,
                     ScoreTable* table) override;
    // The spider climbs a row, then the board is pushed down.
    void OnDangerFull(Application* application, GameModel* model, GlorpBoard* board, Random* random) override;
    // A random board with the spider in the first row below the pieces, at column 0.
    void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) override;
    SString GetBackgroundPath() override;
    SString GetMusicPath() override;
    bool HasNextLevel() override;
    void AdvanceLevel() override;

private:
    ~SpiderRules() override;

    void StopWatcher(Application* application);
    // Takes the spider's handlers off the application and goes to the menu.
    void EndGame(Application* application, GameplayScreen* screen);

    BoardParameters m_parameters;
    std::unique_ptr<Spider> m_spider;
    RefPtr<SpiderControl> m_control;
    RefPtr<SpiderBonusWatcher> m_watcher;
    RefPtr<DrawHandler> m_scoreDisplay;
};
