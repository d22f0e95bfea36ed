#pragma once

// Every fixed image and sound of the game by number, and the theme asset
// group (by screen) that loads it. A number may sit in several groups; it
// then names the same file in each.

#include "asset/GameStateName.h"

// The number of a theme image or sound, 0 to 306.
using ThemeAssetName = int;

// One past the last name; the row with it ends the table and is no file.
const ThemeAssetName THEME_ASSET_END = 307;

struct ThemeMapping {
    GameStateName group;
    ThemeAssetName name;
    // Appended to "Themes/" and the theme's name; begins with "/".
    const char* path;
};

// The rows of groups 0, 2 (its images), 5, 4, 2 (its sound) and 6, in that
// order, then the end row.
extern const ThemeMapping ThemeMappings[];
