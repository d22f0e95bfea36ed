#pragma once

// The first bytes of a PNG file that says it is 9000 by 10 pixels: too
// wide for the decoders, which the import refuses from the header alone.

#include <unistd.h>

#include <cstdio>
#include <string>

inline std::string OversizedPngHeader()
{
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x23\x28\0\0\0\x0a", 24);
}

inline constexpr const char* OVERSIZED_MESSAGE =
    "This picture is 9000 by 10 pixels. Pictures of at most 8192 pixels a side and 32 million pixels in all can "
    "be used.";

// A file of 200 MB, far more than any picture file the game reads, that
// begins as a 1 by 1 PNG. It is sparse: it takes no room on the disk.
inline bool WriteOversizedFile(const std::string& path)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const std::string header("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01", 24);
    bool written = fwrite(header.data(), 1, header.size(), file) == header.size();
    written = fclose(file) == 0 && written;
    return written && truncate(path.c_str(), 200L * 1024 * 1024) == 0;
}

inline constexpr const char* OVERSIZED_FILE_MESSAGE =
    "This file holds 200 MB. Picture files of at most 128 MB can be used.";
