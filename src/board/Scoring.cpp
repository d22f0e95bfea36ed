#include "board/Scoring.h"

#include <algorithm>

// Counts are board sizes, far from overflowing; the caps are applied after
// widening so no count can overflow the square.
int ClearScore(int count)
{
    long long score = (long long)count * count + 1;
    return int(std::min<long long>(score, MAX_CLEAR_SCORE));
}

int DropScore(int count)
{
    long long score = 10LL * count * count;
    return int(std::min<long long>(score, MAX_DROP_SCORE));
}

int DropDanger(int count)
{
    return -2 * count;
}

int GlorpUseBonus(int leftOver)
{
    return std::max(100 * leftOver, 100);
}
