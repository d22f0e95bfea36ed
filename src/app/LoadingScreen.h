#pragma once

// The panel with its progress bar shown in the bottom-right corner while a
// switch of screens waits for assets. It lies over the old screen, which is
// still drawn beneath it, and swallows every key and mouse event meant for
// it (focus changes still pass).

#include "app/DrawHandler.h"
#include "app/InputNullifier.h"

class Image;

class LoadingScreen final : public DrawHandler, public InputNullifier {
public:
    // Takes its two images from the theme's always-loaded group.
    LoadingScreen(Application* application, int steps);

    // One more asset has arrived.
    void IncrementLoadProgress();

    bool OnDraw(Application* application, Graphics* graphics) override;

protected:
    ~LoadingScreen() override = default;

private:
    // The part of the bar that is lit, 0 to 1: done / (steps - 1), so the
    // bar is full when the last asset is still to come.
    float GetProgress() const;

    Application* m_application;  // outlives the screen
    // Theme images, not counted: group 0 stays loaded for the whole run.
    Image* m_panel;
    Image* m_bar;
    int m_steps;
    int m_done = 0;
};
