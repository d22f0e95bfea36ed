#pragma once

// "Progress.dat": the magic "GPG0", a record count, then per record the game
// type, the number, the level, the score and the reserved value, seven
// signed 32-bit integers, in the order the records were made.

#include <cstdio>

#include "records/Progress.h"
#include "util/Platform.h"
#include "util/SString.h"

// Replaces `folder`'s progress file safely; false when it could not be
// written, the old file then being kept.
bool WriteProgressData(Progress* progress = Progress::GetInstance(),
                       const SString& folder = GetProfileDirectory());
// Adds the records of `folder`'s progress file. A missing file or another
// magic adds nothing; a damaged file adds the records read before the damage.
void ReadProgressData(Progress* progress = Progress::GetInstance(),
                      const SString& folder = GetProfileDirectory());

void WriteKey(FILE* file, const ProgressDataKey& key);
void WriteData(FILE* file, const ProgressData* data);
