#pragma once

// The main menu (state 2): the screen the program opens on and comes back
// to after every game. It owns the selection model and the view that
// paints the screen, and on each visit builds the option panel (start,
// preferences, the player, mode and difficulty pickers, the puzzle "edit"
// option, the music label), the gear button, the play-time display and the
// continue dialog, the custom and tournament setup dialogs and the menu
// bar; the game-number dialog lives for the whole run.
//
// Starting a game: InitGame asks what it must first (the tournament setup,
// whether to continue saved progress), StartGame fills the game's
// arguments and goes to STATE_GAMEPLAY. The setters keep the pickers in
// step with the model whether or not a panel is built.

#include <memory>
#include <vector>

#include "app/GameState.h"
#include "mmenu/MainMenu.h"
#include "records/GameType.h"
#include "util/Random.h"
#include "util/RefPtr.h"

class AssetGroup;
class ContinueDialog;
class CustomSetupDialog;
class GameNumDialog;
class GWComboMenuOption;
class GWControl;
class GWImageButton;
class GWLabel;
class GWPanel;
class GlorpSet;
class HighScores;
class MainMenuAppMenu;
class MainMenuView;
class PeekGlorpCollection;
class PeekGlorpDispatcher;
class ProfileStatDisplay;
class TimerDisplay;
class TourneySetupDialog;
class WebBrowser;

class MainMenuState : public GameState {
public:
    // Registers with the application's settings store. `browser` (not
    // owned, outliving the state) opens the gear button's page; null gives
    // the player's own browser.
    explicit MainMenuState(Application* application, WebBrowser* browser = nullptr);
    ~MainMenuState() override;

    // Once, before the first activation; not owned.
    void SetHighScores(HighScores* highScores) { m_menu.SetHighScores(highScores); }
    HighScores* GetHighScores() const { return m_menu.GetHighScores(); }

    // The arguments are ignored: the menu is entered without any.
    void Preload(Application* application, GameStateArgs* args) override;
    AssetGroup* GetAssetGroup() override { return m_assetGroup.get(); }
    void Activate(Application* application) override;
    void Deactivate(Application* application) override;

    // The start road: the tournament setup in Tournament mode, else the
    // continue dialog when this game type has saved progress, else the game.
    void InitGame();
    // Fills every field of the game's arguments and goes to the game. The
    // chosen game number, if any, is used for this game only.
    void StartGame(bool continueSaved);

    // The setters below change the model and keep the pickers in step.
    // Puzzle and Journey stay at Medium, the difficulty of their saved
    // progress and tables, whatever difficulty is set.
    void SetPlayerMode(PlayerMode mode);
    void SetMode(GameMode mode);
    void SetDifficulty(DifficultyMode difficulty);
    void SetGameNumber(int number) { m_menu.SetGameNumber(number); }
    PlayerMode GetPlayerMode() const { return m_menu.GetPlayerMode(); }
    GameMode GetMode() const { return m_menu.GetGameMode(); }
    DifficultyMode GetDifficulty() const { return m_menu.GetDifficulty(); }
    // -1 until the first game of the run.
    int GetLastGameNumber() const { return m_lastGameNumber; }
    MainMenu* GetMenu() { return &m_menu; }

    // From the settings store when the preferences window's OK applies the
    // settings; nothing before the first visit built the controls.
    void ShowGlorpGear();
    void HideGlorpGear();
    // The label keeps its place; nothing is repainted.
    void UpdateMusicTitle();

    // From the menu bar.
    void ShowCustomSetupDialog();
    void ShowGameNumDialog();
    // The active profile's statistics over the menu, or an "Error" box
    // when no profile is active. Each one shown stays until its Close or
    // the end of the visit.
    void ShowProfileStats();

    // The controls of the current (or last) visit, null before the first.
    GWPanel* GetOptionPanel() const { return m_optionPanel.Get(); }
    GWComboMenuOption* GetPlayerCombo() const { return m_playerCombo.Get(); }
    GWComboMenuOption* GetSingleModeCombo() const { return m_singleModeCombo.Get(); }
    GWComboMenuOption* GetMultiModeCombo() const { return m_multiModeCombo.Get(); }
    GWComboMenuOption* GetDifficultyCombo() const { return m_difficultyCombo.Get(); }
    GWControl* GetEditOption() const { return m_editOption.Get(); }
    GWImageButton* GetGearButton() const { return m_gearButton.Get(); }
    GWLabel* GetMusicLabel() const { return m_musicLabel.Get(); }
    ContinueDialog* GetContinueDialog() const { return m_continueDialog.get(); }
    GameNumDialog* GetGameNumDialog() const { return m_gameNumDialog.get(); }
    CustomSetupDialog* GetCustomSetupDialog() const { return m_customSetupDialog.get(); }
    TourneySetupDialog* GetTourneySetupDialog() const { return m_tourneySetupDialog.get(); }
    size_t GetProfileStatCount() const { return m_profileStats.size(); }
    PeekGlorpCollection* GetPeekGlorps() const { return m_peekGlorps.Get(); }
    MainMenuView* GetView() const { return m_view.Get(); }

private:
    void BuildOptionPanel(Application* application);
    // The puzzle number that keys saved progress: the checksum of the
    // selected set's file. False when the set cannot be opened (the player
    // has been told).
    bool FindPuzzleNumber(unsigned int* number);

    std::unique_ptr<AssetGroup> m_assetGroup;
    // The last visit's group, freed once the next visit is active (when
    // the menu enters itself, the switch is still using it until then).
    std::unique_ptr<AssetGroup> m_previousGroup;
    Random m_random;
    MainMenu m_menu;
    RefPtr<MainMenuView> m_view;
    WebBrowser* m_browser;
    RefPtr<GWPanel> m_optionPanel;
    RefPtr<GWComboMenuOption> m_playerCombo;
    RefPtr<GWComboMenuOption> m_singleModeCombo;
    RefPtr<GWComboMenuOption> m_multiModeCombo;
    RefPtr<GWComboMenuOption> m_difficultyCombo;
    RefPtr<GWControl> m_editOption;
    bool m_activatedOnce = false;
    std::unique_ptr<ContinueDialog> m_continueDialog;
    std::unique_ptr<GameNumDialog> m_gameNumDialog;
    std::unique_ptr<CustomSetupDialog> m_customSetupDialog;
    std::unique_ptr<TourneySetupDialog> m_tourneySetupDialog;
    std::unique_ptr<MainMenuAppMenu> m_appMenu;
    std::vector<std::unique_ptr<ProfileStatDisplay>> m_profileStats;
    RefPtr<GWImageButton> m_gearButton;
    RefPtr<TimerDisplay> m_timerDisplay;
    RefPtr<GlorpSet> m_glorpSet;
    RefPtr<PeekGlorpCollection> m_peekGlorps;
    RefPtr<PeekGlorpDispatcher> m_peekDispatcher;
    RefPtr<GWLabel> m_musicLabel;
    int m_lastGameNumber = -1;
};
