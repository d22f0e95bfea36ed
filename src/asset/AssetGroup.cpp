#include "asset/AssetGroup.h"

#include "asset/Asset.h"
#include "asset/AssetLoader.h"
#include "util/Verify.h"

AssetGroup::AssetGroup(AssetLoader* loader) : m_loader(loader)
{
}

AssetGroup::~AssetGroup()
{
    // The loading thread and the loader's queues point at a group being
    // loaded, so it may only go once its loads are done.
    if (IsPending()) {
        m_loader->WaitForRequests(this);
    }
    m_loader->ForgetGroup(this);
    if (m_loaded) {
        m_loader->UnloadGroup(this);
    }
}

int AssetGroup::Add(SString path, PathType type)
{
    VERIFY(!m_loaded && !IsPending());
    AssetEntry entry;
    entry.path = path;
    entry.handle = m_loader->GenerateHandle(path);
    entry.type = type;
    m_entries.push_front(entry);
    return entry.handle;
}

void AssetGroup::Remove(SString path)
{
    VERIFY(!m_loaded && !IsPending());
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->path == path) {
            m_entries.erase(it);
            return;
        }
    }
}
