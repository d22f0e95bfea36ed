/*
 * Plays one level through the real GameModel, without a window, and reports whether it was cleared
 * and with how many pieces. Before each shot ChooseAngle copies the board into a BoardSketch,
 * follows a range of angles to their landing cells and scores what the piece would do there. Play
 * fires the best one and advances the clock until the shot has settled. It looks only one shot
 * ahead, so a loss does not prove that a level cannot be solved.
 */
#include "LevelSolver.h"

#include <cfloat>
#include <memory>
#include <vector>

#include "HeadlessApplication.h"
#include "SolverScreen.h"
#include "board/BoardSpace.h"
#include "board/GameModel.h"
#include "board/GameplayStateArgs.h"
#include "board/GlorpBoard.h"
#include "board/Neighbors.h"
#include "board/OnboardGlorpDesc.h"
#include "board/PuzzleLevelData.h"
#include "board/PuzzleRules.h"
#include "util/Random.h"
#include "util/VecPath.h"

namespace {

// The loop includes both ends, so 129 angles are tried for each shot.
const int AIM_STEPS = 128;
const unsigned int FRAME_MS = 100;
// At 100 ms a frame this gives a shot 40 seconds of game time.
const int MAX_FRAMES_PER_SHOT = 400;

// The kinds of the whole grid and the cells around each, for trying a shot
// without touching the real board.
class BoardSketch {
public:
    explicit BoardSketch(GlorpBoard* board)
        : m_rows(board->GetOccupiableRowCount()), m_cols(board->GetColCount()), m_kinds(size_t(m_rows * m_cols), 0),
          m_neighbors(size_t(m_rows * m_cols * NEIGHBOR_COUNT), -1)
    {
        for (int row = 0; row < m_rows; ++row) {
            // Whether a row is shifted is asked of the board, not worked out from the row number.
            bool offset = board->IsRowOffset(row);
            for (int col = 0; col < m_cols; ++col) {
                m_kinds[size_t(Index(row, col))] = board->GetGlorpAt(row, col)->glorp.kind;
                for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
                    int r = 0;
                    int c = 0;
                    GetNeighborCell(row, col, offset, slot, &r, &c);
                    if (r >= 0 && r < m_rows && c >= 0 && c < m_cols) {
                        m_neighbors[size_t(Index(row, col) * NEIGHBOR_COUNT + slot)] = Index(r, c);
                    }
                }
            }
        }
    }

    // What a piece of `kind` does at `cell`: how many pieces clear and drop,
    // or, when nothing clears, how many of its kind it joins.
    void Try(int cell, signed char kind, int* cleared, int* dropped, int* joined) const
    {
        // Works on a copy, so each angle is tried against the same unchanged board.
        std::vector<signed char> kinds = m_kinds;
        kinds[size_t(cell)] = kind;
        std::vector<int> group = Collect(kinds, cell, [kind](signed char k) { return k == kind; });
        *cleared = 0;
        *dropped = 0;
        *joined = int(group.size()) - 1;
        // The group includes the new piece, so a clear needs two of its kind connected to it;
        // below that only the joined count matters.
        if (group.size() < 3) {
            return;
        }
        *cleared = int(group.size());
        // Counts the fired piece as well, since it is already in the copy.
        int before = 0;
        for (signed char k : kinds) {
            before += k != 0 ? 1 : 0;
        }
        for (int index : group) {
            kinds[size_t(index)] = 0;
        }
        // With the group removed, a flood fill from the top row finds what still hangs. If 20
        // pieces stood before, 4 cleared and 13 are attached, then 3 drop.
        std::vector<char> held(kinds.size(), 0);
        std::vector<int> stack;
        for (int col = 0; col < m_cols; ++col) {
            if (kinds[size_t(col)] != 0) {
                held[size_t(col)] = 1;
                stack.push_back(col);
            }
        }
        int attached = int(stack.size());
        while (!stack.empty()) {
            int index = stack.back();
            stack.pop_back();
            for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
                int next = m_neighbors[size_t(index * NEIGHBOR_COUNT + slot)];
                if (next >= 0 && !held[size_t(next)] && kinds[size_t(next)] != 0) {
                    held[size_t(next)] = 1;
                    ++attached;
                    stack.push_back(next);
                }
            }
        }
        *dropped = before - *cleared - attached;
    }

    int Index(int row, int col) const { return row * m_cols + col; }

private:
    template <class Match>
    std::vector<int> Collect(const std::vector<signed char>& kinds, int start, Match match) const
    {
        std::vector<int> found{start};
        std::vector<char> seen(kinds.size(), 0);
        seen[size_t(start)] = 1;
        // The list is both queue and result. It grows inside the loop, so it is walked by index;
        // push_back could invalidate iterators.
        for (size_t i = 0; i < found.size(); ++i) {
            for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
                int next = m_neighbors[size_t(found[i] * NEIGHBOR_COUNT + slot)];
                if (next >= 0 && !seen[size_t(next)] && match(kinds[size_t(next)])) {
                    seen[size_t(next)] = 1;
                    found.push_back(next);
                }
            }
        }
        return found;
    }

    int m_rows;
    int m_cols;
    std::vector<signed char> m_kinds;
    std::vector<int> m_neighbors;  // NEIGHBOR_COUNT per cell, -1 outside the grid
};

