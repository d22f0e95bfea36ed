// How a game ends on its own screen: the mulligan question, the high-score
// entry and the online submission that follows it.

#include "app/Application.h"
#include "board/GameModel.h"
#include "game/GameplayState.h"
#include "game/HighScoreEntryDialog.h"
#include "game/PostingScoreNotice.h"
#include "gw/GWEventHandler.h"
#include "gw/GWMessageBox.h"
#include "net/GlorpNet.h"
#include "net/OnlineSubmission.h"
#include "records/ScoreTable.h"

// Runs the last steps of a game: a mulligan is refused, questioned or taken, and a finished game
// goes through the name entry and the online submission back to the menu. Each question gets a
// small handler that holds the state and calls one of its methods when clicked. ShowHighScoreEntry
// ends the game and fixes score and cheesiness from the current model; the name handler records
// them, then calls ReturnToMenu or SubmitScoreOnline. SubmitScoreOnline may be entered a second
// time from the Yes of its own question, with forced set so that it does not ask again.
const char* const MULLIGAN_WARNING_TITLE = "Cheesy Score!";
const char* const MULLIGAN_WARNING_TEXT = "Taking a mulligan will make your score Cheesy. Are you sure?";
const char* const NO_MULLIGAN_TITLE = "Not Allowed!";
const char* const NO_MULLIGAN_TEXT = "Mulligans are not allowed in multiplayer games.";

namespace {

// Holds only the state: the game may change level or end while the
// question is open, and the state knows which model is current then.
class MulliganConfirmHandler : public GWEventHandler {
public:
    explicit MulliganConfirmHandler(GameplayState* state) : m_state(state) {}
    void OnClick(Application*, MouseButton) override { m_state->ConfirmMulligan(); }

private:
    GameplayState* m_state;
};

// Used for the No of the submit question and for the OK of the posting error: in both cases
// nothing is left to do on this screen.
class ReturnToMenuHandler : public GWEventHandler {
public:
    explicit ReturnToMenuHandler(GameplayState* state) : m_state(state) {}
    void OnClick(Application*, MouseButton) override { m_state->ReturnToMenu(); }

private:
    GameplayState* m_state;
};

// Carries the entered name through the question, so that a Yes can repeat SubmitScoreOnline with
// forced true and get past the ask-first test.
class ForceScoreSubmitHandler : public GWEventHandler {
public:
    ForceScoreSubmitHandler(GameplayState* state, SString name, int score)
        : m_state(state), m_name(name), m_score(score)
    {
    }
    void OnClick(Application*, MouseButton) override { m_state->SubmitScoreOnline(m_name, m_score, true); }

private:
    GameplayState* m_state;
    SString m_name;
    int m_score;
};

// The outcome of the name entry: the name goes into the table, then the
// score is offered online unless it is cheesy. The game holds the dialog
// until it leaves the screen.
class HighScoreHandler : public HighScoreEntryHandler {
public:
    // The values are fixed when the entry opens. The table may be null, as GetScoreTable gives
    // null without high scores.
    HighScoreHandler(GameplayState* state, ScoreTable* table, unsigned score, bool cheesy, bool completed)
        : m_state(state), m_table(table), m_score(score), m_cheesy(cheesy), m_completed(completed)
    {
    }

    void OnNameEntered(HighScoreEntryDialog* dialog, SString name) override
    {
        // ReturnToMenu can lead to the state's TearDown, which drops its reference to the dialog.
        // These two references keep dialog and handler alive until the method is done.
        RefPtr<HighScoreEntryHandler> self(this);
        RefPtr<HighScoreEntryDialog> keep(dialog);
        dialog->Hide();
        if (m_table != nullptr) {
            m_table->RecordScore(name, m_score, m_cheesy, m_completed);
        }
        if (m_cheesy) {
            m_state->ReturnToMenu();
        } else {
            m_state->SubmitScoreOnline(name, static_cast<int>(m_score), false);
        }
    }

