/*
 * Fills the main menu's bar and defines the commands behind many of its entries. A selected
 * command enters through MainMenuHandler, which checks that the menu is active and then calls the
 * subclass's Act; that in turn calls the MainMenuState. Clearing scores takes a second step, as
 * Act only opens a question and a separate click handler does the clearing. BuildAppMenu adds the
 * submenus in the order they stand on the bar, listing the player profiles from the ProfileManager
 * and leaving the help menu to m_helpMenu.
 */
#include "mmenu/MainMenuAppMenu.h"

#include <vector>

#include "app/AppMenuBar.h"
#include "app/AppMenuEntries.h"
#include "app/Application.h"
#include "app/PlayTimer.h"
#include "game/PreferenceTabMenuHandler.h"
#include "game/TimerMenuHandlers.h"
#include "gw/GWEventHandler.h"
#include "gw/GWMessageBox.h"
#include "mmenu/MainMenuState.h"
#include "mmenu/ProfileMenuHandlers.h"
#include "records/GlorpProfile.h"
#include "records/HighScores.h"
#include "records/Preference.h"
#include "records/ProfileManager.h"

namespace {

const char* const CLEAR_SCORES_TITLE = "Clear High Scores";
const char* const CLEAR_SCORES_TEXT = "Clear every high-score table? The scores cannot be brought back.";
const char* const CLEAR_CHEESY_TITLE = "Clear Cheesy Scores";
const char* const CLEAR_CHEESY_TEXT = "Clear the cheesy scores from every table? They cannot be brought back.";

// The commands that act on the main menu; the state outlives its bars. A
// bar still installed once the menu has gone does nothing: its dialogs
// went with the visit.
class MainMenuHandler : public MenuHandler {
public:
    explicit MainMenuHandler(MainMenuState* state) : m_state(state) {}
    // Final, so that no command can skip the activity check; subclasses put their work in Act and
    // need not test the state again.
    void OnMenuSelect(Application* application) final
    {
        if (m_state->IsActive()) {
            Act(application);
        }
    }

protected:
    virtual void Act(Application* application) = 0;

