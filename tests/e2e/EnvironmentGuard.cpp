// Loaded into a program with LD_PRELOAD: ends it with a line on standard
// error and SIGABRT when it changes its environment while it runs more than
// one thread. setenv may move the environment while another thread's getenv
// reads it, which crashes that thread only now and then; this makes every
// such change fail every time. A call that changes nothing (an unset of a
// name that is not there, a setenv that keeps the value there) writes
// nothing, and passes.
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

int CountThreads()
{
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) {
        return 0;
    }
    int count = 0;
    while (const dirent* entry = readdir(tasks)) {
        count += entry->d_name[0] != '.' ? 1 : 0;
    }
    closedir(tasks);
    return count;
}

void CheckAlone(const char* call, const char* name)
{
    int threads = CountThreads();
    if (threads <= 1) {
        return;
    }
    // No stdio: the caller may hold its locks.
    const char* parts[] = {"environment guard: ", call, "(", name != nullptr ? name : "", ") with more than one thread\n"};
    for (const char* part : parts) {
        ssize_t ignored = write(STDERR_FILENO, part, strlen(part));
        (void)ignored;
    }
    abort();
}

template <typename Function>
Function Next(const char* symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

}  // namespace

extern "C" {

int setenv(const char* name, const char* value, int overwrite)
{
    if (overwrite != 0 || getenv(name) == nullptr) {
        CheckAlone("setenv", name);
    }
    static auto next = Next<int (*)(const char*, const char*, int)>("setenv");
    return next(name, value, overwrite);
}

int putenv(char* text)
{
    CheckAlone("putenv", text);
    static auto next = Next<int (*)(char*)>("putenv");
    return next(text);
}

int unsetenv(const char* name)
{
    if (getenv(name) != nullptr) {
        CheckAlone("unsetenv", name);
    }
    static auto next = Next<int (*)(const char*)>("unsetenv");
    return next(name);
}

int clearenv()
{
    CheckAlone("clearenv", nullptr);
    static auto next = Next<int (*)()>("clearenv");
    return next();
}
}
