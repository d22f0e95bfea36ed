#pragma once

// For a fuzz target whose code prints a line at every refusal: the run
// needs none of them, so standard output goes nowhere.

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return freopen("/dev/null", "w", stdout) != nullptr ? 0 : 1;
}
