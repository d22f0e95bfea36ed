#pragma once

// The size in pixels of the screen the game window opens on; 0 x 0 when the
// video system cannot tell. Needs the video system started.

#include "util/Size.h"

Size GetDesktopSize();
