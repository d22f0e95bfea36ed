#pragma once

// "Game Help...": shows the help dialog it holds. The menu item keeps the
// handler, so the dialog lives as long as its menu bar.

#include "app/MenuHandler.h"
#include "mmenu/HelpDialog.h"
#include "util/RefPtr.h"

class ShowHelpDialogMenuHandler : public MenuHandler {
public:
    explicit ShowHelpDialogMenuHandler(HelpDialog* dialog) : m_dialog(dialog) {}

    void OnMenuSelect(Application*) override { m_dialog->Show(); }

private:
    RefPtr<HelpDialog> m_dialog;
};
