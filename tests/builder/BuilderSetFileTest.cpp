// The builder set file: its exact bytes, the round trip, the reader's
// refusals and a failed save that keeps the old file.
#include "builder/BuilderSetFile.h"

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "board/MemoryAssetIO.h"
#include "builder/BasicPieces.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpPart.h"
#include "builder/CustomGlorpSet.h"
#include "builder/CustomSavingGlorp.h"
#include "records/RecordsTestFiles.h"
#include "util/RefPtr.h"

namespace {

using namespace Builder;

// Offsets within a part record.
const int FEATURE_AT = 0, LARGE_AT = 4, SMALL_AT = 8, VARIANT_AT = 12, X_AT = 16, Y_AT = 20, Z_AT = 24, RED_AT = 28,
          BLUE_AT = 32, GREEN_AT = 36, WIDTH_AT = 40, HEIGHT_AT = 44;

// A header of 7 bytes (a 4-byte length and a 3-character id) comes before the records. A record is
// twelve 4-byte integers, 48 bytes, and six of them make a piece of 288. The last record, (6, 5),
// starts at 7 + 1728 + 240 = 1975 and ends at 2023, the file size. The position is the place in
// the part order, not the feature number.
int RecordOffset(int piece, int position)
{
    return 7 + 288 * piece + 48 * position;
}

// Reads a little-endian integer from the top byte down: 00 01 00 00 gives 256. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended and spoiling the higher bits.
int IntAt(const std::string& bytes, int offset)
{
    unsigned value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[size_t(offset + i)]);
    }
    return static_cast<int>(value);
}

// The inverse of IntAt. It overwrites four bytes in place, so the length stays the same; going
// through unsigned makes -1 four FF bytes.
void PutInt(std::string& bytes, int offset, int value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(offset + i)] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    }
}

class BuilderSetFileTest : public testing::Test {
protected:
    std::string PathOf(const char* name) const { return m_folder.File(name); }
    // The bytes of the set as the writer leaves them on disk.
    std::string Written(const CustomGlorpSet* set)
    {
        // EXPECT rather than ASSERT, as gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns one. Each call writes to the same name, so only the
        // latest set is on disk.
        EXPECT_TRUE(WriteCustomGlorpSet(set, PathOf("written.gbd").c_str()));
        return m_folder.Read("written.gbd");
    }

    // Parses bytes from memory, so that damaged files need no disk. The result is null when the
    // reader refuses; streamOut lets a test see how far the reader got and whether it closed the
    // stream.
    static RefPtr<CustomGlorpSet> Read(const std::string& bytes, RefPtr<MemoryAssetIO>* streamOut = nullptr)
    {
        RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(bytes);
        RefPtr<CustomGlorpSet> set;
        set.Own(ReadBuilderSet(stream.Get()));
        if (streamOut != nullptr) {
            *streamOut = stream;
        }
        return set;
    }

    TempFolder m_folder;
};

