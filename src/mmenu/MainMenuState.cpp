/*
 * Runs the main menu around the model m_menu, which holds the chosen player mode, game mode and
 * difficulty, while the pickers on the option panel mirror it. A click or a changed picker reaches
 * a small event handler, which calls InitGame or one of the setters; a setter writes the model
 * first and then corrects the pickers that differ. Preload has to run before Activate, which hands
 * the glorp set made there to the view. Deactivate takes back the draw, input and update handlers
 * and deletes the setup dialogs, so StartGame can only work during a visit.
 */
#include "mmenu/MainMenuState.h"

#include "app/Application.h"
#include "asset/AssetLoader.h"
#include "asset/AssetIO.h"
#include "asset/Theme.h"
#include "board/GameplayStateArgs.h"
#include "board/PuzzleFile.h"
#include "game/PlayedPuzzleSet.h"
#include "game/SingleImageGlorpSet.h"
#include "game/TimerDisplay.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/GWComboMenuOption.h"
#include "gw/GWEventHandler.h"
#include "gw/GWImageButton.h"
#include "gw/GWLabel.h"
#include "gw/GWMenuOption.h"
#include "gw/GWMessageBox.h"
#include "gw/GWPanel.h"
#include "mmenu/ContinueDialog.h"
#include "mmenu/CustomSetupDialog.h"
#include "mmenu/GameNumDialog.h"
#include "mmenu/MainMenuAppMenu.h"
#include "mmenu/MainMenuImages.h"
#include "mmenu/MainMenuView.h"
#include "mmenu/PeekGlorpCollection.h"
#include "mmenu/PeekGlorpDispatcher.h"
#include "mmenu/ProfileStatDisplay.h"
#include "mmenu/TourneySetupDialog.h"
#include "mmenu/WebBrowser.h"
#include "records/Preference.h"
#include "records/ProfileManager.h"
#include "records/Progress.h"
#include "records/PuzzleSetInfo.h"
#include "sound/SoundPlayer.h"
#include "util/Color.h"

