/*
 * Saves and loads the profile list as one sequential record file. Writing goes through a
 * SafeFileWriter and succeeds only if its Commit does. Reading checks the magic, bounds both kinds
 * of count by the bytes left, appends profiles as they are read and sets the active one last. An
 * ok flag carries a failed read out of the loops to FinishDataFile.
 */
#include "records/ProfilesFile.h"

#include <cstdint>

#include "records/GameType.h"
#include "records/GlorpProfile.h"
#include "records/RecordFile.h"
#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/SafeFile.h"

const char* const PROFILES_FILE = "Profiles.dat";

namespace {

const char MAGIC[4] = {'G', 'P', 'R', '0'};
// A profile with an empty name and no score lists.
const long MIN_PROFILE_BYTES = 20;
// A game type and its five scores.
const long SCORE_LIST_BYTES = 32;

}  // namespace

// The fields must keep the order in which ReadProfile reads them, since nothing in the record
// labels them.
void WriteProfile(FILE* file, GlorpProfile* profile) {
    WriteSString(file, profile->GetName());
    WriteInt(file, profile->GetAvatar());
    WriteInt(file, profile->GetGamesPlayed());
    WriteInt(file, profile->GetGamesWon());
    WriteInt(file, profile->ValidTypesCount());
    for (auto type = profile->ValidTypesBegin(); type != profile->ValidTypesEnd(); ++type) {
        WriteGameType(file, *type);
        for (int score : profile->GetScores(*type))
            WriteInt(file, score);
    }
}

GlorpProfile* ReadProfile(FILE* file, bool* ok) {
    bool readOk = true;
    SString name = ReadSString(file, &readOk);
    // Only the low byte is kept, so a stored 259 becomes 3 before the range check.
    char avatar = char(int8_t(ReadInt(file, &readOk) & 0xFF));
    int gamesPlayed = ReadInt(file, &readOk);
    int gamesWon = ReadInt(file, &readOk);
    if (!readOk) {
        if (ok)
            *ok = false;
        return nullptr;
    }
    if (avatar < GlorpProfile::MIN_AVATAR || avatar > GlorpProfile::MAX_AVATAR)
        avatar = GlorpProfile::MIN_AVATAR;
    // From here on a failed read still returns this profile, with the score lists read so far,
    // while ok tells the caller to stop.
    GlorpProfile* profile = new GlorpProfile(name, avatar, gamesPlayed, gamesWon);

    int count = ReadInt(file, &readOk);
    int64_t lists = readOk ? BoundedCount(file, count, SCORE_LIST_BYTES) : 0;
    for (int64_t i = 0; i < lists && readOk; ++i) {
        GameType type = ReadGameType(file, &readOk);
        int scores[GlorpProfile::SCORE_COUNT];
        for (int& score : scores)
            score = ReadInt(file, &readOk);
        // A list of an unknown type has been read in full by now, so skipping it leaves the file
        // at the next list.
        if (readOk && type.IsValid())
            profile->GetScores(type).assign(scores, scores + GlorpProfile::SCORE_COUNT);
    }
    // A count the bytes left cannot hold: what follows is no profile record.
    if (lists < count)
        readOk = false;
    if (!readOk && ok)
        *ok = false;
    return profile;
}

bool WriteGlorpProfiles(ProfileManager* manager, const SString& folder, FileError* error) {
    SafeFileWriter writer(error);
    if (!writer.Open(folder + PROFILES_FILE))
        return false;
    FILE* file = writer.GetFile();
    WriteMagic(file, MAGIC);
    int count = manager->GetProfileCount();
    WriteInt(file, count);
    int activeIndex = -1;
    for (int i = 0; i < count; ++i) {
        GlorpProfile* profile = manager->GetProfileByIndex(i);
        if (profile == manager->GetActiveProfile())
            activeIndex = i;
        WriteProfile(file, profile);
    }
    WriteInt(file, activeIndex);
    return writer.Commit();
}

bool ReadGlorpProfiles(ProfileManager* manager, const SString& folder, FileError* error, bool* damaged) {
    const SString path = folder + PROFILES_FILE;
    FILE* file = OpenRecordFile(path, MAGIC, error, damaged);
    if (!file)
        return false;
    bool ok = true;
    int count = ReadInt(file, &ok);
    // With 100 bytes left and a count of 9, 100 / 20 allows 5 tries; 5 < 9 then marks the file
    // damaged.
    int64_t profiles = ok ? BoundedCount(file, count, MIN_PROFILE_BYTES) : 0;
    int added = 0;
    for (int64_t i = 0; i < profiles && ok; ++i) {
        GlorpProfile* profile = ReadProfile(file, &ok);
        if (profile) {
            manager->AddProfile(profile);
            ++added;
        }
    }
    // After a damaged record the next bytes are no active index.
    if (profiles < count)
        ok = false;
    // The position counts from the start of the manager's list, so it names the stored profile
    // only if the manager was empty before loading.
    int activeIndex = ok ? ReadInt(file, &ok) : -1;
    manager->SetActiveProfileByIndex(ok ? activeIndex : -1);
    PassError(FinishDataFile(file, path, ok, damaged), error);
    // Only a whole file may hold no profiles at all.
    return ok || added > 0;
}
