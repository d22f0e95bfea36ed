#include "builder/screen/CustomGlorpSetFileHandler.h"

#include "app/Application.h"
#include "builder/screen/GlorpBuilder.h"
#include "gw/GWMessageBox.h"
#include "records/Preference.h"
#include "util/FileError.h"

SString BuilderSetSavePath(const SString& chosen)
{
    const int length = static_cast<int>(chosen.GetLength());
    if (length >= 3 && chosen.Substring(length - 3) == GLORP_BUILDER_PATTERN) {
        return chosen;
    }
    return chosen + "." + GLORP_BUILDER_PATTERN;
}

void CustomGlorpSetFileHandler::OnFileSelected(SString chosen)
{
    const SString path = BuilderSetSavePath(chosen);
    FileError error;
    if (!m_builder->SaveCustomGlorpSet(path, &error)) {
        SString reason = error.Describe();
        GWMessageBox::Show(m_application, GLORP_BUILDER_TITLE,
                           "The set could not be saved to " + path + (reason.IsEmpty() ? SString(".") : ": " + reason),
                           GWMessageBox::OK_BUTTON, nullptr, nullptr);
        return;
    }
    Preference* preference = m_application->GetPreference();
    if (preference != nullptr && preference->FindGlorpSet(path) == nullptr) {
        preference->AddGlorpSet(path);
    }
}

void ShowBuilderSaveDialog(Application* application, CustomGlorpSetFileHandler* handler)
{
    application->ShowFileSaveDialog(GLORP_BUILDER_DESC, GLORP_BUILDER_PATTERN, handler);
}