namespace {

constexpr Vec3 POS_OPT_START(400, 270, 0);
constexpr Vec3 POS_OPT_PREF(400, 330, 0);
constexpr Vec3 POS_OPT_PLAYERMODE(400, 400, 0);
// Shared by the single-player and the multiplayer mode picker; SetPlayerMode and SetMode keep just
// one of them visible.
constexpr Vec3 POS_OPT_MODE(400, 460, 0);
// Shared by the difficulty picker and the edit option. SetMode shows the first outside Puzzle and
// Journey and the second in Puzzle, so they never overlap; Journey shows neither.
constexpr Vec3 POS_OPT_DIFF(400, 520, 0);
// The centre of the gear, not its corner: BuildOptionPanel takes off half the picture's size.
constexpr Vec3 GEAR_BUTTON_POS(98, 100, 0);
const char* const GLORPSET_PATH = "Themes/default/Images/glorps_default.png";
const char* const FONT_FACE = "VeraBd.ttf";
const char* const MUSIC_PREFIX = "Music: ";
const char* const GEAR_URL = GLORP_GEAR_URL;

const char* const PUZZLE_ERROR_TITLE = "Error";
const char* const PUZZLE_ERROR_TEXT = "The selected puzzle set could not be opened.";
const char* const NO_PROFILE_TITLE = "Error";
const char* const NO_PROFILE_TEXT = "No Profile Selected.";

// Used when the constructor is given no browser. It is static because the state and GearHandler
// keep bare pointers to it.
WebBrowser s_playersBrowser;

// Puzzle and Journey have no difficulty picker: they play, save their
// progress and keep their tables at Medium, whatever else is chosen, so
// that a choice made elsewhere never hides their saved game.
bool HidesDifficulty(GameMode mode)
{
    return mode == MODE_PUZZLE || mode == MODE_JOURNEY;
}
const DifficultyMode HIDDEN_DIFFICULTY = DIFF_MEDIUM;

// The music label sits centred at the bottom of the screen.
Vec3 MusicLabelPosition(Graphics* graphics, GWLabel* label)
{
    // The width is halved as an integer before the label's half is taken off: on an 800 by 600
    // display a label 120 wide gets x = 400 - 60 = 340 and y = 575. The label must already have
    // its final text, since its width enters the sum.
    return Vec3(static_cast<float>(graphics->GetDisplayWidth() / 2) - label->GetSize().width / 2,
                static_cast<float>(graphics->GetDisplayHeight() - 25), 0);
}

class StartGameHandler final : public GWEventHandler {
public:
    explicit StartGameHandler(MainMenuState* state) : m_state(state) {}
    void OnClick(Application*, MouseButton) override { m_state->InitGame(); }

private:
    MainMenuState* m_state;  // owns the panel of the control holding this
};

class PreferenceHandler final : public GWEventHandler {
public:
    void OnClick(Application* application, MouseButton) override { application->GetPreference()->Show(); }
};

// Reads the new value back from the picker, because OnChanged carries none. The picker is kept as
// a bare pointer on purpose: it holds this handler, and a RefPtr back to it would make a cycle
// that is never freed.
class PlayerSwitchHandler final : public GWEventHandler {
public:
    PlayerSwitchHandler(MainMenuState* state, GWComboMenuOption* combo) : m_state(state), m_combo(combo) {}
    void OnChanged() override { m_state->SetPlayerMode(static_cast<PlayerMode>(m_combo->GetValue())); }

private:
    MainMenuState* m_state;
    GWComboMenuOption* m_combo;  // holds this handler
};

// Serves both mode pickers, one instance each. The cast holds because BuildOptionPanel gives every
// option of these pickers a GameMode as its value.
class ModeSwitchHandler final : public GWEventHandler {
public:
    ModeSwitchHandler(MainMenuState* state, GWComboMenuOption* combo) : m_state(state), m_combo(combo) {}
    void OnChanged() override { m_state->SetMode(static_cast<GameMode>(m_combo->GetValue())); }

private:
    MainMenuState* m_state;
    GWComboMenuOption* m_combo;  // holds this handler
};

class DiffSwitchHandler final : public GWEventHandler {
public:
    DiffSwitchHandler(MainMenuState* state, GWComboMenuOption* combo) : m_state(state), m_combo(combo) {}
    void OnChanged() override { m_state->SetDifficulty(static_cast<DifficultyMode>(m_combo->GetValue())); }

private:
    MainMenuState* m_state;
    GWComboMenuOption* m_combo;  // holds this handler
};

class EditHandler final : public GWEventHandler {
public:
    explicit EditHandler(MainMenuState* state) : m_state(state) {}
    void OnClick(Application*, MouseButton) override { m_state->GotoState(STATE_PUZZLE_EDITOR, nullptr); }

private:
    MainMenuState* m_state;
};

class GearHandler final : public GWEventHandler {
public:
    explicit GearHandler(WebBrowser* browser) : m_browser(browser) {}
    void OnClick(Application*, MouseButton) override { m_browser->Open(GEAR_URL); }

private:
    WebBrowser* m_browser;  // outlives the main menu
};

// Moves the preference on to another title and shows it in the label that was clicked.
class SwitchMusicHandler final : public GWEventHandler {
public:
    explicit SwitchMusicHandler(GWLabel* label) : m_label(label) {}
    void OnClick(Application* application, MouseButton) override
    {
        Preference* preference = application->GetPreference();
        preference->IncrementBGMTitle();
        m_label->SetText(SString(MUSIC_PREFIX) + preference->GetSelectedBGMTitle());
        // Comes after SetText, because the centring uses the width of the new title; with the old
        // width a longer title would sit off centre.
        m_label->SetPosition(MusicLabelPosition(application->GetGraphics(), m_label));
        application->Repaint();
    }

private:
    GWLabel* m_label;  // holds this handler
};

// Each row of values is an option value and the number of its plain image; the lit image is taken
// from the next number. The row {MODE_PUZZLE, 29} thus uses images 29 and 30. The array's length
// is lost in the call, so count must not exceed its rows.
RefPtr<GWComboMenuOption> MakeCombo(Theme* theme, const int values[][2], int count)
{
    RefPtr<GWComboMenuOption> combo = MakeRef<GWComboMenuOption>(theme);
    for (int i = 0; i < count; ++i) {
        combo->AddOption(values[i][0], theme->GetThemeImage(values[i][1]), theme->GetThemeImage(values[i][1] + 1));
    }
    return combo;
}

}  // namespace

