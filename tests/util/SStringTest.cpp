/*
 * Pins down how SString compares, hashes, joins, searches, cuts and splits text, and when strings
 * share one block of memory. Sharing is detected by comparing GetText pointers: equal addresses
 * mean one block, while equality of the strings themselves goes by length and content. Much of the
 * behaviour is laid out in case tables that a loop runs through, with the inputs in the failure
 * message. The last test copies one string on two threads to exercise the shared block's reference
 * count.
 */
#include "util/SString.h"

#include <gtest/gtest.h>

#include <list>
#include <thread>
#include <vector>

namespace {

// Copies the list into a vector so that the result of Split can be compared with a table's
// expected pieces in one step.
std::vector<SString> Pieces(const std::list<SString>& list)
{
    return std::vector<SString>(list.begin(), list.end());
}

int Sign(int value)
{
    // Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not its size:
    // 7 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
    return (value > 0) - (value < 0);
}

TEST(SStringTest, OrdersShorterFirstThenByUnsignedBytes)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Length decides first, so "b" precedes "aa" although its byte is larger. The 0x7f and 0x80
    // pair needs unsigned bytes: as a signed char, 0x80 would be -128 and sort first.
    const Case cases[] = {
        {"b", "aa", -1},      {"aa", "b", 1},   {"ab", "ac", -1}, {"ac", "ab", 1},
        {"abc", "abc", 0},    {"", "", 0},      {"", "a", -1},    {"\x7f", "\x80", -1},
        {"\xff", "\x01", 1},  {"zz", "aaa", -1},
    };
    for (const Case& c : cases) {
        SString a(c.a);
        SString b(c.b);
        EXPECT_EQ(Sign(a.CompareTo(b)), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(a == b, c.sign == 0);
        EXPECT_EQ(a != b, c.sign != 0);
        EXPECT_EQ(a < b, c.sign < 0);
    }
}

TEST(SStringTest, NullTextSharesBlankWhileEmptyTextOwnsABlock)
{
    SString fromNull(static_cast<const char*>(nullptr));
    SString fromEmpty("");
    SString byDefault;
    EXPECT_EQ(fromNull.GetText(), SString::blank.GetText());
    EXPECT_EQ(byDefault.GetText(), SString::blank.GetText());
    EXPECT_NE(fromEmpty.GetText(), SString::blank.GetText());
    EXPECT_EQ(fromNull.GetLength(), 0u);
    EXPECT_EQ(fromEmpty.GetLength(), 0u);
    EXPECT_TRUE(fromEmpty.IsEmpty());
    // Blank and an owned empty block compare equal, so the address of blank is no test for
    // emptiness.
    EXPECT_EQ(fromNull.CompareTo(fromEmpty), 0);

    SString assigned("x");
    assigned = static_cast<const char*>(nullptr);
    EXPECT_EQ(assigned.GetText(), SString::blank.GetText());
}

TEST(SStringTest, HashIsDjb2OverSignedBytesUpToTheFirstZero)
{
    struct Case {
        SString text;
        uint32_t hash;
    };
    // Each step multiplies the hash by 33 and adds the byte, starting from 5381: "a" gives 177573
    // + 97 = 177670. Byte 0xff counts as -1 and gives 177572; read as unsigned it would give
    // 177828.
    const Case cases[] = {
        {SString(""), 5381u},
        {SString("a"), 5381u * 33 + 97},
        {SString("ab"), (5381u * 33 + 97) * 33 + 98},
        {SString("\xff"), 177572u},  // 5381 * 33 - 1
        {SString("\x80"), 5381u * 33 - 128},
        {SString("ab", 4), (5381u * 33 + 97) * 33 + 98},  // zero bytes after the text are not hashed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text.GetHash(), c.hash) << c.text.GetText();
        EXPECT_EQ(c.text.GetHash(), c.hash) << "cached value differs";
    }
    // Copies share the block and so the cached hash.
    SString original("shared");
    SString copy(original);
    EXPECT_EQ(original.GetHash(), copy.GetHash());
    EXPECT_EQ(SString("shared").GetHash(), original.GetHash());
}

TEST(SStringTest, GivenLengthBeyondTheTextIsFilledWithZeros)
{
    SString padded("ab", 5);
    ASSERT_EQ(padded.GetLength(), 5u);
    EXPECT_STREQ(padded.GetText(), "ab");
    // Indices 2 to 4 are the filling and index 5 is the terminator, which lies outside the length
    // of 5.
    for (unsigned i = 2; i <= 5; ++i) {
        EXPECT_EQ(padded.GetText()[i], 0) << i;
    }
    // The copy stops at the given length, so it reads no further.
    const char source[3] = {'x', 'y', 'z'};
    SString cut(source, 2);
    EXPECT_EQ(cut, SString("xy"));
    EXPECT_EQ(cut.GetText()[2], 0);
    // Equal lengths compare only up to the first zero byte.
    EXPECT_EQ(SString("ab", 4).CompareTo(SString("ab\0\0", 4)), 0);
    // The lengths 4 and 2 already differ, so these are unequal although both read as "ab" up to
    // the first zero byte.
    EXPECT_NE(SString("ab", 4), SString("ab"));
}

TEST(SStringTest, NumbersAndConcatenation)
{
    EXPECT_EQ(SString(-42), SString("-42"));
    EXPECT_EQ(SString(0), SString("0"));
    // Written as a subtraction because 2147483648 does not fit an int. The case matters since this
    // value has no positive int counterpart to take the digits from.
    EXPECT_EQ(SString(-2147483647 - 1), SString("-2147483648"));
    EXPECT_EQ(SString(4294967295u), SString("4294967295"));

    SString left("Glo");
    EXPECT_EQ(left + SString("rp"), SString("Glorp"));
    EXPECT_EQ(left + "rp", SString("Glorp"));
    EXPECT_EQ("Glo" + SString("rp"), SString("Glorp"));
    EXPECT_EQ(left + SString(), left);
    EXPECT_EQ((left + "rp").GetLength(), 5u);
    left += SString("bal");
    EXPECT_EQ(left, SString("Global"));
    EXPECT_EQ(left + static_cast<const char*>(nullptr), SString("Global"));
}

TEST(SStringTest, CopiesShareOneBlockThatOutlivesTheOriginal)
{
    SString* original = new SString("payload");
    SString copy(*original);
    EXPECT_EQ(copy.GetText(), original->GetText());
    // With the original gone, the copy's own reference is all that keeps the block alive.
    delete original;
    EXPECT_STREQ(copy.GetText(), "payload");

    SString assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetText(), copy.GetText());
}

