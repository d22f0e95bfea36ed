/*
 * Checks the rules of the journey mode level by level against a table of eighteen levels, and then
 * through the model and board built from those rules. A test first puts the arguments and the
 * saved record in place, then builds the rules and moves them to a level, then builds a model,
 * which takes the rules as they stand. The rules' callbacks are called directly, and their effects
 * are read from a recording screen and from the saved progress. That progress lives in a singleton
 * shared by the tests, so the fixture clears it before each one.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/FakeApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetIO.h"
#include "asset/AssetLoader.h"
#include "board/BoardInvariant.h"
#include "board/BoardLayout.h"
#include "board/FakeGameplayScreen.h"
#include "board/GameModel.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/JourneyRules.h"
#include "records/Progress.h"

namespace {

// Stands in for the screen that shows the journey map. The override only records its arguments and
// advances nothing, so a test can tell a request for the map from a direct move to the next level.
class MapRecordingScreen : public FakeGameplayScreen {
public:
    void ShowMapDisplay(int segments, int mapImage, int linesImage, int glowImage) override
    {
        maps.push_back({segments, mapImage, linesImage, glowImage});
    }

    std::vector<std::array<int, 4>> maps;  // segments and the three image handles
};

// Key of the progress record that the tests write and read. The fixture puts the same three values
// into the arguments, so that the rules and the tests speak of the same record.
const GameType JOURNEY_TYPE{PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM};

// What one level is expected to have. startRows counts the filled rows from the top, and skulls
// says how many of the pieces in those rows are skulls, not how many come on top of them.
struct LevelRow {
    int dangerMax;
    int cols;
    int rows;
    int startRows;
    int skulls;
    int glorpsAllowed;
    const char* music;
};

const char* const TRACK_1 = "BGM/Lirra Breeze.ogg";
const char* const TRACK_2 = "BGM/Kelvanta's Catch Of The Day.ogg";
const char* const TRACK_3 = "BGM/Quorbed Forest.ogg";
const char* const TRACK_4 = "BGM/Rumo's Glide.ogg";
const char* const TRACK_5 = "BGM/Brundy Pyramids.ogg";
const char* const TRACK_6 = "BGM/Tobb's City Diner.ogg";

// Indexed by level from 0. Skulls begin at index 9, and the track changes after each third level.
// Indexes 14 to 17 share one board setup, so only the background and, from 15 on, the track tell
// them apart.
const LevelRow LEVELS[] = {
    {16, 8, 10, 4, 0, 75, TRACK_1},   {15, 9, 10, 4, 0, 80, TRACK_1},   {14, 10, 10, 4, 0, 85, TRACK_1},
    {13, 13, 10, 5, 0, 100, TRACK_2}, {12, 14, 10, 5, 0, 100, TRACK_2}, {11, 15, 10, 5, 0, 100, TRACK_2},
    {8, 16, 14, 8, 0, 150, TRACK_3},  {8, 17, 14, 8, 0, 150, TRACK_3},  {8, 16, 14, 8, 0, 150, TRACK_3},
    {7, 14, 14, 8, 4, 200, TRACK_4},  {7, 14, 14, 8, 5, 200, TRACK_4},  {7, 15, 14, 8, 6, 200, TRACK_4},
    {6, 15, 14, 9, 7, 230, TRACK_5},  {6, 16, 14, 9, 8, 260, TRACK_5},  {6, 17, 14, 9, 9, 300, TRACK_5},
    {6, 17, 14, 9, 9, 300, TRACK_6},  {6, 17, 14, 9, 9, 300, TRACK_6},  {6, 17, 14, 9, 9, 300, TRACK_6},
};
const int LEVEL_COUNT = int(sizeof(LEVELS) / sizeof(LEVELS[0]));

// The number in the file name is the level index from 0, so the first level uses bg0.png and the
// eighteenth bg17.png.
std::string Background(int level)
{
    return "Images/journey/bg" + std::to_string(level) + ".png";
}

class JourneyTest : public ::testing::Test {
protected:
    JourneyTest()
    {
        screen.gameType = JOURNEY_TYPE;
        args.playerMode = PLAYER_SINGLE;
        args.gameMode = MODE_JOURNEY;
        args.difficulty = DIFF_MEDIUM;
        args.gameNumber = 4242;
        // The record outlives the fixture, so whatever an earlier test saved has to be wiped here.
        SaveProgress(0, 0);
        app.SetTime(1000);
    }

    static void SaveProgress(int level, int score)
    {
        // Writes through the pointer to the singleton's own record; no separate save step follows.
        ProgressData* progress = Progress::GetInstance()->GetProgress(JOURNEY_TYPE, 0);
        progress->level = level;
        progress->score = score;
    }

    // Returns a copy, so a value taken here does not follow later changes to the record.
    static ProgressData SavedProgress() { return *Progress::GetInstance()->GetProgress(JOURNEY_TYPE, 0); }

    // Builds fresh rules and advances them level times. The count is relative to where the rules
    // begin: a new journey begins at 0, a continued one at its saved level. Set args and the saved
    // record before the call.
    JourneyRules* MakeRules(int level = 0)
    {
        rules = MakeRef<JourneyRules>(&args);
        for (int i = 0; i < level; ++i) {
            rules->AdvanceLevel();
        }
        return rules.Get();
    }

    GameModel* MakeModel(int seed, int startScore = 0)
    {
        // The old model has to go first. Plain assignment would build the new one while the old
        // one was still alive, with both working on the same app and screen.
        model.reset();
        model = std::make_unique<GameModel>(&app, &screen, rules.Get(), seed, startScore);
        return model.get();
    }

    // Members are destroyed in reverse order, so the model goes before the rules, screen and app
    // it was given. Keep it last.
    FakeApplication app;
    MapRecordingScreen screen;
    GameplayStateArgs args;
    RefPtr<JourneyRules> rules;
    std::unique_ptr<GameModel> model;
};

// The rows of pieces at the top, the skulls among them, nothing below.
void ExpectLevelBoard(GlorpBoard* board, const LevelRow& level)
{
    // Counted over the whole board and compared at the end, so two draws that fell on the same
    // cell would show up as a missing skull.
    int skulls = 0;
    for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
        for (int col = 0; col < board->GetColCount(); ++col) {
            Glorp glorp = board->GetGlorpAt(row, col)->glorp;
            // Below the start rows a cell must be empty, and the checks on the kind of piece do
            // not apply.
            if (row >= level.startRows) {
                EXPECT_TRUE(glorp.IsEmpty()) << row << "," << col;
                continue;
            }
            EXPECT_TRUE(glorp.IsNormal() || glorp.kind == GLORP_SKULL) << row << "," << col;
            if (glorp.kind == GLORP_SKULL) {
                ++skulls;
                // With 8 start rows and 14 columns, as at index 9, skulls may lie in rows 0 to 6
                // and columns 0 to 12.
                EXPECT_LT(row, level.startRows - 1) << "skull in the last start row";
                EXPECT_LT(col, level.cols - 1) << "skull in the last column";
            }
        }
    }
    EXPECT_EQ(skulls, level.skulls);
    EXPECT_TRUE(BoardInvariantsHold(board));
}

TEST_F(JourneyTest, EveryLevelHasItsBoardBackgroundAndTrack)
{
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        SCOPED_TRACE(level);
        const LevelRow& expected = LEVELS[level];
        // Starts again from level 0 on each pass, so level 5 is reached by five advances.
        MakeRules(level);
        EXPECT_EQ(rules->GetBoardRows(), expected.rows);
        EXPECT_EQ(rules->GetBoardCols(), expected.cols);
        EXPECT_EQ(rules->GetDangerIncrements(), expected.dangerMax);
        EXPECT_EQ(rules->GetGlorpsAllowed(), expected.glorpsAllowed);
        EXPECT_STREQ(rules->GetBackgroundPath().GetText(), Background(level).c_str());
        EXPECT_STREQ(rules->GetMusicPath().GetText(), expected.music);
        EXPECT_STREQ(rules->GetCaption().GetText(), "#4242");
        // True even at the last index, because the journey goes on by repeating that level.
        EXPECT_TRUE(rules->HasNextLevel());

        MakeModel(900 + level);
        EXPECT_EQ(model->GetBoard()->GetRowCount(), expected.rows);
        EXPECT_EQ(model->GetBoard()->GetColCount(), expected.cols);
        EXPECT_EQ(model->GetDangerMax(), expected.dangerMax);
        EXPECT_EQ(model->GetScore(), 0);
        ExpectLevelBoard(model->GetBoard(), expected);
    }
}

TEST_F(JourneyTest, SkullsAreAllPlacedOnDistinctCellsWhateverTheGameNumber)
{
    // The skull levels draw again whenever a draw meets a skull, so every
    // game number gets its full count.
    for (int level = 9; level < LEVEL_COUNT; ++level) {
        // Index 9 is the first level with skulls. The rules are built once per level and serve all
        // forty seeds.
        MakeRules(level);
        for (int seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            MakeModel(seed);
            ExpectLevelBoard(model->GetBoard(), LEVELS[level]);
        }
    }
}

TEST_F(JourneyTest, TheGameNumberReplaysTheBoard)
{
    // Index 10 has five skulls among its pieces, so the comparison covers their places as well as
    // the colours.
    MakeRules(10);
    // The board is read into strings at once, because the next MakeModel destroys the model that
    // owns it.
    std::vector<std::string> first = ReadBoard(MakeModel(31337)->GetBoard());
    EXPECT_EQ(ReadBoard(MakeModel(31337)->GetBoard()), first);
    EXPECT_NE(ReadBoard(MakeModel(31338)->GetBoard()), first);
}

TEST_F(JourneyTest, AfterTheEighteenthLevelTheLastOneRepeats)
{
    MakeRules(LEVEL_COUNT - 1);
    for (int extra = 0; extra < 3; ++extra) {
        // The first advance already steps past the end of the table, and the other two go further.
        rules->AdvanceLevel();
        EXPECT_TRUE(rules->HasNextLevel());
        EXPECT_STREQ(rules->GetBackgroundPath().GetText(), Background(LEVEL_COUNT - 1).c_str());
        EXPECT_STREQ(rules->GetMusicPath().GetText(), TRACK_6);
        EXPECT_EQ(rules->GetBoardCols(), 17);
        EXPECT_EQ(rules->GetGlorpsAllowed(), 300);
    }
    // A new board each time.
    std::vector<std::string> board = ReadBoard(MakeModel(5)->GetBoard());
    EXPECT_NE(ReadBoard(MakeModel(6)->GetBoard()), board);
}

TEST_F(JourneyTest, TheMapFollowsEveryThirdLevelUpToTheFifteenth)
{
    struct Case {
        int level;     // the level just cleared, from 0
        int segments;  // 0: no map, straight on
    } cases[] = {
        {0, 0}, {1, 0}, {2, 1}, {3, 0}, {5, 2}, {8, 3}, {11, 4}, {14, 5}, {15, 0}, {16, 0}, {17, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MakeRules(c.level);
        MakeModel(1);
        // One screen serves all the cases, so the records of the previous case have to go.
        screen.maps.clear();
        screen.levelAdvances = 0;
        // Either the map is requested or the level advances, never both. Where there is a map, its
        // segments are (level + 1) / 3: clearing index 8 gives 3. Index 17 would give 6 by that
        // sum, but the map stops after the fifteenth level.
        rules->OnBonusTallied(&app, model.get(), &screen);
        if (c.segments == 0) {
            EXPECT_TRUE(screen.maps.empty());
            EXPECT_EQ(screen.levelAdvances, 1);
        } else {
            ASSERT_EQ(screen.maps.size(), 1u);
            EXPECT_EQ(screen.maps[0][0], c.segments);
            // The map goes on to the next level itself when dismissed.
            EXPECT_EQ(screen.levelAdvances, 0);
        }
    }
}

TEST_F(JourneyTest, ContinuingResumesTheSavedLevelAndScoreOnTheFirstBoardOnly)
{
    // Index 7 is 17 columns wide while its neighbours 6 and 8 have 16, so the width alone shows a
    // level that is off by one.
    SaveProgress(7, 12000);
    args.continueSaved = 1;
    MakeRules();
    EXPECT_EQ(rules->GetBoardCols(), 17);
    EXPECT_EQ(rules->GetBoardRows(), 14);
    EXPECT_STREQ(rules->GetBackgroundPath().GetText(), Background(7).c_str());
    EXPECT_STREQ(rules->GetMusicPath().GetText(), TRACK_3);
    // No start score is passed here, so the 12000 can only come from the saved record.
    MakeModel(77);
    EXPECT_EQ(model->GetScore(), 12000);
    ExpectLevelBoard(model->GetBoard(), LEVELS[7]);

    // The next level carries the running score the screen hands over.
    rules->AdvanceLevel();
    // The record still says 12000. Applying it to a second board would throw away the 500 points
    // made since.
    MakeModel(78, 12500);
    EXPECT_EQ(model->GetScore(), 12500);
    EXPECT_STREQ(rules->GetBackgroundPath().GetText(), Background(8).c_str());
}

TEST_F(JourneyTest, ASavedRecordThatCannotBeContinuedStartsAfresh)
{
    struct Case {
        bool continueSaved;
        int savedLevel;
        // Level and score are judged separately: a level out of range discards the whole record,
        // while a negative score costs only the score.
        int savedScore;
        int level;
        int score;
    } cases[] = {
        {false, 7, 12000, 0, 0},   // a new journey ignores the record
        {true, 18, 500, 0, 0},     // past the last level
        {true, -1, 500, 0, 0},
        {true, 1 << 30, 500, 0, 0},
        {true, 3, -50, 3, 0},      // a negative score resumes with none
        {true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.savedLevel << " " << c.savedScore);
        SaveProgress(c.savedLevel, c.savedScore);
        args.continueSaved = c.continueSaved ? 1 : 0;
        MakeRules();
        EXPECT_STREQ(rules->GetBackgroundPath().GetText(), Background(c.level).c_str());
        EXPECT_EQ(MakeModel(3)->GetScore(), c.score);
    }
}

TEST_F(JourneyTest, LosingABoardSavesTheLevelAndScore)
{
    // Higher than what this game reaches, to show that a loss overwrites the record even with a
    // lower level and score.
    SaveProgress(11, 999);
    MakeRules();
    MakeModel(12);
    model->AddScore(345);
    rules->OnGameComplete(&app, model.get(), &screen, nullptr, false);
    EXPECT_EQ(SavedProgress().level, 0);
    EXPECT_EQ(SavedProgress().score, 345);
    // Online submission is not "Never Send" here, so the entry comes up.
    EXPECT_EQ(screen.scoreEntries, std::vector<bool>{false});
}

TEST_F(JourneyTest, LosingAContinuedJourneySavesTheLevelItReached)
{
    SaveProgress(7, 12000);
    args.continueSaved = 1;
    MakeRules();
    MakeModel(12);
    rules->AdvanceLevel();
    MakeModel(13, 12800);
    rules->OnGameComplete(&app, model.get(), &screen, nullptr, false);
    // The saved level is 7 and one advance was made, so the level written back counts from the
    // resumed one and not from 0.
    EXPECT_EQ(SavedProgress().level, 8);
    EXPECT_EQ(SavedProgress().score, 12800);
}

TEST_F(JourneyTest, QuittingAlwaysSavesTheLevelAndScore)
{
    screen.settings[SETTING_ONLINE_SUBMISSION] = 0;
    MakeRules(4);
    MakeModel(12, 3456);
    rules->OnGameAbort(&app, model.get(), &screen, nullptr);
    EXPECT_EQ(SavedProgress().level, 4);
    EXPECT_EQ(SavedProgress().score, 3456);
    // Quitting offers the entry only for a high score.
    EXPECT_TRUE(screen.scoreEntries.empty());
    EXPECT_EQ(screen.returnedToMenu, 1);
}

TEST_F(JourneyTest, ACompletedGameLeavesTheSavedProgressAlone)
{
    // Differs from the game below in both level and score, so that a write of either would be
    // noticed.
    SaveProgress(5, 700);
    MakeRules(2);
    MakeModel(12, 900);
    rules->OnGameComplete(&app, model.get(), &screen, nullptr, true);
    EXPECT_EQ(SavedProgress().level, 5);
    EXPECT_EQ(SavedProgress().score, 700);
    EXPECT_EQ(screen.scoreEntries, std::vector<bool>{true});
}

TEST_F(JourneyTest, TheMapShowsTheImagesThePreloadAdded)
{
    app.SetResourceFolder(GAME_RESOURCES "/");
    AssetLoader loader(&app);
    std::unique_ptr<AssetGroup> group(loader.CreateGroup());
    // Index 2 is the first level whose end brings up the map, with one segment.
    MakeRules(2);
    rules->PreloadAssets(group.get());

    std::set<std::string> paths;
    for (auto it = group->GetBegin(); it != group->GetEnd(); ++it) {
        EXPECT_EQ(it->type, AssetGroup::PACKAGE_MEMBER);
        paths.insert(it->path.GetText());
    }
    EXPECT_EQ(paths, (std::set<std::string>{JourneyRules::MAP_IMAGE, JourneyRules::LINE_IMAGE,
                                            JourneyRules::GLOW_IMAGE}));

    MakeModel(1);
    rules->OnBonusTallied(&app, model.get(), &screen);
    ASSERT_EQ(screen.maps.size(), 1u);
    // The map must be given the handles that belong to the preloaded paths; a handle for another
    // path would name an image that was not preloaded.
    std::array<int, 4> expected = {1, loader.GenerateHandle(JourneyRules::MAP_IMAGE),
                                   loader.GenerateHandle(JourneyRules::LINE_IMAGE),
                                   loader.GenerateHandle(JourneyRules::GLOW_IMAGE)};
    EXPECT_EQ(screen.maps[0], expected);
}

TEST_F(JourneyTest, ThePackageHoldsEveryPathTheJourneyNames)
{
    app.SetResourceFolder(GAME_RESOURCES "/");
    AssetLoader loader(&app);
    std::vector<std::string> paths = {JourneyRules::MAP_IMAGE, JourneyRules::LINE_IMAGE, JourneyRules::GLOW_IMAGE};
    // One rules object walks through the whole table, giving a background and a track per level on
    // top of the three map images.
    MakeRules();
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        paths.push_back(rules->GetBackgroundPath().GetText());
        paths.push_back(rules->GetMusicPath().GetText());
        rules->AdvanceLevel();
    }
    for (const std::string& path : paths) {
        AssetIO* member = loader.GetPackageAsset(SString(path.c_str()));
        EXPECT_NE(member, nullptr) << path;
        // A missing member fails the check above without stopping the loop, so one run names each
        // missing path. A member that was found carries a reference that must be released.
        if (member != nullptr) {
            member->Release();
        }
    }
}

}  // namespace
