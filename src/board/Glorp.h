#pragma once

// The piece value: a kind and an expression, passed by copy.

#include <cstdint>

// Kinds of piece. Only the seven normal kinds match and clear in groups of
// their own kind; the skull is never launched, only dropped.
enum : signed char {
    GLORP_NONE = 0,  // empty cell
    GLORP_SKULL = 8,
    GLORP_ROWBUILDER = 9,
    GLORP_STONE = 10,
    GLORP_WILDCARD = 11,
    GLORP_SPIDER = 12,
};

const int GLORP_NORMAL_KIND_COUNT = 7;  // kinds 1 to 7
const int GLORP_KIND_COUNT = 13;        // every valid kind, 0 included

// The expression: which row of the piece image set is drawn.
enum GlorpState : int32_t {
    GLORP_STATE_PLAIN = 0,
    GLORP_STATE_1 = 1,
    GLORP_STATE_2 = 2,
    GLORP_STATE_3 = 3,
};

struct Glorp {
    constexpr Glorp() : kind(GLORP_NONE), state(GLORP_STATE_PLAIN) {}
    constexpr explicit Glorp(signed char k, GlorpState s = GLORP_STATE_PLAIN) : kind(k), state(s) {}

    // Empty whatever the expression.
    bool IsEmpty() const { return kind == GLORP_NONE; }
    bool IsNormal() const { return kind >= 1 && kind <= GLORP_NORMAL_KIND_COUNT; }
    bool IsMagic() const { return kind >= GLORP_ROWBUILDER && kind <= GLORP_WILDCARD; }

    static const Glorp NULL_GLORP;

    signed char kind;
    GlorpState state;
};
