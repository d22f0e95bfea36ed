#include "asset/AssetValue.h"

#include "asset/AssetIO.h"
#include "util/FileValue.h"
#include "util/ValueReading.h"

namespace {

// One whole-item read of the package stream, as the value readers want it.
struct AssetRead {
    AssetIO* stream;
    int operator()(void* buffer, int size, int count) const { return stream->Read(buffer, size, count); }
};

}  // namespace

unsigned ReadUInt(AssetIO* stream, bool* ok)
{
    return ReadUIntWith(AssetRead{stream}, ok);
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
    return ReadSStringWith(AssetRead{stream}, ok);
}
