#pragma once

// What a screen is told when it is entered. The base carries nothing; a
// state that expects arguments casts the pointer to its own kind. Passed by
// pointer and possibly null.
class GameStateArgs {};
