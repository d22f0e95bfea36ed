#include "util/DataFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/SafeFile.h"

const char* const DAMAGED_COPY_SUFFIX = ".damaged";

namespace {

bool IsEmpty(FILE* file)
{
    struct stat info;
    return fstat(fileno(file), &info) == 0 && info.st_size == 0;
}

// The whole file, from its start, into `path`, readable by its owner only:
// a settings file holds the account's pass.
bool Copy(FILE* file, const SString& path, FileError* error)
{
    SafeFileWriter writer(error);
    if (!writer.Open(path, true)) {
        return false;
    }
    std::rewind(file);
    char block[65536];
    size_t count;
    while ((count = std::fread(block, 1, sizeof(block), file)) > 0) {
        std::fwrite(block, 1, count, writer.GetFile());
    }
    if (std::ferror(file) != 0) {
        *error = FileError::FromErrno(EIO);
        return false;
    }
    return writer.Commit();
}

}  // namespace

FILE* OpenDataFile(const SString& path, FileError* error)
{
    *error = FileError();
    // Without O_NONBLOCK opening a FIFO waits for a writer; regular files
    // ignore the flag.
    int fd = open(path.GetText(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            *error = FileError::FromErrno(errno);
        }
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        *error = FileError::FromErrno(errno);
        close(fd);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = FileError::NotRegularFile();
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        *error = FileError::FromErrno(errno);
        close(fd);
    }
    return file;
}

FileError CloseDataFile(FILE* file)
{
    // errno may have changed since the read that failed; on a regular file
    // that is an I/O error.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? FileError::FromErrno(EIO) : FileError();
}

FileError FinishDataFile(FILE* file, const SString& path, bool whole, bool* damaged)
{
    // A read error that shows up only now is CloseDataFile's too.
    if (std::ferror(file) != 0 || (whole && std::fgetc(file) == EOF) || IsEmpty(file)) {
        return CloseDataFile(file);
    }
    FileError copyError;
    bool kept = Copy(file, path + DAMAGED_COPY_SUFFIX, &copyError);
    FileError error = CloseDataFile(file);
    if (error.IsSet()) {
        return error;
    }
    if (!kept) {
        return FileError::DamagedUncopied(copyError);
    }
    if (damaged != nullptr) {
        *damaged = true;
    }
    return FileError();
}
