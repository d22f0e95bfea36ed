// The game's data files across runs: written at exit with their magics,
// read back at the next start, and damaged ones survived.
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* GAME_TITLE = "^Glorp Brixel$";

using Bytes = std::string;

struct DataFile {
    const char* name;
    const char* magic;
};

// What the game writes at every exit.
const DataFile WRITTEN[] = {
    {"HighScores.dat", "GHS0"},
    {"Profiles.dat", "GPR0"},
    {"Progress.dat", "GPG0"},
    {"WindowState.dat", "GWS0"},
};

Bytes ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Bytes LittleEndian(int value)
{
    unsigned bits = static_cast<unsigned>(value);
    Bytes bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((bits >> (8 * i)) & 0xff);
    }
    return bytes;
}

Bytes WindowState(int x, int y, int width, int height)
{
    return "GWS0" + LittleEndian(x) + LittleEndian(y) + LittleEndian(width) + LittleEndian(height);
}

// Each test gets a per-user folder of its own, as on a first run.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_DATA_HOME");
        m_oldDataHome = old != nullptr ? old : "";
        char pattern[] = "/tmp/glorp-e2e-data.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dataHome = pattern;
        setenv("XDG_DATA_HOME", m_dataHome.c_str(), 1);
    }

    void TearDown() override
    {
        if (m_oldDataHome.empty()) {
            unsetenv("XDG_DATA_HOME");
        } else {
            setenv("XDG_DATA_HOME", m_oldDataHome.c_str(), 1);
        }
        std::system(("rm -rf '" + m_dataHome + "'").c_str());
    }

    std::string Folder() const { return m_dataHome + "/Glorp/"; }

    std::map<std::string, Bytes> ReadAll() const
    {
        std::map<std::string, Bytes> files;
        for (const DataFile& file : WRITTEN) {
            files[file.name] = ReadBytes(Folder() + file.name);
        }
        return files;
    }

    // A new game, once the last one's window is gone: the display lets go of
    // it a moment after the program ends, and the two must not be confused.
    std::unique_ptr<RunningProgram> Launch()
    {
        EXPECT_TRUE(WaitForNoWindow(GAME_TITLE));
        return std::make_unique<RunningProgram>(BuildFolder() + "/bin/glorp-brixel");
    }

    // Waits for the game's window at the game-area size and for its first
    // frame there, after which the start-up is done and the menu strip
    // takes clicks; gives the window's geometry.
    WindowGeometry Start(RunningProgram& game, int width = 800, int height = 600)
    {
        unsigned long window = WaitForWindow(GAME_TITLE);
        EXPECT_NE(window, 0u) << game.GetErrors();
        if (window == 0) {
            return WindowGeometry();
        }
        EXPECT_TRUE(WaitForSize(window, width, height + STRIP));
        EXPECT_TRUE(WaitForFrame(window, width, height + STRIP)) << game.GetErrors();
        return GetGeometry(window);
    }

    // Runs the game once and quits through "File", "Exit".
    void RunAndExit()
    {
        std::unique_ptr<RunningProgram> game = Launch();
        WindowGeometry geometry = Start(*game);
        ClickAt(geometry.x + 20, geometry.y + STRIP / 2);       // "File"
        ClickAt(geometry.x + 40, geometry.y + STRIP + 3 + 11);  // "Exit"
        EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    }

    std::string m_oldDataHome;
    std::string m_dataHome;
};

TEST_F(DataFilesTest, FirstRunWritesEveryFileAndTheNextRunWritesTheSameBytes)
{
    RunAndExit();
    std::map<std::string, Bytes> first = ReadAll();
    for (const DataFile& file : WRITTEN) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(first[file.name].substr(0, 4), file.magic);
        struct stat info;
        EXPECT_NE(stat((Folder() + file.name + ".tmp").c_str(), &info), 0) << "temporary file left behind";
    }
    // The test display is 1280 x 1024 with no window manager: centred.
    EXPECT_EQ(first["WindowState.dat"], WindowState(240, (1024 - 600 - STRIP) / 2, 800, 600));
    // The built-in profiles were made, since there was no file.
    EXPECT_GT(first["Profiles.dat"].size(), 12u);

    RunAndExit();
    EXPECT_EQ(ReadAll(), first);
}

TEST_F(DataFilesTest, WindowOpensWhereAndAsLargeAsItWasLeft)
{
    ASSERT_EQ(std::system(("mkdir -p '" + Folder() + "'").c_str()), 0);
    WriteBytes(Folder() + "WindowState.dat", WindowState(100, 60, 640, 480));
    std::unique_ptr<RunningProgram> game = Launch();
    WindowGeometry geometry = Start(*game, 640, 480);
    EXPECT_EQ(geometry.x, 100);
    EXPECT_EQ(geometry.y, 60);
    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    EXPECT_EQ(ReadBytes(Folder() + "WindowState.dat"), WindowState(100, 60, 640, 480));
}

TEST_F(DataFilesTest, DamagedFilesStillStartAndExitCleanly)
{
    RunAndExit();
    std::map<std::string, Bytes> good = ReadAll();
    // The settings file is written only from the preferences window: a
    // short one stands in for a cut-off file.
    good["PrefSaver.dat"] = Bytes("PRF17") + LittleEndian(1) + LittleEndian(0);

    std::mt19937 random(1234);
    Bytes noise;
    for (int i = 0; i < 97; ++i) {
        noise += static_cast<char>(random() & 0xff);
    }
    struct Damage {
        const char* what;
        Bytes (*make)(const Bytes& good, const Bytes& noise);
    } const damages[] = {
        {"truncated", [](const Bytes& g, const Bytes&) { return g.substr(0, g.size() > 6 ? g.size() - 3 : 2); }},
        {"wrong magic", [](const Bytes& g, const Bytes&) { return "XXXX" + g.substr(4); }},
        {"random bytes", [](const Bytes&, const Bytes& n) { return n; }},
        {"magic then random bytes", [](const Bytes& g, const Bytes& n) { return g.substr(0, 4) + n; }},
    };
    for (const auto& [name, bytes] : good) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(name + ", " + damage.what);
            for (const auto& [otherName, otherBytes] : good) {
                WriteBytes(Folder() + otherName, otherBytes);
            }
            WriteBytes(Folder() + name, damage.make(bytes, noise));
            std::unique_ptr<RunningProgram> game = Launch();
            // A damaged window state is ignored: the window opens as on a first run.
            WindowGeometry geometry = Start(*game);
            EXPECT_EQ(geometry.x, 240);
            game->Signal(SIGTERM);
            EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
            for (const DataFile& file : WRITTEN) {
                EXPECT_EQ(ReadBytes(Folder() + file.name).substr(0, 4), file.magic) << file.name;
            }
        }
    }
}

}  // namespace
