#pragma once

// Shared pieces of the records files' readers: each file starts with a raw
// four-byte magic, and every count read from a file is checked against the
// bytes still left before anything loops on it.

#include <cstdint>
#include <cstdio>

#include "util/FileError.h"
#include "util/SString.h"

// Opens `path` for reading (see OpenDataFile) and checks its magic. Null
// when there is no file, it cannot be read, is shorter than the magic or
// holds another magic; `error`, when given, is set only when it is there
// but cannot be read. A file without the magic is damaged (see
// FinishDataFile). Close it with FinishDataFile.
FILE* OpenRecordFile(const SString& path, const char magic[4], FileError* error, bool* damaged);

// Writes the four magic bytes.
void WriteMagic(FILE* file, const char magic[4]);

// The number of records of at least `minRecordBytes` each that can still
// follow in the file: `count` when the bytes left allow it, fewer when the
// file is too short for it, 0 for a negative count. Fewer than `count`
// means the file is damaged: the caller reads those and stops.
int64_t BoundedCount(FILE* file, int64_t count, long minRecordBytes);
