#pragma once

// Replaces a data file safely: the bytes go to a new temporary file of a
// name no other writer uses, in the same folder, and only a fully written,
// flushed and synced file is renamed over the old one. On any failure the
// old file stays as it was. A plain file that holds exactly the same bytes
// with the same mode is left as it is. The temporary file is created exclusively, so
// nothing already at its name (a link, a FIFO, another copy's file) is ever
// opened; two copies of the game saving at once each put a whole file in
// place, the later one winning.
//
// Temporary names are "<file>.tmp.<process id>.<six letters or digits>".
// Opening removes those of the same file left by a process that no longer
// runs; nothing else in the folder is touched.

#include <cstdio>

#include "util/FileError.h"
#include "util/SString.h"

class SafeFileWriter {
public:
    // `error`, when given, receives what GetError says after each Open and
    // Commit.
    explicit SafeFileWriter(FileError* error = nullptr) : m_report(error) {}
    // Without Commit the temporary file is removed.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Creates the temporary file. A new file gets mode 0644 less the umask,
    // or 0600 when `ownerOnly`; a file that is there keeps its mode (less
    // the group's and others' bits when `ownerOnly`).
    bool Open(const SString& path, bool ownerOnly = false);
    // The stream to write to; null unless open.
    FILE* GetFile() const { return m_file; }
    // Flushes, checks for write errors, syncs, closes and renames over the
    // old file. False, with the temporary file removed, on any failure.
    bool Commit();
    // Why the last Open or Commit failed; unset after a success.
    FileError GetError() const { return m_error; }

private:
    void Discard();
    bool Fail(int number);

    FILE* m_file = nullptr;
    SString m_path;
    SString m_tempPath;
    FileError m_error;
    FileError* m_report;
};
