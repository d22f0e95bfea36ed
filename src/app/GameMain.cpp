#include "app/GameMain.h"

#include <memory>
#include <vector>

#include "app/GameState.h"
#include "app/PlayTimer.h"
#include "app/WindowState.h"
#include "app/sdl/DesktopSize.h"
#include "app/sdl/SDLApplication.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/ProfileManager.h"
#include "records/ProfilesFile.h"
#include "records/ProgressFile.h"

int GameMain(int argc, char** argv)
{
    // Opens the window, checks the asset package, loads the loading
    // screen's art and reads the settings.
    SDLApplication application(argc, argv, "Glorp Brixel", 800, 600);
    ReadWindowState(&application, GetDesktopSize());

    PlayTimer::Init(&application);
    PlayTimer::GetInstance()->SetExpiredText("Last Game");

    if (!ReadGlorpProfiles()) {
        ProfileManager::GetInstance()->InitDefaultProfiles();
    }
    ReadProgressData();

    // The screens in the order they are made (main menu, gameplay, puzzle
    // editor, piece builder), each with its transitions; a screen joins here
    // once it exists, and the main menu is then entered first.
    std::vector<GameState*> states;

    std::unique_ptr<HighScores> highScores(new HighScores());
    ReadHighScores(highScores.get());

    application.Run();

    // Whatever screen the player quit from, and a switch still loading,
    // leave no handler behind that points into a state about to go: the
    // states deactivate, then whatever is still registered is dropped.
    for (GameState* state : states) {
        state->Shutdown();
    }
    application.ClearHandlers();

    WriteHighScores(highScores.get());
    WriteGlorpProfiles();
    WriteProgressData();
    WriteWindowState(&application);

    highScores.reset();
    while (!states.empty()) {
        delete states.back();
        states.pop_back();
    }
    return 0;
}