TEST_F(BuilderSetFileTest, SevenBasicPiecesMakeTheExactFile)
{
    std::string bytes = Written(fixture::MakeBasicSet().Get());
    ASSERT_EQ(bytes.size(), size_t(BUILDER_SET_FILE_SIZE));
    // The explicit length is needed because the text contains zero bytes. The literal is split in
    // two because B, D and 0 are hex digits and would otherwise be taken into the last \x00
    // escape.
    EXPECT_EQ(bytes.substr(0, 7), std::string("\x03\x00\x00\x00" "BD0", 7));
    // Colours as value x 256, truncated: a component c / 255 below 1 stays c,
    // and 255 / 255 is 256. They stand red, blue, green.
    const int colours[FEATURE_COUNT][3] = {
        {241, 4, 179}, {215, 24, 19}, {256, 256, 256}, {162, 207, 26}, {194, 194, 194}, {25, 25, 181}};
    for (int piece = 0; piece < CUSTOM_GLORP_COUNT; ++piece) {
        for (int k = 0; k < FEATURE_COUNT; ++k) {
            SCOPED_TRACE("piece " + std::to_string(piece) + ", part " + std::to_string(k));
            const int at = RecordOffset(piece, k);
            const fixture::BasicPart& part = fixture::BASIC_PARTS[k];
            // The field holds the feature's number, not its place: the mouth at position 1 stores
            // 5.
            EXPECT_EQ(IntAt(bytes, at + FEATURE_AT), int(PART_ORDER[k]));
            // The large name comes before the small one in the file, the other way round from
            // AddGlorpPart's arguments.
            EXPECT_EQ(IntAt(bytes, at + LARGE_AT), part.largeName);
            EXPECT_EQ(IntAt(bytes, at + SMALL_AT), part.smallName);
            EXPECT_EQ(IntAt(bytes, at + VARIANT_AT), 0);
            EXPECT_EQ(IntAt(bytes, at + X_AT), 0);
            EXPECT_EQ(IntAt(bytes, at + Y_AT), 0);
            EXPECT_EQ(IntAt(bytes, at + Z_AT), 0);
            EXPECT_EQ(IntAt(bytes, at + RED_AT), colours[k][0]);
            EXPECT_EQ(IntAt(bytes, at + BLUE_AT), colours[k][1]);
            EXPECT_EQ(IntAt(bytes, at + GREEN_AT), colours[k][2]);
            EXPECT_EQ(IntAt(bytes, at + WIDTH_AT), 128);
            EXPECT_EQ(IntAt(bytes, at + HEIGHT_AT), 128);
        }
    }
}

TEST_F(BuilderSetFileTest, ASetReadBackHasThePartsAndWritesTheSameBytesAgain)
{
    RefPtr<CustomGlorpSet> original = fixture::MakeBasicSet();
    // One piece that differs in every field the file keeps.
    original->GetCustomGlorp(3)->AddGlorpPart(FEATURE_MOUTH, nullptr, nullptr, 61, 111, 3,
                                             Color(0.5f, 0.25f, 1.0f, 0.5f), Size(100, 64), Vec3(-7, 12, 0));
    std::string first = Written(original.Get());
    RefPtr<MemoryAssetIO> stream;
    RefPtr<CustomGlorpSet> set = Read(first, &stream);
    // Stops here on a refusal, since the lines below use the set.
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(stream->closed);
    // The file holds names and no images, so the set read is not yet loaded and its image pointers
    // are null.
    EXPECT_FALSE(set->IsLoaded());
    for (int piece = 0; piece < CUSTOM_GLORP_COUNT; ++piece) {
        for (FeatureIndex feature : PART_ORDER) {
            SCOPED_TRACE("piece " + std::to_string(piece) + ", feature " + std::to_string(feature));
            const CustomGlorpPart* expected = original->GetCustomGlorp(piece)->GetCustomGlorpPart(feature);
            const CustomGlorpPart* part = set->GetCustomGlorp(piece)->GetCustomGlorpPart(feature);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->GetFeature(), feature);
            EXPECT_EQ(part->GetSmallName(), expected->GetSmallName());
            EXPECT_EQ(part->GetLargeName(), expected->GetLargeName());
            EXPECT_EQ(part->GetVariant(), expected->GetVariant());
            EXPECT_EQ(part->GetSize(), expected->GetSize());
            EXPECT_EQ(part->GetPosition(), expected->GetPosition());
            // Alpha has no field in the record and comes back as 1. The other components are not
            // compared in this loop because most basic colours change slightly on the way: 241 /
            // 255 returns as 241 / 256.
            EXPECT_EQ(part->GetColor().a, 1.0f);
            EXPECT_EQ(part->GetLargeImage(), nullptr);
            EXPECT_EQ(part->GetSmallImage(), nullptr);
            // The saved form follows the parts read.
            CustomSavingGlorpPart record = set->GetCustomGlorp(piece)->GetCustomSavingGlorp()->GetCustomSavingGlorpPart(feature);
            EXPECT_EQ(record.width, int(expected->GetSize().width));
            EXPECT_EQ(record.x, int(expected->GetPosition().x));
        }
    }
    const CustomGlorpPart* mouth = set->GetCustomGlorp(3)->GetCustomGlorpPart(FEATURE_MOUTH);
    // These components survive exactly, as 0.5 x 256 = 128 and 0.25 x 256 = 64 are whole numbers.
    // The alpha of 0.5 set above is lost.
    EXPECT_EQ(mouth->GetColor(), Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(Written(set.Get()), first);
    // Bytes after the set are no part of it.
    EXPECT_NE(Read(first + "trailing bytes"), nullptr);
}

