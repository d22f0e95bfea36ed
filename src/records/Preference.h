#pragma once

// The game's settings store, reached through Application::GetPreference():
// the fourteen integer settings (a stored copy in effect and a working copy
// the preferences window edits), the piece sets, backgrounds and puzzle sets
// with the current choice in each, the music title, the online account and
// a few flags the window and the piece builder share. It keeps its state in
// "PrefSaver.dat" in the per-user folder.

#include <cstdio>
#include <vector>

#include "asset/AssetGroup.h"
#include "asset/Theme.h"  // DEFAULT_GLORP_SET_PATH, the first piece set
#include "records/PlayerData.h"
#include "util/FileError.h"
#include "util/Platform.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class GameState;
class GlorpBuilderListBoxItem;
class ImageInfoPref;
class MainMenuState;
class PreferenceServices;
class PrefGlorpItem;
class PuzzleSetInfo;
class StringListBoxItem;

// The settings by number, as the file stores them.
enum PreferenceVar {
    PREF_PROFILE_WARNING = 0,  // warn at OK that a player profile is active
    PREF_CHEESY_WARNING = 1,   // warn at OK that the settings make scores cheesy
    PREF_AIMER = 2,            // the aimer on levels that allow it
    PREF_AIMER_ALWAYS = 3,     // the aimer on every level (cheesy)
    PREF_GEAR_LINKS = 4,       // the main menu's shop links
    PREF_PLEASE_SOUND = 5,     // the "PLEASE" sound when the main menu starts
    PREF_GONG_SOUND = 6,       // the "GONG" sound when a piece kind is gone
    PREF_SCORE_SUBMISSION = 7, // 0 always send, 1 ask first, 2 never send
    PREF_DANGER_FLASH = 8,     // flash the danger sign when the bar is full
    PREF_MAGIC_FREQUENCY = 9,  // magic pieces per 10000 draws: 0, 25, 100, 500 or 2000
    PREF_MUSIC_ON = 10,
    PREF_EFFECTS_ON = 11,
    PREF_MUSIC_VOLUME = 12,    // percent
    PREF_EFFECT_VOLUME = 13,   // percent
    PREF_VAR_COUNT = 14,
};

inline constexpr const char* BLANK_BG_PATH = "Images/backgrounds/new/blank_64.png";
inline constexpr const char* PREFERENCE_FONT = "VeraBd.ttf";
inline constexpr int BGM_TITLE_COUNT = 7;

// The preferences window's tabs, by the names Show(tab) takes.
inline constexpr const char* PREFERENCE_TAB_GENERAL = "General";
inline constexpr const char* PREFERENCE_TAB_APPEARANCE = "Game";
inline constexpr const char* PREFERENCE_TAB_SOUND = "Sound";
inline constexpr const char* PREFERENCE_TAB_BACKGROUND = "Background";
inline constexpr const char* PREFERENCE_TAB_PUZZLE = "Puzzle";

extern const char* const PREFERENCE_FILE;

class Preference {
public:
    typedef std::vector<RefPtr<PrefGlorpItem> > GlorpSetList;
    typedef std::vector<RefPtr<ImageInfoPref> > BackgroundList;
    typedef std::vector<RefPtr<PuzzleSetInfo> > PuzzleSetList;

    // The defaults, then whatever `folder`'s settings file holds.
    explicit Preference(Application* application, const SString& folder = GetProfileDirectory());
    ~Preference();
    Preference(const Preference&) = delete;
    Preference& operator=(const Preference&) = delete;

    // The screens the store talks to; not owned, and they outlive the store.
    // Until they are set, the store shows nothing and finds no rows.
    void SetServices(PreferenceServices* services) { m_services = services; }

    // The preferences window over the store, built at every showing: opens
    // it on "General", and does nothing more while it is shown.
    void Show();
    // Opens it on the named tab, or only brings that tab to the front while
    // it is shown. A name no tab has leaves every page hidden.
    void Show(const SString& tab);
    // Closes it without applying its edits (nothing when it is not shown).
    void Hide();

