#pragma once

// Why a file could not be read or written: the system's error number, or
// that the path names something other than a regular file (a folder, a
// FIFO, a device), which the game neither reads nor replaces, or that the
// file is damaged and no copy of it could be kept (the error number then
// says why). A default one means nothing went wrong.

#include <cerrno>

#include "util/SString.h"

class FileError {
public:
    FileError() = default;
    // From an errno value; 0 gives no error.
    static FileError FromErrno(int number) { return FileError(number); }
    static FileError NotRegularFile() { return FileError(NOT_REGULAR); }
    // A damaged file whose copy failed for `why`.
    static FileError DamagedUncopied(const FileError& why)
    {
        FileError error = why.IsSet() ? why : FromErrno(EIO);
        error.m_damaged = true;
        return error;
    }

    bool IsSet() const { return m_number != 0; }
    // The system's text for the error ("Permission denied"), "not a regular
    // file", "damaged, and no copy could be kept: " and the copy's reason,
    // or the empty string when there is no error.
    SString Describe() const;

private:
    explicit FileError(int number) : m_number(number) {}

    static const int NOT_REGULAR = -1;
    int m_number = 0;
    bool m_damaged = false;
};

// Gives `error` to a caller that asked for it (`out` is not null).
inline void PassError(const FileError& error, FileError* out)
{
    if (out != nullptr) {
        *out = error;
    }
}
