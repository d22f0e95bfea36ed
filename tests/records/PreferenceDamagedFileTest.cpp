/*
 * Feeds damaged settings files to the store and checks how much of each survives. Valid builds an
 * intact file with marks at the ends of its parts; the cases then cut it at each length or
 * overwrite one number in it. Read runs a file through a store and reduces the result to an
 * Outcome, checking on the way that a save, a read and a second save give the same bytes. What was
 * whole before the damage is kept, and what comes after falls back to the defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/FakeApplication.h"
#include "records/ImageInfoPref.h"
#include "records/Preference.h"
#include "records/PrefGlorpItem.h"
#include "records/PreferenceTestDoubles.h"
#include "records/PuzzleSetInfo.h"
#include "records/RecordsTestFiles.h"

namespace {

const char FILE_NAME[] = "PrefSaver.dat";

// A store read from `bytes`, reduced to what the cases compare.
struct Outcome {
    int magic;             // setting 9
    int user;
    size_t glorpSets;
    std::string title;
    size_t backgrounds;
    size_t puzzleSets;
    std::string selected;  // "(none)" when no puzzle set is selected
};

class PreferenceDamagedFileTest : public ::testing::Test {
protected:
    PreferenceDamagedFileTest() {
        app.SetSoundPlayer(&sound);
        // The records in Valid point to these files, which must exist because the store drops
        // records of users' files that are gone.
        folder.Write("mine.gbd", "x");
        folder.Write("mine.png", "x");
        folder.Write("mine.gpz", "x");
    }

    // A valid file with one user's record in each list and marks after the
    // settings, the account, each piece-set record, the music index, the
    // background list and the puzzle-set list.
    Bytes Valid() const {
        Bytes bytes;
        bytes.Raw("PRF17");
        for (int value : {1, 1, 1, 0, 1, 0, 0, 1, 1, 500, 1, 1, 100, 100})
            bytes.Int(value);
        // Marks are counted from here: 1 ends the settings, 2 the account, 3 and 4 the two
        // piece-set records, 5 the music index, 6 the backgrounds and 7 the puzzle sets.
        bytes.Mark().Int(77).Int(99).Mark();
        bytes.Int(2).Text("default").Int(0).Mark().Text(folder.File("mine.gbd")).Int(1).Mark();
        bytes.Int(3).Mark();
        bytes.Int(2).Text("Images/backgrounds/new/sky_512.png").Int(1).Int(0);
        bytes.Text(folder.File("mine.png")).Int(0).Int(1).Mark();
        bytes.Int(2).Text("Puzzles/default.gpz").Int(1).Int(0);
        bytes.Text(folder.File("mine.gpz")).Int(0).Int(1).Mark();
        return bytes;
    }

    Outcome Read(const std::string& bytes) {
        folder.Write(FILE_NAME, bytes);
        Preference store(&app, folder.Path());
        // Whatever the damage, there has to be a current piece set.
        EXPECT_NE(store.GetCurrentPrefGlorpItem(), nullptr);
        // Whatever was kept must write and read back the same.
        EXPECT_TRUE(store.SavePreference());
        std::string written = folder.Read(FILE_NAME);
        // This store starts from the file just saved, so its own save shows whether anything
        // changes on a second pass.
        Preference again(&app, folder.Path());
        EXPECT_TRUE(again.SavePreference());
        EXPECT_EQ(folder.Read(FILE_NAME), written);
        // May be null, which the last field turns into "(none)".
        PuzzleSetInfo* selected = store.GetSelectedPuzzleSet();
        return {store.GetPreferenceVar(PREF_MAGIC_FREQUENCY),
                store.GetPlayerData().user,
                store.GetPrefGlorpItemList().size(),
                store.GetSelectedBGMTitle().GetText(),
                store.GetImageInfoPrefs().size(),
                store.GetPzSetStoreList().size(),
                selected ? selected->GetPath().GetText() : "(none)"};
    }

    TempFolder folder{FastTempBase()};
    FakeApplication app;
    RecordingSoundPlayer sound;
};

// Works on its own copy and swaps four bytes for four, so the caller's bytes and the offsets
// behind the changed number stay valid.
std::string WithInt(std::string bytes, size_t offset, int value) {
    return bytes.replace(offset, 4, Bytes().Int(value).Data());
}

}  // namespace

TEST_F(PreferenceDamagedFileTest, CutAtEveryOffsetKeepsWhatWasWhole) {
    const Bytes valid = Valid();
    const std::string& whole = valid.Data();
    // The bound is inclusive, so the last round reads the file uncut.
    for (size_t length = 0; length <= whole.size(); ++length) {
        Outcome read = Read(whole.substr(0, length));
        int marks = valid.MarksWithin(length);
        // The settings are read one by one: number 9 is whole from byte 5 + 4 * 10 = 45 on, even
        // if later ones are cut off.
        EXPECT_EQ(read.magic, length >= 5 + 4 * (PREF_MAGIC_FREQUENCY + 1) ? 500 : 25) << length;
        EXPECT_EQ(read.user, marks >= 2 ? 77 : 0) << length;
        // A cut after the first record still gives one set, as the default is there in any case.
        // The second counts once its path and flag are complete.
        EXPECT_EQ(read.glorpSets, marks >= 4 ? 2u : 1u) << length;
        EXPECT_EQ(read.title, marks >= 5 ? "Kelvanta's Catch of the day" : "Random") << length;
        // This list is taken whole or not at all: a cut inside it brings back the 31 built-in
        // backgrounds, and the puzzle sets behave alike with their 71.
        EXPECT_EQ(read.backgrounds, marks >= 6 ? 2u : 31u) << length;
        EXPECT_EQ(read.puzzleSets, marks >= 7 ? 2u : 71u) << length;
        EXPECT_EQ(read.selected, marks >= 7 ? folder.File("mine.gpz") : "Puzzles/default.gpz") << length;
    }
}

TEST_F(PreferenceDamagedFileTest, ImpossibleCountsAndLengthsAreDamage) {
    const std::string valid = Valid().Data();
    // Offsets in the valid file.
    const size_t glorpCount = 5 + 56 + 8;
    // The first path's length follows the 4-byte count.
    const size_t firstPathLength = glorpCount + 4;
    // Skips the first record (length, the 7 letters of "default", flag) and then the second
    // (length, path, flag).
    const size_t musicIndex = firstPathLength + 4 + 7 + 4 + 4 + folder.File("mine.gbd").size() + 4;
    const size_t backgroundCount = musicIndex + 4;
    // Counted from the end: each of the two records has 12 bytes besides its path, for the length
    // and two flags, and 19 is the length of "Puzzles/default.gpz".
    const size_t puzzleCount = valid.size() - (2 * 12 + 19 + folder.File("mine.gpz").size()) - 4;
    // Guards the offset arithmetic: the first path starts 8 bytes on, after the count and its own
    // length.
    ASSERT_EQ(valid.substr(puzzleCount + 8, 19), "Puzzles/default.gpz");

    // Settings and account come before the lists, so they survive damage to the first list while
    // everything after it is the default.
    const Outcome builtInLists = {500, 77, 1, "Random", 31, 71, "Puzzles/default.gpz"};
    const struct {
        const char* what;
        std::string bytes;
        Outcome expected;
    } cases[] = {
        {"empty", "", {25, 0, 1, "Random", 31, 71, "Puzzles/default.gpz"}},
        {"short magic", "PRF1", {25, 0, 1, "Random", 31, 71, "Puzzles/default.gpz"}},
        {"other magic", "PRF18" + valid.substr(5), {25, 0, 1, "Random", 31, 71, "Puzzles/default.gpz"}},
        {"no piece-set record", WithInt(valid, glorpCount, 0), builtInLists},
        {"negative piece-set count", WithInt(valid, glorpCount, -1), builtInLists},
        {"huge piece-set count", WithInt(valid, glorpCount, 0x7FFFFFFF), {500, 77, 2, "Random", 31, 71,
                                                                           "Puzzles/default.gpz"}},
        {"negative path length", WithInt(valid, firstPathLength, -4), builtInLists},
        {"huge path length", WithInt(valid, firstPathLength, 0x7FFFFFF0), builtInLists},
        {"negative background count", WithInt(valid, backgroundCount, -2),
         {500, 77, 2, "Kelvanta's Catch of the day", 31, 71, "Puzzles/default.gpz"}},
        {"huge background count", WithInt(valid, backgroundCount, 0x40000000),
         {500, 77, 2, "Kelvanta's Catch of the day", 31, 71, "Puzzles/default.gpz"}},
        {"negative puzzle-set count", WithInt(valid, puzzleCount, -1),
         {500, 77, 2, "Kelvanta's Catch of the day", 2, 71, "Puzzles/default.gpz"}},
        {"puzzle-set count one too many", WithInt(valid, puzzleCount, 3),
         {500, 77, 2, "Kelvanta's Catch of the day", 2, 71, "Puzzles/default.gpz"}},
        {"bytes after the end", valid + "trailing bytes",
         {500, 77, 2, "Kelvanta's Catch of the day", 2, 2, folder.File("mine.gpz")}},
    };
    for (const auto& c : cases) {
        Outcome read = Read(c.bytes);
        EXPECT_EQ(read.magic, c.expected.magic) << c.what;
        EXPECT_EQ(read.user, c.expected.user) << c.what;
        EXPECT_EQ(read.glorpSets, c.expected.glorpSets) << c.what;
        EXPECT_EQ(read.title, c.expected.title) << c.what;
        EXPECT_EQ(read.backgrounds, c.expected.backgrounds) << c.what;
        EXPECT_EQ(read.puzzleSets, c.expected.puzzleSets) << c.what;
        EXPECT_EQ(read.selected, c.expected.selected) << c.what;
    }
}
