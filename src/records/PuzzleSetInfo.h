#pragma once

// One puzzle set of the settings store: a built-in package member under
// "Puzzles/" or a user's puzzle-set file on disk, by absolute path.

#include "util/RefCounter.h"
#include "util/SString.h"

class PuzzleSetInfo : public RefCounter {
public:
    // An empty path, not built in.
    PuzzleSetInfo() = default;
    PuzzleSetInfo(const SString& path, bool builtIn);

    const SString& GetPath() const { return m_path; }
    void SetPath(const SString& path) { m_path = path; }
    bool IsBuiltIn() const { return m_builtIn != 0; }
    void SetBuiltIn(bool builtIn) { m_builtIn = builtIn ? 1 : 0; }

    // The name the "Puzzle" tab shows: the path's file name without its
    // extension ("Puzzles/default.gpz" gives "default").
    static SString DisplayName(const SString& path);

protected:
    ~PuzzleSetInfo() override = default;

private:
    SString m_path;
    int m_builtIn = 0;
};
