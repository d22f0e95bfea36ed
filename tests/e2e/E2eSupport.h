#pragma once

// Helpers for tests that run a program under the test display and drive it
// with xdotool: start and stop it, find its windows, send input, look at
// its pixels.

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The menu strip's height in window pixels.
const int STRIP = 24;

// How long the helpers wait for the program by default. The tests share the
// machine with the rest of the suite, so these are deadlines far above what
// an idle machine needs, never pauses: every wait ends as soon as what it
// waits for is there.
const int START_DEADLINE = 20000;  // a window appearing, a program's first lines
const int CHANGE_DEADLINE = 15000;  // a window going, a new size, a frame, an exit

// Polls `ready` every `step` milliseconds until it holds or the time is up;
// a poll that runs past the deadline still counts.
bool PollUntil(int milliseconds, int step, const std::function<bool()>& ready);

// A program started with its standard output and error going to files.
class RunningProgram {
public:
    // `program` with `arguments`; a missing program fails the test.
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t GetPid() const { return m_pid; }
    // The exit status once it ends within the time, -1 when it did not
    // (it is then killed), 128 + signal when a signal ended it.
    int WaitForExit(int milliseconds = CHANGE_DEADLINE);
    void Signal(int signal);
    std::string GetOutput() const;
    std::string GetErrors() const;
    // Waits until the output holds a line equal to `line`.
    bool WaitForOutputLine(const std::string& line, int milliseconds = START_DEADLINE) const;
    // Waits until the output holds `count` lines equal to `line`.
    bool WaitForOutputLines(const std::string& line, size_t count, int milliseconds = START_DEADLINE) const;

private:
    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
    std::string m_folder;
};

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The lines of `output` that start with `prefix`.
std::vector<std::string> Lines(const std::string& output, const std::string& prefix);

// Runs a shell command (the tests' own fixed text) and gives its output. A
// display that refuses the command's connection fails the test.
std::string Shell(const std::string& command);
// The first window whose name matches the pattern, 0 when none shows up in time.
unsigned long WaitForWindow(const std::string& namePattern, int milliseconds = START_DEADLINE);
bool WaitForNoWindow(const std::string& namePattern, int milliseconds = CHANGE_DEADLINE);
WindowGeometry GetGeometry(unsigned long window);
// Waits until the window has this size.
bool WaitForSize(unsigned long window, int width, int height, int milliseconds = CHANGE_DEADLINE);
// Waits until the program has drawn a frame of this window size: the menu
// strip spans the window and has a colour other than the game area's
// centre. Before that the window is one colour, or shows a frame of the
// size it had. Once the first frame is there the program is in its main
// loop and takes input.
bool WaitForFrame(unsigned long window, int width, int height, int milliseconds = CHANGE_DEADLINE);
// Waits until the window (a dialog of the toolkit) shows more than one colour.
bool WaitForPainted(unsigned long window, int milliseconds = CHANGE_DEADLINE);
// Pointer moves and clicks in screen coordinates. The click comes with a
// motion to its point in the same command, and nothing waits after it: the
// caller waits for what the click does before its next step needs it.
void ClickAt(int x, int y);
void MoveTo(int x, int y);
// Puts the pointer at the point with a motion that ends there, even when it
// is there already (the last test's last click may have left it there): it
// steps beside the point first. The programs find the control under the
// pointer from its motion, so a click after none finds no control. `then`
// is more of xdotool's commands ("click 1") for the same run, which the
// display keeps in order.
void PointAt(int x, int y, const std::string& then = "");
// Gives the window the keyboard focus. The test display has no window
// manager, so until a program sets it the focus follows the pointer; the
// first explicit focus then reaches the program as a loss and a regain of
// its focus, which pauses a running game. Take it before a game starts.
void TakeFocus(unsigned long window);
// xdotool key names ("F10", "super+q") to the window, given the focus first.
void PressKeys(unsigned long window, const std::string& keys);
// Types an absolute path into a painted open or save panel and presses
// Return.
void TypePathIntoPanel(unsigned long panel, const std::string& path);
// What a window manager's close button sends the window (the test display
// has none); the test must run the close_request program (RUNS).
void RequestClose(unsigned long window);
// The colours "r,g,b" (0..255) of the window's pixels at the points.
std::vector<std::string> PixelsOf(unsigned long window, const std::vector<std::pair<int, int>>& points);
// The pixels at the points once they show `expected`, or as they were at
// the deadline: the caller checks them.
std::vector<std::string> WaitForPixels(unsigned long window, const std::vector<std::pair<int, int>>& points,
                                       const std::vector<std::string>& expected,
                                       int milliseconds = CHANGE_DEADLINE);
// The pixels at the points once none of them shows `colour` any more, or as
// they were at the deadline: the caller checks them.
std::vector<std::string> WaitForPixelsOtherThan(unsigned long window, const std::vector<std::pair<int, int>>& points,
                                                const std::string& colour, int milliseconds = CHANGE_DEADLINE);
// The pixels at the points once they differ from `before` in any point, or
// as they were at the deadline: the caller checks them.
std::vector<std::string> WaitForPixelsChange(unsigned long window, const std::vector<std::pair<int, int>>& points,
                                             const std::vector<std::string>& before,
                                             int milliseconds = CHANGE_DEADLINE);
// The pixels once two probes in a row agree (a fade or an opening panel
// has come to rest), or the last probe after a hundred.
std::vector<std::string> WaitForSteadyPixels(unsigned long window, const std::vector<std::pair<int, int>>& points);
// Waits until the pointer is at this place on the screen.
bool WaitForPointerAt(int x, int y, int milliseconds = CHANGE_DEADLINE);
// The folder of the program under test's build tree (the test's working directory).
std::string BuildFolder();

// Setting n of "PrefSaver.dat": the 32-bit little-endian value after the
// five-byte magic, -1 when the file is shorter.
int StoredSetting(const std::string& bytes, int n);
