#pragma once

// Leaving the piece builder, by its "Preferences" button, the menu's "Exit
// Glorp" or a quit request. Whatever is not saved goes with the builder, so
// with unsaved changes the player is asked first; "No" stays on the screen,
// where "Save" keeps the work.

#include "app/QuitRequestHandler.h"

class Application;
class GlorpBuilder;

inline constexpr const char* LEAVE_BUILDER_QUESTION = "Your pieces are not saved. Leave without saving them?";

enum class BuilderExit {
    TO_PREFERENCES,  // the main menu, which reopens the preferences window
    QUIT,            // the end of the program
};

// At once when nothing is unsaved, else on the player's "Yes".
void LeaveGlorpBuilder(Application* application, GlorpBuilder* builder, BuilderExit exit);

// A quit request (the window's close button, the quit shortcut): leaves as
// "Exit Glorp" does.
class BuilderQuitHandler final : public QuitRequestHandler {
public:
    explicit BuilderQuitHandler(GlorpBuilder* builder) : m_builder(builder) {}
    void OnQuitRequested(Application* application) override
    {
        LeaveGlorpBuilder(application, m_builder, BuilderExit::QUIT);
    }

private:
    ~BuilderQuitHandler() override = default;
    GlorpBuilder* m_builder;  // the state holds it while the handler is set
};
