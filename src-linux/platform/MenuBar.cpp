/*
 * Passes the program's menu bar calls on to one strip shared by the whole run.
 */
#include "util/Platform.h"

#include "platform/MenuStrip.h"
#include "platform/WindowMenuBar.h"

namespace {

// The one strip of the game window.
MenuStrip& Strip()
{
    static MenuStrip strip;
    return strip;
}

}  // namespace

AppMenuBar* CreateMenuBar(Application*)
{
    return new WindowMenuBar();
}

void SetMenuBar(AppMenuBar* bar)
{
    Strip().Install(bar);
}

// The height is a constant, so it is the same whether or not a bar has been installed.
int GetMenuBarHeight()
{
    return MenuStrip::STRIP_HEIGHT;
}

bool MenuBarEvent(Application* application, const SDL_Event& event, bool captured)
{
    return Strip().HandleEvent(application, event, captured);
}

void DrawMenuBar(Graphics* graphics)
{
    Strip().Draw(graphics);
}
