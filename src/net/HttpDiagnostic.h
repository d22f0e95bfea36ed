#pragma once

// The client's one-line reports on standard output. Text that came from a
// server is shown escaped and cut short, so a hostile reply can neither
// flood the terminal nor send it control codes.

#include "util/SString.h"

// Prints `message` and a line break.
void PrintHttpDiagnostic(const char* message);
// Prints `before`, the server's text made safe, `after` and a line break.
void PrintHttpDiagnostic(const char* before, const SString& serverText, const char* after);

// Printable ASCII kept, "\" and other bytes as \xNN, at most 80 bytes of
// the text shown, then "...".
SString SanitizeServerText(const SString& text);
