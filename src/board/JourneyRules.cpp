#include "board/JourneyRules.h"

#include <algorithm>

#include "asset/AssetGroup.h"
#include "board/BoardParameters.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "board/RuleSteps.h"
#include "records/Progress.h"
#include "util/Random.h"

namespace {

// By level: danger maximum, columns, rows, start rows, skulls, pieces allowed.
const BoardParameters JOURNEY_PARAMS[JourneyRules::LEVEL_COUNT] = {
    {16, 8, 10, 4, 0, 75},   {15, 9, 10, 4, 0, 80},   {14, 10, 10, 4, 0, 85},
    {13, 13, 10, 5, 0, 100}, {12, 14, 10, 5, 0, 100}, {11, 15, 10, 5, 0, 100},
    {8, 16, 14, 8, 0, 150},  {8, 17, 14, 8, 0, 150},  {8, 16, 14, 8, 0, 150},
    {7, 14, 14, 8, 4, 200},  {7, 14, 14, 8, 5, 200},  {7, 15, 14, 8, 6, 200},
    {6, 15, 14, 9, 7, 230},  {6, 16, 14, 9, 8, 260},  {6, 17, 14, 9, 9, 300},
    {6, 17, 14, 9, 9, 300},  {6, 17, 14, 9, 9, 300},  {6, 17, 14, 9, 9, 300},
};

const int LEVELS_PER_TRACK = 3;

// One track for each three levels. Always looked up here, never built from
// a title: a title and its file name may differ in capitals.
const char* const BGM_PATHS[JourneyRules::LEVEL_COUNT / LEVELS_PER_TRACK] = {
    "BGM/Lirra Breeze.ogg",
    "BGM/Kelvanta's Catch Of The Day.ogg",
    "BGM/Quorbed Forest.ogg",
    "BGM/Rumo's Glide.ogg",
    "BGM/Brundy Pyramids.ogg",
    "BGM/Tobb's City Diner.ogg",
};

const int PROGRESS_NUMBER = 0;

}  // namespace

const char* const JourneyRules::MAP_IMAGE = "Images/journey/map.png";
const char* const JourneyRules::LINE_IMAGE = "Images/journey/lines.png";
const char* const JourneyRules::GLOW_IMAGE = "Images/journey/lines_glow.png";

JourneyRules::JourneyRules(const GameplayStateArgs* args)
    : m_caption(SString("#") + SString(int(args->gameNumber))),
      m_gameType(PlayerMode(args->playerMode), GameMode(args->gameMode), DifficultyMode(args->difficulty))
{
    if (args->continueSaved != 0) {
        const ProgressData* saved = Progress::GetInstance()->GetProgress(m_gameType, PROGRESS_NUMBER);
        // A damaged record cannot be continued: the journey starts afresh.
        if (saved->level >= 0 && saved->level < LEVEL_COUNT) {
            m_level = saved->level;
            m_savedScore = std::max(int(saved->score), 0);
            m_continueSaved = true;
        }
    }
}

JourneyRules::~JourneyRules() = default;

int JourneyRules::GetBoardRows()
{
    return JOURNEY_PARAMS[m_level].rows;
}

int JourneyRules::GetBoardCols()
{
    return JOURNEY_PARAMS[m_level].cols;
}

int JourneyRules::GetDangerIncrements()
{
    return JOURNEY_PARAMS[m_level].dangerMax;
}

int JourneyRules::GetGlorpsAllowed()
{
    return JOURNEY_PARAMS[m_level].glorpsAllowed;
}

SString JourneyRules::GetCaption()
{
    return m_caption;
}

void JourneyRules::PreloadAssets(AssetGroup* group)
{
    m_mapImage = group->Add(SString(MAP_IMAGE), AssetGroup::PACKAGE_MEMBER);
    m_linesImage = group->Add(SString(LINE_IMAGE), AssetGroup::PACKAGE_MEMBER);
    m_glowImage = group->Add(SString(GLOW_IMAGE), AssetGroup::PACKAGE_MEMBER);
}

void JourneyRules::OnPause(Application*, GameModel*)
{
}

void JourneyRules::OnResume(Application*, GameModel*)
{
}

void JourneyRules::OnGameBegin(Application*, GameModel*)
{
}

void JourneyRules::OnBoardCleared(Application*, GameModel*)
{
}

void JourneyRules::OnBonusTallied(Application*, GameModel*, GameplayScreen* screen)
{
    int levelsDone = m_level + 1;
    // One more segment of the road after levels 3, 6, 9, 12 and 15; none
    // once the last level repeats.
    if (levelsDone % LEVELS_PER_TRACK == 0 && levelsDone < LEVEL_COUNT) {
        screen->ShowMapDisplay(levelsDone / LEVELS_PER_TRACK, m_mapImage, m_linesImage, m_glowImage);
    } else {
        screen->AdvanceLevel();
    }
}

void JourneyRules::OnGameOver(Application*, GameModel*)
{
}

void JourneyRules::OnGameComplete(Application*, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                                  bool completed)
{
    RecordGamePlayed(model, screen, completed);
    if (!completed) {
        StoreProgress(model);
    }
    OfferScoreEntry(model, screen, table, completed, true);
}

void JourneyRules::OnGameAbort(Application*, GameModel* model, GameplayScreen* screen, ScoreTable* table)
{
    RecordGamePlayed(model, screen, false);
    StoreProgress(model);
    OfferScoreEntry(model, screen, table, false, false);
}

void JourneyRules::StoreProgress(GameModel* model)
{
    ProgressData* progress = Progress::GetInstance()->GetProgress(m_gameType, PROGRESS_NUMBER);
    progress->level = m_level;
    progress->score = model->GetScore();
}

void JourneyRules::OnDangerFull(Application*, GameModel* model, GlorpBoard*, Random*)
{
    StandardPushDown(model);
}

void JourneyRules::GenerateBoard(GameModel* model, GlorpBoard* board, Random* random)
{
    if (m_continueSaved) {
        // Only the first board of a continued journey resumes.
        model->SetScore(m_savedScore);
        m_continueSaved = false;
    }
    const BoardParameters& level = JOURNEY_PARAMS[m_level];
    int cols = board->GetColCount();
    for (int row = 0; row < level.startRows; ++row) {
        for (int col = 0; col < cols; ++col) {
            board->PutGlorp(row, col, Glorp(static_cast<signed char>(random->GetUInt(GLORP_NORMAL_KIND_COUNT) + 1)));
        }
    }
    // Never in the last start row nor the last column. A draw that meets a
    // skull is drawn again; every level leaves far more such cells than it
    // has skulls, so this ends.
    int placed = 0;
    while (placed < level.skulls) {
        int row = int(random->GetUInt(unsigned(level.startRows - 1)));
        int col = int(random->GetUInt(unsigned(cols - 1)));
        if (board->GetGlorpAt(row, col)->glorp.kind != GLORP_SKULL) {
            board->PutGlorp(row, col, Glorp(GLORP_SKULL));
            ++placed;
        }
    }
}

SString JourneyRules::GetBackgroundPath()
{
    return SString("Images/journey/bg") + SString(m_level) + SString(".png");
}

SString JourneyRules::GetMusicPath()
{
    return SString(BGM_PATHS[m_level / LEVELS_PER_TRACK]);
}

bool JourneyRules::HasNextLevel()
{
    return true;
}

void JourneyRules::AdvanceLevel()
{
    // After the eighteenth level the journey goes on at the last.
    m_level = std::min(m_level + 1, LEVEL_COUNT - 1);
}
