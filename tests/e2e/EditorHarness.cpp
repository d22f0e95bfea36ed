// The puzzle editor alone on the real application: it enters the editor
// screen as the state switch does and runs until the window closes.

#include "app/sdl/SDLApplication.h"
#include "editor/PuzzleEditState.h"

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Brixel Editor Harness", 800, 600);
    PuzzleEditState editor(&application);
    editor.LoadState(nullptr, nullptr);
    application.Run();
    editor.Shutdown();
    application.ClearHandlers();
    return 0;
}
