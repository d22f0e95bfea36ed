#include "util/Platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <list>

extern char** environ;

namespace {

// Browsers still running, reaped once they end.
std::list<pid_t>& Children()
{
    static std::list<pid_t> children;
    return children;
}

bool HasPrefixIgnoringCase(const char* text, const char* prefix)
{
    return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// Only web addresses, and nothing a terminal or a shell could misread.
bool IsWebAddress(const SString& url)
{
    const char* text = url.GetText();
    if (!HasPrefixIgnoringCase(text, "http://") && !HasPrefixIgnoringCase(text, "https://")) {
        return false;
    }
    if (std::strlen(text) != url.GetLength()) {
        return false;  // a zero byte inside
    }
    for (const char* c = text; *c != '\0'; ++c) {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace

void OpenBrowserURL(SString url)
{
    if (!IsWebAddress(url)) {
        std::printf("Not opening \"%s\": only http and https addresses are opened.\n", url.GetText());
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The address is one argument of its own: no shell ever sees it.
    char program[] = "xdg-open";
    char* arguments[] = {program, const_cast<char*>(url.GetText()), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::printf("Could not start xdg-open to open \"%s\": %s\n", url.GetText(), std::strerror(error));
        return;
    }
    Children().push_back(child);
}

void CheckFileDialog()
{
    // The file panels are modal, so this is left to reap the browsers.
    std::list<pid_t>& children = Children();
    for (auto it = children.begin(); it != children.end();) {
        int status = 0;
        pid_t done = waitpid(*it, &status, WNOHANG);
        if (done == *it || (done < 0 && errno == ECHILD)) {
            it = children.erase(it);
        } else {
            ++it;
        }
    }
}
