// Writes the members of the loader test package and their list:
//   make-loader-fixtures <folder>
// One small real picture or sound for every theme path, and the members of
// LoaderFixtures.h. <folder>/loader.list names them for glorp-pack.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TestMedia.h"
#include "asset/LoaderFixtures.h"
#include "asset/ThemeMappings.h"

namespace {

// Writes small media and text files below one folder and collects a line for each package member,
// its name, a tab and the path of its file, in this string. Theme members all point at one shared
// picture or one shared sound, while the other members have files of their own under members/. The
// list is written last, after every file it names, and a failed write ends the program before
// that.
std::string g_list;

// Does not return, so callers carry on only after success. Status 1 means a failed write, 2 a
// wrong command line.
void Fail(const std::string& what)
{
    fprintf(stderr, "make-loader-fixtures: cannot write %s\n", what.c_str());
    exit(1);
}

// Makes each folder that is followed by a slash, so a last part without one is taken as a file
// name. The search starts at 1 to pass over the slash of an absolute path. Results of mkdir are
// ignored since the folder may exist already; a real failure shows when the file is opened.
void MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
}

void Listed(const std::string& member, const std::string& path)
{
    g_list += member + "\t" + path + "\n";
}

void Text(const std::string& folder, const std::string& member, const std::string& text)
{
    std::string path = folder + "/members/" + member;
    MakeFolders(path);
    FILE* file = fopen(path.c_str(), "wb");
    // fclose is checked too, because buffered bytes may reach the disk only then.
    if (file == nullptr || fwrite(text.data(), 1, text.size(), file) != text.size() || fclose(file) != 0) {
        Fail(path);
    }
    Listed(member, path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: make-loader-fixtures <folder>\n");
        return 2;
    }
    using namespace fixture;
    std::string folder = argv[1];
    // The shared media go straight into this folder, before any call to MakeFolders. Its parent
    // must exist already.
    mkdir(folder.c_str(), 0755);

    // The theme's files: the same tiny picture or sound for each path; a
    // path listed under several names is written once.
    std::string picture = folder + "/theme-picture.png";
    std::string sound = folder + "/theme-sound.ogg";
    if (!WritePng(picture, 2, 2, SolidPixels(2, 2, 10, 200, 30, 255)) || !WriteOgg(sound, 1, 22050, 0.05)) {
        Fail("theme media");
    }
    std::string written;
    for (const ThemeMapping* row = ThemeMappings; row->name != THEME_ASSET_END; ++row) {
        std::string member = std::string("Themes/default") + row->path;
        // The newlines on both sides make the search match whole names, not a name that is part of
        // a longer one.
        if (written.find("\n" + member + "\n") != std::string::npos) {
            continue;
        }
        written += "\n" + member + "\n";
        // The length test keeps size() - 4 from wrapping round on a short name.
        bool isSound = member.size() > 4 && member.compare(member.size() - 4, 4, ".ogg") == 0;
        Listed(member, isSound ? sound : picture);
    }

    Text(folder, LOADER_A, "a");
    Text(folder, LOADER_B, "bb");
    Text(folder, LOADER_C, "ccc");
    Text(folder, LOADER_SOUND, "SOUND");
    Text(folder, LOADER_BAD, "BAD");
    Text(folder, LOADER_OOM, "OOM");
    Text(folder, LOADER_ODD, "ODD");
    Text(folder, LOADER_NULL, "NULL");
    Text(folder, LOADER_NO_EXTENSION, "x");
    Text(folder, LOADER_UPPER, "x");
    Text(folder, LOADER_BROKEN_PNG, "this is not a picture");

    std::string media = folder + "/members/Loader/";
    // The trailing slash makes MakeFolders create Loader itself.
    MakeFolders(media);
    if (!WritePng(media + "red.png", 4, 2, SolidPixels(4, 2, 255, 0, 0, 255)) ||
        !WritePng(media + "blue.png", 3, 3, SolidPixels(3, 3, 0, 0, 255, 255)) ||
        !WriteOgg(media + "beep.ogg", 2, 22050, 0.5) || !WriteOgg(media + "click.ogg", 1, 44100, 0.25)) {
        Fail("loader media");
    }
    // Media are listed by hand, as only Text lists what it writes.
    Listed(LOADER_RED_PNG, media + "red.png");
    Listed(LOADER_BLUE_PNG, media + "blue.png");
    Listed(LOADER_BEEP_OGG, media + "beep.ogg");
    Listed(LOADER_CLICK_OGG, media + "click.ogg");

    std::string listPath = folder + "/loader.list";
    FILE* list = fopen(listPath.c_str(), "wb");
    if (list == nullptr || fwrite(g_list.data(), 1, g_list.size(), list) != g_list.size() || fclose(list) != 0) {
        Fail(listPath);
    }
    return 0;
}
