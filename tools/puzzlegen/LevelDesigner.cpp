/*
 * Builds a level in stages on a small Grid: a shape marks cells, a colouring turns the marks into
 * kinds, obstacles replace some of them, and pieces that hang from nothing are removed. Design
 * runs these stages and copies the result into a taller level with empty rows below. One Random is
 * passed through all of them, so adding, dropping or reordering a draw changes the levels that
 * existing seeds give.
 */
#include "LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/Glorp.h"
#include "board/Neighbors.h"
#include "util/Random.h"

namespace {

// Small pictures, '#' a piece, drawn centred from the top row.
const char* const PICTURES[][7] = {
    {"#########", "##.###.##", "#########", "#.#####.#", "##.....##", "###...###", nullptr},  // face
    {"###...###", "#########", "#########", ".#######.", "..#####..", "...###...", "....#...."},  // heart
    {"#########", "#.#.#.#.#", "#########", ".#.#.#.#.", "..#...#..", nullptr, nullptr},          // crown
    {"#########", "....#....", "..#####..", ".##...##.", "..#####..", "....#....", nullptr},  // ring
    {"#########", "##..#..##", "#...#...#", "##.###.##", "#########", ".#.....#.", nullptr},  // butterfly
    {"#########", "..#####..", "...###...", ".#######.", "#########", "..#...#..", nullptr},  // tree
};
const int PICTURE_COUNT = int(sizeof(PICTURES) / sizeof(PICTURES[0]));

// Design draws from this list and the next with a literal 20, so both must keep at least 20
// entries.
const char* const FIRST_WORDS[] = {
    "Quiet", "Bright", "Hidden", "Lucky", "Twisted", "Silent", "Golden", "Crooked", "Frozen", "Hollow",
    "Gentle", "Wild", "Narrow", "Broken", "Lonely", "Merry", "Secret", "Sleepy", "Stormy", "Tiny",
};
const char* const SECOND_WORDS[] = {
    "Garden", "Bridge", "Corner", "Tunnel", "Ledge", "Meadow", "Harbour", "Canyon", "Orchard", "Passage",
    "Window", "Ladder", "Valley", "Tower", "Market", "Puzzle", "Shelf", "Pocket", "Stairway", "Balcony",
};

// Cells in row order, 0 for empty. DrawShape leaves 1 as a plain mark, which Colour replaces by a
// kind. At checks no bounds, so a position that may lie outside goes through Inside first.
class Grid {
public:
    Grid(int rows, int cols) : rows(rows), cols(cols), cells(size_t(rows * cols), 0) {}

    signed char& At(int row, int col) { return cells[size_t(row * cols + col)]; }
    bool Inside(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }

    // Empties every piece that hangs by nothing from the top row.
    void KeepAttached()
    {
        // A flood fill from the filled cells of the top row, where a cell's index equals its
        // column. Whatever it does not reach is emptied.
        std::vector<char> held(cells.size(), 0);
        std::vector<int> stack;
        for (int col = 0; col < cols; ++col) {
            if (At(0, col) != 0) {
                held[size_t(col)] = 1;
                stack.push_back(col);
            }
        }
        while (!stack.empty()) {
            int index = stack.back();
            stack.pop_back();
            int row = index / cols;
            int col = index % cols;
            for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
                int r = 0;
                int c = 0;
                // Odd rows are taken as the shifted ones. Colour uses the same rule, so patches
                // and support follow the same neighbours.
                GetNeighborCell(row, col, row % 2 == 1, slot, &r, &c);
                if (Inside(r, c) && !held[size_t(r * cols + c)] && At(r, c) != 0) {
                    held[size_t(r * cols + c)] = 1;
                    stack.push_back(r * cols + c);
                }
            }
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!held[i]) {
                cells[i] = 0;
            }
        }
    }

    int rows;
    int cols;
    std::vector<signed char> cells;
};

// Halves go away from zero: 1.5 gives 2.
int Round(float value)
{
    return int(std::lround(value));
}