// Where a shot at `angle` sticks, found as the model finds it.
BoardSpace LandingCell(GameModel* model, float angle)
{
    GlorpBoard* board = model->GetBoard();
    Vec3 start(model->GetPlayfieldSize().width / 2, (board->GetRowCount() + 1.5f) * GlorpBoard::CELL_SIZE, 0);
    RefPtr<VecPath> path = model->FindShotPath(start, angle, FLT_MAX, nullptr);
    BoardSpace cell = board->GetSpaceByPos(start + path->GetPosition(1));
    float length = path->GetLength();
    // A free end cell is the answer. A path without length cannot be walked back, so an occupied
    // end cell then gives the start cell.
    if (!board->IsSpaceOccupied(cell) || !(length > 0)) {
        return board->IsSpaceOccupied(cell) ? board->GetSpaceByPos(start) : cell;
    }
    // Steps back 16 units at a time, as a fraction of the path: 0.05 on a path of 320. At the
    // start of the path the loop ends even if that cell is occupied.
    float step = 16 / length;
    for (float t = 1; t > 0 && board->IsSpaceOccupied(cell);) {
        t -= step;
        cell = board->GetSpaceByPos(t > 0 ? start + path->GetPosition(t) : start);
    }
    return cell;
}

float ChooseAngle(GameModel* model, Random* jitter)
{
    GlorpBoard* board = model->GetBoard();
    // A snapshot, so it has to be made anew for each shot.
    BoardSketch sketch(board);
    signed char kind = model->GetCurrentGlorp().kind;
    // A piece resting this low ends the game.
    int lastSafeRow = board->GetRowCount() - board->GetPushLevel() - 1;
    float bestAngle = 1.5f * PI;
    float bestValue = -FLT_MAX;
    for (int step = 0; step <= AIM_STEPS; ++step) {
        float angle = MIN_CANNON_ANGLE + (MAX_CANNON_ANGLE - MIN_CANNON_ANGLE) * float(step) / AIM_STEPS;
        BoardSpace cell = LandingCell(model, angle);
        int cleared = 0;
        int dropped = 0;
        int joined = 0;
        sketch.Try(sketch.Index(cell.row, cell.col), kind, &cleared, &dropped, &joined);
        float value;
        if (cleared > 0) {
            // Clearing 3 and dropping 2 scores 1000 + 30 + 50 = 1080. This case comes first, so a
            // clearing shot is accepted even in a row that would otherwise be fatal.
            value = 1000.0f + 10.0f * float(cleared) + 25.0f * float(dropped);
        } else if (cell.row > lastSafeRow) {
            value = -100000.0f;
        } else {
            // Joining one piece in row 5 scores 40 - 20 = 20. The last two safe rows cost 300
            // more, which keeps shots high while there is a choice.
            value = 40.0f * float(joined) - 4.0f * float(cell.row) - (cell.row >= lastSafeRow - 1 ? 300.0f : 0.0f);
        }
        // A small seeded amount, so that equal shots are not always settled in favour of the first
        // angle.
        value += jitter->GetFloat() * 3;
        if (value > bestValue) {
            bestValue = value;
            bestAngle = angle;
        }
    }
    return bestAngle;
}

}  // namespace

// Plays until the level is cleared, the game is over or the allowed pieces are used up. The game
// number seeds the aiming, so different numbers can give different games on the same level.
SolveResult LevelSolver::Play(const PuzzleLevel& level, int gameNumber)
{
    HeadlessApplication application;
    SolverScreen screen;
    auto set = std::make_unique<PuzzleLevelData>(1);
    set->GetLevel(0) = level;
    GameplayStateArgs args;
    args.gameMode = MODE_PUZZLE;
    RefPtr<PuzzleRules> rules = MakeRef<PuzzleRules>(&args, std::move(set), 0u);
    Random jitter(static_cast<unsigned long>(gameNumber) * 7919u + 13u);
    SolveResult result;
    {
        // The model is given pointers to the application, the screen and the rules, so they are
        // declared outside this block and outlive it.
        GameModel model(&application, &screen, rules.Get(), gameNumber, 0);
        model.BeginGame();
        while (!screen.IsCleared() && !model.IsGameOver() && model.GetGlorpsUsed() < level.glorpsAllowed) {
            float angle = ChooseAngle(&model, &jitter);
            // The call takes a change of angle, so the current angle is subtracted.
            model.AddCannonAngle(angle - model.GetCannonAngle());
            model.PrepareFireGlorp();
            model.FireGlorp();
            for (int frame = 0; frame < MAX_FRAMES_PER_SHOT; ++frame) {
                application.Advance(FRAME_MS);
                // The next aim reads the board, so it waits until the shot is settled and the
                // cannon is enabled again.
                if (screen.IsCleared() || model.IsGameOver() || (model.IsShotSettled() && model.IsCannonEnabled())) {
                    break;
                }
            }
            if (!model.IsCannonEnabled() && !screen.IsCleared() && !model.IsGameOver()) {
                break;  // the cannon never came back: count the level as lost
            }
        }
        result.cleared = screen.IsCleared();
        result.piecesUsed = model.GetGlorpsUsed();
    }
    return result;
}
