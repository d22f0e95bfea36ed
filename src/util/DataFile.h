#pragma once

// Opening data files for reading. A file that is there but cannot be read
// is told apart from one that is not there: only the second may be written
// over with defaults.

#include <cstdio>

#include "util/FileError.h"
#include "util/SString.h"

// Opens `path` for reading, never waiting: a FIFO or a device in its place
// would otherwise hold the game up for good. Anything but a regular file is
// refused. Null when the file cannot be opened; `*error` then says why, and
// stays unset when there is no file (nothing at the path, or a folder on
// the way is a file).
FILE* OpenDataFile(const SString& path, FileError* error);

// Closes a file opened for reading; a read that failed on the way (an I/O
// error, not the end of the file) gives an error.
FileError CloseDataFile(FILE* file);

// Where a damaged data file's bytes are kept: its path and this.
extern const char* const DAMAGED_COPY_SUFFIX;

// Closes a data file that was read from `path`, as CloseDataFile does;
// `whole` tells that every value read made sense, and the file's end must
// then follow. A damaged file (not whole, or with bytes past its end) is
// first copied to "<path>.damaged", replacing an older copy, so that the
// defaults which take its place at the next save lose nothing; `*damaged`
// (when given) then holds. When no copy can be made the error says so:
// the file is then to be left as it is, as one that could not be read. An
// empty file holds nothing to keep and is no damage.
FileError FinishDataFile(FILE* file, const SString& path, bool whole, bool* damaged);
