/*
 * Holds the player's settings and asset lists, loads them from one binary file at construction and
 * saves them on request. Edits pass through a second copy: PreparePreferencePanel fills the
 * working values, ChangePreferenceVar alters them, and MoveTemp2StoredPrefs makes them the stored
 * ones that GetPreferenceVar and SavePreference use. CheckAndChangeSound and CheckForGlorpGearLink
 * compare the two copies, so they have to run before that move. The window is reached through
 * m_services, which may be null; the store then works without it. SavePreference and
 * LoadPreference share one field order.
 */
#include "records/Preference.h"

#include <algorithm>
#include <cstring>

#include "app/Application.h"
#include "asset/GameStateName.h"
#include "asset/Theme.h"
#include "records/BuiltInPuzzleSets.h"
#include "records/ImageInfoPref.h"
#include "records/PreferenceServices.h"
#include "records/PrefGlorpItem.h"
#include "records/ProfileManager.h"
#include "records/PuzzleSetInfo.h"
#include "records/RecordFile.h"
#include "sound/SoundPlayer.h"
#include "util/DataFile.h"
#include "util/FileValue.h"
#include "util/Random.h"
#include "util/SafeFile.h"
#include "util/Verify.h"

const char* const PREFERENCE_FILE = "PrefSaver.dat";

namespace {

const char PREF_ID[5] = {'P', 'R', 'F', '1', '7'};
// Smallest records: an empty path and their integers.
const long MIN_GLORP_SET_BYTES = 8;
const long MIN_BACKGROUND_BYTES = 12;
const long MIN_PUZZLE_SET_BYTES = 12;

// Indexed by the PREF_ constants and saved in this order, so a new setting changes both the
// defaults and the file layout.
const int PREF_DEFAULTS[PREF_VAR_COUNT] = {0, 0, 1, 0, 1, 0, 0, 1, 1, 25, 1, 1, 100, 100};
// The magic frequency counts magic pieces per this many draws.
const int MAGIC_DRAWS = 10000;
// More magic pieces than this make scores cheesy.
const int USUAL_MAGIC_FREQUENCY = 25;

const char RANDOM_TITLE[] = "Random";
// The package path is looked up here, never formed from the title: one
// title differs in capitals from its file.
const struct {
    const char* title;
    const char* path;
} BGM_TABLE[BGM_TITLE_COUNT] = {
    {RANDOM_TITLE, nullptr},
    {"Rumo's Glide", "BGM/Rumo's Glide.ogg"},
    {"Tobb's City Diner", "BGM/Tobb's City Diner.ogg"},
    {"Kelvanta's Catch of the day", "BGM/Kelvanta's Catch Of The Day.ogg"},
    {"Brundy Pyramids", "BGM/Brundy Pyramids.ogg"},
    {"Lirra Breeze", "BGM/Lirra Breeze.ogg"},
    {"Quorbed Forest", "BGM/Quorbed Forest.ogg"},
};

const struct {
    const char* folder;
    const char* name;
} BUILT_IN_BACKGROUNDS[] = {
    {"classic", "blackgrid"},     {"classic", "bluekaleidscope"}, {"classic", "bluerug"},
    {"classic", "bluevertical"},  {"classic", "darkblue"},        {"classic", "graystone"},
    {"classic", "greengrid"},     {"classic", "marbletile"},      {"classic", "purpleflowers"},
    {"classic", "purplegrid"},    {"classic", "purpleplaid"},     {"classic", "redplaid"},
    {"classic", "turquoise"},     {"seasonal", "fall"},           {"seasonal", "spring"},
    {"seasonal", "summer"},       {"seasonal", "winter"},         {"new", "aquazoom"},
    {"new", "bluefoil"},          {"new", "chromefoil"},          {"new", "circuitboard"},
    {"new", "footballs"},         {"new", "galaxy"},              {"new", "grass"},
    {"new", "marble"},            {"new", "pink"},                {"new", "purplecurtain"},
    {"new", "redsplatter"},       {"new", "sky"},                 {"new", "starburst"},
    {"new", "water"},
};

const char CHEESY_TEXT[] = "Your current preference settings will earn you a cheesy score.  ";
const char PROFILE_TEXT[] =
    "You are using a player statistics set.  All scores will be recorded in this set until changed.  ";
const char BOTH_TEXT[] =
    "You are using a player statistics set and your current preference settings will earn you a "
    "cheesy score.  ";

// Joined the same way as in InitializeDefaultPuzzleSets, since FindPuzzleSet matches whole paths
// exactly.
SString DefaultPuzzleSetPath() { return SString(BUILT_IN_PUZZLE_FOLDER) + DEFAULT_PUZZLE_FILE; }

PuzzleSetInfo* FindPuzzleSet(const Preference::PuzzleSetList& list, const SString& path) {
    for (const RefPtr<PuzzleSetInfo>& entry : list) {
        if (entry->GetPath() == path)
            return entry.Get();
    }
    return nullptr;
}

}  // namespace

