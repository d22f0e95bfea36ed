#pragma once

// Loads the asset groups of a preferences page that may close while they
// load. The handler owns its groups. While the page is there they stay
// loaded, so its controls can draw their images; once the page lets go
// (Detach) each group is freed as soon as its load has completed, so neither
// the loading thread nor a late callback ever meets a freed group, and the
// callbacks that still come do only the settings store's part.

#include <memory>
#include <vector>

#include "asset/AssetGroup.h"
#include "asset/AssetLoadHandler.h"

class AssetLoader;

class PageLoadHandler : public AssetLoadHandler {
public:
    // Takes the group and queues its load with this handler.
    void Load(AssetLoader* loader, AssetGroup* group);
    // The page is going: groups that are not loading go now, the others
    // when their loads complete.
    void Detach();
    bool IsAttached() const { return m_attached; }

    // Runs OnLoaded, then frees the group when the page has gone.
    void OnGroupLoaded(AssetGroup* group) final;
    void OnLoadProgress(AssetGroup*, int) override {}

protected:
    PageLoadHandler() = default;
    ~PageLoadHandler() override;

    // The group's load has completed, with or without the page.
    virtual void OnLoaded(AssetGroup* group) = 0;

private:
    void Free(AssetGroup* group);

    std::vector<std::unique_ptr<AssetGroup>> m_groups;
    bool m_attached = true;
};