    // Once, right after construction: applies the stored sound settings to
    // the sound player and picks the backgrounds play may show.
    void Initialize();

    // The stored value, in effect (index 0 to 13).
    int GetPreferenceVar(int index) const;
    // The working value, which takes effect at OK.
    void ChangePreferenceVar(int index, int value);
    // Aimer everywhere or more magic pieces than usual: scores are cheesy.
    bool IsCheesy() const { return m_cheesy != 0; }

    void SetNeedSaving(bool needSaving) { m_needSaving = needSaving ? 1 : 0; }
    bool DoesNeedSaving() const { return m_needSaving != 0; }

    // The store's part of building the preferences window: forgets the
    // working puzzle sets (the "Puzzle" tab adds them again), puts back the
    // built-in backgrounds once while none came from a file, and fills the
    // working settings from the stored ones.
    void PreparePreferencePanel();
    // The steps of applying OK, in this order, then SavePreference. Changes
    // are found by comparing the working values with the stored ones.
    void CheckAndChangeSound();
    void CheckForGlorpGearLink();
    void MoveTemp2StoredPrefs();

    const PlayerData& GetPlayerData() const { return m_playerData; }
    void SetPlayerData(const PlayerData& data) { m_playerData = data; }

    void SetGameState(GameState* state) { m_gameState = state; }
    GameState* GetGameState() const { return m_gameState; }
    void SetMainMenuState(MainMenuState* menu) { m_mainMenu = menu; }
    void SetGlorpBuilderRunning(bool running) { m_builderRunning = running ? 1 : 0; }
    bool IsGlorpBuilderRunning() const { return m_builderRunning != 0; }
    void SetEditCustomGlorpSet(bool editing) { m_editing = editing ? 1 : 0; }
    bool IsEditingCustomGlorpSet() const { return m_editing != 0; }

    // Never null.
    PrefGlorpItem* GetCurrentPrefGlorpItem() const { return m_currentGlorpSet.Get(); }
    void SetCurrentPrefGlorpItem(PrefGlorpItem* item);
    // Appends a new entry (`relative`: a package member) and returns it.
    PrefGlorpItem* AddGlorpSet(const SString& path, bool relative);
    PrefGlorpItem* AddGlorpSet(const SString& path);
    // The user's entry for this file, or null.
    PrefGlorpItem* FindGlorpSet(const SString& path) const;
    // Removes the selected entry and its row, and makes the default set
    // current when that entry was; refuses, with a message, to remove the
    // default set. The set's file is not touched.
    void RemovePrefGlorpItem();
    GlorpSetList GetPrefGlorpItemList() const;
    void AddToListAppearPref(PrefGlorpItem* item);
    // The row selected on the "Game" page and the entry it shows: the one
    // "Remove Set" and "Edit Set" act on. Usually the current entry's row; a
    // row whose sheet failed to load can be selected but never made current.
    void SetAppearanceListBoxItem(GlorpBuilderListBoxItem* row, PrefGlorpItem* entry);
    // The selected entry, or the current one while no row is selected.
    PrefGlorpItem* GetSelectedPrefGlorpItem() const;

    // The list itself: the window switches entries on and off in place.
    BackgroundList& GetImageInfoPrefs() { return m_backgrounds; }
    void AddImageInfoPref(ImageInfoPref* background);
    void AddImageInfoPref(const SString& path, bool enabled, bool imported);
    // Forgets the first background with this path (it failed to load).
    void RemoveBackgroundPath(const SString& path);
    // A background for play, drawn with a clock-seeded generator from the
    // enabled ones, or the blank background when none is enabled.
    bool GetBackgroundPath(SString* path, AssetGroup::PathType* kind) const;
    // Appends the 31 built-in backgrounds.
    void LoadBackgroundAssets();

