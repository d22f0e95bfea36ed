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
