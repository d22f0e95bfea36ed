/*
 * Takes a builder set from the save panel to disk and into the list of piece sets. The path chosen
 * in the panel reaches OnFileSelected, which completes its ending, has the builder write the set,
 * then adds and stores the list entry. Each step runs only if the one before it succeeded, so the
 * list gains no entry for a file that was not written.
 */
#include "builder/screen/CustomGlorpSetFileHandler.h"

#include "app/Application.h"
#include "builder/screen/GlorpBuilder.h"
#include "gw/GWMessageBox.h"
#include "records/Preference.h"
#include "util/FileError.h"

SString BuilderSetSavePath(const SString& chosen)
{
    const int length = static_cast<int>(chosen.GetLength());
    // The length test keeps length - 3 from going negative: "a.gbd" compares from index 2, while
    // "ab" goes straight to "ab.gbd".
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
    // Saving again over a listed set ends here, without a second entry.
    if (preference == nullptr || preference->FindGlorpSet(path) != nullptr) {
        return;
    }
    preference->AddGlorpSet(path);
    // The list lives in the settings file: a set only in memory would be
    // gone from it at the next start while its file stays.
    if (!preference->SavePreference(&error)) {
        GWMessageBox::Show(m_application, GLORP_BUILDER_TITLE,
                           "The set was saved to " + path +
                               ", but the list of piece sets could not be saved (" + error.Describe() +
                               "): the set is listed only until the game ends.",
                           GWMessageBox::OK_BUTTON, nullptr, nullptr);
    }
}

void ShowBuilderSaveDialog(Application* application, CustomGlorpSetFileHandler* handler)
{
    application->ShowFileSaveDialog(GLORP_BUILDER_DESC, GLORP_BUILDER_PATTERN, handler);
}