    // Appends a working entry and its "Puzzle" tab row, and returns the row.
    StringListBoxItem* AddToPzSetList(const SString& path, bool builtIn);
    PuzzleSetList GetPzSetStoreList() const;
    // The set Puzzle mode plays, or null.
    PuzzleSetInfo* GetSelectedPuzzleSet() const { return m_selectedPuzzleSet.Get(); }
    // Appends the built-in puzzle sets and selects "Puzzles/default.gpz".
    void InitializeDefaultPuzzleSets();

    const SString& GetSelectedBGMTitle() const { return m_musicTitle; }
    // "Random", the six tracks, then "Random" again.
    void IncrementBGMTitle();
    SString GetSelectedBGMPath() const { return GetSelectedBGMPath(m_musicTitle); }
    // The package path of the titled track, a random track for "Random",
    // empty for a title no row has.
    static SString GetSelectedBGMPath(const SString& title);
    static SString GetRandomBGMPath();
    static const char* GetBGMTitle(int row);

    // Replaces the settings file safely, readable by its owner only. False
    // when it could not be written, `error` then saying why; the old file is
    // then kept. A file that was there but could not be read when the store
    // was made is never replaced: the store refuses with the reading's error.
    bool SavePreference(FileError* error = nullptr);
    // Reads the settings file over the defaults, or makes the built-in
    // lists when there is no usable file.
    void LoadPreference();
    // Why the settings file was there but could not be read; unset when it
    // was read or there was none.
    const FileError& GetLoadError() const { return m_loadError; }
    // Whether the settings file was damaged; its bytes were then kept
    // beside it (see FinishDataFile), and the next save replaces it.
    bool WasDamaged() const { return m_damaged; }
    // Whether `path` is a regular file that opens for reading.
    static bool IsFileThere(const SString& path);

private:
    // The value brought into the setting's range where one is needed.
    static int SafeValue(int index, int value);

    void InitPrefs();
    void UpdateCheesy();
    void RebuildEnabledBackgrounds();
    void SetMusicIndex(int index);
    void SelectFallbackPuzzleSet(const SString& previousPath);
    void ShowWarnings();

    bool ReadSettings(FILE* file);
    bool ReadGlorpSets(FILE* file);
    bool ReadBackgrounds(FILE* file);
    bool ReadPuzzleSets(FILE* file);

    struct PuzzleRow {
        StringListBoxItem* row;
        RefPtr<PuzzleSetInfo> entry;
    };

    Application* m_application;  // the owner; it destroys the store
    SString m_folder;
    FileError m_loadError;
    bool m_damaged = false;
    PreferenceServices* m_services = nullptr;
    GameState* m_gameState = nullptr;
    MainMenuState* m_mainMenu = nullptr;
    RefPtr<PrefGlorpItem> m_currentGlorpSet;
    GlorpBuilderListBoxItem* m_currentGlorpRow = nullptr;
    RefPtr<PrefGlorpItem> m_selectedGlorpSet;  // the entry m_currentGlorpRow shows
    int m_storedPrefs[PREF_VAR_COUNT];
    int m_workingPrefs[PREF_VAR_COUNT];
    BackgroundList m_backgrounds;
    // The working entries with their rows, so a selected row names its own
    // entry even when two sets share a display name.
    std::vector<PuzzleRow> m_workingPuzzleSets;
    PuzzleSetList m_storedPuzzleSets;
    int m_needSaving = 0;
    int m_builderRunning = 0;
    // 1 while the background list is the built-in one rather than a file's.
    int m_defaultBackgrounds = 1;
    int m_cheesy = 0;
    int m_musicIndex = 0;
    RefPtr<PuzzleSetInfo> m_selectedPuzzleSet;
    GlorpSetList m_glorpSets;
    SString m_musicTitle;
    int m_editing = 0;
    BackgroundList m_enabledBackgrounds;
    PlayerData m_playerData;
};
