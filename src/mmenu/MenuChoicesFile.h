#pragma once

// "Menu.dat" in the per-user folder: the main menu's last player mode, game
// mode and difficulty, kept between runs. The magic "GMS0", then the three
// choices as 32-bit little-endian integers, sixteen bytes in all.

#include "records/GameType.h"
#include "util/FileError.h"
#include "util/Platform.h"
#include "util/SString.h"

extern const char* const MENU_CHOICES_FILE;

// True, with `choices` set, when `folder`'s file holds the magic and three
// choices the menu has rows for; otherwise `choices` is left alone (no
// file, another magic, a short file, a value out of range). Bytes after the
// sixteenth are ignored. A file that is there but cannot be read sets
// `error`; a damaged one (not one of the above) is kept beside it (see
// FinishDataFile), setting `damaged`.
bool ReadMenuChoices(GameType* choices, const SString& folder = GetProfileDirectory(), FileError* error = nullptr,
                     bool* damaged = nullptr);
// Replaces `folder`'s file safely; false when it could not be written, the
// old file then being kept, and `error` then says why.
bool WriteMenuChoices(const GameType& choices, const SString& folder = GetProfileDirectory(),
                      FileError* error = nullptr);