// m_menu is given the address of m_random, which works because the header declares m_random first
// and so it is constructed first. Keep that order.
MainMenuState::MainMenuState(Application* application, WebBrowser* browser)
    : GameState(application, STATE_MAIN_MENU), m_menu(&m_random), m_browser(browser ? browser : &s_playersBrowser)
{
    m_view.Own(new MainMenuView(&m_menu));
    application->GetPreference()->SetMainMenuState(this);
    // One collection shared by two users: the view is given it for painting and the dispatcher
    // works on the same object, so both must be given the same pointer.
    m_peekGlorps.Own(new PeekGlorpCollection());
    m_view->SetPeekGlorps(m_peekGlorps.Get());
    m_peekDispatcher.Own(new PeekGlorpDispatcher(m_peekGlorps.Get()));
}

// Unregisters from the settings store, which would otherwise keep a pointer to a deleted state and
// could call it when settings are applied.
MainMenuState::~MainMenuState()
{
    m_application->GetPreference()->SetMainMenuState(nullptr);
}

void MainMenuState::Preload(Application* application, GameStateArgs*)
{
    // Moved out first, because the reset on the next line would delete the old group at once.
    m_previousGroup = std::move(m_assetGroup);
    m_assetGroup.reset(application->GetAssetLoader()->CreateGroup());
    // Made anew for each visit, since Deactivate drops the last one. Its images are requested
    // through the new group, so the group has to exist before PreloadAssets.
    m_glorpSet.Own(new SingleImageGlorpSet(application->GetAssetLoader(), GLORPSET_PATH, 8, true));
    m_glorpSet->PreloadAssets(m_assetGroup.get());
}

