// Writes the member files and lists of the test package that glorp-pack
// packs, and the test packages that the packer would never make:
//   make-package-fixtures <folder>
// <folder>/packed-a.list, packed-b.list: member lists for glorp-pack
// <folder>/layout.gpk:   unsorted directory, gaps, a name given twice
// <folder>/overrun.gpk:  a member running past the end of the file
// <folder>/negative.gpk: a member with a negative offset
// Each package is signed afterwards by glorp-sign, so only its directory is
// at fault.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset/PackageFixtures.h"

namespace {

void Check(bool ok, const std::string& what)
{
    if (!ok) {
        fprintf(stderr, "make-package-fixtures: cannot write %s\n", what.c_str());
        exit(1);
    }
}

void WriteFile(const std::string& path, const std::string& data)
{
    FILE* file = fopen(path.c_str(), "wb");
    Check(file != nullptr, path);
    Check(fwrite(data.data(), 1, data.size(), file) == data.size(), path);
    Check(fclose(file) == 0, path);
}

void Int(std::string& out, int64_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>(v >> (8 * i)));
    }
}

struct Entry {
    std::string name;
    int64_t offset;
    int64_t size;
};

std::string Directory(const std::vector<Entry>& entries)
{
    std::string out = "GPK0";
    Int(out, static_cast<int64_t>(entries.size()));
    for (const Entry& entry : entries) {
        Int(out, static_cast<int64_t>(entry.name.size()));
        out += entry.name;
        Int(out, entry.offset);
        Int(out, entry.size);
    }
    return out;
}

int64_t DirectorySize(const std::vector<std::string>& names)
{
    int64_t size = 8;
    for (const std::string& name : names) {
        size += 12 + static_cast<int64_t>(name.size());
    }
    return size;
}

void WriteLayout(const std::string& path)
{
    using namespace fixture;
    std::vector<std::string> names = {LAYOUT_ZETA_NAME, LAYOUT_DUP_NAME, LAYOUT_ALPHA_NAME, LAYOUT_DUP_NAME,
                                      LAYOUT_EDGE_NAME};
    // Data in another order than the directory, with filler between.
    std::string data = std::string("~~") + LAYOUT_DUP_NEW + "~~~" + LAYOUT_ALPHA_DATA + "~" + LAYOUT_DUP_OLD +
                       "~~~~" + LAYOUT_ZETA_DATA + "~";
    int64_t base = DirectorySize(names);
    auto at = [&](const std::string& text) { return base + static_cast<int64_t>(data.find(text)); };
    auto length = [](const char* text) { return static_cast<int64_t>(std::string(text).size()); };
    std::vector<Entry> entries = {
        {LAYOUT_ZETA_NAME, at(LAYOUT_ZETA_DATA), length(LAYOUT_ZETA_DATA)},
        {LAYOUT_DUP_NAME, at(LAYOUT_DUP_OLD), length(LAYOUT_DUP_OLD)},
        {LAYOUT_ALPHA_NAME, at(LAYOUT_ALPHA_DATA), length(LAYOUT_ALPHA_DATA)},
        {LAYOUT_DUP_NAME, at(LAYOUT_DUP_NEW), length(LAYOUT_DUP_NEW)},
        {LAYOUT_EDGE_NAME, base + static_cast<int64_t>(data.size()), 0},
    };
    WriteFile(path, Directory(entries) + data);
}

// One good member, then `bad` (whose offset and size the caller chooses).
void WriteBadDirectory(const std::string& path, int64_t badOffset, int64_t badSize)
{
    std::string data = "good data";
    int64_t base = DirectorySize({"good", "bad"});
    std::vector<Entry> entries = {{"good", base, static_cast<int64_t>(data.size())}, {"bad", badOffset, badSize}};
    WriteFile(path, Directory(entries) + data);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: make-package-fixtures <folder>\n");
        return 2;
    }
    using namespace fixture;
    std::string folder = argv[1];
    std::string members = folder + "/members";
    mkdir(folder.c_str(), 0755);
    mkdir(members.c_str(), 0755);

    struct Member {
        const char* name;
        const char* file;
        std::string data;
        bool firstList;
    };
    std::vector<Member> packed = {
        {TEN_NAME, "ten.bin", TEN_DATA, true},
        {SPACED_NAME, "Can't Stop, Won't Stop.ogg", SPACED_DATA, true},
        {BIG_NAME, "noise.bin", BigData(), true},
        {CASE_NAME, "Name.txt", CASE_DATA, false},
        {EMPTY_NAME, "empty.bin", "", false},
    };
    std::string firstList, secondList;
    for (const Member& member : packed) {
        std::string path = members + "/" + member.file;
        WriteFile(path, member.data);
        (member.firstList ? firstList : secondList) += std::string(member.name) + "\t" + path + "\n";
    }
    WriteFile(folder + "/packed-a.list", firstList);
    WriteFile(folder + "/packed-b.list", secondList);

    WriteLayout(folder + "/layout.gpk");
    const int64_t fileLength = 8 + (12 + 4) + (12 + 3) + 9;
    WriteBadDirectory(folder + "/overrun.gpk", fileLength - 4, 5);
    WriteBadDirectory(folder + "/negative.gpk", -1, 1);
    return 0;
}
