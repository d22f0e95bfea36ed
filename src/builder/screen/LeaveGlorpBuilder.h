#pragma once

// Leaving the piece builder, by its "Preferences" button or the menu's
// "Exit Glorp". Whatever is not saved goes with the builder, so with unsaved
// changes the player is asked first; "No" stays on the screen, where "Save"
// keeps the work.

class Application;
class GlorpBuilder;

inline constexpr const char* LEAVE_BUILDER_QUESTION = "Your pieces are not saved. Leave without saving them?";

enum class BuilderExit {
    TO_PREFERENCES,  // the main menu, which reopens the preferences window
    QUIT,            // the end of the program
};

// At once when nothing is unsaved, else on the player's "Yes".
void LeaveGlorpBuilder(Application* application, GlorpBuilder* builder, BuilderExit exit);
