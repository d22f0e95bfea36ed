/*
 * Runs the open and save panels and reads the clipboard through the GTK module's function table. A
 * panel blocks until it is answered, so the callback has run, exactly once, before the Show call
 * returns.
 */
#include "util/Platform.h"

#include <cstdlib>

#include "platform/GtkModule.h"

namespace {

// Hands the panel's answer to the callback and frees it.
void Deliver(char* path, FileDialogCallback callback, void* context)
{
    // Emptied before the callback runs, so input that arrives while the callback works is kept.
    DropDialogInput();
    callback(context, path != nullptr, path != nullptr ? SString(path) : SString::blank);
    // The module made the path with strdup, so it is released with free, which also accepts the
    // null of a cancelled panel.
    std::free(path);
}

}  // namespace

void ShowFileOpenDialog(SString message, SString types, FileDialogCallback callback, void* context)
{
    const GtkPanels* panels = GetGtkPanels();
    if (panels == nullptr || WasTerminationRequested()) {
        callback(context, false, SString::blank);
        return;
    }
    Deliver(panels->openPanel(message.GetText(), types.GetText(), GetDialogParent()), callback, context);
}

void ShowFileSaveDialog(SString message, SString type, FileDialogCallback callback, void* context)
{
    const GtkPanels* panels = GetGtkPanels();
    if (panels == nullptr || WasTerminationRequested()) {
        callback(context, false, SString::blank);
        return;
    }
    Deliver(panels->savePanel(message.GetText(), type.GetText(), GetDialogParent()), callback, context);
}

SString GetPasteString()
{
    const GtkPanels* panels = GetGtkPanels();
    if (panels == nullptr) {
        return SString::blank;
    }
    char* text = panels->clipboardText();
    SString result = text != nullptr ? SString(text) : SString::blank;
    std::free(text);
    return result;
}
