/*
 * Runs a program under test as a child process and drives its windows from outside, through
 * xdotool, xwd and ImageMagick's convert run in a shell. RunningProgram sends the child's output
 * to files in a temporary folder, and the output waits read those files again at each try. The
 * free functions find a window, point, click and type at it, and read back its geometry or pixels.
 * Nearly every wait goes through PollUntil, so a test goes on as soon as its condition holds and
 * gives up at a deadline. Window numbers from WaitForWindow are what the other window functions
 * take.
 */
#include "E2eSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the child the
// test's own environment, including any DISPLAY.
extern char** environ;

namespace {

// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// The condition is tested before the clock, so it runs at least once even with 0 milliseconds, and
// once more after the last sleep. A slow condition can overrun the deadline, since the time is
// only checked between tries.
bool PollUntil(int milliseconds, int step, const std::function<bool()>& ready)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (ready()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        usleep(static_cast<useconds_t>(step) * 1000);
    }
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    char pattern[] = "/tmp/glorp-e2e.XXXXXX";
    EXPECT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads end-of-file at once instead of sharing the test's standard input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (m_folder + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (m_folder + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // posix_spawn does no PATH search, so the program must be given as a path. The pointers in
    // argv borrow from the caller's strings, which outlive this call.
    int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(error, 0) << program;
    if (error != 0) {
        // Marks that there is no child: the other methods test for a positive pid before they
        // signal or wait. kill with -1 would signal every process the user may reach.
        m_pid = -1;
    }
}

RunningProgram::~RunningProgram()
{
    // Once the child has been reaped its pid may belong to another process, so only a child not
    // yet waited for is killed. The waitpid after it keeps a zombie from staying behind.
    if (m_pid > 0 && !m_exited) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    std::system(("rm -rf '" + m_folder + "'").c_str());
}

// Gives the exit code, or 128 plus the signal number for a child ended by a signal: exit(3) gives
// 3, SIGTERM (15) gives 143. A child still running at the deadline is killed and gives -1, as does
// one that never started. The result is kept, because a child can be reaped only once, and later
// calls return it.
int RunningProgram::WaitForExit(int milliseconds)
{
    if (m_pid <= 0) {
        return -1;
    }
    if (m_exited) {
        return m_status;
    }
    bool ended = PollUntil(milliseconds, 10, [this] {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) {
            return false;
        }
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    });
    if (!ended) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_status = -1;
    }
    m_exited = true;
    return m_status;
}

void RunningProgram::Signal(int signal)
{
    if (m_pid > 0 && !m_exited) {
        kill(m_pid, signal);
    }
}

std::string RunningProgram::GetOutput() const
{
    return ReadFile(m_folder + "/stdout");
}

std::string RunningProgram::GetErrors() const
{
    return ReadFile(m_folder + "/stderr");
}

bool RunningProgram::WaitForOutputLine(const std::string& line, int milliseconds) const
{
    return WaitForOutputLines(line, 1, milliseconds);
}

// Counts whole lines equal to the given one over all output since the start, not just new output.
// To wait for a second "yes", ask for a count of 2, as a count of 1 is already met by the first.
bool RunningProgram::WaitForOutputLines(const std::string& line, size_t count, int milliseconds) const
{
    return PollUntil(milliseconds, 20, [&] {
        size_t found = 0;
        std::istringstream lines(GetOutput());
        for (std::string each; std::getline(lines, each);) {
            found += each == line ? 1 : 0;
        }
        return found >= count;
    });
}

std::vector<std::string> Lines(const std::string& output, const std::string& prefix)
{
    std::vector<std::string> found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

std::string Shell(const std::string& command)
{
    std::string output;
    // The parentheses make 2>&1 cover the whole command, so error text from each part of a list or
    // pipeline lands in the returned output too.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "could not run: " << command;
        return output;
    }
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
        output += buffer;
    }
    pclose(pipe);
    // Without this a refused display would pass for an ordinary answer: WaitForNoWindow, for one,
    // would see no window number and report the window gone.
    if (output.find("Can't open display") != std::string::npos ||
        output.find("unable to open display") != std::string::npos) {
        ADD_FAILURE() << "the display refused: " << command << "\n" << output;
    }
    return output;
}

unsigned long WaitForWindow(const std::string& namePattern, int milliseconds)
{
    unsigned long window = 0;
    PollUntil(milliseconds, 50, [&] {
        std::string found = Shell("xdotool search --onlyvisible --name '" + namePattern + "' | head -1");
        // Error text arrives in the same output as window numbers, and std::stoul throws on text
        // without a number, so the first character is checked. A window not found in time gives 0.
        if (!found.empty() && found[0] >= '0' && found[0] <= '9') {
            window = std::stoul(found);
        }
        return window != 0;
    });
    return window;
}

