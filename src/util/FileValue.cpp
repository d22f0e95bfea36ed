#include "util/FileValue.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

void Fail(bool* ok)
{
    if (ok != nullptr) {
        *ok = false;
    }
}

}  // namespace

int FloatToFixed(float value)
{
    float scaled = value * 256.0f;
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
    return static_cast<float>(fixed) * 0.00390625f;
}

bool WriteUInt(FILE* file, unsigned value)
{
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
    return text.IsEmpty() || std::fwrite(text.GetText(), text.GetLength(), 1, file) == 1;
}

unsigned ReadUInt(FILE* file, bool* ok)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 4, 1, file) != 1) {
        Fail(ok);
        return 0;
    }
    return static_cast<unsigned>(bytes[0]) | static_cast<unsigned>(bytes[1]) << 8 |
           static_cast<unsigned>(bytes[2]) << 16 | static_cast<unsigned>(bytes[3]) << 24;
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
    bool lengthOk = true;
    int length = ReadInt(file, &lengthOk);
    if (!lengthOk || length < 0) {
        Fail(ok);
        return SString();
    }
    // Read in pieces so that memory grows only with bytes actually there:
    // a damaged length never decides an allocation by itself.
    std::string text;
    char piece[4096];
    size_t left = static_cast<size_t>(length);
    while (left > 0) {
        size_t wanted = left < sizeof(piece) ? left : sizeof(piece);
        size_t got = std::fread(piece, 1, wanted, file);
        text.append(piece, got);
        if (got != wanted) {
            Fail(ok);
            return SString();
        }
        left -= got;
    }
    return SString(text.c_str());
}
