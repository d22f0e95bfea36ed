#pragma once

// "Profiles.dat": the magic "GPR0", a profile count, the profiles in list
// order (name, avatar, games played, games won, then per game type its type
// and five scores), and the list position of the active profile or -1.

#include <cstdio>

#include "records/ProfileManager.h"
#include "util/FileError.h"
#include "util/Platform.h"
#include "util/SString.h"

class GlorpProfile;

extern const char* const PROFILES_FILE;

// Replaces `folder`'s profiles file safely; false when it could not be
// written, the old file then being kept, and `error` then says why.
bool WriteGlorpProfiles(ProfileManager* manager = ProfileManager::GetInstance(),
                        const SString& folder = GetProfileDirectory(), FileError* error = nullptr);
// Appends the profiles of `folder`'s profiles file to the manager and makes
// the stored one active. False, with nothing added, when there is no file,
// it is there but cannot be opened (which sets `error`), or it is damaged
// before its first whole profile (shorter than its magic, another magic,
// cut short): the caller then makes the built-in profiles. A damaged file
// adds what was read before the damage; it is kept beside the file (see
// FinishDataFile), setting `damaged`. A read error on the way also sets
// `error`.
bool ReadGlorpProfiles(ProfileManager* manager = ProfileManager::GetInstance(),
                       const SString& folder = GetProfileDirectory(), FileError* error = nullptr,
                       bool* damaged = nullptr);

void WriteProfile(FILE* file, GlorpProfile* profile);
// A new profile, or null when its name, avatar and counts cannot all be
// read. Score lists of game types no menu knows are skipped, and an avatar
// that is no piece picture becomes the first one.
GlorpProfile* ReadProfile(FILE* file, bool* ok = nullptr);
