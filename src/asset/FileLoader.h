#pragma once

// A decoder, registered with the asset loader by file extension. It runs on
// the loading thread; whatever needs the main thread (a texture, an audio
// buffer) waits for the asset's OnLoaded.

#include "util/RefCounter.h"

class Application;
class Asset;
class AssetIO;

class FileLoader : public RefCounter {
public:
    // A new asset with its first reference, or throws FileLoaderError.
    virtual Asset* LoadAsset(Application* application, AssetIO* stream) = 0;

protected:
    FileLoader() = default;
    ~FileLoader() override = default;
};
