/*
 * Passes each stream call on to the C file functions; after Close the null m_file makes the calls
 * return early instead of touching a closed FILE.
 */
#include "asset/FileAssetIO.h"

#include <climits>

FileAssetIO::FileAssetIO(FILE* file) : m_file(file)
{
}

FileAssetIO::~FileAssetIO()
{
    Close();
}

int FileAssetIO::Seek(int offset, Whence whence)
{
    if (m_file == nullptr) {
        return -1;
    }
    // The cast needs Whence's values to equal SEEK_SET, SEEK_CUR and SEEK_END.
    return fseek(m_file, offset, static_cast<int>(whence));
}

int FileAssetIO::Read(void* buffer, int size, int count)
{
    if (m_file == nullptr || size <= 0 || count <= 0) {
        return 0;
    }
    return static_cast<int>(fread(buffer, static_cast<size_t>(size), static_cast<size_t>(count), m_file));
}

int FileAssetIO::Close()
{
    if (m_file == nullptr) {
        return 0;
    }
    int result = fclose(m_file);
    m_file = nullptr;
    return result;
}

int FileAssetIO::Tell()
{
    if (m_file == nullptr) {
        return -1;
    }
    long position = ftell(m_file);
    // A failed ftell gives -1, which passes the test and is returned unchanged.
    return position <= INT_MAX ? static_cast<int>(position) : -1;
}
