/*
 * Checks how a player profile counts games and ranks its five best scores per game type, and how
 * the manager lists profiles and tracks the active one. The manager cases build their own manager
 * and leave the shared instance alone, except for the last, which checks that the instance is one
 * and the same. Profiles are reached by index or by pointer, and a null active profile stands for
 * none chosen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "records/GameType.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"

namespace {

const GameType JOURNEY(PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM);
const GameType SPIDER(PLAYER_MULTI, MODE_SPIDER, DIFF_HARD);

}  // namespace

TEST(GlorpProfile, WinPercentageIsAFraction) {
    GlorpProfile profile("P", 1, 0, 0);
    // Dividing by the games played would be 0/0 here, so zero games needs its own answer.
    EXPECT_FLOAT_EQ(profile.GetWinPercentage(), 0.0f) << "nothing played, nothing won";
    profile.AddGamePlayed(true, JOURNEY, 10);
    profile.AddGamePlayed(false, JOURNEY, 10);
    EXPECT_FLOAT_EQ(profile.GetWinPercentage(), 0.5f);
}

TEST(GlorpProfile, AddGamePlayedCountsAndRanksScores) {
    GlorpProfile profile("P", 2, 0, 0);
    // Merely asking for the scores of a type lists it. SPIDER therefore comes before JOURNEY
    // below, although it was never played.
    profile.GetScores(SPIDER);
    profile.AddGamePlayed(false, JOURNEY, 300);
    EXPECT_EQ(profile.GetGamesPlayed(), 1);
    EXPECT_EQ(profile.GetGamesWon(), 0);
    EXPECT_EQ(profile.GetScores(JOURNEY), (std::vector<int>{300, 0, 0, 0, 0}));
    std::vector<GameType> types(profile.ValidTypesBegin(), profile.ValidTypesEnd());
    EXPECT_EQ(types, (std::vector<GameType>{SPIDER, JOURNEY}));

    profile.AddGamePlayed(true, JOURNEY, 300);
    EXPECT_EQ(profile.GetScores(JOURNEY), (std::vector<int>{300, 300, 0, 0, 0}));
    // Scores of zero or less still count as games played but take no place in the list, so the
    // total reaches 4 while the scores stay the same.
    profile.AddGamePlayed(false, JOURNEY, 0);
    profile.AddGamePlayed(false, JOURNEY, -5);
    EXPECT_EQ(profile.GetScores(JOURNEY), (std::vector<int>{300, 300, 0, 0, 0}));
    EXPECT_EQ(profile.GetGamesPlayed(), 4);
    EXPECT_EQ(profile.GetGamesWon(), 1);
    EXPECT_EQ(profile.ValidTypesCount(), 2);
}

TEST(GlorpProfile, NewScoreInsertsAndTheLastDrops) {
    GlorpProfile profile("P", 3, 0, 0);
    // The returned reference is the profile's own list, so assigning to it fills in the five
    // places directly.
    profile.GetScores(JOURNEY) = {500, 400, 300, 200, 100};
    profile.AddGamePlayed(false, JOURNEY, 350);
    EXPECT_EQ(profile.GetScores(JOURNEY), (std::vector<int>{500, 400, 350, 300, 200}));
    // A tie with fifth place changes nothing: with 200 in twice there would be six scores, and the
    // last drops.
    profile.AddGamePlayed(false, JOURNEY, 200);
    EXPECT_EQ(profile.GetScores(JOURNEY), (std::vector<int>{500, 400, 350, 300, 200}));
}

TEST(GlorpProfile, CountsStopAtTheTop) {
    // Counts as large as this can only come from a damaged file.
    GlorpProfile profile("P", 4, INT_MAX, INT_MAX);
    // One more than INT_MAX would overflow a signed int, so both counts have to stay where they
    // are.
    profile.AddGamePlayed(true, JOURNEY, 1);
    EXPECT_EQ(profile.GetGamesPlayed(), INT_MAX);
    EXPECT_EQ(profile.GetGamesWon(), INT_MAX);
}

TEST(ProfileManager, BuiltInProfilesInOrderNoneActive) {
    ProfileManager manager;
    manager.InitDefaultProfiles();
    const struct {
        const char* name;
        char avatar;
    } expected[] = {
        {"Tobb", 3}, {"Quorb", 6}, {"Kelvanta", 7}, {"Rumo", 5},
        {"Lirra", 1}, {"Wixlena", 2}, {"Brund", 4}, {"Grimbone", 8},
    };
    // Stops the test on a wrong count, because the loop dereferences each profile and an index
    // outside the list gives null.
    ASSERT_EQ(manager.GetProfileCount(), 8);
    for (int i = 0; i < 8; ++i) {
        GlorpProfile* profile = manager.GetProfileByIndex(i);
        EXPECT_EQ(profile->GetName(), expected[i].name);
        EXPECT_EQ(profile->GetAvatar(), expected[i].avatar);
        EXPECT_EQ(profile->GetGamesPlayed(), 0);
        EXPECT_EQ(profile->GetGamesWon(), 0);
        EXPECT_EQ(profile->ValidTypesCount(), 0);
    }
    EXPECT_EQ(manager.GetActiveProfile(), nullptr);
}

TEST(ProfileManager, IndexOutsideTheListMakesNoneActive) {
    ProfileManager manager;
    manager.InitDefaultProfiles();
    for (int index : {-1, 8, 9, 1000, INT_MAX, INT_MIN}) {
        // Selecting a valid profile before each round shows that the bad index itself clears the
        // choice. With eight profiles, 8 is the first index past the end.
        manager.SetActiveProfileByIndex(2);
        ASSERT_EQ(manager.GetActiveProfile(), manager.GetProfileByIndex(2));
        manager.SetActiveProfileByIndex(index);
        EXPECT_EQ(manager.GetActiveProfile(), nullptr) << index;
        EXPECT_EQ(manager.GetProfileByIndex(index), nullptr) << index;
    }
}

TEST(ProfileManager, ActiveProfileByPointerAndClearing) {
    ProfileManager manager;
    GlorpProfile* added = new GlorpProfile("Mine", 5, 1, 1);
    manager.AddProfile(added);
    manager.SetActiveProfile(added);
    EXPECT_EQ(manager.GetActiveProfile(), added);
    manager.SetActiveProfile(nullptr);
    EXPECT_EQ(manager.GetActiveProfile(), nullptr);
    manager.SetActiveProfile(added);
    // The profile is still active here, so clearing must reset the choice as well, or it would
    // point to a profile no longer in the list.
    manager.ClearProfiles();
    EXPECT_EQ(manager.GetProfileCount(), 0);
    EXPECT_EQ(manager.GetActiveProfile(), nullptr);
}

TEST(ProfileManager, GetInstanceIsOneManager) {
    EXPECT_EQ(ProfileManager::GetInstance(), ProfileManager::GetInstance());
}
