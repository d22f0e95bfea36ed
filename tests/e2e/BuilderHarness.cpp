// The piece builder on the real application for the builder window test:
// the game's state 5 entered as the first state, over the package's theme.
// It says "ready" once the builder's screen is shown and "entry <path>" for
// every piece set that joins the settings store's list.

#include <cstdio>

#include "app/UpdateHandler.h"
#include "app/sdl/SDLApplication.h"
#include "builder/screen/GlorpBuilderState.h"
#include "records/PrefGlorpItem.h"
#include "records/Preference.h"

#include "HarnessSupport.h"

namespace {

class Watcher final : public UpdateHandler {
public:
    Watcher(GameState* state, Preference* preference)
        : m_state(state), m_preference(preference), m_entries(preference->GetPrefGlorpItemList().size())
    {
    }
    void OnUpdate(Application*, unsigned int) override
    {
        if (!m_ready && m_state->IsActive()) {
            m_ready = true;
            Say("ready");
        }
        const Preference::GlorpSetList entries = m_preference->GetPrefGlorpItemList();
        for (size_t i = m_entries; i < entries.size(); ++i) {
            std::printf("entry %s\n", entries[i]->GetCustomGlorpPath().GetText());
            std::fflush(stdout);
        }
        m_entries = entries.size();
    }

private:
    GameState* m_state;
    Preference* m_preference;
    size_t m_entries;
    bool m_ready = false;
};

}  // namespace

int main(int argc, char** argv)
{
    SDLApplication application(argc, argv, "Glorp Builder Harness", 800, 600);
    {
        GlorpBuilderState builder(&application);
        application.GetPreference()->SetGameState(&builder);
        builder.LoadState(nullptr, nullptr);
        application.AddUpdateHandler(MakeRef<Watcher>(&builder, application.GetPreference()).Get());
        application.Run();
        builder.Shutdown();
        application.ClearHandlers();
    }
    return 0;
}
