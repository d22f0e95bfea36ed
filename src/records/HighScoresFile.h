#pragma once

// "HighScores.dat": the magic "GHS0", a table count, then per table its game
// type, an entry count (10 when written) and the entries best first, each a
// name, a score and the cheesy and completed bytes.

#include <cstdio>

#include "util/Platform.h"
#include "util/SString.h"

class HighScores;
class ScoreTable;

// Replaces `folder`'s high-score file safely; false when it could not be
// written, the old file then being kept.
bool WriteHighScores(HighScores* scores, const SString& folder = GetProfileDirectory());
// Adds the tables of `folder`'s high-score file. A missing file or another
// magic adds nothing; a damaged file adds the entries read before the damage.
void ReadHighScores(HighScores* scores, const SString& folder = GetProfileDirectory());

void WriteScoreTable(FILE* file, const ScoreTable* table);
// Reads an entry count and the entries, recording each complete one.
void ReadScoreTable(ScoreTable* table, FILE* file, bool* ok = nullptr);
