/*
 * Loads the GTK module once and keeps its function table for the rest of the run. It also gives
 * the dialogs what they need from SDL: the X window to stay above, and an input queue cleared
 * afterwards.
 */
#include "platform/GtkModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_syswm.h>

#include "util/ProgramLibrary.h"

namespace {

bool IsSet(const char* variable)
{
    const char* value = getenv(variable);
    return value != nullptr && value[0] != '\0';
}

const GtkPanels* LoadPanels()
{
    // Without a display GTK could not start: there is nothing to load.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        return nullptr;
    }
    std::string path = ProgramLibraryPath(GLORP_GTK_MODULE);
    // RTLD_NOW makes an unresolved symbol fail here, not in the middle of a dialog. The handle is
    // never closed, because the table and its functions live inside the module.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    GtkPanelsEntry entry =
        module != nullptr ? reinterpret_cast<GtkPanelsEntry>(dlsym(module, GTK_PANELS_ENTRY)) : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "No dialogs: %s\n", dlerror());
        return nullptr;
    }
    const GtkPanels* panels = entry();
    return panels->start() ? panels : nullptr;
}

}  // namespace

const GtkPanels* GetGtkPanels()
{
    static const GtkPanels* panels = LoadPanels();
    return panels;
}

unsigned long GetDialogParent()
{
    if (SDL_GetVideoSurface() == nullptr) {
        return 0;
    }
    SDL_SysWMinfo info;
    // SDL_GetWMInfo checks this version, so it must be filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    // sdl12-compat reports no separate frame window.
    return info.info.x11.wmwindow != 0 ? info.info.x11.wmwindow : info.info.x11.window;
}

void DropDialogInput()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    // Pumping first brings waiting input into the queue, where the loop can remove it. Other
    // events, such as a quit, stay queued for the game.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT,
                          SDL_KEYDOWNMASK | SDL_KEYUPMASK | SDL_MOUSEBUTTONDOWNMASK | SDL_MOUSEBUTTONUPMASK) > 0) {
    }
}
