#pragma once

// A small seekable byte stream that decoders and readers take instead of a
// file: a file on disk (FileAssetIO) or one member of the asset package
// (PackageAssetIO). A new stream has one reference, held by whoever asked
// for it.

#include "util/RefCounter.h"

class AssetIO : public RefCounter {
public:
    // The numbers are fseek's: a FileAssetIO passes them on unchanged.
    enum Whence {
        FROM_START = 0,
        FROM_CURRENT = 1,
        FROM_END = 2,
    };

    // Returns 0 on success.
    virtual int Seek(int offset, Whence whence) = 0;
    // Reads up to `count` items of `size` bytes; returns the whole items read.
    virtual int Read(void* buffer, int size, int count) = 0;
    virtual int Close() = 0;
    // The current position, counted from the stream's start; -1 when it
    // cannot be told, also for one beyond what an int holds.
    virtual int Tell() = 0;
    // True for bytes whose source is signed (members of the asset package);
    // anything else may hold whatever a player or a stranger put there.
    virtual bool IsVerified() const { return false; }

protected:
    AssetIO() = default;
    ~AssetIO() override = default;
};
