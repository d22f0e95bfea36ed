#pragma once

// A stream over bytes in memory, for the readers' tests and fuzz targets;
// it records whether it was closed.

#include <algorithm>
#include <cstring>
#include <string>

#include "asset/AssetIO.h"

class MemoryAssetIO final : public AssetIO {
public:
    explicit MemoryAssetIO(std::string bytes) : m_bytes(std::move(bytes)) {}

    int Seek(int offset, Whence whence) override
    {
        long base = whence == FROM_START ? 0 : whence == FROM_CURRENT ? long(m_position) : long(m_bytes.size());
        long target = base + offset;
        if (target < 0) {
            return -1;
        }
        m_position = size_t(target);  // past the end, as a file allows
        return 0;
    }
    int Read(void* buffer, int size, int count) override
    {
        if (size <= 0 || count <= 0 || m_position >= m_bytes.size()) {
            return 0;
        }
        size_t items = std::min(size_t(count), (m_bytes.size() - m_position) / size_t(size));
        std::memcpy(buffer, m_bytes.data() + m_position, items * size_t(size));
        m_position += items * size_t(size);
        return int(items);
    }
    int Close() override
    {
        closed = true;
        return 0;
    }
    int Tell() override { return int(m_position); }

    bool closed = false;

private:
    ~MemoryAssetIO() override = default;

    std::string m_bytes;
    size_t m_position = 0;
};