// A component is stored as value x 256, cut to a whole number, and read as stored / 256. For 241 /
// 255 the product is about 241.9, stored as 241; reading gives 241 / 256, which writes 241 again.
// The loss therefore happens once and does not grow with each save.
TEST_F(BuilderSetFileTest, ColourComponentsRoundTripAsFixedPoint)
{
    const struct {
        float component;
        int stored;
        float readBack;
    } cases[] = {
        {1.0f, 256, 1.0f},
        {241.0f / 255.0f, 241, 241.0f / 256.0f},
        {0.5f, 128, 0.5f},
        {0.0f, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        RefPtr<CustomGlorpSet> set = fixture::MakeBasicSet();
        set->GetCustomGlorp(0)->AddGlorpPart(FEATURE_HEAD, nullptr, nullptr, 0, 14, 0,
                                             Color(c.component, 1.0f, 1.0f, 1.0f), Size(128, 128), Vec3());
        std::string bytes = Written(set.Get());
        EXPECT_EQ(IntAt(bytes, RecordOffset(0, 0) + RED_AT), c.stored);
        RefPtr<CustomGlorpSet> read = Read(bytes);
        ASSERT_NE(read, nullptr);
        // An exact comparison is sound here, since dividing by 256 only changes a float's
        // exponent.
        EXPECT_EQ(read->GetCustomGlorp(0)->GetCustomGlorpPart(FEATURE_HEAD)->GetColor().r, c.readBack);
        EXPECT_EQ(IntAt(Written(read.Get()), RecordOffset(0, 0) + RED_AT), c.stored);
    }
}

// The file's order is red, blue, green, while Color takes red, green, blue. Lighting one channel
// at a time shows a swap that equal components would hide.
TEST_F(BuilderSetFileTest, EachStoredComponentTintsItsOwnChannel)
{
    const struct {
        int red, blue, green;
        Color expected;
    } cases[] = {
        {256, 0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f)},
        {0, 256, 0, Color(0.0f, 0.0f, 1.0f, 1.0f)},
        {0, 0, 256, Color(0.0f, 1.0f, 0.0f, 1.0f)},
    };
    std::string bytes = Written(fixture::MakeBasicSet().Get());
    for (const auto& c : cases) {
        // The three fields are rewritten on each pass, so the buffer shared by the passes carries
        // nothing over from the case before.
        PutInt(bytes, RecordOffset(0, 0) + RED_AT, c.red);
        PutInt(bytes, RecordOffset(0, 0) + BLUE_AT, c.blue);
        PutInt(bytes, RecordOffset(0, 0) + GREEN_AT, c.green);
        RefPtr<CustomGlorpSet> set = Read(bytes);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetCustomGlorp(0)->GetCustomGlorpPart(FEATURE_HEAD)->GetColor(), c.expected);
    }
}

// The place of a record decides which slot it fills, and its feature field is kept as plain data.
// A mismatch is therefore accepted, leaves the real eyebrows alone and is written back byte for
// byte.
TEST_F(BuilderSetFileTest, ARecordFillsTheSlotOfItsPlaceAndKeepsItsFeatureField)
{
    std::string bytes = Written(fixture::MakeBasicSet().Get());
    // Position 1 is the mouth's place; the record says eyebrows.
    PutInt(bytes, RecordOffset(2, 1) + FEATURE_AT, FEATURE_EYEBROWS);
    RefPtr<CustomGlorpSet> set = Read(bytes);
    ASSERT_NE(set, nullptr);
    const CustomGlorpPart* mouth = set->GetCustomGlorp(2)->GetCustomGlorpPart(FEATURE_MOUTH);
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->GetFeature(), FEATURE_EYEBROWS);
    EXPECT_EQ(mouth->GetSmallName(), 58);
    EXPECT_EQ(set->GetCustomGlorp(2)->GetCustomGlorpPart(FEATURE_EYEBROWS)->GetSmallName(), 38);
    EXPECT_EQ(Written(set.Get()), bytes);
}

