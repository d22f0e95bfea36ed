/*
 * Tests how the window's position and size are saved to a small file and restored from it. The
 * fixture places a fake application's window at a known spot, and the tests write exact bytes,
 * call ReadWindowState and check whether the window took the stored values or stayed put. Other
 * tests make the write fail, or put something unreadable at the file's name, and check the result
 * or the reported reason.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "app/SmallDataFileTest.h"
#include "app/WindowState.h"
#include "util/UnreadablePaths.h"

namespace {

const Size SCREEN(1280, 1024);

class WindowStateTest : public SmallDataFileTest {
protected:
    WindowStateTest() : SmallDataFileTest("WindowState.dat") {}
    void SetUp() override
    {
        SmallDataFileTest::SetUp();
        // Where the window opened, to see whether reading moved it.
        m_app.SetWindowPosition(Vec3(240, 200, 0));
        m_app.SetWindowSize(Size(800, 600));
    }
    bool Unmoved()
    {
        return m_app.GetWindowPosition() == Vec3(240, 200, 0) && m_app.GetWindowSize() == Size(800, 600);
    }

    FakeApplication m_app;
};

TEST_F(WindowStateTest, WritesTwentyBytesAndReadsThemBack)
{
    m_app.SetWindowPosition(Vec3(37, 41, 0));
    m_app.SetWindowSize(Size(640.7f, 480.2f));  // written truncated
    ASSERT_TRUE(WriteWindowState(&m_app, Folder()));
    EXPECT_EQ(Read(), File("GWS0", {37, 41, 640, 480}));
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);

    // A fresh application is used, so the values can only have come from the file.
    FakeApplication next;
    ReadWindowState(&next, SCREEN, Folder());
    EXPECT_EQ(next.GetWindowPosition(), Vec3(37, 41, 0));
    EXPECT_EQ(next.GetWindowSize(), Size(640, 480));
}

TEST_F(WindowStateTest, DamagedOrUnusableFileLeavesTheWindowAlone)
{
    // Four letters and four 32-bit values make 20 bytes; the row that is one byte short has 19.
    Bytes twenty = File("GWS0", {10, 20, 640, 480});
    // Being partly visible is not enough: the row above the screen leaves 20 pixel rows showing
    // and the one below leaves 24, and both are refused, while the next test accepts 64. In the
    // "far off" row, x plus width does not fit in 32 bits.
    struct Case {
        const char* what;
        Bytes bytes;
    } const cases[] = {
        {"empty", {}},
        {"magic only", File("GWS0", {})},
        {"one byte short", Bytes(twenty.begin(), twenty.end() - 1)},
        {"other magic", File("GWS1", {10, 20, 640, 480})},
        {"zero width", File("GWS0", {10, 20, 0, 480})},
        {"zero height", File("GWS0", {10, 20, 640, 0})},
        {"negative size", File("GWS0", {10, 20, -640, -480})},
        {"too small", File("GWS0", {10, 20, 159, 119})},
        {"huge", File("GWS0", {10, 20, 100000, 75000})},
        {"larger than the screen", File("GWS0", {0, 0, 1600, 1200})},
        {"right of the screen", File("GWS0", {1280, 20, 640, 480})},
        {"left of the screen", File("GWS0", {-640, 20, 640, 480})},
        {"above the screen", File("GWS0", {10, -460, 640, 480})},
        {"below the screen", File("GWS0", {10, 1000, 640, 480})},
        {"far off", File("GWS0", {2147483647, -2147483647 - 1, 640, 480})},
    };
    // The rows share one window that is not put back between them, so a row that moves it makes
    // the later ones fail too. Look at the first failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        ReadWindowState(&m_app, SCREEN, Folder());
        EXPECT_TRUE(Unmoved());
    }
    std::remove(Path().c_str());
    ReadWindowState(&m_app, SCREEN, Folder());
    EXPECT_TRUE(Unmoved()) << "missing file";
}

TEST_F(WindowStateTest, WindowPartlyOnTheScreenIsRestored)
{
    // A window as wide as the screen is accepted, whereas the test above refuses a larger one.
    // With a default Size for the screen, even a position far outside is restored.
    struct Case {
        int x, y, width, height;
        Size screen;
    } const cases[] = {
        {-500, 20, 640, 480, SCREEN},   // 140 pixels still on the screen
        {1200, 960, 640, 480, SCREEN},  // the top-left corner's 80 x 64 pixels
        {0, 0, 1280, 960, SCREEN},
        {5000, -3000, 640, 480, Size()},  // the screen unknown: taken as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Write(File("GWS0", {c.x, c.y, c.width, c.height}));
        ReadWindowState(&m_app, c.screen, Folder());
        EXPECT_EQ(m_app.GetWindowPosition(), Vec3(static_cast<float>(c.x), static_cast<float>(c.y), 0));
        EXPECT_EQ(m_app.GetWindowSize(), Size(static_cast<float>(c.width), static_cast<float>(c.height)));
    }
}

TEST_F(WindowStateTest, FailedWriteKeepsTheOldFile)
{
    Bytes old = File("GWS0", {1, 2, 800, 600});
    Write(old);
    // Files may grow no larger than a few bytes, as on a full disk (this
    // works for root too).
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit tight = limit;
    // The eight bytes are fewer than the 20 to be written. Only the soft limit is lowered, so it
    // can be raised again without special rights.
    tight.rlim_cur = 8;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead.
    void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    bool written = WriteWindowState(&m_app, Folder());
    // The limit covers every file the process writes, so it is lifted before the checks run and
    // can report anything.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(), old);
    EXPECT_FALSE(WriteWindowState(&m_app, Folder() + "missing/"));
}

// Something at the file's name that cannot be read leaves the window as it
// opened and says why; nothing there is no error.
TEST_F(WindowStateTest, AFileThatIsThereButCannotBeReadIsAnError)
{
    // Opening a FIFO the old way waits for a writer for ever.
    alarm(20);
    FileError error;
    ReadWindowState(&m_app, SCREEN, Folder(), &error);
    // No file has been written yet, so this is the case of nothing being there.
    EXPECT_FALSE(error.IsSet());
    for (const UnreadablePath& c : UNREADABLE_PATHS) {
        if (!Applies(c)) {
            continue;
        }
        SCOPED_TRACE(c.what);
        // Clears what the previous row made, which may be a directory or a second file ending in
        // ".fifo", so that each row starts with the name free.
        std::system(("rm -rf '" + Path() + "' '" + Path() + ".fifo'").c_str());
        ASSERT_TRUE(c.make(Path()));
        ReadWindowState(&m_app, SCREEN, Folder(), &error);
        EXPECT_EQ(std::string(error.Describe().GetText()), c.reason);
        EXPECT_TRUE(Unmoved());
    }
    // Cancels the pending alarm, which would otherwise end the process during a later test.
    alarm(0);
}

}  // namespace
