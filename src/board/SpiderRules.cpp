/*
 * Sets up a one-level game with a spider on the board and ties the spider's helpers to the course
 * of that game. GenerateBoard has to come first, since it creates the spider that the control, the
 * score display and the watcher are then given as a plain pointer. The watcher runs only from the
 * clearing of the board until the bonus is tallied. Completion and abort both end in EndGame,
 * which takes off whatever is still registered before the screen returns to the menu.
 */
#include "board/SpiderRules.h"

#include <algorithm>

#include "app/Application.h"
#include "app/DrawHandler.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/RandomBoard.h"
#include "board/RuleSteps.h"
#include "board/Spider.h"
#include "board/SpiderBonusWatcher.h"
#include "board/SpiderControl.h"
#include "records/GameType.h"

namespace {

// By difficulty, as in the single game: danger maximum, columns, rows,
// start rows, skulls, pieces allowed.
const BoardParameters DIFF_PARAMS[] = {
    {16, 8, 10, 4, 0, 75},    // child
    {12, 13, 10, 5, 0, 100},  // easy
    {8, 17, 14, 8, 0, 150},   // medium
    {7, 14, 14, 8, 6, 200},   // hard
    {6, 17, 14, 9, 9, 300},   // evil
};

const int CUSTOM_GLORPS_ALLOWED = 200;

// Difficulties other than custom take their row of the table unchanged; only custom values need
// the limits below.
BoardParameters SpiderParameters(const GameplayStateArgs& args)
{
    if (args.difficulty != DIFF_CUSTOM) {
        return DIFF_PARAMS[DifficultyRow(args.difficulty)];
    }
    BoardParameters parameters = CustomBoardParameters(args, CUSTOM_GLORPS_ALLOWED);
    // The spider starts in the row below the pieces, which must be a
    // playable one: in the first spare row the first shot would lose.
    parameters.startRows = std::min(parameters.startRows, parameters.rows - 1);
    // Uses the start rows as just limited: with 10 rows, 10 start rows and 8 columns, 9 start rows
    // remain and at most 72 skulls fit.
    parameters.skulls = std::min(parameters.skulls, parameters.startRows * parameters.cols);
    return parameters;
}

}  // namespace

SpiderRules::SpiderRules(const GameplayStateArgs* args) : m_parameters(SpiderParameters(*args))
{
}

SpiderRules::~SpiderRules() = default;

int SpiderRules::GetBoardRows()
{
    return m_parameters.rows;
}

int SpiderRules::GetBoardCols()
{
    return m_parameters.cols;
}

int SpiderRules::GetDangerIncrements()
{
    return m_parameters.dangerMax;
}

int SpiderRules::GetGlorpsAllowed()
{
    return m_parameters.glorpsAllowed;
}

SString SpiderRules::GetCaption()
{
    return SString();
}

void SpiderRules::PreloadAssets(AssetGroup*)
{
}

void SpiderRules::OnPause(Application*, GameModel*)
{
}

void SpiderRules::OnResume(Application*, GameModel*)
{
}

void SpiderRules::OnGameBegin(Application* application, GameModel* model)
{
    m_control = MakeRef<SpiderControl>(m_spider.get(), model);
    application->PushInputHandler(m_control.Get());
    m_scoreDisplay = model->GetScreen()->CreateSpiderScoreDisplay(m_spider.get());
    if (m_scoreDisplay) {
        application->PushDrawHandler(m_scoreDisplay.Get());
    }
}

void SpiderRules::OnBoardCleared(Application* application, GameModel* model)
{
    // The watcher takes the score at this moment as its baseline, so points the cannon player made
    // earlier are not credited to the spider.
    m_watcher = MakeRef<SpiderBonusWatcher>(m_spider.get(), model);
    application->AddUpdateHandler(m_watcher.Get());
}

void SpiderRules::OnBonusTallied(Application* application, GameModel*, GameplayScreen* screen)
{
    StopWatcher(application);
    // There is no next level: the screen ends the game as completed.
    screen->AdvanceLevel();
}

// Nothing is taken off here: the control and the score display stay registered until the game
// completes or is aborted.
void SpiderRules::OnGameOver(Application*, GameModel*)
{
}

void SpiderRules::OnGameComplete(Application* application, GameModel*, GameplayScreen* screen, ScoreTable*, bool)
{
    EndGame(application, screen);
}

void SpiderRules::OnGameAbort(Application* application, GameModel*, GameplayScreen* screen, ScoreTable*)
{
    EndGame(application, screen);
}

void SpiderRules::StopWatcher(Application* application)
{
    if (m_watcher) {
        application->RemoveUpdateHandler(m_watcher.Get());
        m_watcher = RefPtr<SpiderBonusWatcher>();
    }
}

void SpiderRules::EndGame(Application* application, GameplayScreen* screen)
{
    // An abort can come while the bonus is still being counted, so the watcher may be running
    // here. Stop comes before the control is released, because the control holds the references
    // needed to remove its animations.
    StopWatcher(application);
    if (m_control) {
        m_control->Stop(application);
        application->RemoveInputHandler(m_control.Get());
        m_control = RefPtr<SpiderControl>();
    }
    if (m_scoreDisplay) {
        application->RemoveDrawHandler(m_scoreDisplay.Get());
        m_scoreDisplay = RefPtr<DrawHandler>();
    }
    screen->ReturnToMenu();
}

void SpiderRules::OnDangerFull(Application*, GameModel* model, GlorpBoard* board, Random*)
{
    // Up one row, straight up or to the diagonal neighbour above, so the
    // push-down leaves the spider where it was on the screen; it stays when
    // both cells are taken.
    BoardSpace spider = m_spider->GetSpiderSpace();
    // In row 0 there is no row above, so the spider keeps its cell and only the push-down follows.
    int row = spider.row - 1;
    if (row >= 0) {
        if (!board->IsSpaceOccupied(row, spider.col)) {
            m_spider->MoveToSpace(BoardSpace(row, spider.col));
        } else {
            // The two cells above share the spider's column and one beside it, on the left if the
            // upper row is offset, else on the right. From row 5, column 3, the second try is
            // column 2 or column 4 of row 4. At the edge of the board that column can be -1 or the
            // column count, hence the range test.
            int col = board->IsRowOffset(row) ? spider.col - 1 : spider.col + 1;
            if (col >= 0 && col < board->GetColCount() && !board->IsSpaceOccupied(row, col)) {
                m_spider->MoveToSpace(BoardSpace(row, col));
            }
        }
    }
    StandardPushDown(model);
}

void SpiderRules::GenerateBoard(GameModel* model, GlorpBoard* board, Random* random)
{
    GenerateRandomBoard(board, random, m_parameters.startRows, m_parameters.skulls);
    // Rows count from 0, so with 4 start rows the pieces fill rows 0 to 3 and the spider gets row
    // 4. The piece on the board and the Spider object must name the same cell.
    BoardSpace start(m_parameters.startRows, 0);
    board->PutGlorp(start, Glorp(GLORP_SPIDER));
    m_spider = std::make_unique<Spider>(model, start);
}

SString SpiderRules::GetBackgroundPath()
{
    return SString();
}

SString SpiderRules::GetMusicPath()
{
    return SString();
}

bool SpiderRules::HasNextLevel()
{
    return false;
}

void SpiderRules::AdvanceLevel()
{
}