TEST(SStringTest, SelfAssignmentAndAssignmentFromASharingCopyKeepTheBlock)
{
    SString text("alive");
    const char* block = text.GetText();
    SString& alias = text;
    // The string is the block's only holder here, so releasing it before taking the new reference
    // would free the text being assigned.
    text = alias;
    EXPECT_EQ(text.GetText(), block);
    EXPECT_STREQ(text.GetText(), "alive");

    SString sharing(text);
    text = sharing;
    sharing = text;
    EXPECT_EQ(text.GetText(), block);
    EXPECT_STREQ(sharing.GetText(), "alive");

    text += SString();
    EXPECT_STREQ(text.GetText(), "alive");
}

TEST(SStringTest, MovedFromStringIsBlank)
{
    SString source("moved");
    const char* block = source.GetText();
    SString target(std::move(source));
    EXPECT_EQ(target.GetText(), block);
    // The source falls back to the shared blank block, so its text pointer can still be read after
    // the move.
    EXPECT_EQ(source.GetText(), SString::blank.GetText());  // NOLINT: checking the moved-from state

    SString other("other");
    other = std::move(target);
    EXPECT_EQ(other.GetText(), block);
    EXPECT_TRUE(target.IsEmpty());  // NOLINT
}

TEST(SStringTest, Find)
{
    struct Case {
        const char* text;
        const char* pattern;
        int start;
        int index;
    };
    // The index counts from the beginning of the text, not from start: "bc" in "abcabc" from 2 is
    // found at 4. A match may begin at start itself. An empty pattern, a negative start and a
    // start at or beyond the end all give -1.
    const Case cases[] = {
        {"aab", "ab", 0, 1},   {"ab", "ab", 1, -1}, {"", "a", 0, -1},    {"abc", "", 0, -1},
        {"abcabc", "bc", 2, 4}, {"abc", "c", 3, -1}, {"abc", "c", 4, -1}, {"abc", "a", -1, -1},
        {"abc", "abcd", 0, -1}, {"abab", "ab", 2, 2}, {"abc", "abc", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SString(c.text).Find(SString(c.pattern), c.start), c.index)
            << c.pattern << " in " << c.text << " from " << c.start;
    }
}