bool WaitForNoWindow(const std::string& namePattern, int milliseconds)
{
    return PollUntil(milliseconds, 50, [&] {
        std::string found = Shell("xdotool search --onlyvisible --name '" + namePattern + "'");
        std::istringstream lines(found);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
                return false;
            }
        }
        return true;
    });
}

WindowGeometry GetGeometry(unsigned long window)
{
    WindowGeometry geometry;
    std::istringstream lines(Shell("xdotool getwindowgeometry --shell " + std::to_string(window)));
    for (std::string line; std::getline(lines, line);) {
        // The answer comes as KEY=value lines; other keys and lines without "=" are passed over.
        size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        std::string key = line.substr(0, equals);
        int value = std::atoi(line.c_str() + equals + 1);
        if (key == "X") {
            geometry.x = value;
        } else if (key == "Y") {
            geometry.y = value;
        } else if (key == "WIDTH") {
            geometry.width = value;
        } else if (key == "HEIGHT") {
            geometry.height = value;
        }
    }
    return geometry;
}

bool WaitForSize(unsigned long window, int width, int height, int milliseconds)
{
    return PollUntil(milliseconds, 50, [&] {
        WindowGeometry geometry = GetGeometry(window);
        return geometry.width == width && geometry.height == height;
    });
}

bool WaitForFrame(unsigned long window, int width, int height, int milliseconds)
{
    return PollUntil(milliseconds, 50, [&] {
        // Compares two points near the top corners with one in the middle of the area below STRIP.
        // For a width of 800 the top points are at x 2 and 797, each two pixels in from its edge.
        // The frame counts as drawn when the corners match each other and differ from the middle.
        std::vector<std::string> pixels = PixelsOf(window, {{2, 2}, {width - 3, 2}, {width / 2, (STRIP + height) / 2}});
        return pixels.size() == 3 && pixels[0] == pixels[1] && pixels[0] != pixels[2];
    });
}

bool WaitForPainted(unsigned long window, int milliseconds)
{
    return PollUntil(milliseconds, 50, [&] {
        // %k is the number of different colours, so a window of one flat colour counts as not
        // painted. Failed commands leave text that atoi mostly reads as 0, and the wait goes on.
        // $$ is the shell's pid, which keeps shots by shells running at once apart.
        std::string colours = Shell("xwd -silent -id " + std::to_string(window) +
                                    " > /tmp/glorp-e2e-shot-$$.xwd && convert /tmp/glorp-e2e-shot-$$.xwd -format '%k' info:;"
                                    " rm -f /tmp/glorp-e2e-shot-$$.xwd");
        return std::atoi(colours.c_str()) > 1;
    });
}

void MoveTo(int x, int y)
{
    Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

void PointAt(int x, int y, const std::string& then)
{
    // Arrives from one pixel below, so the pointer moves even if it was already there: for (100,
    // 50) it goes to (100, 51) and then (100, 50). The follow-up action runs in the same xdotool
    // call, straight after the move.
    Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y + 1) + " mousemove " + std::to_string(x) +
          " " + std::to_string(y) + (then.empty() ? "" : " " + then));
}

void ClickAt(int x, int y)
{
    PointAt(x, y, "click 1");
}

void TakeFocus(unsigned long window)
{
    Shell("xdotool windowfocus --sync " + std::to_string(window));
}

void PressKeys(unsigned long window, const std::string& keys)
{
    // --sync waits for the focus to arrive before the first key is sent; otherwise early keys
    // could go to another window.
    Shell("xdotool windowfocus --sync " + std::to_string(window) + " key --delay 60 " + keys);
}

void TypePathIntoPanel(unsigned long panel, const std::string& path)
{
    // The first "/" replaces the save panel's offered name, or opens the
    // open panel's location field; once it shows, the rest can come fast.
    ASSERT_EQ(path.substr(0, 1), "/") << path;
    std::vector<std::pair<int, int>> field;  // the panel's own coordinates, across its top line
    // Ninety points, x from 60 to 594, so a change anywhere along the text line is likely to touch
    // one of them.
    for (int x = 60; x < 600; x += 6) {
        field.emplace_back(x, 26);
    }
    // Must be read before the keys are sent, as it is what the change is measured against.
    std::vector<std::string> before = PixelsOf(panel, field);
    PressKeys(panel, "ctrl+a slash");
    ASSERT_NE(WaitForPixelsChange(panel, field, before), before) << "the panel took no typing";
    // The leading "/" has already been typed, so it is left off here.
    Shell("xdotool type --delay 5 '" + path.substr(1) + "'");
    PressKeys(panel, "Return");
}

