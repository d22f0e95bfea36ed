#pragma once

// What can stand at a data file's name and not be read: each maker puts
// one at `path`, and `reason` is how the game's readers describe it.

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

struct UnreadablePath {
    const char* what;
    bool (*make)(const std::string& path);
    const char* reason;
    // Root reads files whatever their mode.
    bool asRootToo;
};

inline const UnreadablePath UNREADABLE_PATHS[] = {
    {"a FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; }, "not a regular file", true},
    {"a link to a FIFO",
     [](const std::string& path) {
         return mkfifo((path + ".fifo").c_str(), 0644) == 0 && symlink((path + ".fifo").c_str(), path.c_str()) == 0;
     },
     "not a regular file", true},
    {"a folder", [](const std::string& path) { return mkdir(path.c_str(), 0755) == 0; }, "not a regular file", true},
    // Reading this process's memory at offset 0 fails as a bad disk does.
    {"a file whose reading fails", [](const std::string& path) { return symlink("/proc/self/mem", path.c_str()) == 0; },
     "Input/output error", true},
    {"a file of mode 000",
     [](const std::string& path) {
         std::ofstream(path) << "the player's data";
         return chmod(path.c_str(), 0) == 0;
     },
     "Permission denied", false},
};

// Whether the case can be shown by this process.
inline bool Applies(const UnreadablePath& path) { return path.asRootToo || geteuid() != 0; }
