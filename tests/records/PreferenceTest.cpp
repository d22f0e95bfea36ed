/*
 * Checks a settings store by driving it as the preferences window would and comparing what reaches
 * its doubles, its getters and its saved file. Changes made through ChangePreferenceVar or
 * AddToPzSetList are working values; PressOk runs the checks that compare or warn and then moves
 * those values into the stored ones, which the getters report. PreparePreferencePanel starts a new
 * round from the stored state. Tests of saving build a second store on the same folder, so what it
 * reports must have come from the file. Each test gets a new folder, store and doubles, but
 * ProfileManager is one instance shared by them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/FakeApplication.h"
#include "asset/GameStateName.h"
#include "records/BuiltInPuzzleSets.h"
#include "records/GlorpProfile.h"
#include "records/ImageInfoPref.h"
#include "records/Preference.h"
#include "records/PrefGlorpItem.h"
#include "records/ProfileManager.h"
#include "records/PuzzleSetInfo.h"
#include "records/PreferenceTestDoubles.h"
#include "records/RecordsTestFiles.h"

namespace {

// Indexed by the PREF_ constants, so the order must match theirs; the 25 is the magic frequency.
// If PREF_VAR_COUNT grows, the language fills the missing tail with zeros, so a new setting with
// another default needs its value added here.
const int DEFAULTS[PREF_VAR_COUNT] = {0, 0, 1, 0, 1, 0, 0, 1, 1, 25, 1, 1, 100, 100};

// A store over an empty folder, with recording doubles around it.
class PreferenceTest : public ::testing::Test {
protected:
    PreferenceTest() {
        app.SetSoundPlayer(&sound);
        store.SetServices(&services);
    }

    // Applies OK as the preferences window's controller does.
    void PressOk() {
        // The order matters: sound and shop link calls go out only when a value differs from the
        // stored one, and MoveTemp2StoredPrefs makes the two equal, so it must come last.
        store.CheckAndChangeSound();
        store.CheckForGlorpGearLink();
        store.MoveTemp2StoredPrefs();
    }

    // Opens the window over the stored puzzle sets as the "Puzzle" tab
    // does, selecting the row of the selected set.
    void OpenWindow() {
        store.PreparePreferencePanel();
        // Row numbers restart at 0 here. The double keeps its old slots, so row 0 of this opening
        // has the same address as row 0 of the previous one.
        services.puzzleRowNames.clear();
        services.selectedPuzzleRow = -1;
        for (const RefPtr<PuzzleSetInfo>& entry : store.GetPzSetStoreList()) {
            store.AddToPzSetList(entry->GetPath(), entry->IsBuiltIn());
            // Matches by path, since two sets can show the same name. The row just added is the
            // last one, hence size minus 1; with no match the selection stays at -1, which the
            // double reports as null.
            if (store.GetSelectedPuzzleSet() && entry->GetPath() == store.GetSelectedPuzzleSet()->GetPath())
                services.selectedPuzzleRow = int(services.puzzleRowNames.size()) - 1;
        }
    }

    std::string SelectedPuzzlePath() const {
        return store.GetSelectedPuzzleSet() ? store.GetSelectedPuzzleSet()->GetPath().GetText() : "(none)";
    }

    // Fails the calling test if the store finds no path, and passes on through kind whether the
    // path is a package member or a file on disk.
    std::string BackgroundFor(AssetGroup::PathType* kind) const {
        SString path;
        EXPECT_TRUE(store.GetBackgroundPath(&path, kind));
        return path.GetText();
    }

    // Declaration order is a rule here: store is built from app and folder, so both must stand
    // above it. Destruction runs in reverse, so the store also goes before the doubles it points
    // to.
    TempFolder folder;
    FakeApplication app;
    RecordingSoundPlayer sound;
    RecordingServices services;
    Preference store{&app, folder.Path()};
};

}  // namespace

TEST_F(PreferenceTest, FreshStoreHoldsTheDefaults) {
    for (int index = 0; index < PREF_VAR_COUNT; ++index) {
        EXPECT_EQ(store.GetPreferenceVar(index), DEFAULTS[index]) << index;
    }
    // An assertion that stops the test, because the next lines index entry 0.
    ASSERT_EQ(store.GetPrefGlorpItemList().size(), 1u);
    EXPECT_EQ(store.GetCurrentPrefGlorpItem(), store.GetPrefGlorpItemList()[0].Get());
    EXPECT_EQ(store.GetCurrentPrefGlorpItem()->GetCustomGlorpPath(), "Themes/default/Images/glorps_default.png");
    EXPECT_TRUE(store.GetCurrentPrefGlorpItem()->IsRelativePath());
    EXPECT_FALSE(store.GetCurrentPrefGlorpItem()->IsCustomGlorpSet());

    ASSERT_EQ(store.GetImageInfoPrefs().size(), 31u);
    for (const RefPtr<ImageInfoPref>& background : store.GetImageInfoPrefs()) {
        EXPECT_TRUE(background->IsEnabled()) << background->GetPath().GetText();
        EXPECT_FALSE(background->IsImported()) << background->GetPath().GetText();
    }
    EXPECT_EQ(store.GetPzSetStoreList().size(), 71u);
    EXPECT_EQ(SelectedPuzzlePath(), "Puzzles/default.gpz");
    EXPECT_EQ(store.GetSelectedBGMTitle(), "Random");
    EXPECT_EQ(store.GetPlayerData().user, 0);
    EXPECT_EQ(store.GetPlayerData().pass, 0);
    // Everything above is read from a store that was only constructed, so the constructor alone
    // must supply the defaults. The last check shows that neither it nor Initialize writes a file.
    store.Initialize();
    EXPECT_FALSE(store.IsCheesy());
    EXPECT_FALSE(folder.Exists("PrefSaver.dat"));
}

TEST_F(PreferenceTest, BuiltInPuzzleSetsAreDistinctWithOneDefault) {
    // A set drops duplicates, so its size equals the table's count only if all file names differ.
    std::set<std::string> names(std::begin(BUILT_IN_PUZZLE_FILES), std::end(BUILT_IN_PUZZLE_FILES));
    EXPECT_EQ(names.size(), BUILT_IN_PUZZLE_COUNT);
    EXPECT_EQ(names.count("default.gpz"), 1u);
    for (const RefPtr<PuzzleSetInfo>& entry : store.GetPzSetStoreList()) {
        EXPECT_TRUE(entry->IsBuiltIn());
        EXPECT_EQ(entry->GetPath().Substring(0, 8), "Puzzles/");
        // Takes the last four characters: "Puzzles/default.gpz" has 19, so the substring starts at
        // 15 and is ".gpz".
        EXPECT_EQ(entry->GetPath().Substring(int(entry->GetPath().GetLength()) - 4), ".gpz");
    }
}

// Volumes are stored as percentages and sent as gains: 40 becomes 0.4 and 5 becomes 0.05. The
// effects switch is left alone and arrives as its default, 1.
TEST_F(PreferenceTest, InitializeAppliesTheStoredSoundSettings) {
    store.ChangePreferenceVar(PREF_MUSIC_ON, 0);
    store.ChangePreferenceVar(PREF_MUSIC_VOLUME, 40);
    store.ChangePreferenceVar(PREF_EFFECT_VOLUME, 5);
    store.ChangePreferenceVar(PREF_AIMER_ALWAYS, 1);
    store.MoveTemp2StoredPrefs();
    ASSERT_TRUE(store.SavePreference());

    Preference again(&app, folder.Path());
    // Clears the calls so that the list below holds only what Initialize sends, in that exact
    // order.
    sound.calls.clear();
    again.Initialize();
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"SetMusicEnabled 0", "SetEffectEnabled 1",
                                                     "SetMusicVolume 0.4", "SetEffectVolume 0.05"}));
    EXPECT_TRUE(again.IsCheesy());
}

// A stored 2, which no control writes, is on wherever the store acts on it.
TEST_F(PreferenceTest, ASwitchStoredAsTwoIsOn) {
    for (int setting : {PREF_MUSIC_ON, PREF_EFFECTS_ON, PREF_AIMER_ALWAYS, PREF_CHEESY_WARNING})
        store.ChangePreferenceVar(setting, 2);
    store.MoveTemp2StoredPrefs();
    ASSERT_TRUE(store.SavePreference());

    Preference again(&app, folder.Path());
    sound.calls.clear();
    again.SetServices(&services);
    again.Initialize();
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"SetMusicEnabled 1", "SetEffectEnabled 1",
                                                     "SetMusicVolume 1", "SetEffectVolume 1"}));
    EXPECT_TRUE(again.IsCheesy());
    services.messages.clear();
    again.PreparePreferencePanel();
    // The same three steps as PressOk, written out because PressOk acts on the fixture's store and
    // not on this one.
    again.CheckAndChangeSound();
    again.CheckForGlorpGearLink();
    again.MoveTemp2StoredPrefs();
    EXPECT_EQ(services.messages.size(), 1u) << "no cheesy warning";
}

TEST_F(PreferenceTest, WorkingValuesTakeEffectOnlyAtOk) {
    services.messages.clear();
    store.ChangePreferenceVar(PREF_CHEESY_WARNING, 1);
    store.ChangePreferenceVar(PREF_MAGIC_FREQUENCY, 2000);
    // GetPreferenceVar and IsCheesy answer from the stored values, so both still show the default
    // until OK.
    EXPECT_EQ(store.GetPreferenceVar(PREF_MAGIC_FREQUENCY), 25);
    EXPECT_FALSE(store.IsCheesy());
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_MAGIC_FREQUENCY), 2000);
    EXPECT_TRUE(store.IsCheesy());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Warning");
    EXPECT_EQ(services.messages[0].text, "Your current preference settings will earn you a cheesy score.  ");
    // Putting back the built-in backgrounds leaves the settings' verdict alone.
    store.PreparePreferencePanel();
    EXPECT_TRUE(store.IsCheesy());
}

// PreparePreferencePanel copies the stored values over the working ones. Without that, the OK that
// follows would store the abandoned 1.
TEST_F(PreferenceTest, OpeningTheWindowDiscardsUnconfirmedChanges) {
    store.ChangePreferenceVar(PREF_GONG_SOUND, 1);
    store.PreparePreferencePanel();
    PressOk();
    EXPECT_EQ(store.GetPreferenceVar(PREF_GONG_SOUND), 0);
}

TEST_F(PreferenceTest, OkWarnsAboutCheesyScoresAndProfiles) {
    const char* cheesy = CHEESY_WARNING_TEXT;
    const char* profile = PROFILE_WARNING_TEXT;
    const char* both = BOTH_WARNINGS_TEXT;
    // A warning needs both its switch and its cause: an active profile for one, always-on aimer or
    // a high magic frequency for the other. In {1, 1, 0, 25, true} both switches are on, but 25 is
    // not cheesy, so only the profile text appears; with 500 the combined text does. The rows
    // place the limit between 25 and 100 without fixing it.
    const struct {
        int profileWarning;
        int cheesyWarning;
        int aimerAlways;
        int magic;
        bool activeProfile;
        const char* expected;  // null: no message
    } cases[] = {
        {0, 0, 1, 2000, true, nullptr}, {0, 1, 0, 25, true, nullptr}, {0, 1, 1, 25, false, cheesy},
        {0, 1, 0, 100, true, cheesy},   {1, 0, 1, 2000, true, profile}, {1, 0, 0, 0, false, nullptr},
        {1, 1, 0, 25, true, profile},   {1, 1, 0, 500, true, both},
    };
    ProfileManager* profiles = ProfileManager::GetInstance();
    for (const auto& c : cases) {
        // The manager outlives each case, so a profile activated by the previous row would
        // otherwise still count in this one.
        profiles->ClearProfiles();
        if (c.activeProfile) {
            profiles->AddProfile(new GlorpProfile("Tobb", 2, 0, 0));
            profiles->SetActiveProfileByIndex(0);
        }
        services.messages.clear();
        store.ChangePreferenceVar(PREF_PROFILE_WARNING, c.profileWarning);
        store.ChangePreferenceVar(PREF_CHEESY_WARNING, c.cheesyWarning);
        store.ChangePreferenceVar(PREF_AIMER_ALWAYS, c.aimerAlways);
        store.ChangePreferenceVar(PREF_MAGIC_FREQUENCY, c.magic);
        PressOk();
        if (!c.expected) {
            // The streamed text is evaluated only when the expectation fails, that is, when there
            // is a message, so messages[0] is not read from an empty list.
            EXPECT_TRUE(services.messages.empty()) << services.messages[0].text;
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].title, "Warning");
        EXPECT_EQ(services.messages[0].text, c.expected);
    }
    // Leaves no active profile behind for later tests in the same process.
    profiles->ClearProfiles();
}

TEST_F(PreferenceTest, OkSendsOnlyChangedSoundSettings) {
    // The rows run in order on one store and build on each other. Music is switched off by the
    // third and so can be switched on by the fifth; the second volume of 40 equals the value
    // stored by the first row and sends nothing. The last row changes a setting that is not about
    // sound.
    const struct {
        int index;
        int value;
        const char* call;  // null: nothing sent
    } cases[] = {
        {PREF_MUSIC_VOLUME, 40, "SetMusicVolume 0.4"},  {PREF_EFFECT_VOLUME, 0, "SetEffectVolume 0"},
        {PREF_MUSIC_ON, 0, "SetMusicEnabled 0"},        {PREF_EFFECTS_ON, 0, "SetEffectEnabled 0"},
        {PREF_MUSIC_ON, 1, "SetMusicEnabled 1"},        {PREF_MUSIC_VOLUME, 40, nullptr},
        {PREF_DANGER_FLASH, 0, nullptr},
    };
    for (const auto& c : cases) {
        sound.calls.clear();
        store.ChangePreferenceVar(c.index, c.value);
        PressOk();
        std::vector<std::string> expected;
        if (c.call)
            expected.push_back(c.call);
        EXPECT_EQ(sound.calls, expected) << c.index << " = " << c.value;
    }
}

TEST_F(PreferenceTest, ShopLinksFollowTheSettingOnTheRegisteredMenu) {
    store.ChangePreferenceVar(PREF_GEAR_LINKS, 0);
    PressOk();
    EXPECT_TRUE(services.menuCalls.empty());  // no menu registered yet

    store.SetMainMenuState(RecordingServices::Menu());
    store.ChangePreferenceVar(PREF_GEAR_LINKS, 1);
    // The first OK sees the setting go from 0 to 1 and shows the links; the second finds no change
    // and must add no call.
    PressOk();
    PressOk();
    store.ChangePreferenceVar(PREF_GEAR_LINKS, 0);
    PressOk();
    EXPECT_EQ(services.menuCalls, (std::vector<std::string>{"Show", "Hide"}));
}

// The title is stored at OK whatever the game state, but the menu is told only while the main menu
// is the current state.
TEST_F(PreferenceTest, OkTakesTheMusicTitleAndTellsTheMenuWhenItIsCurrent) {
    store.SetMainMenuState(RecordingServices::Menu());
    store.SetGameState(RecordingServices::State());
    services.stateName = STATE_GAMEPLAY;
    services.musicName = "Lirra Breeze";
    PressOk();
    EXPECT_EQ(store.GetSelectedBGMTitle(), "Lirra Breeze");
    EXPECT_TRUE(services.menuCalls.empty());

    services.stateName = STATE_MAIN_MENU;
    services.musicName = "Rumo's Glide";
    PressOk();
    EXPECT_EQ(store.GetSelectedBGMTitle(), "Rumo's Glide");
    EXPECT_EQ(services.menuCalls, (std::vector<std::string>{"Title"}));

    // A title the table lacks keeps the title and its row together.
    services.musicName = "No Such Track";
    PressOk();
    EXPECT_EQ(store.GetSelectedBGMTitle(), "Rumo's Glide");
    // Stepping on shows where the store's position in the table is: from "Rumo's Glide" at 1 the
    // next is 2. Had the unknown title moved the position, another title would come up here.
    store.IncrementBGMTitle();
    EXPECT_EQ(store.GetSelectedBGMTitle(), "Tobb's City Diner");
}

TEST_F(PreferenceTest, RemovingAPieceSetFallsBackToTheDefault) {
    PrefGlorpItem* defaultSet = store.GetCurrentPrefGlorpItem();
    PrefGlorpItem* mine = store.AddGlorpSet("/home/me/mine.gbd");
    EXPECT_FALSE(mine->IsRelativePath());
    store.AddGlorpSet("/home/me/other.png", false);
    store.AddToListAppearPref(mine);
    EXPECT_EQ(services.glorpRows, (std::vector<PrefGlorpItem*>{mine}));

    store.SetCurrentPrefGlorpItem(mine);
    // The entry's address serves as a ready-made distinct row handle. It is only compared, never
    // dereferenced, so it can still be checked after the entry is removed.
    GlorpBuilderListBoxItem* row = Handle<GlorpBuilderListBoxItem>(mine);
    store.SetAppearanceListBoxItem(row, mine);
    store.RemovePrefGlorpItem();
    EXPECT_EQ(store.GetCurrentPrefGlorpItem(), defaultSet);
    // Of default, mine and other, the middle entry is gone, so other moves up to index 1.
    ASSERT_EQ(store.GetPrefGlorpItemList().size(), 2u);
    EXPECT_EQ(store.GetPrefGlorpItemList()[1]->GetCustomGlorpPath(), "/home/me/other.png");
    EXPECT_EQ(services.removedGlorpRows, (std::vector<GlorpBuilderListBoxItem*>{row}));
    EXPECT_TRUE(services.messages.empty());

    // No row is selected any more, so the removal falls on the current set, which is now the
    // default; that is refused with a message and no row is taken away.
    store.RemovePrefGlorpItem();
    EXPECT_EQ(store.GetPrefGlorpItemList().size(), 2u);
    EXPECT_EQ(store.GetCurrentPrefGlorpItem(), defaultSet);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Custom Glorp");
    EXPECT_EQ(services.messages[0].text, "You cannot remove the default glorp set.  ");
    EXPECT_EQ(services.removedGlorpRows.size(), 1u);
}

// A selected row that is not the current set's (its sheet failed): that
// entry goes, and the set played with stays.
TEST_F(PreferenceTest, RemovingTakesTheSelectedEntryEvenWhenAnotherIsCurrent) {
    // Current and selected differ on purpose: played is in use while the list's selection is on
    // broken.
    PrefGlorpItem* played = store.AddGlorpSet("/home/me/played.png");
    PrefGlorpItem* broken = store.AddGlorpSet("/home/me/broken.png");
    store.SetCurrentPrefGlorpItem(played);
    GlorpBuilderListBoxItem* row = Handle<GlorpBuilderListBoxItem>(broken);
    store.SetAppearanceListBoxItem(row, broken);
    EXPECT_EQ(store.GetSelectedPrefGlorpItem(), broken);
    store.RemovePrefGlorpItem();
    EXPECT_EQ(store.GetCurrentPrefGlorpItem(), played);
    ASSERT_EQ(store.GetPrefGlorpItemList().size(), 2u);
    EXPECT_EQ(store.GetPrefGlorpItemList()[1].Get(), played);
    EXPECT_EQ(services.removedGlorpRows, (std::vector<GlorpBuilderListBoxItem*>{row}));
    // Nothing selected now: the current entry stands in.
    EXPECT_EQ(store.GetSelectedPrefGlorpItem(), played);
}

TEST_F(PreferenceTest, BackgroundForPlayComesFromTheEnabledList) {
    // Preset to the value not expected first, so the check for PACKAGE_MEMBER proves that the
    // store wrote it.
    AssetGroup::PathType kind = AssetGroup::DISK_FILE;
    for (const RefPtr<ImageInfoPref>& background : store.GetImageInfoPrefs())
        background->SetEnabled(false);
    // With every background disabled the draw has no candidates, and the blank image from the
    // package is the fallback.
    store.Initialize();
    EXPECT_EQ(BackgroundFor(&kind), "Images/backgrounds/new/blank_64.png");
    EXPECT_EQ(kind, AssetGroup::PACKAGE_MEMBER);

    RefPtr<ImageInfoPref> imported = MakeRef<ImageInfoPref>();
    imported->SetPath("/home/me/beach.png");
    imported->SetImported(true);
    store.AddImageInfoPref(imported.Get());
    // Switches and imports reach play at the next OK.
    EXPECT_EQ(BackgroundFor(&kind), "Images/backgrounds/new/blank_64.png");
    // The import is now the only enabled background, so the random draw has a single possible
    // result.
    store.MoveTemp2StoredPrefs();
    EXPECT_EQ(BackgroundFor(&kind), "/home/me/beach.png");
    EXPECT_EQ(kind, AssetGroup::DISK_FILE);

    // Unlike switching and importing, a removal reaches play at once, without an OK.
    store.RemoveBackgroundPath("/home/me/beach.png");
    EXPECT_EQ(store.GetImageInfoPrefs().size(), 31u);
    EXPECT_EQ(BackgroundFor(&kind), "Images/backgrounds/new/blank_64.png");
}

// The draw is seeded from the time in whole seconds, so two requests within the same second must
// give the same background.
TEST_F(PreferenceTest, BackgroundsDrawnInOneSecondAgree) {
    store.Initialize();
    AssetGroup::PathType kind;
    // Retried across a change of second, which would reseed the second draw.
    bool agreed = false;
    for (int attempt = 0; attempt < 3 && !agreed; ++attempt)
        agreed = BackgroundFor(&kind) == BackgroundFor(&kind);
    EXPECT_TRUE(agreed);
    EXPECT_EQ(kind, AssetGroup::PACKAGE_MEMBER);
}

TEST_F(PreferenceTest, OkTakesThePuzzleSetsAndTheSelectedRowsOwnEntry) {
    OpenWindow();
    EXPECT_EQ(services.puzzleRowNames.size(), 71u);
    EXPECT_EQ(services.puzzleRowNames[0], "default");
    EXPECT_GE(app.GetRepaintCount(), 71);
    // A user's set named like the built-in default, listed after it.
    StringListBoxItem* row = store.AddToPzSetList("/home/me/default.gpz", false);
    // The built-in sets occupy rows 0 to 70, so the added one is row 71.
    EXPECT_EQ(row, services.PuzzleRow(71));
    // The row shows the file name without folder and ending, so two rows now read "default". The
    // store therefore has to find the chosen set by its row, not by its name.
    EXPECT_EQ(services.puzzleRowNames[71], "default");

    services.selectedPuzzleRow = 71;
    PressOk();
    EXPECT_EQ(store.GetPzSetStoreList().size(), 72u);
    EXPECT_EQ(SelectedPuzzlePath(), "/home/me/default.gpz");
    EXPECT_FALSE(store.GetSelectedPuzzleSet()->IsBuiltIn());

    OpenWindow();
    services.selectedPuzzleRow = 0;
    PressOk();
    EXPECT_EQ(SelectedPuzzlePath(), "Puzzles/default.gpz");
    EXPECT_TRUE(store.GetSelectedPuzzleSet()->IsBuiltIn());
}

TEST_F(PreferenceTest, OkWithoutASelectedRowKeepsASensibleSelection) {
    // The cases step through the fallbacks in order: the previous selection if its path is still
    // listed, else the default set, else the first row, else nothing when the list is empty.
    const struct {
        const char* previous;           // the selection before OK, from the rows below
        std::vector<const char*> rows;  // the "Puzzle" tab's rows at OK, none selected
        const char* expected;
    } cases[] = {
        {"/home/me/a.gpz", {"Puzzles/x.gpz", "/home/me/a.gpz"}, "/home/me/a.gpz"},
        {"/home/me/a.gpz", {"Puzzles/x.gpz", "Puzzles/default.gpz"}, "Puzzles/default.gpz"},
        {"/home/me/a.gpz", {"Puzzles/x.gpz", "Puzzles/y.gpz"}, "Puzzles/x.gpz"},
        {"/home/me/a.gpz", {}, "(none)"},
    };
    for (const auto& c : cases) {
        // Plants the previous selection through a real OK. Row names are not cleared between
        // cases, so the index is taken from the current size rather than assumed to be 0.
        store.PreparePreferencePanel();
        store.AddToPzSetList(c.previous, false);
        services.selectedPuzzleRow = int(services.puzzleRowNames.size()) - 1;
        PressOk();
        ASSERT_EQ(SelectedPuzzlePath(), c.previous);

        store.PreparePreferencePanel();
        // Paths that start with a slash are the user's own files; the others are passed as
        // built-in.
        for (const char* path : c.rows)
            store.AddToPzSetList(path, path[0] != '/');
        services.selectedPuzzleRow = -1;
        PressOk();
        EXPECT_EQ(SelectedPuzzlePath(), c.expected);
        // OK replaces the stored list with the rows of this opening instead of adding to it, so
        // the last case leaves it empty.
        EXPECT_EQ(store.GetPzSetStoreList().size(), c.rows.size());
    }
}

TEST_F(PreferenceTest, MusicTitlesCycleThroughTheTable) {
    const char* titles[] = {"Random",          "Rumo's Glide", "Tobb's City Diner", "Kelvanta's Catch of the day",
                            "Brundy Pyramids", "Lirra Breeze", "Quorbed Forest"};
    // Fourteen steps are two full rounds of the seven titles: step 7 wraps to index 0, "Random",
    // and step 8 is at 1 again.
    for (int step = 1; step <= 14; ++step) {
        store.IncrementBGMTitle();
        EXPECT_EQ(store.GetSelectedBGMTitle(), titles[step % 7]) << step;
        EXPECT_EQ(store.GetSelectedBGMTitle(), Preference::GetBGMTitle(step % 7));
    }
}

TEST_F(PreferenceTest, MusicPathsComeFromTheTable) {
    // Titles must match exactly. One title and its file name differ in capitals, so looking up the
    // file's spelling finds nothing and yields an empty path, as does an empty title.
    const struct {
        const char* title;
        const char* path;
    } cases[] = {
        {"Rumo's Glide", "BGM/Rumo's Glide.ogg"},
        {"Tobb's City Diner", "BGM/Tobb's City Diner.ogg"},
        {"Kelvanta's Catch of the day", "BGM/Kelvanta's Catch Of The Day.ogg"},
        {"Brundy Pyramids", "BGM/Brundy Pyramids.ogg"},
        {"Lirra Breeze", "BGM/Lirra Breeze.ogg"},
        {"Quorbed Forest", "BGM/Quorbed Forest.ogg"},
        {"Kelvanta's Catch Of The Day", ""},
        {"", ""},
    };
    std::set<std::string> tracks;
    for (const auto& c : cases) {
        EXPECT_EQ(Preference::GetSelectedBGMPath(c.title), c.path) << c.title;
        // Only the six real tracks are collected; an empty path in the set would let a failed
        // random pick pass below.
        if (*c.path)
            tracks.insert(c.path);
    }
    // The picks are random, so they are tested for membership, repeatedly, and not for a
    // particular track.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(tracks.count(Preference::GetRandomBGMPath().GetText()), 1u);
        EXPECT_EQ(tracks.count(Preference::GetSelectedBGMPath("Random").GetText()), 1u);
    }
    // A new store's title is "Random", so this too may be any of the tracks; after one step the
    // title is fixed and so is the path.
    EXPECT_EQ(tracks.count(store.GetSelectedBGMPath().GetText()), 1u);
    store.IncrementBGMTitle();
    EXPECT_EQ(store.GetSelectedBGMPath(), "BGM/Rumo's Glide.ogg");
}

// Show with a tab and Show without one must reach different calls of the services, in the order
// made.
TEST_F(PreferenceTest, ShowAndHideGoToTheWindowOfTheServices) {
    store.Show();
    store.Show(PREFERENCE_TAB_PUZZLE);
    store.Hide();
    EXPECT_EQ(services.windowCalls, (std::vector<std::string>{"Show", "Show Puzzle", "Hide"}));
}
