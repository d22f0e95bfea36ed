#pragma once

// The levels a Puzzle game plays and the checksum that keys their saved
// progress: the set selected in the settings, or the package's default set
// when that one cannot be opened or read.

#include <memory>

#include "board/PuzzleLevelData.h"
#include "util/RefPtr.h"

class AssetIO;
class AssetLoader;
class PuzzleSetInfo;
struct GameplayStateArgs;

inline constexpr const char* DEFAULT_PUZZLE_RESOURCE = "Puzzles/default.gpz";

struct PlayedPuzzleSet {
    std::unique_ptr<PuzzleLevelData> levels;  // never null
    unsigned int hash = 0;
};

// A stream over a set: a built-in set is a package member; a player's set
// is a file, or the package member of the same path when the file is gone.
// Null when neither opens.
RefPtr<AssetIO> OpenPuzzleSet(AssetLoader* loader, const PuzzleSetInfo* set);

// The set is opened as OpenPuzzleSet does. With no set, or
// one that cannot be read, the default set is played from its start: the
// continue flag of `args` is cleared, since the saved progress belongs to
// the other set. An unreadable default set ends the program like any broken
// package asset.
PlayedPuzzleSet ReadPlayedPuzzleSet(AssetLoader* loader, const PuzzleSetInfo* selected, GameplayStateArgs* args);
