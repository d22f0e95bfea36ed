// The puzzle generator: makes the game's built-in puzzle sets at build time.
// Every level is played in memory with the game's own model over several
// game numbers and kept only when the solver clears it in most of them.
//
// Usage: glorp_puzzlegen [--verbose] <assets folder> <member list file>
// Quiet unless something fails; --verbose reports how each level played.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "LevelDesigner.h"
#include "LevelSolver.h"
#include "board/PuzzleFile.h"
#include "board/PuzzleLevelData.h"
#include "records/BuiltInPuzzleSets.h"

namespace {

// Set 0 gets this many levels; the others get SET_LEVELS.
const int DEFAULT_SET_LEVELS = 20;
const int SET_LEVELS = 10;
const int TRIAL_GAMES = 8;
const int CLEARS_NEEDED = 6;  // of TRIAL_GAMES: most of them
// Designs tried for one level. When all of them fail, the whole set counts as incomplete and the
// program stops with an error.
const int MAX_ATTEMPTS = 40;

// The fewest pieces a level may be cleared with: a level that one lucky shot
// clears is no puzzle.
int FewestPieces(const PuzzleLevel& level)
{
    int pieces = 0;
    for (signed char kind : level.cells) {
        pieces += kind != 0 ? 1 : 0;
    }
    // Integer division, so the bar rises by one for each full dozen of filled cells: 30 cells give
    // 4 + 2 = 6, and an empty board would give 4. Obstacles count too, since any non-zero cell
    // does.
    return 4 + pieces / 12;
}

struct StyleWord {
    const char* word;  // found in the set's file name
    LevelShape shape;
    LevelColouring colouring;
    LevelObstacle obstacle;
};

// Searched from the top, and the first word found anywhere in the file name wins, so the order of
// rows matters: a name holding both "castle" and "wall" takes the castle row. The match is
// case-sensitive.
const StyleWord STYLE_WORDS[] = {
    {"pyramid", SHAPE_PYRAMID, COLOURING_BANDS, OBSTACLE_NONE},
    {"diamond", SHAPE_DIAMOND, COLOURING_PATCHES, OBSTACLE_NONE},
    {"hourglass", SHAPE_HOURGLASS, COLOURING_BANDS, OBSTACLE_NONE},
    {"checker", SHAPE_ROWS, COLOURING_BLOCKS, OBSTACLE_NONE},
    {"stripes", SHAPE_ROWS, COLOURING_BANDS, OBSTACLE_NONE},
    {"rainbow", SHAPE_ARCH, COLOURING_DIAGONAL, OBSTACLE_NONE},
    {"zigzag", SHAPE_ZIGZAG, COLOURING_DIAGONAL, OBSTACLE_NONE},
    {"staircase", SHAPE_ZIGZAG, COLOURING_BANDS, OBSTACLE_NONE},
    {"ladders", SHAPE_LATTICE, COLOURING_COLUMNS, OBSTACLE_NONE},
    {"lattice", SHAPE_LATTICE, COLOURING_PATCHES, OBSTACLE_NONE},
    {"honeycomb", SHAPE_LATTICE, COLOURING_BLOCKS, OBSTACLE_NONE},
    {"bridge", SHAPE_ARCH, COLOURING_COLUMNS, OBSTACLE_NONE},
    {"arch", SHAPE_ARCH, COLOURING_BANDS, OBSTACLE_NONE},
    {"tower", SHAPE_PILLARS, COLOURING_COLUMNS, OBSTACLE_STONES},
    {"castle", SHAPE_PILLARS, COLOURING_BLOCKS, OBSTACLE_STONES},
    {"wall", SHAPE_ROWS, COLOURING_BLOCKS, OBSTACLE_STONES},
    {"maze", SHAPE_ROWS, COLOURING_PATCHES, OBSTACLE_MAZE},
    {"labyrinth", SHAPE_SPIRAL, COLOURING_PATCHES, OBSTACLE_MAZE},
    {"spiral", SHAPE_SPIRAL, COLOURING_DIAGONAL, OBSTACLE_NONE},
    {"whirlpool", SHAPE_SPIRAL, COLOURING_BANDS, OBSTACLE_SKULLS},
    {"river", SHAPE_PILLARS, COLOURING_COLUMNS, OBSTACLE_NONE},
    {"waterfall", SHAPE_PILLARS, COLOURING_BANDS, OBSTACLE_NONE},
    {"island", SHAPE_BLOBS, COLOURING_PATCHES, OBSTACLE_NONE},
    {"archipelago", SHAPE_BLOBS, COLOURING_SCATTER, OBSTACLE_NONE},
    {"stepping", SHAPE_ZIGZAG, COLOURING_PATCHES, OBSTACLE_STONES},
    {"rock", SHAPE_BLOBS, COLOURING_PATCHES, OBSTACLE_STONES},
    {"boulder", SHAPE_ROWS, COLOURING_PATCHES, OBSTACLE_STONES},
    {"quarry", SHAPE_ROWS, COLOURING_BLOCKS, OBSTACLE_MAZE},
    {"stonework", SHAPE_LATTICE, COLOURING_BLOCKS, OBSTACLE_STONES},
    {"skull", SHAPE_ROWS, COLOURING_PATCHES, OBSTACLE_SKULLS},
    {"bone", SHAPE_BLOBS, COLOURING_PATCHES, OBSTACLE_SKULLS},
    {"butterfly", SHAPE_PICTURE, COLOURING_COLUMNS, OBSTACLE_NONE},
    {"flower", SHAPE_PICTURE, COLOURING_PATCHES, OBSTACLE_NONE},
    {"tree", SHAPE_PICTURE, COLOURING_BANDS, OBSTACLE_NONE},
    {"forest", SHAPE_PICTURE, COLOURING_PATCHES, OBSTACLE_SKULLS},
    {"snowflake", SHAPE_PICTURE, COLOURING_DIAGONAL, OBSTACLE_NONE},
    {"starfish", SHAPE_PICTURE, COLOURING_BLOCKS, OBSTACLE_NONE},
    {"gears", SHAPE_LATTICE, COLOURING_DIAGONAL, OBSTACLE_STONES},
    {"clockwork", SHAPE_SPIRAL, COLOURING_BLOCKS, OBSTACLE_STONES},
    {"avalanche", SHAPE_PYRAMID, COLOURING_PATCHES, OBSTACLE_SKULLS},
    {"landslide", SHAPE_DIAMOND, COLOURING_SCATTER, OBSTACLE_STONES},
    {"thread", SHAPE_HOURGLASS, COLOURING_PATCHES, OBSTACLE_NONE},
    {"hanging", SHAPE_PILLARS, COLOURING_PATCHES, OBSTACLE_NONE},
    {"keystone", SHAPE_ARCH, COLOURING_PATCHES, OBSTACLE_STONES},
    {"anchor", SHAPE_HOURGLASS, COLOURING_COLUMNS, OBSTACLE_STONES},
    {"finale", SHAPE_PICTURE, COLOURING_SCATTER, OBSTACLE_MAZE},
    {"master", SHAPE_SPIRAL, COLOURING_SCATTER, OBSTACLE_MAZE},
};

// Sets named by none of the words cycle through the shapes and colourings.
SetStyle StyleOfSet(int index, int setCount)
{
    std::string name = BUILT_IN_PUZZLE_FILES[index];
    // Hardness climbs evenly from 0 at set 1 to 0.85 at the last set, while set 0 stays at 0. With
    // 52 sets, set 26 gets 0.85 * 25 / 50 = 0.425. The divisor needs more than two sets.
    float hardness = index == 0 ? 0.0f : 0.85f * float(index - 1) / float(setCount - 2);
    for (const StyleWord& style : STYLE_WORDS) {
        if (name.find(style.word) != std::string::npos) {
            return SetStyle{style.shape, style.colouring, style.obstacle, hardness};
        }
    }
    // The shape changes with each set and the colouring with every second one, so the pairs vary.
    // Every fifth set gets skulls, beginning with index 4.
    return SetStyle{LevelShape(index % SHAPE_COUNT), LevelColouring((index / 2) % COLOURING_COUNT),
                    index % 5 == 4 ? OBSTACLE_SKULLS : OBSTACLE_NONE, hardness};
}

// Figures for the accepted design of one level, kept for the verbose report only.
struct LevelReport {
    int attempts = 0;
    int clears = 0;
    int minPieces = 0;
    int maxPieces = 0;
    int totalPieces = 0;  // over the cleared games
    int allowed = 0;
    int danger = 0;
};

// Made whole by one worker thread and read by main after the join. Without complete, the levels
// from the first failed one onwards were never filled in.
struct SetResult {
    std::unique_ptr<PuzzleLevelData> set;
    std::vector<LevelReport> reports;
    bool complete = false;
};

// Fills the levels in order. For each it designs candidates until one is cleared in enough trial
// games, and gives up on the whole set at the first level that uses up its attempts.
SetResult MakeSet(int setIndex, int setCount)
{
    SetStyle style = StyleOfSet(setIndex, setCount);
    int count = setIndex == 0 ? DEFAULT_SET_LEVELS : SET_LEVELS;
    SetResult result;
    result.set = std::make_unique<PuzzleLevelData>(count);
    result.reports.resize(size_t(count));
    for (int level = 0; level < count; ++level) {
        bool accepted = false;
        for (int attempt = 0; attempt < MAX_ATTEMPTS && !accepted; ++attempt) {
            // Depends only on set, level and attempt, so it is the same whichever thread does the
            // work. The multipliers keep seeds apart: attempts add at most 273, below 1009, and
            // levels at most 19171, so no two candidates share one. Set 2, level 3, attempt 1
            // gives 203041.
            unsigned int seed = unsigned(setIndex) * 100003u + unsigned(level) * 1009u + unsigned(attempt) * 7u + 1u;
            PuzzleLevel candidate = LevelDesigner::Design(style, level, count, attempt, seed);
            LevelReport report;
            report.attempts = attempt + 1;
            report.allowed = candidate.glorpsAllowed;
            report.danger = candidate.dangerIncrements;
            // Starts at the ceiling so that the first clear can lower it; maxPieces starts at 0
            // for the same reason.
            report.minPieces = candidate.glorpsAllowed;
            for (int game = 0; game < TRIAL_GAMES; ++game) {
                // Game numbers start at 1 or above and step by 7. Seed 203041 gives 23042, 23049
                // and so on up to 23091.
                SolveResult outcome = LevelSolver::Play(candidate, int(seed % 90000u) + 1 + game * 7);
                if (outcome.cleared && outcome.piecesUsed < FewestPieces(candidate)) {
                    break;  // too easy
                }
                if (outcome.cleared) {
                    ++report.clears;
                    report.totalPieces += outcome.piecesUsed;
                    report.minPieces = std::min(report.minPieces, outcome.piecesUsed);
                    report.maxPieces = std::max(report.maxPieces, outcome.piecesUsed);
                }
                // Adds the games still to come to the clears so far. With 6 of 8 needed, the third
                // failure ends the trials: three losses at the start leave 0 + 5. Once 6 are
                // reached the games go on, so the report covers them too.
                if (report.clears + (TRIAL_GAMES - game - 1) < CLEARS_NEEDED) {
                    break;  // can no longer pass
                }
            }
            if (report.clears >= CLEARS_NEEDED) {
                result.set->GetLevel(level) = candidate;
                result.reports[size_t(level)] = report;
                accepted = true;
            }
        }
        // Returns with complete still false, which main turns into an error.
        if (!accepted) {
            return result;
        }
    }
    result.complete = true;
    return result;
}

// How each level of the set played in the solver's trial games.
void PrintReport(const char* name, const SetResult& result)
{
    std::printf("%s\n", name);
    for (int level = 0; level < result.set->GetLevelCount(); ++level) {
        const LevelReport& report = result.reports[size_t(level)];
        // The mean divides by clears, which is at least CLEARS_NEEDED for an accepted level. Call
        // this for complete sets only, since other reports may still hold 0.
        std::printf("  %2d %-18s cleared %d of %d, pieces %d to %d (mean %.1f) of %d allowed, danger %d, attempt %d\n",
                    level + 1, result.set->GetLevel(level).name.GetText(), report.clears, TRIAL_GAMES,
                    report.minPieces, report.maxPieces, double(report.totalPieces) / report.clears, report.allowed,
                    report.danger, report.attempts);
    }
}

// Makes one level of folder only, so the parent must exist already. A path that exists counts as
// success, which lets the build run again over old output.
bool MakeFolder(const std::string& path)
{
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool verbose = argc == 4 && std::string(argv[1]) == "--verbose";
    if (argc != 3 && !verbose) {
        std::fprintf(stderr, "usage: %s [--verbose] <assets folder> <member list file>\n", argv[0]);
        return 2;
    }
    // Steps over the flag, so argv[1] and argv[2] mean the same with or without it. From here
    // argv[0] is no longer the program's name when verbose.
    argv += verbose ? 1 : 0;
    std::string folder = std::string(argv[1]) + "/" + BUILT_IN_PUZZLE_FOLDER;
    // The outer folder must come first, as the second call cannot make both.
    if (!MakeFolder(argv[1]) || !MakeFolder(folder)) {
        std::fprintf(stderr, "puzzlegen: cannot make %s\n", folder.c_str());
        return 1;
    }
    int setCount = int(BUILT_IN_PUZZLE_COUNT);
    // Sized before the threads start, so the vector never moves while they write. Each slot is
    // written by the one thread that drew its index, and needs no lock.
    std::vector<SetResult> results(static_cast<size_t>(setCount));
    std::atomic<int> next(0);
    // hardware_concurrency may return 0 when the count is unknown.
    unsigned int threadCount = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&]() {
            // The default set, the longest, goes first.
            for (int index = next++; index < setCount; index = next++) {
                results[size_t(index)] = MakeSet(index, setCount);
            }
        });
    }
    // The workers use locals of main by reference, and the results may be read only once all have
    // finished.
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::string list;
    int levels = 0;
    for (int index = 0; index < setCount; ++index) {
        const SetResult& result = results[size_t(index)];
        const char* name = BUILT_IN_PUZZLE_FILES[index];
        // Checked in set order after all work is done, so the first failing set is the one named.
        // Files of the sets before it are already written by then, but the member list is not.
        if (!result.complete) {
            std::fprintf(stderr, "puzzlegen: no clearable level found for a level of \"%s\"\n", name);
            return 1;
        }
        if (verbose) {
            PrintReport(name, result);
            levels += result.set->GetLevelCount();
        }
        // No separator is added, so the folder constant has to end in one.
        std::string path = folder + name;
        if (!WritePuzzleFile(SString(path.c_str()), result.set.get())) {
            std::fprintf(stderr, "puzzlegen: cannot write %s\n", path.c_str());
            return 1;
        }
        // One line per set: the name inside the assets, a tab, then the path on disk.
        list += std::string(BUILT_IN_PUZZLE_FOLDER) + name + "\t" + path + "\n";
    }
    FILE* file = std::fopen(argv[2], "wb");
    bool written = file != nullptr && std::fwrite(list.data(), 1, list.size(), file) == list.size();
    // The file is closed before written is tested, so a short write does not leak it. Closing
    // flushes the buffer, so a full disk may show up only here.
    if (file == nullptr || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "puzzlegen: cannot write %s\n", argv[2]);
        return 1;
    }
    if (verbose) {
        std::printf("%d puzzle sets, %d levels\n", setCount, levels);
    }
    return 0;
}
