/*
 * Checks the puzzle-set reader, writer and checksum against bytes assembled by hand, so that a
 * mistake shared by reader and writer cannot cancel itself out. One two-level set exists both as
 * objects and as file bytes: the writer must turn the first into the second, and the reader the
 * second into the first. Reading goes through in-memory streams that record being closed, while
 * writing goes to a real file in a temporary folder made for each test. The remaining tests feed
 * damaged or unusual bytes and invalid sets, and look at what is refused and what is left behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "board/MemoryAssetIO.h"
#include "board/PuzzleFileBytes.h"
#include "board/PuzzleFile.h"
#include "board/PuzzleLevelData.h"
#include "util/RefPtr.h"

namespace {

// The object form of TWO_LEVELS_BYTES; the two must be changed together. Names, sizes and counters
// differ between the levels, so a swapped level or field shows up in a comparison.
PuzzleLevelData TwoLevels()
{
    PuzzleLevelData set(2);
    PuzzleLevel& first = set.GetLevel(0);
    first.name = "a";
    first.rows = 2;
    first.cols = 3;
    first.cells = {1, 2, 3, 0, 8, 10};
    first.dangerIncrements = 7;
    first.glorpsAllowed = 500;
    PuzzleLevel& second = set.GetLevel(1);
    second.name = "bcd";
    second.rows = 1;
    second.cols = 1;
    second.cells = {12};
    second.dangerIncrements = 3;
    second.glorpsAllowed = 40;
    return set;
}

// The explicit length 6 matters because the fourth cell is a zero byte: without it the string
// would end after three cells.
const std::string TWO_LEVELS_BYTES =
    FileSet({FileLevel("a", 2, 3, std::string("\x01\x02\x03\x00\x08\x0a", 6), 7, 500),
             FileLevel("bcd", 1, 1, "\x0c", 3, 40)});

// Reads a set from a copy of the bytes and returns null when the reader refuses them. The stream
// is held here until the end, so its closed flag can still be looked at after the reader has
// finished with it.
std::unique_ptr<PuzzleLevelData> Read(const std::string& bytes, bool* closed = nullptr)
{
    RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(bytes);
    std::unique_ptr<PuzzleLevelData> set = ReadPuzzleFile(stream.Get());
    if (closed != nullptr) {
        *closed = stream->closed;
    }
    return set;
}

class PuzzleFileTest : public ::testing::Test {
protected:
    PuzzleFileTest()
    {
        // mkdtemp writes the folder's final name over the X characters, so this has to be a
        // writable array and not a pointer to a literal.
        char folder[] = "/tmp/glorp-puzzle-XXXXXX";
        m_folder = mkdtemp(folder);
        path = m_folder + "/set.gpz";
    }
    ~PuzzleFileTest() override
    {
        // The file goes first because rmdir removes only an empty folder. In tests that write
        // nothing, remove simply fails and the folder is still deleted.
        std::remove(path.c_str());
        rmdir(m_folder.c_str());
    }

    // Returns the whole file in binary, or an empty string when it cannot be opened, so a missing
    // file and an empty one look the same to the caller.
    std::string FileBytes() const
    {
        std::string bytes;
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
                bytes.append(buffer, got);
            }
            std::fclose(file);
        }
        return bytes;
    }

    std::string path;

private:
    std::string m_folder;
};

TEST_F(PuzzleFileTest, TheWriterLaysOutTheLevelsOneAfterAnother)
{
    PuzzleLevelData set = TwoLevels();
    // The name length takes 4 bytes, the four other numbers 16, then come the name and one byte
    // per cell: 4 + 16 + 1 + 6 = 27 here, and 4 + 16 + 3 + 1 = 24 for the second level.
    EXPECT_EQ(GetLevelSize(&set.GetLevel(0)), 27);
    EXPECT_EQ(GetLevelSize(&set.GetLevel(1)), 24);
    ASSERT_TRUE(WritePuzzleFile(SString(path.c_str()), &set));
    std::string bytes = FileBytes();
    // 8 bytes of magic and count, 8 of offsets, then 27 + 24 of levels make 67. This stops the
    // test on a short file, before substr could throw for a start past the end.
    ASSERT_EQ(bytes.size(), 67u);
    EXPECT_EQ(bytes, TWO_LEVELS_BYTES);
    // The first level starts right after the 16 bytes of header and offsets, the second 27 bytes
    // later at 43.
    EXPECT_EQ(bytes.substr(8, 8), FileInt(16) + FileInt(43));
}

TEST_F(PuzzleFileTest, AWrittenSetReadsBackAsItWas)
{
    bool closed = false;
    // These are the bytes the writer is held to in the test above, so the two tests together cover
    // the round trip without this one needing a file.
    std::unique_ptr<PuzzleLevelData> set = Read(TWO_LEVELS_BYTES, &closed);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(closed);
    PuzzleLevelData expected = TwoLevels();
    ASSERT_EQ(set->GetLevelCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const PuzzleLevel& got = set->GetLevel(i);
        const PuzzleLevel& want = expected.GetLevel(i);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.rows, want.rows);
        EXPECT_EQ(got.cols, want.cols);
        EXPECT_EQ(got.cells, want.cells);
        EXPECT_EQ(got.dangerIncrements, want.dangerIncrements);
        EXPECT_EQ(got.glorpsAllowed, want.glorpsAllowed);
    }
}

TEST_F(PuzzleFileTest, TheReaderFollowsTheStoredOffsets)
{
    // The second level stored first, with a gap of junk before the first.
    std::string second = FileLevel("bcd", 1, 1, "\x0c");
    std::string first = FileLevel("a", 1, 2, std::string("\x01\x02", 2));
    // The second level takes 24 bytes from 16, and the junk 5 more, so the first level's offset is
    // 16 + 24 + 5 = 45. A reader that walked the levels in storage order would return them swapped
    // or trip over the junk.
    std::string bytes =
        "GPZ0" + FileInt(2) + FileInt(16 + int(second.size()) + 5) + FileInt(16) + second + "junk!" + first;
    std::unique_ptr<PuzzleLevelData> set = Read(bytes);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetLevel(0).name, SString("a"));
    EXPECT_EQ(set->GetLevel(1).name, SString("bcd"));
}

TEST_F(PuzzleFileTest, TheChecksumIsTheStandardCrcAndKeepsThePosition)
{
    RefPtr<MemoryAssetIO> check = MakeRef<MemoryAssetIO>("123456789");
    // Starting in the middle separates two demands: the checksum must still cover all nine digits,
    // and the position must come back to 4 rather than to the start.
    check->Seek(4, AssetIO::FROM_START);
    // This is the published check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(ComputePuzzleHash(check.Get()), 0xCBF43926u);
    EXPECT_EQ(check->Tell(), 4);
    RefPtr<MemoryAssetIO> empty = MakeRef<MemoryAssetIO>("");
    EXPECT_EQ(ComputePuzzleHash(empty.Get()), 0u);
    // Over several blocks, and the set still reads from the same stream.
    std::string big = FileSet({FileLevel(std::string(1000, 'n'), 32, 32, std::string(1024, '\x01')),
                               FileLevel(std::string(1000, 'm'), 32, 32, std::string(1024, '\x02')),
                               FileLevel(std::string(1000, 'o'), 32, 32, std::string(1024, '\x03'))});
    RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(big);
    unsigned int hash = ComputePuzzleHash(stream.Get());
    EXPECT_EQ(stream->Tell(), 0);
    ASSERT_NE(ReadPuzzleFile(stream.Get()), nullptr);
    std::string changed = big;
    // The last byte is the final cell of the last level, so a checksum that left out the tail of
    // the 6152 bytes would not change.
    changed[big.size() - 1] = '\x04';
    RefPtr<MemoryAssetIO> other = MakeRef<MemoryAssetIO>(changed);
    EXPECT_NE(ComputePuzzleHash(other.Get()), hash);
}

// One input for the reader; readable tells whether a set must come back instead of null. The
// stream must be closed in both cases.
struct DamageCase {
    const char* what;
    std::string bytes;
    bool readable;
};

TEST_F(PuzzleFileTest, DamagedSetsAreRefusedWithoutHarm)
{
    std::string good = FileLevel("ok", 2, 2, std::string("\x01\x02\x03\x00", 4));
    // The cases sit in pairs around each limit: 1000 levels pass and 1001 fail, as do names of
    // 1024 and 1025 bytes, 32 and 33 rows, kinds 12 and 13. In the 1000-level case every offset is
    // 4008, so levels may share the same bytes. With 65536 rows and columns the product is 2^32,
    // which wraps to 0 in 32 bits and would match the empty cells, so each side has to be checked
    // before multiplying. One bad level refuses the whole set.
    const DamageCase cases[] = {
        {"empty file", "", false},
        {"another magic", "GPZ1" + FileInt(0), false},
        {"magic only", "GPZ0", false},
        {"count 1001", "GPZ0" + FileInt(1001), false},
        {"count -1", "GPZ0" + FileInt(-1), false},
        {"count 2^31-1", "GPZ0" + FileInt(0x7FFFFFFF), false},
        {"no levels", "GPZ0" + FileInt(0), true},
        {"count 1000 of one level", "GPZ0" + FileInt(1000) + [&] {
             std::string offsets;
             for (int i = 0; i < 1000; ++i) {
                 offsets += FileInt(8 + 4000);
             }
             return offsets + good;
         }(), true},
        {"offsets missing", "GPZ0" + FileInt(2) + FileInt(16), false},
        {"offset past the end", "GPZ0" + FileInt(1) + FileInt(5000) + good, false},
        {"offset above 2^31", "GPZ0" + FileInt(1) + FileInt(int(0x80000000u)) + good, false},
        {"name length -1", FileSet({FileInt(-1)}), false},
        {"name length 2^31-1", FileSet({FileInt(0x7FFFFFFF) + "x"}), false},
        {"name longer than 1024", FileSet({FileLevel(std::string(1025, 'n'), 1, 1, "\x01")}), false},
        {"name of 1024", FileSet({FileLevel(std::string(1024, 'n'), 1, 1, "\x01")}), true},
        {"name cut short", FileSet({FileInt(10) + "abc"}), false},
        {"rows 0", FileSet({FileLevel("r", 0, 3, "")}), false},
        {"cols -1", FileSet({FileLevel("r", 3, -1, "")}), false},
        {"rows 33", FileSet({FileLevel("r", 33, 1, std::string(33, '\x01'))}), false},
        {"cols huge", FileSet({FileLevel("r", 2, 0x40000000, std::string(8, '\x01'))}), false},
        {"rows times cols overflowing", FileSet({FileLevel("r", 0x10000, 0x10000, "")}), false},
        {"32 by 32", FileSet({FileLevel("r", 32, 32, std::string(1024, '\x07'))}), true},
        {"cells cut short", FileSet({FileLevel("r", 2, 2, std::string("\x01\x02\x03", 3))}), false},
        {"kind 13", FileSet({FileLevel("r", 1, 2, std::string("\x01\x0d", 2))}), false},
        {"kind -1", FileSet({FileLevel("r", 1, 2, std::string("\x01\xff", 2))}), false},
        {"kinds 0 to 12",
         FileSet({FileLevel("r", 1, 13, std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 13))}),
         true},
        {"header cut short", FileSet({FileInt(1) + "r" + FileInt(1) + FileInt(1)}), false},
        {"second level damaged", FileSet({good, FileLevel("r", 1, 1, "\x63")}), false},
    };
    for (const DamageCase& c : cases) {
        bool closed = false;
        std::unique_ptr<PuzzleLevelData> set = Read(c.bytes, &closed);
        EXPECT_EQ(set != nullptr, c.readable) << c.what;
        EXPECT_TRUE(closed) << c.what;
    }
}

// The plain reader accepts a set of zero levels, so callers that need something to play use
// ReadPlayablePuzzleFile, which refuses it and still closes the stream.
TEST_F(PuzzleFileTest, ASetWithoutLevelsCannotBePlayed)
{
    std::string empty = "GPZ0" + FileInt(0);
    std::unique_ptr<PuzzleLevelData> set = Read(empty);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetLevelCount(), 0);
    RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(empty);
    EXPECT_EQ(ReadPlayablePuzzleFile(stream.Get()), nullptr);
    EXPECT_TRUE(stream->closed);
    RefPtr<MemoryAssetIO> good = MakeRef<MemoryAssetIO>(TWO_LEVELS_BYTES);
    EXPECT_NE(ReadPlayablePuzzleFile(good.Get()), nullptr);
}

TEST_F(PuzzleFileTest, AFailedWriteKeepsTheOldFile)
{
    PuzzleLevelData set = TwoLevels();
    ASSERT_TRUE(WritePuzzleFile(SString(path.c_str()), &set));
    // A level the reader would refuse is not written, nor is anything else.
    PuzzleLevelData bad = TwoLevels();
    bad.GetLevel(1).cells = {1, 2};  // two cells for a 1 by 1 level
    EXPECT_FALSE(WritePuzzleFile(SString(path.c_str()), &bad));
    PuzzleLevelData badKind = TwoLevels();
    // Kinds run from 0 to 12, so 13 is the first one refused. The cell count stays right here,
    // which leaves the kind as the only reason for the failure.
    badKind.GetLevel(0).cells[0] = 13;
    EXPECT_FALSE(WritePuzzleFile(SString(path.c_str()), &badKind));
    // Still the bytes of the first, successful write: both refusals left the file untouched.
    EXPECT_EQ(FileBytes(), TWO_LEVELS_BYTES);
    // The set is valid, but path names a regular file, so nothing can be created beneath it and
    // the failure has to come from the file system.
    EXPECT_FALSE(WritePuzzleFile(SString((path + "/missing/set.gpz").c_str()), &set));
}

}  // namespace
