#include "app/GameMain.h"

#include <memory>
#include <vector>

#include <SDL.h>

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

namespace {

// SDL answers the program's own change of the video mode with a resize event
// carrying the size the window had before; handled, it would undo the
// restored size.
void DropResizeEcho()
{
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_VIDEORESIZEMASK) > 0) {
    }
}

}  // namespace

int GameMain(int argc, char** argv)
{
    // Opens the window, checks the asset package, loads the loading
    // screen's art and reads the settings.
    SDLApplication application(argc, argv, "Glorp Brixel", 800, 600);
    ReadWindowState(&application, GetDesktopSize());
    DropResizeEcho();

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
