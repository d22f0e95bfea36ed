#include "board/RuleSteps.h"

#include <algorithm>

#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"
#include "records/ScoreTable.h"

namespace {

const int SUBMISSION_NEVER = 2;

}  // namespace

void RecordGamePlayed(GameModel* model, GameplayScreen* screen, bool won)
{
    if (GlorpProfile* profile = ProfileManager::GetInstance()->GetActiveProfile()) {
        profile->AddGamePlayed(won, screen->GetGameType(), model->GetScore());
    }
}

void OfferScoreEntry(GameModel* model, GameplayScreen* screen, ScoreTable* table, bool completed,
                     bool consultSubmission)
{
    // A score is never negative in play; the guard keeps a broken one from
    // turning into a huge unsigned high score.
    unsigned score = unsigned(std::max(model->GetScore(), 0));
    bool highScore = table != nullptr && table->IsHighScore(score);
    // The entry also collects the name for the score service, but a score of
    // 0 is nothing to post: the dialog would announce a high score that no
    // table ever shows.
    bool submit = consultSubmission && score > 0 &&
                  screen->GetSetting(SETTING_ONLINE_SUBMISSION) != SUBMISSION_NEVER;
    if (highScore || submit) {
        screen->ShowHighScoreEntry(completed);
    } else {
        screen->ReturnToMenu();
    }
}

void StandardGameComplete(GameModel* model, GameplayScreen* screen, ScoreTable* table, bool completed)
{
    RecordGamePlayed(model, screen, completed);
    OfferScoreEntry(model, screen, table, completed, true);
}

void StandardGameAbort(GameModel* model, GameplayScreen* screen, ScoreTable* table)
{
    RecordGamePlayed(model, screen, false);
    OfferScoreEntry(model, screen, table, false, false);
}

void StandardPushDown(GameModel* model)
{
    model->GetBoard()->PushDown();
    model->PlaySound(SOUND_DRILL_PRESS, Vec3::Origin);
}
