/*
 * Tests a Mersenne Twister generator: its sequence, copying, saving and restoring, and the
 * conversion of raw outputs into floats and bounded integers. The state is 624 words plus an index
 * to the next one, and a fresh block of words is generated when the index reaches the end. To
 * reach rare outputs at will, the helpers reverse the tempering and plant a state whose next draw
 * is the chosen number. That makes the rounding cases at the top of the range testable without
 * searching for a seed.
 */
#include "util/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Inverts the output tempering, so that a restored state can be made to
// produce any chosen output next.
uint32_t UndoRightShift(uint32_t value, int shift)
{
    uint32_t result = value;
    // The top `shift` bits of value are already the original ones, and each pass restores at least
    // `shift` more below them. For a shift of 11 the three passes reach 44 bits, which covers the
    // word.
    for (int i = 0; i < 32 / shift + 1; ++i) {
        result = value ^ (result >> shift);
    }
    return result;
}

uint32_t UndoLeftShift(uint32_t value, int shift, uint32_t mask)
{
    uint32_t result = value;
    // The same idea from the other end: the lowest bits are correct at the start, and each pass
    // extends them upward.
    for (int i = 0; i < 32 / shift + 1; ++i) {
        result = value ^ ((result << shift) & mask);
    }
    return result;
}

uint32_t Untemper(uint32_t output)
{
    // Tempering shifts by 11, 7, 15 and 18 in that order, so the steps are undone from the last to
    // the first.
    uint32_t y = UndoRightShift(output, 18);
    y = UndoLeftShift(y, 15, 0xefc60000U);
    y = UndoLeftShift(y, 7, 0x9d2c5680U);
    return UndoRightShift(y, 11);
}

// A generator whose next output is `output`.
Random ProducingNext(uint32_t output)
{
    std::vector<unsigned long> words(Random::GetSequenceDataSize(), 0);
    // Index 0 makes the next draw temper word 0 directly. The zero words behind it do not affect
    // that one draw.
    words[0] = Untemper(output);
    return Random(0, words.data());
}

TEST(RandomTest, MatchesThePublishedCheckValues)
{
    Random random(5489);
    EXPECT_EQ(random.GetULong(), 3499211612ul);
    // One output is already drawn and the loop discards 9998, so the check below sees the 10000th.
    for (int i = 2; i < 10000; ++i) {
        random.GetULong();
    }
    EXPECT_EQ(random.GetULong(), 4123659995ul);
}

TEST(RandomTest, NeverSeededStateSeedsItselfWith5489)
{
    std::vector<unsigned long> words(Random::GetSequenceDataSize(), 12345);
    // Index 625, one past the used-up mark, stands for a state that was not seeded. The 12345
    // words must be replaced, not used.
    Random restored(625, words.data());
    EXPECT_EQ(restored.GetULong(), 3499211612ul);
}

TEST(RandomTest, CopiesProduceTheSameSequence)
{
    Random original(20240601);
    original.GetULong();
    Random copy(original);
    Random assigned(1);
    assigned = original;
    // 2000 draws run through several blocks, so generators sharing one state would drift apart
    // here.
    for (int i = 0; i < 2000; ++i) {
        unsigned long expected = original.GetULong();
        EXPECT_EQ(copy.GetULong(), expected) << i;
        EXPECT_EQ(assigned.GetULong(), expected) << i;
    }
}

TEST(RandomTest, SavedStateContinuesWhereTheGeneratorStood)
{
    // Saves before the first draw, inside the first block of outputs, at
    // its very end (index 624) and inside a later block.
    for (int drawsBeforeSave : {0, 1, 623, 624, 625, 1500}) {
        Random original(77);
        for (int i = 0; i < drawsBeforeSave; ++i) {
            original.GetULong();
        }
        std::vector<unsigned long> words(Random::GetSequenceDataSize());
        original.GetSequenceData(words.data());
        // The words alone are not enough: the index tells how many of them are spent, and both
        // must be taken before the next draw.
        int index = original.GetSequenceIndex();

        Random constructed(index, words.data());
        Random reseeded(1);
        reseeded.Seed(index, words.data());
        // 1000 draws exceed one block of 624, so the restored generators also have to regenerate
        // in step with the original.
        for (int i = 0; i < 1000; ++i) {
            unsigned long expected = original.GetULong();
            ASSERT_EQ(constructed.GetULong(), expected) << drawsBeforeSave << " + " << i;
            ASSERT_EQ(reseeded.GetULong(), expected) << drawsBeforeSave << " + " << i;
        }
    }
}

