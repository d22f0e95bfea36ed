#pragma once

// The game's entry from the platform's main: runs the whole program and
// gives its exit status.
int GameMain(int argc, char** argv);
