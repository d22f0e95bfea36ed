/*
 * Each seed drives a fresh board through 1500 weighted random steps, and a listener counts the
 * notifications. Every step first works out whether the operation should notify, then performs it,
 * then checks the whole board and the change in the count. The draws depend on the seed alone, so
 * the seed and step in a failure message lead back to the same board.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/FakeApplication.h"
#include "board/BoardChangedHandler.h"
#include "board/BoardInvariant.h"
#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "util/Random.h"

namespace {

class CountingListener : public BoardChangedHandler {
public:
    void OnBoardChanged(GlorpBoard*, float) override { ++calls; }
    int calls = 0;
};

// Long random runs of every board operation, with the invariants checked
// from scratch after each step and exactly one notification per step.
TEST(BoardSequenceTest, GroupsAndCountsStayExactThroughRandomOperations)
{
    FakeApplication app;
    for (unsigned long seed = 1; seed <= 6; ++seed) {
        GlorpBoard board(&app, 9, 7);
        RefPtr<CountingListener> listener = MakeRef<CountingListener>();
        board.AddBoardChangedHandler(listener.Get());
        Random random(seed);
        int rows = board.GetOccupiableRowCount();
        int cols = board.GetColCount();
        // Few kinds, so that groups grow, merge and split often.
        auto pickKind = [&random]() {
            // Rolls 0 to 7 give kinds 1 to 3 (roll 7 gives 1 + 7 % 3 = 2); rolls 8 and 9 draw
            // again for one of the five kinds from the skull up. Kinds 4 to 7 do not occur.
            unsigned roll = random.GetUInt(10);
            return static_cast<signed char>(roll < 8 ? 1 + roll % 3 : GLORP_SKULL + random.GetUInt(5));
        };
        for (int step = 0; step < 1500; ++step) {
            app.AdvanceTime(1);
            int before = listener->calls;
            unsigned op = random.GetUInt(100);
            int row = int(random.GetUInt(unsigned(rows)));
            int col = int(random.GetUInt(unsigned(cols)));
            bool notifies = true;
            if (op < 55) {
                board.PutGlorp(row, col, Glorp(pickKind()));
            } else if (op < 80) {
                // Asked before the call, since the cell is empty afterwards. Removing from an
                // empty cell must stay silent.
                notifies = board.IsSpaceOccupied(row, col);
                board.RemoveGlorp(row, col);
            } else if (op < 88) {
                notifies = board.IsSpaceOccupied(row, col);
                // An empty cell has no group to pass on.
                if (notifies) {
                    board.RemoveGroup(board.GetGlorpAt(row, col)->group);
                }
            } else if (op < 92) {
                board.AddTopRow();
            } else if (op < 94) {
                board.PushDown();
            } else if (op < 97) {
                // What a mulligan does: every row turns over, every cell is rewritten.
                board.BeginChanges();
                board.FlipRowOffsets();
                for (int r = 0; r < rows; ++r) {
                    for (int c = 0; c < cols; ++c) {
                        // Copied by value, because the put below rewrites the very cell it is read
                        // from.
                        Glorp glorp = board.GetGlorpAt(r, c)->glorp;
                        if (glorp.IsEmpty()) {
                            board.RemoveGlorp(r, c);
                        } else {
                            board.PutGlorp(r, c, glorp);
                        }
                    }
                }
                board.EndChanges();
            } else {
                // Several changes in one batch.
                board.BeginChanges();
                board.PutGlorp(row, col, Glorp(pickKind()));
                // The row is drawn afresh, so this may hit the piece just placed, another piece or
                // an empty cell; the puts around it make the batch notify in any case.
                board.RemoveGlorp(int(random.GetUInt(unsigned(rows))), col);
                board.AddTopRow();
                board.PutGlorp(0, col, Glorp(pickKind()));
                board.EndChanges();
            }
            ASSERT_TRUE(BoardInvariantsHold(&board)) << "seed " << seed << " step " << step << " op " << op;
            // Equality also catches a batch that notifies once per inner change.
            ASSERT_EQ(listener->calls - before, notifies ? 1 : 0) << "seed " << seed << " step " << step;
        }
    }
}

}  // namespace
