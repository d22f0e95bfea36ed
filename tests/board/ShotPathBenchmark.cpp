// Times the shot path computation on full boards: 100000 paths over the
// whole range of cannon angles, printed as microseconds per path.

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/FakeApplication.h"
#include "board/FakeGameplayScreen.h"
#include "board/FakeRules.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "util/VecPath.h"

namespace {

const int PATH_COUNT = 100000;

// Builds one board, times PATH_COUNT paths on it and prints the averages. The board does not
// change between paths, so all of them meet the same pieces.
void Measure(const char* name, int rows, int cols, int filledRows)
{
    FakeApplication app;
    FakeGameplayScreen screen;
    RefPtr<FakeRules> rules = MakeRef<FakeRules>();
    // The model builds its board from these values, so they must be set before it is constructed.
    // The fixed seed keeps runs comparable.
    rules->rows = rows;
    rules->cols = cols;
    rules->startRows = filledRows;
    rules->skulls = 0;
    GameModel model(&app, &screen, rules.Get(), 1234, 0);
    Vec3 start = model.GetCannonCenter();
    double totalLength = 0;
    int bounced = 0;
    // Started after the model exists, so building the board is not timed.
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < PATH_COUNT; ++i) {
        // Steps evenly from the lowest angle to just short of the highest: i = 50000 is the middle
        // of the range.
        float angle = MIN_CANNON_ANGLE + (MAX_CANNON_ANGLE - MIN_CANNON_ANGLE) * float(i) / PATH_COUNT;
        bool didBounce = false;
        // The length limit is close to the largest float, so in practice it never cuts a path
        // short.
        RefPtr<VecPath> path = model.FindShotPath(start, angle, 3.4e38f, &didBounce);
        totalLength += path->GetLength();
        bounced += didBounce ? 1 : 0;
    }
    // Microseconds for the whole loop, including releasing each path: 250000 in total would print
    // as 2.5 per path.
    std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - begin;
    std::printf("%s: %d x %d board, %d pieces: %.3f us per path (%d paths, %d bounced, mean length %.1f)\n", name,
                rows, cols, model.GetBoard()->GetGlorpsLeft(), elapsed.count() / PATH_COUNT, PATH_COUNT, bounced,
                totalLength / PATH_COUNT);
}

}  // namespace

int main()
{
    // Both boards are 12 by 14 and differ only in filled rows, so the gap between the two results
    // shows what the filling costs.
    Measure("every playable row filled", 12, 14, 12);
    Measure("eight rows filled", 12, 14, 8);
    return 0;
}