Preference::Preference(Application* application, const SString& folder)
    : m_application(application), m_folder(folder) {
    // Defaults come first because loading may stop early and leaves the settings it did not reach
    // untouched; the working copy is taken last so that both copies start equal.
    InitPrefs();
    LoadPreference();
    std::copy(m_storedPrefs, m_storedPrefs + PREF_VAR_COUNT, m_workingPrefs);
}

Preference::~Preference() = default;

void Preference::Show() {
    if (m_services)
        m_services->ShowWindow();
}

void Preference::Show(const SString& tab) {
    if (m_services)
        m_services->ShowWindow(tab);
}

void Preference::Hide() {
    if (m_services)
        m_services->HideWindow();
}

void Preference::InitPrefs() {
    std::copy(PREF_DEFAULTS, PREF_DEFAULTS + PREF_VAR_COUNT, m_storedPrefs);
    // The default set has to be the first entry: RemovePrefGlorpItem protects the front one, and
    // ReadGlorpSets throws away the first record because this entry already exists.
    m_currentGlorpSet = AddGlorpSet(DEFAULT_GLORP_SET_PATH, true);
    SetMusicIndex(0);
}

// Needs the application's sound player to exist. Volumes are kept as percentages, so a stored 25
// is passed on as 0.25.
void Preference::Initialize() {
    SoundPlayer* player = m_application->GetSoundPlayer();
    player->SetMusicEnabled(m_storedPrefs[PREF_MUSIC_ON] != 0);
    player->SetEffectEnabled(m_storedPrefs[PREF_EFFECTS_ON] != 0);
    player->SetMusicVolume(float(m_storedPrefs[PREF_MUSIC_VOLUME]) / 100.0f);
    player->SetEffectVolume(float(m_storedPrefs[PREF_EFFECT_VOLUME]) / 100.0f);
    RebuildEnabledBackgrounds();
    UpdateCheesy();
}

// Works from the stored values, so it has to follow each change to them. With the aimer setting at
// 0, a frequency of 25 still gives 0 and 26 gives 1.
void Preference::UpdateCheesy() {
    m_cheesy = (m_storedPrefs[PREF_AIMER_ALWAYS] != 0 ||
                m_storedPrefs[PREF_MAGIC_FREQUENCY] > USUAL_MAGIC_FREQUENCY) ? 1 : 0;
}

int Preference::GetPreferenceVar(int index) const {
    VERIFY(index >= 0 && index < PREF_VAR_COUNT);
    return m_storedPrefs[index];
}

// Nothing takes effect yet: GetPreferenceVar goes on returning the old value until
// MoveTemp2StoredPrefs.
void Preference::ChangePreferenceVar(int index, int value) {
    VERIFY(index >= 0 && index < PREF_VAR_COUNT);
    m_workingPrefs[index] = value;
}

// Brings a value read from the file into range: a volume of 150 becomes 100, a frequency of -3
// becomes 0. Other settings pass unchanged.
int Preference::SafeValue(int index, int value) {
    switch (index) {
    case PREF_MAGIC_FREQUENCY:
        return std::clamp(value, 0, MAGIC_DRAWS);
    case PREF_MUSIC_VOLUME:
    case PREF_EFFECT_VOLUME:
        return std::clamp(value, 0, 100);
    default:
        return value;
    }
}

// Begins an edit and drops changes that were not moved to the stored side. The puzzle rows start
// empty and must be filled through AddToPzSetList before MoveTemp2StoredPrefs, which replaces the
// stored list with them.
void Preference::PreparePreferencePanel() {
    m_workingPuzzleSets.clear();
    // Only once: later builds would throw away what was imported since.
    if (m_defaultBackgrounds == 1) {
        // Emptied first, or the built-in backgrounds loaded at the start would stand in the list
        // twice.
        m_backgrounds.clear();
        LoadBackgroundAssets();
        m_defaultBackgrounds = 0;
    }
    std::copy(m_storedPrefs, m_storedPrefs + PREF_VAR_COUNT, m_workingPrefs);
}