    MainMenuState* m_state;
};

class NewGameMenuHandler final : public MainMenuHandler {
public:
    using MainMenuHandler::MainMenuHandler;
    void Act(Application*) override { m_state->InitGame(); }
};

// The game it starts is the last: the program ends when it returns here.
class JustOneMoreMenuHandler final : public MainMenuHandler {
public:
    using MainMenuHandler::MainMenuHandler;
    void Act(Application*) override
    {
        // Comes before InitGame, so the time has already run out when the game is set up.
        PlayTimer::GetInstance()->Expire();
        m_state->InitGame();
    }
};

// Before the first game the last number is -1, which chooses game 0.
class ReplayGameMenuHandler final : public MainMenuHandler {
public:
    using MainMenuHandler::MainMenuHandler;
    void Act(Application*) override
    {
        // The number must be in place before InitGame runs.
        m_state->SetGameNumber(m_state->GetLastGameNumber());
        m_state->InitGame();
    }
};

class SelectGameNumberHandler final : public MainMenuHandler {
public:
    using MainMenuHandler::MainMenuHandler;
    void Act(Application* application) override
    {
        // Only opens the dialog. The number is settled later, when its button is used, and no game
        // starts here.
        m_state->ShowGameNumDialog();
        application->Repaint();
    }
};

// "Yes" to a question about clearing scores.
class ClearScoresAnswerHandler final : public GWEventHandler {
public:
    // Runs on the click that answers the question, after Act has returned, so it carries the
    // tables and the flag itself. It is not a MainMenuHandler and makes no activity check.
    ClearScoresAnswerHandler(HighScores* highScores, bool cheesyOnly)
        : m_highScores(highScores), m_cheesyOnly(cheesyOnly)
    {
    }
    void OnClick(Application* application, MouseButton) override
    {
        if (m_cheesyOnly) {
            m_highScores->ClearCheesyScores();
        } else {
            m_highScores->ClearScores();
        }
        application->Repaint();
    }

private:
    HighScores* m_highScores;  // the run's tables
    bool m_cheesyOnly;
};

// Scores cleared cannot be brought back: the player is asked first, and
// "No" leaves every table as it was.
class ClearScoresMenuHandler final : public MainMenuHandler {
public:
    ClearScoresMenuHandler(MainMenuState* state, bool cheesyOnly) : MainMenuHandler(state), m_cheesyOnly(cheesyOnly)
    {
    }
    void Act(Application* application) override
    {
        // Shows one of two questions, picked by the flag, and hands the same flag to the answer
        // handler so that the deed matches the words. Nothing is cleared before that handler's
        // OnClick.
        GWMessageBox::Show(application, m_cheesyOnly ? CLEAR_CHEESY_TITLE : CLEAR_SCORES_TITLE,
                           m_cheesyOnly ? CLEAR_CHEESY_TEXT : CLEAR_SCORES_TEXT,
                           GWMessageBox::OK_BUTTON | GWMessageBox::CANCEL_BUTTON | GWMessageBox::YES_NO,
                           MakeRef<ClearScoresAnswerHandler>(m_state->GetHighScores(), m_cheesyOnly).Get(), nullptr);
    }

private:
    // True to clear only the cheesy scores, false to clear all of them; one class serves both menu
    // entries.
    bool m_cheesyOnly;
};

// The same setters as the pickers, so the option panel follows.
class SetModeMenuHandler final : public MainMenuHandler {
public:
    SetModeMenuHandler(MainMenuState* state, GameMode mode) : MainMenuHandler(state), m_mode(mode) {}
    void Act(Application* application) override
    {
        m_state->SetMode(m_mode);
        // Asked for after the setter, so the redraw shows the new mode.
        application->Repaint();
    }

private:
    GameMode m_mode;
};

class SetDiffMenuHandler final : public MainMenuHandler {
public:
    // Each difficulty entry has a handler of its own that carries the value to set, so the entry's
    // label and position play no part in the choice.
    SetDiffMenuHandler(MainMenuState* state, DifficultyMode difficulty)
        : MainMenuHandler(state), m_difficulty(difficulty)
    {
    }
    void Act(Application* application) override
    {
        m_state->SetDifficulty(m_difficulty);
        application->Repaint();
    }

private:
    DifficultyMode m_difficulty;
};

class SetupCustomMenuHandler final : public MainMenuHandler {
public:
    using MainMenuHandler::MainMenuHandler;
    // Opens the setup without setting DIFF_CUSTOM here; the "Custom" entry is the one that selects
    // that difficulty.
    void Act(Application*) override { m_state->ShowCustomSetupDialog(); }
};

class ShowProfileStatsMenuHandler final : public MainMenuHandler {
public:
    using MainMenuHandler::MainMenuHandler;
    void Act(Application*) override { m_state->ShowProfileStats(); }
};

}  // namespace

// Both members must be ready before the body runs: BuildAppMenu gives m_state to the handlers and
// asks m_helpMenu to add its entries.
MainMenuAppMenu::MainMenuAppMenu(Application* application, MainMenuState* state)
    : m_state(state), m_helpMenu(application)
{
    BuildAppMenu(application);
}

MainMenuAppMenu::~MainMenuAppMenu() = default;

