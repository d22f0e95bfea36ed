#include "E2eSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

extern char** environ;

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

void SleepMilliseconds(int milliseconds)
{
    usleep(static_cast<useconds_t>(milliseconds) * 1000);
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    char pattern[] = "/tmp/glorp-e2e.XXXXXX";
    EXPECT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (m_folder + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (m_folder + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(error, 0) << program;
    if (error != 0) {
        m_pid = -1;
    }
}

RunningProgram::~RunningProgram()
{
    if (m_pid > 0 && !m_exited) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    std::system(("rm -rf '" + m_folder + "'").c_str());
}

int RunningProgram::WaitForExit(int milliseconds)
{
    if (m_pid <= 0) {
        return -1;
    }
    for (int waited = 0; !m_exited; waited += 10) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_exited = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (waited >= milliseconds) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_exited = true;
            m_status = -1;
            break;
        }
        SleepMilliseconds(10);
    }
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
    for (int waited = 0; waited <= milliseconds; waited += 20) {
        std::istringstream lines(GetOutput());
        for (std::string each; std::getline(lines, each);) {
            if (each == line) {
                return true;
            }
        }
        SleepMilliseconds(20);
    }
    return false;
}

std::string Shell(const std::string& command)
{
    // The test display sometimes refuses a connection that follows another
    // one's close too closely; such a command is run again.
    for (int attempt = 0;; ++attempt) {
        std::string output;
        FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
        if (pipe == nullptr) {
            return output;
        }
        char buffer[256];
        while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
            output += buffer;
        }
        pclose(pipe);
        bool refused = output.find("Can't open display") != std::string::npos ||
                       output.find("unable to open display") != std::string::npos;
        if (!refused || attempt == 5) {
            return output;
        }
        SleepMilliseconds(50);
    }
}

unsigned long WaitForWindow(const std::string& namePattern, int milliseconds)
{
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        std::string found = Shell("xdotool search --onlyvisible --name '" + namePattern + "' | head -1");
        if (!found.empty() && found[0] >= '0' && found[0] <= '9') {
            return std::stoul(found);
        }
        SleepMilliseconds(50);
    }
    return 0;
}

bool WaitForNoWindow(const std::string& namePattern, int milliseconds)
{
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        std::string found = Shell("xdotool search --onlyvisible --name '" + namePattern + "'");
        bool any = false;
        std::istringstream lines(found);
        for (std::string line; std::getline(lines, line);) {
            any = any || (!line.empty() && line[0] >= '0' && line[0] <= '9');
        }
        if (!any) {
            return true;
        }
        SleepMilliseconds(50);
    }
    return false;
}

WindowGeometry GetGeometry(unsigned long window)
{
    WindowGeometry geometry;
    std::istringstream lines(Shell("xdotool getwindowgeometry --shell " + std::to_string(window)));
    for (std::string line; std::getline(lines, line);) {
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
    for (int waited = 0; waited <= milliseconds; waited += 50) {
        WindowGeometry geometry = GetGeometry(window);
        if (geometry.width == width && geometry.height == height) {
            return true;
        }
        SleepMilliseconds(50);
    }
    return false;
}

void MoveTo(int x, int y)
{
    Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

void ClickAt(int x, int y)
{
    MoveTo(x, y);
    SleepMilliseconds(100);
    Shell("xdotool click 1");
    SleepMilliseconds(150);
}

void PressKeys(unsigned long window, const std::string& keys)
{
    Shell("xdotool windowfocus --sync " + std::to_string(window) + " key --delay 60 " + keys);
}

std::vector<std::string> PixelsOf(unsigned long window, const std::vector<std::pair<int, int>>& points)
{
    std::string format;
    for (const auto& point : points) {
        std::string p = "p{" + std::to_string(point.first) + "," + std::to_string(point.second) + "}";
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

std::string BuildFolder()
{
    char path[4096];
    return getcwd(path, sizeof(path)) != nullptr ? std::string(path) : std::string(".");
}
