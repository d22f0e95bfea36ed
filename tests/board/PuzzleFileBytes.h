#pragma once

// The bytes of puzzle-set files, built field by field for the tests that
// read, write and open them.

#include <string>
#include <vector>

// A little-endian 32-bit value.
inline std::string FileInt(int value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(i)] = char((unsigned(value) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// One level as the file holds it.
inline std::string FileLevel(const std::string& name, int rows, int cols, const std::string& cells, int danger = 6,
                             int allowed = 500)
{
    return FileInt(int(name.size())) + name + FileInt(rows) + FileInt(cols) + FileInt(danger) + FileInt(allowed) +
           cells;
}

// The levels placed one after another after the offsets.
inline std::string FileSet(const std::vector<std::string>& levels)
{
    std::string bytes = "GPZ0" + FileInt(int(levels.size()));
    int offset = 8 + 4 * int(levels.size());
    for (const std::string& level : levels) {
        bytes += FileInt(offset);
        offset += int(level.size());
    }
    for (const std::string& level : levels) {
        bytes += level;
    }
    return bytes;
}
