#pragma once

// Imports of pictures too large to decode are refused at once, with the
// reason, before anything is added or loaded.

#include "util/SString.h"

class Application;

// True, after the message box saying so, when the file at `path` is larger
// than MAX_IMAGE_FILE_BYTES or its header gives a size the decoders refuse. A file that cannot be read, or
// whose size its first bytes do not tell, is left to its load.
bool RefuseOversizedImport(Application* application, const SString& path);
