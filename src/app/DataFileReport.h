#pragma once

// The data files of the per-user folder that a run could not read or
// save, each with its reason, told to the player in one alert (its line on
// standard error comes first).

#include <vector>

#include "util/FileError.h"
#include "util/SString.h"

class DataFileReport {
public:
    explicit DataFileReport(const SString& folder) : m_folder(folder) {}

    // Notes the file `name` of the folder; an unset error notes nothing.
    void Add(const char* name, const FileError& error);
    bool Contains(const char* name) const;
    // An alert with `intro`, then a line per file: its path and the reason.
    // Nothing when no file is noted.
    void Tell(const char* title, const char* intro) const;

private:
    struct Entry {
        SString name;
        FileError error;
    };

    SString m_folder;
    std::vector<Entry> m_entries;
};
