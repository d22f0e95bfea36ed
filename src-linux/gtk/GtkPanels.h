#pragma once

// What the GTK 3 module (glorp-gtk.so, built from gtk/GtkPanels.cpp) offers
// the program: the alerts, the open and save panels and the clipboard. The
// program opens the module only when one of them is first needed, so GTK and
// the many libraries under it load then instead of at every start. Plain C
// types only: the module and the program share no classes. Main thread only.

extern "C" {

struct GtkPanels {
    // False when GTK cannot start (no display it can open); then nothing
    // else may be called.
    bool (*start)();
    // A modal alert with the window title and text and one button; `parent`
    // is an X window to stay above (0 for none). Returns once dismissed.
    void (*alert)(const char* title, const char* message, unsigned long parent);
    // A modal open panel with `prompt`; `types` is "*" for any file or
    // extensions separated by '|'. The chosen path (the caller frees it with
    // free), or null when the player cancelled.
    char* (*openPanel)(const char* prompt, const char* types, unsigned long parent);
    // A modal save panel allowing only the extension `type`; the chosen name
    // is made to end with it. Returned as openPanel's.
    char* (*savePanel)(const char* prompt, const char* type, unsigned long parent);
    // The clipboard's text (freed with free), or null when it holds none.
    char* (*clipboardText)();
};

// The module's one exported function.
typedef const GtkPanels* (*GtkPanelsEntry)();
#define GTK_PANELS_ENTRY "GlorpGtkPanels"

}