void MainMenuState::Activate(Application* application)
{
    m_previousGroup.reset();
    Preference* preference = application->GetPreference();
    m_view->OnLoaded(application);
    m_view->SetGlorpSet(m_glorpSet.Get());
    // The collection lives as long as the state, so it is emptied here to keep glorps of the last
    // visit off the new screen.
    m_peekGlorps->ClearAll();
    application->PushDrawHandler(m_view.Get());

    BuildOptionPanel(application);
    // Asked after the build, because every build makes a new gear button that knows nothing of
    // this setting.
    if (preference->GetPreferenceVar(PREF_GEAR_LINKS) == 0) {
        HideGlorpGear();
    }
    // All three are copied before a setter runs: SetPlayerMode can call SetMode with the picker's
    // value, and SetMode can force the difficulty to Medium, so reading the model later could lose
    // the player's choice.
    GameMode mode = m_menu.GetGameMode();
    DifficultyMode difficulty = m_menu.GetDifficulty();
    PlayerMode player = m_menu.GetPlayerMode();
    // Needed even when the model does not change. On a fresh panel SetPlayerMode picks which mode
    // picker is visible, and SetMode shows or hides the difficulty picker and the edit option. The
    // difficulty goes last because SetDifficulty looks at the mode.
    SetPlayerMode(player);
    SetMode(mode);
    SetDifficulty(difficulty);
    application->PushDrawHandler(m_optionPanel.Get());
    application->PushInputHandler(m_optionPanel.Get());

    // Registered twice, for drawing and for updates; Deactivate has to remove both before it lets
    // go of the display.
    m_timerDisplay.Own(new TimerDisplay(application->GetGraphics()));
    application->PushDrawHandler(m_timerDisplay.Get());
    application->AddUpdateHandler(m_timerDisplay.Get());

    m_appMenu.reset(new MainMenuAppMenu(application, this));
    application->SetMenuBar(m_appMenu->GetAppMenuBar());
    m_customSetupDialog.reset(new CustomSetupDialog(application));
    // The dialog hides itself before this starts the game.
    m_tourneySetupDialog.reset(new TourneySetupDialog(application, [this] { StartGame(false); }));
    m_continueDialog.reset(new ContinueDialog(application, this));
    if (!m_gameNumDialog) {
        m_gameNumDialog.reset(new GameNumDialog(application, [this](int number) { SetGameNumber(number); }));
    }

    // Only the first activation can play the sound. The flag is set even if the preference is off
    // or the theme has no such sound, so switching the preference on later does not bring it back
    // on a later visit.
    if (!m_activatedOnce) {
        Sound* please = application->GetTheme()->GetThemeSound(SOUND_PLEASE);
        if (preference->GetPreferenceVar(PREF_PLEASE_SOUND) != 0 && please != nullptr) {
            application->GetSoundPlayer()->PlaySound(please, Vec3::Origin);
        }
        m_activatedOnce = true;
    }
    // The flag is cleared as it is used, so the preferences window opens by itself for this one
    // visit only.
    if (preference->IsGlorpBuilderRunning()) {
        preference->SetGlorpBuilderRunning(false);
        // The player went to the piece builder from the preferences window.
        preference->Show(PREFERENCE_TAB_APPEARANCE);
    }
    preference->SetMainMenuState(this);
    application->AddUpdateHandler(m_peekDispatcher.Get());
}