void MainMenuAppMenu::BuildAppMenu(Application* application)
{
    // m_menuBar holds the bar from here on; the plain pointer below is a shorthand that is valid
    // while it does.
    m_menuBar.Own(application->CreateMenuBar());
    AppMenuBar* bar = m_menuBar.Get();
    MainMenuState* s = m_state;
    // One value, copied into each place that needs a dividing line.
    const AppMenuEntry separator = AppMenuEntry::Separator();
    // The two clearing entries differ only in the flag: false is for whole tables, true for cheesy
    // scores.
    AddAppSubMenu(bar, "Game",
                  {{"Start Game", MakeRef<NewGameMenuHandler>(s)},
                   {"Just One More Game", MakeRef<JustOneMoreMenuHandler>(s)},
                   {"Replay Last Game", MakeRef<ReplayGameMenuHandler>(s)},
                   {"Select Game Number...", MakeRef<SelectGameNumberHandler>(s)},
                   separator,
                   {"Clear High Scores", MakeRef<ClearScoresMenuHandler>(s, false)},
                   {"Clear Cheesy Scores", MakeRef<ClearScoresMenuHandler>(s, true)}});
    // Modes and difficulties share this submenu, with lines between the groups. The entries need
    // not follow the row order of MainMenu's text tables, since each handler holds its enum value:
    // "Puzzle" is second here but third there.
    AddAppSubMenu(bar, "Mode",
                  {{"Single Game", MakeRef<SetModeMenuHandler>(s, MODE_SINGLE_GAME)},
                   {"Puzzle", MakeRef<SetModeMenuHandler>(s, MODE_PUZZLE)},
                   {"Journey", MakeRef<SetModeMenuHandler>(s, MODE_JOURNEY)},
                   {"Armageddon", MakeRef<SetModeMenuHandler>(s, MODE_ARMAGEDDON)},
                   separator,
                   {"Spider", MakeRef<SetModeMenuHandler>(s, MODE_SPIDER)},
                   {"Tournament", MakeRef<SetModeMenuHandler>(s, MODE_TOURNAMENT)},
                   separator,
                   {"Child", MakeRef<SetDiffMenuHandler>(s, DIFF_CHILD)},
                   {"Easy", MakeRef<SetDiffMenuHandler>(s, DIFF_EASY)},
                   {"Medium", MakeRef<SetDiffMenuHandler>(s, DIFF_MEDIUM)},
                   {"Hard", MakeRef<SetDiffMenuHandler>(s, DIFF_HARD)},
                   {"Evil", MakeRef<SetDiffMenuHandler>(s, DIFF_EVIL)},
                   {"Custom", MakeRef<SetDiffMenuHandler>(s, DIFF_CUSTOM)},
                   separator,
                   {"Custom Setup...", MakeRef<SetupCustomMenuHandler>(s)}});
    // These handlers get a tab and not the state, so MainMenuHandler's activity check does not
    // cover them. The label and the constant can differ: "Game..." goes with
    // PREFERENCE_TAB_APPEARANCE.
    AddAppSubMenu(bar, "Preferences",
                  {{"General...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_GENERAL)},
                   {"Puzzle...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_PUZZLE)},
                   {"Game...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_APPEARANCE)},
                   {"Sound...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_SOUND)},
                   {"Background...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_BACKGROUND)}});

    // The profiles as they are now; the next visit lists them afresh.
    std::vector<AppMenuEntry> player = {{"None", MakeRef<NoProfileMenuHandler>()}, separator};
    ProfileManager* profiles = ProfileManager::GetInstance();
    for (int i = 0; i < profiles->GetProfileCount(); ++i) {
        // The handler remembers the profile's index in the manager, not its place in the menu.
        // With two profiles the entries are "None", a line, the names with indices 0 and 1, a line
        // and the statistics; with none the loop adds nothing.
        player.push_back({profiles->GetProfileByIndex(i)->GetName().GetText(), MakeRef<SetProfileMenuHandler>(i)});
    }
    player.push_back(separator);
    player.push_back({"Show Profile Statistics", MakeRef<ShowProfileStatsMenuHandler>(s)});
    // Added once the list is complete, because the number of entries is known only after the loop.
    AddAppSubMenu(bar, "Player", player);

    AddTimerAndWindowMenus(bar, true);
    // Comes last so that Help ends the bar. The dialogs behind its entries belong to m_helpMenu,
    // which hides them when it is destroyed with this object.
    m_helpMenu.AddTo(bar);
}
