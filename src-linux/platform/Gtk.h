#pragma once

// GTK 3 serves the alerts, the file panels and the clipboard. It starts on
// first use, on the main thread, and only when a display can be opened.

typedef struct _GtkWidget GtkWidget;

// True when GTK is running (started now or earlier).
bool StartGtk();

// Runs a modal dialog over the game window and returns the response. The
// dialog stays alive; the caller destroys it with FinishGtkDialog.
int RunGtkDialog(GtkWidget* dialog);
// Destroys the dialog and lets GTK take it off the screen.
void FinishGtkDialog(GtkWidget* dialog);
