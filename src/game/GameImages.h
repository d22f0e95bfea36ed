#pragma once

// The theme images the game screen draws, by their theme numbers.

#include "asset/ThemeMappings.h"

class Image;
class Theme;

enum GameImage : ThemeAssetName {
    IMAGE_CHEESE_ICON = 7,
    IMAGE_BLUE_BACKGROUND = 53,
    IMAGE_SCREEN_BACKGROUND = 226,
    IMAGE_FRAME_PIECE = 227,
    IMAGE_FRAME_CORNER = 228,
    IMAGE_TITLE_SCORE = 230,
    IMAGE_SCORE_WINDOW = 231,
    IMAGE_INGAME_LOGO = 232,
    IMAGE_TITLE_DANGER = 233,
    IMAGE_METER_RED = 234,
    IMAGE_METER_BAR = 235,
    IMAGE_METER_BORDER = 236,
    IMAGE_GUN_BARREL = 237,
    IMAGE_ROBOT = 238,
    IMAGE_GLOBE_GLASS = 239,
    IMAGE_GUN_GLASS = 240,
    IMAGE_GUN_WINDOW = 241,
    IMAGE_RED_BLOCKS = 242,
    IMAGE_SILVER_BAR = 243,
    IMAGE_GLORP_GLOBE = 244,
    IMAGE_METAL_PRESS = 245,
    IMAGE_SCREW = 246,
    IMAGE_GAME_PAUSED = 259,
    IMAGE_BONUS_PANEL = 260,
    IMAGE_WEB_BACKGROUND = 264,
    IMAGE_WEB_SHOOT = 265,
    IMAGE_TOURNAMENT_HEADER = 266,
    IMAGE_WEB_ICON = 269,
    IMAGE_CANNON_ICON = 270,
    IMAGE_CORNER_WEB = 271,
    IMAGE_PART_ROCKS = 272,
    IMAGE_PART_SMOKE = 273,
    IMAGE_PART_GRAD_CIRCLE = 274,
    IMAGE_PART_PLAIN_CIRCLE = 275,
};

// The theme's loaded image of that number. The game's theme group is loaded
// before the game screen draws, so a missing one is a broken invariant.
Image* GetGameImage(Theme* theme, ThemeAssetName name);
