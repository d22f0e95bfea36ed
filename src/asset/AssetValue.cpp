#include "asset/AssetValue.h"

#include <string>

#include "asset/AssetIO.h"
#include "util/FileValue.h"

namespace {

void Fail(bool* ok)
{
    if (ok != nullptr) {
        *ok = false;
    }
}

}  // namespace

unsigned ReadUInt(AssetIO* stream, bool* ok)
{
    unsigned char bytes[4];
    if (stream->Read(bytes, 4, 1) != 1) {
        Fail(ok);
        return 0;
    }
    return static_cast<unsigned>(bytes[0]) | static_cast<unsigned>(bytes[1]) << 8 |
           static_cast<unsigned>(bytes[2]) << 16 | static_cast<unsigned>(bytes[3]) << 24;
}

int ReadInt(AssetIO* stream, bool* ok)
{
    return static_cast<int>(ReadUInt(stream, ok));
}

float ReadFloat(AssetIO* stream, bool* ok)
{
    return FixedToFloat(ReadInt(stream, ok));
}

SString ReadSString(AssetIO* stream, bool* ok)
{
    bool lengthOk = true;
    int length = ReadInt(stream, &lengthOk);
    if (!lengthOk || length < 0) {
        Fail(ok);
        return SString();
    }
    // In pieces, so that a damaged length never decides an allocation.
    std::string text;
    char piece[4096];
    int left = length;
    while (left > 0) {
        int wanted = left < static_cast<int>(sizeof(piece)) ? left : static_cast<int>(sizeof(piece));
        int got = stream->Read(piece, 1, wanted);
        if (got != wanted) {
            Fail(ok);
            return SString();
        }
        text.append(piece, static_cast<size_t>(got));
        left -= got;
    }
    return SString(text.c_str());
}
