// The game itself, installed in a folder tree of its own (bin/ beside
// Resources/), started with a missing or damaged package: it ends with the
// alert's line on standard error and exit status 1.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "asset/RunProgram.h"

namespace {

namespace fs = std::filesystem;

const std::string MISSING_LINE =
    "Missing data file: The application could not find a required file.\n"
    "Please re-install and try again.\n";
const std::string CORRUPT_LINE =
    "Corrupt data file: One of the application's data files has become corrupt.\n"
    "Please re-install and try again.\n";

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint32_t IntAt(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return value;
}

// The package's first directory entry and the data of its first member
// that has any: magic, count, then name length, name, offset and size.
struct Layout {
    size_t firstName = 0;
    size_t memberData = 0;
};

Layout Locate(const std::string& package)
{
    Layout layout;
    layout.firstName = 12;
    uint32_t count = IntAt(package, 4);
    size_t at = 8;
    for (uint32_t i = 0; i < count && layout.memberData == 0; ++i) {
        size_t length = IntAt(package, at);
        uint32_t offset = IntAt(package, at + 4 + length);
        uint32_t size = IntAt(package, at + 8 + length);
        if (size > 0) {
            layout.memberData = offset + size / 2;
        }
        at += 12 + length;
    }
    return layout;
}

class DamagedPackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // No display (RunProgram drops DISPLAY, so the alert only prints its
        // line) and SDL's stand-in drivers, so the video start succeeds and
        // nothing draws into the terminal.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override
    {
        char folder[] = "/tmp/glorp-installed.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_root = folder;
        fs::create_directories(m_root / "bin");
        fs::create_directories(m_root / "Resources");
        fs::copy_file(GAME_PROGRAM, m_root / "bin" / "glorp-brixel");
        fs::copy_file(GAME_FONT, m_root / "Resources" / "VeraBd.ttf");
    }

    void TearDown() override { fs::remove_all(m_root); }

    ProgramResult Run() { return RunProgram((m_root / "bin" / "glorp-brixel").string(), {}); }

    fs::path m_root;
};

TEST_F(DamagedPackageTest, MissingPackageEndsWithItsAlert)
{
    ProgramResult result = Run();
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, MISSING_LINE);

    // A FIFO in its place is no package either, and holds nothing up.
    ASSERT_EQ(mkfifo((m_root / "Resources" / "Glorp.gpk").c_str(), 0644), 0);
    result = Run();
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, MISSING_LINE);
}

TEST_F(DamagedPackageTest, DamagedPackageEndsWithItsAlert)
{
    const std::string package = ReadBytes(GAME_PACKAGE);
    ASSERT_GT(package.size(), 16u);
    Layout layout = Locate(package);
    ASSERT_GT(layout.memberData, 0u);
    ASSERT_LT(layout.memberData, package.size());
    auto flip = [](size_t at) { return [at](std::string& b) { b[at] = static_cast<char>(b[at] ^ 0x01); }; };
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"another magic", [](std::string& b) { b.replace(0, 4, "PK\3\4"); }},
        {"flipped byte in the directory", flip(layout.firstName)},
        {"flipped byte in a member's data", flip(layout.memberData)},
        {"cut in half", [](std::string& b) { b.resize(b.size() / 2); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string bytes = package;
        damage.apply(bytes);
        fs::path copy = m_root / "Resources" / "Glorp.gpk";
        std::ofstream(copy, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_EQ(fs::file_size(copy), bytes.size());
        ProgramResult result = Run();
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.err, CORRUPT_LINE);
    }
}

}  // namespace
