#include "util/DataFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