// Calls the player just for settings that differ. After MoveTemp2StoredPrefs the two copies are
// equal and this would do nothing.
void Preference::CheckAndChangeSound() {
    SoundPlayer* player = m_application->GetSoundPlayer();
    if (m_workingPrefs[PREF_MUSIC_ON] != m_storedPrefs[PREF_MUSIC_ON])
        player->SetMusicEnabled(m_workingPrefs[PREF_MUSIC_ON] != 0);
    if (m_workingPrefs[PREF_EFFECTS_ON] != m_storedPrefs[PREF_EFFECTS_ON])
        player->SetEffectEnabled(m_workingPrefs[PREF_EFFECTS_ON] != 0);
    if (m_workingPrefs[PREF_MUSIC_VOLUME] != m_storedPrefs[PREF_MUSIC_VOLUME])
        player->SetMusicVolume(float(m_workingPrefs[PREF_MUSIC_VOLUME]) / 100.0f);
    if (m_workingPrefs[PREF_EFFECT_VOLUME] != m_storedPrefs[PREF_EFFECT_VOLUME])
        player->SetEffectVolume(float(m_workingPrefs[PREF_EFFECT_VOLUME]) / 100.0f);
}

void Preference::CheckForGlorpGearLink() {
    if (m_workingPrefs[PREF_GEAR_LINKS] == m_storedPrefs[PREF_GEAR_LINKS] || !m_services || !m_mainMenu)
        return;
    if (m_workingPrefs[PREF_GEAR_LINKS] != 0)
        m_services->ShowGlorpGear(m_mainMenu);
    else
        m_services->HideGlorpGear(m_mainMenu);
}

// Commits the edit. The copy comes first because the cheesy state reads the stored values, and the
// warnings come last because they depend on that state.
void Preference::MoveTemp2StoredPrefs() {
    std::copy(m_workingPrefs, m_workingPrefs + PREF_VAR_COUNT, m_storedPrefs);
    UpdateCheesy();
    RebuildEnabledBackgrounds();

    // Kept as a path, since the entries are replaced below by new objects and the old pointer
    // would match none of them.
    SString previousPath = m_selectedPuzzleSet ? m_selectedPuzzleSet->GetPath() : SString::blank;
    m_storedPuzzleSets.clear();
    for (const PuzzleRow& row : m_workingPuzzleSets)
        m_storedPuzzleSets.push_back(row.entry);
    StringListBoxItem* selectedRow = m_services ? m_services->GetSelectedPuzzleSet() : nullptr;
    m_selectedPuzzleSet = nullptr;
    // Rows added without services are null; asking for a non-null selectedRow keeps them from
    // counting as selected.
    for (const PuzzleRow& row : m_workingPuzzleSets) {
        if (selectedRow && row.row == selectedRow)
            m_selectedPuzzleSet = row.entry;
    }
    if (!m_selectedPuzzleSet)
        SelectFallbackPuzzleSet(previousPath);

    if (m_services) {
        SString title = m_services->GetMusicName();
        for (int row = 0; row < BGM_TITLE_COUNT; ++row) {
            if (title == BGM_TABLE[row].title)
                SetMusicIndex(row);
        }
        if (m_gameState && m_mainMenu && m_services->GetStateName(m_gameState) == STATE_MAIN_MENU)
            m_services->UpdateMusicTitle(m_mainMenu);
    }
    ShowWarnings();
}

// No row selected: the earlier choice while it is still listed, else the
// default set, else the first, else none.
void Preference::SelectFallbackPuzzleSet(const SString& previousPath) {
    m_selectedPuzzleSet = FindPuzzleSet(m_storedPuzzleSets, previousPath);
    if (!m_selectedPuzzleSet)
        m_selectedPuzzleSet = FindPuzzleSet(m_storedPuzzleSets, DefaultPuzzleSetPath());
    if (!m_selectedPuzzleSet && !m_storedPuzzleSets.empty())
        m_selectedPuzzleSet = m_storedPuzzleSets.front();
}

