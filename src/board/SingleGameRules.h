/*
 * Answers questions about a game from one parameter record and a caption, both set in the
 * constructor. No method here changes them afterwards, so repeated calls agree whatever their
 * order. The event hooks work on the model and screen passed to them, and the object stores
 * neither. A derived class can read the record through GetParameters but cannot replace it.
 */
#pragma once

// The single game: one random board sized by the difficulty, played until
// it is cleared or overflows. The tournament builds on it.

#include "board/BoardParameters.h"
#include "board/Rules.h"

struct GameplayStateArgs;

class SingleGameRules : public Rules {
public:
    explicit SingleGameRules(const GameplayStateArgs* args);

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
    void OnDangerFull(Application* application, GameModel* model, GlorpBoard* board, Random* random) override;
    void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) override;
    SString GetBackgroundPath() override;
    SString GetMusicPath() override;
    bool HasNextLevel() override;
    void AdvanceLevel() override;

    const BoardParameters& GetParameters() const { return m_parameters; }

protected:
    // Protected, so code outside the class hierarchy can neither delete the object directly nor
    // create one on the stack; its lifetime follows the reference count.
    ~SingleGameRules() override;

private:
    BoardParameters m_parameters;
    SString m_caption;
};
