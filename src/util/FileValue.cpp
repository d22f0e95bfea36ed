/*
 * Encodes and decodes data file values over stdio. Floats and signed integers pass through the
 * unsigned 32-bit pair; FileRead feeds the shared value readers.
 */
#include "util/FileValue.h"

#include <cmath>
#include <cstdint>

#include "util/ValueReading.h"

int FloatToFixed(float value)
{
    float scaled = value * 256.0f;
    // Tested before the cast, since casting NaN or an out-of-range float to int is undefined.
    if (std::isnan(scaled) || scaled < -2147483648.0f) {
        return INT32_MIN;
    }
    if (scaled >= 2147483648.0f) {
        return INT32_MAX;
    }
    return static_cast<int>(scaled);
}

float FixedToFloat(int fixed)
{
    // Multiplies by 1/256: 1.5 is stored as 384 and reads back as 1.5.
    return static_cast<float>(fixed) * 0.00390625f;
}

bool WriteUInt(FILE* file, unsigned value)
{
    // Shifts fix the byte order on any host: 0x01020304 is written 04 03 02 01.
    unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    return std::fwrite(bytes, 4, 1, file) == 1;
}

bool WriteInt(FILE* file, int value)
{
    return WriteUInt(file, static_cast<unsigned>(value));
}

bool WriteFloat(FILE* file, float value)
{
    return WriteInt(file, FloatToFixed(value));
}

bool WriteSString(FILE* file, const SString& text)
{
    if (!WriteInt(file, static_cast<int>(text.GetLength()))) {
        return false;
    }
    // Empty text is its length alone: fwrite of size 0 returns 0, which would look like failure.
    return text.IsEmpty() || std::fwrite(text.GetText(), text.GetLength(), 1, file) == 1;
}

namespace {

// One whole-item read of the file, as the value readers want it.
struct FileRead {
    FILE* file;
    size_t operator()(void* buffer, size_t size, size_t count) const { return std::fread(buffer, size, count, file); }
};

}  // namespace

unsigned ReadUInt(FILE* file, bool* ok)
{
    return ReadUIntWith(FileRead{file}, ok);
}

int ReadInt(FILE* file, bool* ok)
{
    return static_cast<int>(ReadUInt(file, ok));
}

float ReadFloat(FILE* file, bool* ok)
{
    return FixedToFloat(ReadInt(file, ok));
}

SString ReadSString(FILE* file, bool* ok)
{
    return ReadSStringWith(FileRead{file}, ok);
}