TEST(SStringTest, SubstringOfTheWholeStringSharesItsBlock)
{
    SString text("abcdef");
    EXPECT_EQ(text.Substring(0).GetText(), text.GetText());
    EXPECT_EQ(text.Substring(0, 6).GetText(), text.GetText());
    // A shorter piece needs a block of its own, because the shared text has 'f' and not a zero
    // byte at index 5.
    EXPECT_NE(text.Substring(0, 5).GetText(), text.GetText());
}

TEST(SStringTest, SubstringClampsIndicesOutsideTheText)
{
    struct Case {
        int start;
        int end;
        const char* expected;
    };
    // The end is exclusive, so 1 to 3 gives "bc", and an end of -1 means the end of the text. A
    // start of -3 becomes 0, an end of 100 becomes 6, and a start beyond the text or past the end
    // index gives an empty string.
    const Case cases[] = {
        {2, 2, ""},  {1, 3, "bc"}, {2, -1, "cdef"}, {5, 6, "f"}, {6, -1, ""},
        {-3, 2, "ab"}, {4, 100, "ef"}, {9, -1, ""}, {9, 12, ""}, {4, 2, ""},
    };
    SString text("abcdef");
    for (const Case& c : cases) {
        SString piece = text.Substring(c.start, c.end);
        EXPECT_EQ(piece, SString(c.expected)) << c.start << ".." << c.end;
        EXPECT_EQ(piece.GetText()[piece.GetLength()], 0);
    }
}

TEST(SStringTest, SplitAtAByteKeepsEmptyPieces)
{
    struct Case {
        const char* text;
        std::vector<SString> pieces;
    };
    // The number of pieces is one more than the number of separators, so ",a," gives three and
    // empty text gives one empty piece.
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",a,", {"", "a", ""}},
        {"", {""}},
        {",", {"", ""}},
        {"abc", {"abc"}},
        {"x,y,z", {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        // The leftover entry shows that Split replaces what the list held instead of appending to
        // it.
        std::list<SString> pieces = {SString("stale")};
        SString(c.text).Split(pieces, ',');
        EXPECT_EQ(Pieces(pieces), c.pieces) << c.text;
    }
    SString whole("no separators");
    std::list<SString> pieces;
    whole.Split(pieces, ',');
    ASSERT_EQ(pieces.size(), 1u);
    // Without a separator the only piece is the whole string, and it shares the block instead of
    // copying it.
    EXPECT_EQ(pieces.front().GetText(), whole.GetText());
}

TEST(SStringTest, SplitAtAStringFindsSeparatorsWithoutOverlap)
{
    struct Case {
        const char* text;
        const char* separator;
        std::vector<SString> pieces;
    };
    // The search resumes after the separator just found: in "aaa" the match at 0 covers two bytes,
    // so the rest is "a". In "abab" the matches at 0 and 2 leave three empty pieces.
    const Case cases[] = {
        {"a\r\nb\r\n", "\r\n", {"a", "b", ""}},
        {"aaa", "aa", {"", "a"}},
        {"abab", "ab", {"", "", ""}},
        {"key: value", ": ", {"key", "value"}},
        {"", "--", {""}},
        {"plain", "--", {"plain"}},
        {"a--b", "", {"a--b"}},  // an empty separator splits nothing
    };
    for (const Case& c : cases) {
        std::list<SString> pieces = {SString("stale")};
        SString(c.text).Split(pieces, SString(c.separator));
        EXPECT_EQ(Pieces(pieces), c.pieces) << c.text << " at '" << c.separator << "'";
    }
}

TEST(SStringTest, CopiesOnTwoThreadsKeepTheCountRight)
{
    SString shared("shared between threads");
    auto copyMany = [&shared] {
        for (int i = 0; i < 100000; ++i) {
            SString copy(shared);
            SString blank;
            // Drops the reference to the shared text and takes one on blank's block, so both
            // threads change both counts in each round.
            copy = blank;
        }
    };
    std::thread first(copyMany);
    std::thread second(copyMany);
    first.join();
    second.join();
    // If an increment had been lost, the block could have been freed while this string still
    // pointed to it.
    EXPECT_STREQ(shared.GetText(), "shared between threads");
}

}  // namespace
