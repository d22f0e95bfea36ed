#include "util/Random.h"

#include <ctime>

namespace {

const int MIDDLE = 397;
const uint32_t MATRIX_A = 0x9908b0dfU;
const uint32_t UPPER_MASK = 0x80000000U;
const uint32_t LOWER_MASK = 0x7fffffffU;
const unsigned long DEFAULT_SEED = 5489;
const int NEVER_SEEDED = Random::STATE_SIZE + 1;

// 2^-32 exactly.
const float OUTPUT_SCALE = 1.0f / 4294967296.0f;
// The largest float below 1: the 128 largest outputs round to 2^32 as
// floats, and 1.0 itself must never come out.
const float BELOW_ONE = 0x1.fffffep-1f;

float UnitFloat(unsigned long output)
{
    float f = static_cast<float>(static_cast<uint32_t>(output)) * OUTPUT_SCALE;
    return f < 1.0f ? f : BELOW_ONE;
}

}  // namespace

Random::Random()
{
    Seed(static_cast<unsigned long>(std::time(nullptr)));
}

Random::Random(unsigned long seed)
{
    Seed(seed);
}

Random::Random(int index, const unsigned long* words)
{
    Seed(index, words);
}

void Random::Seed(unsigned long seed)
{
    m_state[0] = static_cast<uint32_t>(seed);
    for (int i = 1; i < STATE_SIZE; ++i) {
        uint32_t previous = m_state[i - 1];
        m_state[i] = 1812433253U * (previous ^ (previous >> 30)) + static_cast<uint32_t>(i);
    }
    m_index = STATE_SIZE;
}

void Random::Seed(int index, const unsigned long* words)
{
    for (int i = 0; i < STATE_SIZE; ++i) {
        m_state[i] = static_cast<uint32_t>(words[i]);
    }
    // A damaged index must not read outside the state: treat it as "regenerate".
    m_index = index >= 0 && index <= NEVER_SEEDED ? index : STATE_SIZE;
}

void Random::GetSequenceData(unsigned long* words) const
{
    for (int i = 0; i < STATE_SIZE; ++i) {
        words[i] = m_state[i];
    }
}

void Random::Regenerate()
{
    for (int i = 0; i < STATE_SIZE; ++i) {
        uint32_t y = (m_state[i] & UPPER_MASK) | (m_state[(i + 1) % STATE_SIZE] & LOWER_MASK);
        uint32_t next = m_state[(i + MIDDLE) % STATE_SIZE] ^ (y >> 1);
        m_state[i] = (y & 1U) != 0 ? next ^ MATRIX_A : next;
    }
    m_index = 0;
}

unsigned long Random::GetULong()
{
    if (m_index >= STATE_SIZE) {
        if (m_index == NEVER_SEEDED) {
            Seed(DEFAULT_SEED);
        }
        Regenerate();
    }
    uint32_t y = m_state[m_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    y ^= y >> 18;
    return y;
}

float Random::GetFloat()
{
    return UnitFloat(GetULong());
}

unsigned Random::GetUInt(unsigned n)
{
    // With f below 1 the rounded product stays below n, also for bounds
    // above 2^24 that round up as floats.
    float f = UnitFloat(GetULong());
    return static_cast<unsigned>(f * static_cast<float>(n));
}
