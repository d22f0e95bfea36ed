#pragma once

// The theme images and sound of the main menu, by their theme numbers.

#include "asset/ThemeMappings.h"

enum MainMenuImage : ThemeAssetName {
    IMAGE_MENU_BACKGROUND = 2,
    IMAGE_COLUMN_LINE = 3,
    IMAGE_LOGO_WINDOW = 4,
    IMAGE_LOGO_EDGE = 5,
    IMAGE_LOGO_CORNER = 6,
    IMAGE_MENU_CHEESE = 7,
    IMAGE_GEAR = 9,
    IMAGE_GEAR_LIT = 10,
    IMAGE_OPTION_BACKGROUND = 11,
    IMAGE_OPTION_MARKER = 12,
    IMAGE_START = 13,
    IMAGE_START_LIT = 14,
    IMAGE_PREFS = 15,
    IMAGE_PREFS_LIT = 16,
    IMAGE_SINGLE_PLAYER = 19,  // each picture is followed by its lit one
    IMAGE_MULTIPLAYER = 21,
    IMAGE_MODE_SINGLE_GAME = 23,
    IMAGE_MODE_SPIDER = 25,
    IMAGE_MODE_ARMAGEDDON = 27,
    IMAGE_MODE_PUZZLE = 29,
    IMAGE_MODE_JOURNEY = 31,
    IMAGE_MODE_TOURNAMENT = 33,
    IMAGE_DIFFICULTY = 35,     // difficulty d: 35 + 2d, lit 36 + 2d
    IMAGE_EDIT = 47,
    IMAGE_EDIT_LIT = 48,
    IMAGE_BOX_CORNER = 49,
    IMAGE_BOX_TOP_EDGE = 50,
    IMAGE_BOX_SIDE_EDGE = 51,
    IMAGE_BOX_MIDDLE = 52,
};

const ThemeAssetName SOUND_PLEASE = 292;
