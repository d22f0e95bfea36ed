// The GTK 3 module: alerts, file panels and the clipboard (see GtkPanels.h).
// GTK starts on first use, on the main thread, and only when a display can
// be opened.

#include "gtk/GtkPanels.h"

#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <string>
#include <unistd.h>

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>
#include <gtk/gtk.h>

namespace {

// Ties the dialog to the game window, so window managers keep it on top.
void SetTransientFor(GtkWidget* dialog, unsigned long parent)
{
    if (parent == 0) {
        return;
    }
    gtk_widget_realize(dialog);
    GdkWindow* window = gtk_widget_get_window(dialog);
    if (window == nullptr || !GDK_IS_X11_WINDOW(window)) {
        return;
    }
    XSetTransientForHint(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), parent);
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

// While a panel or an alert is up, a signal that ends the program closes
// every dialog on the screen, the ones GTK opens inside a file chooser (an
// error box, a question) included, and any dialog the panel would open
// after it; once the panel has returned, the signal goes to the handler
// that was there before, so the program ends as it would have without the
// panel. It is set up before the panel's first window exists: a signal
// that comes while the window is being made is not lost.
class EndSignalWatch {
public:
    EndSignalWatch()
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
        m_source = g_unix_fd_add(g_signalPipe[0], G_IO_IN, CloseDialogs, this);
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
        unsigned char signal = m_signal;
        bool arrived = signal != 0 || read(g_signalPipe[0], &signal, 1) == 1;
        close(g_signalPipe[0]);
        close(g_signalPipe[1]);
        g_signalPipe[0] = g_signalPipe[1] = -1;
        if (arrived) {
            raise(signal);
        }
    }

    EndSignalWatch(const EndSignalWatch&) = delete;
    EndSignalWatch& operator=(const EndSignalWatch&) = delete;

    // Whether the program is to end: no dialog is to run any more.
    bool HasEnded()
    {
        if (m_signal == 0 && g_signalPipe[0] >= 0) {
            unsigned char signal = 0;
            if (read(g_signalPipe[0], &signal, 1) == 1) {
                m_signal = signal;
            }
        }
        return m_signal != 0;
    }

private:
    static gboolean CloseDialogs(gint, GIOCondition, gpointer data)
    {
        EndSignalWatch* watch = static_cast<EndSignalWatch*>(data);
        if (!watch->HasEnded()) {
            return G_SOURCE_CONTINUE;
        }
        watch->m_source = 0;
        // Each answer ends the loop that runs its dialog, innermost first.
        GList* windows = gtk_window_list_toplevels();
        std::list<GtkWidget*> dialogs;
        for (GList* window = windows; window != nullptr; window = window->next) {
            if (GTK_IS_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data))) {
                dialogs.push_back(GTK_WIDGET(g_object_ref(window->data)));
            }
        }
        g_list_free(windows);
        for (GtkWidget* dialog : dialogs) {
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
            g_object_unref(dialog);
        }
        return G_SOURCE_REMOVE;
    }

    struct sigaction m_previous[END_SIGNAL_COUNT] {};
    guint m_source = 0;
    unsigned char m_signal = 0;
};

// Runs a modal dialog over the game window and returns the response, at
// once GTK_RESPONSE_DELETE_EVENT once the program is to end. The dialog
// stays alive; the caller destroys it with FinishDialog.
int RunDialog(GtkWidget* dialog, unsigned long parent, EndSignalWatch& watch)
{
    if (watch.HasEnded()) {
        return GTK_RESPONSE_DELETE_EVENT;
    }
    SetTransientFor(dialog, parent);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_window_present(GTK_WINDOW(dialog));
    return gtk_dialog_run(GTK_DIALOG(dialog));
}

// Destroys the dialog and lets GTK take it off the screen.
void FinishDialog(GtkWidget* dialog)
{
    gtk_widget_destroy(dialog);
    while (gtk_events_pending()) {
        gtk_main_iteration();
    }
    // The game's own loop does not run GTK's: what the destroy asked of the
    // display may still wait in the connection's buffer, and the dialog
    // would stay on the screen until the next dialog.
    gdk_display_flush(gdk_display_get_default());
}

// A copy the caller frees, or null for nothing.
char* Copy(const std::string& text)
{
    return text.empty() ? nullptr : strdup(text.c_str());
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(g_ascii_tolower(c));
    }
    return text;
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(g_ascii_toupper(c));
    }
    return text;
}

