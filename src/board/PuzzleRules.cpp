/*
 * Steers play through a fixed set by a single index, which the getters for board size, danger and
 * pieces allowed read through GetLevel. The constructor may move the index to a saved level; the
 * first GenerateBoard then restores the score and clears m_continueSaved, so later boards leave
 * the score alone. AdvanceLevel moves only the index, and the caption stays that of the old level
 * until GenerateBoard runs again.
 */
#include "board/PuzzleRules.h"

#include <algorithm>

#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/PuzzleFile.h"
#include "board/PuzzleLevelData.h"
#include "board/RuleSteps.h"
#include "records/Progress.h"
#include "util/Verify.h"

PuzzleRules::PuzzleRules(const GameplayStateArgs* args, std::unique_ptr<PuzzleLevelData> set,
                         unsigned int puzzleHash)
    : m_set(std::move(set)),
      m_gameType(PlayerMode(args->playerMode), GameMode(args->gameMode), DifficultyMode(args->difficulty)),
      m_continueSaved(args->continueSaved != 0),
      m_puzzleHash(puzzleHash)
{
    // Level 0 must exist, because GetLevel uses it when nothing is resumed.
    VERIFY(m_set != nullptr && m_set->GetLevelCount() > 0);
    for (int i = 0; i < m_set->GetLevelCount(); ++i) {
        // A valid level has exactly rows x cols cells, which lets GenerateBoard index them without
        // a check.
        VERIFY(IsLevelValid(&m_set->GetLevel(i)));
    }
    if (m_continueSaved) {
        // The cast may turn a large hash negative, but each lookup casts alike, so the keys still
        // match.
        const ProgressData* saved = Progress::GetInstance()->GetProgress(m_gameType, int(m_puzzleHash));
        // A set of 5 levels resumes 0 to 4. For any other value the flag is cleared too, so the
        // saved score is not restored either.
        if (saved->level >= 0 && saved->level < m_set->GetLevelCount()) {
            m_index = saved->level;
        } else {
            m_continueSaved = false;  // a damaged record: the set starts afresh
        }
    }
}

PuzzleRules::~PuzzleRules() = default;

const PuzzleLevel& PuzzleRules::GetLevel() const
{
    return m_set->GetLevel(m_index);
}

int PuzzleRules::GetBoardRows()
{
    return GetLevel().rows;
}

int PuzzleRules::GetBoardCols()
{
    return GetLevel().cols;
}

int PuzzleRules::GetDangerIncrements()
{
    return GetLevel().dangerIncrements;
}

int PuzzleRules::GetGlorpsAllowed()
{
    return GetLevel().glorpsAllowed;
}

SString PuzzleRules::GetCaption()
{
    return m_caption;
}

void PuzzleRules::PreloadAssets(AssetGroup*)
{
}

void PuzzleRules::OnPause(Application*, GameModel*)
{
}

void PuzzleRules::OnResume(Application*, GameModel*)
{
}

void PuzzleRules::OnGameBegin(Application*, GameModel*)
{
}

void PuzzleRules::OnBoardCleared(Application*, GameModel*)
{
}

void PuzzleRules::OnBonusTallied(Application*, GameModel*, GameplayScreen* screen)
{
    screen->AdvanceLevel();
}

void PuzzleRules::OnGameOver(Application*, GameModel*)
{
}

void PuzzleRules::StoreProgress(GameModel* model)
{
    ProgressData* progress = Progress::GetInstance()->GetProgress(m_gameType, int(m_puzzleHash));
    // Stores the level being played, not the next one, so continuing repeats the board that was
    // lost or left.
    progress->level = m_index;
    progress->score = model->GetScore();
}

void PuzzleRules::OnGameComplete(Application*, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                                 bool completed)
{
    RecordGamePlayed(model, screen, completed);
    // A lost level can be tried again later; a finished set keeps what was saved.
    if (!completed) {
        StoreProgress(model);
    }
    OfferScoreEntry(model, screen, table, completed, true);
}

void PuzzleRules::OnGameAbort(Application*, GameModel* model, GameplayScreen* screen, ScoreTable* table)
{
    RecordGamePlayed(model, screen, false);
    // A quit game is never complete, so its progress is stored without a test.
    StoreProgress(model);
    OfferScoreEntry(model, screen, table, false, false);
}

void PuzzleRules::OnDangerFull(Application*, GameModel* model, GlorpBoard*, Random*)
{
    StandardPushDown(model);
}

void PuzzleRules::GenerateBoard(GameModel* model, GlorpBoard* board, Random*)
{
    if (m_continueSaved) {
        // Only the first level played resumes the saved score.
        const ProgressData* saved = Progress::GetInstance()->GetProgress(m_gameType, int(m_puzzleHash));
        // A negative saved score counts as 0.
        model->SetScore(std::max(int(saved->score), 0));
        m_continueSaved = false;
    }
    const PuzzleLevel& level = GetLevel();
    for (int row = 0; row < level.rows; ++row) {
        for (int col = 0; col < level.cols; ++col) {
            // Row-major: with 8 columns, row 2, column 3 is cell 2 * 8 + 3 = 19.
            signed char kind = level.cells[size_t(row * level.cols + col)];
            // Empty cells are skipped, not cleared, so a piece already on the board would stay.
            if (kind != GLORP_NONE) {
                board->PutGlorp(row, col, Glorp(kind));
            }
        }
    }
    // The index counts from 0 and the caption from 1: the first level, named Start, shows as
    // 1:Start.
    m_caption = SString(m_index + 1) + SString(":") + level.name;
}

SString PuzzleRules::GetBackgroundPath()
{
    return SString();
}

SString PuzzleRules::GetMusicPath()
{
    return SString();
}

bool PuzzleRules::HasNextLevel()
{
    return m_index + 1 < m_set->GetLevelCount();
}

void PuzzleRules::AdvanceLevel()
{
    // On the last level the index stays put, which keeps GetLevel within the set.
    if (HasNextLevel()) {
        ++m_index;
    }
}
