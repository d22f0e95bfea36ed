#pragma once

// The game's random numbers: Mersenne Twister MT19937. The whole state (624
// words and an index) can be saved and restored, so a game number replays
// the same board and a shot can be taken back. Every draw consumes exactly
// one 32-bit output.

#include <cstdint>

class Random {
public:
    // Seeded with the current time in whole seconds.
    Random();
    explicit Random(unsigned long seed);
    // Restored from a saved index and GetSequenceDataSize() words.
    Random(int index, const unsigned long* words);

    void Seed(unsigned long seed);
    void Seed(int index, const unsigned long* words);

    // Copies the state words out; `words` holds GetSequenceDataSize() entries.
    void GetSequenceData(unsigned long* words) const;
    static int GetSequenceDataSize() { return STATE_SIZE; }
    int GetSequenceIndex() const { return m_index; }

    // The next 32-bit output.
    unsigned long GetULong();
    // [0, 1[
    float GetFloat();
    // [0, n[; 0 for n = 0.
    unsigned GetUInt(unsigned n);

    static const int STATE_SIZE = 624;

private:
    void Regenerate();

    uint32_t m_state[STATE_SIZE];
    int m_index;  // STATE_SIZE: regenerate before the next output; STATE_SIZE + 1: never seeded
};
