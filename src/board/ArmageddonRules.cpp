/*
 * Runs a single-board game whose danger also grows with time. The constructor fixes the board's
 * numbers and rates, OnGameBegin creates a timer from them and registers it with the application,
 * and the pause, clear, loss and abort events take it off again. Two flags decide whether the
 * timer may run: m_playing for a game in progress and m_paused for a pause. When the danger is
 * full, a new top row is drawn from the random source passed in.
 */
#include "board/ArmageddonRules.h"

#include "app/Application.h"
#include "board/DangerTimer.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/RandomBoard.h"
#include "board/RuleSteps.h"
#include "records/GameType.h"
#include "util/Random.h"

namespace {

struct ArmageddonParams {
    int dangerMax;
    float dangerRate;  // per second
    int cols;
    int rows;
    int startRows;
    int skulls;
    float skullChance;  // of each cell of a new row
    int glorpsAllowed;
};

// Indexed by DifficultyRow, so the order of the rows must follow the difficulty values from 0 to
// 4.
const ArmageddonParams DIFF_PARAMS[] = {
    {16, 0.1f, 8, 10, 4, 0, 0.0f, 125},    // child
    {12, 0.1f, 13, 10, 5, 0, 0.0f, 125},   // easy
    {13, 0.2f, 15, 14, 8, 0, 0.0f, 350},   // medium
    {12, 0.3f, 14, 14, 8, 6, 0.05f, 400},  // hard
    {10, 0.3f, 12, 14, 9, 9, 0.1f, 450},   // evil
};

const float CUSTOM_DANGER_TIMER_RATE = 0.2f;
const float CUSTOM_SKULL_GEN_RATE = 0.05f;
const int CUSTOM_GLORPS_ALLOWED = 400;

}  // namespace

ArmageddonRules::ArmageddonRules(const GameplayStateArgs* args)
    : m_caption(SString("#") + SString(int(args->gameNumber)))
{
    // The custom difficulty has no row in the table and must be caught before the lookup, which
    // would give it the medium row.
    if (args->difficulty == DIFF_CUSTOM) {
        m_parameters = CustomBoardParameters(*args, CUSTOM_GLORPS_ALLOWED);
        m_dangerRate = CUSTOM_DANGER_TIMER_RATE;
        m_skullChance = CUSTOM_SKULL_GEN_RATE;
    } else {
        const ArmageddonParams& row = DIFF_PARAMS[DifficultyRow(args->difficulty)];
        m_parameters = {row.dangerMax, row.cols, row.rows, row.startRows, row.skulls, row.glorpsAllowed};
        m_dangerRate = row.dangerRate;
        m_skullChance = row.skullChance;
    }
}

// The timer points at the game's model, which goes with the rule set: it
// must not tick on once they are gone, however the game was left.
ArmageddonRules::~ArmageddonRules()
{
    // The application is known only from OnGameBegin on; a rule set whose game never began has no
    // timer to remove.
    if (m_application != nullptr) {
        StopTimer(m_application);
    }
}

int ArmageddonRules::GetBoardRows()
{
    return m_parameters.rows;
}

int ArmageddonRules::GetBoardCols()
{
    return m_parameters.cols;
}

int ArmageddonRules::GetDangerIncrements()
{
    return m_parameters.dangerMax;
}

int ArmageddonRules::GetGlorpsAllowed()
{
    return m_parameters.glorpsAllowed;
}

SString ArmageddonRules::GetCaption()
{
    return m_caption;
}

void ArmageddonRules::PreloadAssets(AssetGroup*)
{
}

// Only unregisters the timer. The object is kept in m_timer, so OnResume can register the same one
// again.
void ArmageddonRules::StopTimer(Application* application)
{
    if (m_timer) {
        application->RemoveUpdateHandler(m_timer.Get());
    }
}

void ArmageddonRules::OnPause(Application* application, GameModel*)
{
    StopTimer(application);
    m_paused = true;
}

void ArmageddonRules::OnResume(Application* application, GameModel*)
{
    // Removed first, so that a resume without a pause never runs two clocks;
    // a board already cleared or lost gains no more danger.
    StopTimer(application);
    if (m_timer && m_playing) {
        application->AddUpdateHandler(m_timer.Get());
    }
    m_paused = false;
}

void ArmageddonRules::OnGameBegin(Application* application, GameModel* model)
{
    // A second begin replaces m_timer, so the old timer has to leave the application while this
    // pointer to it still exists.
    StopTimer(application);
    m_application = application;
    m_timer = MakeRef<DangerTimer>(model, m_dangerRate, m_parameters.glorpsAllowed);
    m_playing = true;
    // A game that begins during a pause only prepares its timer; OnResume registers it later,
    // since m_playing is already true.
    if (!m_paused) {
        application->AddUpdateHandler(m_timer.Get());
    }
}

void ArmageddonRules::OnBoardCleared(Application* application, GameModel*)
{
    StopTimer(application);
    // Clearing the flag matters as much as stopping the timer: a pause and resume during the bonus
    // tally would otherwise start it again.
    m_playing = false;
}

void ArmageddonRules::OnBonusTallied(Application*, GameModel*, GameplayScreen* screen)
{
    // There is no next level: the screen ends the game as completed.
    screen->AdvanceLevel();
}

void ArmageddonRules::OnGameOver(Application* application, GameModel*)
{
    StopTimer(application);
    m_playing = false;
}

void ArmageddonRules::OnGameComplete(Application*, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                                     bool completed)
{
    StandardGameComplete(model, screen, table, completed);
}

void ArmageddonRules::OnGameAbort(Application* application, GameModel* model, GameplayScreen* screen,
                                  ScoreTable* table)
{
    StopTimer(application);
    m_playing = false;
    RecordGamePlayed(model, screen, false);
    // Unlike the other modes, quitting also offers the online submission.
    OfferScoreEntry(model, screen, table, false, true);
}

void ArmageddonRules::OnDangerFull(Application*, GameModel*, GlorpBoard* board, Random* random)
{
    // The added row and its pieces form one batch, so listeners are told once, after the row is
    // filled.
    board->BeginChanges();
    board->AddTopRow();
    for (int col = 0; col < board->GetColCount(); ++col) {
        // Each cell takes one draw for the skull and a second only if it is none. At a chance of
        // 0.05 a draw of 0.03 makes a skull, while 0.05 itself does not. Changing the number or
        // order of draws changes the boards that follow from the same seed.
        if (random->GetFloat() < m_skullChance) {
            board->PutGlorp(0, col, Glorp(GLORP_SKULL));
        } else {
            // Kind 0 is GLORP_NONE and the normal kinds start at 1, hence the + 1.
            board->PutGlorp(0, col, Glorp(static_cast<signed char>(random->GetUInt(GLORP_NORMAL_KIND_COUNT) + 1)));
        }
    }
    board->EndChanges();
}

void ArmageddonRules::GenerateBoard(GameModel*, GlorpBoard* board, Random* random)
{
    GenerateRandomBoard(board, random, m_parameters.startRows, m_parameters.skulls);
}

SString ArmageddonRules::GetBackgroundPath()
{
    return SString();
}

SString ArmageddonRules::GetMusicPath()
{
    return SString();
}

bool ArmageddonRules::HasNextLevel()
{
    return false;
}

void ArmageddonRules::AdvanceLevel()
{
}
