#pragma once

// One piece set of the settings store: the default set (a package member)
// or a user's image or builder-set file on disk.

#include "util/RefCounter.h"
#include "util/SString.h"

class PrefGlorpItem : public virtual RefCounter {
public:
    // `relative`: the path names a package member rather than a file on disk.
    PrefGlorpItem(const SString& path, bool relative);
    // A file on disk.
    explicit PrefGlorpItem(const SString& path);

    const SString& GetCustomGlorpPath() const { return m_path; }
    bool IsRelativePath() const { return m_relative; }
    // No entry is ever made from a builder set held in memory.
    bool IsCustomGlorpSet() const { return false; }
    // The set's sheet could not be read, and the player has been told; for
    // the rest of the run its row stays empty and it is not loaded again.
    void SetLoadFailed() { m_loadFailed = true; }
    bool HasLoadFailed() const { return m_loadFailed; }

protected:
    ~PrefGlorpItem() override = default;

private:
    SString m_path;
    bool m_relative;
    bool m_loadFailed = false;
};
