// The game's data files across runs: written at exit with their magics,
// read back at the next start, and damaged ones survived.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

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
    {"Menu.dat", "GMS0"},
};
// And what it reads at every start.
const DataFile READ[] = {
    {"HighScores.dat", "GHS0"},
    {"Profiles.dat", "GPR0"},
    {"Progress.dat", "GPG0"},
    {"WindowState.dat", "GWS0"},
    {"Menu.dat", "GMS0"},
    {"PrefSaver.dat", "PRF17"},
};

const char* UNREAD_TITLE = "Data file not read";
const char* DAMAGED_TITLE = "Data file damaged";
const char* UNSAVED_TITLE = "Data not saved";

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
        if (!m_copy.empty()) {
            std::system(("rm -rf '" + m_copy + "'").c_str());
        }
    }

    std::string Folder() const { return m_dataHome + "/Glorp/"; }

    // The names in the per-user folder, sorted.
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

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
    // `unprivileged`: when the tests run as root, who reads and writes files
    // whatever their modes, the game runs as "nobody", whose per-user
    // folder this test's then is. It runs a copy of the game: "nobody" may
    // not enter the folders the build tree lies in (root's home, say).
    std::unique_ptr<RunningProgram> Launch(bool unprivileged = false)
    {
        EXPECT_TRUE(WaitForNoWindow(GAME_TITLE));
        if (!unprivileged || geteuid() != 0) {
            return std::make_unique<RunningProgram>(BuildFolder() + "/bin/glorp-brixel");
        }
        std::string game = CopyOfTheGame() + "/bin/glorp-brixel";
        EXPECT_EQ(std::system(("chown -R nobody:nogroup '" + m_dataHome + "'").c_str()), 0);
        return std::make_unique<RunningProgram>(
            "/usr/bin/setpriv", std::vector<std::string>{"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                                                         "/usr/bin/env", "HOME=" + m_dataHome, game});
    }

    // The game's bin/, lib/ and Resources/ in a folder of their own that
    // anyone may enter and read, made at the first call.
    std::string CopyOfTheGame()
    {
        if (m_copy.empty()) {
            char pattern[] = "/tmp/glorp-e2e-copy.XXXXXX";
            EXPECT_NE(mkdtemp(pattern), nullptr);
            m_copy = pattern;
            EXPECT_EQ(chmod(m_copy.c_str(), 0755), 0);
            for (const char* folder : {"bin", "lib", "Resources"}) {
                std::filesystem::copy(BuildFolder() + "/" + folder, m_copy + "/" + folder,
                                      std::filesystem::copy_options::recursive);
            }
        }
        return m_copy;
    }

    // Waits for the alert with this title and gives its window, 0 when
    // none shows up.
    static unsigned long WaitForAlert(const std::string& title, RunningProgram& game)
    {
        unsigned long alert = WaitForWindow("^" + title + "$");
        EXPECT_NE(alert, 0u) << game.GetErrors();
        if (alert != 0) {
            EXPECT_TRUE(WaitForPainted(alert));
        }
        return alert;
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

    // Runs the game once and quits.
    void RunAndExit(bool unprivileged = false)
    {
        std::unique_ptr<RunningProgram> game = Launch(unprivileged);
        Start(*game);
        Exit();
        EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    }

    // Each of the files is named on standard error, with the reason.
    template <size_t N>
    void ExpectToldOf(const RunningProgram& game, const DataFile (&files)[N], const std::string& reason) const
    {
        for (const DataFile& file : files) {
            EXPECT_NE(game.GetErrors().find(Folder() + file.name + ": " + reason + "\n"), std::string::npos)
                << file.name << "\n" << game.GetErrors();
        }
    }

    // The main menu's bar has no exit item: Super+Q, as on any screen.
    static void Exit() { PressKeys(WaitForWindow(GAME_TITLE), "super+q"); }

    std::string m_oldDataHome;
    std::string m_dataHome;
    std::string m_copy;
};

TEST_F(DataFilesTest, FirstRunWritesEveryFileAndTheNextRunWritesTheSameBytes)
{
    RunAndExit();
    std::map<std::string, Bytes> first = ReadAll();
    for (const DataFile& file : WRITTEN) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(first[file.name].substr(0, 4), file.magic);
    }
    // Nothing but the data files: no temporary file is left behind.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"HighScores.dat", "Menu.dat", "Profiles.dat", "Progress.dat",
                                                        "WindowState.dat"}));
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

