#include "prefs/PreferenceController.h"

#include "app/Application.h"
#include "gw/GWMessageBox.h"
#include "prefs/PreferenceWindow.h"
#include "records/Preference.h"
#include "sound/SoundPlayer.h"
#include "util/FileError.h"
#include "util/RefPtr.h"

void PreferenceController::OnUpdate(Application* application, unsigned int)
{
    RefPtr<PreferenceController> keep(this);
    application->RemoveUpdateHandler(this);
    if (m_window == nullptr) {
        return;
    }
    Preference* store = application->GetPreference();
    SoundPlayer* player = application->GetSoundPlayer();
    // Whatever plays now is the "Sound" page's test, or the paused game's
    // music, which starts again below.
    player->StopStream();
    if (store->DoesNeedSaving()) {
        store->CheckAndChangeSound();
        store->CheckForGlorpGearLink();
        store->MoveTemp2StoredPrefs();
        FileError error;
        if (!store->SavePreference(&error)) {
            GWMessageBox::Show(application, "Settings not saved",
                               SString(SString("Glorp Brixel could not save its settings (", error.Describe()),
                                       "). They apply until the game ends."),
                               GWMessageBox::OK_BUTTON, nullptr, nullptr);
        }
        store->SetNeedSaving(false);
    }
    if (PreferenceWindow::IsInGame(application)) {
        // The game resumes it from the start of the chosen music.
        player->PlayStream(store->GetSelectedBGMPath(), true);
        player->PauseStream();
    }
    m_window->Hide();
}
