#pragma once

// The preferences window's chrome behind its controls: the blue background
// stretched wide, the header and the icon. It takes no input itself; the
// window's exclusive panel in front of it takes all of it.

#include "app/DrawHandler.h"
#include "app/InputHandler.h"
#include "asset/ThemeMappings.h"

const ThemeAssetName PREFERENCE_BACKGROUND_IMAGE = 53;
const ThemeAssetName PREFERENCE_HEADER_IMAGE = 56;
const ThemeAssetName PREFERENCE_ICON_IMAGE = 61;

class PreferenceView final : public DrawHandler, public InputHandler {
public:
    PreferenceView() = default;

    // False: the screen beneath stays drawn.
    bool OnDraw(Application* application, Graphics* graphics) override;

private:
    ~PreferenceView() override = default;
};