// Makes every control anew from the current theme. The pickers get their value before their
// handler, so the first selection cannot call a setter while later controls of this panel are
// still missing. The members keep references of their own to the controls that other methods need;
// start and prefs are left to the panel alone.
void MainMenuState::BuildOptionPanel(Application* application)
{
    Theme* theme = application->GetTheme();
    Graphics* graphics = application->GetGraphics();
    Image* marker = theme->GetThemeImage(IMAGE_OPTION_MARKER);
    m_optionPanel.Own(new GWPanel());

    RefPtr<GWMenuOption> start =
        MakeRef<GWMenuOption>(theme->GetThemeImage(IMAGE_START), theme->GetThemeImage(IMAGE_START_LIT), marker);
    start->SetPosition(POS_OPT_START);
    start->AddEventHandler(MakeRef<StartGameHandler>(this).Get());
    m_optionPanel->AddControl(start.Get());

    RefPtr<GWMenuOption> prefs =
        MakeRef<GWMenuOption>(theme->GetThemeImage(IMAGE_PREFS), theme->GetThemeImage(IMAGE_PREFS_LIT), marker);
    prefs->SetPosition(POS_OPT_PREF);
    prefs->AddEventHandler(MakeRef<PreferenceHandler>().Get());
    m_optionPanel->AddControl(prefs.Get());

    const int players[][2] = {{PLAYER_SINGLE, IMAGE_SINGLE_PLAYER}, {PLAYER_MULTI, IMAGE_MULTIPLAYER}};
    m_playerCombo = MakeCombo(theme, players, 2);
    m_playerCombo->SetSelectedValue(m_menu.GetPlayerMode());
    m_playerCombo->SetPosition(POS_OPT_PLAYERMODE);
    m_playerCombo->AddEventHandler(MakeRef<PlayerSwitchHandler>(this, m_playerCombo.Get()).Get());
    m_optionPanel->AddControl(m_playerCombo.Get());

    RefPtr<Font> musicFont;
    musicFont.Own(graphics->CreateFont(FONT_FACE, 16));
    m_musicLabel = MakeRef<GWLabel>(musicFont.Get(), Color::Yellow,
                                    SString(MUSIC_PREFIX) + application->GetPreference()->GetSelectedBGMTitle());
    m_musicLabel->SetPosition(MusicLabelPosition(graphics, m_musicLabel.Get()));
    m_musicLabel->AddEventHandler(MakeRef<SwitchMusicHandler>(m_musicLabel.Get()).Get());
    m_optionPanel->AddControl(m_musicLabel.Get());

    const int singleModes[][2] = {{MODE_SINGLE_GAME, IMAGE_MODE_SINGLE_GAME},
                                  {MODE_ARMAGEDDON, IMAGE_MODE_ARMAGEDDON},
                                  {MODE_PUZZLE, IMAGE_MODE_PUZZLE},
                                  {MODE_JOURNEY, IMAGE_MODE_JOURNEY}};
    m_singleModeCombo = MakeCombo(theme, singleModes, 4);
    // The model's mode is selected only in the picker that offers it. The other picker keeps its
    // own selection, which SetPlayerMode adopts when the player switches over.
    if (m_menu.GetPlayerMode() == PLAYER_SINGLE) {
        m_singleModeCombo->SetSelectedValue(m_menu.GetGameMode());
    }
    m_singleModeCombo->SetPosition(POS_OPT_MODE);
    m_singleModeCombo->AddEventHandler(MakeRef<ModeSwitchHandler>(this, m_singleModeCombo.Get()).Get());
    m_optionPanel->AddControl(m_singleModeCombo.Get());

    const int multiModes[][2] = {{MODE_SPIDER, IMAGE_MODE_SPIDER}, {MODE_TOURNAMENT, IMAGE_MODE_TOURNAMENT}};
    m_multiModeCombo = MakeCombo(theme, multiModes, 2);
    if (m_menu.GetPlayerMode() == PLAYER_MULTI) {
        m_multiModeCombo->SetSelectedValue(m_menu.GetGameMode());
    }
    m_multiModeCombo->SetPosition(POS_OPT_MODE);
    // Hidden only until Activate calls SetPlayerMode, which shows the picker that fits the model.
    m_multiModeCombo->SetVisible(false);
    m_multiModeCombo->AddEventHandler(MakeRef<ModeSwitchHandler>(this, m_multiModeCombo.Get()).Get());
    m_optionPanel->AddControl(m_multiModeCombo.Get());

    // The difficulty is both the row index and the option value, so DIFF_CHILD must be 0 for all
    // rows to be filled. For d = 3 the image is 35 + 6 = 41, and MakeCombo takes 42 as the lit
    // one.
    int difficulties[DIFF_CUSTOM + 1][2];
    for (int d = DIFF_CHILD; d <= DIFF_CUSTOM; ++d) {
        difficulties[d][0] = d;
        difficulties[d][1] = IMAGE_DIFFICULTY + 2 * d;
    }
    m_difficultyCombo = MakeCombo(theme, difficulties, DIFF_CUSTOM + 1);
    m_difficultyCombo->SetSelectedValue(m_menu.GetDifficulty());
    m_difficultyCombo->SetPosition(POS_OPT_DIFF);
    m_difficultyCombo->AddEventHandler(MakeRef<DiffSwitchHandler>(this, m_difficultyCombo.Get()).Get());
    m_optionPanel->AddControl(m_difficultyCombo.Get());

    m_editOption.Own(
        new GWMenuOption(theme->GetThemeImage(IMAGE_EDIT), theme->GetThemeImage(IMAGE_EDIT_LIT), marker));
    m_editOption->SetPosition(POS_OPT_DIFF);
    m_editOption->SetVisible(false);
    m_editOption->AddEventHandler(MakeRef<EditHandler>(this).Get());
    m_optionPanel->AddControl(m_editOption.Get());

    RefPtr<Font> gearFont;
    gearFont.Own(graphics->CreateFont(FONT_FACE, 12));
    m_gearButton = MakeRef<GWImageButton>(theme, gearFont.Get());
    Image* gear = theme->GetThemeImage(IMAGE_GEAR);
    m_gearButton->AddImage(gear, GWButton::STATE_NORMAL, Vec3::Origin, Vec3::Origin, Graphics::FLIP_NONE,
                           Color::White, 0);
    m_gearButton->AddImage(theme->GetThemeImage(IMAGE_GEAR_LIT), GWButton::STATE_ROLLOVER, Vec3::Origin,
                           Vec3::Origin, Graphics::FLIP_NONE, Color::White, 0);
    // Pressing shows the plain gear again, so the lit one goes out while the button is held down.
    m_gearButton->AddImage(gear, GWButton::STATE_DOWN, Vec3::Origin, Vec3::Origin, Graphics::FLIP_NONE,
                           Color::White, 0);
    // A theme without the gear image gives a button of size 0 instead of a null access. With a
    // picture 60 by 50 the button lands at x = 98 - 30 = 68 and y = 100 - 25 = 75.
    int gearWidth = gear ? gear->GetWidth() : 0;
    int gearHeight = gear ? gear->GetHeight() : 0;
    m_gearButton->SetSize(Size(gearWidth, gearHeight));
    m_gearButton->SetPosition(
        Vec3(GEAR_BUTTON_POS.x - static_cast<float>(gearWidth / 2), GEAR_BUTTON_POS.y - static_cast<float>(gearHeight / 2), 0));
    m_gearButton->AddEventHandler(MakeRef<GearHandler>(m_browser).Get());
    m_optionPanel->AddControl(m_gearButton.Get());
}

