#pragma once

// The steps the collision actions share after pieces have left the board:
// dropping what no longer hangs from the top row, and the drop streak.

struct GameStatistics;
class GameModel;
class GlorpGroupCollection;

// Drops every candidate group no longer connected to the top row, each
// scored on its own count (the spider piece never drops), and plays the
// fanfare for what fell. Adds to `score` and `danger`; returns the number of
// pieces dropped.
int DropDetachedGroups(GameModel* model, GlorpGroupCollection* candidates, int* score, int* danger,
                       GameStatistics* statistics);

// A launch that dropped pieces lengthens the model's drop streak; one that
// dropped none ends it, keeping the longest in the statistics.
void AdvanceDropStreak(GameModel* model, int dropped, GameStatistics* statistics);
