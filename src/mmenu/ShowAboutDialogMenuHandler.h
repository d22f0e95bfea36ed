#pragma once

// "About...": shows the about screen it holds. The menu item keeps the
// handler, so the screen lives as long as its menu bar.

#include "app/MenuHandler.h"
#include "mmenu/AboutDialog.h"
#include "util/RefPtr.h"

class ShowAboutDialogMenuHandler : public MenuHandler {
public:
    explicit ShowAboutDialogMenuHandler(AboutDialog* dialog) : m_dialog(dialog) {}

    void OnMenuSelect(Application*) override { m_dialog->Show(); }

private:
    RefPtr<AboutDialog> m_dialog;
};
