#pragma once

// Replaces a data file safely: the bytes go to "<path>.tmp" in the same
// folder, and only a fully written, flushed and synced file is renamed over
// the old one. On any failure the old file stays as it was.

#include <cstdio>

#include "util/SString.h"

class SafeFileWriter {
public:
    SafeFileWriter() = default;
    // Without Commit the temporary file is removed.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Creates "<path>.tmp"; `ownerOnly` gives it mode 0600 (else 0644, less the umask).
    bool Open(const SString& path, bool ownerOnly = false);
    // The stream to write to; null unless open.
    FILE* GetFile() const { return m_file; }
    // Flushes, checks for write errors, syncs, closes and renames over the
    // old file. False, with the temporary file removed, on any failure.
    bool Commit();

private:
    void Discard();

    FILE* m_file = nullptr;
    SString m_path;
    SString m_tempPath;
};
