/*
 * Writes the three record files without naming a folder and checks that they land in a Glorp
 * folder below XDG_DATA_HOME, then reads two of them back. Profiles and progress pass through
 * process-wide singletons, while scores go through the object handed in.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "records/GameType.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/ProfileManager.h"
#include "records/ProfilesFile.h"
#include "records/Progress.h"
#include "records/ProgressFile.h"
#include "records/RecordsTestFiles.h"

// The only test here that lets the file functions pick the per-user folder,
// which is fixed for the process once asked for.
TEST(DefaultFolder, FilesGoToThePerUserFolderAndUseTheSingletons) {
    TempFolder dataHome;
    // Has to run before the first write or read. The final 1 replaces a value the environment
    // already has.
    setenv("XDG_DATA_HOME", dataHome.Path().GetText(), 1);

    HighScores scores;
    scores.GetScoreTable(GameType())->RecordScore("Me", 10, false, false);
    ProfileManager* profiles = ProfileManager::GetInstance();
    profiles->ClearProfiles();
    profiles->InitDefaultProfiles();
    Progress::GetInstance()->GetProgress(GameType(PLAYER_SINGLE, MODE_JOURNEY, DIFF_EASY), 0)->level = 3;

    EXPECT_TRUE(WriteHighScores(&scores));
    EXPECT_TRUE(WriteGlorpProfiles());
    EXPECT_TRUE(WriteProgressData());
    EXPECT_TRUE(dataHome.Exists("Glorp/HighScores.dat"));
    EXPECT_TRUE(dataHome.Exists("Glorp/Profiles.dat"));
    EXPECT_TRUE(dataHome.Exists("Glorp/Progress.dat"));

    HighScores back;
    ReadHighScores(&back);
    EXPECT_EQ(back.GetScoreTable(GameType())->Begin()[0].name, "Me");
    // Emptied first, so the eight profiles counted below can only come from the file.
    profiles->ClearProfiles();
    EXPECT_TRUE(ReadGlorpProfiles());
    EXPECT_EQ(profiles->GetProfileCount(), 8);
    profiles->ClearProfiles();
}
