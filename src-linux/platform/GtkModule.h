#pragma once

// Opens the GTK module (lib/glorp-gtk.so beside the program's bin/ folder,
// in the build tree as in an installed copy) on the first call and starts
// GTK. Null when there is no display to show dialogs on, when the module
// cannot be loaded (said once on standard error) or when GTK cannot start;
// the answer holds for the rest of the run. Main thread only.

#include "gtk/GtkPanels.h"

const GtkPanels* GetGtkPanels();

// The game window's X11 frame, for a dialog to stay above; 0 before the
// window is open.
unsigned long GetDialogParent();

// Drops the keys and clicks that were meant for a dialog just closed, so
// they do not reach the game.
void DropDialogInput();
