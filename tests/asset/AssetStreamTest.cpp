/*
 * Checks the two kinds of asset stream and the value readers on top of them, using temporary files
 * with known bytes. A PackageAssetIO shows one stretch of a shared file as if it were a whole
 * file, with its own position and a semaphore guarding the shared one; a FileAssetIO follows stdio
 * on a file of its own. The value tests decode integers, fixed-point numbers and length-prefixed
 * text through such streams. Package streams leave the FILE to the test, which closes it after
 * use.
 */
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "asset/AssetValue.h"
#include "asset/FileAssetIO.h"
#include "asset/PackageAssetIO.h"
#include "util/RefPtr.h"
#include "util/Semaphore.h"

namespace {

// The rewind matters because writing leaves the position at the end, where a plain stdio reader
// would find nothing. The system deletes the file once it is closed.
FILE* TemporaryFile(const std::string& bytes)
{
    FILE* file = tmpfile();
    EXPECT_NE(file, nullptr);
    EXPECT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    rewind(file);
    return file;
}

// A file with a 10-byte member between filler the stream must never show.
class MemberStreamTest : public ::testing::Test {
protected:
    void SetUp() override { m_file = TemporaryFile("-----0123456789-----"); }
    void TearDown() override { fclose(m_file); }

    // Position 0 of the stream is byte 5 of the file and its end, position 10, is byte 15. Each
    // call gives a new stream over the same file and lock.
    RefPtr<AssetIO> Member() { return MakeRef<PackageAssetIO>(m_file, m_lock, 5, 10); }

