/*
 * Tests the board without a model around it: neighbours on staggered rows, groups that merge and
 * split, counts and lowest row, change notices, conversion from positions, and the random fill.
 * Most tests share a board of 6 rows and 6 columns whose grid has two spare rows below, so row 7
 * is the last valid one. In the text boards a digit is a kind and a dot an empty cell. Pieces,
 * groups and counts have to agree after each change, which many tests confirm with
 * BoardInvariantsHold as their last step.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "app/FakeApplication.h"
#include "board/BoardChangedHandler.h"
#include "board/GlorpBoard.h"
#include "board/GlorpGroup.h"
#include "board/GlorpGroupCollection.h"
#include "board/RandomBoard.h"
#include "board/BoardLayout.h"
#include "board/BoardInvariant.h"
#include "util/Random.h"

namespace {

// Keeps the amount of every notice in order of arrival, and can unregister a listener from inside
// the call.
class RecordingListener : public BoardChangedHandler {
public:
    void OnBoardChanged(GlorpBoard* board, float amount) override
    {
        amounts.push_back(amount);
        if (removeOnCall != nullptr) {
            board->RemoveBoardChangedHandler(removeOnCall);
        }
    }

    std::vector<float> amounts;
    BoardChangedHandler* removeOnCall = nullptr;
};

class GlorpBoardTest : public ::testing::Test {
protected:
    GlorpBoardTest() : board(&app, 6, 6) { app.SetTime(1000); }

    // Declared before the board, which receives its address: members are constructed in this order
    // and destroyed in reverse, so the application outlives the board.
    FakeApplication app;
    GlorpBoard board;
};

struct NeighborCase {
    int row;
    int col;
    int slot;
    int expectedRow;  // -1: no neighbour
    int expectedCol;
};

// The B slots always keep the column. The A slots step one column left from a plain row and one
// right from an offset row: (2, 2) has UP_A at (1, 1), while (1, 2) has it at (0, 3).
TEST_F(GlorpBoardTest, NeighboursFollowTheRowOffset)
{
    // Row 0 is plain, row 1 offset, and so on; the grid has 8 rows.
    const NeighborCase cases[] = {
        {2, 2, NEIGHBOR_UP_A, 1, 1},   {2, 2, NEIGHBOR_UP_B, 1, 2},   {2, 2, NEIGHBOR_LEFT, 2, 1},
        {2, 2, NEIGHBOR_RIGHT, 2, 3},  {2, 2, NEIGHBOR_DOWN_A, 3, 1}, {2, 2, NEIGHBOR_DOWN_B, 3, 2},
        {1, 2, NEIGHBOR_UP_A, 0, 3},   {1, 2, NEIGHBOR_UP_B, 0, 2},   {1, 2, NEIGHBOR_DOWN_A, 2, 3},
        {1, 2, NEIGHBOR_DOWN_B, 2, 2}, {0, 0, NEIGHBOR_UP_A, -1, 0},  {0, 0, NEIGHBOR_UP_B, -1, 0},
        {0, 0, NEIGHBOR_LEFT, -1, 0},  {0, 0, NEIGHBOR_DOWN_A, -1, 0}, {0, 0, NEIGHBOR_DOWN_B, 1, 0},
        {1, 5, NEIGHBOR_UP_A, -1, 0},  {1, 5, NEIGHBOR_RIGHT, -1, 0}, {1, 5, NEIGHBOR_DOWN_A, -1, 0},
        {1, 5, NEIGHBOR_DOWN_B, 2, 5}, {7, 3, NEIGHBOR_DOWN_A, -1, 0}, {7, 3, NEIGHBOR_DOWN_B, -1, 0},
        {7, 3, NEIGHBOR_UP_A, 6, 4},  // the last spare row is offset
    };
    for (const NeighborCase& c : cases) {
        Neighbors<OnboardGlorpDesc> neighbors;
        // GLORP_NONE turns the kind filter off, so empty cells are returned too, and null means
        // outside the grid.
        board.GetNeighborGlorps(neighbors, c.row, c.col, GLORP_NONE);
        OnboardGlorpDesc* expected = c.expectedRow < 0 ? nullptr : board.GetGlorpAt(c.expectedRow, c.expectedCol);
        EXPECT_EQ(neighbors[c.slot], expected) << "cell (" << c.row << ", " << c.col << ") slot " << c.slot;
    }
}

TEST_F(GlorpBoardTest, NeighboursFollowTheFlagsAfterATopRow)
{
    // The new row takes the opposite offset of the old row 0, so even rows are now the offset
    // ones. A neighbour search that went by row parity instead of the flags would fail here.
    board.AddTopRow();
    ASSERT_TRUE(board.IsRowOffset(0));  // over the old plain row 0
    ASSERT_FALSE(board.IsRowOffset(1));
    Neighbors<OnboardGlorpDesc> neighbors;
    board.GetNeighborGlorps(neighbors, 0, 2, GLORP_NONE);
    EXPECT_EQ(neighbors[NEIGHBOR_DOWN_A], board.GetGlorpAt(1, 3));
    EXPECT_EQ(neighbors[NEIGHBOR_DOWN_B], board.GetGlorpAt(1, 2));
    EXPECT_TRUE(BoardInvariantsHold(&board));
}

TEST_F(GlorpBoardTest, NeighbourSearchesFilterByKind)
{
    FillBoard(&board, {"121...", ".13..."});
    Neighbors<OnboardGlorpDesc> cells;
    board.GetNeighborGlorps(cells, 0, 1, 1);
    EXPECT_EQ(cells[NEIGHBOR_LEFT], board.GetGlorpAt(0, 0));
    EXPECT_EQ(cells[NEIGHBOR_RIGHT], board.GetGlorpAt(0, 2));
    EXPECT_EQ(cells[NEIGHBOR_DOWN_B], board.GetGlorpAt(1, 1));
    EXPECT_EQ(cells[NEIGHBOR_DOWN_A], nullptr);  // (1, 0) is empty, kind 0 is not 1

    Neighbors<GlorpGroup> groups;
    // Row 1 is offset, so the upper neighbours of (1, 1) are (0, 2) and (0, 1).
    board.GetNeighborGroups(groups, 1, 1, GLORP_NONE);
    EXPECT_EQ(groups[NEIGHBOR_UP_A], GroupAt(&board, 0, 2));
    EXPECT_EQ(groups[NEIGHBOR_UP_B], GroupAt(&board, 0, 1));
    EXPECT_EQ(groups[NEIGHBOR_LEFT], nullptr);  // an empty cell has no group
    EXPECT_EQ(groups[NEIGHBOR_RIGHT], GroupAt(&board, 1, 2));
}

TEST_F(GlorpBoardTest, APieceBetweenTwoGroupsMergesThemAndItsRemovalSplitsThem)
{
    // Columns 0 and 2 do not touch, so equal kinds still form two groups until column 1 is filled.
    board.PutGlorp(0, 0, Glorp(3));
    board.PutGlorp(0, 2, Glorp(3));
    ASSERT_NE(GroupAt(&board, 0, 0), GroupAt(&board, 0, 2));
    board.PutGlorp(0, 1, Glorp(3));
    EXPECT_EQ(GroupAt(&board, 0, 0), GroupAt(&board, 0, 2));
    EXPECT_EQ(GroupAt(&board, 0, 1)->GetGlorpCount(), 3);
    // The merge must leave one group in the list, with no emptied group behind.
    EXPECT_EQ(board.GetGroups().size(), 1u);

    // Moves on from the fixture's time of 1000, so a change time of 2000 can only come from the
    // removal.
    app.SetTime(2000);
    board.RemoveGlorp(0, 1);
    EXPECT_NE(GroupAt(&board, 0, 0), GroupAt(&board, 0, 2));
    EXPECT_EQ(GroupAt(&board, 0, 0)->GetGlorpCount(), 1);
    EXPECT_EQ(GroupAt(&board, 0, 2)->GetGlorpCount(), 1);
    // The pieces that regrouped count as changed.
    EXPECT_EQ(board.GetGlorpAt(0, 0)->changeTime, 2000u);
    EXPECT_EQ(board.GetGlorpAt(0, 2)->changeTime, 2000u);
    EXPECT_TRUE(BoardInvariantsHold(&board));
}

TEST_F(GlorpBoardTest, PuttingOnAnOccupiedCellReplacesThePiece)
{
    FillBoard(&board, {"11....", ".1...."});
    // The replaced piece was the link between the other two 1s. The total stays 3, while the count
    // of kind 1 falls from 3 to 2.
    board.PutGlorp(0, 1, Glorp(4, GLORP_STATE_2));
    EXPECT_EQ(board.GetGlorpsLeft(), 3);
    EXPECT_EQ(board.GetGlorpsLeft(1), 2);
    EXPECT_EQ(board.GetGlorpsLeft(4), 1);
    EXPECT_EQ(board.GetGlorpAt(0, 1)->glorp.state, GLORP_STATE_2);
    EXPECT_TRUE(BoardInvariantsHold(&board));
}

TEST_F(GlorpBoardTest, CellsOutsideTheGridAreNoError)
{
    board.PutGlorp(-1, 0, Glorp(1));
    board.PutGlorp(0, 6, Glorp(1));
    // The grid has 6 + 2 rows, so row 8 is the first one outside and row 7 still belongs to it.
    board.PutGlorp(8, 0, Glorp(1));
    board.RemoveGlorp(8, 0);
    EXPECT_EQ(board.GetGlorpsLeft(), 0);
    EXPECT_EQ(board.GetGlorpAt(8, 0), nullptr);
    EXPECT_NE(board.GetGlorpAt(7, 5), nullptr);  // the last spare row is in the grid
    EXPECT_FALSE(board.IsSpaceOccupied(-1, -1));
}

TEST_F(GlorpBoardTest, NumTypesLeftCountsOnlyNormalKinds)
{
    FillBoard(&board, {"SS9ABC"});
    EXPECT_EQ(board.GetNumTypesLeft(), 0);
    FillBoard(&board, {"", "2255.."});
    // Kinds are counted, not pieces: four pieces of two kinds give 2.
    EXPECT_EQ(board.GetNumTypesLeft(), 2);
}

TEST_F(GlorpBoardTest, LowestRowIsExactAfterEveryChange)
{
    FillBoard(&board, {"1.....", "2.....", "", "3....."});
    EXPECT_EQ(board.GetLowestRow(), 3);
    board.RemoveGlorp(3, 0);
    // Row 2 is empty, so the search has to go on up to row 1 and not just step back by one.
    EXPECT_EQ(board.GetLowestRow(), 1);
    board.RemoveGlorp(1, 0);
    board.RemoveGlorp(0, 0);
    EXPECT_EQ(board.GetLowestRow(), 0);  // emptied piece by piece

    FillBoard(&board, {"1.....", "1....."});
    board.RemoveGroup(GroupAt(&board, 0, 0));
    // The two ways of emptying the board leave 0 and -1, so the lowest row cannot serve as a test
    // for an empty board; the piece count can.
    EXPECT_EQ(board.GetLowestRow(), -1);  // emptied by a group
    EXPECT_EQ(board.GetGlorpsLeft(), 0);
    EXPECT_TRUE(board.GetGroups().empty());
}

TEST_F(GlorpBoardTest, TooLowCountsThePushLevel)
{
    FillBoard(&board, {"1.....", "1....."});
    EXPECT_FALSE(board.IsTooLow());
    board.SetPushLevel(4);
    EXPECT_FALSE(board.IsTooLow());  // lowest row 1 + 4 < 6
    // Raises the push level from 4 to 5, and 1 + 5 reaches the 6 rows of the board.
    board.PushDown();
    EXPECT_TRUE(board.IsTooLow());
}

TEST_F(GlorpBoardTest, DetachedGroupsAreThoseNotConnectedToRowZero)
{
    FillBoard(&board, {
        "1.....",
        "2.....",  // hangs from the 1 through another kind
        "3...4.",  // the 4 hangs from nothing
        "",
    });
    GlorpGroupCollection candidates;
    candidates.Add(GroupAt(&board, 1, 0));
    candidates.Add(GroupAt(&board, 2, 0));
    candidates.Add(GroupAt(&board, 2, 4));
    // Filters the collection in place: the groups that hang from row 0, directly or through other
    // kinds, are taken out and the loose ones stay.
    board.FilterDetachedGroups(&candidates);
    ASSERT_EQ(candidates.GetCount(), 1);
    EXPECT_EQ(candidates[0], GroupAt(&board, 2, 4));

    // Removes the only piece in row 0, so the 2 and the 3 lose their hold although they still
    // touch each other.
    board.RemoveGlorp(0, 0);  // row 0 empty: everything hangs free
    GlorpGroupCollection all;
    board.GetGroupsByType(&all, 2);
    board.GetGroupsByType(&all, 3);
    board.FilterDetachedGroups(&all);
    EXPECT_EQ(all.GetCount(), 2);
}

TEST_F(GlorpBoardTest, AttachedGroupsAreEveryGroupConnectedToTheGroup)
{
    FillBoard(&board, {
        "11....",
        ".2....",
        "33..5.",
    });
    GlorpGroupCollection attached;
    // The walk marks the groups it has visited, so marks left by an earlier search have to be
    // cleared first or it would pass groups by.
    board.Unvisit();
    board.GetAttachedGroups(&attached, GroupAt(&board, 0, 0));
    // The 2 touches the 1s, and the 3s are reached only through the 2, so the walk crosses kinds.
    // The starting group itself is left out.
    EXPECT_EQ(attached.GetCount(), 2);
    EXPECT_TRUE(attached.Contains(GroupAt(&board, 1, 1)));
    EXPECT_TRUE(attached.Contains(GroupAt(&board, 2, 0)));
    EXPECT_FALSE(attached.Contains(GroupAt(&board, 0, 0)));
    EXPECT_FALSE(attached.Contains(GroupAt(&board, 2, 4)));
}

TEST_F(GlorpBoardTest, EachChangeOutsideABatchNotifiesOnce)
{
    RefPtr<RecordingListener> listener = MakeRef<RecordingListener>();
    // The board is filled before the listener is added, so the filling leaves no notices in the
    // list.
    FillBoard(&board, {"111..."});
    board.AddBoardChangedHandler(listener.Get());

    board.PutGlorp(1, 0, Glorp(2));
    board.RemoveGlorp(0, 1);  // regroups the two others
    board.RemoveGroup(GroupAt(&board, 0, 0));
    board.PushDown();
    board.AddTopRow();
    // The amount is the number of rows added at the top: 0 for the first four changes, 1 for the
    // new row.
    EXPECT_EQ(listener->amounts, (std::vector<float>{0, 0, 0, 0, 1}));
}

TEST_F(GlorpBoardTest, ABatchNotifiesOnceWithTheRowsAdded)
{
    RefPtr<RecordingListener> listener = MakeRef<RecordingListener>();
    board.AddBoardChangedHandler(listener.Get());
    board.BeginChanges();
    FillBoard(&board, {"123456", "654321"});
    board.AddTopRow();
    board.RemoveGlorp(1, 0);
    board.AddTopRow();
    // The two new rows have moved the first filled row to row 2, so this takes off the 4 in column
    // 3.
    board.RemoveGroup(GroupAt(&board, 2, 3));
    EXPECT_TRUE(listener->amounts.empty());
    board.EndChanges();
    EXPECT_EQ(listener->amounts, (std::vector<float>{2}));
    // A change after the batch is reported at once and with 0, so the two rows must not be carried
    // over.
    board.PushDown();
    EXPECT_EQ(listener->amounts, (std::vector<float>{2, 0}));
}

TEST_F(GlorpBoardTest, RemovedListenersAreNotCalled)
{
    RefPtr<RecordingListener> first = MakeRef<RecordingListener>();
    RefPtr<RecordingListener> second = MakeRef<RecordingListener>();
    board.AddBoardChangedHandler(first.Get());
    board.AddBoardChangedHandler(first.Get());
    board.AddBoardChangedHandler(second.Get());
    board.PushDown();
    EXPECT_EQ(first->amounts.size(), 2u);  // once per registration

    // A single call removes both registrations of the listener, so its count stays at 2.
    board.RemoveBoardChangedHandler(first.Get());
    first->removeOnCall = nullptr;
    second->removeOnCall = nullptr;
    board.PushDown();
    EXPECT_EQ(first->amounts.size(), 2u);
    EXPECT_EQ(second->amounts.size(), 2u);

    // A listener that removes a later one during the notification.
    RefPtr<RecordingListener> third = MakeRef<RecordingListener>();
    board.AddBoardChangedHandler(third.Get());
    // The third listener is registered after the second, so it is removed while the notification
    // is running and before its turn. The loop has to survive the change to its list and skip the
    // removed entry.
    second->removeOnCall = third.Get();
    board.PushDown();
    EXPECT_TRUE(third->amounts.empty());
}

TEST_F(GlorpBoardTest, ATopRowMovesEveryPieceDownAndFlipsTheNewRow)
{
    FillBoard(&board, {"12....", ".3...."});
    Vec3 before = board.GetGlorpAt(1, 1)->position;
    board.AddTopRow();
    EXPECT_EQ(ReadBoard(&board)[1], "12....");
    EXPECT_EQ(ReadBoard(&board)[2], ".3....");
    // The piece moves down 64 units and keeps its x, because its row takes its offset along. Flags
    // that stayed in place would shift it sideways by 32.
    EXPECT_EQ(board.GetGlorpAt(2, 1)->position, Vec3(before.x, before.y + 64, 0));
    EXPECT_EQ(board.GetLowestRow(), 2);
    EXPECT_TRUE(BoardInvariantsHold(&board));
}

TEST_F(GlorpBoardTest, ATopRowTakesOffPiecesLeftInTheBottomRow)
{
    // The 22 stands in row 7, the last row of the grid, and has no row to move into. Both pieces
    // leave the board and its counts, while the 1 moves to row 1.
    FillBoard(&board, {"1.....", "", "", "", "", "", "", "22...."});
    board.AddTopRow();
    EXPECT_EQ(board.GetGlorpsLeft(), 1);
    EXPECT_EQ(board.GetGlorpsLeft(2), 0);
    EXPECT_EQ(board.GetLowestRow(), 1);
    EXPECT_TRUE(BoardInvariantsHold(&board));
}

// A position in board units, the push level in force and the cell expected for it.
struct PositionCase {
    Vec3 position;
    int pushLevel;
    int row;
    int col;
};

TEST_F(GlorpBoardTest, EveryPositionMapsToAGridCell)
{
    const PositionCase cases[] = {
        {Vec3(100, -500, 0), 0, 0, 1},      // above the board
        {Vec3(100, 10000, 0), 0, 7, 1},     // below the last spare row
        {Vec3(20, 70, 0), 0, 1, 0},         // offset row, x - 32 below 0
        {Vec3(90, 70, 0), 0, 1, 0},         // offset row: (90 - 32) / 64
        {Vec3(90, 10, 0), 0, 0, 1},         // plain row
        {Vec3(5000, 10, 0), 0, 0, 5},       // right of the board
        {Vec3(90, 10 + 128, 0), 2, 0, 1},   // pushed down two rows
        {Vec3(NAN, NAN, 0), 0, 0, 0},       // no undefined conversion
    };
    for (const PositionCase& c : cases) {
        // Each push level lowers the board by one row of 64 units, so y 138 at level 2 counts as
        // 138 - 128 = 10, which is row 0. The level is set for every case because it would
        // otherwise carry over from the last one.
        board.SetPushLevel(c.pushLevel);
        EXPECT_EQ(board.GetSpaceByPos(c.position), BoardSpace(c.row, c.col))
            << c.position.x << ", " << c.position.y;
    }
}

TEST_F(GlorpBoardTest, IntersectionStopsSeventeenUnitsShortOfTheFirstSquare)
{
    // FLT_MAX means that the ray meets no piece.
    EXPECT_EQ(board.GlorpIntersect(Vec3(96, 500, 0), Vec3(0, -1, 0)), FLT_MAX);
    FillBoard(&board, {".1....", ".1...."});
    // Straight up column 1 of plain row 0 from y 500: the offset row 1 square
    // of col 1 spans x 96..160, col 0 spans 32..96; at x 100 the first square
    // met is (1, 1), bottom edge y 128.
    EXPECT_FLOAT_EQ(board.GlorpIntersect(Vec3(100, 500, 0), Vec3(0, -1, 0)), 500 - 128 - 17);
    board.SetPushLevel(1);
    // One push moves the square's bottom edge from 128 to 192, so the distance shrinks from 355 to
    // 291.
    EXPECT_FLOAT_EQ(board.GlorpIntersect(Vec3(100, 500, 0), Vec3(0, -1, 0)), 500 - 64 - 128 - 17);
}

TEST(RandomBoardTest, FillsRowsWithNormalKindsInDrawOrder)
{
    FakeApplication app;
    GlorpBoard board(&app, 8, 5);
    Random random(42);
    GenerateRandomBoard(&board, &random, 3, 0);
    Random replay(42);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Cells are filled row by row from the left with one draw each, and a draw of 0 to 6
            // becomes kind 1 to 7.
            EXPECT_EQ(board.GetGlorpAt(row, col)->glorp.kind, int(replay.GetUInt(7)) + 1);
        }
    }
    EXPECT_EQ(random.GetULong(), replay.GetULong());  // nothing more was drawn
    EXPECT_EQ(board.GetGlorpsLeft(), 15);
    EXPECT_TRUE(BoardInvariantsHold(&board));
}

TEST(RandomBoardTest, SkullsStayOffTheLastStartRowAndColumn)
{
    // Skull places are random, so twenty seeds make it unlikely that a skull on a forbidden cell
    // goes unnoticed.
    for (unsigned long seed = 1; seed <= 20; ++seed) {
        FakeApplication app;
        GlorpBoard board(&app, 10, 6);
        Random random(seed);
        GenerateRandomBoard(&board, &random, 4, 6);
        // Several skulls can fall on the same cell, so six requested skulls may leave fewer than
        // six on the board, but at least one.
        EXPECT_GE(board.GetGlorpsLeft(GLORP_SKULL), 1);
        EXPECT_LE(board.GetGlorpsLeft(GLORP_SKULL), 6);
        for (int col = 0; col < 6; ++col) {
            EXPECT_NE(board.GetGlorpAt(3, col)->glorp.kind, GLORP_SKULL);
        }
        for (int row = 0; row < 4; ++row) {
            EXPECT_NE(board.GetGlorpAt(row, 5)->glorp.kind, GLORP_SKULL);
        }
        EXPECT_TRUE(BoardInvariantsHold(&board));
    }
}

TEST(RandomBoardTest, OneStartRowPutsEverySkullInRowZeroAndEnds)
{
    FakeApplication app;
    GlorpBoard board(&app, 6, 2);  // a single cell can hold a skull: (0, 0)
    Random random(3);
    // Five skulls are asked for and only one cell can take them, so the fill must not keep looking
    // for a free cell. The rule that spares the last start row cannot apply either, since row 0 is
    // the only one.
    GenerateRandomBoard(&board, &random, 1, 5);
    EXPECT_EQ(board.GetGlorpAt(0, 0)->glorp.kind, GLORP_SKULL);
    EXPECT_EQ(board.GetGlorpsLeft(GLORP_SKULL), 1);
}

}  // namespace
