#include "platform/Gtk.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {

// The game window's X11 frame, or 0 before the window is open.
Window GameWindow(Display** display)
{
    if (SDL_GetVideoSurface() == nullptr) {
        return 0;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    *display = info.info.x11.display;
    // sdl12-compat reports no separate frame window.
    return info.info.x11.wmwindow != 0 ? info.info.x11.wmwindow : info.info.x11.window;
}

// Ties the dialog to the game window, so window managers keep it on top.
void SetTransientForGame(GtkWidget* dialog)
{
    Display* sdlDisplay = nullptr;
    Window game = GameWindow(&sdlDisplay);
    if (game == 0) {
        return;
    }
    gtk_widget_realize(dialog);
    GdkWindow* window = gtk_widget_get_window(dialog);
    if (window == nullptr || !GDK_IS_X11_WINDOW(window)) {
        return;
    }
    XSetTransientForHint(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), game);
}

void DrainGtkEvents()
{
    while (gtk_events_pending()) {
        gtk_main_iteration();
    }
}

}  // namespace

bool StartGtk()
{
    static int state = 0;  // 0 not tried, 1 running, -1 unavailable
    if (state == 0) {
        // The data files and every number the game prints stay in the C locale.
        gtk_disable_setlocale();
        // An X server may refuse a connection that follows another client's
        // close too closely: a display that is set is tried a few times.
        const char* display = getenv("DISPLAY");
        int attempts = display != nullptr && display[0] != '\0' ? 4 : 1;
        for (int attempt = 0; attempt < attempts && state != 1; ++attempt) {
            if (attempt > 0) {
                g_usleep(50000);
            }
            state = gtk_init_check(nullptr, nullptr) ? 1 : -1;
        }
    }
    return state == 1;
}

int RunGtkDialog(GtkWidget* dialog)
{
    SetTransientForGame(dialog);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_present(GTK_WINDOW(dialog));
    return gtk_dialog_run(GTK_DIALOG(dialog));
}

void FinishGtkDialog(GtkWidget* dialog)
{
    gtk_widget_destroy(dialog);
    DrainGtkEvents();
    // Keys and clicks meant for the dialog must not reach the game afterwards.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT,
                              SDL_KEYDOWNMASK | SDL_KEYUPMASK | SDL_MOUSEBUTTONDOWNMASK |
                                  SDL_MOUSEBUTTONUPMASK) > 0) {
        }
    }
}
