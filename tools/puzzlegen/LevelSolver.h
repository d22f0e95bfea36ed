#pragma once

// Plays a puzzle level in memory with the game's own model, the way a
// simple-minded player would: each shot goes where its piece clears the most
// (and drops the most), else where it joins the most of its kind, high up
// rather than low. The pieces come from the game number, as in the game.

struct PuzzleLevel;

struct SolveResult {
    bool cleared = false;
    int piecesUsed = 0;
};

class LevelSolver {
public:
    // Within the level's pieces allowed and before the board sinks too low.
    static SolveResult Play(const PuzzleLevel& level, int gameNumber);
};
