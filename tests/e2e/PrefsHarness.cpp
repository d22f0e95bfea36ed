// A small program on the real application for the preferences window test:
// the real settings store of the per-user folder with the game's services,
// and the main menu's art. It opens the preferences window on its first
// frame and reports on standard output:
//   "shown <profile box> <music On box> <music volume label>"  the window
//       came up, with what its General and Sound pages show (1 checked)
//   "closed <setting 0> <setting 10> <setting 12>"  it went, with the
//       stored values then
// Key p reopens the window once it is closed.

#include "app/InputHandler.h"
#include "app/UpdateHandler.h"
#include "app/sdl/SDLApplication.h"
#include "asset/AssetLoader.h"
#include "asset/Theme.h"
#include "gw/GWCheckbox.h"
#include "gw/GWLabel.h"
#include "gw/GWRadioBox.h"
#include "gw/GWTab.h"
#include "gw/TabGroup.h"
#include "prefs/GamePreferenceServices.h"
#include "prefs/SoundPref.h"
#include "records/Preference.h"

#include "HarnessSupport.h"

namespace {

bool ProfileBoxChecked(PreferenceWindow* window)
{
    for (const RefPtr<GWControl>& control : window->GetTabGroup()->GetTabs()[0]->GetControls()) {
        GWCheckbox* box = dynamic_cast<GWCheckbox*>(control.Get());
        if (box != nullptr && box->GetPosition().y == 200) {
            return box->IsChecked();
        }
    }
    return false;
}

// Opens the window on the first frame, over the white screen, and says
// when it comes and goes.
class WindowWatcher final : public UpdateHandler {
public:
    explicit WindowWatcher(PreferenceWindow* window) : m_window(window) {}
    void OnUpdate(Application* application, unsigned int) override
    {
        if (!m_opened) {
            m_opened = true;
            application->GetPreference()->Show();
        }
        if (m_window->IsShown() == m_shown) {
            return;
        }
        m_shown = m_window->IsShown();
        if (m_shown) {
            SoundPref* sound = m_window->GetSoundPref();
            std::printf("shown %d %d %s\n", ProfileBoxChecked(m_window) ? 1 : 0,
                        sound->GetOnBox(0)->IsChecked() ? 1 : 0, sound->GetPercentLabel(0)->GetText().GetText());
            std::fflush(stdout);
        } else {
            Preference* store = application->GetPreference();
            Say("closed %d %d %d", store->GetPreferenceVar(PREF_PROFILE_WARNING),
                store->GetPreferenceVar(PREF_MUSIC_ON), store->GetPreferenceVar(PREF_MUSIC_VOLUME));
        }
    }

private:
    PreferenceWindow* m_window;  // lives as long as the program
    bool m_opened = false;
    bool m_shown = false;
};

class Reopener final : public InputHandler {
public:
    bool OnKeyPressed(Application* application, KeyCode, char character, KeyModifier) override
    {
        if (character == 'p') {
            application->GetPreference()->Show();
        }
        return true;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Preferences Harness", 800, 600);
    AssetGroup* art = application.GetTheme()->GetAssetGroup(STATE_MAIN_MENU);
    application.GetAssetLoader()->LoadGroup(art, nullptr);
    application.GetAssetLoader()->WaitForLoad(art);
    GamePreferenceServices services(&application);
    application.GetPreference()->SetServices(&services);
    application.AddUpdateHandler(MakeRef<WindowWatcher>(services.GetWindow()).Get());
    int status = RunHarness(&application, MakeRef<Reopener>().Get());
    application.ClearHandlers();
    application.GetPreference()->SetServices(nullptr);
    return status;
}
