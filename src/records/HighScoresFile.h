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
// written, the old file then being kept, and `error` then says why. Tables
// filled from a file that could not be read are never written: the call
// refuses with the reading's error.
bool WriteHighScores(HighScores* scores, const SString& folder = GetProfileDirectory(),
                     FileError* error = nullptr);
// Adds the tables of `folder`'s high-score file. A missing file adds
// nothing; a damaged one (another magic, cut short, a table no menu shows)
// adds the entries read before the damage and is kept beside the file
// (see FinishDataFile), setting `damaged`. A file that is there but cannot
// be read sets `error` and the tables' load error; what was read before a
// read error stays added.
void ReadHighScores(HighScores* scores, const SString& folder = GetProfileDirectory(),
                    FileError* error = nullptr, bool* damaged = nullptr);

void WriteScoreTable(FILE* file, const ScoreTable* table);
// Reads an entry count and the entries, recording each complete one.
void ReadScoreTable(ScoreTable* table, FILE* file, bool* ok = nullptr);