// Each warning has its own setting. When both apply, one box with the joint text appears in place
// of two.
void Preference::ShowWarnings() {
    bool cheesyWarn = m_cheesy == 1 && m_storedPrefs[PREF_CHEESY_WARNING] != 0;
    bool profileWarn = m_storedPrefs[PREF_PROFILE_WARNING] != 0 &&
                       ProfileManager::GetInstance()->GetActiveProfile() != nullptr;
    if (!m_services || (!cheesyWarn && !profileWarn))
        return;
    const char* text = cheesyWarn && profileWarn ? BOTH_TEXT : cheesyWarn ? CHEESY_TEXT : PROFILE_TEXT;
    m_services->ShowMessageBox("Warning", text);
}

// The item should come from m_glorpSets: SavePreference marks the current set by comparing it with
// the list's entries, and with no mark the next load falls back to the default set.
void Preference::SetCurrentPrefGlorpItem(PrefGlorpItem* item) {
    VERIFY(item != nullptr);
    m_currentGlorpSet = item;
}

// Appends without looking for a duplicate; for disk files FindGlorpSet answers that question.
PrefGlorpItem* Preference::AddGlorpSet(const SString& path, bool relative) {
    RefPtr<PrefGlorpItem> item;
    item.Own(new PrefGlorpItem(path, relative));
    m_glorpSets.push_back(item);
    return item.Get();
}

PrefGlorpItem* Preference::AddGlorpSet(const SString& path) { return AddGlorpSet(path, false); }

PrefGlorpItem* Preference::FindGlorpSet(const SString& path) const {
    for (const RefPtr<PrefGlorpItem>& item : m_glorpSets) {
        if (!item->IsRelativePath() && item->GetCustomGlorpPath() == path)
            return item.Get();
    }
    return nullptr;
}

void Preference::SetAppearanceListBoxItem(GlorpBuilderListBoxItem* row, PrefGlorpItem* entry) {
    m_currentGlorpRow = row;
    m_selectedGlorpSet = entry;
}

// A selection counts only while it is still in the list. With none, or one already removed, the
// current set stands in, so the result may be an entry nobody picked.
PrefGlorpItem* Preference::GetSelectedPrefGlorpItem() const {
    auto selected = std::find(m_glorpSets.begin(), m_glorpSets.end(), m_selectedGlorpSet);
    return selected != m_glorpSets.end() ? selected->Get() : m_currentGlorpSet.Get();
}

void Preference::RemovePrefGlorpItem() {
    // This reference keeps the entry alive after the erase, for the comparison with the current
    // set further down.
    RefPtr<PrefGlorpItem> removed(GetSelectedPrefGlorpItem());
    if (removed == m_glorpSets.front()) {
        if (m_services)
            m_services->ShowMessageBox("Custom Glorp", "You cannot remove the default glorp set.  ");
        return;
    }
    // The row is saved and the selection cleared before the services call, because the page
    // selects another row during it and clearing afterwards would undo that.
    GlorpBuilderListBoxItem* row = m_currentGlorpRow;
    m_currentGlorpRow = nullptr;
    m_selectedGlorpSet = nullptr;
    m_glorpSets.erase(std::find(m_glorpSets.begin(), m_glorpSets.end(), removed));
    if (removed == m_currentGlorpSet)
        m_currentGlorpSet = m_glorpSets.front();
    // The page selects the current set's row again and says so.
    if (m_services && row)
        m_services->RemovePrefGlorpItem(row);
}

Preference::GlorpSetList Preference::GetPrefGlorpItemList() const { return m_glorpSets; }

void Preference::AddToListAppearPref(PrefGlorpItem* item) {
    if (m_services)
        m_services->AddToListBox(item);
}

// A new background is not drawn for play until RebuildEnabledBackgrounds runs, which
// MoveTemp2StoredPrefs sees to.
void Preference::AddImageInfoPref(ImageInfoPref* background) {
    VERIFY(background != nullptr);
    m_backgrounds.push_back(background);
}

void Preference::AddImageInfoPref(const SString& path, bool enabled, bool imported) {
    RefPtr<ImageInfoPref> background;
    background.Own(new ImageInfoPref(path, enabled, imported));
    m_backgrounds.push_back(background);
}

