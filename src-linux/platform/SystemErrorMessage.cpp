#include "util/Platform.h"

#include <cstdio>

#include <gtk/gtk.h>

#include "platform/Gtk.h"

void SystemErrorMessage(SString title, SString message)
{
    // The line comes first, so the message survives a machine without a
    // display and reaches logs and tests.
    std::fprintf(stderr, "%s: %s\n", title.GetText(), message.GetText());
    std::fflush(stderr);
    if (!StartGtk()) {
        return;
    }
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_OK, "%s", message.GetText());
    gtk_window_set_title(GTK_WINDOW(dialog), title.GetText());
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    RunGtkDialog(dialog);
    FinishGtkDialog(dialog);
}
