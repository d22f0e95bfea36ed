#include "util/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char TEMP_MARK[] = ".tmp.";
const int SUFFIX_LENGTH = 6;
// Names are drawn again only when one is taken.
const int NAME_ATTEMPTS = 100;

// The folder part of `path` ("." when it has none) and its last component.
void SplitPath(const SString& path, SString* folder, SString* name)
{
    int slash = -1;
    for (int i = 0; i < static_cast<int>(path.GetLength()); ++i) {
        if (path.GetText()[i] == '/') {
            slash = i;
        }
    }
    *folder = slash < 0 ? SString(".") : slash == 0 ? SString("/") : path.Substring(0, slash);
    *name = path.Substring(slash + 1);
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const SString& folder)
{
    int fd = open(folder.GetText(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

SString RandomSuffix()
{
    static const char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 generator(std::random_device{}());
    char suffix[SUFFIX_LENGTH];
    for (char& c : suffix) {
        c = LETTERS[generator() % (sizeof(LETTERS) - 1)];
    }
    return SString(suffix, SUFFIX_LENGTH);
}

// The process id in a temporary name of `name`'s, or 0 when `entry` is no
// such name.
pid_t WriterOf(const char* entry, const SString& name)
{
    size_t nameLength = name.GetLength();
    size_t markLength = sizeof(TEMP_MARK) - 1;
    if (std::strncmp(entry, name.GetText(), nameLength) != 0 ||
        std::strncmp(entry + nameLength, TEMP_MARK, markLength) != 0) {
        return 0;
    }
    const char* digits = entry + nameLength + markLength;
    char* end = nullptr;
    long pid = std::strtol(digits, &end, 10);
    if (end == digits || *digits < '1' || *digits > '9' || *end != '.' ||
        std::strlen(end + 1) != static_cast<size_t>(SUFFIX_LENGTH) || pid <= 0 || pid != static_cast<pid_t>(pid)) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

// Removes temporary files of `name` that a process which has ended left
// behind (a crash in the middle of a save). Another copy of the game that
// is still running may be writing its own.
void RemoveStaleTemporaries(const SString& folder, const SString& name)
{
    DIR* dir = opendir(folder.GetText());
    if (dir == nullptr) {
        return;
    }
    while (struct dirent* entry = readdir(dir)) {
        pid_t writer = WriterOf(entry->d_name, name);
        if (writer != 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) {
            // unlinkat removes a link itself, never what it points to.
            unlinkat(dirfd(dir), entry->d_name, 0);
        }
    }
    closedir(dir);
}

bool SameBytes(int a, int b, off_t size)
{
    char blockA[65536];
    char blockB[sizeof(blockA)];
    for (off_t at = 0; at < size;) {
        size_t want = static_cast<size_t>(std::min<off_t>(size - at, static_cast<off_t>(sizeof(blockA))));
        if (pread(a, blockA, want, at) != static_cast<ssize_t>(want) ||
            pread(b, blockB, want, at) != static_cast<ssize_t>(want) || std::memcmp(blockA, blockB, want) != 0) {
            return false;
        }
        at += static_cast<off_t>(want);
    }
    return true;
}

// True when `path` is already a plain file (no link, one name) of the same
// owner and mode holding exactly the written bytes: replacing it would
// change nothing but cost a sync.
bool AlreadyThere(const SString& path, const SString& written)
{
    int mine = open(written.GetText(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (mine < 0) {
        return false;
    }
    int old = open(path.GetText(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat made {};
    struct stat there {};
    bool same = old >= 0 && fstat(mine, &made) == 0 && fstat(old, &there) == 0 && S_ISREG(there.st_mode) &&
                there.st_nlink == 1 && there.st_uid == made.st_uid &&
                (there.st_mode & 07777) == (made.st_mode & 07777) && there.st_size == made.st_size &&
                SameBytes(old, mine, made.st_size);
    if (old >= 0) {
        close(old);
    }
    close(mine);
    return same;
}

}  // namespace

SafeFileWriter::~SafeFileWriter()
{
    Discard();
}

bool SafeFileWriter::Fail(int number)
{
    m_error = FileError::FromErrno(number != 0 ? number : EIO);
    PassError(m_error, m_report);
    return false;
}

bool SafeFileWriter::Open(const SString& path, bool ownerOnly)
{
    Discard();
    m_error = FileError();
    PassError(m_error, m_report);
    m_path = path;
    SString folder;
    SString name;
    SplitPath(path, &folder, &name);
    RemoveStaleTemporaries(folder, name);

    // The file keeps the mode it has (a player may have made it read-only);
    // one only its owner may read never opens to others.
    mode_t mode = ownerOnly ? 0600 : 0644;
    struct stat old {};
    bool keepMode = lstat(path.GetText(), &old) == 0 && S_ISREG(old.st_mode);
    if (keepMode) {
        mode = old.st_mode & (ownerOnly ? 0700 : 0777);
    }

    SString prefix = path + TEMP_MARK + SString(static_cast<int>(getpid())) + ".";
    int fd = -1;
    for (int attempt = 0; attempt < NAME_ATTEMPTS && fd < 0; ++attempt) {
        m_tempPath = prefix + RandomSuffix();
        // O_EXCL: a new file or nothing; whatever is at the name already,
        // a link included, is left alone. The file is writable while it
        // is being written, whatever its mode.
        fd = open(m_tempPath.GetText(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return Fail(errno);
    }
    // The mode of a new file is that less the umask; a file only its owner
    // may read must stay writable by the owner too, and a kept mode is kept
    // whole.
    if ((ownerOnly || keepMode) && fchmod(fd, mode) != 0) {
        int number = errno;
        close(fd);
        unlink(m_tempPath.GetText());
        return Fail(number);
    }
    m_file = fdopen(fd, "wb");
    if (m_file == nullptr) {
        int number = errno;
        close(fd);
        unlink(m_tempPath.GetText());
        return Fail(number);
    }
    return true;
}

bool SafeFileWriter::Commit()
{
    if (m_file == nullptr) {
        return m_error.IsSet() ? false : Fail(EBADF);
    }
    int number = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file) != 0) {
        // A write that failed earlier left its reason in errno only then;
        // the disk being full is the usual one.
        number = std::ferror(m_file) != 0 && errno == 0 ? EIO : errno;
    } else if (AlreadyThere(m_path, m_tempPath)) {
        // The file holds these bytes already (most saves at exit).
        Discard();
        return true;
    } else if (fsync(fileno(m_file)) != 0) {
        number = errno;
    }
    if (std::fclose(m_file) != 0 && number == 0) {
        number = errno;
    }
    m_file = nullptr;
    if (number == 0 && std::rename(m_tempPath.GetText(), m_path.GetText()) != 0) {
        number = errno;
    }
    if (number != 0) {
        unlink(m_tempPath.GetText());
        return Fail(number);
    }
    SString folder;
    SString name;
    SplitPath(m_path, &folder, &name);
    SyncFolder(folder);
    return true;
}

void SafeFileWriter::Discard()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
        unlink(m_tempPath.GetText());
    }
}
