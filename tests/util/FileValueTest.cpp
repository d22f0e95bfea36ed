/*
 * Pins the byte format in which numbers and text are stored: four-byte little-endian integers,
 * fractions as integers scaled by 256, and text as a length followed by its bytes. Written
 * captures what a writer produces, and ByteStream feeds chosen bytes to a reader, so each
 * direction can be tested alone or the two chained into a round trip. Readers report trouble
 * through an optional flag that they clear but do not set, which lets a caller check it once after
 * a run of reads. The damaged-input tests fix what comes back in that case: zero or an empty
 * string.
 */
#include "util/FileValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Runs `write` on a fresh stream and returns every byte it wrote.
template <class Write>
Bytes Written(Write write)
{
    FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    write(file);
    // The same stream is written and then read, and C requires a repositioning between the two.
    std::rewind(file);
    Bytes bytes;
    // The character stays an int until it has been compared, so that a 0xFF byte is not taken for
    // EOF.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        bytes.push_back(static_cast<unsigned char>(c));
    }
    std::fclose(file);
    return bytes;
}

// A read-only stream over exactly these bytes.
class ByteStream {
public:
    explicit ByteStream(const Bytes& bytes) : m_bytes(bytes)
    {
        m_file = std::tmpfile();
        // An empty vector may have a null data pointer, so nothing is handed to fwrite then and
        // the stream simply stays empty.
        if (!m_bytes.empty()) {
            std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file);
        }
        std::rewind(m_file);
    }
    ~ByteStream() { std::fclose(m_file); }
    FILE* Get() const { return m_file; }
    long Position() const { return std::ftell(m_file); }

private:
    Bytes m_bytes;
    FILE* m_file;
};

TEST(FileValueTest, IntegersAreFourBytesLittleEndian)
{
    struct Case {
        int value;
        Bytes bytes;
    };
    const Case cases[] = {
        {1, {0x01, 0x00, 0x00, 0x00}},
        {-2, {0xFE, 0xFF, 0xFF, 0xFF}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}},
        {INT_MIN, {0x00, 0x00, 0x00, 0x80}},
        {INT_MAX, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written([&](FILE* f) { EXPECT_TRUE(WriteInt(f, c.value)); }), c.bytes) << c.value;
        // The unsigned writer must give the same bytes for the same bit pattern: -2 and 4294967294
        // are both FE FF FF FF.
        EXPECT_EQ(Written([&](FILE* f) { WriteUInt(f, static_cast<unsigned>(c.value)); }), c.bytes);
        ByteStream stream(c.bytes);
        bool ok = true;
        EXPECT_EQ(ReadInt(stream.Get(), &ok), c.value);
        EXPECT_TRUE(ok);
        ByteStream unsignedStream(c.bytes);
        EXPECT_EQ(ReadUInt(unsignedStream.Get()), static_cast<unsigned>(c.value));
    }
}

TEST(FileValueTest, FractionsAreTruncated24Point8FixedPoint)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int fixed;
    };
    // The value is multiplied by 256 and cut toward zero: 2.999 gives 767.744 and so 767, and
    // -0.001 gives 0, not -1. Values beyond the int range are held at its ends, and NaN is stored
    // as INT_MIN. 8388607 * 256 = 2147483392 still fits.
    const Case cases[] = {
        {1.5f, 384},        {-1.5f, -384},     {0.001f, 0},          {-0.001f, 0},
        {2.999f, 767},      {-2.999f, -767},   {1e10f, INT_MAX},     {-1e10f, INT_MIN},
        {inf, INT_MAX},     {-inf, INT_MIN},   {nan, INT_MIN},       {8388607.0f, 2147483392},
    };
    for (const Case& c : cases) {
        // The expected bytes come from WriteInt, whose layout is pinned by the integer test above.
        Bytes expected = Written([&](FILE* f) { WriteInt(f, c.fixed); });
        EXPECT_EQ(Written([&](FILE* f) { EXPECT_TRUE(WriteFloat(f, c.value)); }), expected) << c.value;
    }
}

TEST(FileValueTest, ReadingAFractionDividesBy256)
{
    struct Case {
        int fixed;
        float value;
    };
    const Case cases[] = {{384, 1.5f}, {1, 0.00390625f}, {-384, -1.5f}, {767, 2.99609375f}, {-767, -2.99609375f}};
    for (const Case& c : cases) {
        ByteStream stream(Written([&](FILE* f) { WriteInt(f, c.fixed); }));
        // Dividing by 256 is exact for these numbers, so plain equality holds. 767 comes back as
        // 2.99609375, which shows that 2.999 does not survive a round trip.
        EXPECT_EQ(ReadFloat(stream.Get()), c.value) << c.fixed;
    }
}

