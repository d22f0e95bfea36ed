#pragma once

// How the per-user folder is found and made, apart from the run's cache, so
// that it can be exercised with chosen environments.

#include "util/SString.h"

// The folder for the given $XDG_DATA_HOME and $HOME values (either may be
// null): "<data home>/Glorp/", where a missing, empty or relative data home
// means "<home>/.local/share" and a missing or empty home the password
// database's. Creates every missing folder of the path with mode 0755;
// failures are left for the data files' readers and writers to meet.
SString MakeProfileDirectory(const char* xdgDataHome, const char* home);
