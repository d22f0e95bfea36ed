#include "platform/Gtk.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>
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

// The signals that end the program. SDL turns them into a quit event that
// only its own event loop sees, and a modal dialog keeps that loop from
// running.
const int END_SIGNALS[] = {SIGTERM, SIGINT};
const int END_SIGNAL_COUNT = sizeof(END_SIGNALS) / sizeof(END_SIGNALS[0]);
int g_signalPipe[2] = {-1, -1};

void NoteEndSignal(int signal)
{
    int saved = errno;
    unsigned char byte = static_cast<unsigned char>(signal);
    ssize_t written = write(g_signalPipe[1], &byte, 1);
    (void)written;
    errno = saved;
}

// While a dialog runs, a signal that ends the program closes the dialog;
// afterwards the signal goes to the handler that was there before, so the
// program ends as it would have without the dialog.
class EndSignalWatch {
public:
    explicit EndSignalWatch(GtkWidget* dialog) : m_dialog(dialog)
    {
        if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            g_signalPipe[0] = g_signalPipe[1] = -1;
            return;
        }
        struct sigaction action {};
        action.sa_handler = NoteEndSignal;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < END_SIGNAL_COUNT; ++i) {
            sigaction(END_SIGNALS[i], &action, &m_previous[i]);
        }
        m_source = g_unix_fd_add(g_signalPipe[0], G_IO_IN, CloseDialog, this);
    }

    ~EndSignalWatch()
    {
        if (g_signalPipe[0] < 0) {
            return;
        }
        for (int i = 0; i < END_SIGNAL_COUNT; ++i) {
            sigaction(END_SIGNALS[i], &m_previous[i], nullptr);
        }
        if (m_source != 0) {
            g_source_remove(m_source);
        }
        unsigned char signal = 0;
        bool arrived = read(g_signalPipe[0], &signal, 1) == 1;
        close(g_signalPipe[0]);
        close(g_signalPipe[1]);
        g_signalPipe[0] = g_signalPipe[1] = -1;
        if (arrived) {
            raise(signal);
        }
    }

    EndSignalWatch(const EndSignalWatch&) = delete;
    EndSignalWatch& operator=(const EndSignalWatch&) = delete;

private:
    static gboolean CloseDialog(gint, GIOCondition, gpointer data)
    {
        EndSignalWatch* watch = static_cast<EndSignalWatch*>(data);
        watch->m_source = 0;
        gtk_dialog_response(GTK_DIALOG(watch->m_dialog), GTK_RESPONSE_DELETE_EVENT);
        return G_SOURCE_REMOVE;
    }

    GtkWidget* m_dialog;
    struct sigaction m_previous[END_SIGNAL_COUNT] {};
    guint m_source = 0;
};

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
    EndSignalWatch watch(dialog);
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
