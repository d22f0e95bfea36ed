#include "util/SafeFile.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolderOf(const SString& path)
{
    int slash = -1;
    for (int i = 0; i < static_cast<int>(path.GetLength()); ++i) {
        if (path.GetText()[i] == '/') {
            slash = i;
        }
    }
    SString folder = slash < 0 ? SString(".") : slash == 0 ? SString("/") : path.Substring(0, slash);
    int fd = open(folder.GetText(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

SafeFileWriter::~SafeFileWriter()
{
    Discard();
}

bool SafeFileWriter::Open(const SString& path, bool ownerOnly)
{
    Discard();
    m_path = path;
    m_tempPath = path + ".tmp";
    int fd = open(m_tempPath.GetText(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) {
        return false;
    }
    if (ownerOnly) {
        // An older temporary file keeps its mode through O_CREAT.
        fchmod(fd, 0600);
    }
    m_file = fdopen(fd, "wb");
    if (m_file == nullptr) {
        close(fd);
        unlink(m_tempPath.GetText());
        return false;
    }
    return true;
}

bool SafeFileWriter::Commit()
{
    if (m_file == nullptr) {
        return false;
    }
    bool written = std::fflush(m_file) == 0 && std::ferror(m_file) == 0 && fsync(fileno(m_file)) == 0;
    bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!written || !closed || std::rename(m_tempPath.GetText(), m_path.GetText()) != 0) {
        unlink(m_tempPath.GetText());
        return false;
    }
    SyncFolderOf(m_path);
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
