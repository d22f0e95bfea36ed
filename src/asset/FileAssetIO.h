#pragma once

// A stream over a file on disk: images the player imports and files the
// player chose. It owns the file until Close or destruction.

#include <cstdio>

#include "asset/AssetIO.h"

class FileAssetIO final : public AssetIO {
public:
    explicit FileAssetIO(FILE* file);

    int Seek(int offset, Whence whence) override;
    int Read(void* buffer, int size, int count) override;
    int Close() override;
    int Tell() override;

protected:
    ~FileAssetIO() override;

private:
    FILE* m_file;
};
