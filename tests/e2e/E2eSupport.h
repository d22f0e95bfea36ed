#pragma once

// Helpers for tests that run a program under the test display and drive it
// with xdotool: start and stop it, find its windows, send input, look at
// its pixels.

#include <sys/types.h>

#include <string>
#include <vector>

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
    int WaitForExit(int milliseconds = 5000);
    void Signal(int signal);
    std::string GetOutput() const;
    std::string GetErrors() const;
    // Waits until the output holds a line equal to `line`.
    bool WaitForOutputLine(const std::string& line, int milliseconds = 5000) const;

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

// Runs a shell command (the tests' own fixed text) and gives its output.
std::string Shell(const std::string& command);
// The first window whose name matches the pattern, 0 when none shows up in time.
unsigned long WaitForWindow(const std::string& namePattern, int milliseconds = 8000);
bool WaitForNoWindow(const std::string& namePattern, int milliseconds = 5000);
WindowGeometry GetGeometry(unsigned long window);
// Waits until the window has this size.
bool WaitForSize(unsigned long window, int width, int height, int milliseconds = 5000);
// Pointer moves and clicks in screen coordinates.
void ClickAt(int x, int y);
void MoveTo(int x, int y);
// xdotool key names ("F10", "super+q") to the window with the focus.
void PressKeys(unsigned long window, const std::string& keys);
// The colours "r,g,b" (0..255) of the window's pixels at the points.
std::vector<std::string> PixelsOf(unsigned long window, const std::vector<std::pair<int, int>>& points);
// The folder of the program under test's build tree (the test's working directory).
std::string BuildFolder();
void SleepMilliseconds(int milliseconds);