// Marks the cells of the shape with 1; `depth` rows at most.
void DrawShape(Grid* grid, LevelShape shape, int depth, Random* random)
{
    int cols = grid->cols;
    float middle = float(cols - 1) / 2;
    for (int row = 0; row < depth; ++row) {
        // Runs from 0 in the top row to 1 in the bottom row; a single row gets 0 instead of a
        // division by zero.
        float fraction = depth > 1 ? float(row) / float(depth - 1) : 0;
        for (int col = 0; col < cols; ++col) {
            // Distance from the middle column, 0 there and 1 at the edges. With 9 columns the
            // middle is 4 and each column adds 0.25.
            float away = std::fabs(float(col) - middle) / (middle > 0 ? middle : 1);
            bool on = false;
            switch (shape) {
            case SHAPE_ROWS:
                on = true;
                break;
            case SHAPE_PYRAMID:
                // Narrows downwards: the limit falls from 1 to 0.15, so on 9 columns the last row
                // keeps only the middle one.
                on = away <= 1.0f - fraction * 0.85f;
                break;
            case SHAPE_DIAMOND:
                // The limit is 0.2 at both ends and 1 halfway down, so on 9 columns the top row is
                // a single piece and the whole shape hangs from it.
                on = away <= 1.0f - std::fabs(fraction * 2 - 1) * 0.8f;
                break;
            case SHAPE_HOURGLASS:
                // The reverse of the diamond: full at both ends and 0.25 at the waist, which is
                // columns 3 to 5 of 9.
                on = away <= 0.25f + std::fabs(fraction * 2 - 1) * 0.75f;
                break;
            case SHAPE_PILLARS:
                // Columns go in pairs, 0 and 1 filled, 2 and 3 empty. The full top row is there to
                // hold them.
                on = row == 0 || (col / 2) % 2 == 0;
                break;
            case SHAPE_ARCH:
                // Two full rows carry the legs; on 9 columns the legs are columns 0 to 2 and 6 to
                // 8.
                on = row < 2 || away > 0.45f;
                break;
            case SHAPE_ZIGZAG:
                // Stripes three wide with gaps of three, moved one column left in each row:
                // columns 5 to 7 in row 1, 4 to 6 in row 2.
                on = row == 0 || (col + row) % 6 < 3;
                break;
            case SHAPE_PICTURE:
                break;  // drawn below
            case SHAPE_BLOBS:
                // The chance of a piece falls from 0.78 near the top to 0.48 in the last row.
                // Loose pieces that result are left for KeepAttached.
                on = row == 0 || random->GetFloat() < 0.78f - fraction * 0.3f;
                break;
            case SHAPE_SPIRAL:
                on = row == 0 || row == depth - 1 || col == 0 || col == cols - 1 ||
                     (row % 2 == 0 && col > 1 && col < cols - 2) || (row == depth / 2 && col > 2);
                break;
            case SHAPE_LATTICE:
                on = row % 2 == 0 || col % 3 == 0;
                break;
            case SHAPE_COUNT:
                break;
            }
            if (on) {
                grid->At(row, col) = 1;
            }
        }
    }
    if (shape == SHAPE_PICTURE) {
        const char* const* picture = PICTURES[random->GetUInt(PICTURE_COUNT)];
        // Ends at the picture's first null row or the grid's last row, so a shallow grid cuts off
        // the bottom of the picture.
        for (int row = 0; row < 7 && picture[row] != nullptr && row < grid->rows; ++row) {
            int width = 9;
            int left = (cols - width) / 2;
            for (int i = 0; i < width; ++i) {
                // Narrow boards show the middle of the picture; wide ones
                // fill the sides of the top row so it hangs.
                int col = left + i;
                if (grid->Inside(row, col) && picture[row][i] == '#') {
                    grid->At(row, col) = 1;
                }
            }
            if (row == 0) {
                for (int col = 0; col < cols; ++col) {
                    grid->At(0, col) = 1;
                }
            }
        }
    }
}