// Until the main menu gives them, the choices of the last run are kept as
// they were read: a valid file comes back unchanged, and one that is not
// gives way to the first run's choices (single player, Single Game, Medium).
TEST_F(DataFilesTest, MenuChoicesSurviveARestartInSixteenBytes)
{
    ASSERT_EQ(std::system(("mkdir -p '" + Folder() + "'").c_str()), 0);
    const Bytes tournament = Bytes("GMS0") + LittleEndian(1) + LittleEndian(5) + LittleEndian(4);
    WriteBytes(Folder() + "Menu.dat", tournament);
    RunAndExit();
    EXPECT_EQ(ReadBytes(Folder() + "Menu.dat"), tournament);

    const Bytes noMode = Bytes("GMS0") + LittleEndian(1) + LittleEndian(6) + LittleEndian(4);
    WriteBytes(Folder() + "Menu.dat", noMode);
    std::unique_ptr<RunningProgram> game = Launch();
    ASSERT_NE(WaitForAlert(DAMAGED_TITLE, *game), 0u);
    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    EXPECT_EQ(ReadBytes(Folder() + "Menu.dat"), Bytes("GMS0") + LittleEndian(0) + LittleEndian(0) + LittleEndian(2));
    EXPECT_EQ(ReadBytes(Folder() + "Menu.dat.damaged"), noMode);
}

TEST_F(DataFilesTest, DamagedFilesStillStartAndExitCleanly)
{
    RunAndExit();
    std::map<std::string, Bytes> good = ReadAll();
    // The settings file is written from the preferences window, and at the
    // exit of a run that found it damaged.
    const Bytes cutSettings = Bytes("PRF17") + LittleEndian(1) + LittleEndian(0);
    WriteBytes(Folder() + "PrefSaver.dat", cutSettings);
    {
        std::unique_ptr<RunningProgram> game = Launch();
        ASSERT_NE(WaitForAlert(DAMAGED_TITLE, *game), 0u);
        game->Signal(SIGTERM);
        EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    }
    good["PrefSaver.dat"] = ReadBytes(Folder() + "PrefSaver.dat");
    ASSERT_GT(good["PrefSaver.dat"].size(), cutSettings.size());
    EXPECT_EQ(ReadBytes(Folder() + "PrefSaver.dat.damaged"), cutSettings);
    ASSERT_EQ(std::system(("rm -f '" + Folder() + "PrefSaver.dat.damaged'").c_str()), 0);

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
            const Bytes damaged = damage.make(bytes, noise);
            WriteBytes(Folder() + name, damaged);
            std::unique_ptr<RunningProgram> game = Launch();
            // The player hears of it, and its bytes are kept beside the
            // file the run writes in its place.
            unsigned long alert = WaitForAlert(DAMAGED_TITLE, *game);
            ASSERT_NE(alert, 0u);
            EXPECT_NE(game->GetErrors().find(Folder() + name + ": damaged, kept as " + name + ".damaged\n"),
                      std::string::npos)
                << game->GetErrors();
            EXPECT_EQ(ReadBytes(Folder() + name + ".damaged"), damaged);
            PressKeys(alert, "Return");
            // A damaged window state is ignored: the window opens as on a first run.
            WindowGeometry geometry = Start(*game);
            EXPECT_EQ(geometry.x, 240);
            game->Signal(SIGTERM);
            EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
            for (const DataFile& file : READ) {
                EXPECT_EQ(ReadBytes(Folder() + file.name).substr(0, strlen(file.magic)), file.magic) << file.name;
            }
            EXPECT_EQ(ReadBytes(Folder() + name + ".damaged"), damaged);
            ASSERT_EQ(std::system(("rm -f '" + Folder() + name + ".damaged'").c_str()), 0);
        }
    }

    // Where no copy can be kept, the damaged file is left as it is.
    ASSERT_EQ(mkdir((Folder() + "Profiles.dat.damaged").c_str(), 0755), 0);
    WriteBytes(Folder() + "Profiles.dat.damaged/inside", "x");
    WriteBytes(Folder() + "Profiles.dat", "GPR0");
    std::unique_ptr<RunningProgram> game = Launch();
    ASSERT_NE(WaitForAlert(UNREAD_TITLE, *game), 0u);
    EXPECT_NE(game->GetErrors().find("Profiles.dat: damaged, and no copy could be kept: Is a directory\n"),
              std::string::npos)
        << game->GetErrors();
    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    EXPECT_EQ(ReadBytes(Folder() + "Profiles.dat"), "GPR0");
}

