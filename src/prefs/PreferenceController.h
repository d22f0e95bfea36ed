#pragma once

// Closes the preferences window on the first update pass after OK or
// Cancel: it stops the music, applies the working settings after OK (sound,
// shop link, settings and lists, the settings file), leaves a game's music
// paused at its start, hides the window and takes itself off the update list.

#include "app/UpdateHandler.h"

class PreferenceWindow;

class PreferenceController final : public UpdateHandler {
public:
    explicit PreferenceController(PreferenceWindow* window) : m_window(window) {}

    void OnUpdate(Application* application, unsigned int milliseconds) override;
    // The window forgets its controller when it goes; a pass then does nothing.
    void Detach() { m_window = nullptr; }

private:
    ~PreferenceController() override = default;

    PreferenceWindow* m_window;
};
