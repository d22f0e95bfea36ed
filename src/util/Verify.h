#pragma once

// Always-on invariant check: a broken invariant prints where it broke and
// aborts, in release builds too.

[[noreturn]] void VerifyFailed(const char* expression, const char* file, int line);

#define VERIFY(expr) ((expr) ? static_cast<void>(0) : VerifyFailed(#expr, __FILE__, __LINE__))
