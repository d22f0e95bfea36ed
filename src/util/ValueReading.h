#pragma once

// The readers of the data-file value encodings over any byte stream, shared
// by the FILE and the package-stream helpers. `read(buffer, size, count)`
// reads count items of size bytes and returns how many whole items came.

#include <string>

#include "util/SString.h"

template <class Read>
unsigned ReadUIntWith(Read read, bool* ok)
{
    unsigned char bytes[4];
    if (read(bytes, 4, 1) != 1) {
        if (ok != nullptr) {
            *ok = false;
        }
        return 0;
    }
    return static_cast<unsigned>(bytes[0]) | static_cast<unsigned>(bytes[1]) << 8 |
           static_cast<unsigned>(bytes[2]) << 16 | static_cast<unsigned>(bytes[3]) << 24;
}

template <class Read>
SString ReadSStringWith(Read read, bool* ok)
{
    bool lengthOk = true;
    const int length = static_cast<int>(ReadUIntWith(read, &lengthOk));
    // Read in pieces so that memory grows only with bytes actually there:
    // a damaged length never decides an allocation by itself.
    std::string text;
    char piece[4096];
    int left = lengthOk ? length : -1;
    while (left > 0) {
        const int wanted = left < static_cast<int>(sizeof(piece)) ? left : static_cast<int>(sizeof(piece));
        const int got = static_cast<int>(read(piece, 1, wanted));
        if (got != wanted) {
            left = -1;
            break;
        }
        text.append(piece, static_cast<size_t>(got));
        left -= got;
    }
    if (left < 0) {
        if (ok != nullptr) {
            *ok = false;
        }
        return SString();
    }
    return SString(text.c_str());
}
