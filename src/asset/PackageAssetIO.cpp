/*
 * Keeps its own position in the shared package file and seeks there before reading, so streams
 * over one FILE do not disturb each other. Seek only moves that number; Read clips to the member,
 * then seeks and reads under the lock.
 */
#include "asset/PackageAssetIO.h"

#include <cstdint>

#include "util/Semaphore.h"

PackageAssetIO::PackageAssetIO(FILE* file, Semaphore& lock, int offset, int size)
    : m_file(file), m_lock(lock), m_start(offset), m_end(offset + size), m_position(offset)
{
}

int PackageAssetIO::Seek(int offset, Whence whence)
{
    // 64 bits, so that no offset can wrap around past an edge.
    int64_t position = m_position;
    switch (whence) {
    case FROM_START:
        position = static_cast<int64_t>(m_start) + offset;
        break;
    case FROM_CURRENT:
        position = static_cast<int64_t>(m_position) + offset;
        break;
    case FROM_END:
        position = static_cast<int64_t>(m_end) + offset;
        break;
    }
    if (position < m_start) {
        position = m_start;
    }
    if (position > m_end) {
        position = m_end;
    }
    m_position = static_cast<int>(position);
    return 0;
}

int PackageAssetIO::Read(void* buffer, int size, int count)
{
    if (size <= 0 || count <= 0) {
        return 0;
    }
    int64_t remaining = static_cast<int64_t>(m_end) - m_position;
    int64_t items = count;
    // Drops items that would cross the member's end: with 10 bytes left, size 4 and count 3, 12 >
    // 10 leaves 2 items.
    if (static_cast<int64_t>(size) * count > remaining) {
        items = remaining / size;
    }
    if (items == 0) {
        return 0;
    }
    m_lock.Wait();
    size_t read = 0;
    if (fseek(m_file, m_position, SEEK_SET) == 0) {
        read = fread(buffer, static_cast<size_t>(size), static_cast<size_t>(items), m_file);
    }
    m_lock.Post();
    // Advances by whole items only, so the bytes of a partial item are read again next time.
    m_position += static_cast<int>(static_cast<int64_t>(size) * static_cast<int64_t>(read));
    return static_cast<int>(read);
}

int PackageAssetIO::Close()
{
    return 0;
}

int PackageAssetIO::Tell()
{
    return m_position - m_start;
}