// Gives each marked cell a kind by a rule on its position, a patch or a draw. It must run before
// PlaceObstacles, since it overwrites whatever a filled cell holds.
void Colour(Grid* grid, LevelColouring colouring, int kinds, Random* random)
{
    // Shifts the whole palette, so levels with few kinds do not all use the same ones. The added 1
    // keeps 0 for empty cells.
    int offset = int(random->GetUInt(GLORP_NORMAL_KIND_COUNT));
    auto kindOf = [offset](int n) { return static_cast<signed char>((n + offset) % GLORP_NORMAL_KIND_COUNT + 1); };
    // A patch colouring: seeds of each kind grown over their neighbours.
    std::vector<int> patch(grid->cells.size(), -1);
    if (colouring == COLOURING_PATCHES) {
        std::vector<int> frontier;
        // At least two seeds a kind, or one for every eight cells if that is more: 4 kinds on 6
        // rows of 9 give max(8, 6) = 8.
        int seeds = std::max(kinds * 2, grid->rows * grid->cols / 8);
        for (int s = 0; s < seeds; ++s) {
            int index = int(random->GetUInt(unsigned(grid->cells.size())));
            // Kinds are dealt in turn. If two seeds fall on one cell, the later kind wins.
            patch[size_t(index)] = s % kinds;
            frontier.push_back(index);
        }
        while (!frontier.empty()) {
            // Growing from a random cell of the frontier gives the patches uneven edges. Empty
            // cells are coloured too, so a patch can spread across a hole in the shape.
            size_t pick = random->GetUInt(unsigned(frontier.size()));
            int index = frontier[pick];
            frontier.erase(frontier.begin() + long(pick));
            int row = index / grid->cols;
            int col = index % grid->cols;
            for (int slot = 0; slot < NEIGHBOR_COUNT; ++slot) {
                int r = 0;
                int c = 0;
                GetNeighborCell(row, col, row % 2 == 1, slot, &r, &c);
                if (grid->Inside(r, c) && patch[size_t(r * grid->cols + c)] < 0) {
                    patch[size_t(r * grid->cols + c)] = patch[size_t(index)];
                    frontier.push_back(r * grid->cols + c);
                }
            }
        }
    }
    for (int row = 0; row < grid->rows; ++row) {
        for (int col = 0; col < grid->cols; ++col) {
            if (grid->At(row, col) == 0) {
                continue;
            }
            int n = 0;
            switch (colouring) {
            case COLOURING_BANDS:
                n = row + col / 4;  // stepped, so that no one clear holds the whole top row
                break;
            case COLOURING_COLUMNS:
                n = col / 2;
                break;
            case COLOURING_PATCHES:
                n = patch[size_t(row * grid->cols + col)];
                break;
            case COLOURING_BLOCKS:
                // Blocks of two rows by three columns; row 2, column 4 gives 1 + 1 = 2, as does
                // its neighbour in column 5.
                n = (row / 2) + (col / 3);
                break;
            case COLOURING_DIAGONAL:
                n = (row + col) / 2;
                break;
            case COLOURING_SCATTER:
                n = int(random->GetUInt(unsigned(kinds)));
                break;
            case COLOURING_COUNT:
                break;
            }
            grid->At(row, col) = kindOf(n % kinds);
        }
    }
}

