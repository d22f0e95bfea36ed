#pragma once

// One background of the settings store: a package member or an image the
// player imported (an absolute path on disk), and whether play may show it.

#include "util/RefCounter.h"
#include "util/SString.h"

class ImageInfoPref : public RefCounter {
public:
    // An empty path, enabled and not imported.
    ImageInfoPref() = default;
    ImageInfoPref(const SString& path, bool enabled, bool imported);

    const SString& GetPath() const { return m_path; }
    void SetPath(const SString& path) { m_path = path; }
    bool IsEnabled() const { return m_enabled != 0; }
    void SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }
    bool IsImported() const { return m_imported != 0; }
    void SetImported(bool imported) { m_imported = imported ? 1 : 0; }

protected:
    ~ImageInfoPref() override = default;

private:
    SString m_path;
    int m_enabled = 1;
    int m_imported = 0;
};
