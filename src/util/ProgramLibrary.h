#pragma once

// Where the program's own helpers lie: lib/ beside the folder the running
// program lies in (bin/ for the game, tests-bin/ and fuzz-bin/ for tests).

#include <unistd.h>

#include <climits>
#include <string>

// The path of `name` in that lib/, or `name` alone when the program's own
// path cannot be read.
inline std::string ProgramLibraryPath(const std::string& name)
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return name;
    }
    std::string executable(path, static_cast<size_t>(length));
    return executable.substr(0, executable.rfind('/') + 1) + "../lib/" + name;
}