TEST_F(BuilderSetFileTest, TheReaderRefusesWhatIsNoBuilderSet)
{
    const std::string valid = Written(fixture::MakeBasicSet().Get());
    struct Case {
        const char* what;
        std::string bytes;
        int readAtMost;  // how far the reader may get before refusing
    };
    // Works on a copy, so every case differs from the valid file in one field only.
    auto withInt = [&valid](int offset, int value) {
        std::string bytes = valid;
        PutInt(bytes, offset, value);
        return bytes;
    };
    std::string otherId = valid;
    // Byte 6 is the last character of the id, turning BD0 into BD1.
    otherId[6] = '1';
    // A fault in the last record is found only after the records before it were read, which is why
    // these cases allow the whole file. The bad name in the first record must be refused by the
    // end of that record, at byte 7 + 48 = 55.
    const int last = RecordOffset(6, 5);
    const Case cases[] = {
        {"an id ending in 1", otherId, 7},
        {"an id length of 4", withInt(0, 4), 4},
        // Neither length decides an allocation: nothing after it is read.
        {"an id length of INT_MAX", withInt(0, INT_MAX), 4},
        {"an id length of -1", withInt(0, -1), 4},
        {"an empty file", "", 0},
        {"the id alone", valid.substr(0, 7), 7},
        {"2,022 bytes", valid.substr(0, size_t(BUILDER_SET_FILE_SIZE - 1)), BUILDER_SET_FILE_SIZE},
        {"a small name of 128", withInt(last + SMALL_AT, 128), BUILDER_SET_FILE_SIZE},
        {"a small name of -1", withInt(last + SMALL_AT, -1), BUILDER_SET_FILE_SIZE},
        {"a large name of 128", withInt(last + LARGE_AT, 128), BUILDER_SET_FILE_SIZE},
        {"a large name of -1", withInt(RecordOffset(0, 0) + LARGE_AT, -1), RecordOffset(0, 1)},
        {"a feature of 6", withInt(last + FEATURE_AT, 6), BUILDER_SET_FILE_SIZE},
        {"a feature of -1", withInt(last + FEATURE_AT, -1), BUILDER_SET_FILE_SIZE},
        {"a variant of 5", withInt(last + VARIANT_AT, 5), BUILDER_SET_FILE_SIZE},
        {"a variant of -1", withInt(last + VARIANT_AT, -1), BUILDER_SET_FILE_SIZE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<MemoryAssetIO> stream;
        EXPECT_EQ(Read(c.bytes, &stream), nullptr);
        // Tell gives the reader's place when it gave up, which shows that it did not read on after
        // the bad field.
        EXPECT_LE(stream->Tell(), c.readAtMost);
        // The stream stays open after a refusal too, so closing it is left to the caller.
        EXPECT_FALSE(stream->closed);
    }
}

// Sizes run from 0 to their maximum and offsets from minus to plus theirs, limits included.
// INT_MIN is among the cases because it has no positive counterpart in an int: a check by absolute
// value would overflow.
TEST_F(BuilderSetFileTest, SizesAndPositionsOutsideTheirBoundsMarkADamagedFile)
{
    const std::string valid = Written(fixture::MakeBasicSet().Get());
    const struct {
        int offset;
        int value;
        bool accepted;
    } cases[] = {
        {WIDTH_AT, INT_MAX, false},
        {WIDTH_AT, INT_MIN, false},
        {WIDTH_AT, -1, false},
        {WIDTH_AT, 0, true},
        {WIDTH_AT, MAX_BUILDER_PART_SIZE, true},
        {WIDTH_AT, MAX_BUILDER_PART_SIZE + 1, false},
        {HEIGHT_AT, INT_MAX, false},
        {HEIGHT_AT, INT_MIN, false},
        {HEIGHT_AT, -1, false},
        {HEIGHT_AT, 0, true},
        {X_AT, INT_MAX, false},
        {X_AT, INT_MIN, false},
        {X_AT, -1, true},
        {X_AT, MAX_BUILDER_PART_OFFSET, true},
        {X_AT, -MAX_BUILDER_PART_OFFSET - 1, false},
        {Y_AT, INT_MAX, false},
        {Y_AT, INT_MIN, false},
        {Y_AT, -MAX_BUILDER_PART_OFFSET, true},
        {Y_AT, MAX_BUILDER_PART_OFFSET + 1, false},
        {Z_AT, INT_MAX, false},
        {Z_AT, INT_MIN, false},
        {Z_AT, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset) + ", value " + std::to_string(c.value));
        std::string bytes = valid;
        // Changes one field of the nose in the fifth piece, away from either end of the file, so
        // the bounds are seen to apply to a record in the middle.
        PutInt(bytes, RecordOffset(4, 3) + c.offset, c.value);
        RefPtr<CustomGlorpSet> set = Read(bytes);
        EXPECT_EQ(set != nullptr, c.accepted);
    }
}

