#pragma once

// The game's entry from the platform's main: runs the whole program and
// gives its exit status: 0, or 1 when a data file could not be saved at
// the exit.
int GameMain(int argc, char** argv);