void RequestClose(unsigned long window)
{
    // The helper is looked up under the working directory, so tests must be started from the build
    // folder.
    Shell("'" + BuildFolder() + "/tests-bin/close_request' " + std::to_string(window));
}

std::vector<std::string> PixelsOf(unsigned long window, const std::vector<std::pair<int, int>>& points)
{
    std::string format;
    for (const auto& point : points) {
        std::string p = "p{" + std::to_string(point.first) + "," + std::to_string(point.second) + "}";
        // Each point gives one line "r,g,b" from 0 to 255, so pure red reads "255,0,0". All points
        // come from a single shot and so show the same moment.
        format += "%[fx:round(255*" + p + ".r)],%[fx:round(255*" + p + ".g)],%[fx:round(255*" + p + ".b)]\\n";
    }
    std::string output = Shell("xwd -silent -id " + std::to_string(window) + " > /tmp/glorp-e2e-shot-$$.xwd && convert /tmp/glorp-e2e-shot-$$.xwd -format '" +
                               format + "' info:; rm -f /tmp/glorp-e2e-shot-$$.xwd");
    std::vector<std::string> colours;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        colours.push_back(line);
    }
    return colours;
}

// Returns the last reading even when time runs out, so the caller compares it with what it
// expected and a failure can show the real colours.
std::vector<std::string> WaitForPixels(unsigned long window, const std::vector<std::pair<int, int>>& points,
                                       const std::vector<std::string>& expected, int milliseconds)
{
    std::vector<std::string> pixels;
    PollUntil(milliseconds, 50, [&] {
        pixels = PixelsOf(window, points);
        return pixels == expected;
    });
    return pixels;
}

std::vector<std::string> WaitForPixelsChange(unsigned long window, const std::vector<std::pair<int, int>>& points,
                                             const std::vector<std::string>& before, int milliseconds)
{
    std::vector<std::string> pixels;
    PollUntil(milliseconds, 50, [&] {
        pixels = PixelsOf(window, points);
        return pixels != before;
    });
    return pixels;
}

// Waits until none of the points has the given colour.
std::vector<std::string> WaitForPixelsOtherThan(unsigned long window, const std::vector<std::pair<int, int>>& points,
                                                const std::string& colour, int milliseconds)
{
    std::vector<std::string> pixels;
    PollUntil(milliseconds, 50, [&] {
        pixels = PixelsOf(window, points);
        return std::find(pixels.begin(), pixels.end(), colour) == pixels.end();
    });
    return pixels;
}

std::vector<std::string> WaitForSteadyPixels(unsigned long window, const std::vector<std::pair<int, int>>& points)
{
    std::vector<std::string> last = PixelsOf(window, points);
    // Two equal readings in a row count as steady. There is no sleep between them; taking a shot
    // sets the pace. After 100 tries the last reading is returned though it never settled.
    for (int i = 0; i < 100; ++i) {
        std::vector<std::string> now = PixelsOf(window, points);
        if (now == last) {
            return now;
        }
        last = now;
    }
    return last;
}

bool WaitForPointerAt(int x, int y, int milliseconds)
{
    return PollUntil(milliseconds, 20, [&] {
        std::string location = Shell("xdotool getmouselocation --shell");
        // The newline ends the number, so waiting for X=10 isn't met by X=100.
        return location.find("X=" + std::to_string(x) + "\n") != std::string::npos &&
               location.find("Y=" + std::to_string(y) + "\n") != std::string::npos;
    });
}

std::string BuildFolder()
{
    char path[4096];
    return getcwd(path, sizeof(path)) != nullptr ? std::string(path) : std::string(".");
}

int StoredSetting(const std::string& bytes, int n)
{
    // Settings are four-byte numbers, lowest byte first, after five leading bytes. Setting 2
    // starts at byte 13 and needs at least 17 bytes; the bytes 32, 3, 0, 0 there give 3 * 256 + 32
    // = 800. Data too short gives -1.
    size_t at = 5 + 4 * static_cast<size_t>(n);
    if (bytes.size() < at + 4) {
        return -1;
    }
    unsigned value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value * 256 + static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    }
    return static_cast<int>(value);
}