    FILE* m_file = nullptr;
    // A count of one makes the semaphore a mutex around the shared file position.
    Semaphore m_lock{1};
};

enum Op { SEEK, READ };

// A member seek gives 0 even when it was stopped at an edge, so the position is checked
// separately. A read gives the number of whole items, not bytes.
struct Step {
    Op op;
    int a, b;  // seek: offset, whence; read: size, count
    int result;
    int tell;
    const char* bytes;  // what a read delivered
};

struct StepCase {
    const char* name;
    std::vector<Step> steps;
};

// Steps of a case run on one stream, each from where the last one stopped. In OnlyWholeItems, four
// items of 3 bytes are asked of 10 bytes: three fit, leaving position 9. Another 3-byte item does
// not fit and moves nothing, then a 1-byte item still gets the "9". For HugeItemCount the product
// of size and count exceeds an int, yet 10 / 4 = 2 items must come back.
const StepCase STEP_CASES[] = {
    {"EndMinusThreeThenTooBigItem",
     {{SEEK, -3, AssetIO::FROM_END, 0, 7, ""}, {READ, 4, 1, 0, 7, ""}, {READ, 1, 4, 3, 10, "789"}}},
    {"SeeksStopAtTheEdges",
     {{SEEK, 100, AssetIO::FROM_START, 0, 10, ""}, {SEEK, -5, AssetIO::FROM_START, 0, 0, ""},
      {SEEK, 4, AssetIO::FROM_CURRENT, 0, 4, ""}, {SEEK, 7, AssetIO::FROM_CURRENT, 0, 10, ""},
      {SEEK, -20, AssetIO::FROM_END, 0, 0, ""}}},
    {"ExtremeOffsetsDoNotWrap",
     {{SEEK, 3, AssetIO::FROM_START, 0, 3, ""}, {SEEK, INT_MAX, AssetIO::FROM_CURRENT, 0, 10, ""},
      {SEEK, INT_MIN, AssetIO::FROM_END, 0, 0, ""}, {SEEK, INT_MAX, AssetIO::FROM_END, 0, 10, ""}}},
    {"WholeMemberAsOneItem", {{SEEK, 0, AssetIO::FROM_START, 0, 0, ""}, {READ, 10, 1, 1, 10, "0123456789"}}},
    {"OnlyWholeItems", {{READ, 3, 4, 3, 9, "012345678"}, {READ, 3, 1, 0, 9, ""}, {READ, 1, 5, 1, 10, "9"}}},
    {"NothingAtTheEnd", {{SEEK, 0, AssetIO::FROM_END, 0, 10, ""}, {READ, 1, 1, 0, 10, ""}}},
    {"NonPositiveSizesReadNothing",
     {{SEEK, 2, AssetIO::FROM_START, 0, 2, ""}, {READ, 0, 4, 0, 2, ""}, {READ, 4, 0, 0, 2, ""},
      {READ, -1, 4, 0, 2, ""}, {READ, 1, -4, 0, 2, ""}}},
    {"HugeItemCountReadsWhatIsThere", {{READ, 4, INT_MAX, 2, 8, "01234567"}}},
    {"UnknownWhenceKeepsThePosition", {{SEEK, 6, AssetIO::FROM_START, 0, 6, ""}, {SEEK, 1, 7, 0, 6, ""}}},
};

// The fixture derives from plain Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class MemberStepTest : public MemberStreamTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MemberStepTest, FollowsTheSteps)
{
    RefPtr<AssetIO> stream = Member();
    int number = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        char buffer[64];
        // Zeroing terminates whatever a read delivers, and makes a read of nothing compare equal
        // to "".
        memset(buffer, 0, sizeof(buffer));
        int result = step.op == SEEK ? stream->Seek(step.a, static_cast<AssetIO::Whence>(step.b))
                                     : stream->Read(buffer, step.a, step.b);
        EXPECT_EQ(result, step.result);
        EXPECT_EQ(stream->Tell(), step.tell);
        if (step.op == READ) {
            EXPECT_STREQ(buffer, step.bytes);
        }
    }
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Steps, MemberStepTest, ::testing::ValuesIn(STEP_CASES),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(MemberStreamTest, CloseLeavesTheSharedFileOpen)
{
    RefPtr<AssetIO> first = Member();
    // Had this closed the FILE itself, the second stream could not read and the fixture's TearDown
    // would close it twice.
    EXPECT_EQ(first->Close(), 0);
    RefPtr<AssetIO> second = Member();
    char buffer[11] = {};
    EXPECT_EQ(second->Read(buffer, 10, 1), 1);
    EXPECT_STREQ(buffer, "0123456789");
}

// Two streams over one file, read from two threads: each must see its own
// member's bytes although the file position is shared.
TEST(PackageAssetIOTest, StreamsOnTwoThreadsKeepTheirOwnPositions)
{
    std::string a(5000, 'a'), b(5000, 'b');
    // Different letter cases and different periods, 13 and 17, make bytes from the other member or
    // from a wrong offset show up as a mismatch.
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<char>('a' + i % 13);
        b[i] = static_cast<char>('A' + i % 17);
    }
    FILE* file = TemporaryFile(a + b);
    Semaphore lock(1);
    // Small pieces give the threads many chances to interleave: 5000 bytes take 714 reads of 7 and
    // one of 2 in each round. Each thread counts in its own int, which is read only after the
    // join.
    auto reader = [&](int offset, const std::string& expected, int* mismatches) {
        for (int round = 0; round < 20; ++round) {
            RefPtr<AssetIO> stream = MakeRef<PackageAssetIO>(file, lock, offset, 5000);
            std::string got;
            char piece[7];
            int n;
            while ((n = stream->Read(piece, 1, 7)) > 0) {
                got.append(piece, static_cast<size_t>(n));
            }
            *mismatches += got != expected;
        }
    };
    int mismatchesA = 0, mismatchesB = 0;
    std::thread first(reader, 0, a, &mismatchesA);
    std::thread second(reader, 5000, b, &mismatchesB);
    first.join();
    second.join();
    EXPECT_EQ(mismatchesA, 0);
    EXPECT_EQ(mismatchesB, 0);
    // Back at one, so every read that took the lock also gave it back.
    EXPECT_EQ(lock.Value(), 1u);
    fclose(file);
}

TEST(FileAssetIOTest, BehavesAsStdio)
{
    // The stream takes over the FILE, so the test never calls fclose on it.
    RefPtr<AssetIO> stream = MakeRef<FileAssetIO>(TemporaryFile("hello"));
    char buffer[8] = {};
    EXPECT_EQ(stream->Seek(-2, AssetIO::FROM_END), 0);
    EXPECT_EQ(stream->Tell(), 3);
    EXPECT_EQ(stream->Read(buffer, 1, 8), 2);
    EXPECT_STREQ(buffer, "lo");
    // Past the end is allowed, as with fseek; reading there gives nothing.
    EXPECT_EQ(stream->Seek(100, AssetIO::FROM_START), 0);
    EXPECT_EQ(stream->Tell(), 100);
    EXPECT_EQ(stream->Read(buffer, 1, 1), 0);
    // Unlike a member stream, which stops at position 0 and reports success, a file stream refuses
    // a target before the start.
    EXPECT_NE(stream->Seek(-1, AssetIO::FROM_START), 0);
    EXPECT_EQ(stream->Close(), 0);
    // Once closed the stream is inert, and destroying it closes nothing twice.
    EXPECT_EQ(stream->Read(buffer, 1, 1), 0);
    EXPECT_EQ(stream->Close(), 0);
}

