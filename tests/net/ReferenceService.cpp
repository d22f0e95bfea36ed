/*
 * Starts a Python score service as a child process, learns its port from the first line it prints,
 * and reads back what it logged and stored. The constructor makes a temporary folder, forks and
 * waits for the port line; the service's log and database both lie in that folder. The log is read
 * straight from disk, while the games come from a second run of the same script with --dump. The
 * destructor stops the child first and then deletes the folder.
 */
#include "net/ReferenceService.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The service prints its port at once; a slow machine gets ample time.
const int START_WAIT_MS = 20000;

// Splits at newlines and drops whatever follows the last one: "a\nb\nc" gives "a" and "b", so a
// line still being written is not reported.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace

ReferenceService::ReferenceService(const std::string& watched, const std::string& fault)
{
    char pattern[] = "/tmp/glorp-score-service-XXXXXX";
    if (!mkdtemp(pattern)) {
        m_error = "no temporary folder";
        return;
    }
    m_folder = pattern;
    int output[2];
    if (pipe(output) != 0) {
        m_error = "no pipe";
        return;
    }
    std::vector<std::string> arguments = {PYTHON3, SCORE_SERVICE, "--db", m_folder + "/scores.db",
                                          "--log", m_folder + "/requests.log"};
    if (!watched.empty()) {
        arguments.push_back("--watch");
        arguments.push_back(watched);
    }
    if (!fault.empty()) {
        arguments.push_back("--fault");
        arguments.push_back(fault);
    }
    m_pid = fork();
    if (m_pid == 0) {
        dup2(output[1], 1);
        close(output[0]);
        close(output[1]);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. Unlike exit, it does not flush the parent's copied output
        // buffers or run its exit handlers.
        _exit(127);
    }
    // While the parent held this end too, a child that died early would give no end of file, and
    // the loop below would sit out its full wait.
    close(output[1]);
    std::string line;
    pollfd entry = {output[0], POLLIN, 0};
    char c;
    while (poll(&entry, 1, START_WAIT_MS) > 0 && read(output[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(output[0]);
    // "PORT 8123" gives 8123. Any other line, an empty one included, leaves m_port at 0, which
    // IsRunning reads as not started.
    if (line.compare(0, 5, "PORT ") == 0)
        m_port = static_cast<unsigned short>(atoi(line.c_str() + 5));
    else
        m_error = "the service did not start: '" + line + "'";
}

ReferenceService::~ReferenceService()
{
    Stop();
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder);
}

void ReferenceService::Stop()
{
    // After a stop, or a fork that failed, m_pid is -1, and kill with -1 would signal every
    // process it may reach.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
}

std::vector<std::string> ReferenceService::GetLog() const
{
    std::ifstream in(m_folder + "/requests.log");
    return Lines(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::vector<std::string> ReferenceService::GetGames() const
{
    std::string command = std::string(PYTHON3) + " " + SCORE_SERVICE + " --dump " + m_folder + "/scores.db";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char block[4096];
        for (size_t count; (count = fread(block, 1, sizeof(block), pipe)) > 0;)
            text.append(block, count);
        pclose(pipe);
    }
    return Lines(text);
}
