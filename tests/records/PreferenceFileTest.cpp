/*
 * Checks the settings file from both sides: the exact bytes a store writes, and what a store makes
 * of files that were edited, cut, unreadable or point to users' files that have gone. A store
 * reads its file when it is constructed and writes on SavePreference, so most cases save with one
 * store and look at a second one built on the same folder. FreshFile supplies the expected default
 * bytes, and StoreView turns a store into plain values that can be compared. UserFile creates the
 * files that records refer to, since records without their file are dropped.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FakeApplication.h"
#include "records/BuiltInPuzzleSets.h"
#include "records/ImageInfoPref.h"
#include "records/Preference.h"
#include "records/PrefGlorpItem.h"
#include "records/PreferenceTestDoubles.h"
#include "records/PuzzleSetInfo.h"
#include "records/RecordsTestFiles.h"
#include "util/UnreadablePaths.h"

namespace {

const char FILE_NAME[] = "PrefSaver.dat";
// The position is the setting's index in the file: 25 at index 9 is the magic frequency, and the
// two 100s at the end are the volumes.
const int DEFAULTS[PREF_VAR_COUNT] = {0, 0, 1, 0, 1, 0, 0, 1, 1, 25, 1, 1, 100, 100};
const char* const BACKGROUNDS[] = {
    "classic/blackgrid",    "classic/bluekaleidscope", "classic/bluerug",     "classic/bluevertical",
    "classic/darkblue",     "classic/graystone",       "classic/greengrid",   "classic/marbletile",
    "classic/purpleflowers", "classic/purplegrid",     "classic/purpleplaid", "classic/redplaid",
    "classic/turquoise",    "seasonal/fall",           "seasonal/spring",     "seasonal/summer",
    "seasonal/winter",      "new/aquazoom",            "new/bluefoil",        "new/chromefoil",
    "new/circuitboard",     "new/footballs",           "new/galaxy",          "new/grass",
    "new/marble",           "new/pink",                "new/purplecurtain",   "new/redsplatter",
    "new/sky",              "new/starburst",           "new/water",
};

// For example, "new/sky" becomes "Images/backgrounds/new/sky_512.png".
std::string BackgroundPath(const char* name) { return std::string("Images/backgrounds/") + name + "_512.png"; }

// The file a store writes when it never had one, with a mark after the
// settings and account, after each list and after the music index.
Bytes FreshFile() {
    Bytes bytes;
    bytes.Raw("PRF17");
    for (int value : DEFAULTS)
        bytes.Int(value);
    // The account is two zeros in a store where none was set.
    bytes.Int(0).Int(0).Mark();
    bytes.Int(1).Text("Themes/default/Images/glorps_default.png").Int(1).Mark();
    // Index 0 is the music titled "Random".
    bytes.Int(0).Mark();
    bytes.Int(31);
    for (const char* name : BACKGROUNDS)
        bytes.Text(BackgroundPath(name)).Int(1).Int(0);
    bytes.Mark().Int(71);
    for (const char* name : BUILT_IN_PUZZLE_FILES)
        bytes.Text(std::string("Puzzles/") + name).Int(1).Int(std::string(name) == "default.gpz" ? 1 : 0);
    return bytes.Mark();
}

// What a store shows, as text, for comparing two stores field by field.
struct StoreView {
    std::vector<int> settings;
    int user, pass;
    std::vector<std::string> glorpSets;  // path, "*" marking the current one
    std::string music;
    std::vector<std::string> backgrounds;  // path with enabled and imported flags
    std::vector<std::string> puzzleSets;   // path with the built-in flag, "*" marking the selected one

    explicit StoreView(const Preference& store) {
        for (int index = 0; index < PREF_VAR_COUNT; ++index)
            settings.push_back(store.GetPreferenceVar(index));
        user = store.GetPlayerData().user;
        pass = store.GetPlayerData().pass;
        // The current set is found by comparing pointers, so two sets with the same path would
        // still be told apart.
        for (const RefPtr<PrefGlorpItem>& item : store.GetPrefGlorpItemList())
            glorpSets.push_back(std::string(item->GetCustomGlorpPath().GetText()) +
                                (item.Get() == store.GetCurrentPrefGlorpItem() ? "*" : ""));
        music = store.GetSelectedBGMTitle().GetText();
        // The getter has no const form, so the cast is needed; the list is only read here.
        for (const RefPtr<ImageInfoPref>& background : const_cast<Preference&>(store).GetImageInfoPrefs())
            backgrounds.push_back(std::string(background->GetPath().GetText()) +
                                  (background->IsEnabled() ? " on" : " off") +
                                  (background->IsImported() ? " imported" : ""));
        for (const RefPtr<PuzzleSetInfo>& entry : store.GetPzSetStoreList())
            puzzleSets.push_back(std::string(entry->GetPath().GetText()) + (entry->IsBuiltIn() ? " built-in" : "") +
                                 (entry.Get() == store.GetSelectedPuzzleSet() ? "*" : ""));
    }
    bool operator==(const StoreView& other) const {
        return settings == other.settings && user == other.user && pass == other.pass &&
               glorpSets == other.glorpSets && music == other.music && backgrounds == other.backgrounds &&
               puzzleSets == other.puzzleSets;
    }
};

class PreferenceFileTest : public ::testing::Test {
protected:
    PreferenceFileTest() { app.SetSoundPlayer(&sound); }

    // A user's file that exists.
    std::string UserFile(const char* name) {
        // The contents don't matter to these cases, only that the file exists.
        folder.Write(name, "x");
        return folder.File(name);
    }

    // Puts the bytes through one read and one save, and returns what the store wrote over them.
    std::string ReadBack(const std::string& bytes) {
        folder.Write(FILE_NAME, bytes);
        Preference store(&app, folder.Path());
        EXPECT_TRUE(store.SavePreference());
        return folder.Read(FILE_NAME);
    }

    TempFolder folder;
    FakeApplication app;
    RecordingSoundPlayer sound;
};

}  // namespace

TEST_F(PreferenceFileTest, FreshStoreWritesTheDefaultsByteForByte) {
    Preference store(&app, folder.Path());
    ASSERT_TRUE(store.SavePreference());
    EXPECT_EQ(folder.Read(FILE_NAME), FreshFile().Data());
    // No temporary file may stay behind next to the settings.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{FILE_NAME});
}

TEST_F(PreferenceFileTest, FileIsReadableByItsOwnerOnly) {
    PlayerData account;
    account.user = 4711;
    account.pass = 8642;
    Preference store(&app, folder.Path());
    store.SetPlayerData(account);
    ASSERT_TRUE(store.SavePreference());
    struct stat info;
    ASSERT_EQ(stat(folder.File(FILE_NAME).c_str(), &info), 0);
    // The mask leaves out the file type bits. The account is stored in this file, so group and
    // others get no access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferenceFileTest, EveryFieldSurvivesASaveAndARead) {
    RecordingServices services;
    Preference store(&app, folder.Path());
    store.SetServices(&services);
    // Each value differs from the default at its index, so a setting that was not saved or not
    // read cannot pass unnoticed.
    const int changed[PREF_VAR_COUNT] = {1, 1, 0, 1, 0, 1, 1, 2, 0, 500, 0, 0, 37, 0};
    store.PreparePreferencePanel();
    for (int index = 0; index < PREF_VAR_COUNT; ++index)
        store.ChangePreferenceVar(index, changed[index]);
    PlayerData account;
    account.user = 123456;
    account.pass = -98765;
    store.SetPlayerData(account);

    store.AddGlorpSet(UserFile("first.gbd").c_str());
    // Making the middle one of three added sets current tells a stored choice apart from falling
    // back to the first or the last.
    store.SetCurrentPrefGlorpItem(store.AddGlorpSet(UserFile("second.png").c_str()));
    store.AddGlorpSet(UserFile("third.gbd").c_str());
    for (int step = 0; step < 4; ++step)
        store.IncrementBGMTitle();
    store.GetImageInfoPrefs()[3]->SetEnabled(false);
    // One import is disabled and the other enabled, so mixing up the two flags would show below.
    store.AddImageInfoPref(UserFile("beach.png").c_str(), false, true);
    store.AddImageInfoPref(UserFile("forest.jpg").c_str(), true, true);
    store.AddToPzSetList("Puzzles/warm up.gpz", true);
    store.AddToPzSetList(UserFile("mine.gpz").c_str(), false);
    store.AddToPzSetList("Puzzles/default.gpz", true);
    // Rows count from zero in the order of the three calls above, so this selects mine.gpz. It has
    // to be set before MoveTemp2StoredPrefs.
    services.selectedPuzzleRow = 1;
    services.musicName = "Brundy Pyramids";
    store.MoveTemp2StoredPrefs();
    ASSERT_TRUE(store.SavePreference());
    const std::string written = folder.Read(FILE_NAME);

    Preference back(&app, folder.Path());
    StoreView view(back);
    EXPECT_EQ(view.settings, std::vector<int>(changed, changed + PREF_VAR_COUNT));
    EXPECT_EQ(view.user, 123456);
    EXPECT_EQ(view.pass, -98765);
    EXPECT_EQ(view.glorpSets, (std::vector<std::string>{"Themes/default/Images/glorps_default.png",
                                                        folder.File("first.gbd"), folder.File("second.png") + "*",
                                                        folder.File("third.gbd")}));
    EXPECT_FALSE(back.GetCurrentPrefGlorpItem()->IsRelativePath());
    EXPECT_EQ(view.music, "Brundy Pyramids");
    // The 31 built-in backgrounds plus the two imports.
    ASSERT_EQ(view.backgrounds.size(), 33u);
    EXPECT_EQ(view.backgrounds[3], BackgroundPath(BACKGROUNDS[3]) + " off");
    EXPECT_EQ(view.backgrounds[4], BackgroundPath(BACKGROUNDS[4]) + " on");
    EXPECT_EQ(view.backgrounds[31], folder.File("beach.png") + " off imported");
    EXPECT_EQ(view.backgrounds[32], folder.File("forest.jpg") + " on imported");
    // The three added sets are the whole list now; the 71 of a fresh store are not mixed in.
    EXPECT_EQ(view.puzzleSets, (std::vector<std::string>{"Puzzles/warm up.gpz built-in", folder.File("mine.gpz") + "*",
                                                         "Puzzles/default.gpz built-in"}));
    // Compares all fields with the store that wrote the file, including those not checked one by
    // one above.
    EXPECT_TRUE(StoreView(store) == view);

    // A second save from the read store must not reorder, add or lose anything.
    ASSERT_TRUE(back.SavePreference());
    EXPECT_EQ(folder.Read(FILE_NAME), written);
}

TEST_F(PreferenceFileTest, RecordsOfUsersFilesThatAreGoneAreDropped) {
    RecordingServices services;
    {
        // This store lives in its own block, so it is gone before the files are removed and a new
        // store reads the settings.
        Preference store(&app, folder.Path());
        store.SetServices(&services);
        store.PreparePreferencePanel();
        store.AddGlorpSet(UserFile("kept.gbd").c_str());
        store.SetCurrentPrefGlorpItem(store.AddGlorpSet(UserFile("gone.gbd").c_str()));
        store.AddImageInfoPref(UserFile("gone.png").c_str(), true, true);
        // A path inside the package that leads nowhere. It is kept below, because a missing file
        // costs only users' own records their place.
        store.AddImageInfoPref("Images/backgrounds/not/in/package.png", true, false);
        store.AddToPzSetList(UserFile("gone.gpz").c_str(), false);
        store.AddToPzSetList("Puzzles/default.gpz", true);
        store.AddToPzSetList(UserFile("kept.gpz").c_str(), false);
        // Row 0 is gone.gpz, so the selected set is among those that disappear.
        services.selectedPuzzleRow = 0;
        store.MoveTemp2StoredPrefs();
        ASSERT_TRUE(store.SavePreference());
    }
    for (const char* name : {"gone.gbd", "gone.png", "gone.gpz"})
        std::filesystem::remove(folder.File(name));

    Preference back(&app, folder.Path());
    StoreView view(back);
    // The current set is gone, so the default takes over as current.
    EXPECT_EQ(view.glorpSets,
              (std::vector<std::string>{"Themes/default/Images/glorps_default.png*", folder.File("kept.gbd")}));
    ASSERT_EQ(view.backgrounds.size(), 32u);
    EXPECT_EQ(view.backgrounds[31], "Images/backgrounds/not/in/package.png on");
    EXPECT_EQ(view.puzzleSets,
              (std::vector<std::string>{"Puzzles/default.gpz built-in", folder.File("kept.gpz")}));
    // Unlike the piece sets, no other puzzle set steps in when the selected one is dropped.
    EXPECT_EQ(back.GetSelectedPuzzleSet(), nullptr);
}

// Files that differ from the fresh one in one place: what no control
// offers is kept, and only volumes and the frequency stay in their ranges.
TEST_F(PreferenceFileTest, ReadingKeepsWhatNoControlOffersAndKeepsRangesInBounds) {
    const struct {
        const char* what;
        int index;
        int value;
        int expected;
    } cases[] = {
        {"magic below zero", PREF_MAGIC_FREQUENCY, -5, 0},
        {"magic not offered", PREF_MAGIC_FREQUENCY, 26, 26},
        {"magic offered", PREF_MAGIC_FREQUENCY, 100, 100},
        {"magic above every draw", PREF_MAGIC_FREQUENCY, 20000, 10000},
        {"switch at 2", PREF_AIMER_ALWAYS, 2, 2},
        {"switch off", PREF_AIMER, 0, 0},
        {"submission 3", PREF_SCORE_SUBMISSION, 3, 3},
        {"submission never", PREF_SCORE_SUBMISSION, 2, 2},
        {"volume 101", PREF_MUSIC_VOLUME, 101, 100},
        {"volume -1", PREF_EFFECT_VOLUME, -1, 0},
        {"volume 0", PREF_EFFECT_VOLUME, 0, 0},
    };
    for (const auto& c : cases) {
        // The magic takes 5 bytes and each setting 4, so the frequency at index 9 starts at byte
        // 41.
        const size_t at = 5 + 4 * size_t(c.index);
        std::string bytes = FreshFile().Data();
        bytes.replace(at, 4, Bytes().Int(c.value).Data());
        folder.Write(FILE_NAME, bytes);
        // This store reads without saving, which separates a value limited while reading from one
        // limited while writing.
        EXPECT_EQ(Preference(&app, folder.Path()).GetPreferenceVar(c.index), c.expected) << c.what;
        // What was read is what the next save writes.
        std::string written = ReadBack(bytes);
        // Only the limited value may differ: 20000 is expected as 10000 while 26 stays 26, and all
        // other bytes must match the input.
        bytes.replace(at, 4, Bytes().Int(c.expected).Data());
        EXPECT_EQ(written, bytes) << c.what;
    }
}

TEST_F(PreferenceFileTest, MusicIndexOutsideTheTableIsRandom) {
    // Index 6 is the last one with a title, so 7 is the first past the end.
    for (int index : {7, 9, -1, 6}) {
        Bytes bytes;
        bytes.Raw("PRF17");
        for (int value : DEFAULTS)
            bytes.Int(value);
        // After the account come one piece-set record, the music index and two empty lists, which
        // keeps the file valid except for the index.
        bytes.Int(0).Int(0).Int(1).Text("x").Int(1).Int(index).Int(0).Int(0);
        folder.Write(FILE_NAME, bytes.Data());
        Preference store(&app, folder.Path());
        EXPECT_EQ(store.GetSelectedBGMTitle(), index == 6 ? "Quorbed Forest" : "Random") << index;
    }
}

TEST_F(PreferenceFileTest, TheDefaultPieceSetIsNeverTakenFromTheFile) {
    Bytes bytes;
    bytes.Raw("PRF17");
    for (int value : DEFAULTS)
        bytes.Int(value);
    // Both files exist, so first.png is not left out for being gone. Its place at the head of the
    // list belongs to the default set, which takes over whatever path is stored there. Neither
    // record is flagged as current.
    bytes.Int(0).Int(0).Int(2).Text(UserFile("first.png")).Int(0).Text(UserFile("second.png")).Int(0);
    bytes.Int(0).Int(0).Int(0);
    folder.Write(FILE_NAME, bytes.Data());
    Preference store(&app, folder.Path());
    EXPECT_EQ(StoreView(store).glorpSets, (std::vector<std::string>{"Themes/default/Images/glorps_default.png*",
                                                                     folder.File("second.png")}));
    EXPECT_TRUE(store.GetCurrentPrefGlorpItem()->IsRelativePath());
    // A file that lists no backgrounds and no puzzle sets is taken as it is.
    EXPECT_TRUE(store.GetImageInfoPrefs().empty());
    // An empty list in an intact file counts as a choice, whereas a damaged list brings the
    // built-in sets back.
    EXPECT_TRUE(store.GetPzSetStoreList().empty());
    EXPECT_EQ(store.GetSelectedPuzzleSet(), nullptr);
}

// Without a file at start the window once puts back the built-in
// backgrounds; what is imported after that must outlive later windows.
TEST_F(PreferenceFileTest, BackgroundsImportedInAFirstRunAreKept) {
    const struct {
        const char* what;
        std::string file;  // at start; empty for none
    } cases[] = {
        {"no file", ""},
        {"another magic", "PRF16"},
        {"cut in the backgrounds", FreshFile().Data().substr(0, 200)},
    };
    for (const auto& c : cases) {
        // The round before saved a file here, which would otherwise spoil the case without one.
        std::filesystem::remove(folder.File(FILE_NAME));
        if (!c.file.empty())
            folder.Write(FILE_NAME, c.file);
        Preference store(&app, folder.Path());
        // The first window, which may still put the built-in backgrounds back. The changes have to
        // come after it.
        store.PreparePreferencePanel();
        store.AddImageInfoPref(UserFile("import.png").c_str(), true, true);
        store.GetImageInfoPrefs()[0]->SetEnabled(false);
        // A second restore would drop the import and switch the first background on again, so both
        // are checked: 31 built-in ones plus the import make 32.
        store.PreparePreferencePanel();
        ASSERT_EQ(store.GetImageInfoPrefs().size(), 32u) << c.what;
        EXPECT_FALSE(store.GetImageInfoPrefs()[0]->IsEnabled()) << c.what;
        ASSERT_TRUE(store.SavePreference());

        Preference back(&app, folder.Path());
        // A store that did read a file must not restore the list even in its first window.
        back.PreparePreferencePanel();
        EXPECT_EQ(StoreView(back).backgrounds.back(), folder.File("import.png") + " on imported") << c.what;
    }
}

TEST_F(PreferenceFileTest, SavingIntoAMissingFolderFailsAndKeepsNothing) {
    TempFolder parent;
    Preference store(&app, parent.Path() + "missing/");
    EXPECT_FALSE(store.SavePreference());
    // A failed save must not create the folder either.
    EXPECT_FALSE(parent.Exists("missing"));
}

// A settings file that is there but cannot be read gives the defaults, and
// the store never writes over it, whatever it is.
TEST_F(PreferenceFileTest, AFileThatIsThereButCannotBeReadIsNeverReplaced) {
    // Opening a FIFO the old way waits for a writer for ever.
    alarm(20);
    TempFolder empty;
    // The reference comes from a folder without any settings file. The view copies its values, so
    // it outlives the temporary store.
    const StoreView defaults(Preference(&app, empty.Path()));
    for (const UnreadablePath& c : UNREADABLE_PATHS) {
        if (!Applies(c))
            continue;
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the names checked at the end free of leftovers.
        TempFolder own;
        std::string path = own.File(FILE_NAME);
        ASSERT_TRUE(c.make(path));
        struct stat before {};
        // lstat looks at the path itself and does not follow a link, so a link that was replaced
        // by a file would be noticed.
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        Preference store(&app, own.Path());
        // The constructor cannot return an error, so the store keeps it for later.
        EXPECT_EQ(std::string(store.GetLoadError().Describe().GetText()), c.reason);
        EXPECT_TRUE(StoreView(store) == defaults);
        FileError error;
        // The save has to refuse for the same reason the read failed, even though the store holds
        // usable defaults.
        EXPECT_FALSE(store.SavePreference(&error));
        EXPECT_EQ(std::string(error.Describe().GetText()), c.reason);
        struct stat after {};
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        // Renaming a new file over the path would give another inode, while writing in place would
        // change the modification time checked next.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtime, before.st_mtime);
        // Apart from the settings path, only a name with .fifo added may be there, so a leftover
        // temporary file fails the check.
        EXPECT_TRUE(own.Names() == std::vector<std::string>{FILE_NAME} ||
                    own.Names() == (std::vector<std::string>{FILE_NAME, std::string(FILE_NAME) + ".fifo"}));
    }
    // Cancels the timer, or its signal would end the process during a later test.
    alarm(0);
}

// Users' files that became something else than a file are dropped like
// files that are gone, and checking them never waits.
TEST_F(PreferenceFileTest, RecordsOfUsersFilesThatAreNoLongerFilesAreDropped) {
    // If a check did wait on a FIFO, the signal after 20 seconds would end the run instead of
    // leaving it hanging.
    alarm(20);
    RecordingServices services;
    {
        Preference store(&app, folder.Path());
        store.SetServices(&services);
        store.PreparePreferencePanel();
        // These paths are still ordinary files while the store saves, so all the records get into
        // the settings file and the dropping has to happen on the next read.
        store.SetCurrentPrefGlorpItem(store.AddGlorpSet(UserFile("fifo.gbd").c_str()));
        store.AddGlorpSet(UserFile("folder.gbd").c_str());
        store.AddImageInfoPref(UserFile("fifo.png").c_str(), true, true);
        store.AddToPzSetList(UserFile("fifo.gpz").c_str(), false);
        services.selectedPuzzleRow = 0;
        store.MoveTemp2StoredPrefs();
        ASSERT_TRUE(store.SavePreference());
    }
    for (const char* name : {"fifo.gbd", "fifo.png", "fifo.gpz"}) {
        // mkfifo fails on a path that exists, so the ordinary file has to go first.
        std::filesystem::remove(folder.File(name));
        ASSERT_EQ(mkfifo(folder.File(name).c_str(), 0644), 0);
    }
    std::filesystem::remove(folder.File("folder.gbd"));
    std::filesystem::create_directory(folder.File("folder.gbd"));

    Preference back(&app, folder.Path());
    // Dropped records are no load error; the settings file itself was read in full.
    EXPECT_FALSE(back.GetLoadError().IsSet());
    StoreView view(back);
    EXPECT_EQ(view.glorpSets, std::vector<std::string>{"Themes/default/Images/glorps_default.png*"});
    EXPECT_EQ(view.backgrounds.size(), 31u);
    // The only puzzle set was dropped, and the list stays empty instead of being filled with the
    // built-in ones.
    EXPECT_TRUE(view.puzzleSets.empty());
    alarm(0);
}
