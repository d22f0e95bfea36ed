/*
 * Checks the exact bytes of the profiles file and how its reader treats odd input. The tests fill
 * a ProfileManager or build the bytes by hand, pass them through a temporary folder with
 * WrittenBytes or ReadBytes, and compare what comes out. The layout is the magic "GPR0", a profile
 * count, the profiles, and last the index of the active one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "records/GameType.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"
#include "records/ProfilesFile.h"
#include "records/RecordsTestFiles.h"

namespace {

const char FILE_NAME[] = "Profiles.dat";

// The bytes are read before the folder goes out of scope, which deletes it. A failed write is
// reported with EXPECT_TRUE, since an ASSERT can't be used in a function that returns a value.
std::string WrittenBytes(ProfileManager* manager) {
    TempFolder folder;
    EXPECT_TRUE(WriteGlorpProfiles(manager, folder.Path()));
    return folder.Read(FILE_NAME);
}

bool ReadBytes(ProfileManager* manager, const std::string& bytes) {
    TempFolder folder;
    folder.Write(FILE_NAME, bytes);
    return ReadGlorpProfiles(manager, folder.Path());
}

// One profile record: name, avatar, played, won and no score lists.
Bytes& AddPlainProfile(Bytes& bytes, const std::string& name, int avatar, int played, int won) {
    return bytes.Text(name).Int(avatar).Int(played).Int(won).Int(0);
}

}  // namespace

TEST(ProfilesFile, BuiltInProfilesByteImage) {
    ProfileManager manager;
    manager.InitDefaultProfiles();
    Bytes expected;
    expected.Raw("GPR0").Int(8);
    AddPlainProfile(expected, "Tobb", 3, 0, 0);
    AddPlainProfile(expected, "Quorb", 6, 0, 0);
    AddPlainProfile(expected, "Kelvanta", 7, 0, 0);
    AddPlainProfile(expected, "Rumo", 5, 0, 0);
    AddPlainProfile(expected, "Lirra", 1, 0, 0);
    AddPlainProfile(expected, "Wixlena", 2, 0, 0);
    AddPlainProfile(expected, "Brund", 4, 0, 0);
    AddPlainProfile(expected, "Grimbone", 8, 0, 0);
    // No profile has been made active, which is stored as -1.
    expected.Int(-1);
    EXPECT_EQ(WrittenBytes(&manager), expected.Data());
}

TEST(ProfilesFile, ScoreListsAndActiveIndexByteImage) {
    ProfileManager manager;
    GlorpProfile* first = new GlorpProfile("A", 2, 0, 0);
    GlorpProfile* second = new GlorpProfile("Bee", 8, 7, 3);
    manager.AddProfile(first);
    manager.AddProfile(second);
    // The profile is changed after AddProfile and the change must still reach the file, so the
    // manager has to hold this object and not a copy.
    second->GetScores(GameType(PLAYER_MULTI, MODE_TOURNAMENT, DIFF_CUSTOM)) = {9, 8, 7, 6, -5};
    // Asking for a list is enough to create it: it is written with five zeros although no score
    // was set.
    second->GetScores(GameType(PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_CHILD));
    manager.SetActiveProfile(second);
    Bytes expected;
    expected.Raw("GPR0").Int(2);
    AddPlainProfile(expected, "A", 2, 0, 0);
    expected.Text("Bee").Int(8).Int(7).Int(3).Int(2);
    // A list is three type numbers and five scores, so 1, 5, 5 stands for multiplayer, tournament
    // and custom.
    expected.Int(1).Int(5).Int(5).Int(9).Int(8).Int(7).Int(6).Int(-5);
    expected.Int(0).Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0);
    expected.Int(1);
    EXPECT_EQ(WrittenBytes(&manager), expected.Data());
}

TEST(ProfilesFile, WriteReadWriteKeepsEverything) {
    ProfileManager manager;
    manager.InitDefaultProfiles();
    GlorpProfile* player = manager.GetProfileByIndex(6);
    GameType b(PLAYER_SINGLE, MODE_PUZZLE, DIFF_EVIL);
    GameType a(PLAYER_MULTI, MODE_SPIDER, DIFF_EASY);
    // Games are added for b, then a, then b again. The types must come back as b, a, and the
    // scores of b best first, with 1300 ahead of the older 1200.
    player->AddGamePlayed(true, b, 1200);
    player->AddGamePlayed(false, a, 50);
    player->AddGamePlayed(false, b, 1300);
    manager.SetActiveProfileByIndex(6);
    std::string first = WrittenBytes(&manager);

    ProfileManager back;
    EXPECT_TRUE(ReadBytes(&back, first));
    ASSERT_EQ(back.GetProfileCount(), 8);
    EXPECT_EQ(back.GetActiveProfile(), back.GetProfileByIndex(6));
    GlorpProfile* read = back.GetProfileByIndex(6);
    EXPECT_EQ(read->GetName(), "Brund");
    EXPECT_EQ(read->GetGamesPlayed(), 3);
    EXPECT_EQ(read->GetGamesWon(), 1);
    std::vector<GameType> types(read->ValidTypesBegin(), read->ValidTypesEnd());
    EXPECT_EQ(types, (std::vector<GameType>{b, a}));
    EXPECT_EQ(read->GetScores(b), (std::vector<int>{1300, 1200, 0, 0, 0}));
    EXPECT_EQ(WrittenBytes(&back), first);
}

TEST(ProfilesFile, NoFileShortFileOrOtherMagicIsUnreadable) {
    // The length 8 is needed because a string made from the literal alone would end at its first
    // zero byte.
    const std::string files[] = {"", "G", "GPR", "GPR1", std::string("GHS0\0\0\0\0", 8)};
    for (const std::string& bytes : files) {
        ProfileManager manager;
        EXPECT_FALSE(ReadBytes(&manager, bytes)) << bytes;
        EXPECT_EQ(manager.GetProfileCount(), 0);
    }
    TempFolder empty;
    ProfileManager manager;
    EXPECT_FALSE(ReadGlorpProfiles(&manager, empty.Path()));
}

TEST(ProfilesFile, ZeroProfilesIsAValidFile) {
    Bytes file;
    file.Raw("GPR0").Int(0).Int(-1);
    ProfileManager manager;
    EXPECT_TRUE(ReadBytes(&manager, file.Data()));
    EXPECT_EQ(manager.GetProfileCount(), 0);
}

// With two profiles only 0 and 1 are valid, so 2 is the first index past the end. A bad index
// costs only the active profile: the read succeeds and keeps both.
TEST(ProfilesFile, ProfilesAreAppendedAndStoredIndexOutOfRangeMeansNone) {
    for (int active : {-1, 2, 3, INT_MAX, INT_MIN}) {
        Bytes file;
        file.Raw("GPR0").Int(2);
        AddPlainProfile(file, "One", 1, 0, 0);
        AddPlainProfile(file, "Two", 2, 0, 0);
        file.Int(active);
        ProfileManager manager;
        EXPECT_TRUE(ReadBytes(&manager, file.Data()));
        EXPECT_EQ(manager.GetProfileCount(), 2);
        EXPECT_EQ(manager.GetActiveProfile(), nullptr) << active;
    }
}

// 0x105 has the low byte 5 and gives 5, while 0x7FFFFFFF has 0xFF and INT_MIN has 0. A low byte
// outside 1 to 8 becomes 1.
TEST(ProfilesFile, AvatarIsTheLowByteAndMustBeAPiecePicture) {
    const struct {
        int stored;
        char expected;
    } cases[] = {
        {1, 1}, {8, 8}, {5, 5}, {0, 1}, {9, 1}, {-1, 1}, {127, 1},
        {0x105, 5}, {0x108, 8}, {0x7FFFFFFF, 1}, {INT_MIN, 1},
    };
    for (const auto& c : cases) {
        Bytes file;
        file.Raw("GPR0").Int(1);
        AddPlainProfile(file, "Pic", c.stored, 0, 0);
        file.Int(0);
        ProfileManager manager;
        ASSERT_TRUE(ReadBytes(&manager, file.Data()));
        ASSERT_EQ(manager.GetProfileCount(), 1);
        EXPECT_EQ(manager.GetProfileByIndex(0)->GetAvatar(), c.expected) << c.stored;
    }
}

TEST(ProfilesFile, ScoreListsOfUnknownTypesAreSkippedAndRepeatsReadOver) {
    Bytes file;
    file.Raw("GPR0").Int(1);
    file.Text("Lists").Int(3).Int(4).Int(2).Int(4);
    // The reader must step over all eight numbers of a skipped list, or the next one would be read
    // from the wrong place. The repeated journey list replaces the earlier scores and adds no
    // second type.
    file.Int(0).Int(7).Int(0).Int(1).Int(2).Int(3).Int(4).Int(5);       // mode 7: skipped
    file.Int(0).Int(3).Int(2).Int(10).Int(9).Int(8).Int(7).Int(6);      // journey, medium
    file.Int(1).Int(0).Int(-3).Int(1).Int(1).Int(1).Int(1).Int(1);      // difficulty -3: skipped
    file.Int(0).Int(3).Int(2).Int(20).Int(19).Int(18).Int(17).Int(16);  // journey again
    file.Int(0);
    ProfileManager manager;
    ASSERT_TRUE(ReadBytes(&manager, file.Data()));
    GlorpProfile* profile = manager.GetProfileByIndex(0);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->ValidTypesCount(), 1);
    EXPECT_EQ(profile->GetScores(GameType(PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM)),
              (std::vector<int>{20, 19, 18, 17, 16}));
    EXPECT_EQ(manager.GetActiveProfile(), profile);
}

TEST(ProfilesFile, WritingIntoAMissingFolderFails) {
    TempFolder folder;
    ProfileManager manager;
    manager.InitDefaultProfiles();
    // The writer must report the failure and not create the folder itself.
    EXPECT_FALSE(WriteGlorpProfiles(&manager, folder.Path() + "missing/"));
    EXPECT_FALSE(folder.Exists("missing"));
}