void Preference::RemoveBackgroundPath(const SString& path) {
    auto found = std::find_if(m_backgrounds.begin(), m_backgrounds.end(),
                              [&path](const RefPtr<ImageInfoPref>& entry) { return entry->GetPath() == path; });
    if (found == m_backgrounds.end())
        return;
    // Copied out before the erase, which invalidates the iterator, and then used to take the same
    // entry out of the enabled list, so play stops drawing it at once.
    RefPtr<ImageInfoPref> removed = *found;
    m_backgrounds.erase(found);
    m_enabledBackgrounds.erase(std::remove(m_enabledBackgrounds.begin(), m_enabledBackgrounds.end(), removed),
                               m_enabledBackgrounds.end());
}

// Picks one enabled background at random and reports how to open it: an imported one from disk,
// others from the package. With none enabled it gives the blank background and still returns true.
bool Preference::GetBackgroundPath(SString* path, AssetGroup::PathType* kind) const {
    Random random;
    unsigned count = unsigned(m_enabledBackgrounds.size());
    unsigned drawn = random.GetUInt(count);
    if (count == 0) {
        *path = BLANK_BG_PATH;
        *kind = AssetGroup::PACKAGE_MEMBER;
        return true;
    }
    // The clamp keeps the index inside the list even for a draw equal to count: with 5 entries, 5
    // becomes 4.
    const ImageInfoPref* background = m_enabledBackgrounds[std::min(drawn, count - 1)].Get();
    *path = background->GetPath();
    *kind = background->IsImported() ? AssetGroup::DISK_FILE : AssetGroup::PACKAGE_MEMBER;
    return true;
}

void Preference::LoadBackgroundAssets() {
    for (const auto& background : BUILT_IN_BACKGROUNDS) {
        SString path = SString("Images/backgrounds/") + background.folder + "/" + background.name + "_512.png";
        AddImageInfoPref(path, true, false);
    }
}

// GetBackgroundPath draws from this list alone. It is a snapshot, so an entry's SetEnabled has no
// effect on play until the next rebuild.
void Preference::RebuildEnabledBackgrounds() {
    m_enabledBackgrounds.clear();
    for (const RefPtr<ImageInfoPref>& background : m_backgrounds) {
        if (background->IsEnabled())
            m_enabledBackgrounds.push_back(background);
    }
}

// Adds to the working list, so the set reaches the stored list only through MoveTemp2StoredPrefs.
// Without services the row is null, yet the entry is still added.
StringListBoxItem* Preference::AddToPzSetList(const SString& path, bool builtIn) {
    RefPtr<PuzzleSetInfo> entry;
    entry.Own(new PuzzleSetInfo(path, builtIn));
    StringListBoxItem* row =
        m_services ? m_services->AddToPuzzleListBox(PuzzleSetInfo::DisplayName(path)) : nullptr;
    m_workingPuzzleSets.push_back({row, entry});
    m_application->Repaint();
    return row;
}

Preference::PuzzleSetList Preference::GetPzSetStoreList() const { return m_storedPuzzleSets; }

// Appends, so it relies on an empty stored list; LoadPreference calls it when ReadPuzzleSets has
// not filled one.
void Preference::InitializeDefaultPuzzleSets() {
    for (const char* name : BUILT_IN_PUZZLE_FILES) {
        RefPtr<PuzzleSetInfo> entry;
        entry.Own(new PuzzleSetInfo(SString(BUILT_IN_PUZZLE_FOLDER) + name, true));
        m_storedPuzzleSets.push_back(entry);
    }
    m_selectedPuzzleSet = FindPuzzleSet(m_storedPuzzleSets, DefaultPuzzleSetPath());
}

// Keeps index and title in step. An index outside the table, as a damaged file may hold, falls
// back to row 0, the random title.
void Preference::SetMusicIndex(int index) {
    m_musicIndex = index >= 0 && index < BGM_TITLE_COUNT ? index : 0;
    m_musicTitle = BGM_TABLE[m_musicIndex].title;
}

// Wraps through SetMusicIndex: after the last row, 6, comes 7, which is out of range and becomes
// 0.
void Preference::IncrementBGMTitle() { SetMusicIndex(m_musicIndex + 1); }

SString Preference::GetSelectedBGMPath(const SString& title) {
    if (title == RANDOM_TITLE)
        return GetRandomBGMPath();
    // Starts at 1 because row 0 is the random title, whose path is null.
    for (int row = 1; row < BGM_TITLE_COUNT; ++row) {
        if (title == BGM_TABLE[row].title)
            return BGM_TABLE[row].path;
    }
    return SString::blank;
}

