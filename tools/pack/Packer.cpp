// glorp-pack: writes an asset package from member list files.
//
//   glorp-pack [--verbose] <package> [list file...]
//
// Quiet unless something fails; --verbose names the package and its member count.
//
// Each line of a list file is "<member name>\t<file path>"; a member name may
// hold spaces and apostrophes but never a tab or a newline. The package is
// "GPK0", the member count, one directory entry per member (name length, name,
// offset from the start of the file, size; integers 32-bit little-endian) and
// then the members' bytes in list order.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// One line of a list file. The size stays 0 until MeasureMembers fills it in; WritePackage then
// puts it in the directory and CopyMember holds the copied bytes against it.
struct Member
{
    std::string name;
    std::string path;
    int64_t size = 0;
};

// Prints the message and returns false in every case, so a caller can report and fail in one
// statement.
bool Fail(const std::string& message)
{
    fprintf(stderr, "glorp-pack: %s\n", message.c_str());
    return false;
}

// Appends the members of one list. The set of names is shared by the lists of a run, so a name
// repeated in a second list is caught too. A bad line does not stop the reading: each one is
// reported and the result is false at the end.
bool ReadList(const char* listPath, std::vector<Member>& members, std::set<std::string>& names)
{
    FILE* list = fopen(listPath, "rb");
    if (!list)
        return Fail(std::string("cannot open list ") + listPath + ": " + strerror(errno));
    std::string line;
    int lineNumber = 0;
    bool ok = true;
    for (;;) {
        int c = fgetc(list);
        if (c != EOF && c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        // End of file after some text falls through, so a last line without a newline still
        // counts; the check after line.clear() then ends the loop.
        if (c == EOF && line.empty())
            break;
        ++lineNumber;
        // Lists with CRLF line ends are accepted. A line left empty is skipped but still numbered,
        // so reported positions match the file.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty()) {
            size_t tab = line.find('\t');
            std::string where = std::string(listPath) + ":" + std::to_string(lineNumber);
            // Both halves must hold something: "a\t" has its tab at 1 and a length of 2, so the
            // path is empty and the line is refused.
            if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
                ok = Fail(where + ": expected \"<member>\\t<path>\"");
            } else {
                Member member{line.substr(0, tab), line.substr(tab + 1), 0};
                if (member.path.find('\t') != std::string::npos)
                    ok = Fail(where + ": more than one tab");
                else if (!names.insert(member.name).second)
                    ok = Fail(where + ": member \"" + member.name + "\" listed twice");
                else
                    members.push_back(member);
            }
        }
        line.clear();
        if (c == EOF)
            break;
    }
    if (ferror(list))
        ok = Fail(std::string("cannot read list ") + listPath);
    fclose(list);
    return ok;
}

// Writes the low 32 bits, lowest byte first: 258 becomes 02 01 00 00. Higher bits are dropped
// without a word, so WritePackage checks the total size before it writes.
bool WriteInt(FILE* file, int64_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return fwrite(bytes, 1, 4, file) == 4;
}

// Copies in blocks of 64 KiB. The directory is already written by now, so a byte too many or too
// few would shift each later member away from its recorded offset.
bool CopyMember(FILE* out, const Member& member)
{
    FILE* in = fopen(member.path.c_str(), "rb");
    if (!in)
        return Fail("cannot open " + member.path + ": " + strerror(errno));
    std::vector<char> block(65536);
    int64_t copied = 0;
    size_t n;
    bool ok = true;
    while ((n = fread(block.data(), 1, block.size(), in)) > 0) {
        if (fwrite(block.data(), 1, n, out) != n) {
            ok = Fail("write failed");
            break;
        }
        copied += static_cast<int64_t>(n);
    }
    if (ok && (ferror(in) || copied != member.size))
        ok = Fail(member.path + " changed while it was packed");
    fclose(in);
    return ok;
}

// Records each size and adds up the directory's length, which is also the offset of the first
// member's bytes.
bool MeasureMembers(std::vector<Member>& members, int64_t& directorySize)
{
    // Four bytes of tag and four of count; each entry adds three integers and its name. Names of 3
    // and 5 bytes give 8 + 15 + 17 = 40.
    directorySize = 8;
    for (Member& member : members) {
        FILE* in = fopen(member.path.c_str(), "rb");
        if (!in)
            return Fail("cannot open " + member.path + " (member \"" + member.name + "\"): " + strerror(errno));
        bool ok = fseeko(in, 0, SEEK_END) == 0;
        member.size = ok ? static_cast<int64_t>(ftello(in)) : -1;
        fclose(in);
        if (member.size < 0)
            return Fail("cannot measure " + member.path);
        directorySize += 12 + static_cast<int64_t>(member.name.size());
    }
    return true;
}

bool WritePackage(const std::string& path, const std::vector<Member>& members, int64_t directorySize)
{
    int64_t total = directorySize;
    for (const Member& member : members)
        total += member.size;
    // No single offset or size is larger than the total, so this one check covers them all, before
    // a temporary file exists.
    if (total > INT32_MAX)
        return Fail("the package would exceed 2 GiB, which its 32-bit offsets cannot address");

    // Written beside the target and renamed over it, so a failed run never
    // leaves a half-written package behind.
    std::string temporary = path + ".tmp";
    FILE* out = fopen(temporary.c_str(), "wb");
    if (!out)
        return Fail("cannot create " + temporary + ": " + strerror(errno));
    bool ok = fwrite("GPK0", 1, 4, out) == 4 && WriteInt(out, static_cast<int64_t>(members.size()));
    int64_t offset = directorySize;
    for (const Member& member : members) {
        if (!ok)
            break;
        ok = WriteInt(out, static_cast<int64_t>(member.name.size())) &&
             fwrite(member.name.data(), 1, member.name.size(), out) == member.name.size() &&
             WriteInt(out, offset) && WriteInt(out, member.size);
        // Offsets run on in list order: with a directory of 40 and sizes 10 and 20 the members
        // start at 40 and 50. The copy loop below must keep the same order.
        offset += member.size;
    }
    if (!ok)
        Fail("cannot write " + temporary);
    for (const Member& member : members) {
        if (!ok)
            break;
        ok = CopyMember(out, member);
    }
    // Buffered bytes may fail to reach the disk only at the flush or the close, so both results
    // count before the rename.
    if (fflush(out) != 0 || ferror(out))
        ok = false;
    if (fclose(out) != 0)
        ok = false;
    if (ok && rename(temporary.c_str(), path.c_str()) != 0)
        ok = Fail("cannot rename " + temporary + ": " + strerror(errno));
    if (!ok) {
        remove(temporary.c_str());
        return Fail("no package written");
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The flag is recognised only as the first argument; the shift leaves the package at argv[1]
    // either way.
    const bool verbose = argc > 1 && strcmp(argv[1], "--verbose") == 0;
    if (verbose) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        fprintf(stderr, "usage: glorp-pack [--verbose] <package> [list file...]\n");
        return 2;
    }
    std::vector<Member> members;
    std::set<std::string> names;
    bool ok = true;
    // ReadList stands before "&& ok" so that later lists are still read, and their errors
    // reported, after one has failed.
    for (int i = 2; i < argc; ++i)
        ok = ReadList(argv[i], members, names) && ok;
    int64_t directorySize = 0;
    if (!ok || !MeasureMembers(members, directorySize) || !WritePackage(argv[1], members, directorySize))
        return 1;
    if (verbose)
        printf("glorp-pack: %zu members, %s\n", members.size(), argv[1]);
    return 0;
}
