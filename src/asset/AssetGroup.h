#pragma once

// The paths a screen, dialog or the theme loads together. Made by
// AssetLoader::CreateGroup and owned by whoever made it. Entries run newest
// first; a path added twice counts twice. Entries can change only while the
// group is neither loaded nor being loaded.

#include <list>

#include "asset/Asset.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class AssetLoader;

class AssetGroup {
public:
    enum PathType {
        PACKAGE_MEMBER = 0,  // a path inside the asset package
        DISK_FILE = 1,       // a file path, used as given
    };

    struct AssetEntry {
        SString path;
        int handle = 0;
        RefPtr<Asset> asset;  // set while the group is loaded; empty for a failed entry
        PathType type = PACKAGE_MEMBER;
    };

    using Iterator = std::list<AssetEntry>::iterator;

    explicit AssetGroup(AssetLoader* loader);
    // Waits for a load still under way, then unloads the group if it is loaded.
    ~AssetGroup();
    AssetGroup(const AssetGroup&) = delete;
    AssetGroup& operator=(const AssetGroup&) = delete;

    // Returns the path's handle.
    int Add(SString path, PathType type);
    // Drops the first entry with exactly this path, if any.
    void Remove(SString path);

    AssetLoader* GetLoader() const { return m_loader; }
    Iterator GetBegin() { return m_entries.begin(); }
    Iterator GetEnd() { return m_entries.end(); }
    int GetAssetCount() const { return static_cast<int>(m_entries.size()); }

    bool IsLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    void SetUnloadOnFinalize(bool unload) { m_unloadOnFinalize = unload; }
    bool ShouldFinalizerUnload() const { return m_unloadOnFinalize; }

    // Load requests of this group that the loader has not yet completed
    // (kept by the loader, on the main thread).
    bool IsPending() const { return m_pendingRequests > 0; }
    void AddPendingRequest() { ++m_pendingRequests; }
    void RemovePendingRequest() { --m_pendingRequests; }

private:
    AssetLoader* m_loader;  // the loader outlives its groups
    std::list<AssetEntry> m_entries;
    bool m_loaded = false;
    bool m_unloadOnFinalize = false;
    int m_pendingRequests = 0;
};
