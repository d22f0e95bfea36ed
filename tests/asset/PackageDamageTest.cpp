// Damaged, missing and foreign packages end the program with the alert line
// on standard error and exit status 1; good ones verify.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "RunProgram.h"
#include "asset/PackageFixtures.h"

namespace {

const std::string CORRUPT_LINE =
    "Corrupt data file: One of the application's data files has become corrupt.\n"
    "Please re-install and try again.\n";
const std::string MISSING_LINE =
    "Missing data file: The application could not find a required file.\n"
    "Please re-install and try again.\n";

// Each signing key has its own checker program, told apart by the suffix: the key "packed" gives
// package-check-packed in the CHECK_BIN folder.
std::string Checker(const char* key) { return std::string(CHECK_BIN) + "/package-check-" + key; }

// A fatal gtest assertion may stand only in a function returning void, so a failed open is
// recorded with EXPECT and guarded by the test below it; the caller then gets an empty string.
std::string ReadFile(const std::string& path)
{
    std::string bytes;
    FILE* file = fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    if (file != nullptr) {
        char buffer[65536];
        size_t n;
        while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) {
            bytes.append(buffer, n);
        }
        fclose(file);
    }
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    ASSERT_EQ(fclose(file), 0);
}

// Builds the value from the highest byte down, since the package stores integers lowest byte
// first: 05 01 00 00 gives 261. The cast to unsigned char keeps a byte of 0x80 or more from
// sign-extending over the bytes already gathered. The caller makes sure that four bytes exist at
// the position.
int32_t IntAt(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return static_cast<int32_t>(v);
}

// The inverse of IntAt. It overwrites four bytes in place, so the package keeps its length and
// everything behind the field stays where it was. A value of 0xffffffff reads back as -1.
void SetIntAt(std::string& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    }
}

// Where the directory entry of `name` lies, and where its member's data does.
struct Located {
    // All zero means that the name was not found. No real entry or member can lie at 0, because
    // the magic and the count fill the first eight bytes.
    size_t entry = 0;
    size_t offsetField = 0;
    size_t data = 0;
};

// Walks the directory from its first entry at byte 8. An entry is a four-byte name length, the
// name, a four-byte offset and a four-byte size. With a 22-byte name at 8, the offset field is at
// 34 and the next entry at 42. Nothing is checked against the end of the string, so this is for
// intact packages only. The walk does not stop at a match, so a name given twice yields its last
// entry.
Located Locate(const std::string& package, const std::string& name)
{
    Located found;
    int count = IntAt(package, 4);
    size_t at = 8;
    for (int i = 0; i < count; ++i) {
        size_t length = static_cast<size_t>(IntAt(package, at));
        if (package.compare(at + 4, length, name) == 0) {
            found.entry = at;
            found.offsetField = at + 4 + length;
            found.data = static_cast<size_t>(IntAt(package, found.offsetField));
        }
        at += 12 + length;
    }
    return found;
}

// Gives each test a private folder and the bytes of the good package, which the tests copy and
// damage in memory.
class PackageDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/glorp-package-test.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        m_packed = ReadFile(std::string(FIXTURES) + "/packed.gpk");
    }
    void TearDown() override
    {
        // rmdir removes only an empty folder, so the package goes first. In a test that wrote
        // none, this call fails harmlessly.
        remove((m_folder + "/Glorp.gpk").c_str());
        rmdir(m_folder.c_str());
    }

    // Writes the bytes over the package of any earlier call and runs the checker without member
    // names, so a package that passes prints just the line "verified".
    ProgramResult Check(const std::string& bytes)
    {
        std::string path = m_folder + "/Glorp.gpk";
        WriteFile(path, bytes);
        return RunProgram(Checker("packed"), {path});
    }

    std::string m_folder;
    std::string m_packed;
};

TEST_F(PackageDamageTest, IntactPackageVerifies)
{
    ProgramResult result = Check(m_packed);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "verified\n");
    EXPECT_EQ(result.err, "");
}

// One way to spoil a package. apply edits the copy it is given in place and may change its length.
struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

TEST_F(PackageDamageTest, EveryDamageEndsTheProgramAsCorrupt)
{
    const std::string& packed = m_packed;
    Located ten = Locate(packed, fixture::TEN_NAME);
    Located big = Locate(packed, fixture::BIG_NAME);
    // Had a name not been found, its positions would be 0 and the edits below would hit the header
    // instead of the field that each case names.
    ASSERT_GT(ten.data, 0u);
    ASSERT_GT(big.data, 0u);
    // The position is captured by value because the returned function runs long after this call
    // has ended. XOR with 1 changes the byte whatever it holds.
    auto flip = [](size_t at) { return [at](std::string& b) { b[at] = static_cast<char>(b[at] ^ 0x01); }; };
    const Damage damages[] = {
        {"magic differs in its last byte", [](std::string& b) { b[3] = '1'; }},
        {"magic of another format", [](std::string& b) { b.replace(0, 4, "PK\3\4"); }},
        {"count runs past the end", [](std::string& b) { SetIntAt(b, 4, 0x7fffffff); }},
        {"negative count", [](std::string& b) { SetIntAt(b, 4, 0xffffffff); }},
        {"name length runs past the end",
         [&](std::string& b) { SetIntAt(b, ten.entry, static_cast<uint32_t>(b.size())); }},
        {"member runs past the end",
         [&](std::string& b) { SetIntAt(b, ten.offsetField + 4, static_cast<uint32_t>(b.size())); }},
        {"offset and size overflow 32 bits",
         [&](std::string& b) {
             // Each value is positive by itself, but their sum 0xffffffe0 is -32 in signed 32-bit
             // arithmetic, so a bounds check that adds them in 32 bits would find the end below
             // the file's length.
             SetIntAt(b, ten.offsetField, 0x7ffffff0u);
             SetIntAt(b, ten.offsetField + 4, 0x7ffffff0u);
         }},
        {"flipped bit in the count", flip(4)},
        {"flipped bit in a member name", flip(ten.entry + 4)},
        {"flipped bit in a member offset", flip(ten.offsetField)},
        {"flipped bit in a member's first byte", flip(ten.data)},
        {"flipped bit deep in the data", flip(big.data + 150000)},
        {"flipped last byte", [&](std::string& b) { b.back() = static_cast<char>(b.back() ^ 0x80); }},
        {"one byte cut off", [](std::string& b) { b.pop_back(); }},
        {"cut after the header", [](std::string& b) { b.resize(8); }},
        {"cut inside the magic", [](std::string& b) { b.resize(3); }},
        {"empty file", [](std::string& b) { b.clear(); }},
        {"one byte appended", [](std::string& b) { b.push_back('\0'); }},
    };
    // Each case starts from a fresh copy, so damages do not add up. The comparison after apply
    // catches an edit that changed nothing, which would otherwise look like a checker that misses
    // damage.
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string bytes = packed;
        damage.apply(bytes);
        ASSERT_NE(bytes, packed);
        ProgramResult result = Check(bytes);
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err, CORRUPT_LINE);
        EXPECT_EQ(result.out.find("verified"), std::string::npos);
    }
}

