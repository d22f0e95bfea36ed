#pragma once

// The data files of the per-user folder that a run could not read or save,
// each with its reason, and those it found damaged and kept a copy of, told
// to the player in one alert (its line on standard error comes first).

#include <vector>

#include "util/FileError.h"
#include "util/SString.h"

class DataFileReport {
public:
    // The title and the opening sentence of one kind of file in the alert.
    struct Texts {
        const char* title;
        const char* intro;
    };

    explicit DataFileReport(const SString& folder) : m_folder(folder) {}

    // Notes the file `name` of the folder; an unset error notes nothing.
    void Add(const char* name, const FileError& error);
    // Notes, when `damaged`, a file whose damaged bytes were kept beside it
    // (see FinishDataFile).
    void AddDamaged(const char* name, bool damaged);
    // Whether Add noted the file.
    bool Contains(const char* name) const;
    bool IsEmpty() const { return m_entries.empty() && m_damaged.empty(); }
    // An alert with `errors`' intro, then a line per file noted by Add: its
    // path and the reason; then `damaged`'s intro and a line per damaged
    // file, its path and its copy's name. It bears `errors`' title, or
    // `damaged`'s when only damaged files are noted. Nothing when no file is
    // noted.
    void Tell(const Texts& errors, const Texts& damaged = Texts{nullptr, nullptr}) const;

private:
    struct Entry {
        SString name;
        FileError error;
    };

    SString m_folder;
    std::vector<Entry> m_entries;
    std::vector<SString> m_damaged;
};
