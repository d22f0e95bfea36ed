#pragma once

// Armageddon: one random board on which the danger meter also fills with
// time, faster the more pieces have been fired; a full meter adds a new row
// of pieces at the top (with skulls at the hard difficulties) instead of
// pushing the board down.

#include "board/BoardParameters.h"
#include "board/Rules.h"
#include "util/RefPtr.h"

class DangerTimer;
struct GameplayStateArgs;

class ArmageddonRules final : public Rules {
public:
    explicit ArmageddonRules(const GameplayStateArgs* args);

    int GetBoardRows() override;
    int GetBoardCols() override;
    int GetDangerIncrements() override;
    int GetGlorpsAllowed() override;
    // "#" and the game number.
    SString GetCaption() override;
    void PreloadAssets(AssetGroup* group) override;
    void OnPause(Application* application, GameModel* model) override;
    void OnResume(Application* application, GameModel* model) override;
    void OnGameBegin(Application* application, GameModel* model) override;
    void OnBoardCleared(Application* application, GameModel* model) override;
    void OnBonusTallied(Application* application, GameModel* model, GameplayScreen* screen) override;
    void OnGameOver(Application* application, GameModel* model) override;
    void OnGameComplete(Application* application, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                        bool completed) override;
    void OnGameAbort(Application* application, GameModel* model, GameplayScreen* screen,
                     ScoreTable* table) override;
    // A new top row: a skull where a draw falls below the skull chance,
    // otherwise a random normal kind.
    void OnDangerFull(Application* application, GameModel* model, GlorpBoard* board, Random* random) override;
    void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) override;
    SString GetBackgroundPath() override;
    SString GetMusicPath() override;
    bool HasNextLevel() override;
    void AdvanceLevel() override;

    const BoardParameters& GetParameters() const { return m_parameters; }
    float GetDangerRate() const { return m_dangerRate; }
    float GetSkullChance() const { return m_skullChance; }

private:
    ~ArmageddonRules() override;

    void StopTimer(Application* application);

    BoardParameters m_parameters;
    float m_dangerRate;   // danger per second before the speed-up
    float m_skullChance;  // of each cell of a new row, 0 to 1
    SString m_caption;
    RefPtr<DangerTimer> m_timer;  // empty until the game begins
    // Where the timer runs; the application outlives every rule set.
    Application* m_application = nullptr;
    bool m_paused = false;
    // From the game's begin until the board is cleared, the game is lost or
    // left: a resume restarts the timer only then.
    bool m_playing = false;
};
