#pragma once

// A rule set for tests: the board's size, the danger steps and the pieces
// allowed are fields; the board is filled by `generate` (a random board of
// `startRows` rows by default); a full danger meter pushes the board down or
// adds a row at the top. Calls are counted.

#include <functional>

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/RandomBoard.h"
#include "board/RuleSteps.h"
#include "board/Rules.h"

class FakeRules : public Rules {
public:
    int GetBoardRows() override { return rows; }
    int GetBoardCols() override { return cols; }
    int GetDangerIncrements() override { return dangerSteps; }
    int GetGlorpsAllowed() override { return glorpsAllowed; }
    SString GetCaption() override { return SString("#7"); }
    void PreloadAssets(AssetGroup*) override {}
    void OnPause(Application*, GameModel*) override { ++paused; }
    void OnResume(Application*, GameModel*) override { ++resumed; }
    void OnGameBegin(Application*, GameModel*) override { ++begun; }
    void OnBoardCleared(Application*, GameModel*) override {}
    void OnBonusTallied(Application*, GameModel*, GameplayScreen*) override {}
    void OnGameOver(Application*, GameModel*) override { ++gameOvers; }
    void OnGameComplete(Application*, GameModel*, GameplayScreen*, ScoreTable*, bool) override {}
    void OnGameAbort(Application*, GameModel*, GameplayScreen*, ScoreTable*) override {}
    void OnDangerFull(Application*, GameModel* model, GlorpBoard* board, Random*) override
    {
        ++dangerFull;
        if (addRows) {
            board->AddTopRow();
        } else {
            StandardPushDown(model);
        }
    }
    void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) override
    {
        if (generate) {
            generate(model, board, random);
        } else {
            GenerateRandomBoard(board, random, startRows, skulls);
        }
    }
    SString GetBackgroundPath() override { return SString(); }
    SString GetMusicPath() override { return SString(); }
    bool HasNextLevel() override { return false; }
    void AdvanceLevel() override {}

    int rows = 12;
    int cols = 10;
    int dangerSteps = 8;
    int glorpsAllowed = 40;
    int startRows = 5;
    int skulls = 3;
    bool addRows = false;
    std::function<void(GameModel*, GlorpBoard*, Random*)> generate;

    int paused = 0;
    int resumed = 0;
    int begun = 0;
    int gameOvers = 0;
    int dangerFull = 0;
};
