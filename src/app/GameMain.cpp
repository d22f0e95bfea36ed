#include "app/GameMain.h"

#include "app/sdl/SDLApplication.h"

int GameMain(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Brixel", 800, 600);
    application.Run();
    return 0;
}