// Taking ints allows values above 127 without a narrowing error, and pushing them singly keeps
// zero bytes, at which a string literal would be cut.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

enum Kind { INT, UINT, FLOAT, TEXT };

struct ValueCase {
    const char* name;
    Kind kind;
    std::string bytes;
    int memberSize;  // the stream is a member of this many bytes of `bytes`
    bool ok;
    double number;
    const char* text;
};

// Floats are stored as signed integers in units of 1/256: 0x180 is 384, and 384 / 256 = 1.5. Text
// is a 4-byte little-endian length followed by that many bytes. A failed read must yield 0 or
// empty text along with the cleared flag.
const ValueCase VALUE_CASES[] = {
    {"IntLittleEndian", INT, Bytes({0xfe, 0xff, 0xff, 0xff}), 4, true, -2, ""},
    {"UIntAllOnes", UINT, Bytes({0xff, 0xff, 0xff, 0xff}), 4, true, 4294967295.0, ""},
    {"FloatFixedPoint", FLOAT, Bytes({0x80, 0x01, 0x00, 0x00}), 4, true, 1.5, ""},
    {"FloatNegative", FLOAT, Bytes({0x80, 0xfe, 0xff, 0xff}), 4, true, -1.5, ""},
    {"ShortInt", INT, Bytes({1, 2, 3}), 3, false, 0, ""},
    {"IntCutByTheMemberEnd", INT, Bytes({1, 2, 3, 4}), 3, false, 0, ""},
    {"Text", TEXT, Bytes({3, 0, 0, 0, 'a', 'b', 'c'}), 7, true, 0, "abc"},
    {"EmptyText", TEXT, Bytes({0, 0, 0, 0}), 4, true, 0, ""},
    {"NegativeLength", TEXT, Bytes({0xff, 0xff, 0xff, 0xff, 'a'}), 5, false, 0, ""},
    {"LengthPastTheStream", TEXT, Bytes({100, 0, 0, 0, 'a', 'b', 'c'}), 7, false, 0, ""},
    {"HugeLength", TEXT, Bytes({0xff, 0xff, 0xff, 0x7f, 'a'}), 5, false, 0, ""},
    // The bytes are in the file but past the member: they must not be read.
    {"TextCutByTheMemberEnd", TEXT, Bytes({3, 0, 0, 0, 'a', 'b', 'c'}), 6, false, 0, ""},
};

class AssetValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AssetValueTest, ReadsOrFails)
{
    const ValueCase& c = GetParam();
    FILE* file = TemporaryFile(c.bytes);
    Semaphore lock(1);
    RefPtr<AssetIO> stream = MakeRef<PackageAssetIO>(file, lock, 0, c.memberSize);
    // Starts true because the readers only ever clear it; number and text keep these defaults when
    // the row's kind does not set them.
    bool ok = true;
    double number = 0;
    SString text;
    switch (c.kind) {
    case INT: number = ReadInt(stream.Get(), &ok); break;
    case UINT: number = ReadUInt(stream.Get(), &ok); break;
    case FLOAT: number = ReadFloat(stream.Get(), &ok); break;
    case TEXT: text = ReadSString(stream.Get(), &ok); break;
    }
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(number, c.number);
    EXPECT_STREQ(text.GetText(), c.text);
    // Lets go of the stream while the file beneath it is still open.
    stream = nullptr;
    fclose(file);
}

INSTANTIATE_TEST_SUITE_P(Values, AssetValueTest, ::testing::ValuesIn(VALUE_CASES),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(AssetValueOkTest, GoodReadsNeverSetOkBackToTrue)
{
    RefPtr<AssetIO> stream = MakeRef<FileAssetIO>(TemporaryFile(Bytes({7, 0, 0, 0, 1, 0, 0, 0, 'x'})));
    // An earlier failure must survive later good reads, so a caller can check the flag once after
    // a series. The values themselves still arrive.
    bool ok = false;
    EXPECT_EQ(ReadInt(stream.Get(), &ok), 7);
    EXPECT_STREQ(ReadSString(stream.Get(), &ok).GetText(), "x");
    EXPECT_FALSE(ok);
    // Without a flag a failed read still yields its default.
    EXPECT_EQ(ReadInt(stream.Get()), 0);
}

}  // namespace
