/*
 * Stores a background's path and turns both flags into 0 or 1.
 */
#include "records/ImageInfoPref.h"

ImageInfoPref::ImageInfoPref(const SString& path, bool enabled, bool imported)
    : m_path(path), m_enabled(enabled ? 1 : 0), m_imported(imported ? 1 : 0) {}
