#include "prefs/GamePreferenceServices.h"

#include "gw/GWMessageBox.h"

void GamePreferenceServices::ShowMessageBox(const SString& title, const SString& message)
{
    GWMessageBox::Show(m_application, title, message, GWMessageBox::OK_BUTTON, nullptr, nullptr);
}