    void OnNameEntryCancel(HighScoreEntryDialog* dialog) override
    {
        // Held for the same reason as in OnNameEntered. A cancelled entry records nothing and
        // offers nothing online.
        RefPtr<HighScoreEntryHandler> self(this);
        RefPtr<HighScoreEntryDialog> keep(dialog);
        dialog->Hide();
        m_state->ReturnToMenu();
    }

protected:
    ~HighScoreHandler() override = default;

private:
    GameplayState* m_state;
    ScoreTable* m_table;
    unsigned m_score;
    bool m_cheesy;
    bool m_completed;
};

}  // namespace

// A score that is already cheesy has nothing more to lose, so the mulligan is taken without a
// question.
void GameplayState::Mulligan()
{
    if (!m_model || m_ended) {
        return;
    }
    if (m_gameType.playerMode == PLAYER_MULTI) {
        GWMessageBox::Show(m_app, NO_MULLIGAN_TITLE, NO_MULLIGAN_TEXT, GWMessageBox::OK_BUTTON, nullptr, nullptr);
    } else if (!m_model->IsScoreCheesy()) {
        GWMessageBox::Show(m_app, MULLIGAN_WARNING_TITLE, MULLIGAN_WARNING_TEXT,
                           GWMessageBox::OK_BUTTON | GWMessageBox::CANCEL_BUTTON | GWMessageBox::YES_NO,
                           MakeRef<MulliganConfirmHandler>(this).Get(), nullptr);
    } else {
        ConfirmMulligan();
    }
}

void GameplayState::ConfirmMulligan()
{
    // Tested again because the answer to the question can come after the game has ended.
    if (!m_model || m_ended) {
        return;
    }
    m_model->TakeMulligan();
    m_app->Repaint();
}

void GameplayState::ShowHighScoreEntry(bool completed)
{
    // Sets m_ended before the dialog opens, so that a pause, an abort or a mulligan has no effect
    // from here on.
    EndGame();
    if (!m_model) {
        ReturnToMenu();
        return;
    }
    m_highScoreEntry.Own(new HighScoreEntryDialog(m_app));
    m_highScoreEntry->SetHandler(MakeRef<HighScoreHandler>(this, GetScoreTable(),
                                                           static_cast<unsigned>(m_model->GetScore()),
                                                           m_model->IsScoreCheesy(), completed)
                                     .Get());
    m_highScoreEntry->Show();
}

// The score argument only travels with the question's Yes: what is sent
// comes from the game's statistics.
void GameplayState::SubmitScoreOnline(SString name, int score, bool forced)
{
    Preference* preference = GetPreference();
    OnlineSubmitMode mode = GetOnlineSubmitMode(*preference);
    // The mode is read afresh on each call, so forced does not override a setting of never.
    if (mode == ONLINE_SUBMIT_NEVER || !m_model || m_highScores == nullptr) {
        ReturnToMenu();
        return;
    }
    // With ask-first, the first call has forced false and stops here; the Yes calls again with
    // true and goes on to post.
    if (mode == ONLINE_SUBMIT_ASK_FIRST && !forced) {
        GWMessageBox::Show(m_app, SUBMIT_QUESTION_TITLE, SUBMIT_QUESTION_TEXT,
                           GWMessageBox::OK_BUTTON | GWMessageBox::CANCEL_BUTTON | GWMessageBox::YES_NO,
                           MakeRef<ForceScoreSubmitHandler>(this, name, score).Get(),
                           MakeRef<ReturnToMenuHandler>(this).Get());
        return;
    }
    RefPtr<GlorpNet> net;
    net.Own(new GlorpNet());
    bool posted;
    {
        // The block ends the notice's life as soon as the posting returns, before the menu or the
        // error box comes up.
        PostingScoreNotice notice(m_app);
        posted = PostScoreOnline(net.Get(), preference, m_highScores, name, m_gameType, m_model->GetGameStatistics());
    }
    if (posted) {
        ReturnToMenu();
    } else {
        GWMessageBox::Show(m_app, POST_ERROR_TITLE, POST_ERROR_TEXT, GWMessageBox::OK_BUTTON,
                           MakeRef<ReturnToMenuHandler>(this).Get(), nullptr);
    }
}
