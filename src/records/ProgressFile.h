#pragma once

// "Progress.dat": the magic "GPG0", a record count, then per record the game
// type, the number, the level, the score and the reserved value, seven
// signed 32-bit integers, in the order the records were made.

#include <cstdio>

#include "records/Progress.h"
#include "util/FileError.h"
#include "util/Platform.h"
#include "util/SString.h"

extern const char* const PROGRESS_FILE;

// Replaces `folder`'s progress file safely; false when it could not be
// written, the old file then being kept, and `error` then says why.
bool WriteProgressData(Progress* progress = Progress::GetInstance(),
                       const SString& folder = GetProfileDirectory(), FileError* error = nullptr);
// Adds the records of `folder`'s progress file. A missing file adds
// nothing; a damaged one (another magic, cut short, values no game could
// have left) adds the records read before the damage, and is kept beside
// the file (see FinishDataFile), setting `damaged`. A file that is there
// but cannot be read sets `error`; what was read before a read error stays
// added.
void ReadProgressData(Progress* progress = Progress::GetInstance(),
                      const SString& folder = GetProfileDirectory(), FileError* error = nullptr,
                      bool* damaged = nullptr);

void WriteKey(FILE* file, const ProgressDataKey& key);
void WriteData(FILE* file, const ProgressData* data);
