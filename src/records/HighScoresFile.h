#pragma once

// "HighScores.dat": the magic "GHS0", a table count, then per table its game
// type, an entry count (10 when written) and the entries best first, each a
// name, a score and the cheesy and completed bytes.

#include <cstdio>

#include "util/FileError.h"
#include "util/Platform.h"
#include "util/SString.h"

class HighScores;
class ScoreTable;

extern const char* const HIGH_SCORES_FILE;

// Replaces `folder`'s high-score file safely; false when it could not be
// written, the old file then being kept, and `error` then says why.
bool WriteHighScores(HighScores* scores, const SString& folder = GetProfileDirectory(),
                     FileError* error = nullptr);
// Adds the tables of `folder`'s high-score file. A missing file or another
// magic adds nothing; a damaged file adds the entries read before the damage.
// A file that is there but cannot be read sets `error`; what was read before
// a read error stays added.
void ReadHighScores(HighScores* scores, const SString& folder = GetProfileDirectory(),
                    FileError* error = nullptr);

void WriteScoreTable(FILE* file, const ScoreTable* table);
// Reads an entry count and the entries, recording each complete one.
void ReadScoreTable(ScoreTable* table, FILE* file, bool* ok = nullptr);
