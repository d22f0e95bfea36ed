#include "platform/ProfileDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "util/Platform.h"

namespace {

const char* HomeFolder(const char* home)
{
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "";
}

// mkdir -p: each prefix ending before a '/' is made in turn, so a fresh
// account without ~/.local gets the whole chain.
void MakeFolders(const std::string& path)
{
    for (std::string::size_type slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
            return;
        }
    }
}

}  // namespace

SString MakeProfileDirectory(const char* xdgDataHome, const char* home)
{
    // A relative data home is to be ignored, as for any XDG variable.
    std::string dataHome;
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        dataHome = xdgDataHome;
    } else {
        dataHome = std::string(HomeFolder(home)) + "/.local/share";
    }
    while (!dataHome.empty() && dataHome.back() == '/') {
        dataHome.pop_back();
    }
    std::string folder = dataHome + "/Glorp/";
    MakeFolders(folder);
    return SString(folder.c_str());
}

SString GetProfileDirectory()
{
    static const SString folder = MakeProfileDirectory(getenv("XDG_DATA_HOME"), getenv("HOME"));
    return folder;
}