TEST_F(BuilderSetFileTest, AFailedWriteKeepsTheOldFileAndIsReported)
{
    const std::string path = PathOf("pieces.gbd");
    RefPtr<CustomGlorpSet> old = fixture::MakeBasicSet();
    // Makes the old set differ from the basic one written next; with equal sets, an overwritten
    // file would look the same as a kept one.
    old->GetCustomGlorp(0)->AddGlorpPart(FEATURE_HAIR, nullptr, nullptr, 30, 80, 2, Color(1.0f, 0.0f, 0.0f, 1.0f),
                                         Size(150, 150), Vec3(3, 4, 0));
    ASSERT_TRUE(WriteCustomGlorpSet(old.Get(), path.c_str()));
    const std::string before = m_folder.Read("pieces.gbd");

    // A disk that fills after 1,000 bytes of the new file.
    {
        rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // 1,000 bytes is less than the 2,023 of a full set, so the write breaks off partway. Only
        // the soft limit is lowered: a process without privileges may raise that again, but not a
        // lowered hard limit.
        small.rlim_cur = 1000;
        // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
        // that the writer can report.
        void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        FileError error;
        bool written = WriteCustomGlorpSet(fixture::MakeBasicSet().Get(), path.c_str(), &error);
        // The limit and the handler are restored before anything is checked. An ASSERT between
        // lowering and restoring would leave the function early and keep the limit on for the
        // tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.IsSet());
        EXPECT_EQ(m_folder.Read("pieces.gbd"), before);
    }

    // Sets that no file may hold are not written at all.
    RefPtr<CustomGlorpSet> missingPiece = MakeRef<CustomGlorpSet>();
    // Leaves slot 4 empty; the file has a fixed place for every piece and cannot express a missing
    // one.
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        if (i != 4) {
            missingPiece->AddCustomGlorp(i, fixture::MakeBasicPiece().Get());
        }
    }
    RefPtr<CustomGlorpSet> oversized = fixture::MakeBasicSet();
    // A width of 2000 is outside what the format accepts, so it must be refused at saving rather
    // than when the file is read back.
    oversized->GetCustomGlorp(6)->AddGlorpPart(FEATURE_NOSE, nullptr, nullptr, 68, 118, 0, Color(1.0f, 1.0f, 1.0f, 1.0f),
                                               Size(2000, 128), Vec3());
    for (const CustomGlorpSet* set : {missingPiece.Get(), oversized.Get()}) {
        EXPECT_FALSE(WriteCustomGlorpSet(set, path.c_str()));
        // The refusal has to come before the existing file is touched.
        EXPECT_EQ(m_folder.Read("pieces.gbd"), before);
    }

    // A new error object, so the text checked below can come only from this call.
    FileError error;
    EXPECT_FALSE(WriteCustomGlorpSet(old.Get(), PathOf("no/such/folder.gbd").c_str(), &error));
    EXPECT_EQ(std::string(error.Describe().GetText()), "No such file or directory");
    // The writer must not create the folders missing from a path.
    EXPECT_FALSE(m_folder.Exists("no"));
}

}  // namespace
