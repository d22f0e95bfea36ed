#pragma once

// "Profiles.dat": the magic "GPR0", a profile count, the profiles in list
// order (name, avatar, games played, games won, then per game type its type
// and five scores), and the list position of the active profile or -1.

#include <cstdio>

#include "records/ProfileManager.h"
#include "util/Platform.h"
#include "util/SString.h"

class GlorpProfile;

// Replaces `folder`'s profiles file safely; false when it could not be
// written, the old file then being kept.
bool WriteGlorpProfiles(ProfileManager* manager = ProfileManager::GetInstance(),
                        const SString& folder = GetProfileDirectory());
// Appends the profiles of `folder`'s profiles file to the manager and makes
// the stored one active. False, with nothing added, when there is no file,
// it is shorter than its magic or holds another magic: the caller then makes
// the built-in profiles. A damaged file adds what was read before the damage.
bool ReadGlorpProfiles(ProfileManager* manager = ProfileManager::GetInstance(),
                       const SString& folder = GetProfileDirectory());

void WriteProfile(FILE* file, GlorpProfile* profile);
// A new profile, or null when its name, avatar and counts cannot all be
// read. Score lists of game types no menu knows are skipped, and an avatar
// that is no piece picture becomes the first one.
GlorpProfile* ReadProfile(FILE* file, bool* ok = nullptr);
