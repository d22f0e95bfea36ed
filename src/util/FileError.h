#pragma once

// Why a file could not be read or written: the system's error number, or
// that the path names something other than a regular file (a folder, a
// FIFO, a device), which the game neither reads nor replaces. A default one
// means nothing went wrong.

#include "util/SString.h"

class FileError {
public:
    FileError() = default;
    // From an errno value; 0 gives no error.
    static FileError FromErrno(int number) { return FileError(number); }
    static FileError NotRegularFile() { return FileError(NOT_REGULAR); }

    bool IsSet() const { return m_number != 0; }
    // The system's text for the error ("Permission denied"), "not a regular
    // file", or the empty string when there is no error.
    SString Describe() const;

private:
    explicit FileError(int number) : m_number(number) {}

    static const int NOT_REGULAR = -1;
    int m_number = 0;
};

// Gives `error` to a caller that asked for it (`out` is not null).
inline void PassError(const FileError& error, FileError* out)
{
    if (out != nullptr) {
        *out = error;
    }
}
