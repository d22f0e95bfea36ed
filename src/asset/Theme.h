#pragma once

// The game's fixed art and sound effects by number: each number's file from
// ThemeMappings, sorted into one asset group per screen so that switching
// screens loads exactly the art the next one needs. Group 0 (the loading
// screen's images) is loaded when the theme is made and stays loaded.

#include "asset/GameStateName.h"
#include "asset/ThemeMappings.h"
#include "util/Color.h"
#include "util/RefCounter.h"
#include "util/SString.h"

class AssetGroup;
class AssetLoader;
class Image;
class Sound;

// Where themes lie in the package.
extern const char* const THEME_ROOT;
// The default piece set, which screens also load by path; it is name 267.
inline constexpr const char* DEFAULT_GLORP_SET_PATH = "Themes/default/Images/glorps_default.png";

class Theme : public RefCounter {
public:
    // Adds every file of the table under "Themes/<name>/" to its groups,
    // then loads group 0 and waits for it.
    Theme(AssetLoader* loader, SString name);

    // The group of a screen number 0 to 6 (1 and 3 stay empty); never null.
    AssetGroup* GetAssetGroup(int state);
    // Null while no loaded group holds the name, and for a name of the other kind.
    virtual Image* GetThemeImage(ThemeAssetName name);
    virtual Sound* GetThemeSound(ThemeAssetName name);
    virtual Color GetButtonTextColor() const;

protected:
    // For a theme whose images and sounds come from elsewhere (tests): no
    // loader and no groups; it finds nothing unless it overrides the getters.
    Theme();
    ~Theme() override;
    // Such a theme may still take a group of its own for a state, which it
    // then owns, so that switching into the state finds one.
    void SetAssetGroup(int state, AssetGroup* group);

private:
    static const int GROUP_COUNT = 7;

    int GetHandle(ThemeAssetName name) const;

    AssetLoader* m_loader = nullptr;
    AssetGroup* m_groups[GROUP_COUNT] = {};
    // 0 for a name without a row: no path ever gets handle 0.
    int m_handles[THEME_ASSET_END] = {};
};