TEST_F(PackageDamageTest, MissingPackageEndsTheProgram)
{
    // SetUp leaves the folder empty, so this path names nothing yet.
    ProgramResult result = RunProgram(Checker("packed"), {m_folder + "/Glorp.gpk"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, MISSING_LINE);

    // Nor is a folder where the file should be, or a FIFO, which a plain
    // open would wait on for good.
    result = RunProgram(Checker("packed"), {m_folder});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, MISSING_LINE);
    std::string fifo = m_folder + "/Glorp.gpk";
    // If the checker did wait on the FIFO, RunProgram would kill it at its deadline and report -1,
    // failing the status check below. TearDown removes the FIFO, as it has the package's usual
    // path.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    result = RunProgram(Checker("packed"), {fifo});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, MISSING_LINE);
}

// An unsigned package whose directory claims millions of members is
// refused before any of them is read: the check costs the memory of
// streaming the file, not of holding its directory.
TEST_F(PackageDamageTest, ACraftedDirectoryIsRefusedWithoutBeingRead)
{
    const uint32_t MEMBERS = 1600000;
    std::string crafted = "GPK0";
    crafted.reserve(8 + MEMBERS * 20);
    // Adds four zero bytes after the magic, for SetIntAt to fill with the count. With 20 bytes an
    // entry the whole file comes to 32,000,008 bytes.
    crafted.resize(8);
    SetIntAt(crafted, 4, MEMBERS);
    char entry[20] = {8, 0, 0, 0};  // an eight-byte name, then offset 0 and size 0
    for (uint32_t i = 0; i < MEMBERS; ++i) {
        // Writes eight hexadecimal digits and a terminating zero. That zero lands on entry[12],
        // the first byte of the offset, which is 0 anyway. Numbering the entries makes every name
        // different.
        snprintf(entry + 4, 9, "%08x", i);
        crafted.append(entry, sizeof(entry));
    }
    // The peak of an ordinary run is the baseline, so the limit below measures what the crafted
    // file adds and not what the program itself needs.
    ProgramResult intact = Check(m_packed);
    ASSERT_EQ(intact.exitStatus, 0) << intact.err;
    ProgramResult result = Check(crafted);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, CORRUPT_LINE);
    // Holding the directory took over 100 MB more than checking the intact package.
    EXPECT_LT(result.peakKilobytes, intact.peakKilobytes + 24 * 1024)
        << "intact " << intact.peakKilobytes << " KiB, crafted " << result.peakKilobytes << " KiB";
}

// These packages carry a valid signature: only their directory is wrong, so
// the directory check is all that stands between them and a stream reading
// outside the file.
TEST(PackageDirectoryTest, SignedPackagesWithBadEntriesAreCorrupt)
{
    for (const char* name : {"overrun", "negative"}) {
        SCOPED_TRACE(name);
        ProgramResult result = RunProgram(Checker(name), {std::string(FIXTURES) + "/" + name + ".gpk", "bad"});
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err, CORRUPT_LINE);
    }
}

TEST(PackageKeyTest, PackageVerifiesOnlyWithTheKeyItWasSignedWith)
{
    struct Case {
        const char* key;
        const char* package;
        bool verifies;
    };
    // The first name picks the checker and so the key, the second the package. Both fixture
    // packages pass with their own key and fail with the other's, so a refusal comes from the
    // pairing and not from the file.
    const Case cases[] = {
        {"packed", "packed", true},
        {"layout", "layout", true},
        {"layout", "packed", false},
        {"packed", "layout", false},
        {"game", "packed", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " key, " + c.package + " package");
        ProgramResult result =
            RunProgram(Checker(c.key), {std::string(FIXTURES) + "/" + c.package + ".gpk"});
        EXPECT_EQ(result.exitStatus, c.verifies ? 0 : 1);
        EXPECT_EQ(result.err, c.verifies ? "" : CORRUPT_LINE);
    }
}

TEST(PackageKeyTest, TheBuildsPackageVerifiesWithTheBuildsKey)
{
    ProgramResult result = RunProgram(Checker("game"), {GAME_PACKAGE});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "verified\n");
}

}  // namespace