// The extensions of a "png|jpg" list, without empty pieces.
std::list<std::string> Extensions(const std::string& types)
{
    std::list<std::string> extensions;
    size_t start = 0;
    while (start <= types.size()) {
        size_t bar = types.find('|', start);
        if (bar == std::string::npos) {
            bar = types.size();
        }
        if (bar > start) {
            extensions.push_back(types.substr(start, bar - start));
        }
        start = bar + 1;
    }
    return extensions;
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool HasExtension(const std::string& path, const std::list<std::string>& extensions)
{
    std::string lower = Lower(path);
    for (const std::string& extension : extensions) {
        if (EndsWith(lower, "." + Lower(extension))) {
            return true;
        }
    }
    return false;
}

void AddFilter(GtkWidget* dialog, const std::list<std::string>& extensions)
{
    GtkFileFilter* filter = gtk_file_filter_new();
    std::string name;
    for (const std::string& extension : extensions) {
        // GTK matches case-sensitively; the common spellings are offered.
        gtk_file_filter_add_pattern(filter, ("*." + Lower(extension)).c_str());
        gtk_file_filter_add_pattern(filter, ("*." + Upper(extension)).c_str());
        name += (name.empty() ? "*." : ", *.") + Lower(extension);
    }
    gtk_file_filter_set_name(filter, name.c_str());
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
}

// The chosen file, or empty when the player cancelled.
std::string RunChooser(GtkWidget* dialog, unsigned long parent, EndSignalWatch& watch)
{
    if (RunDialog(dialog, parent, watch) != GTK_RESPONSE_ACCEPT) {
        return std::string();
    }
    gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    std::string path = name != nullptr ? name : "";
    g_free(name);
    return path;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool ConfirmReplace(GtkWidget* parent, const std::string& path, EndSignalWatch& watch)
{
    if (watch.HasEnded()) {
        return false;
    }
    std::string base = path.substr(path.rfind('/') + 1);
    GtkWidget* question = gtk_message_dialog_new(GTK_WINDOW(parent), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                                 GTK_BUTTONS_NONE, "A file named \"%s\" already exists. "
                                                 "Do you want to replace it?", base.c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(question), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace", GTK_RESPONSE_ACCEPT,
                           nullptr);
    gtk_window_set_title(GTK_WINDOW(question), "Replace File");
    gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_CANCEL);
    bool replace = gtk_dialog_run(GTK_DIALOG(question)) == GTK_RESPONSE_ACCEPT;
    gtk_widget_destroy(question);
    return replace;
}

bool Start()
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

// An alert's text may name a path of thousands of characters: it wraps
// anywhere, not only between words, and scrolls once it is taller than the
// screen would allow, so the alert always fits with its button. A text
// view lays out such a text at once, where a label takes seconds.
const int ALERT_TEXT_WIDTH = 440;
const int ALERT_MAX_TEXT_HEIGHT = 400;

void SetAlertText(GtkWidget* dialog, const char* message)
{
    GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
    // The dialog's own labels, which wrap only between words, stay unused.
    GList* children = gtk_container_get_children(GTK_CONTAINER(area));
    for (GList* child = children; child != nullptr; child = child->next) {
        gtk_widget_hide(GTK_WIDGET(child->data));
    }
    g_list_free(children);

    GtkWidget* text = gtk_text_view_new();
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(text)), message, -1);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(text), GTK_WRAP_WORD_CHAR);
    gtk_text_view_set_editable(GTK_TEXT_VIEW(text), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(text), FALSE);
    // Return still answers the alert: the keys stay with its button.
    gtk_widget_set_can_focus(text, FALSE);
    gtk_widget_set_size_request(text, ALERT_TEXT_WIDTH, -1);
    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(scroller), ALERT_MAX_TEXT_HEIGHT);
    gtk_container_add(GTK_CONTAINER(scroller), text);
    gtk_box_pack_start(GTK_BOX(area), scroller, TRUE, TRUE, 0);
    gtk_widget_show_all(scroller);
}

void Alert(const char* title, const char* message, unsigned long parent)
{
    EndSignalWatch watch;
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, nullptr);
    SetAlertText(dialog, message);
    gtk_window_set_title(GTK_WINDOW(dialog), title);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    RunDialog(dialog, parent, watch);
    FinishDialog(dialog);
}

char* OpenPanel(const char* prompt, const char* types, unsigned long parent)
{
    EndSignalWatch watch;
    GtkWidget* dialog = gtk_file_chooser_dialog_new(prompt, nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                                    GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    bool anyFile = std::strcmp(types, "*") == 0;
    std::list<std::string> extensions = Extensions(types);
    if (!anyFile) {
        AddFilter(dialog, extensions);
    }
    std::string path;
    for (;;) {
        path = RunChooser(dialog, parent, watch);
        // A name typed past the filter must still bear an allowed extension.
        if (path.empty() || anyFile || HasExtension(path, extensions)) {
            break;
        }
    }
    FinishDialog(dialog);
    return Copy(path);
}

char* SavePanel(const char* prompt, const char* type, unsigned long parent)
{
    EndSignalWatch watch;
    GtkWidget* dialog = gtk_file_chooser_dialog_new(prompt, nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                                    GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    std::string extension = type;
    AddFilter(dialog, {extension});
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), ("Untitled." + extension).c_str());
    std::string path;
    for (;;) {
        path = RunChooser(dialog, parent, watch);
        if (path.empty()) {
            break;
        }
        // The name is made to end with the extension exactly as given (the
        // game finds a file's reader by its case), and only that name is
        // asked about: GTK's own question would be about the name typed.
        if (!EndsWith(path, "." + extension)) {
            path += "." + extension;
        }
        if (!Exists(path) || ConfirmReplace(dialog, path, watch)) {
            break;
        }
    }
    FinishDialog(dialog);
    return Copy(path);
}

char* ClipboardText()
{
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    char* copy = text != nullptr ? strdup(text) : nullptr;
    g_free(text);
    return copy;
}

const GtkPanels PANELS = {Start, Alert, OpenPanel, SavePanel, ClipboardText};

}  // namespace

extern "C" __attribute__((visibility("default"))) const GtkPanels* GlorpGtkPanels()
{
    return &PANELS;
}
