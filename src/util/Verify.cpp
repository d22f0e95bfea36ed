/*
 * Reports a failed check on stderr, then aborts, so control never returns.
 */
#include "util/Verify.h"

#include <cstdio>
#include <cstdlib>

void VerifyFailed(const char* expression, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: VERIFY(%s) failed\n", file, line, expression);
    std::fflush(stderr);
    std::abort();
}
