#pragma once

// A loadable image or sound. A decoder makes it on the loading thread with
// its first reference; the loader stamps it with the handle of the path it
// came from and finishes it on the main thread (OnLoaded). Its count is
// atomic (RefCounter), since both threads hold it.

#include "util/RefCounter.h"

enum AssetType {
    ASSET_IMAGE = 0,  // an Image
    ASSET_SOUND = 1,  // a Sound
};

class Asset : public RefCounter {
public:
    int GetAssetHandle() const { return m_handle; }
    void SetAssetHandle(int handle) { m_handle = handle; }
    AssetType GetAssetType() const { return m_type; }

    // Runs once, on the main thread, when the loader finalizes the asset: an
    // image makes its texture, a sound its audio buffer.
    virtual void OnLoaded() = 0;

protected:
    explicit Asset(AssetType type) : m_type(type) {}
    ~Asset() override = default;

private:
    int m_handle = 0;  // set by the loading thread before the main thread sees the asset
    AssetType m_type;
};
