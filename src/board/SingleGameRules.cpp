/*
 * Takes a row of board numbers by difficulty, or builds one from the arguments for a custom game,
 * and serves it through the getters. GenerateBoard draws on the same record, so the starting rows
 * and skulls belong to the board size reported. Game endings and a full danger meter are passed to
 * the shared rule steps, while several other events need no action here.
 */
#include "board/SingleGameRules.h"

#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GameplayStateArgs.h"
#include "board/RandomBoard.h"
#include "board/RuleSteps.h"
#include "records/GameType.h"

namespace {

// By difficulty: danger maximum, columns, rows, start rows, skulls, pieces allowed.
const BoardParameters DIFF_PARAMS[] = {
    {16, 8, 10, 4, 0, 75},    // child
    {12, 13, 10, 5, 0, 100},  // easy
    {8, 17, 14, 8, 0, 150},   // medium
    {7, 14, 14, 8, 6, 200},   // hard
    {6, 17, 14, 9, 9, 300},   // evil
};

// The same allowance as the hard row, handed to CustomBoardParameters separately from the
// arguments.
const int CUSTOM_GLORPS_ALLOWED = 200;

}  // namespace

// The arguments are read only here and no pointer to them is kept. Game number 42 gives the
// caption "#42".
SingleGameRules::SingleGameRules(const GameplayStateArgs* args)
    : m_parameters(args->difficulty == DIFF_CUSTOM ? CustomBoardParameters(*args, CUSTOM_GLORPS_ALLOWED)
                                                   : DIFF_PARAMS[DifficultyRow(args->difficulty)]),
      m_caption(SString("#") + SString(int(args->gameNumber)))
{
}

SingleGameRules::~SingleGameRules() = default;

int SingleGameRules::GetBoardRows()
{
    return m_parameters.rows;
}

int SingleGameRules::GetBoardCols()
{
    return m_parameters.cols;
}

int SingleGameRules::GetDangerIncrements()
{
    // A smaller maximum makes a harder game: 16 for child, 6 for evil.
    return m_parameters.dangerMax;
}

int SingleGameRules::GetGlorpsAllowed()
{
    return m_parameters.glorpsAllowed;
}

SString SingleGameRules::GetCaption()
{
    return m_caption;
}

void SingleGameRules::PreloadAssets(AssetGroup*)
{
}

void SingleGameRules::OnPause(Application*, GameModel*)
{
}

void SingleGameRules::OnResume(Application*, GameModel*)
{
}

void SingleGameRules::OnGameBegin(Application*, GameModel*)
{
}

void SingleGameRules::OnBoardCleared(Application*, GameModel*)
{
}

void SingleGameRules::OnBonusTallied(Application*, GameModel*, GameplayScreen* screen)
{
    // There is no next level: the screen ends the game as completed.
    screen->AdvanceLevel();
}

void SingleGameRules::OnGameOver(Application*, GameModel*)
{
}

void SingleGameRules::OnGameComplete(Application*, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                                     bool completed)
{
    StandardGameComplete(model, screen, table, completed);
}

void SingleGameRules::OnGameAbort(Application*, GameModel* model, GameplayScreen* screen, ScoreTable* table)
{
    StandardGameAbort(model, screen, table);
}

void SingleGameRules::OnDangerFull(Application*, GameModel* model, GlorpBoard*, Random*)
{
    StandardPushDown(model);
}

void SingleGameRules::GenerateBoard(GameModel*, GlorpBoard* board, Random* random)
{
    // The gap between start rows and rows is the player's room: child fills 4 of 10 and leaves 6,
    // evil fills 9 of 14 and leaves 5.
    GenerateRandomBoard(board, random, m_parameters.startRows, m_parameters.skulls);
}

SString SingleGameRules::GetBackgroundPath()
{
    return SString();
}

SString SingleGameRules::GetMusicPath()
{
    return SString();
}

bool SingleGameRules::HasNextLevel()
{
    // OnBonusTallied relies on this answer to end the game rather than begin another board.
    return false;
}

void SingleGameRules::AdvanceLevel()
{
}
