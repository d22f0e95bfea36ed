#include "util/Platform.h"

#include <cstdio>

#include "platform/GtkModule.h"

void SystemErrorMessage(SString title, SString message)
{
    // The line comes first, so the message survives a machine without a
    // display (or without the dialogs' module) and reaches logs and tests.
    std::fprintf(stderr, "%s: %s\n", title.GetText(), message.GetText());
    std::fflush(stderr);
    const GtkPanels* panels = GetGtkPanels();
    if (panels == nullptr || WasTerminationRequested()) {
        return;
    }
    panels->alert(title.GetText(), message.GetText(), GetDialogParent());
    DropDialogInput();
}
