/*
 * Adapts AssetIO's int-sized calls to the wider types vorbisfile uses, narrowing only after a
 * range check.
 */
#include "sound/OggAssetCallbacks.h"

#include <climits>

#include "asset/AssetIO.h"

namespace {

size_t OggRead(void* buffer, size_t size, size_t count, void* source)
{
    if (size == 0 || size > INT_MAX) {
        return 0;
    }
    // Keeps size times items within int: for size 4 at most 536870911 items.
    const size_t most = INT_MAX / size;
    const int items = static_cast<int>(count < most ? count : most);
    const int read = static_cast<AssetIO*>(source)->Read(buffer, static_cast<int>(size), items);
    // A negative result would turn into a huge size_t, so it becomes 0.
    return read > 0 ? static_cast<size_t>(read) : 0;
}

int OggSeek(void* source, ogg_int64_t offset, int whence)
{
    // Streams are at most 2 GiB; a farther offset cannot be reached.
    if (offset < INT_MIN || offset > INT_MAX) {
        return -1;
    }
    // Whence is cast by number, so its values must match SEEK_SET, SEEK_CUR and SEEK_END.
    return static_cast<AssetIO*>(source)->Seek(static_cast<int>(offset), static_cast<AssetIO::Whence>(whence));
}

int OggClose(void* source)
{
    return static_cast<AssetIO*>(source)->Close();
}

long OggTell(void* source)
{
    return static_cast<AssetIO*>(source)->Tell();
}

}  // namespace

const ov_callbacks OGG_ASSET_CALLBACKS = {OggRead, OggSeek, OggClose, OggTell};
