#pragma once

// The number of a screen, which is also the number of the theme asset group
// that holds its art. 0 has no screen: it numbers the theme's always-loaded
// group (the loading screen's images). 1 and 3 name nothing.
enum GameStateName {
    STATE_THEME = 0,
    STATE_MAIN_MENU = 2,
    STATE_GAMEPLAY = 4,
    STATE_PIECE_BUILDER = 5,
    STATE_PUZZLE_EDITOR = 6,
};