// Each handler is removed from the application before its reference is dropped. The pickers, the
// gear button and the music label are not cleared, so the setters go on working on the last
// visit's controls until the next build replaces them.
void MainMenuState::Deactivate(Application* application)
{
    application->RemoveUpdateHandler(m_peekDispatcher.Get());
    application->RemoveDrawHandler(m_view.Get());
    if (m_timerDisplay) {
        application->RemoveDrawHandler(m_timerDisplay.Get());
        application->RemoveUpdateHandler(m_timerDisplay.Get());
        m_timerDisplay = nullptr;
    }
    m_glorpSet = nullptr;
    if (m_optionPanel) {
        application->RemoveDrawHandler(m_optionPanel.Get());
        application->RemoveInputHandler(m_optionPanel.Get());
        m_optionPanel = nullptr;
    }
    m_customSetupDialog.reset();
    m_tourneySetupDialog.reset();
    m_continueDialog.reset();
    // Statistics left open would stand over the game.
    m_profileStats.clear();
    m_appMenu.reset();
    // Left open, it would stand over the game.
    if (m_gameNumDialog) {
        // Only hidden, not deleted: Activate makes this dialog once and reuses it on later visits.
        m_gameNumDialog->Hide();
    }
}

void MainMenuState::ShowGlorpGear()
{
    if (m_gearButton) {
        m_gearButton->SetVisible(true);
    }
}

void MainMenuState::HideGlorpGear()
{
    if (m_gearButton) {
        m_gearButton->SetVisible(false);
    }
}

// Unlike a click on the label, this does not centre it again; the next BuildOptionPanel does.
void MainMenuState::UpdateMusicTitle()
{
    if (m_musicLabel) {
        m_musicLabel->SetText(SString(MUSIC_PREFIX) + m_application->GetPreference()->GetSelectedBGMTitle());
    }
}

void MainMenuState::ShowCustomSetupDialog()
{
    if (m_customSetupDialog) {
        m_customSetupDialog->Show();
    }
}

void MainMenuState::ShowGameNumDialog()
{
    if (m_gameNumDialog) {
        m_gameNumDialog->Show();
    }
}

