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

const char* const UNREAD_TITLE = "Data file not read";
const char* const UNREAD_TEXT =
    "Glorp Brixel could not read these files. It leaves them as they are and does not save over them:";
const char* const UNSAVED_TITLE = "Data not saved";
const char* const UNSAVED_TEXT = "Glorp Brixel could not save these files. Any earlier copies are unchanged:";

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
    DataFileReport unread(folder);
    unread.Add(PREFERENCE_FILE, application.GetPreference()->GetLoadError());
    FileError error;
    ReadWindowState(&application, GetDesktopSize(), folder, &error);
    unread.Add(WINDOW_STATE_FILE, error);
    // The settings store's messages go to the toolkit's message boxes.
    GamePreferenceServices services(&application);
    application.GetPreference()->SetServices(&services);

    PlayTimer::Init(&application);
    PlayTimer::GetInstance()->SetExpiredText("Last Game");

    if (!ReadGlorpProfiles(ProfileManager::GetInstance(), folder, &error)) {
        ProfileManager::GetInstance()->InitDefaultProfiles();
    }
    unread.Add(PROFILES_FILE, error);
    ReadProgressData(Progress::GetInstance(), folder, &error);
    unread.Add(PROGRESS_FILE, error);

    // The screens in the order they are made (main menu, gameplay, puzzle
    // editor, piece builder), each with its transitions; a screen joins here
    // once it exists, and the main menu is then entered first.
    std::vector<GameState*> states;

    std::unique_ptr<HighScores> highScores(new HighScores());
    ReadHighScores(highScores.get(), folder, &error);
    unread.Add(HIGH_SCORES_FILE, error);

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
    application.GetPreference()->SetGameState(mainMenu);

    // The main menu's last choices, kept from run to run, applied in the
    // order a player would pick them.
    GameType menuChoices(mainMenu->GetPlayerMode(), mainMenu->GetMode(), mainMenu->GetDifficulty());
    ReadMenuChoices(&menuChoices, folder, &error);
    unread.Add(MENU_CHOICES_FILE, error);
    mainMenu->SetPlayerMode(menuChoices.playerMode);
    mainMenu->SetMode(menuChoices.mode);
    mainMenu->SetDifficulty(menuChoices.difficulty);
    unread.Tell(UNREAD_TITLE, UNREAD_TEXT);

    application.Run();

    // Whatever screen the player quit from, and a switch still loading,
    // leave no handler behind that points into a state about to go: the
    // states deactivate, then whatever is still registered is dropped.
    for (GameState* state : states) {
        state->Shutdown();
    }
    application.ClearHandlers();
    application.GetPreference()->SetServices(nullptr);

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
    unsaved.Tell(UNSAVED_TITLE, UNSAVED_TEXT);

    highScores.reset();
    while (!states.empty()) {
        delete states.back();
        states.pop_back();
    }
    return 0;
}