SString Preference::GetRandomBGMPath() {
    Random random;
    // Draws among the six rows that have a path: 0 gives row 1, 5 gives row 6, and a 6 would be
    // cut to 5.
    unsigned row = std::min(random.GetUInt(BGM_TITLE_COUNT - 1), unsigned(BGM_TITLE_COUNT - 2)) + 1;
    return BGM_TABLE[row].path;
}

const char* Preference::GetBGMTitle(int row) {
    VERIFY(row >= 0 && row < BGM_TITLE_COUNT);
    return BGM_TABLE[row].title;
}

// Tests by opening, so a file that exists but cannot be opened counts as gone, and the reason is
// dropped with the local error.
bool Preference::IsFileThere(const SString& path) {
    FileError error;
    FILE* file = OpenDataFile(path, &error);
    if (!file)
        return false;
    fclose(file);
    return true;
}

// Refuses after a failed read, so that defaults do not replace settings still on disk. The fields
// below go out in the order LoadPreference reads them, and changing either side alone breaks the
// file.
bool Preference::SavePreference(FileError* error) {
    if (m_loadError.IsSet()) {
        PassError(m_loadError, error);
        return false;
    }
    SafeFileWriter writer(error);
    // The file holds the account's pass: only its owner may read it.
    if (!writer.Open(m_folder + PREFERENCE_FILE, true))
        return false;
    FILE* file = writer.GetFile();
    fwrite(PREF_ID, 1, sizeof(PREF_ID), file);
    for (int value : m_storedPrefs)
        WriteInt(file, value);
    WriteInt(file, m_playerData.user);
    WriteInt(file, m_playerData.pass);

    WriteInt(file, int(m_glorpSets.size()));
    for (const RefPtr<PrefGlorpItem>& item : m_glorpSets) {
        WriteSString(file, item->GetCustomGlorpPath());
        WriteInt(file, item == m_currentGlorpSet ? 1 : 0);
    }
    WriteInt(file, m_musicIndex);

    WriteInt(file, int(m_backgrounds.size()));
    for (const RefPtr<ImageInfoPref>& background : m_backgrounds) {
        WriteSString(file, background->GetPath());
        WriteInt(file, background->IsEnabled() ? 1 : 0);
        WriteInt(file, background->IsImported() ? 1 : 0);
    }

    WriteInt(file, int(m_storedPuzzleSets.size()));
    for (const RefPtr<PuzzleSetInfo>& entry : m_storedPuzzleSets) {
        WriteSString(file, entry->GetPath());
        WriteInt(file, entry->IsBuiltIn() ? 1 : 0);
        // Compared by object, not by path, so the selection has to be one of the stored entries to
        // be marked.
        WriteInt(file, entry == m_selectedPuzzleSet ? 1 : 0);
    }
    if (!writer.Commit())
        return false;
    // The background list is now the file's.
    m_defaultBackgrounds = 0;
    return true;
}

// Reading stops at the first damage (a short read, a count the bytes left
// cannot hold, no default piece-set record). What was read whole before it
// is kept; a background or puzzle-set list not read whole is replaced by the
// built-in one, so play never starts without backgrounds or puzzle sets.
void Preference::LoadPreference() {
    const SString path = m_folder + PREFERENCE_FILE;
    FILE* file = OpenDataFile(path, &m_loadError);
    char magic[sizeof(PREF_ID)];
    // The tests run left to right: a file that did not open is not read, and the magic is compared
    // only when all five bytes arrived.
    if (!file || fread(magic, 1, sizeof(magic), file) != sizeof(magic) ||
        memcmp(magic, PREF_ID, sizeof(magic)) != 0) {
        if (file)
            m_loadError = FinishDataFile(file, path, false, &m_damaged);
        LoadBackgroundAssets();
        InitializeDefaultPuzzleSets();
        return;
    }
    // Each reader starts where the one before it stopped, so a failure ends the chain; a later
    // list would be read from the wrong place.
    bool ok = ReadSettings(file) && ReadGlorpSets(file);
    if (ok) {
        int musicIndex = ReadInt(file, &ok);
        if (ok)
            SetMusicIndex(musicIndex);
    }
    ok = ok && ReadBackgrounds(file);
    if (ok)
        m_defaultBackgrounds = 0;
    else
        LoadBackgroundAssets();
    ok = ok && ReadPuzzleSets(file);
    if (!ok)
        InitializeDefaultPuzzleSets();
    m_loadError = FinishDataFile(file, path, ok, &m_damaged);
}

