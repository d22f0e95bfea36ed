#pragma once

// Puzzle play: the levels of a puzzle set one after another, each a fixed
// board with its own danger steps and pieces allowed. A lost or quit game
// saves the level and the score under the set's checksum, so it can be
// continued.

#include <memory>

#include "board/Rules.h"
#include "records/GameType.h"

class PuzzleLevelData;
struct GameplayStateArgs;
struct PuzzleLevel;

class PuzzleRules final : public Rules {
public:
    // The set must hold a level and only levels ReadLevel accepts, as
    // ReadPlayablePuzzleFile makes sure. `puzzleHash` is the set's checksum, which keys its progress.
    // When the arguments ask to continue, play resumes at the saved level
    // with the saved score; a saved level the set does not have is ignored.
    PuzzleRules(const GameplayStateArgs* args, std::unique_ptr<PuzzleLevelData> set, unsigned int puzzleHash);

    int GetBoardRows() override;
    int GetBoardCols() override;
    int GetDangerIncrements() override;
    int GetGlorpsAllowed() override;
    // Blank until the first board; then the level's number, ":" and its name.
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
    void OnDangerFull(Application* application, GameModel* model, GlorpBoard* board, Random* random) override;
    // The level's cells; the random generator is not used.
    void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) override;
    SString GetBackgroundPath() override;
    SString GetMusicPath() override;
    bool HasNextLevel() override;
    void AdvanceLevel() override;

    int GetLevelIndex() const { return m_index; }

private:
    ~PuzzleRules() override;

    const PuzzleLevel& GetLevel() const;
    void StoreProgress(GameModel* model);

    std::unique_ptr<PuzzleLevelData> m_set;
    int m_index = 0;
    SString m_caption;
    GameType m_gameType;
    bool m_continueSaved;
    unsigned int m_puzzleHash;
};