TEST(FileValueTest, TextIsItsLengthThenItsBytes)
{
    EXPECT_EQ(Written([](FILE* f) { EXPECT_TRUE(WriteSString(f, SString())); }), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Written([](FILE* f) { WriteSString(f, SString("abc")); }), (Bytes{3, 0, 0, 0, 'a', 'b', 'c'}));

    for (const char* text : {"", "x", "Glorp Brixel", "caf\xc3\xa9"}) {
        ByteStream stream(Written([&](FILE* f) { WriteSString(f, SString(text)); }));
        bool ok = true;
        EXPECT_EQ(ReadSString(stream.Get(), &ok), SString(text));
        EXPECT_TRUE(ok);
    }
}

TEST(FileValueTest, TextWithAZeroByteReadsBackShortenedButSkipsAllItsBytes)
{
    // The length 5 covers a, b, the zero byte, c and d; the next four bytes are the integer 7.
    // That integer reads correctly only if the text reader consumed the full five bytes, although
    // the string stops at the zero.
    ByteStream stream({5, 0, 0, 0, 'a', 'b', 0, 'c', 'd', 7, 0, 0, 0});
    bool ok = true;
    SString text = ReadSString(stream.Get(), &ok);
    EXPECT_EQ(text, SString("ab"));
    EXPECT_EQ(text.GetLength(), 2u);
    EXPECT_EQ(ReadInt(stream.Get(), &ok), 7);
    EXPECT_TRUE(ok);
}

TEST(FileValueTest, ShortNumberReadsYieldZeroAndClearTheFlag)
{
    // Zero to three bytes are each too few for a number. The bytes that are present must not leak
    // into the result: {1} gives 0, not 1.
    for (const Bytes& bytes : {Bytes{}, Bytes{1}, Bytes{1, 2}, Bytes{1, 2, 3}}) {
        ByteStream ints(bytes);
        bool ok = true;
        EXPECT_EQ(ReadInt(ints.Get(), &ok), 0);
        EXPECT_FALSE(ok) << bytes.size() << " bytes";
        ByteStream uints(bytes);
        ok = true;
        EXPECT_EQ(ReadUInt(uints.Get(), &ok), 0u);
        EXPECT_FALSE(ok);
        ByteStream floats(bytes);
        ok = true;
        EXPECT_EQ(ReadFloat(floats.Get(), &ok), 0.0f);
        EXPECT_FALSE(ok);
        ByteStream withoutFlag(bytes);
        EXPECT_EQ(ReadInt(withoutFlag.Get()), 0);
    }
}

TEST(FileValueTest, FlagStaysClearedThroughLaterGoodReads)
{
    ByteStream stream({1, 0, 0, 0});
    bool ok = true;
    EXPECT_EQ(ReadInt(stream.Get(), &ok), 1);
    EXPECT_TRUE(ok);
    ReadInt(stream.Get(), &ok);
    EXPECT_FALSE(ok);
    // Rewinding also clears the stream's end-of-file state, so the next read succeeds. The flag
    // stays false only because a good read leaves it alone.
    std::rewind(stream.Get());
    EXPECT_EQ(ReadInt(stream.Get(), &ok), 1);
    EXPECT_FALSE(ok);
}

TEST(FileValueTest, DamagedTextLengthsYieldTheEmptyString)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Read as signed integers, the first two lengths are -1 and INT_MIN. The huge one is INT_MAX
    // with three bytes behind it. A text that is cut short gives an empty string rather than the
    // part that was found.
    const Case cases[] = {
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'}},
        {"lowest length", {0x00, 0x00, 0x00, 0x80, 'a'}},
        {"longer than the stream", {10, 0, 0, 0, 'a', 'b', 'c'}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c'}},
        {"one byte missing", {3, 0, 0, 0, 'a', 'b'}},
        {"length cut short", {3, 0}},
        {"nothing at all", {}},
    };
    for (const Case& c : cases) {
        ByteStream stream(c.bytes);
        bool ok = true;
        SString text = ReadSString(stream.Get(), &ok);
        EXPECT_TRUE(text.IsEmpty()) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

TEST(FileValueTest, LongTextRoundTrips)
{
    std::vector<char> long_text(100000, 'g');
    // SString is built from a C string here, so the buffer needs a closing zero; it is not part of
    // the stored text.
    long_text.push_back(0);
    SString text(long_text.data());
    ByteStream stream(Written([&](FILE* f) { WriteSString(f, text); }));
    bool ok = true;
    EXPECT_EQ(ReadSString(stream.Get(), &ok), text);
    EXPECT_TRUE(ok);
    // Four length bytes and 100000 text bytes have been consumed.
    EXPECT_EQ(stream.Position(), 100004);
}

}  // namespace