// The settings, as read: a value no control offers is kept (the window
// leaves it alone until the player picks another), and only a volume or a
// frequency out of its range is brought into it. Then the account.
bool Preference::ReadSettings(FILE* file) {
    bool ok = true;
    // Values go in one by one, so those before a break are kept and the rest stay at their
    // defaults. The account is different: it is taken only when both numbers were read.
    for (int index = 0; index < PREF_VAR_COUNT; ++index) {
        int value = ReadInt(file, &ok);
        if (ok)
            m_storedPrefs[index] = SafeValue(index, value);
    }
    PlayerData data;
    data.user = ReadInt(file, &ok);
    data.pass = ReadInt(file, &ok);
    if (ok)
        m_playerData = data;
    return ok;
}

// The first record is the default set, which the store makes itself; the
// others are users' files, dropped when the file is gone.
bool Preference::ReadGlorpSets(FILE* file) {
    bool ok = true;
    int count = ReadInt(file, &ok);
    int64_t records = ok ? BoundedCount(file, count, MIN_GLORP_SET_BYTES) : 0;
    if (records < 1)
        return false;
    // Read only to move past the record. Its flag needs no look, since InitPrefs has made the
    // default set current already.
    ReadSString(file, &ok);
    ReadInt(file, &ok);
    for (int64_t i = 1; i < records && ok; ++i) {
        SString path = ReadSString(file, &ok);
        int current = ReadInt(file, &ok);
        // A failed read ends the loop through its condition. A current set whose file is gone is
        // skipped too, which leaves an earlier choice or the default current.
        if (!ok || !IsFileThere(path))
            continue;
        PrefGlorpItem* item = AddGlorpSet(path, false);
        if (current == 1)
            m_currentGlorpSet = item;
    }
    return ok && records == count;
}

// Adds the list only when it was read whole. An imported image that is gone
// is dropped; package members are kept unchecked.
bool Preference::ReadBackgrounds(FILE* file) {
    bool ok = true;
    int count = ReadInt(file, &ok);
    int64_t records = ok ? BoundedCount(file, count, MIN_BACKGROUND_BYTES) : 0;
    // Three backgrounds need at least 36 bytes; with fewer left the count cannot be right, and no
    // record is read.
    if (!ok || count < 0 || records < count)
        return false;
    // Gathered apart so that a break halfway leaves m_backgrounds untouched for the built-in list
    // LoadPreference then adds.
    BackgroundList read;
    for (int64_t i = 0; i < records && ok; ++i) {
        SString path = ReadSString(file, &ok);
        int enabled = ReadInt(file, &ok);
        int imported = ReadInt(file, &ok);
        if (!ok || (imported != 0 && !IsFileThere(path)))
            continue;
        RefPtr<ImageInfoPref> background;
        background.Own(new ImageInfoPref(path, enabled != 0, imported != 0));
        read.push_back(background);
    }
    if (!ok)
        return false;
    m_backgrounds.insert(m_backgrounds.end(), read.begin(), read.end());
    return true;
}

// Takes the list only when it was read whole. A user's set that is gone is
// dropped; with it, or with no record flagged, no set is selected.
bool Preference::ReadPuzzleSets(FILE* file) {
    bool ok = true;
    int count = ReadInt(file, &ok);
    int64_t records = ok ? BoundedCount(file, count, MIN_PUZZLE_SET_BYTES) : 0;
    if (!ok || count < 0 || records < count)
        return false;
    PuzzleSetList read;
    RefPtr<PuzzleSetInfo> selected;
    for (int64_t i = 0; i < records && ok; ++i) {
        SString path = ReadSString(file, &ok);
        int builtIn = ReadInt(file, &ok);
        int isSelected = ReadInt(file, &ok);
        if (!ok || (builtIn != 1 && !IsFileThere(path)))
            continue;
        RefPtr<PuzzleSetInfo> entry;
        entry.Own(new PuzzleSetInfo(path, builtIn == 1));
        read.push_back(entry);
        // With several records flagged, the last one kept wins.
        if (isSelected == 1)
            selected = entry;
    }
    if (!ok)
        return false;
    // Both are assigned together after a whole read, so the selection is an entry of the stored
    // list or null.
    m_storedPuzzleSets = read;
    m_selectedPuzzleSet = selected;
    return true;
}