// Turns pieces into stones or skulls but never fills an empty cell, so the outline stays as drawn.
// Row 0 is left alone in both modes.
void PlaceObstacles(Grid* grid, LevelObstacle obstacle, int amount, Random* random)
{
    if (obstacle == OBSTACLE_MAZE) {
        // Walls hang below the top row, broken by gaps, with skulls between them.
        for (int col = 2; col < grid->cols - 1; col += 3) {
            for (int row = 1; row < grid->rows; ++row) {
                // The gaps move from wall to wall: in column 2 they are at rows 2 and 6, in column
                // 5 at rows 3 and 7.
                if (grid->At(row, col) != 0 && (row + col) % 4 != 0) {
                    grid->At(row, col) = GLORP_STONE;
                }
            }
        }
        obstacle = OBSTACLE_SKULLS;
        // The walls already make the level harder, so a maze gets half the skulls but at least
        // one: 6 becomes 3, and 1 stays 1.
        amount = std::max(1, amount / 2);
    }
    if (obstacle == OBSTACLE_NONE) {
        return;
    }
    signed char kind = obstacle == OBSTACLE_SKULLS ? GLORP_SKULL : GLORP_STONE;
    // A sparse grid may have too few pieces to replace; after 200 tries the level keeps those
    // placed so far.
    for (int placed = 0, tries = 0; placed < amount && tries < 200; ++tries) {
        // Starts at row 1. A grid of one row also yields row 1, which Inside then refuses.
        int row = 1 + int(random->GetUInt(unsigned(std::max(grid->rows - 1, 1))));
        int col = int(random->GetUInt(unsigned(grid->cols)));
        // Only normal kinds, numbered from 1 by Colour, are replaced.
        if (grid->Inside(row, col) && grid->At(row, col) != 0 && grid->At(row, col) <= GLORP_NORMAL_KIND_COUNT) {
            grid->At(row, col) = kind;
            ++placed;
        }
    }
}

}  // namespace

PuzzleLevel LevelDesigner::Design(const SetStyle& style, int index, int count, int attempt, unsigned int seed)
{
    Random random(seed);
    // 0 for the first level of the set and 1 for the last; a set of one level stays at 0.
    float rise = count > 1 ? float(index) / float(count - 1) : 0;
    // With a style of 0.5, the last level at attempt 2 gets 0.5 + 0.3 - 0.24 = 0.56. The clamp
    // keeps the sums below within their ranges.
    float hardness = std::min(std::max(style.hardness + 0.3f * rise - 0.12f * float(attempt), 0.0f), 1.0f);

    // From 3 kinds to 6. At hardness 0.5 the three lines give 5 kinds, 9 or 10 columns and a depth
    // of 6 or 7.
    int kinds = 3 + Round(hardness * 3.4f);
    int cols = 8 + Round(hardness * 2) + int(random.GetUInt(2));
    int depth = 4 + Round(hardness * 3) + int(random.GetUInt(2));
    // Seven empty rows below the pieces leave room for shots to stick.
    int rows = depth + 7;
    Grid grid(depth, cols);
    // A set keeps its shape; some levels borrow another, for variety.
    LevelShape shape = random.GetFloat() < 0.7f ? style.shape : LevelShape(random.GetUInt(SHAPE_COUNT));
    LevelColouring colouring =
        random.GetFloat() < 0.6f ? style.colouring : LevelColouring(random.GetUInt(COLOURING_COUNT));
    DrawShape(&grid, shape, depth, &random);
    Colour(&grid, colouring, kinds, &random);
    PlaceObstacles(&grid, style.obstacle, 1 + Round(hardness * 5), &random);
    // Comes before the count of pieces, so the allowance is based only on pieces that really hang.
    grid.KeepAttached();

    PuzzleLevel level;
    level.name = SString(FIRST_WORDS[random.GetUInt(20)]) + SString(" ") + SString(SECOND_WORDS[random.GetUInt(20)]);
    level.rows = rows;
    level.cols = cols;
    level.cells.assign(size_t(rows * cols), 0);
    int pieces = 0;
    for (int row = 0; row < depth; ++row) {
        for (int col = 0; col < cols; ++col) {
            level.cells[size_t(row * cols + col)] = grid.At(row, col);
            pieces += grid.At(row, col) != 0 ? 1 : 0;
        }
    }
    // 14 at the gentlest, 6 at the hardest.
    level.dangerIncrements = 14 - Round(hardness * 8);
    // Obstacles count as pieces here. For 40 pieces the allowance is 70 at hardness 0 and 36 at
    // hardness 1.
    level.glorpsAllowed = 10 + Round(float(pieces) * (1.5f - hardness * 0.85f));
    return level;
}
