#pragma once

// The puzzle sets the game ships: the file names of the package folder
// "Puzzles/", in the order the "Puzzle" tab lists them. The puzzle generator
// makes one file per name, so the table lives in a header of its own.

#include <cstddef>

inline constexpr const char* BUILT_IN_PUZZLE_FOLDER = "Puzzles/";
// Selected until the player picks another set.
inline constexpr const char* DEFAULT_PUZZLE_FILE = "default.gpz";

inline constexpr const char* BUILT_IN_PUZZLE_FILES[] = {
    "default.gpz",
    "first steps.gpz",   "warm up.gpz",       "easy does it.gpz",  "small change.gpz",
    "one shot.gpz",      "two shots.gpz",     "bank shot.gpz",     "ricochet.gpz",
    "zigzag.gpz",        "corners.gpz",       "ladders.gpz",       "staircase.gpz",
    "pyramid.gpz",       "diamond.gpz",       "hourglass.gpz",     "checkerboard.gpz",
    "stripes.gpz",       "rainbow.gpz",       "pairs.gpz",         "triplets.gpz",
    "chain reaction.gpz", "domino.gpz",       "avalanche.gpz",     "landslide.gpz",
    "hanging on.gpz",    "by a thread.gpz",   "keystone.gpz",      "anchor.gpz",
    "bridge.gpz",        "arch.gpz",          "tower.gpz",         "castle.gpz",
    "wall.gpz",          "maze.gpz",          "labyrinth.gpz",     "spiral.gpz",
    "whirlpool.gpz",     "river.gpz",         "waterfall.gpz",     "islands.gpz",
    "archipelago.gpz",   "stepping stones.gpz", "rock garden.gpz", "boulders.gpz",
    "quarry.gpz",        "skull cave.gpz",    "bone yard.gpz",     "magic touch.gpz",
    "wild cards.gpz",    "rowbuilder.gpz",    "stonework.gpz",     "tight squeeze.gpz",
    "narrow escape.gpz", "long shot.gpz",     "trick shot.gpz",    "sharpshooter.gpz",
    "patience.gpz",      "precision.gpz",     "clockwork.gpz",     "gears.gpz",
    "lattice.gpz",       "honeycomb.gpz",     "snowflake.gpz",     "starfish.gpz",
    "butterfly.gpz",     "flower.gpz",        "tree.gpz",          "forest.gpz",
    "grand finale.gpz",  "master class.gpz",
};

inline constexpr size_t BUILT_IN_PUZZLE_COUNT = sizeof(BUILT_IN_PUZZLE_FILES) / sizeof(BUILT_IN_PUZZLE_FILES[0]);
static_assert(BUILT_IN_PUZZLE_COUNT == 71, "the game ships 71 puzzle sets");
