/*
 * Leaves the builder, either at once or after a question. LeaveGlorpBuilder calls LeaveNow
 * directly when nothing is unsaved; otherwise it shows a message box, and the call to LeaveNow is
 * left to the box's LeaveAnywayHandler.
 */
#include "builder/screen/LeaveGlorpBuilder.h"

#include "app/Application.h"
#include "app/GameState.h"
#include "builder/screen/GlorpBuilder.h"
#include "gw/GWEventHandler.h"
#include "gw/GWMessageBox.h"
#include "records/Preference.h"

namespace {

void LeaveNow(Application* application, BuilderExit exit)
{
    if (exit == BuilderExit::QUIT) {
        application->Stop();
        return;
    }
    Preference* preference = application->GetPreference();
    // The way to the main menu goes through the settings store; if it or its game state is null,
    // the request does nothing.
    if (preference != nullptr && preference->GetGameState() != nullptr) {
        preference->GetGameState()->GotoState(STATE_MAIN_MENU, nullptr);
    }
}

class LeaveAnywayHandler final : public GWEventHandler {
public:
    explicit LeaveAnywayHandler(BuilderExit exit) : m_exit(exit) {}
    void OnClick(Application* application, MouseButton) override { LeaveNow(application, m_exit); }

private:
    ~LeaveAnywayHandler() override = default;
    BuilderExit m_exit;
};

}  // namespace

void LeaveGlorpBuilder(Application* application, GlorpBuilder* builder, BuilderExit exit)
{
    if (!builder->HasUnsavedChanges()) {
        LeaveNow(application, exit);
        return;
    }
    // The handler carries the exit, so the answer leads where the player was heading. The last
    // argument is null: no second handler is given.
    GWMessageBox::Show(application, GLORP_BUILDER_TITLE, LEAVE_BUILDER_QUESTION,
                       GWMessageBox::OK_BUTTON | GWMessageBox::CANCEL_BUTTON | GWMessageBox::YES_NO,
                       MakeRef<LeaveAnywayHandler>(exit).Get(), nullptr);
}
