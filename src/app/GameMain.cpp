#include "app/GameMain.h"

#include <memory>
#include <vector>

#include "app/DataFileReport.h"
#include "app/GameState.h"
#include "app/PlayTimer.h"
#include "app/WindowState.h"
#include "app/sdl/DesktopSize.h"
#include "app/sdl/SDLApplication.h"
#include "builder/screen/GlorpBuilderState.h"
#include "editor/PuzzleEditState.h"
#include "game/GameplayState.h"
#include "mmenu/MainMenuState.h"
#include "mmenu/MenuChoicesFile.h"
#include "prefs/GamePreferenceServices.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/Preference.h"
#include "records/ProfileManager.h"
#include "records/ProfilesFile.h"
#include "records/ProgressFile.h"

namespace {

const DataFileReport::Texts UNREAD = {
    "Data file not read",
    "Glorp Brixel could not read these files. It leaves them as they are and does not save over them:"};
const DataFileReport::Texts DAMAGED = {
    "Data file damaged",
    "These files were damaged. Glorp Brixel starts them afresh and keeps a copy of each beside it:"};
const DataFileReport::Texts UNSAVED = {
    "Data not saved", "Glorp Brixel could not save these files. Any earlier copies are unchanged:"};

}  // namespace

int GameMain(int argc, char** argv)
{
    // Opens the window, checks the asset package, loads the loading
    // screen's art and reads the settings.
    SDLApplication application(argc, argv, "Glorp Brixel", 800, 600);
    const SString folder = GetProfileDirectory();
    // A file that is there but cannot be read (its mode, its owner, a disk
    // error, something other than a file in its place) is not written at
    // exit: this run's defaults would replace the player's data.
    // A damaged file is kept beside the one the run writes in its place.
    DataFileReport unread(folder);
    Preference* preference = application.GetPreference();
    unread.Add(PREFERENCE_FILE, preference->GetLoadError());
    unread.AddDamaged(PREFERENCE_FILE, preference->WasDamaged());
    FileError error;
    bool damaged = false;
    ReadWindowState(&application, GetDesktopSize(), folder, &error, &damaged);
    unread.Add(WINDOW_STATE_FILE, error);
    unread.AddDamaged(WINDOW_STATE_FILE, damaged);
    // The settings store's messages go to the toolkit's message boxes.
    GamePreferenceServices services(&application);
    preference->SetServices(&services);

    PlayTimer::Init(&application);
    PlayTimer::GetInstance()->SetExpiredText("Last Game");

    damaged = false;
    if (!ReadGlorpProfiles(ProfileManager::GetInstance(), folder, &error, &damaged)) {
        ProfileManager::GetInstance()->InitDefaultProfiles();
    }
    unread.Add(PROFILES_FILE, error);
    unread.AddDamaged(PROFILES_FILE, damaged);
    damaged = false;
    ReadProgressData(Progress::GetInstance(), folder, &error, &damaged);
    unread.Add(PROGRESS_FILE, error);
    unread.AddDamaged(PROGRESS_FILE, damaged);

    // The screens in the order they are made (main menu, gameplay, puzzle
    // editor, piece builder), each with its transitions; a screen joins here
    // once it exists, and the main menu is then entered first.
    std::vector<GameState*> states;

    std::unique_ptr<HighScores> highScores(new HighScores());
    damaged = false;
    ReadHighScores(highScores.get(), folder, &error, &damaged);
    unread.Add(HIGH_SCORES_FILE, error);
    unread.AddDamaged(HIGH_SCORES_FILE, damaged);

    MainMenuState* mainMenu = new MainMenuState(&application);
    mainMenu->SetHighScores(highScores.get());
    states.push_back(mainMenu);
    GameplayState* gameplay = new GameplayState(&application);
    gameplay->SetHighScores(highScores.get());
    states.push_back(gameplay);

    PuzzleEditState* editor = new PuzzleEditState(&application);
    gameplay->RegisterTransition(STATE_PUZZLE_EDITOR, editor);
    states.push_back(editor);

    // Reached from the main menu only: a game in progress never leaves for it.
    GlorpBuilderState* builder = new GlorpBuilderState(&application);
    states.push_back(builder);

    // The menu goes to every screen (and to itself); each comes back to it.
    for (GameState* state : states) {
        state->RegisterTransition(STATE_MAIN_MENU, mainMenu);
        mainMenu->RegisterTransition(state->GetStateName(), state);
    }
    mainMenu->LoadState(nullptr, nullptr);
    preference->SetGameState(mainMenu);

    // The main menu's last choices, kept from run to run, applied in the
    // order a player would pick them.
    GameType menuChoices(mainMenu->GetPlayerMode(), mainMenu->GetMode(), mainMenu->GetDifficulty());
    damaged = false;
    ReadMenuChoices(&menuChoices, folder, &error, &damaged);
    unread.Add(MENU_CHOICES_FILE, error);
    unread.AddDamaged(MENU_CHOICES_FILE, damaged);
    mainMenu->SetPlayerMode(menuChoices.playerMode);
    mainMenu->SetMode(menuChoices.mode);
    mainMenu->SetDifficulty(menuChoices.difficulty);
    unread.Tell(UNREAD, DAMAGED);

    application.Run();

    // Whatever screen the player quit from, and a switch still loading,
    // leave no handler behind that points into a state about to go: the
    // states deactivate, then whatever is still registered is dropped.
    for (GameState* state : states) {
        state->Shutdown();
    }
    application.ClearHandlers();
    preference->SetServices(nullptr);

    // Every save is tried; the player hears of the ones that failed before
    // the window goes.
    DataFileReport unsaved(folder);
    if (!unread.Contains(HIGH_SCORES_FILE) && !WriteHighScores(highScores.get(), folder, &error)) {
        unsaved.Add(HIGH_SCORES_FILE, error);
    }
    if (!unread.Contains(PROFILES_FILE) && !WriteGlorpProfiles(ProfileManager::GetInstance(), folder, &error)) {
        unsaved.Add(PROFILES_FILE, error);
    }
    if (!unread.Contains(PROGRESS_FILE) && !WriteProgressData(Progress::GetInstance(), folder, &error)) {
        unsaved.Add(PROGRESS_FILE, error);
    }
    if (!unread.Contains(WINDOW_STATE_FILE) && !WriteWindowState(&application, folder, &error)) {
        unsaved.Add(WINDOW_STATE_FILE, error);
    }
    menuChoices = GameType(mainMenu->GetPlayerMode(), mainMenu->GetMode(), mainMenu->GetDifficulty());
    if (!unread.Contains(MENU_CHOICES_FILE) && !WriteMenuChoices(menuChoices, folder, &error)) {
        unsaved.Add(MENU_CHOICES_FILE, error);
    }
    // The settings are written at OK; a damaged file nobody confirmed over
    // is replaced now, so that it is not found damaged at every start.
    if (preference->WasDamaged() && !preference->SavePreference(&error)) {
        unsaved.Add(PREFERENCE_FILE, error);
    }
    unsaved.Tell(UNSAVED);

    highScores.reset();
    while (!states.empty()) {
        delete states.back();
        states.pop_back();
    }
    // Scripts and session managers learn of a save that failed.
    return unsaved.IsEmpty() ? 0 : 1;
}
