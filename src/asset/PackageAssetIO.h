#pragma once

// A stream over one member of the asset package. It shares the package's
// open file and takes the package's lock around every seek-and-read, since
// the loading thread and the main thread read members at the same time. It
// holds no reference to the package, which outlives every stream taken from
// it (the package lives as long as the asset loader).

#include <cstdio>

#include "asset/AssetIO.h"

class Semaphore;

class PackageAssetIO final : public AssetIO {
public:
    // Covers the bytes [offset, offset + size) of the package file.
    PackageAssetIO(FILE* file, Semaphore& lock, int offset, int size);

    // Stops at the member's edges; always returns 0.
    int Seek(int offset, Whence whence) override;
    // Whole items only; 0 at the member's end.
    int Read(void* buffer, int size, int count) override;
    // Leaves the package's file open; returns 0.
    int Close() override;
    // The offset within the member.
    int Tell() override;
    // The package's signature covers every member.
    bool IsVerified() const override { return true; }

protected:
    ~PackageAssetIO() override = default;

private:
    FILE* m_file;
    Semaphore& m_lock;
    int m_start;
    int m_end;
    int m_position;  // absolute in the package file, within [m_start, m_end]
};
