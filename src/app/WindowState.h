#pragma once

// "WindowState.dat" in the per-user folder: the magic "GWS0", then the
// window frame's origin x and y and the game area's width and height, four
// 32-bit little-endian integers, twenty bytes in all. The window comes back
// at its place with its game area's size, at 4:3 whatever shape it had.

#include "util/FileError.h"
#include "util/Platform.h"
#include "util/SString.h"
#include "util/Size.h"

class Application;

extern const char* const WINDOW_STATE_FILE;

// Moves and sizes the window as `folder`'s file says. A missing file, one
// with another magic, fewer than twenty bytes, a game area under 160 x 120
// or larger than 16384 or than `screen`, or a window that would lie off the
// screen leaves the window as it opened. `screen` is the desktop's size in
// pixels; 0 x 0 when unknown, which skips the checks against it. A file
// that is there but cannot be read sets `error`; a damaged one (another
// magic, not twenty bytes) is kept beside it (see FinishDataFile), setting
// `damaged`.
void ReadWindowState(Application* application, const Size& screen, const SString& folder = GetProfileDirectory(),
                     FileError* error = nullptr, bool* damaged = nullptr);
// Replaces `folder`'s file safely; false when it could not be written, the
// old file then being kept, and `error` then says why.
bool WriteWindowState(Application* application, const SString& folder = GetProfileDirectory(),
                      FileError* error = nullptr);