TEST(RandomTest, SeedingAgainRestartsTheSequence)
{
    Random random(99);
    unsigned long first = random.GetULong();
    random.GetULong();
    random.Seed(99);
    EXPECT_EQ(random.GetULong(), first);
    // Seeding also resets the position: the first draw builds a new block and uses its word 0,
    // which leaves the index at 1.
    EXPECT_EQ(random.GetSequenceIndex(), 1);
}

TEST(RandomTest, DamagedIndexRegeneratesInsteadOfReadingOutsideTheState)
{
    std::vector<unsigned long> words(Random::GetSequenceDataSize(), 0);
    Random reference(3);
    reference.GetSequenceData(words.data());
    // 624 marks a used-up block, so the next draw regenerates from these words. An index out of
    // range must have the same effect.
    unsigned long expected = Random(624, words.data()).GetULong();
    for (int index : {-1, 626, 100000}) {
        EXPECT_EQ(Random(index, words.data()).GetULong(), expected) << index;
    }
}

TEST(RandomTest, GetFloatStaysBelowOne)
{
    // The largest float below 1, that is 1 - 2^-24.
    const float belowOne = 0x1.fffffep-1f;
    struct Case {
        uint32_t output;
        float expected;
    };
    // The output is scaled by 2^-32, so 0x80000000 gives 0.5. Floats just below 2^32 lie 256
    // apart, so the highest outputs round up to 2^32 and would give exactly 1.
    const Case cases[] = {
        {0u, 0.0f},
        {1u, 0x1p-32f},
        {0x80000000u, 0.5f},
        {0xC0000000u, 0.75f},
        {0xFFFFFF7Fu, 0x1.fffffep-1f},  // the largest output whose float is below 2^32
        {0xFFFFFF80u, belowOne},         // rounds to 2^32: held below 1
        {0xFFFFFFFFu, belowOne},
    };
    for (const Case& c : cases) {
        Random random = ProducingNext(c.output);
        float value = random.GetFloat();
        EXPECT_EQ(value, c.expected) << c.output;
        EXPECT_LT(value, 1.0f) << c.output;
    }
}

TEST(RandomTest, GetUIntStaysBelowItsBound)
{
    struct Case {
        uint32_t output;
        unsigned bound;
        unsigned expected;
    };
    // The result is the bound times the fraction, cut to an integer: 0.5 * 7 = 3.5 gives 3. A
    // bound of 0 yields 0. As a float, 16777219 becomes 16777220, so the product must still end
    // below the true bound. 4294967295 becomes 2^32, and the highest result is 2^32 - 256 =
    // 4294967040.
    const Case cases[] = {
        {0u, 7, 0},
        {0x80000000u, 7, 3},
        {0xFFFFFF7Fu, 7, 6},
        {0xFFFFFFFFu, 7, 6},
        {0xFFFFFFFFu, 1, 0},
        {0x12345678u, 1, 0},
        {0xFFFFFFFFu, 0, 0},
        {0x80000000u, 0, 0},
        {0x80000000u, 100, 50},
        {0xFFFFFFFFu, 16777219u, 16777218u},  // bounds that round up as floats
        {0xFFFFFFFFu, 33554439u, 33554436u},
        {0xFFFFFFFFu, 4294967295u, 4294967040u},
    };
    for (const Case& c : cases) {
        Random random = ProducingNext(c.output);
        EXPECT_EQ(random.GetUInt(c.bound), c.expected) << c.output << " bound " << c.bound;
    }
    Random random(5);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_LT(random.GetUInt(7), 7u);
    }
}

TEST(RandomTest, EachDrawConsumesOneOutput)
{
    Random floats(42);
    Random integers(42);
    Random raw(42);
    for (int i = 0; i < 100; ++i) {
        floats.GetFloat();
        integers.GetUInt(10);
        raw.GetULong();
    }
    // If a conversion drew twice or skipped a draw, its generator would now stand at a different
    // output than the raw one.
    unsigned long next = raw.GetULong();
    EXPECT_EQ(floats.GetULong(), next);
    EXPECT_EQ(integers.GetULong(), next);
}

}  // namespace