// The modes the player gave the files stay theirs.
TEST_F(DataFilesTest, ReadOnlyFilesStayReadOnly)
{
    RunAndExit();
    for (const DataFile& file : WRITTEN) {
        ASSERT_EQ(chmod((Folder() + file.name).c_str(), 0444), 0);
    }
    RunAndExit();
    for (const DataFile& file : WRITTEN) {
        struct stat info {};
        ASSERT_EQ(stat((Folder() + file.name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0444u) << file.name;
    }
}

// Files the game cannot read are left exactly as they are, and the player
// hears of them once, at the start: a line on standard error, then the
// alert. A signal that ends the program still ends it while the alert is up.
TEST_F(DataFilesTest, FilesThatCannotBeReadAreToldOnceAndLeftAsTheyAre)
{
    RunAndExit(true);
    WriteBytes(Folder() + "PrefSaver.dat", Bytes("PRF17") + LittleEndian(1) + LittleEndian(0));
    std::map<std::string, Bytes> good;
    for (const DataFile& file : READ) {
        good[file.name] = ReadBytes(Folder() + file.name);
        ASSERT_EQ(good[file.name].substr(0, 4), Bytes(file.magic).substr(0, 4));
    }
    // Owned by another user, or left by a run under sudo: the player may not read them.
    for (const DataFile& file : READ) {
        ASSERT_EQ(chmod((Folder() + file.name).c_str(), 0), 0);
    }
    {
        std::unique_ptr<RunningProgram> game = Launch(true);
        ASSERT_NE(WaitForAlert(UNREAD_TITLE, *game), 0u);
        EXPECT_EQ(Lines(game->GetErrors(), UNREAD_TITLE).size(), 1u) << game->GetErrors();
        ExpectToldOf(*game, READ, "Permission denied");
        game->Signal(SIGTERM);
        EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
        EXPECT_TRUE(Lines(game->GetErrors(), UNSAVED_TITLE).empty()) << game->GetErrors();
    }
    for (const DataFile& file : READ) {
        struct stat info {};
        ASSERT_EQ(stat((Folder() + file.name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0u) << file.name;
        ASSERT_EQ(chmod((Folder() + file.name).c_str(), 0644), 0);
        EXPECT_EQ(ReadBytes(Folder() + file.name), good[file.name]) << file.name;
    }

    // A FIFO in place of each file would hold the start up for good, and a
    // folder cannot be read either.
    for (const DataFile& file : READ) {
        std::string path = Folder() + file.name;
        ASSERT_EQ(std::system(("rm -f '" + path + "'").c_str()), 0);
        ASSERT_EQ(std::string(file.name) == "Progress.dat" ? mkdir(path.c_str(), 0755) : mkfifo(path.c_str(), 0644), 0);
    }
    std::unique_ptr<RunningProgram> game = Launch(true);
    unsigned long alert = WaitForAlert(UNREAD_TITLE, *game);
    ASSERT_NE(alert, 0u);
    ExpectToldOf(*game, READ, "not a regular file");
    PressKeys(alert, "Return");
    // The game goes on, and leaves them alone at its exit.
    Start(*game);
    Exit();
    EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    EXPECT_EQ(Lines(game->GetErrors(), UNREAD_TITLE).size(), 1u) << game->GetErrors();
    EXPECT_TRUE(Lines(game->GetErrors(), UNSAVED_TITLE).empty()) << game->GetErrors();
    for (const DataFile& file : READ) {
        struct stat info {};
        ASSERT_EQ(lstat((Folder() + file.name).c_str(), &info), 0);
        EXPECT_TRUE(std::string(file.name) == "Progress.dat" ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode))
            << file.name;
    }
    EXPECT_EQ(FolderNames().size(), std::size(READ));
}

// A data folder thousands of characters long still gives an alert that
// fits on the screen: its paths wrap.
TEST_F(DataFilesTest, AnAlertWrapsLongPaths)
{
    std::string folder = m_dataHome;
    while (folder.size() < 5000) {
        folder += "/" + std::string(200, static_cast<char>('a' + folder.size() % 26));
    }
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    std::unique_ptr<RunningProgram> game = Launch();
    unsigned long alert = WaitForAlert(UNREAD_TITLE, *game);
    ASSERT_NE(alert, 0u);
    EXPECT_NE(game->GetErrors().find(folder + "/Glorp/Profiles.dat: File name too long\n"), std::string::npos)
        << game->GetErrors();
    WindowGeometry geometry = GetGeometry(alert);
    EXPECT_GT(geometry.width, 0);
    EXPECT_LE(geometry.width, 800);
    EXPECT_LE(geometry.height, 1024);
    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
}

// A signal that comes as soon as the game's window shows, while the game
// still loads and before its start-up alert is made, or as soon as the
// alert's window exists, ends the game as promptly as one that comes once
// the alert is up: no alert opens after it, or it would wait for good.
TEST_F(DataFilesTest, ASignalBeforeTheAlertIsUpEndsTheGame)
{
    ASSERT_EQ(std::system(("mkdir -p '" + Folder() + "'").c_str()), 0);
    ASSERT_EQ(mkfifo((Folder() + "Progress.dat").c_str(), 0644), 0);
    for (const char* title : {GAME_TITLE, "^Data file not read$"}) {
        SCOPED_TRACE(title);
        std::unique_ptr<RunningProgram> game = Launch();
        // Any window of the title, drawn or not yet.
        ASSERT_TRUE(PollUntil(START_DEADLINE, 10, [title] {
            return !Shell(std::string("xdotool search --name '") + title + "'").empty();
        })) << game->GetErrors();
        game->Signal(SIGTERM);
        EXPECT_EQ(game->WaitForExit(5000), 0) << game->GetErrors();
    }
}

// Every save that fails is told before the window goes, with the file and
// the reason, and the old files stay.
TEST_F(DataFilesTest, FailedSavesAreToldAndTheOldFilesStay)
{
    RunAndExit(true);
    std::map<std::string, Bytes> old = ReadAll();
    // A per-user folder the player may not write to.
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    {
        std::unique_ptr<RunningProgram> game = Launch(true);
        Start(*game);
        Exit();
        unsigned long alert = WaitForAlert(UNSAVED_TITLE, *game);
        ASSERT_NE(alert, 0u);
        ExpectToldOf(*game, WRITTEN, "Permission denied");
        PressKeys(alert, "Return");
        // Scripts and session managers see it too.
        EXPECT_EQ(game->WaitForExit(), 1) << game->GetErrors();
        EXPECT_EQ(Lines(game->GetErrors(), UNSAVED_TITLE).size(), 1u) << game->GetErrors();
        EXPECT_TRUE(Lines(game->GetErrors(), UNREAD_TITLE).empty()) << game->GetErrors();
    }
    ASSERT_EQ(chmod(Folder().c_str(), 0755), 0);
    EXPECT_EQ(ReadAll(), old);

    // A file where the per-user folder should be: a fresh start whose saves all fail.
    ASSERT_EQ(std::system(("rm -rf '" + Folder() + "'").c_str()), 0);
    WriteBytes(m_dataHome + "/Glorp", "a file");
    // Ended by a signal: the saves are told on standard error only, since
    // an alert now would hold up the end the signal asked for.
    std::unique_ptr<RunningProgram> game = Launch();
    Start(*game);
    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(), 1) << game->GetErrors();
    EXPECT_EQ(Lines(game->GetErrors(), UNSAVED_TITLE).size(), 1u) << game->GetErrors();
    ExpectToldOf(*game, WRITTEN, "Not a directory");
    EXPECT_EQ(ReadBytes(m_dataHome + "/Glorp"), "a file");
}

// Links and FIFOs at the names the saves once used neither hold the exit up
// nor send the bytes anywhere else.
TEST_F(DataFilesTest, LinksAndFifosBesideTheFilesDoNotRedirectOrHoldUpTheSaves)
{
    ASSERT_EQ(std::system(("mkdir -p '" + Folder() + "'").c_str()), 0);
    std::string document = m_dataHome + "/document.txt";
    WriteBytes(document, "the player's own words");
    for (const DataFile& file : WRITTEN) {
        std::string temporary = Folder() + file.name + ".tmp";
        bool link = std::string(file.name) == "HighScores.dat" || std::string(file.name) == "Profiles.dat";
        ASSERT_EQ(link ? symlink(document.c_str(), temporary.c_str()) : mkfifo(temporary.c_str(), 0644), 0);
    }
    RunAndExit();
    EXPECT_EQ(ReadBytes(document), "the player's own words");
    for (const DataFile& file : WRITTEN) {
        struct stat info {};
        ASSERT_EQ(lstat((Folder() + file.name).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << file.name;
        EXPECT_EQ(ReadBytes(Folder() + file.name).substr(0, 4), file.magic);
    }
    EXPECT_EQ(FolderNames().size(), 2 * std::size(WRITTEN));
}

}  // namespace
