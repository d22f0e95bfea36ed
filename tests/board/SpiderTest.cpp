/*
 * Tests the two-player mode in which a second player steers a spider among the glorps. Direction
 * keys choose a neighbouring cell with the cursor, BeginMove marks that cell and settles which
 * piece will be left behind, and MoveToCursor completes the move, which can clear groups, add
 * danger or come to nothing. Some tests call these steps on the Spider directly; others send keys,
 * where the control and its update handlers spread the steps over time. MakeGame builds rules and
 * model as a pair, so pointers to the spider must be fetched again after it, and Layout then
 * replaces the generated board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DrawHandler.h"
#include "app/FakeApplication.h"
#include "board/BoardInvariant.h"
#include "board/BoardLayout.h"
#include "board/FakeGameplayScreen.h"
#include "board/GameModel.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/Scoring.h"
#include "board/Spider.h"
#include "board/SpiderControl.h"
#include "board/SpiderRules.h"
#include "util/Random.h"

namespace {

// Draws nothing and keeps a plain pointer to the spider it was made for, so that a test can check
// that the game passed the right one. The pointer does not keep the spider alive.
class FakeScoreDisplay : public DrawHandler {
public:
    explicit FakeScoreDisplay(Spider* s) : spider(s) {}
    bool OnDraw(Application*, Graphics*) override { return false; }

    Spider* spider;
};

class SpiderScreen : public FakeGameplayScreen {
public:
    // Holds its own reference to the display it hands out, so the test can look at it whatever the
    // game does with the returned one.
    RefPtr<DrawHandler> CreateSpiderScoreDisplay(Spider* spider) override
    {
        display = MakeRef<FakeScoreDisplay>(spider);
        return display;
    }

    RefPtr<FakeScoreDisplay> display;
};

Spider::CursorDirection Direction(char key)
{
    switch (key) {
    case 'U':
        return Spider::CURSOR_UP;
    case 'D':
        return Spider::CURSOR_DOWN;
    case 'L':
        return Spider::CURSOR_LEFT;
    // 'R' ends up here, and so would a mistyped letter, which would move the cursor right instead
    // of failing.
    default:
        return Spider::CURSOR_RIGHT;
    }
}

class SpiderTest : public ::testing::Test {
protected:
    SpiderTest()
    {
        screen.gameType = GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_CHILD);
        args.playerMode = PLAYER_MULTI;
        args.gameMode = MODE_SPIDER;
        args.difficulty = DIFF_CHILD;
        args.gameNumber = 321;
        app.SetTime(1000);
    }

    GameModel* MakeGame(int seed = 8)
    {
        // The old model was built with a plain pointer to the old rules, so it has to go before
        // the assignment below releases them.
        model.reset();
        rules = MakeRef<SpiderRules>(&args);
        model = std::make_unique<GameModel>(&app, &screen, rules.Get(), seed, 0);
        return model.get();
    }

    Spider* TheSpider() { return rules->GetSpider(); }
    GlorpBoard* Board() { return model->GetBoard(); }

    // Replaces the board with the layout; 'C' marks the spider.
    void Layout(const std::vector<std::string>& rows)
    {
        // Clearing the cells also takes the spider's own piece off the board. A row with a 'C'
        // puts it back; Layout({}) does not, so callers that pass no rows must move the spider
        // themselves afterwards.
        GlorpBoard* board = Board();
        for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
            for (int col = 0; col < board->GetColCount(); ++col) {
                board->RemoveGlorp(row, col);
            }
        }
        // The spider is placed while the board is still empty, so that its move from the old cell
        // to the new one cannot touch pieces of the layout.
        for (int row = 0; row < int(rows.size()); ++row) {
            std::string::size_type col = rows[row].find('C');
            if (col != std::string::npos) {
                TheSpider()->MoveToSpace(BoardSpace(row, int(col)));
            }
        }
        FillBoard(board, rows);
    }

    void Keys(const std::string& keys)
    {
        for (char key : keys) {
            TheSpider()->MoveCursor(Direction(key));
        }
    }

    // A move from the cursor as the player makes it: begun, then completed.
    void Move()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so MoveToCursor is
        // skipped and the caller carries on with its own checks.
        ASSERT_TRUE(TheSpider()->BeginMove());
        TheSpider()->MoveToCursor(&app);
    }

    void FillDanger() { model->SetDangerLevel(float(model->GetDangerMax())); }

    // Members are destroyed in reverse order, so the model goes before the rules it was built on,
    // and both go before the args, screen and app they were given. Keep that order when adding
    // members.
    FakeApplication app;
    SpiderScreen screen;
    GameplayStateArgs args;
    RefPtr<SpiderRules> rules;
    std::unique_ptr<GameModel> model;
};

TEST_F(SpiderTest, TheBoardAndTheSpiderFollowTheDifficulty)
{
    struct Case {
        int difficulty;
        int rows, cols, startRows, skulls, dangerMax;  // custom values in, table values out
        int expectRows, expectCols, expectStart, expectSkulls, expectDanger, expectAllowed;
    } cases[] = {
        {DIFF_CHILD, 0, 0, 0, 0, 0, 10, 8, 4, 0, 16, 75},
        {DIFF_EASY, 0, 0, 0, 0, 0, 10, 13, 5, 0, 12, 100},
        {DIFF_MEDIUM, 0, 0, 0, 0, 0, 14, 17, 8, 0, 8, 150},
        {DIFF_HARD, 0, 0, 0, 0, 0, 14, 14, 8, 6, 7, 200},
        {DIFF_EVIL, 0, 0, 0, 0, 0, 14, 17, 9, 9, 6, 300},
        {9, 0, 0, 0, 0, 0, 14, 17, 8, 0, 8, 150},  // a damaged choice plays the middle row
        {DIFF_CUSTOM, 12, 9, 6, 3, 5, 12, 9, 6, 3, 5, 200},
        // The spider's row below the pieces is always a playable one.
        {DIFF_CUSTOM, 6, 5, 6, 0, 5, 6, 5, 5, 0, 5, 200},
        {DIFF_CUSTOM, 6, 5, 20, 0, 5, 6, 5, 5, 0, 5, 200},
        {DIFF_CUSTOM, 1, 5, 1, 3, 5, 1, 5, 0, 0, 5, 200},
    };
    // The spider needs a row below the pieces, so start rows are limited to one less than the
    // rows: with 6 rows, both 6 and 20 become 5. A board of one row has no start rows at all, and
    // so no cells for the 3 skulls asked for.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " start rows " << c.startRows);
        args.difficulty = c.difficulty;
        args.rows = c.rows;
        args.cols = c.cols;
        args.startRows = c.startRows;
        args.skulls = c.skulls;
        args.dangerSteps = c.dangerMax;
        MakeGame();
        EXPECT_EQ(rules->GetBoardRows(), c.expectRows);
        EXPECT_EQ(rules->GetBoardCols(), c.expectCols);
        EXPECT_EQ(rules->GetDangerIncrements(), c.expectDanger);
        EXPECT_EQ(rules->GetGlorpsAllowed(), c.expectAllowed);
        EXPECT_EQ(Board()->GetGlorpsLeft(GLORP_SKULL), c.expectSkulls);
        EXPECT_TRUE(rules->GetCaption().IsEmpty());
        EXPECT_TRUE(rules->GetBackgroundPath().IsEmpty());
        EXPECT_TRUE(rules->GetMusicPath().IsEmpty());
        EXPECT_FALSE(rules->HasNextLevel());

        Spider* spider = TheSpider();
        ASSERT_NE(spider, nullptr);
        // Rows count from 0, so the row whose number equals the start rows is the first one under
        // the pieces. The spider counts as a piece on the board, which is why GetLowestRow() below
        // gives its row and not the one above.
        EXPECT_EQ(spider->GetSpiderSpace(), BoardSpace(c.expectStart, 0));
        EXPECT_EQ(spider->GetCursorSpace(), spider->GetSpiderSpace());
        EXPECT_EQ(Board()->GetGlorpAt(c.expectStart, 0)->glorp.kind, GLORP_SPIDER);
        EXPECT_EQ(Board()->GetGlorpsLeft(GLORP_SPIDER), 1);
        EXPECT_EQ(Board()->GetLowestRow(), c.expectStart);
        EXPECT_FALSE(Board()->IsTooLow());
        EXPECT_TRUE(spider->GetNextGlorp().IsNormal());
        EXPECT_EQ(spider->GetAngle(), Spider::FACING_RIGHT);
        EXPECT_EQ(spider->GetScore(), 0);
        EXPECT_FALSE(spider->IsMoving());
        EXPECT_TRUE(BoardInvariantsHold(Board()));
    }
}

TEST_F(SpiderTest, TheCursorStepsAroundTheSpider)
{
    // Odd rows are offset half a cell to the right. The child board has ten
    // playable rows of eight columns.
    struct Case {
        int row, col;  // the spider, cursor at rest on it
        const char* keys;
        int cursorRow, cursorCol;
        int facing;
    } cases[] = {
        {4, 3, "L", 4, 2, Spider::FACING_LEFT},
        {4, 3, "R", 4, 4, Spider::FACING_RIGHT},
        {4, 0, "L", 4, 0, Spider::FACING_RIGHT},  // at the left edge it stays on the spider
        {4, 7, "R", 4, 7, Spider::FACING_RIGHT},
        {4, 3, "U", 3, 3, Spider::FACING_UP_RIGHT},
        {4, 3, "D", 5, 2, Spider::FACING_DOWN_LEFT},
        {5, 3, "U", 4, 4, Spider::FACING_UP_RIGHT},
        {5, 3, "D", 6, 3, Spider::FACING_DOWN_LEFT},
        {4, 3, "UL", 3, 2, Spider::FACING_UP_LEFT},
        {4, 3, "DR", 5, 3, Spider::FACING_DOWN_RIGHT},
        {5, 3, "UL", 4, 3, Spider::FACING_UP_LEFT},
        {5, 3, "DR", 6, 4, Spider::FACING_DOWN_RIGHT},
        // Past the last neighbour of the row above or below: back to the spider's row.
        {4, 3, "UR", 4, 4, Spider::FACING_RIGHT},
        {4, 3, "ULL", 4, 2, Spider::FACING_LEFT},
        {5, 3, "DRR", 5, 4, Spider::FACING_RIGHT},
        // Over the spider's own cell to the other side.
        {4, 3, "LR", 4, 4, Spider::FACING_RIGHT},
        {4, 3, "RL", 4, 2, Spider::FACING_LEFT},
        {4, 3, "UD", 5, 2, Spider::FACING_DOWN_LEFT},
        {4, 3, "DU", 3, 3, Spider::FACING_UP_RIGHT},
        // Never above the top nor into the spare rows.
        {0, 3, "U", 0, 3, Spider::FACING_RIGHT},
        {9, 3, "D", 9, 3, Spider::FACING_RIGHT},
        {9, 3, "U", 8, 4, Spider::FACING_UP_RIGHT},
        {8, 3, "DD", 9, 2, Spider::FACING_DOWN_LEFT},
        {0, 0, "UL", 0, 0, Spider::FACING_RIGHT},
    };
    MakeGame();
    // From an even row the neighbours above and below are col - 1 and col; from an odd row they
    // are col and col + 1. Up picks the right-hand one and down the left-hand one. So U leads from
    // (4, 3) to (3, 3) but from (5, 3) to (4, 4), and D leads from (4, 3) to (5, 2) but from (5,
    // 3) to (6, 3).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " " << c.keys);
        Layout({});
        // The cases rely on MoveToSpace to bring the cursor along, since nothing else resets it
        // after the keys of the case before.
        TheSpider()->MoveToSpace(BoardSpace(c.row, c.col));
        // Each key acts on where the cursor is now. With ULL from (4, 3) it goes to (3, 3), then
        // (3, 2), and then, as that row has no further neighbour, to (4, 2) beside the spider.
        Keys(c.keys);
        EXPECT_EQ(TheSpider()->GetCursorSpace(), BoardSpace(c.cursorRow, c.cursorCol));
        EXPECT_EQ(TheSpider()->GetAngle(), c.facing);
        EXPECT_EQ(TheSpider()->GetWebFrame(), 0);
    }
}

TEST_F(SpiderTest, TheCursorStaysInTheGridAndOnPlayableRowsWhateverThePush)
{
    MakeGame();
    Layout({});
    TheSpider()->MoveToSpace(BoardSpace(0, 3));
    // The child board has 10 rows, so a push of 3 leaves rows 0 to 6 playable and a push of 9
    // leaves row 0. From 10 on no row is left, although the spider still stands in row 0.
    for (int push : {3, 9, 10, 11, 30}) {
        SCOPED_TRACE(push);
        Board()->SetPushLevel(push);
        // The cursor is not put back between the strings, so each one starts where the last one
        // ended.
        for (const char* keys : {"D", "DD", "L", "R", "U", "DR", "DL"}) {
            Keys(keys);
            BoardSpace cursor = TheSpider()->GetCursorSpace();
            EXPECT_NE(Board()->GetGlorpAt(cursor), nullptr) << keys;
            // The maximum with 1 lets the cursor rest on the spider in row 0 when no row is
            // playable; without it the bound would be 0 or negative.
            EXPECT_LT(cursor.row, std::max(Board()->GetRowCount() - push, 1)) << keys;
        }
        if (push >= Board()->GetRowCount()) {
            // No row is playable: nothing to move to.
            EXPECT_FALSE(TheSpider()->BeginMove());
        }
    }
}

TEST_F(SpiderTest, MovingIntoAnEmptyCellLeavesTheNextPieceAndAddsDanger)
{
    MakeGame();
    Layout({"1234", "C"});
    Spider* spider = TheSpider();
    Glorp next = spider->GetNextGlorp();
    // A copy of the game's generator, taken before the move. Drawing from the copy foretells the
    // next draw without using it up.
    Random expected = *model->GetGameRandom();
    Keys("R");
    ASSERT_TRUE(spider->BeginMove());
    EXPECT_TRUE(spider->IsMoving());
    // The target cell is empty, so the piece to be left behind is the spider's next one. The
    // marker set on the target lasts while the move is under way and must be 0 again after
    // MoveToCursor.
    EXPECT_EQ(spider->GetWebbedGlorp().kind, next.kind);
    EXPECT_EQ(Board()->GetGlorpAt(1, 1)->marker, 1);
    spider->MoveToCursor(&app);

    EXPECT_FALSE(spider->IsMoving());
    EXPECT_EQ(Board()->GetGlorpAt(1, 0)->glorp.kind, next.kind);
    EXPECT_EQ(Board()->GetGlorpAt(1, 1)->glorp.kind, GLORP_SPIDER);
    EXPECT_EQ(Board()->GetGlorpAt(1, 1)->marker, 0);
    EXPECT_EQ(spider->GetSpiderSpace(), BoardSpace(1, 1));
    EXPECT_EQ(spider->GetCursorSpace(), BoardSpace(1, 1));
    // Normal kinds start at 1 while the draw starts at 0, hence the added 1.
    EXPECT_EQ(spider->GetNextGlorp().kind, int(expected.GetUInt(GLORP_NORMAL_KIND_COUNT)) + 1);
    // Laying a new piece costs one step of danger. It forms no group here, since the cells above
    // it hold a 1 and a 2, so the score stays 0.
    EXPECT_FLOAT_EQ(model->GetDangerLevel(), 1.0f);
    EXPECT_EQ(spider->GetScore(), 0);
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(SpiderTest, SwappingWithAPieceAddsNoDanger)
{
    MakeGame();
    Layout({"1234", "C5"});
    Glorp next = TheSpider()->GetNextGlorp();
    Keys("R");
    EXPECT_TRUE(TheSpider()->BeginMove());
    // The target is occupied, so its own piece is the one to be left behind, and the spider's next
    // piece is kept for a later move.
    EXPECT_EQ(TheSpider()->GetWebbedGlorp().kind, 5);
    TheSpider()->MoveToCursor(&app);
    EXPECT_EQ(ReadBoard(Board())[1].substr(0, 3), "5C.");
    EXPECT_EQ(TheSpider()->GetNextGlorp().kind, next.kind);
    EXPECT_FLOAT_EQ(model->GetDangerLevel(), 0.0f);
}

TEST_F(SpiderTest, TheSpiderClearsGroupsOfFourAndDropsWhatHungFromThem)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        const char* keys;
        std::vector<std::string> after;  // the rows given; the others stay empty
        int spiderScore;
        bool won;
    } cases[] = {
        {"three stay", {"33333333", ".1C1....", "..1....."}, "R", {"33333333", ".11C....", "..1....."}, 0, false},
        {"four clear", {"33333333", "11C1....", "..1....."}, "R", {"33333333", "...C....", "........"},
         ClearScore(4), false},
        {"what hung from them drops",
         {"33333333", "11C1....", "..1.....", "..5....."},
         "R",
         {"33333333", "...C....", "........", "........"},
         ClearScore(4) + DropScore(1),
         false},
        {"a detached spider stays", {"3.......", "11C1....", "..1....."}, "R", {"3.......", "...C....", "........"},
         ClearScore(4), false},
        {"only the spider left wins", {"........", "11C1....", "..1....."}, "R",
         {"........", "...C....", "........"}, ClearScore(4), true},
    };
    // In "four clear" the spider at (1, 2) swaps with the 1 at (1, 3). That 1 joins (1, 0), (1, 1)
    // and (2, 2), which makes four, and they go. Without (1, 0), as in "three stay", the group has
    // three and remains. The 5 at (3, 2) hangs from (2, 2) alone, so it drops with the group and
    // scores separately.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen is shared by the cases, so its counter has to start over.
        screen.boardCleared = 0;
        MakeGame();
        Layout(c.before);
        Keys(c.keys);
        Move();
        std::vector<std::string> board = ReadBoard(Board());
        for (int row = 0; row < int(board.size()); ++row) {
            // Rows that a case does not list must be empty, so a piece that ended up further down
            // is noticed too.
            std::string expected = row < int(c.after.size()) ? c.after[row] : std::string(8, '.');
            EXPECT_EQ(board[row], expected) << "row " << row;
        }
        EXPECT_EQ(TheSpider()->GetScore(), c.spiderScore);
        EXPECT_EQ(model->GetScore(), 0) << "the cannon player earns nothing";
        // The moves in these cases are swaps, and a swap adds no danger whether or not it clears
        // something.
        EXPECT_FLOAT_EQ(model->GetDangerLevel(), 0.0f);
        EXPECT_EQ(model->IsBoardCleared(), c.won);
        EXPECT_EQ(screen.boardCleared, c.won ? 1 : 0);
        EXPECT_TRUE(BoardInvariantsHold(Board()));
    }
}

TEST_F(SpiderTest, AFullMeterBeforeThePushClimbsTheSpider)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        BoardSpace after;
    } cases[] = {
        {"straight up", {"33333333", "........", "...C...."}, BoardSpace(1, 3)},
        {"up and left onto an offset row", {"33333333", "...4....", "...C...."},
         BoardSpace(1, 2)},
        {"up and right onto a plain row", {"33333333", "33333333", "...4....", "...C...."}, BoardSpace(2, 4)},
        {"both taken: it stays", {"33333333", "..44....", "...C...."}, BoardSpace(2, 3)},
        {"no column to the left: it stays", {"33333333", "4.......", "C......."}, BoardSpace(2, 0)},
        {"no column to the right: it stays", {"33333333", "33333333", ".......4", ".......C"}, BoardSpace(3, 7)},
        {"at the top: it stays", {"...C...."}, BoardSpace(0, 3)},
    };
    // The cell with the same column in the row above is tried first, then the other neighbour
    // there: col - 1 from an even row, col + 1 from an odd one. From (2, 3) with (1, 3) taken the
    // spider goes to (1, 2); from (3, 3) with (2, 3) taken it goes to (2, 4). At (2, 0) and (3, 7)
    // that second cell would lie outside the board.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGame();
        Layout(c.before);
        // Where there is a cell to the left, this takes the cursor off the spider before the
        // climb.
        Keys("L");
        screen.sounds.clear();
        rules->OnDangerFull(&app, model.get(), Board(), model->GetGameRandom());
        EXPECT_EQ(TheSpider()->GetSpiderSpace(), c.after);
        EXPECT_EQ(Board()->GetGlorpAt(c.after)->glorp.kind, GLORP_SPIDER);
        // A climb that left the old piece behind would show up as a second spider.
        EXPECT_EQ(Board()->GetGlorpsLeft(GLORP_SPIDER), 1);
        // The push comes even when the spider could not climb.
        EXPECT_EQ(Board()->GetPushLevel(), 1);
        EXPECT_EQ(screen.CountSounds(SOUND_DRILL_PRESS), 1);
        EXPECT_TRUE(BoardInvariantsHold(Board()));
    }
}

TEST_F(SpiderTest, AMoveThatAFullMeterOvertakesEndsWithoutEffect)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        int pushLevel;
        const char* keys;
        BoardSpace spider;  // where the full meter leaves it
        std::vector<std::string> after;
    } cases[] = {
        // The spider climbs onto its own cursor's row: the cursor is on it.
        {"carried off the cursor", {"33333333", "........", "C......."}, 0, "R", BoardSpace(1, 0),
         {"33333333", "C.......", "........"}},
        // It cannot climb and the push takes the cursor's row out of play;
        // moving on would put the spider in a spare row.
        {"cursor row pushed out of play",
         {"12121212", "34343434", "56565656", "12121212", "34343434", "C......."},
         3,
         "D",
         BoardSpace(5, 0),
         {"12121212", "34343434", "56565656", "12121212", "34343434", "C.......", "........"}},
    };
    // In the second case a push of 3 leaves rows 0 to 6 in play, with the spider at (5, 0) and the
    // cursor at (6, 0). Both cells above the spider are taken, so it stays. The push to 4 leaves
    // rows 0 to 5, which still includes the spider's row but no longer the cursor's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGame();
        Layout(c.before);
        Board()->SetPushLevel(c.pushLevel);
        Keys(c.keys);
        // Remembered before the move, because the marker has to be checked on this cell even after
        // the cursor has left it.
        BoardSpace target = TheSpider()->GetCursorSpace();
        Random expected = *model->GetGameRandom();
        // The meter is filled before the move, so the push comes between the choice of the target
        // and the end of the move.
        FillDanger();
        Move();

        EXPECT_FALSE(TheSpider()->IsMoving());
        EXPECT_EQ(TheSpider()->GetSpiderSpace(), c.spider);
        // Nothing laid, nothing swapped.
        std::vector<std::string> board = ReadBoard(Board());
        for (int row = 0; row < int(c.after.size()); ++row) {
            EXPECT_EQ(board[row], c.after[row]) << "row " << row;
        }
        EXPECT_EQ(Board()->GetGlorpAt(target)->marker, 0);
        // The new next piece stays drawn, so the game's draws go on as before.
        EXPECT_EQ(TheSpider()->GetNextGlorp().kind, int(expected.GetUInt(GLORP_NORMAL_KIND_COUNT)) + 1);
        EXPECT_EQ(Board()->GetPushLevel(), c.pushLevel + 1);
        EXPECT_FALSE(model->IsGameOver());
        // The spider itself must still stand in a playable row after the push.
        EXPECT_LT(TheSpider()->GetSpiderSpace().row, Board()->GetRowCount() - Board()->GetPushLevel());
        EXPECT_TRUE(BoardInvariantsHold(Board()));

        // The spider can move again.
        Keys("R");
        EXPECT_TRUE(TheSpider()->BeginMove());
    }
}

TEST_F(SpiderTest, TheKeysMoveTheCursorWithTheWebAndSpaceSendsTheSpider)
{
    struct Case {
        KeyCode key;
        BoardSpace cursor;
    } cases[] = {
        {KEY_W, BoardSpace(3, 3)},  {KEY_UP, BoardSpace(3, 3)},   {KEY_S, BoardSpace(5, 2)},
        {KEY_DOWN, BoardSpace(5, 2)}, {KEY_A, BoardSpace(4, 2)},  {KEY_LEFT, BoardSpace(4, 2)},
        {KEY_D, BoardSpace(4, 4)},  {KEY_RIGHT, BoardSpace(4, 4)}, {'x', BoardSpace(4, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MakeGame();
        model->BeginGame();
        Layout({"33333333", "3333333", "33333333", "3333333"});
        TheSpider()->MoveToSpace(BoardSpace(4, 3));
        screen.sounds.clear();
        // The repaint count runs on across the cases, so each one compares with its own starting
        // value. Even 'x', which moves nothing, must cause a repaint.
        int repaints = app.GetRepaintCount();
        // The character is passed as 0 for codes of 128 and above, which do not fit the 7-bit
        // range. The false result is expected for handled keys as well as for 'x'.
        EXPECT_FALSE(app.GetStacks().DispatchKeyPressed(&app, c.key, char(c.key < 128 ? c.key : 0), 0));
        EXPECT_EQ(TheSpider()->GetCursorSpace(), c.cursor);
        EXPECT_GT(app.GetRepaintCount(), repaints);
        bool cursorKey = c.key != 'x';
        EXPECT_EQ(screen.CountSounds(SOUND_SPIDER_WEB), cursorKey ? 1 : 0);
        // The one handler is the web animation. The case with 'x' shows that BeginGame by itself
        // leaves no update handler behind.
        EXPECT_EQ(app.GetStacks().GetUpdateHandlers().size(), cursorKey ? 1u : 0u);
        // The app is shared by the cases, so the handlers of this game have to be removed before
        // the next one is made, or they would be counted and receive keys there.
        rules->OnGameAbort(&app, model.get(), &screen, nullptr);
    }
}

TEST_F(SpiderTest, TheWebAndTheMoveRunTheirFramesOverAHundredMilliseconds)
{
    MakeGame();
    model->BeginGame();
    // No group can form where the spider lays its piece.
    Layout({"12121212", "C......."});
    Spider* spider = TheSpider();
    // A cursor key even at the edge flicks the web.
    app.GetStacks().DispatchKeyPressed(&app, KEY_A, 'a', 0);
    EXPECT_EQ(screen.CountSounds(SOUND_SPIDER_WEB), 1);
    struct Frame {
        unsigned int at;
        int web;
    } webFrames[] = {{0, 0}, {49, 0}, {50, 1}, {99, 1}, {100, 2}};
    unsigned int start = app.GetCurrentTime();
    // A frame lasts 50 ms, and the pairs 49 and 50, 99 and 100 pin down where it changes. On
    // reaching frame 2 at 100 ms the animation removes its own handler.
    for (const Frame& f : webFrames) {
        app.SetTime(start + f.at);
        app.RunUpdates();
        EXPECT_EQ(spider->GetWebFrame(), f.web) << f.at;
    }
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());

    app.GetStacks().DispatchKeyPressed(&app, KEY_D, 'd', 0);
    // 120 ms lets this second web finish, so the move starts from frame 2 with no other handler at
    // work.
    app.RunFor(120);
    app.GetStacks().DispatchKeyPressed(&app, KEY_SPACE, ' ', 0);
    EXPECT_TRUE(spider->IsMoving());
    EXPECT_EQ(screen.CountSounds(SOUND_SPIDER_MOVE), 1);

    struct Step {
        unsigned int at;
        float progress;
        int web;
    } moveSteps[] = {{0, 0, 2}, {25, 0.25f, 1}, {49, 0.49f, 0}, {50, 0.5f, 0}, {99, 0.99f, 0}};
    start = app.GetCurrentTime();
    // The move takes 100 ms, so progress is the elapsed time divided by 100. The web runs
    // backwards from frame 2 to 0 within the first half and stays at 0 for the rest.
    for (const Step& s : moveSteps) {
        app.SetTime(start + s.at);
        app.RunUpdates();
        EXPECT_FLOAT_EQ(spider->GetMoveProgress(), s.progress) << s.at;
        EXPECT_EQ(spider->GetWebFrame(), s.web) << s.at;
        EXPECT_TRUE(spider->IsMoving()) << s.at;
    }
    // While the spider moves, the cursor stays where it was sent and a
    // second move waits; the web still flicks.
    app.GetStacks().DispatchKeyPressed(&app, KEY_A, 'a', 0);
    EXPECT_EQ(spider->GetCursorSpace(), BoardSpace(1, 1));
    // Three flicks so far: the key at the edge, the key that chose the target and the one just
    // pressed during the move.
    EXPECT_EQ(screen.CountSounds(SOUND_SPIDER_WEB), 3);
    EXPECT_FALSE(app.GetStacks().DispatchKeyPressed(&app, KEY_SPACE, ' ', 0));
    EXPECT_EQ(screen.CountSounds(SOUND_SPIDER_MOVE), 1);

    // The move completes at exactly 100 ms, in the same update that brings progress to 1.
    app.SetTime(start + 100);
    app.RunUpdates();
    EXPECT_FALSE(spider->IsMoving());
    EXPECT_FLOAT_EQ(spider->GetMoveProgress(), 1.0f);
    EXPECT_EQ(spider->GetSpiderSpace(), BoardSpace(1, 1));
    // The last web began at 99 ms into the move, so it outlives the move and needs this extra time
    // to end.
    app.RunFor(120);
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
}

TEST_F(SpiderTest, ALostBoardStopsTheSpider)
{
    MakeGame();
    model->BeginGame();
    Layout({"33333333", "C......."});
    Spider* spider = TheSpider();
    spider->MoveCursor(Spider::CURSOR_RIGHT);
    ASSERT_TRUE(spider->BeginMove());
    // Taken after BeginMove, so the comparison below covers what MoveToCursor does after the game
    // is lost.
    std::vector<std::string> before = ReadBoard(Board());
    model->GameOver();
    // The move under way ends without touching the board.
    spider->MoveToCursor(&app);
    EXPECT_FALSE(spider->IsMoving());
    EXPECT_EQ(ReadBoard(Board()), before);
    EXPECT_FALSE(spider->BeginMove());

    // Keys reach the control but move nothing.
    SpiderControl* control = nullptr;
    // The control belongs to the game and has no accessor used here, so the test looks for it by
    // type among the registered input handlers. It is expected to be still there after GameOver.
    for (const RefPtr<InputHandler>& handler : app.GetStacks().GetInputHandlers()) {
        if (auto* found = dynamic_cast<SpiderControl*>(handler.Get())) {
            control = found;
        }
    }
    ASSERT_NE(control, nullptr);
    screen.sounds.clear();
    // Calls the control directly, so that the outcome depends on its own check and not on how the
    // stacks pass keys on.
    control->OnKeyPressed(&app, KEY_A, 'a', 0);
    control->OnKeyPressed(&app, KEY_SPACE, ' ', 0);
    EXPECT_EQ(spider->GetCursorSpace(), BoardSpace(1, 1));
    EXPECT_TRUE(screen.sounds.empty());
}

TEST_F(SpiderTest, TheGameRegistersTheSpiderHandlersAndTakesThemAwayAtItsEnd)
{
    // Both ways of ending a game must clean up alike. The app is shared by the two rounds, so a
    // handler left over from the first would also upset the counts in the second.
    for (bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "abort" : "complete");
        MakeGame();
        screen.returnedToMenu = 0;
        model->BeginGame();
        ASSERT_TRUE(screen.display);
        EXPECT_EQ(screen.display->spider, TheSpider());
        EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), 1u);
        EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), 1u);

        // A move and a web under way go with the game.
        Layout({"33333333", "C......."});
        app.GetStacks().DispatchKeyPressed(&app, KEY_D, 'd', 0);
        app.GetStacks().DispatchKeyPressed(&app, KEY_SPACE, ' ', 0);
        // One handler for the web and one for the move, both started by the two keys above.
        EXPECT_EQ(app.GetStacks().GetUpdateHandlers().size(), 2u);
        if (abort) {
            rules->OnGameAbort(&app, model.get(), &screen, nullptr);
        } else {
            rules->OnGameComplete(&app, model.get(), &screen, nullptr, false);
        }
        EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
        EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
        EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
        EXPECT_EQ(screen.returnedToMenu, 1);
        EXPECT_TRUE(screen.scoreEntries.empty());
        // 200 ms is longer than a move takes. A move that had survived the end of the game would
        // have brought the spider to (1, 1) by now.
        app.RunFor(200);
        EXPECT_EQ(TheSpider()->GetSpiderSpace(), BoardSpace(1, 0));
    }
}

TEST_F(SpiderTest, TheEndOfLevelBonusGoesToTheSpiderToo)
{
    MakeGame();
    TheSpider()->AddScore(40);
    // These 500 points come before the board is cleared, so they must not reach the spider: the
    // first update passes on nothing and the score stays at 40.
    model->AddScore(500);
    rules->OnBoardCleared(&app, model.get());
    app.RunUpdates();
    EXPECT_EQ(TheSpider()->GetScore(), 40);
    // From the clearing on, an update gives the spider what the model's score has gained since the
    // last one. The gains of 120 and 30 arrive in separate updates and make 40 + 150 = 190, so
    // nothing is counted twice.
    model->AddScore(120);
    app.RunUpdates();
    model->AddScore(30);
    app.RunUpdates();
    EXPECT_EQ(TheSpider()->GetScore(), 190);

    rules->OnBonusTallied(&app, model.get(), &screen);
    EXPECT_EQ(screen.levelAdvances, 1);
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    // The handler went away with the tally, so points earned later stay with the model.
    model->AddScore(1000);
    app.RunUpdates();
    EXPECT_EQ(TheSpider()->GetScore(), 190);
}

}  // namespace