void MainMenuState::ShowProfileStats()
{
    GlorpProfile* profile = ProfileManager::GetInstance()->GetActiveProfile();
    if (profile == nullptr) {
        GWMessageBox::Show(m_application, NO_PROFILE_TITLE, NO_PROFILE_TEXT, GWMessageBox::OK_BUTTON, nullptr, nullptr);
        return;
    }
    // Finds the display by address and erases it, which destroys it, so nothing may use it once
    // the callback has run. The return is needed because erase invalidates the iterator the loop
    // would go on with.
    auto close = [this](ProfileStatDisplay* closed) {
        for (auto it = m_profileStats.begin(); it != m_profileStats.end(); ++it) {
            if (it->get() == closed) {
                m_profileStats.erase(it);
                return;
            }
        }
    };
    // Held through pointers, so a growing or shrinking vector moves only the pointers and the
    // addresses that the callback compares stay the same.
    m_profileStats.push_back(std::make_unique<ProfileStatDisplay>(m_application, *profile, close));
    m_profileStats.back()->Show();
}

// Writes the number only on success; on false the caller's value is untouched and the message box
// is already up.
bool MainMenuState::FindPuzzleNumber(unsigned int* number)
{
    AssetLoader* loader = m_application->GetAssetLoader();
    const PuzzleSetInfo* selected = m_application->GetPreference()->GetSelectedPuzzleSet();
    // With no set chosen the game plays the default one, whose progress this is.
    RefPtr<AssetIO> stream;
    if (selected != nullptr) {
        stream = OpenPuzzleSet(loader, selected);
    } else {
        stream.Own(loader->GetPackageAsset(DEFAULT_PUZZLE_RESOURCE));
    }
    if (!stream) {
        // Starting would play the default set and could save over its progress.
        GWMessageBox::Show(m_application, PUZZLE_ERROR_TITLE, PUZZLE_ERROR_TEXT, GWMessageBox::OK_BUTTON, nullptr,
                           nullptr);
        return false;
    }
    *number = ComputePuzzleHash(stream.Get());
    // Closed only after the checksum, which has to read the stream.
    stream->Close();
    return true;
}

// The order of the tests matters. The puzzle number comes first because the search for saved
// progress needs it; in other modes it stays 0 and no file is opened. Tournament leaves before the
// progress test, so it never offers to continue: its dialog calls StartGame(false) when done.
void MainMenuState::InitGame()
{
    unsigned int puzzleNumber = 0;
    if (m_menu.GetGameMode() == MODE_PUZZLE && !FindPuzzleNumber(&puzzleNumber)) {
        return;
    }
    if (m_menu.GetGameMode() == MODE_TOURNAMENT) {
        m_tourneySetupDialog->Show();
        return;
    }
    // A checksum above the int range turns negative in the cast, for example 4294967295 becomes
    // -1. It still tells sets apart, as long as progress is stored under the same cast.
    if (Progress::GetInstance()->HasProgress(m_menu.GetGameType(), static_cast<int>(puzzleNumber))) {
        if (m_continueDialog) {
            m_continueDialog->Show();
        }
        return;
    }
    StartGame(false);
}

// Needs both setup dialogs, which exist only between Activate and Deactivate. Their values are
// copied whatever the mode is, so no field depends on the mode chosen.
void MainMenuState::StartGame(bool continueSaved)
{
    GameplayStateArgs args;
    args.playerMode = m_menu.GetPlayerMode();
    args.gameMode = m_menu.GetGameMode();
    args.difficulty = m_menu.GetDifficulty();
    args.gameNumber = m_menu.GetGameNumber();
    // Kept before UnsetGameNumber clears the choice, so the number can still be asked for after
    // the game.
    m_lastGameNumber = args.gameNumber;
    args.continueSaved = continueSaved ? 1 : 0;
    args.rows = m_customSetupDialog->GetRows();
    args.cols = m_customSetupDialog->GetCols();
    args.startRows = m_customSetupDialog->GetGlorpRows();
    args.skulls = m_customSetupDialog->GetSkullCount();
    args.dangerSteps = m_customSetupDialog->GetDangerSteps();
    args.roundCount = m_tourneySetupDialog->GetRoundCount();
    args.playerCount = m_tourneySetupDialog->GetPlayerCount();
    m_menu.UnsetGameNumber();
    // Comes last, since leaving the menu deletes the dialogs the arguments are read from.
    GotoState(STATE_GAMEPLAY, &args);
}

