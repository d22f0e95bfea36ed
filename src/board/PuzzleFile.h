#pragma once

// The puzzle-set file (".gpz"): the magic "GPZ0", the level count, each
// level's offset from the start of the file, then the levels: name (32-bit
// length and bytes), rows, columns, danger increments, pieces allowed (32-bit
// little-endian each) and rows x columns cells of one signed byte each.

#include <cstdio>
#include <memory>

#include "util/SString.h"

class AssetIO;
class FileError;
class PuzzleLevelData;
struct PuzzleLevel;

// What a set may hold; anything beyond marks a damaged file.
const int MAX_PUZZLE_LEVELS = 1000;
const int MAX_PUZZLE_NAME_LENGTH = 1024;

// The CRC-32 of the stream's whole content; it names the set's saved
// progress. The stream's position is kept.
unsigned int ComputePuzzleHash(AssetIO* stream);

// The set, or null when the stream is not a readable set: another magic, a
// level count outside 0 to 1000, or a level that fails ReadLevel. The stream
// is closed in both cases.
std::unique_ptr<PuzzleLevelData> ReadPuzzleFile(AssetIO* stream);
// As ReadPuzzleFile, but a set without levels is refused too: there is
// nothing to play. The game plays only sets read this way.
std::unique_ptr<PuzzleLevelData> ReadPlayablePuzzleFile(AssetIO* stream);
// One level at the stream's position. False when the level is damaged: its
// name longer than 1024 bytes, rows or columns outside 1 to the largest
// board, a cell of an unknown kind, or bytes missing.
bool ReadLevel(PuzzleLevel* level, AssetIO* stream);

// Replaces the file at `path` with the set; the old file stays when any
// write fails or when a level could not be read back (see ReadLevel).
// `error`, when given, says why a write failed; it stays unset for a set
// the file cannot hold.
bool WritePuzzleFile(const SString& path, const PuzzleLevelData* set, FileError* error = nullptr);
// One level at the file's position; false when a write failed.
bool WriteLevel(FILE* file, const PuzzleLevel* level);
// The bytes a level takes in the file.
int GetLevelSize(const PuzzleLevel* level);
// True when the level is one ReadLevel accepts.
bool IsLevelValid(const PuzzleLevel* level);
