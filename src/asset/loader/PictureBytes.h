/*
 * Wraps a borrowed byte range, which must outlive the wrapper, and assembles 16-bit and 32-bit
 * numbers from single bytes, so neither alignment nor the host's byte order matters.
 */
#pragma once

// Bounds-checked reads of the bytes of a picture file: every reader of
// headers asks Has before it reads.

#include <cstddef>
#include <cstdint>
#include <cstring>

class PictureBytes {
public:
    PictureBytes(const unsigned char* bytes, size_t length) : m_bytes(bytes), m_length(length) {}

    size_t Length() const { return m_length; }
    // Subtracting instead of adding keeps a huge offset or count from wrapping round: with 10
    // bytes, Has(8, 4) compares 4 with 2 and fails.
    bool Has(size_t at, size_t count) const { return at <= m_length && count <= m_length - at; }
    bool Starts(const char* magic, size_t count) const { return Has(0, count) && memcmp(m_bytes, magic, count) == 0; }
    bool Holds(size_t at, const char* text, size_t count) const
    {
        return Has(at, count) && memcmp(m_bytes + at, text, count) == 0;
    }
    unsigned Byte(size_t at) const { return m_bytes[at]; }
    uint32_t Big16(size_t at) const { return Byte(at) << 8 | Byte(at + 1); }
    uint32_t Big32(size_t at) const { return Big16(at) << 16 | Big16(at + 2); }
    uint32_t Little16(size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
    uint32_t Little32(size_t at) const { return Little16(at) | Little16(at + 2) << 16; }

private:
    const unsigned char* m_bytes;
    size_t m_length;
};