// Applies the fixed Medium here, so it holds for every caller: a pick, the menu bar or Activate. A
// picker that already shows the value is left alone, as after a pick by the player.
void MainMenuState::SetDifficulty(DifficultyMode difficulty)
{
    if (HidesDifficulty(m_menu.GetGameMode())) {
        difficulty = HIDDEN_DIFFICULTY;
    }
    m_menu.SetDifficulty(difficulty);
    if (m_difficultyCombo && m_difficultyCombo->GetValue() != difficulty) {
        m_difficultyCombo->SetSelectedValue(difficulty);
    }
}

void MainMenuState::SetMode(GameMode mode)
{
    // The model must have the new mode before SetDifficulty runs, because SetDifficulty reads the
    // mode from there.
    m_menu.SetGameMode(mode);
    if (HidesDifficulty(mode)) {
        SetDifficulty(HIDDEN_DIFFICULTY);
    }
    // BuildOptionPanel makes all the pickers together, so testing one is enough. Before the first
    // visit the player mode is not adjusted here; Activate calls SetMode again once the pickers
    // exist.
    if (!m_playerCombo) {
        return;
    }
    m_difficultyCombo->SetVisible(!HidesDifficulty(mode));
    m_editOption->SetVisible(mode == MODE_PUZZLE);
    // The mode decides the player mode. Setting MODE_SPIDER while the model says single player
    // turns it to PLAYER_MULTI, swaps the visible picker and then selects Spider in the
    // multiplayer one.
    PlayerMode player = (mode == MODE_SPIDER || mode == MODE_TOURNAMENT) ? PLAYER_MULTI : PLAYER_SINGLE;
    if (m_menu.GetPlayerMode() != player) {
        m_menu.SetPlayerMode(player);
        m_playerCombo->SetSelectedValue(player);
        m_singleModeCombo->SetVisible(player == PLAYER_SINGLE);
        m_multiModeCombo->SetVisible(player == PLAYER_MULTI);
    }
    GWComboMenuOption* combo = player == PLAYER_MULTI ? m_multiModeCombo.Get() : m_singleModeCombo.Get();
    if (combo->GetValue() != mode) {
        combo->SetSelectedValue(mode);
    }
}

// Switching the player mode also takes over the mode that the other picker shows. Going from
// single-player Puzzle to multiplayer with Spider showing calls SetMode(MODE_SPIDER), which also
// hides the edit option and brings the difficulty picker back.
void MainMenuState::SetPlayerMode(PlayerMode player)
{
    m_menu.SetPlayerMode(player);
    if (!m_playerCombo) {
        return;
    }
    if (m_playerCombo->GetValue() != player) {
        m_playerCombo->SetSelectedValue(player);
    }
    m_singleModeCombo->SetVisible(player == PLAYER_SINGLE);
    m_multiModeCombo->SetVisible(player == PLAYER_MULTI);
    GWComboMenuOption* combo = player == PLAYER_MULTI ? m_multiModeCombo.Get() : m_singleModeCombo.Get();
    GameMode shown = static_cast<GameMode>(combo->GetValue());
    // The player mode is already in the model here, so SetMode finds it matching and does not swap
    // the pickers again.
    if (shown != m_menu.GetGameMode()) {
        SetMode(shown);
    }
}
