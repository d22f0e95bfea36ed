/*
 * Starts a program as a child process with its output and error sent to two temporary files, polls
 * until it ends or its time is up, then reads the files back and deletes them. Files are used
 * because a child can fill a pipe that nobody is reading and block. The result keeps its exit
 * status of -1 unless the child was started and exited by itself.
 */
#include "RunProgram.h"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

const auto DEADLINE = std::chrono::seconds(60);

// Opens the file anew by its path, so reading starts at the first byte although the child's writes
// moved the position of the original descriptor.
std::string ReadAndRemove(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "rb");
    if (file != nullptr) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) {
            text.append(buffer, n);
        }
        fclose(file);
    }
    remove(path.c_str());
    return text;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    char outPath[] = "/tmp/glorp-run-out.XXXXXX";
    char errPath[] = "/tmp/glorp-run-err.XXXXXX";
    int outFd = mkstemp(outPath);
    int errFd = mkstemp(errPath);
    ProgramResult result;
    if (outFd < 0 || errFd < 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);

    std::vector<char*> argv;
    // posix_spawn wants pointers to non-const characters. They point into the caller's strings,
    // and the list must end with a null pointer.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (strncmp(*e, "DISPLAY=", 8) != 0) {
            env.push_back(*e);
        }
    }
    env.push_back(nullptr);

    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data()) == 0) {
        auto deadline = std::chrono::steady_clock::now() + DEADLINE;
        int status = 0;
        struct rusage usage {};
        pid_t ended;
        // wait4 returns 0 while the child runs. Once it has ended, the same call reaps it and
        // fills in its own resource usage.
        while ((ended = wait4(pid, &status, WNOHANG, &usage)) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid, SIGKILL);
                // The killed child must still be reaped. Its status then reports a signal, not an
                // exit, so exitStatus stays -1.
                ended = wait4(pid, &status, 0, &usage);
                break;
            }
            usleep(2000);
        }
        if (ended == pid && WIFEXITED(status)) {
            result.exitStatus = WEXITSTATUS(status);
        }
        result.peakKilobytes = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    result.out = ReadAndRemove(outPath);
    result.err = ReadAndRemove(errPath);
    return result;
}
